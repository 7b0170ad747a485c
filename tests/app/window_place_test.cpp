// Where windows open: centred over the main window unless their place is
// given; and the main window stays where it was when another window closes.
#include "app/frm_file.h"
#include "app/frm_lo.h"
#include "support/canvas_fixture.h"
#include "tools/blue/frm_blue.h"

#include <QMainWindow>

TEST_F(CanvasTest, WindowsWithoutAPlaceOfTheirOwnOpenCentredOverTheMainWindow)
{
    FrmCanvas& c = f();
    c.setLeft(200 * 15);
    c.setTop(150 * 15);
    c.Show();
    const QPoint centre = c.window()->frameGeometry().center();

    c.mLo_Click();
    ASSERT_TRUE(frmLO().Visible());
    // Centred, give or take the window system's frame round the new window.
    EXPECT_LE((frmLO().window()->frameGeometry().center() - centre).manhattanLength(), 6) << "the overview";

    c.mnuSave_Click();
    ASSERT_TRUE(frmFile().Visible());
    EXPECT_LE((frmFile().window()->frameGeometry().center() - centre).manhattanLength(), 6) << "the file dialog";
}

TEST_F(CanvasTest, TheMainWindowStaysWhereItWasWhileAToolWindowComesAndGoes)
{
    FrmCanvas& c = f();
    c.setLeft(200 * 15);
    c.setTop(150 * 15);
    c.Show();
    const QPoint was = c.window()->pos();
    // The transparency mode hands over to its window and hides the main window.
    c.mBluScrn.choose();
    ASSERT_FALSE(c.Visible());
    ASSERT_TRUE(frmBlue().Visible());
    frmBlue().userClosing();
    ASSERT_TRUE(c.Visible());
    EXPECT_EQ(c.window()->pos(), was);
}
