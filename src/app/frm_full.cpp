#include "app/frm_full.h"

#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "platform/errors.h"
#include "platform/keys.h"
#include "platform/services.h"
#include "platform/style_constants.h"
#include "platform/units.h"

#include <algorithm>

using namespace ModGarvoth;
namespace key = platform::key;

namespace {
// The black margin round the surface, in twips, on each side.
constexpr double kMargin = 480;
// The width timers' interval steps stay between these.
constexpr int kSlowestInterval = 391; // an interval below this may still grow by 10
constexpr int kFastestInterval = 30;  // an interval from this up may still shrink by 10
// The main window's own narrowing lowers the line offset only down to this.
constexpr int kLowestNarrowedOffset = 50;
} // namespace

FrmFull& frmFull() { return platform::formSlot<FrmFull>().get(); }

FrmFull::FrmFull() : Form(QStringLiteral("frmFull"), false)
{
    setCaption(QStringLiteral("Spiralz"));
    setBorderStyle(0);
    setBackColor(platform::kBlack);
    PicUndo.setVisible(false);
    pPix.setBorderStyle(0);
    // The window takes its keys before any control and hands them to the
    // surface, which holds the focus.
    setKeyPreview(true);
    KeyDown = [this](int& k, int s) { pPix_KeyDown(k, s); };
    KeyUp = [this](int& k, int s) { pPix_KeyUp(k, s); };
    pPix.MouseDown = [this](int b, int s, float x, float y) { pPix_MouseDown(b, s, x, y); };
    pPix.MouseMove = [this](int b, int s, float x, float y) { pPix_MouseMove(b, s, x, y); };
    pPix.MouseUp = [this](int b, int s, float x, float y) { pPix_MouseUp(b, s, x, y); };
    tPenUp.Tick = [this] { tPenUp_Timer(); };
    tPenDwn.Tick = [this] { tPenDwn_Timer(); };
    tGrad.Tick = [this] { tGrad_Timer(); };
    tDclrz.Tick = [this] { tDclrz_Timer(); };
    // Without a frame there is no close box; a close asked of the window
    // system does what F9 does.
    Unload = [this] { BackToMainWindow(); };
}

void FrmFull::Form_Load()
{
    platform::Trap([&] {
        FrmCanvas& c = frmCanvas();
        FullPenWidth = static_cast<std::uint8_t>(c.vPencil.Value());
        // The whole screen the main window is on.
        const QRect screen = c.screen().screen;
        Move(screen.x() * platform::kTwipsPerPixel, screen.y() * platform::kTwipsPerPixel,
             screen.width() * platform::kTwipsPerPixel, screen.height() * platform::kTwipsPerPixel);
        // Placed by code: the first showing keeps it at the screen's corner.
        setLeft(Left());
        setTop(Top());
        pPix.setBackColor(c.pPix.BackColor());
        pPix.Move(kMargin, kMargin, Width() - 2 * kMargin, Height() - 2 * kMargin);
        PicUndo.setBackColor(pPix.BackColor());
        setSpiralScale();
    });
}

void FrmFull::setSpiralScale()
{
    pPix.setScaleLeft(0);
    pPix.setScaleTop(0);
    pPix.setScaleWidth(500);
    pPix.setScaleHeight(500);
}

void FrmFull::BackToMainWindow()
{
    frmCanvas().Show();
    platform::formSlot<FrmFull>().unload();
}

// ---- keys

void FrmFull::pPix_KeyDown(int keyCode, int /*shift*/)
{
    if (keyCode == key::Escape)
        platform::EndProgram();
    if (keyCode == key::Add)
        IncreaseLinesPerPass();
    if (keyCode == key::Subtract)
        DecreaseLinesPerPass();
    if (keyCode == key::F1)
        ToggleSpiralStyle();
    if (keyCode == key::F7)
        IncreasePenRepeatInterval();
    if (keyCode == key::F8)
        DecreasePenRepeatInterval();
    if (keyCode == key::F11)
        PrevColorMode();
    if (keyCode == key::F12)
        NextColorMode();
    if (keyCode == key::F9) {
        BackToMainWindow();
        return;
    }
    if (keyCode == key::Delete) {
        // Only this surface is cleared: the main window's canvas, and so its
        // file name and caption, are not touched.
        pPix.setPicture(QImage());
        pPix.Cls();
        pPix.commit();
    }
    if (keyCode == key::Back)
        pPix.setPicture(PicUndo);
    if (keyCode >= key::Numpad0 && keyCode <= key::Numpad0 + 6)
        BaseColorIndex = static_cast<std::uint8_t>(keyCode - key::Numpad0);
    if (keyCode >= '1' && keyCode <= '7')
        BaseColorIndex = static_cast<std::uint8_t>(keyCode - '1');
    if (keyCode == key::Left || keyCode == key::Down)
        tPenDwn.setEnabled(true);
    if (keyCode == key::Up || keyCode == key::Right)
        tPenUp.setEnabled(true);
}

void FrmFull::pPix_KeyUp(int /*keyCode*/, int /*shift*/)
{
    if (frmCanvas().ckHold.Value() != 1)
        StopPenTimers();
}

void FrmFull::IncreaseLinesPerPass()
{
    if (PaintMode != FreehandSpiralz)
        return;
    platform::ScrollBar& bar = frmCanvas().vVal1;
    if (bar.Value() < 24)
        bar.setValue(bar.Value() + 6);
}

void FrmFull::DecreaseLinesPerPass()
{
    if (PaintMode != FreehandSpiralz)
        return;
    platform::ScrollBar& bar = frmCanvas().vVal1;
    // A value the bar's own drag left between 7 and 11 goes to the bar's
    // lowest value rather than below it.
    if (bar.Value() >= 7)
        bar.setValue(std::max(bar.Value() - 6, std::min(bar.Min(), bar.Max())));
}

void FrmFull::ToggleSpiralStyle()
{
    platform::CheckBox& style = frmCanvas().ckVal;
    if (style.Value() == 0)
        style.setValue(1);
    else if (style.Value() == 1)
        style.setValue(0);
}

void FrmFull::IncreasePenRepeatInterval()
{
    if (tPenDwn.Interval() < kSlowestInterval) {
        tPenUp.setInterval(tPenUp.Interval() + 10);
        tPenDwn.setInterval(tPenDwn.Interval() + 10);
    }
}

void FrmFull::DecreasePenRepeatInterval()
{
    if (tPenUp.Interval() >= kFastestInterval) {
        tPenUp.setInterval(tPenUp.Interval() - 10);
        tPenDwn.setInterval(tPenDwn.Interval() - 10);
    }
}

void FrmFull::NextColorMode()
{
    // The bar is inverted: its minimum is the highest mode.
    platform::ScrollBar& bar = frmCanvas().vColmode;
    if (bar.Value() < bar.Min())
        bar.setValue(bar.Value() + 1);
}

void FrmFull::PrevColorMode()
{
    platform::ScrollBar& bar = frmCanvas().vColmode;
    if (bar.Value() > bar.Max())
        bar.setValue(bar.Value() - 1);
}

// ---- draw width

void FrmFull::StopPenTimers()
{
    tPenUp.setEnabled(false);
    tPenDwn.setEnabled(false);
}

void FrmFull::showWidth(int width)
{
    FrmCanvas& c = frmCanvas();
    // The bar first: a width it refuses changes nothing at all.
    c.vPencil.setValue(width);
    FullPenWidth = static_cast<std::uint8_t>(width);
    pPix.setDrawWidth(FullPenWidth);
    c.lPenVal.setCaption(QStringLiteral("Draw Width : ") + QString::number(FullPenWidth));
}

void FrmFull::WidenFullPenStep()
{
    tPenDwn.setEnabled(false);
    platform::Trap([&] {
        if (FullPenWidth >= frmCanvas().vMax.Value()) {
            tPenUp.setEnabled(false);
            return;
        }
        showWidth(FullPenWidth + 1);
    });
}

void FrmFull::NarrowFullPenStep()
{
    tPenUp.setEnabled(false);
    platform::Trap([&] {
        if (FullPenWidth <= frmCanvas().vMin.Value()) {
            tPenDwn.setEnabled(false);
            return;
        }
        showWidth(FullPenWidth - 1);
        if (DrawOffset > kLowestNarrowedOffset)
            DrawOffset = static_cast<std::int16_t>(DrawOffset - 10);
    });
}

// ---- colours

void FrmFull::tGrad_Timer()
{
    platform::Trap([&] {
        if (GradientIntensity == 255)
            GradientIntensity = 0;
        GradientIntensity = static_cast<std::uint8_t>(GradientIntensity + 5);
        ComputeFullGradientColor();
        CurForeColor = GradientColor;
    });
}

void FrmFull::tDclrz_Timer() { StepTransientColor(); }

void FrmFull::ComputeFullGradientColor()
{
    platform::Trap([] { ComputeGradientColor(); });
}

void FrmFull::colourStep()
{
    FrmCanvas& c = frmCanvas();
    switch (c.vColmode.Value()) {
    case Standard: CurForeColor = c.lForclr.BackColor(); break;
    case Rainbow: StepRainbowColor(static_cast<std::int16_t>(c.vVar.Value())); break;
    case Glow: StepGlowColor(static_cast<std::int16_t>(c.vVar.Value())); break;
    case Gradient: tGrad.setEnabled(true); break;
    default: break;
    }
    pPix.setForeColor(CurForeColor);
}

// ---- rings

float FrmFull::GetFullLineAngle(float x1, float y1, float x2, float y2)
{
    return engine::GetLineAngle(x1, y1, x2, y2);
}

void FrmFull::pPix_MouseDown(int button, int /*shift*/, float x, float y)
{
    platform::Trap([&] {
        FrmCanvas& c = frmCanvas();
        pPix.setMouseIcon(c.iPnt.Picture());
        pPix.setMousePointer(platform::MousePointer::Custom);
        if (button != 1)
            return;
        if (c.ckDcolz.Value() == 1)
            tDclrz.setEnabled(true);
        PicUndo.setPictureFromImage(pPix);
        LastX = x;
        LastY = y;
        colourStep();
        setSpiralScale();
        pPix.setDrawWidth(FullPenWidth);
        engine::drawSpiralRing(pPix, ring, x, y, false);
        ring.PrevRingRadius = static_cast<float>(SpiralRadius);
        ring.PrevRingAngle = static_cast<float>(SpiralAngle);
    });
}

void FrmFull::pPix_MouseMove(int button, int /*shift*/, float x, float y)
{
    platform::Trap([&] {
        pPix.setDrawWidth(FullPenWidth);
        if (button != 1)
            return;
        setSpiralScale();
        colourStep();
        const int style = frmCanvas().ckVal.Value();
        if (style != 0 && style != 1)
            return;
        engine::drawSpiralRing(pPix, ring, x, y, true);
        if (style == 0) {
            // Radial: the next ring joins this one; Orbital keeps the press ring.
            LastX = x;
            LastY = y;
            ring.PrevRingRadius = static_cast<float>(SpiralRadius);
            ring.PrevRingAngle = static_cast<float>(SpiralAngle);
        }
    });
}

void FrmFull::pPix_MouseUp(int button, int /*shift*/, float /*x*/, float /*y*/)
{
    platform::Trap([&] {
        StopPenTimers();
        tDclrz.setEnabled(false);
        pPix.setMousePointer(platform::MousePointer::Default);
        tGrad.setEnabled(false);
        if (button == 2) {
            pPix.setPicture(PicUndo);
            pPix.Refresh();
        }
    });
}
