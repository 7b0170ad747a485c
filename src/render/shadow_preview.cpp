// The Shadow Text panel: a small black box showing a sample with its shadow
// in the canvas's font, where a left drag sets the shadow offset, with the
// font list and the size bar that set the canvas's font.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "platform/errors.h"
#include "platform/units.h"

using namespace ModGarvoth;

namespace {
const QString kSample = QStringLiteral("AaBbCc");
}

// The sample sits at a quarter of the box's outer size; its shadow there plus
// the offset, as the stamp puts the shadow at the press point plus the offset.
void FrmCanvas::DrawShadowPreview()
{
    PictureBox& p = pShadTest;
    p.Cls();
    p.setFontSize(vShad.Value());
    p.setFontName(PicPaint.FontName());
    p.setCurrentX(p.Width() / 4 + ShadowOffsetX);
    p.setCurrentY(p.Height() / 4 + ShadowOffsetY);
    p.setForeColor(CurBackColor);
    p.Print(kSample);
    p.setForeColor(CurForeColor);
    p.setCurrentX(p.Width() / 4);
    p.setCurrentY(p.Height() / 4);
    p.Print(kSample);
}

// The sample does not show the text, but a box still empty when the text is
// typed reads as broken: each change of the text draws the preview too.
void FrmCanvas::Text2_Change() { DrawShadowPreview(); }

void FrmCanvas::pShadTest_MouseMove(int button, int, float x, float y)
{
    lHelp.setCaption(QStringLiteral("Set Shadow Offset by holding left mouse button and moving over picture box"));
    if (button != 1)
        return;
    ShadowOffsetX = platform::CLng(x);
    ShadowOffsetY = platform::CLng(y);
    DrawShadowPreview();
}

void FrmCanvas::lstShad_MouseDown(int button, int, float, float)
{
    if (button != 1 || lstShad.Text().isEmpty())
        return;
    PicPaint.setFontName(lstShad.Text());
    pShadTest.setFontName(PicPaint.FontName());
    DrawShadowPreview();
}

// The right button steps bold, italic and underline on the canvas and the
// preview together, on the counter the 3D text's font list shares.
void FrmCanvas::lstShad_MouseUp(int button, int, float, float)
{
    if (button != 2)
        return;
    platform::Trap([&] {
        StepFontOption({&PicPaint, &pShadTest});
        DrawShadowPreview();
    });
}

void FrmCanvas::vShad_Change()
{
    pShadTest.setFontSize(vShad.Value());
    PicPaint.setFontSize(vShad.Value());
    lShadFnt.setCaption(QString::number(vShad.Value()));
    DrawShadowPreview();
}

// While the thumb is dragged only the preview follows; the canvas takes the
// size from the Change at the end of the drag.
void FrmCanvas::vShad_Scroll()
{
    pShadTest.setFontSize(vShad.Value());
    lShadFnt.setCaption(QString::number(vShad.Value()));
    DrawShadowPreview();
}
