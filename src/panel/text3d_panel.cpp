// The 3D-text panel: the depth and shift pads, the text, the font list and
// the size bar. Every change draws the 3D text again on the second surface,
// so the preview follows at once.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "engine/mode_table.h"
#include "platform/errors.h"
#include "platform/units.h"
#include "render/gradient_text.h"

#include <algorithm>

using namespace ModGarvoth;
using platform::Trap;

namespace {
constexpr int kLeftAlone = 1, kRightAlone = 2;
// The pads' bars: depth 1 to 60, shift -40 to 40 tenths.
constexpr float kMinDepth = 1, kMaxDepth = 60, kMaxShift = 40;
} // namespace

void FrmCanvas::Px_Change(int) { Trap([&] { RenderGradientText(); }); }
void FrmCanvas::Px_Scroll(int) { Trap([&] { RenderGradientText(); }); }
void FrmCanvas::HScroll1_Change() { Trap([&] { RenderGradientText(); }); }
void FrmCanvas::HScroll1_Scroll() { Trap([&] { RenderGradientText(); }); }
void FrmCanvas::vWid_Change() { Trap([&] { RenderGradientText(); }); }
void FrmCanvas::vWid_Scroll() { Trap([&] { RenderGradientText(); }); }
void FrmCanvas::vHgt_Change() { Trap([&] { RenderGradientText(); }); }
void FrmCanvas::vHgt_Scroll() { Trap([&] { RenderGradientText(); }); }
void FrmCanvas::Text1_Change() { Trap([&] { RenderGradientText(); }); }

// Empties the text; its change then draws the empty text.
void FrmCanvas::Text1_DblClick() { Text1.setText(QString()); }

void FrmCanvas::Text1_MouseMove(int, int, float, float)
{
    lHelp.setCaption(QStringLiteral("Type your text into the box (Double-click to clear current text)"));
}

void FrmCanvas::vFont_Change()
{
    Trap([&] {
        pPix.setFontSize(vFont.Value());
        lFont.setCaption(QString::number(vFont.Value()));
        RenderGradientText();
    });
}

void FrmCanvas::lstFont_MouseDown(int button, int, float, float)
{
    Trap([&] {
        if (button != kLeftAlone || lstFont.Text().isEmpty())
            return;
        pPix.setFontName(lstFont.Text());
        // Names the canvas's font until the pointer next moves over the list.
        lstFont.setToolTipText(QStringLiteral("Current Font : ") + PicPaint.FontName());
        RenderGradientText();
    });
}

void FrmCanvas::lstFont_MouseMove(int, int, float, float)
{
    // The list's help is the mode's own: only 3D Text has one.
    if (const engine::ControlHint* own = engine::modeHint(engine::HintAt::lstFont); own && own->text)
        lHelp.setCaption(QString::fromLatin1(own->text));
    lstFont.setToolTipText(QStringLiteral("Current Font : ") + pPix.FontName());
}

void FrmCanvas::lstFont_MouseUp(int button, int, float, float)
{
    Trap([&] {
        if (button != kRightAlone)
            return;
        StepFontOption({&pPix});
        RenderGradientText();
    });
}

// Both shifts follow the pointer, each held at its bar's ends, so a pointer
// beyond the range on one axis still sets the other.
void FrmCanvas::pCoords_MouseMove(int, int, float x, float y)
{
    lHelp.setCaption(QStringLiteral("Hold CTRL key and move pointer to set X-Y axis - Release CTRL key to set"));
    if (!CtrlHeld)
        return;
    Trap([&] {
        Px(0).setValue(platform::CInt(std::clamp(x, -kMaxShift, kMaxShift)));
        Px(1).setValue(platform::CInt(std::clamp(y, -kMaxShift, kMaxShift)));
        pCoords.setToolTipText(QStringLiteral("X Axis : %1  Y Axis : %2").arg(Px(0).Value()).arg(Px(1).Value()));
    });
}

// The depth follows the pointer down to 60 and stays there below.
void FrmCanvas::pCount_MouseMove(int, int, float, float y)
{
    lHelp.setCaption(QStringLiteral("Hold CTRL key and move your pointer over the box to set the TEXT DEPTH (Release "
                                    "CTRL key to set) Right-click to set to Drop Shadow"));
    if (!CtrlHeld)
        return;
    Trap([&] {
        HScroll1.setValue(platform::CInt(std::clamp(y, kMinDepth, kMaxDepth)));
        pCount.setToolTipText(QStringLiteral("Text Depth : %1").arg(HScroll1.Value()));
    });
}

// A drop shadow: two layers.
void FrmCanvas::pCount_MouseUp(int button, int, float, float)
{
    Trap([&] {
        if (button == kRightAlone)
            HScroll1.setValue(2);
    });
}

void FrmCanvas::RenderGradientText()
{
    // The callers pass copies of the bar values.
    float r1 = HS1(0).Value(), g1 = HS1(1).Value(), b1 = HS1(2).Value();
    float r2 = HS1(3).Value(), g2 = HS1(4).Value(), b2 = HS1(5).Value();
    float dx = Px(0).Value(), dy = Px(1).Value();
    DrawGradientText(*this, pPix, static_cast<std::int16_t>(HScroll1.Value()), r1, g1, b1, r2, g2, b2, dx, dy, Text1.Text());
}
