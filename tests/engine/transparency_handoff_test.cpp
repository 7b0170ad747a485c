// The main window and the transparency editor together: the stamp mode
// opens the editor, "Done" hands its cut-out back, and a click stamps it
// leaving out the key colour; the selection the editor loads from the canvas.
#include "engine/float_fixture.h"
#include "platform/gdi.h"
#include "tools/blue/frm_blue.h"
#include "tools/main_window.h"

using namespace ModGarvoth;

namespace {

class TransparencyHandOffTest : public FloatTest {};

} // namespace

TEST_F(TransparencyHandOffTest, DoneHandsTheCutOutToTheStampWhichLeavesOutTheKeyColour)
{
    c.Show();
    c.mBluScrn.choose();
    ASSERT_EQ(PaintMode, PaintWithTransPix);
    ASSERT_TRUE(frmBlue().Visible());
    EXPECT_EQ(frmBlue().Caption(), QStringLiteral(" Brindlewick Transparency Tool")) << "its name from the first showing";
    EXPECT_FALSE(c.Visible());
    EXPECT_TRUE(c.pT1.Picture().isNull()) << "the mode starts with nothing to stamp";
    EXPECT_EQ(TransKeyColor, 0x000000u) << "the editor's load sets the key colour to black";

    // The cut-out: black (the key) around a centre column; the pixel of
    // &H010000 sits right next to a black one and must not be taken for it.
    const platform::Colour k = 0x000000, a = 0x010000, b = 0x00FF00;
    const platform::Colour cells[3][4] = {{k, k, k, k}, {k, a, b, k}, {k, k, k, k}};
    QImage cut(4, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            reinterpret_cast<QRgb*>(cut.scanLine(y))[x] = platform::toPixel(cells[y][x]);
    FrmBlue& blue = frmBlue();
    // As the cut-out leaves it: pT1 at the rectangle's size.
    blue.pT1.setWidth(4 * 15);
    blue.pT1.setHeight(3 * 15);
    blue.pT1.setPicture(cut);
    blue.TransReady = true;
    blue.mDun_Click();

    EXPECT_TRUE(c.Visible());
    EXPECT_FALSE(platform::formSlot<FrmBlue>().loaded());
    EXPECT_FALSE(blueFields().TransReady) << "the cut-out was handed over";
    ASSERT_EQ(comparedWith(c.pT1.Picture(), cut), "same");
    ASSERT_TRUE(c.pPix.Visible());

    // The surface under the stamp: one colour, so what the stamp leaves out shows.
    const platform::Colour ground = 0x808080;
    c.pPix.setPicture(filled(c.pPix.pixelWidth(), c.pPix.pixelHeight(), ground));
    const auto x = static_cast<float>(c.pPix.userX(200)), y = static_cast<float>(c.pPix.userY(150));
    c.pPix_MouseDown(1, 0, x, y);
    c.pPix_MouseUp(1, 0, x, y);
    ASSERT_TRUE(QRect(0, 0, c.pPix.pixelWidth(), c.pPix.pixelHeight()).contains(QRect(StampX, StampY, 4, 3)))
        << StampX << ", " << StampY << " on " << c.pPix.pixelWidth() << " x " << c.pPix.pixelHeight();
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            SCOPED_TRACE(testing::Message() << x << ", " << y);
            EXPECT_EQ(px(c.pPix, StampX + x, StampY + y), cells[y][x] == k ? ground : cells[y][x]);
        }
}

TEST_F(TransparencyHandOffTest, DoneAfterAReopeningWithoutACutOutLeavesTheStampEmpty)
{
    c.Show();
    c.mBluScrn.choose();
    frmBlue().pT1.setWidth(3 * 15);
    frmBlue().pT1.setHeight(3 * 15);
    frmBlue().pT1.setPicture(filled(3, 3, 0x0000FF));
    frmBlue().TransReady = true;
    frmBlue().mDun_Click();
    ASSERT_FALSE(c.pT1.Picture().isNull());

    // Chosen again: the mode empties pT1, and "Done" of the new opening has
    // no cut-out to hand over.
    c.mBluScrn.choose();
    EXPECT_FALSE(frmBlue().TransReady);
    frmBlue().mDun_Click();
    EXPECT_TRUE(c.Visible());
    EXPECT_TRUE(c.pT1.Picture().isNull());
}

// What the editor's "Load Selection " reads: the floating selection's pixels,
// for both selection modes, while it waits uncommitted.
TEST_F(TransparencyHandOffTest, TheSelectionPictureIsTheFloatingSelectionsPixels)
{
    for (platform::MenuItem* mode : {&c.mSelClr, &c.mSelRect}) {
        SCOPED_TRACE(mode->Name().toStdString());
        choose(*mode);
        patternCanvas();
        drag(10, 20, 40, 35);
        ASSERT_TRUE(c.pSpire.Visible());
        press(100, 100); // the float follows the pointer, still uncommitted
        move(120, 90);
        release(120, 90);
        ASSERT_TRUE(c.pSpire.Visible());
        EXPECT_EQ(comparedWith(tools::mainWindow().SelectionPicture(), patterned(30, 15, {10, 20})), "same");

        frmBlue().mCpyInt_Click();
        EXPECT_EQ(comparedWith(frmBlue().pBlu.Picture(), patterned(30, 15, {10, 20})), "same");
        c.pSpire_MouseDown(2, 0, 0, 0);
        c.pSpire_MouseUp(2, 0, 0, 0);
    }
}

TEST_F(TransparencyHandOffTest, NoSelectionGivesNoPicture)
{
    choose(c.mSelClr);
    EXPECT_TRUE(tools::mainWindow().SelectionPicture().isNull());
}

// A boxed GeoSpiralz figure floats in pSpire drawn but not committed: its
// picture is empty while the float shows the figure.
TEST_F(TransparencyHandOffTest, TheSelectionPictureOfADrawnFloatIsWhatItShows)
{
    choose(c.mSpir2);
    c.ckVal.setValue(1);
    drag(100, 100, 160, 140);
    ASSERT_TRUE(c.pSpire.Visible());
    ASSERT_FALSE(c.pSpire.ImageIsPlain()) << "a figure was drawn in the float";
    const QImage shown = c.pSpire.Image();
    EXPECT_EQ(comparedWith(tools::mainWindow().SelectionPicture(), shown), "same");
    frmBlue().mCpyInt_Click();
    EXPECT_EQ(comparedWith(frmBlue().pBlu.Picture(), shown), "same");
}

// The selection goes into the editor after its load, so a picture kept from
// an earlier opening does not cover it.
TEST_F(TransparencyHandOffTest, ASelectionForTransparencyWinsOverTheKeptPicture)
{
    frmBlue().pBlu.setPicture(filled(7, 7, 0x0000FF));
    frmBlue().Form_Unload();
    ASSERT_FALSE(platform::formSlot<FrmBlue>().loaded());

    choose(c.mPencil);
    c.Show();
    c.mTrans.choose();
    patternCanvas();
    drag(10, 10, 30, 30);
    ASSERT_TRUE(frmBlue().Visible());
    EXPECT_EQ(comparedWith(frmBlue().pBlu.Picture(), patterned(20, 20, {10, 10})), "same");
    EXPECT_FALSE(frmBlue().TransReady);
}
