// The explorer panel the main window and the tool windows share.
#include "platform/errors.h"
#include "platform/explorer_panel.h"
#include "platform/form.h"
#include "platform/picturefile.h"
#include "support/expected_errors.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test gets a panel on its own form, with Dir1 pointed at a fresh temporary folder and File1
// filtering "*.bmp". wire() runs before the path is set, and TheFolderListLeadsTheFileList checks
// that File1 follows Dir1.
struct ExplorerPanelTest : ::testing::Test {
    platform::Form form{QStringLiteral("host"), false};
    platform::ExplorerPanel panel{form, QStringLiteral("iPre"), QStringLiteral("cKay")};
    QTemporaryDir folder;

    ExplorerPanelTest()
    {
        panel.wire();
        panel.File1.setPattern(QStringLiteral("*.bmp"));
        panel.Dir1.setPath(folder.path());
    }
    QString at(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    // Refreshes File1 so that files written after the listing appear, chooses the entry whose text
    // matches `name`, and fails the test if File1's FileName is then not that name.
    void select(const char* name)
    {
        panel.File1.Refresh();
        for (int i = 0; i < panel.File1.ListCount(); ++i)
            if (panel.File1.List(i) == QLatin1String(name))
                panel.File1.setListIndex(i);
        ASSERT_EQ(panel.File1.FileName(), QLatin1String(name));
    }
    // A solid red picture of w × h pixels, saved by the tests as a readable bitmap.
    static QImage filled(int w, int h)
    {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::red);
        return img;
    }
};

} // namespace

TEST_F(ExplorerPanelTest, TheFolderListLeadsTheFileList)
{
    platform::SavePicture(filled(2, 2), at("a.bmp"));
    // File1 already follows the folder that the constructor set on Dir1.
    EXPECT_EQ(panel.File1.Path(), folder.path()) << "a new folder is listed";
    // The file was written after File1 listed the folder, so only a refresh shows it.
    panel.File1.Refresh();
    ASSERT_EQ(panel.File1.ListCount(), 1);

    QDir(folder.path()).mkdir(QStringLiteral("sub"));
    const QString sub = at("sub");
    panel.Dir1.setPath(sub);
    EXPECT_EQ(panel.File1.Path(), sub);
    EXPECT_EQ(panel.File1.ListCount(), 0);
}

TEST_F(ExplorerPanelTest, OnlyALeftPressOnAReadablePicturePreviewsIt)
{
    platform::SavePicture(filled(3, 2), at("a.bmp"));
    QFile bad(at("b.bmp"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("BM not a picture");
    bad.close();

    select("a.bmp");
    panel.File1_MouseDown(2, 0, 0, 0);
    EXPECT_TRUE(panel.preview.Picture().isNull()) << "a right press";
    panel.File1_MouseDown(1, 0, 0, 0);
    EXPECT_EQ(panel.preview.Picture().size(), QSize(3, 2));

    // Two trapped errors are expected: one from the preview of the bad file and one from
    // LoadSelected on it.
    expectTrappedErrors(2); // the preview and the load of the bad file
    select("b.bmp");
    panel.File1_MouseDown(1, 0, 0, 0);
    EXPECT_EQ(panel.preview.Picture().size(), QSize(3, 2)) << "the preview keeps its picture";
    EXPECT_FALSE(panel.LoadSelected().has_value());
    EXPECT_EQ(panel.SelectedPath(), at("b.bmp"));
}

TEST_F(ExplorerPanelTest, NothingSelectedLoadsNothing)
{
    // An index of -1 leaves nothing selected.
    panel.File1.setListIndex(-1);
    EXPECT_EQ(panel.SelectedPath(), QString());
    EXPECT_FALSE(panel.LoadSelected().has_value());
}

TEST_F(ExplorerPanelTest, ThePatternButtonTogglesOnlyTheTwoPicturePatterns)
{
    struct Case {
        const char* before;
        const char* after;
    };
    // Only the exact "*.bmp" and "*.jpg" swap with each other; "*.BMP" in upper case and "*.*" are
    // left as they are.
    for (const Case c : {Case{"*.bmp", "*.jpg"}, Case{"*.jpg", "*.bmp"}, Case{"*.BMP", "*.BMP"}, Case{"*.*", "*.*"}}) {
        panel.File1.setPattern(QString::fromLatin1(c.before));
        panel.cPatt.press();
        EXPECT_EQ(panel.File1.Pattern(), QString::fromLatin1(c.after)) << c.before;
    }
}
