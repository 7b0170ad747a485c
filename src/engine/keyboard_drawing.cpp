// The arrow keys on the canvas: what the mode's key arm does with them
// (AutoDraw, or the width stepping), AutoDraw's timer and the width steps.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "engine/mode_table.h"
#include "platform/errors.h"
#include "platform/keys.h"
#include "platform/units.h"

#include <limits>

using namespace ModGarvoth;
using platform::Trap;
namespace key = platform::key;

// The current point becomes the previous one before the mode's key arm runs, so AutoDraw's first
// tick starts from where the pen rests.
void FrmCanvas::PicPaint_KeyDown(int keyCode, int /*shift*/)
{
    Trap([&] {
        if (ckDcolz.Value() == 1)
            tDclrz.setEnabled(true);
        tTemp2.setEnabled(false);
        lMode.setForeColor(0xFFC0C0);
        AutoDrawPrevX = AutoDrawX;
        AutoDrawPrevY = AutoDrawY;
        // In a mode with no key arm, a key only resets the timers and status above.
        if (auto arm = engine::armsOf(PaintMode).key)
            arm(*this, keyCode);
    });
}

void FrmCanvas::StartAutoDraw(int keyCode)
{
    tDraw.setEnabled(true);
    // The flags stay set through key repeats until KeyUp clears them, so two arrows held together
    // give a diagonal.
    if (keyCode == key::Left)
        ArrowLeftHeld = true;
    else if (keyCode == key::Up)
        ArrowUpHeld = true;
    else if (keyCode == key::Right)
        ArrowRightHeld = true;
    else if (keyCode == key::Down)
        ArrowDownHeld = true;
}

void FrmCanvas::PicPaint_KeyUp(int keyCode, int /*shift*/)
{
    Trap([&] {
        // Any key release stops AutoDraw.
        tDraw.setEnabled(false);
        if (keyCode == key::Left)
            ArrowLeftHeld = false;
        else if (keyCode == key::Up)
            ArrowUpHeld = false;
        else if (keyCode == key::Right)
            ArrowRightHeld = false;
        else if (keyCode == key::Down)
            ArrowDownHeld = false;
        // The previous point catches up with the pen, so the next press starts from where drawing
        // stopped.
        AutoDrawPrevX = AutoDrawX;
        AutoDrawPrevY = AutoDrawY;
        lHelp.setForeColor(platform::kSilver);
        lTell.setCaption(QString());
        // With ckHold checked, the width timers and tDclrz keep running after the key is released.
        if (ckHold.Value() == 1)
            return;
        tPenDwn.setEnabled(false);
        tPenUp.setEnabled(false);
        if (ckDcolz.Value() == 1)
            tDclrz.setEnabled(false);
    });
}

void FrmCanvas::tDraw_Timer()
{
    Trap([&] {
        // With ckVal unchecked the tick changes nothing and the pen stays put.
        if (ckVal.Value() == 0)
            return;
        // The line of each tick runs from where the last tick ended to the new point.
        AutoDrawPrevX = AutoDrawX;
        AutoDrawPrevY = AutoDrawY;
        // A pen driven past the coordinates' range stops there: the tick ends
        // without drawing.
        const auto move = [](std::int32_t& coordinate, int by) {
            // Adding in 64 bits lets the range check see the overflow; a move already made on the
            // other axis in the same tick stays made.
            const std::int64_t moved = std::int64_t(coordinate) + by;
            if (moved < std::numeric_limits<std::int32_t>::min() || moved > std::numeric_limits<std::int32_t>::max())
                platform::raise(platform::err::Overflow);
            coordinate = static_cast<std::int32_t>(moved);
        };
        // Opposite arrows held together cancel: with Left and Right both held, X does not move.
        if (ArrowLeftHeld && !ArrowRightHeld)
            move(AutoDrawX, -AutoDrawSpeed);
        if (ArrowUpHeld && !ArrowDownHeld)
            move(AutoDrawY, -AutoDrawSpeed);
        if (ArrowRightHeld && !ArrowLeftHeld)
            move(AutoDrawX, AutoDrawSpeed);
        if (ArrowDownHeld && !ArrowUpHeld)
            move(AutoDrawY, AutoDrawSpeed);
        // The colour mode is applied on every tick, so each segment can have its own colour.
        ApplyColourMode();
        PicPaint.Line(AutoDrawX, AutoDrawY, AutoDrawPrevX, AutoDrawPrevY, CurForeColor);
        // An AutoDrawX of 3000 shows as "X : 200".
        lX.setCaption(QStringLiteral("X : ") + QString::number(platform::CLng(AutoDrawX / 15.0)));
        lY.setCaption(QStringLiteral("Y : ") + QString::number(platform::CLng(AutoDrawY / 15.0)));
    });
}

void FrmCanvas::StartWidthStep(int keyCode)
{
    // Left and Down narrow the pen, Up and Right widen it; the timer repeats the step while it
    // stays enabled.
    if (keyCode == key::Left || keyCode == key::Down)
        tPenDwn.setEnabled(true);
    else if (keyCode == key::Up || keyCode == key::Right)
        tPenUp.setEnabled(true);
}

void FrmCanvas::tPenUp_Timer() { WidenPenStep(); }
void FrmCanvas::tPenDwn_Timer() { NarrowPenStep(); }

// One PenWidth is pushed to all three drawing surfaces, the slider and the label.
void FrmCanvas::applyPenWidth()
{
    pPix.setDrawWidth(PenWidth);
    pPX.setDrawWidth(PenWidth);
    PicPaint.setDrawWidth(PenWidth);
    vPencil.setValue(PenWidth);
    lPenVal.setCaption(QStringLiteral("Draw Width : ") + QString::number(PenWidth));
}

void FrmCanvas::WidenPenStep()
{
    // The narrowing timer is stopped first, so the two width timers never run together.
    tPenDwn.setEnabled(false);
    Trap([&] {
        const auto atMaximum = [&] {
            lHelp.setForeColor(0xC0C0FF);
            lTell.setCaption(QStringLiteral("Maximum"));
            tPenUp.setEnabled(false);
        };
        // In modes that step the font, vFont rises by 1 up to 110, and the pen width is left
        // alone.
        if (engine::sheetOf(PaintMode).widthStepsFont) {
            if (vFont.Value() >= 110)
                atMaximum();
            else
                vFont.setValue(vFont.Value() + 1);
            return;
        }
        if (PenWidth >= vMax.Value()) {
            atMaximum();
            return;
        }
        // 160 is a fixed ceiling below any vMax: at 160 the width stays, but AirSpread may still
        // grow. DrawOffset climbs by 10 while below 951, so 950 becomes 960 and then stops.
        if (PenWidth < 160) {
            ++PenWidth;
            if (DrawOffset < 951)
                DrawOffset = static_cast<std::int16_t>(DrawOffset + 10);
        }
        // AirSpread grows by 2 while below 151, so 150 becomes 152.
        if (ckVal2.Value() == 1 && AirSpread < 151)
            AirSpread = static_cast<std::int16_t>(AirSpread + 2);
        applyPenWidth();
    });
}

void FrmCanvas::NarrowPenStep()
{
    tPenUp.setEnabled(false);
    Trap([&] {
        const auto atMinimum = [&] {
            lHelp.setForeColor(platform::kYellow);
            lTell.setCaption(QStringLiteral("Minimum"));
            tPenDwn.setEnabled(false);
        };
        if (engine::sheetOf(PaintMode).widthStepsFont) {
            if (vFont.Value() <= 12)
                atMinimum();
            else
                vFont.setValue(vFont.Value() - 1);
            return;
        }
        if (PenWidth <= vMin.Value()) {
            atMinimum();
            return;
        }
        // The width never goes below 1, and DrawOffset falls by 10 only while above 50, so 60
        // becomes 50 and stays there.
        if (PenWidth > 1) {
            --PenWidth;
            if (DrawOffset > 50)
                DrawOffset = static_cast<std::int16_t>(DrawOffset - 10);
        }
        // AirSpread falls by 2 while above 11, so 12 becomes 10.
        if (ckVal2.Value() == 1 && AirSpread > 11)
            AirSpread = static_cast<std::int16_t>(AirSpread - 2);
        applyPenWidth();
    });
}

void FrmCanvas::vMax_Change()
{
    Trap([&] {
        vMax_Scroll();
        // The minimum bar cannot go above the maximum less 4.
        vMin.setMin(vMax.Value() - 4);
    });
}

// The Change handler calls this too, so a scroll and a settled change show the same text.
void FrmCanvas::vMax_Scroll()
{
    lHelp.setCaption(QStringLiteral("Current keyboard draw width Maximum Value : ") + QString::number(vMax.Value()));
    lPenVal.setCaption(QStringLiteral("Max KbdDW : ") + QString::number(vMax.Value()));
}

void FrmCanvas::vMin_Change()
{
    Trap([&] {
        lHelp.setCaption(QStringLiteral("Current keyboard draw width Minimum Value : ") + QString::number(vMin.Value()));
        // The maximum bar cannot go below the minimum plus 4.
        vMax.setMax(vMin.Value() + 4);
        lPenVal.setCaption(QStringLiteral("Min KbdDW : ") + QString::number(vMin.Value()));
    });
}

// This repeats the captions of vMin_Change without moving vMax's Max, so dragging the bar shows
// the value but changes no limit.
void FrmCanvas::vMin_Scroll()
{
    lHelp.setCaption(QStringLiteral("Current keyboard draw width Minimum Value : ") + QString::number(vMin.Value()));
    lPenVal.setCaption(QStringLiteral("Min KbdDW : ") + QString::number(vMin.Value()));
}
