// A person's whole round trip, through the real widgets: open a picture from
// the explorer, draw on it, save it under a new name with the file dialog.
#include "app/frm_file.h"
#include "platform/picturefile.h"
#include "support/canvas_fixture.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {
void clickRow(platform::Control& list, int row)
{
    auto* w = static_cast<QListWidget*>(list.widget());
    QTest::mouseClick(w->viewport(), Qt::LeftButton, Qt::NoModifier, w->visualItemRect(w->item(row)).center());
}
} // namespace

TEST_F(CanvasTest, OpenDrawAndSaveUnderANewNameThroughTheWidgets)
{
    // The program was started in this folder: every list starts there.
    const QTemporaryDir home;
    fake.start = home.path();
    {
        QImage start(640, 480, QImage::Format_RGB32);
        start.fill(qRgb(0, 0, 255));
        platform::SavePicture(start, home.filePath(QStringLiteral("start.bmp")));

        FrmCanvas& c = f();
        c.Show();
        c.mPencil.action()->trigger();
        c.vColmode.setValue(0); // Standard: the fore colour, white

        c.mnuOpen.action()->trigger();
        ASSERT_TRUE(c.fX.Visible());
        ASSERT_EQ(c.File1.ListCount(), 1);
        clickRow(c.File1, 0);
        EXPECT_FALSE(c.imPre.Picture().isNull()) << "a click previews the file";
        QTest::mouseClick(c.cPic.widget(), Qt::LeftButton);
        ASSERT_EQ(c.PicPaint.Width(), 640 * 15);

        QWidget* canvas = c.PicPaint.widget();
        QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
        QTest::mouseMove(canvas, QPoint(200, 100));
        QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(200, 100));

        c.mnuSave.action()->trigger();
        FrmFile& d = frmFile();
        ASSERT_TRUE(d.Visible());
        QTest::keyClicks(static_cast<QLineEdit*>(d.TxtFile.widget()), QStringLiteral("copy"));
        QTest::mouseClick(d.cmdOK.widget(), Qt::LeftButton);
        EXPECT_FALSE(d.Visible());

        const QImage saved = platform::LoadPicture(home.filePath(QStringLiteral("copy.bmp")));
        EXPECT_EQ(saved.size(), QSize(640, 480));
        EXPECT_EQ(platform::GetPixel(saved, 150, 100), 0xFFFFFF) << "the stroke";
        EXPECT_EQ(platform::GetPixel(saved, 150, 300), 0xFF0000) << "the opened picture";
        EXPECT_EQ(platform::GetPixel(platform::LoadPicture(home.filePath(QStringLiteral("start.bmp"))), 150, 100), 0xFF0000)
            << "the original file is untouched";
    }
}
