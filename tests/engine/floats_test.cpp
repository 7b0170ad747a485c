// The floats pSpire and pTemp: dropped by a left press on them, cancelled by
// a right click, each going back to the mode of the last panel set-up; the
// hand-off to the transparency editor; the same through real Qt events.
#include "engine/float_fixture.h"
#include "platform/forms.h"
#include "tools/blue/frm_blue.h"

#include <QMainWindow>
#include <QTest>
#include <functional>

using namespace ModGarvoth;

namespace {
// The drop tests only compare whole pixels against this value through fill.
constexpr platform::Colour kRed = 0x0000FF;
// The frame's colour whenever the tests see DrawShape at rest.
constexpr platform::Colour kGrey = 0xC0C0C0;

using Item = platform::MenuItem FrmCanvas::*;
// Labels the two selection items for SCOPED_TRACE; any item other than mSelClr reads as Select
// Rectangle.
const char* nameOf(Item item) { return item == &FrmCanvas::mSelClr ? "Select and Clear" : "Select Rectangle"; }
} // namespace

// Leaves a selection lifted and carried, but not yet dropped, so each test can drop, cancel or
// interfere with it.
class WaitingSelectionTest : public FloatTest {
protected:
    // A 40 x 31 selection of the patterned canvas at (10, 20), carried by a
    // press and release at pixel (300, 200): one sixth in from its corner
    // puts it at 4400 x 2922.5 twips, pixel (293, 195) on screen.
    static constexpr QRect kLiftedFrom{10, 20, 40, 31};
    static constexpr QPoint kCarriedTo{293, 195};
    // The drag from (10, 20) to (50, 51) lifts a 40 x 31 area. The press and release that follow
    // carry it, which is what puts pSpire at kCarriedTo.
    void waitingSelection(Item item)
    {
        choose(c.*item);
        patternCanvas();
        drag(10, 20, 50, 51);
        press(300, 200);
        release(300, 200);
    }
    // The canvas while it waits: the pattern, cleared exactly where Select
    // and Clear lifted it.
    QImage waitingCanvas(Item item) const
    {
        // Select Rectangle leaves the pattern in place under the float; only Select and Clear
        // blanks the lifted area to black.
        QImage img = patternedCanvas();
        if (item == &FrmCanvas::mSelClr)
            fill(img, kLiftedFrom, kBlack);
        return img;
    }
};

TEST_F(WaitingSelectionTest, ALeftPressOnTheSelectionPaintsItWhereItWaitsAfterOneSnapshot)
{
    for (Item item : {&FrmCanvas::mSelRect, &FrmCanvas::mSelClr}) {
        SCOPED_TRACE(nameOf(item));
        waitingSelection(item);
        // 600 x 465 twips is 40 x 31 pixels at 15 twips each. 4400 / 15 ≈ 293.3 and 2922.5 / 15 ≈
        // 194.8, the pixel (293, 195) checked next.
        ASSERT_EQ(placeOf(c.pSpire), QRectF(4400, 2922.5, 600, 465));
        EXPECT_EQ(c.pSpire.widget()->pos(), kCarriedTo) << "shown where it will land";
        const std::uint8_t mode = PaintMode;

        // Button 1 on pSpire drops the selection. The coordinates are unused here because it lands
        // where pSpire already stands.
        c.pSpire_MouseDown(1, 0, 0, 0);
        QImage expected = waitingCanvas(item);
        place(expected, QRect(kCarriedTo, kLiftedFrom.size()), kLiftedFrom.topLeft());
        EXPECT_EQ(canvasComparedWith(expected), "same");
        // Picture as well as Image must match, so the drop is in the stored picture and not only
        // on screen.
        EXPECT_EQ(comparedWith(c.PicPaint.Picture(), expected), "same") << "the drop is committed";
        // PicUndo holds the canvas as it waited, so a later undo removes just the drop.
        EXPECT_EQ(comparedWith(c.PicUndo.Image(), waitingCanvas(item)), "same") << "one snapshot, just before";
        EXPECT_FALSE(c.pSpire.Visible());
        EXPECT_FALSE(c.DrawShape.Visible());
        // The drop puts the frame back to a 1-wide grey border; a cancel leaves it at 3.
        EXPECT_EQ(c.DrawShape.BorderWidth(), 1);
        EXPECT_EQ(c.DrawShape.BorderColor(), kGrey);
        EXPECT_FALSE(c.tTemp.Enabled());
        EXPECT_EQ(PaintMode, mode);
        EXPECT_TRUE(c.mCopy.Enabled());
        EXPECT_TRUE(fake.messages.empty());

        // A right click on the canvas takes the drop back.
        press(5, 5, 2);
        release(5, 5, 2);
        EXPECT_EQ(canvasComparedWith(waitingCanvas(item)), "same");
    }
}

TEST_F(WaitingSelectionTest, ARightClickOnTheSelectionCancelsItAndPutsBackWhatItLifted)
{
    for (Item item : {&FrmCanvas::mSelRect, &FrmCanvas::mSelClr}) {
        SCOPED_TRACE(nameOf(item));
        waitingSelection(item);
        const std::uint8_t mode = PaintMode;

        // The cancel comes on the right release; the right press alone does nothing, as a later
        // test shows.
        c.pSpire_MouseDown(2, 0, 0, 0);
        c.pSpire_MouseUp(2, 0, 0, 0);
        // Nothing lands where it waited; Select and Clear's area is whole again.
        EXPECT_EQ(canvasComparedWith(patternedCanvas()), "same");
        EXPECT_FALSE(c.pSpire.Visible());
        EXPECT_FALSE(c.DrawShape.Visible());
        EXPECT_EQ(c.DrawShape.BorderWidth(), 3) << "left as it was";
        EXPECT_EQ(c.DrawShape.BorderColor(), kGrey);
        EXPECT_FALSE(c.tTemp.Enabled());
        EXPECT_EQ(PaintMode, mode);
        EXPECT_TRUE(c.mCopy.Enabled());
    }
}

TEST_F(WaitingSelectionTest, ACancelledSelectionPastTheCanvasEdgeLosesNothing)
{
    choose(c.mSelClr);
    // A distinct back colour means any pixel that the over-edge part brought back as back colour
    // would show up in the comparison.
    c.PicPaint.setBackColor(0x204080);
    patternCanvas();
    // The drag runs past the 800 x 584 canvas on both axes, so part of the lifted area lies
    // outside it.
    drag(780, 570, 830, 600);
    press(300, 200);
    release(300, 200);
    c.pSpire_MouseUp(2, 0, 0, 0);
    EXPECT_EQ(canvasComparedWith(patternedCanvas()), "same");
}

TEST_F(WaitingSelectionTest, OnlyALeftPressDropsAndOnlyARightReleaseCancels)
{
    struct Case {
        const char* name;
        bool paste;
        std::function<void(FrmCanvas&)> act;
    };
    // None of these acts may drop or cancel. Only a left press drops and only a right release
    // cancels, on either float.
    const Case cases[] = {
        {"right press on the selection", false, [](FrmCanvas& f) { f.pSpire_MouseDown(2, 0, 0, 0); }},
        {"middle press on the selection", false, [](FrmCanvas& f) { f.pSpire_MouseDown(4, 0, 0, 0); }},
        {"left release on the selection", false, [](FrmCanvas& f) { f.pSpire_MouseUp(1, 0, 0, 0); }},
        {"middle release on the selection", false, [](FrmCanvas& f) { f.pSpire_MouseUp(4, 0, 0, 0); }},
        {"right press on the paste", true, [](FrmCanvas& f) { f.pTemp_MouseDown(2, 0, 0, 0); }},
        {"left release on the paste", true, [](FrmCanvas& f) { f.pTemp_MouseUp(1, 0, 0, 0); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        waitingSelection(&FrmCanvas::mSelRect);
        if (k.paste) {
            fake.clipboard = filled(60, 30, kRed);
            c.PasteFromClipboard();
        }
        const std::uint8_t mode = PaintMode;
        k.act(c);
        // The float stays visible, the frame stays shown, the timer keeps running, the mode is
        // unchanged and the canvas is untouched.
        EXPECT_EQ(k.paste ? c.pTemp.Visible() : c.pSpire.Visible(), true);
        EXPECT_TRUE(c.DrawShape.Visible());
        EXPECT_TRUE(c.tTemp.Enabled());
        EXPECT_EQ(PaintMode, mode);
        EXPECT_EQ(canvasComparedWith(patternedCanvas()), "same");
    }
}

TEST_F(WaitingSelectionTest, TheUndoRightClickHidesTheFrameButTheSelectionWaitsOn)
{
    waitingSelection(&FrmCanvas::mSelClr);
    // The snapshot of the last press: the area cleared already.
    press(5, 5, 2);
    release(5, 5, 2);
    EXPECT_EQ(canvasComparedWith(waitingCanvas(&FrmCanvas::mSelClr)), "same");
    EXPECT_FALSE(c.DrawShape.Visible());
    EXPECT_FALSE(c.tTemp.Enabled());
    EXPECT_TRUE(c.pSpire.Visible());
    EXPECT_EQ(PaintMode, SelectAndClear);
    EXPECT_FALSE(c.mCopy.Enabled()) << "the selection still waits";

    // It still moves, the hidden frame with it, and still drops.
    press(400, 300);
    release(400, 300);
    EXPECT_FALSE(c.DrawShape.Visible());
    EXPECT_EQ(placeOf(c.DrawShape).topLeft(), placeOf(c.pSpire).topLeft());
    c.pSpire_MouseDown(1, 0, 0, 0);
    QImage expected = waitingCanvas(&FrmCanvas::mSelClr);
    place(expected, QRect(QPoint(393, 295), kLiftedFrom.size()), kLiftedFrom.topLeft());
    EXPECT_EQ(canvasComparedWith(expected), "same");
}

TEST_F(WaitingSelectionTest, TheModeOfTheLastPanelSetUpComesBackWithItsPanelWhereItNeedsOne)
{
    // "Select for Tranparency" enters Select Rectangle without a panel
    // set-up; the blender's item then clears the transparency option.
    struct Case {
        const char* name;
        Item before;
        std::uint8_t savedMode;
        bool drop;
        bool rebuilds;
        bool tells;
    };
    // The fields are: the item that sets up a panel first, the mode it leaves, whether the float
    // is dropped (or else cancelled), whether the panel set-up runs again (seen as a changed lMode
    // caption), and whether a message is shown.
    const Case cases[] = {
        {"Freehand Spiralz, dropped", &FrmCanvas::mSpr3, FreehandSpiralz, true, true, true},
        {"Freehand Spiralz, cancelled", &FrmCanvas::mSpr3, FreehandSpiralz, false, true, false},
        {"Canvas Gradients, dropped", &FrmCanvas::mtCvShapes, CanvasGradients, true, false, false},
        {"Canvas Gradients, cancelled", &FrmCanvas::mtCvShapes, CanvasGradients, false, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        fake.messages.clear();
        (c.*k.before).choose();
        // Clearing TransSelect after choosing mTrans makes the drag lift an ordinary floating
        // selection instead of handing the area to the transparency editor.
        c.mTrans.choose();
        c.TransSelect = false;
        patternCanvas();
        drag(10, 20, 50, 51);
        press(300, 200);
        release(300, 200);
        ASSERT_EQ(PaintMode, SelectRectangle);
        c.lMode.setCaption(QStringLiteral("before"));

        if (k.drop)
            c.pSpire_MouseDown(1, 0, 0, 0);
        else
            c.pSpire_MouseUp(2, 0, 0, 0);
        EXPECT_EQ(PaintMode, k.savedMode);
        EXPECT_EQ(c.lMode.Caption() != QStringLiteral("before"), k.rebuilds);
        using Messages = decltype(fake.messages);
        const Messages told{{QStringLiteral("Brindlewick"), QStringLiteral("Copy successful")}};
        EXPECT_EQ(fake.messages, k.tells ? told : Messages{});
        // What the user now paints on holds the drop.
        const platform::PictureBox& surface = c.pPix.Visible() ? c.pPix : c.PicPaint;
        EXPECT_EQ(px(surface, kCarriedTo.x(), kCarriedTo.y()), k.drop ? pattern(10, 20) : pattern(293, 195));
    }
}

TEST_F(WaitingSelectionTest, CopyingIsOfferedAgainOnceNoSelectionWaits)
{
    const std::pair<const char*, std::function<void(FrmCanvas&)>> ends[] = {
        {"a mode chosen", [](FrmCanvas& f) { f.mPencil.choose(); }},
        {"a drop", [](FrmCanvas& f) { f.pSpire_MouseDown(1, 0, 0, 0); }},
        {"a cancel", [](FrmCanvas& f) { f.pSpire_MouseUp(2, 0, 0, 0); }},
    };
    for (const auto& [name, end] : ends) {
        SCOPED_TRACE(name);
        waitingSelection(&FrmCanvas::mSelRect);
        ASSERT_FALSE(c.mCopy.Enabled());
        // Each way out must hide the float and enable Copy again.
        end(c);
        EXPECT_FALSE(c.pSpire.Visible());
        EXPECT_TRUE(c.mCopy.Enabled());
    }
}

TEST_F(WaitingSelectionTest, APasteOverAWaitingSelectionTakesTheFrameAndALeftPressHidesTheSelection)
{
    waitingSelection(&FrmCanvas::mSelClr);
    fake.clipboard = filled(60, 30, kRed);
    c.PasteFromClipboard();
    // The paste takes the frame, so the selection loses it.
    EXPECT_EQ(placeOf(c.DrawShape), placeOf(c.pTemp));

    // Here a left press on the selection hides it and puts back what it lifted, instead of
    // dropping it.
    c.pSpire_MouseDown(1, 0, 0, 0);
    EXPECT_FALSE(c.pSpire.Visible());
    EXPECT_FALSE(c.DrawShape.Visible());
    EXPECT_TRUE(c.pTemp.Visible());
    EXPECT_EQ(PaintMode, SelectAndClear);
    // The selection is not painted where it waited, and what it lifted goes
    // back where it came from.
    EXPECT_EQ(canvasComparedWith(patternedCanvas()), "same");

    // The paste still lands at its frame.
    c.pTemp_MouseDown(1, 0, 0, 0);
    QImage expected = patternedCanvas();
    // The paste was never carried, so its 60 x 30 red lands at (32, 32), where its frame stands.
    fill(expected, QRect(32, 32, 60, 30), kRed);
    EXPECT_EQ(canvasComparedWith(expected), "same");
}

TEST_F(WaitingSelectionTest, ChoosingAModeWhileASelectionWaitsLosesNothingOfTheCanvas)
{
    for (Item item : {&FrmCanvas::mSelRect, &FrmCanvas::mSelClr}) {
        SCOPED_TRACE(nameOf(item));
        waitingSelection(item);
        // Choosing a mode hides the float and restores the canvas, including the area Select and
        // Clear blanked.
        choose(c.mPencil);
        EXPECT_FALSE(c.pSpire.Visible());
        EXPECT_EQ(canvasComparedWith(patternedCanvas()), "same");
        EXPECT_TRUE(c.mCopy.Enabled());
    }
}

TEST_F(FloatTest, ABoxedResultDropsIntoTheFramesRectangle)
{
    for (std::uint8_t mode : {GeoSpiralz, MiniGradients}) {
        SCOPED_TRACE(int(mode));
        choose(c.mPencil);
        patternCanvas();
        // As those modes leave it: the result in pSpire, framed, blinking.
        PaintMode = mode;
        // tw scales pixels to twips. The 20 x 10 picture sits at (100, 50) in a 40 x 20 frame.
        c.pSpire.Move(tw(100), tw(50), tw(20), tw(10));
        c.pSpire.setPicture(filled(20, 10, kRed));
        c.pSpire.setVisible(true);
        c.DrawShape.Move(tw(100), tw(50), tw(40), tw(20));
        c.DrawShape.setVisible(true);
        c.FrameFloat(true);

        c.pSpire_MouseDown(1, 0, 0, 0);
        QImage expected = patternedCanvas();
        // The drop fills the frame's full 40 x 20 rectangle, not just the picture's own 20 x 10.
        fill(expected, QRect(100, 50, 40, 20), kRed);
        EXPECT_EQ(canvasComparedWith(expected), "same");
        EXPECT_EQ(comparedWith(c.PicPaint.Picture(), expected), "same");
        EXPECT_FALSE(c.pSpire.Visible());
        EXPECT_FALSE(c.DrawShape.Visible());
        EXPECT_FALSE(c.tTemp.Enabled());
        EXPECT_EQ(PaintMode, FreehandPencil);
    }
}

TEST_F(FloatTest, APastedPictureDropsAtItsFrameAndTheModeBeforeItComesBack)
{
    choose(c.mPencil);
    patternCanvas();
    c.lMode.setCaption(QStringLiteral("before"));
    fake.clipboard = patterned(60, 30, {500, 400});
    c.PasteFromClipboard();
    press(300, 200); // 4500 - 150 twips, 3000 - 75: pixel (290, 195)
    release(300, 200);

    c.pTemp_MouseDown(1, 0, 0, 0);
    QImage expected = patternedCanvas();
    // The paste's picture is the pattern from (500, 400), so the dropped area must show that
    // region at (290, 195).
    place(expected, QRect(290, 195, 60, 30), {500, 400});
    EXPECT_EQ(canvasComparedWith(expected), "same");
    EXPECT_EQ(comparedWith(c.PicPaint.Picture(), expected), "same");
    EXPECT_FALSE(c.pTemp.Visible());
    EXPECT_FALSE(c.DrawShape.Visible());
    // Unlike a selection drop, a paste drop leaves the frame's border width alone.
    EXPECT_EQ(c.DrawShape.BorderColor(), kGrey);
    EXPECT_EQ(c.DrawShape.BorderWidth(), 3) << "left as it was";
    EXPECT_FALSE(c.tTemp.Enabled());
    EXPECT_EQ(PaintMode, FreehandPencil);
    EXPECT_EQ(c.lMode.Caption(), QStringLiteral("before")) << "no panel set-up";
    EXPECT_TRUE(fake.messages.empty());

    // One undo brings the whole pattern back, so the drop pushed exactly one snapshot.
    press(5, 5, 2);
    release(5, 5, 2);
    EXPECT_EQ(canvasComparedWith(patternedCanvas()), "same") << "the drop took one snapshot";
}

TEST_F(FloatTest, ACancelledPasteGoesBackToTheModeBeforeIt)
{
    choose(c.mPencil);
    fake.clipboard = filled(60, 30, kRed);
    c.PasteFromClipboard();
    press(300, 200);
    release(300, 200);

    c.pTemp_MouseDown(2, 0, 0, 0);
    c.pTemp_MouseUp(2, 0, 0, 0);
    EXPECT_FALSE(c.pTemp.Visible());
    EXPECT_FALSE(c.DrawShape.Visible());
    EXPECT_EQ(c.DrawShape.BorderColor(), kGrey);
    EXPECT_FALSE(c.tTemp.Enabled());
    EXPECT_EQ(PaintMode, FreehandPencil);
    // The canvas starts all black, so an all-black count means nothing was pasted.
    EXPECT_EQ(countOf(kBlack), 800 * 584) << "nothing pasted";
    // The pencil draws again.
    drag(10, 10, 20, 10);
    // On the black canvas the pencil draws white, so a white pixel shows the pencil works again.
    EXPECT_EQ(at(15, 10), kWhite);
}

TEST_F(FloatTest, SelectForTranparencyHandsTheAreaToTheEditorAndTheWindowComesBack)
{
    choose(c.mPencil);
    c.Show();
    // Choosing mTrans with TransSelect left as it is makes the next drag hand its area to the
    // editor instead of floating it.
    c.mTrans.choose();
    patternCanvas();
    drag(10, 10, 30, 30);

    ASSERT_TRUE(platform::formSlot<FrmBlue>().loaded());
    // The editor receives the 20 x 20 area from (10, 10) exactly.
    EXPECT_EQ(comparedWith(frmBlue().pBlu.Picture(), patterned(20, 20, {10, 10})), "same");
    EXPECT_TRUE(frmBlue().Visible());
    EXPECT_FALSE(c.Visible());
    EXPECT_EQ(PaintMode, PaintWithTransPix);
    EXPECT_FALSE(c.TransSelect);
    EXPECT_FALSE(c.pSpire.Visible());
    EXPECT_FALSE(c.DrawShape.Visible());
    EXPECT_FALSE(c.tTemp.Enabled());
    EXPECT_TRUE(c.mCopy.Enabled()) << "no selection waits";

    // Closing the editor's window shows the canvas again.
    frmBlue().window()->close();
    EXPECT_TRUE(c.Visible());
    // The next selection floats as usual.
    choose(c.mSelRect);
    drag(10, 10, 30, 30);
    EXPECT_TRUE(c.pSpire.Visible());
}

TEST_F(FloatTest, AClickOnAFloatReachesItAloneThroughQt)
{
    choose(c.mSelRect);
    patternCanvas();
    c.Show();
    drag(10, 20, 50, 50); // 40 x 30
    press(300, 200);      // carried to (293, 195)
    release(300, 200);
    // The tooltip and AutoDrawX are markers that a press or release reaching the canvas would
    // change.
    const QString pressTip = c.lXb.ToolTipText();
    c.AutoDrawX = -1;

    // A left click drops it; the canvas hears neither the press (it would
    // note the point) nor the release (it would lift a new selection).
    QTest::mouseClick(c.pSpire.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 15));
    EXPECT_FALSE(c.pSpire.Visible());
    EXPECT_FALSE(c.DrawShape.Visible());
    EXPECT_EQ(at(293, 195), pattern(10, 20));
    EXPECT_EQ(c.lXb.ToolTipText(), pressTip);
    EXPECT_EQ(c.AutoDrawX, -1);

    // A right click cancels a paste: no undo on the canvas either.
    fake.clipboard = filled(60, 30, kRed);
    c.PasteFromClipboard();
    QTest::mouseClick(c.pTemp.widget(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(c.pTemp.Visible());
    EXPECT_EQ(at(293, 195), pattern(10, 20));
    EXPECT_EQ(c.AutoDrawX, -1);

    // A left press drops a paste made in Freehand Pencil; the drag that
    // goes on from it over the canvas draws nothing, its release lifts
    // nothing.
    choose(c.mPencil);
    c.PasteFromClipboard();
    QTest::mousePress(c.pTemp.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(PaintMode, FreehandPencil);
    QTest::mouseMove(c.PicPaint.widget(), QPoint(200, 150));
    QTest::mouseRelease(c.PicPaint.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    EXPECT_FALSE(c.pTemp.Visible());
    // The paste was never carried, so its red lies at (32, 32).
    EXPECT_EQ(at(32, 32), kRed);
    // No pattern colour is white, since bits 20 to 22 are never set, so zero white pixels means
    // the drag that followed drew nothing.
    EXPECT_EQ(countOf(kWhite), 0);
    EXPECT_EQ(c.AutoDrawX, -1);
}

TEST_F(FloatTest, TheFrameShowsOverTheFloatItFrames)
{
    EXPECT_EQ(c.pSpire.ToolTipText(), QStringLiteral("Click to set image (Right-click to cancel)"));
    EXPECT_EQ(c.pTemp.ToolTipText(), QStringLiteral("Click to set image - Right-click to cancel"));

    choose(c.mSelRect);
    patternCanvas();
    c.Show();
    drag(100, 100, 160, 140);
    // The 60 x 40 float's corner lands at 400 - 60/6 = 390 and 300 - 40/6 ≈ 293.
    press(400, 300); // carried to (390, 293)
    release(400, 300);
    const QImage shot = c.PicPaint.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);

    int grey = 0;
    // These are the top three rows across the float's 60-pixel width, where the frame's border is
    // drawn.
    for (int y = 293; y < 296; ++y)
        for (int x = 390; x < 450; ++x)
            grey += platform::GetPixel(shot, x, y) == kGrey;
    EXPECT_GT(grey, 0) << "the frame's dots on the float's top edge";
    // (420, 313) is 30 right and 20 down from the float's corner, so it shows the source pixel
    // (100 + 30, 100 + 20).
    EXPECT_EQ(platform::GetPixel(shot, 420, 313), pattern(130, 120)) << "the float inside its frame";
    // Select Rectangle leaves the lifted area on the canvas as it was.
    EXPECT_EQ(platform::GetPixel(shot, 130, 120), pattern(130, 120)) << "the canvas where it came from";
}
