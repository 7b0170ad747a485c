#include "platform/buttons.h"
#include "platform/errors.h"
#include "platform/file_lists.h"
#include "platform/form.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/lists.h"

#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
struct HiddenPanelTest : ::testing::Test {
    platform::Form form{QStringLiteral("host"), false};
    platform::Frame panel{form, QStringLiteral("panel")};
    QTemporaryDir folder;

    HiddenPanelTest() { panel.setVisible(false); }
    void touch(const char* name) { QFile(folder.filePath(QString::fromLatin1(name))).open(QIODevice::WriteOnly); }
};
} // namespace

TEST_F(HiddenPanelTest, TextAndListBoxesGetTheirWidgetsWhenThePanelFirstShowsShowingTheirModels)
{
    platform::TextBox text(panel, QStringLiteral("text"));
    platform::ListBox list(panel, QStringLiteral("list"));
    text.Move(0, 0, 1500, 900);
    text.setText(QStringLiteral("one\r\ntwo"));
    text.setFont(QStringLiteral("Arial"), 12, true);
    text.setToolTipText(QStringLiteral("tip"));
    text.setSelStart(5);
    text.setSelLength(3);
    list.AddItem(QStringLiteral("a"));
    list.AddItem(QStringLiteral("b"));
    list.setListIndex(1);
    form.Show();
    ASSERT_EQ(text.widget(), nullptr) << "nothing built while the panel is hidden";
    ASSERT_EQ(list.widget(), nullptr);
    EXPECT_EQ(text.Text(), QStringLiteral("one\r\ntwo")) << "the models work without their widgets";
    EXPECT_EQ(list.Text(), QStringLiteral("b"));

    panel.setVisible(true);
    auto* edit = qobject_cast<QPlainTextEdit*>(text.widget());
    auto* view = qobject_cast<QListWidget*>(list.widget());
    ASSERT_TRUE(edit && view);
    EXPECT_TRUE(edit->isVisible());
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("one\ntwo"));
    EXPECT_EQ(edit->textCursor().selectedText(), QStringLiteral("two"));
    EXPECT_EQ(edit->toolTip(), QStringLiteral("tip"));
    EXPECT_TRUE(edit->font().bold());
    EXPECT_EQ(edit->geometry(), QRect(0, 0, 100, 60));
    EXPECT_EQ(view->count(), 2);
    EXPECT_EQ(view->currentRow(), 1);
    EXPECT_EQ(text.SelStart(), 5) << "making the widget changes no model";
    EXPECT_EQ(text.SelLength(), 3);
}

TEST_F(HiddenPanelTest, ControlsStackLightweightUnderWindowedEachInCreationOrder)
{
    // A late widget (the text box's, made on show) takes its place among the others.
    platform::Label first(panel, QStringLiteral("first"));
    platform::TextBox text(panel, QStringLiteral("text"));
    platform::CheckBox box(panel, QStringLiteral("box"));
    platform::Label second(panel, QStringLiteral("second"));
    form.Show();
    panel.setVisible(true);
    std::vector<QWidget*> order;
    for (QObject* o : panel.clientWidget()->children())
        if (o->isWidgetType())
            order.push_back(static_cast<QWidget*>(o));
    EXPECT_EQ(order, (std::vector<QWidget*>{first.widget(), second.widget(), text.widget(), box.widget()}));
}

TEST_F(HiddenPanelTest, AHiddenFileListReadsItsFolderWhenUsedAShownOneAtOnce)
{
    touch("a.bmp");
    platform::FileListBox files(panel, QStringLiteral("files"));
    files.setPath(folder.path());
    files.setPattern(QStringLiteral("*.bmp"));
    touch("b.BMP");
    touch("c.jpg");
    EXPECT_EQ(files.ListCount(), 2) << "read when first used";
    EXPECT_EQ(files.List(1), QStringLiteral("b.BMP"));
    files.setListIndex(1);

    form.Show();
    panel.setVisible(true);
    auto* view = qobject_cast<QListWidget*>(files.widget());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->count(), 2);
    EXPECT_EQ(view->currentRow(), 1);
    files.setPattern(QStringLiteral("*.*"));
    EXPECT_EQ(view->count(), 3) << "a list on show follows at once";
    EXPECT_EQ(files.FileName(), QStringLiteral("b.BMP")) << "the chosen file stays chosen";
}

TEST_F(HiddenPanelTest, TheDriveListStartsOnTheRootWithoutRunningChange)
{
    platform::DriveListBox drives(panel, QStringLiteral("drives"));
    int changes = 0;
    drives.Change = [&] { ++changes; };
    drives.setDrive(QStringLiteral("/"));
    EXPECT_EQ(drives.Drive(), QStringLiteral("/"));
    EXPECT_EQ(drives.ListIndex(), 0);
    EXPECT_GE(drives.ListCount(), 1);
    EXPECT_EQ(changes, 0);
    EXPECT_THROW(drives.setDrive(QStringLiteral("/no such volume")), platform::RuntimeError);
}
