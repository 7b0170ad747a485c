// The main window as the tool windows reach it.
#include "support/canvas_fixture.h"
#include "tools/main_window.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QPointer>

using namespace ModGarvoth;

TEST_F(CanvasTest, APictureHandedToTheCanvasBecomesTheDrawingWithItsName)
{
    FrmCanvas& c = f();
    QImage tiled(6, 5, QImage::Format_RGB32);
    tiled.fill(platform::toPixel(0x0000FF));
    tools::mainWindow().PutOnCanvas(tiled, QStringLiteral("/pictures/tiled.bmp"));
    EXPECT_EQ(c.PicPaint.Picture().size(), QSize(6, 5));
    EXPECT_EQ(px(c.PicPaint, 5, 4), 0x0000FF);
    EXPECT_EQ(FilePath, QStringLiteral("/pictures/tiled.bmp"));
    EXPECT_EQ(c.lPic.Caption(), QString()) << "the mailbox is ready for the next picture";
}

TEST_F(CanvasTest, TheToolWindowsReachTheMainWindowThatIsLoaded)
{
    FrmCanvas& first = f();
    EXPECT_NE(tools::installedMainWindow(), nullptr);
    // A main window thrown away lives on until its handlers have returned; a
    // new one made meanwhile must stay the one the tool windows reach.
    frmCanvasSlot().unload();
    FrmCanvas& second = f();
    QPointer<QMainWindow> firstWindow = first.window();
    QCoreApplication::processEvents();
    ASSERT_TRUE(firstWindow.isNull()) << "the first main window is gone";
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(0);
    tools::mainWindow().setStashPicture(picture);
    EXPECT_EQ(second.pStash.Picture().size(), QSize(3, 2));
    second.Hide();
    tools::mainWindow().Show();
    EXPECT_TRUE(second.Visible());

    platform::unloadAllForms();
    EXPECT_EQ(tools::installedMainWindow(), nullptr);
}
