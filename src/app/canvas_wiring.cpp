// The main window's wiring: every control's event bound to the member named
// after control and event, one table with a part per panel. Each row is
// written once, as the control and the event; the macros make both the
// binding and the handler's name from those two words, so a row cannot reach
// another control's handler.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "engine/mode_sheet.h"

#include <utility>

namespace {
using F = FrmCanvas;
using Wire = FrmCanvas::Wire;

// One row: the event `event` of `source` (an expression of the window f)
// calls f.handler(leading..., the event's arguments).
#define ROW(name, source, event, handler, ...)                                                           \
    Wire{name,                                                                                            \
         [](F& f) {                                                                                       \
             source.event = [w = &f](auto&&... a) {                                                       \
                 w->handler(__VA_OPT__(__VA_ARGS__, ) std::forward<decltype(a)>(a)...);                   \
             };                                                                                           \
         },                                                                                               \
         [](const F& f) { return static_cast<bool>(source.event); },                                      \
         [](const F& f) -> const QString& { return source.Name(); }}
// control.Event -> control_Event(...)
#define WIRE(control, event) ROW(#control "_" #event, f.control, event, control##_##event)
// control(index).Event -> control_Event(index, ...), for a control array
// whose handler takes the index.
#define WIRE_AT(control, index, event) ROW(#control "_" #event, f.control(index), event, control##_##event, index)
// control(index).Event -> control_Event(...), for one whose handler does not.
#define WIRE_EACH(control, index, event) ROW(#control "_" #event, f.control(index), event, control##_##event)
// timer.Tick -> timer_Timer()
#define TIMER(timer) ROW(#timer "_Timer", f.timer, Tick, timer##_Timer)
// The window's own Event -> Form_Event(...)
#define FORM(event) ROW("Form_" #event, f, event, Form_##event)

const Wire kWires[] = {
    FORM(Resize), FORM(Unload), FORM(KeyDown), FORM(KeyUp),

    // The canvas and the floats on it.
    WIRE(PicPaint, MouseDown), WIRE(PicPaint, MouseMove), WIRE(PicPaint, MouseUp),
    WIRE(pSpire, MouseDown), WIRE(pSpire, MouseUp), WIRE(pTemp, MouseDown), WIRE(pTemp, MouseUp),

    // The value panel.
    WIRE(vWidth, Change), WIRE(vWidth, Scroll), WIRE(vHigh, Change), WIRE(vHigh, Scroll),
    WIRE(vVal1, Change), WIRE(vVal1, Scroll), WIRE(vVal2, Change), WIRE(vVal2, Scroll),
    WIRE(vVal3, Change), WIRE(vVal3, Scroll), WIRE(vVal4, Change), WIRE(vVal4, Scroll),
    WIRE(vVal5, Change), WIRE(vVal5, Scroll),
    WIRE(lVal1, MouseMove), WIRE(lVal2, MouseMove), WIRE(lVal3, MouseMove), WIRE(lVal4, MouseMove),
    WIRE(lVal5, MouseMove),
    WIRE_AT(opVert, 0, Click), WIRE_AT(opVert, 1, Click),
    WIRE(ckVal, MouseMove), WIRE(ckVal2, MouseMove),
    WIRE(vPencil, Change), WIRE(vPencil, Scroll), WIRE(vInt, Change), WIRE(vColmode, Change),
    WIRE(ckVal, Click), WIRE(cCan, Click), WIRE(cCan, MouseMove), WIRE(ckVal2, Click),
    TIMER(tTemp), TIMER(tTemp2), TIMER(tSphere), TIMER(tAir), TIMER(tBrushTime), TIMER(tBrush), TIMER(tGrdTx),
    TIMER(tPix),
    WIRE(lMode, Change), WIRE(lStats, Change), WIRE(lHelp, Change), WIRE(lX, Change), WIRE(lY, Change),
    WIRE(lTell, Change),

    // The colour panel.
    WIRE(vColors, Change), WIRE(vVar, Change), WIRE(vVar, Scroll), TIMER(tGrad), TIMER(tDclrz),
    WIRE(pColor, MouseMove), WIRE(pColor, MouseDown), WIRE(pColor, MouseUp),
    WIRE(lColor, MouseDown), WIRE(lColor, MouseUp), WIRE(lColor, MouseMove), WIRE(lColor, DblClick),
    WIRE(lForclr, MouseUp), WIRE(lBg, MouseMove), WIRE(fColors, MouseMove), WIRE(fColors, MouseUp),
    WIRE(cSwap, Click), WIRE(cSwap, MouseMove), WIRE(pR, MouseMove), WIRE(pG, MouseMove), WIRE(pB, MouseMove),
    WIRE(lColMode, MouseMove), WIRE(lColorVal, MouseMove),

    // The second paint surface and MiniSpirals' box on it.
    WIRE(pPix, MouseDown), WIRE(pPix, MouseMove), WIRE(pPix, MouseUp), WIRE(pPix, KeyDown), WIRE(pPix, KeyUp),
    WIRE(pPX, MouseDown), WIRE(pPX, MouseMove), WIRE(pPX, MouseUp), WIRE(pPX, KeyDown), WIRE(pPX, KeyUp),

    // The 3D-text panel.
    WIRE_AT(Px, 0, Change), WIRE_AT(Px, 0, Scroll), WIRE_AT(Px, 1, Change), WIRE_AT(Px, 1, Scroll),
    WIRE(HScroll1, Change), WIRE(HScroll1, Scroll), WIRE(vWid, Change), WIRE(vWid, Scroll),
    WIRE(vHgt, Change), WIRE(vHgt, Scroll),
    WIRE(Text1, Change), WIRE(Text1, DblClick), WIRE(Text1, MouseMove), WIRE(vFont, Change),
    WIRE(lstFont, MouseDown), WIRE(lstFont, MouseMove), WIRE(lstFont, MouseUp),
    WIRE(pCoords, MouseMove), WIRE(pCount, MouseMove), WIRE(pCount, MouseUp),

    // Undo, clipboard, stash, files, the explorer, the shadow text, the tool items.
    WIRE(PicPaint, OLEDragDrop), WIRE(PicPaint, GotFocus), WIRE(lPic, Change),
    WIRE(Drive1, Change), WIRE(Dir1, Change),
    WIRE(pShadTest, MouseMove), WIRE(lstShad, MouseDown), WIRE(lstShad, MouseUp),
    WIRE(vShad, Change), WIRE(vShad, Scroll), WIRE(Text2, Change),
    WIRE(File1, MouseDown), WIRE(cPatt, Click), WIRE(cPic, Click),
    WIRE(mnuNew, Click), WIRE(mnuOpen, Click), WIRE(mnuSave, Click), WIRE(mCopy, Click), WIRE(mnuPaste, Click),
    WIRE(mClear, Click), WIRE(mSendStash, Click), WIRE(mGet, Click), WIRE(mBlend, Click), WIRE(mStretch, Click),
    WIRE(mTileSet, Click), WIRE(mnuUndo, Click), WIRE(mAb, Click),

    // Canvas size and overview.
    WIRE(mFull, Click), WIRE(mCustm, Click), WIRE(cCanCust, Click),
    WIRE(hCustm, Change), WIRE(hCustm, Scroll), WIRE(vCustm, Change), WIRE(vCustm, Scroll),
    WIRE(cCustm, Click), WIRE(mCvReset, Click), WIRE(mLo, Click),

    // Keys, keyboard drawing, the draw-width panel and the help labels.
    WIRE(PicPaint, KeyDown), WIRE(PicPaint, KeyUp), TIMER(tDraw), TIMER(tPenUp), TIMER(tPenDwn),
    WIRE(vMax, Change), WIRE(vMax, Scroll), WIRE(vMin, Change), WIRE(vMin, Scroll),
    WIRE(fPencil, MouseMove), WIRE(fPencil, MouseUp),
    WIRE(lPenVal, MouseDown), WIRE(lPenVal, MouseMove), WIRE(lPenVal, MouseUp),
    WIRE(lMax, MouseMove), WIRE(lMax, MouseUp), WIRE(lPenMin, MouseMove), WIRE(lPenMin, MouseUp),
    WIRE_EACH(opVert, 0, MouseMove), WIRE_EACH(opVert, 1, MouseMove),
    WIRE(mHelp, Click), WIRE(cXhelp, Click), WIRE(lHelpb, DblClick), WIRE(fVal, DblClick),
    WIRE(fVal, MouseUp), WIRE(lHelpb, MouseUp), WIRE(lOpVals, MouseUp), WIRE(lStatsB, MouseUp),
    WIRE(lFntHlp, MouseUp),

    // The other menu commands.
    WIRE(mnuExit, Click), WIRE(m64x48, Click), WIRE(m768, Click), WIRE(m8x6, Click), WIRE(mLock, Click),
    WIRE(mCross, Click), WIRE(mArrow, Click), WIRE(mCoords, Click),
    WIRE(mPwp, Click), WIRE(cCancel, Click), WIRE(mBluScrn, Click), WIRE(mSelRect, Click), WIRE(mSelCpy, Click),
    WIRE(mSelClr, Click), WIRE(mTrans, Click),

    // The commands on a waiting selection.
    WIRE(m22, Click), WIRE(m44, Click), WIRE(m66, Click), WIRE(m88, Click), WIRE(mIvSel, Click),
    WIRE(mMirSel, Click), WIRE(mCpySel, Click), WIRE(mSaveSel, Click),
};

#undef ROW
#undef WIRE
#undef WIRE_AT
#undef WIRE_EACH
#undef TIMER
#undef FORM
} // namespace

std::span<const FrmCanvas::Wire> FrmCanvas::handlerWiring() { return kWires; }

void FrmCanvas::wireHandlers()
{
    for (const Wire& w : kWires)
        w.bind(*this);
    // The hovers of the panel's hint rows, the explorer's hints.
    wireHints();
    wireExplorerHints();

    // The paint-mode items all choose their mode.
    using namespace ModGarvoth;
    const std::pair<MenuItem*, std::uint8_t> modeItems[] = {
        {&mPencil, FreehandPencil}, {&mShadow, ShadowDraw},     {&mGpen, MirrorDraw},
        {&mAir, AirBrush},          {&mSpr3, FreehandSpiralz},  {&mSaw, PolygonsPlus},
        {&mCrzyPen, CrazyPencil},   {&mSingle, DrawLine},       {&mMirLine, MirrorLine},
        {&mCrazyLn, CrazyLinez},    {&mSngBox, DrawShapes},     {&mMini, MiniGradients},
        {&mCircFx, CircleFX},       {&mBallz, GradientSpheres}, {&mSpir2, GeoSpiralz},
        {&mBrushes, Brushes},       {&mBubble, BoxesNBubblez},  {&mTxBrush, TextBrush},
        {&mText, Text3D},           {&mShadTx, ShadowText},     {&mEr, Eraser},
        {&mFF, FloodFill},          {&mtCvShapes, CanvasGradients},
    };
    for (const auto& [item, mode] : modeItems) {
        const std::uint8_t m = mode;
        item->Click = [this, m] { ChooseMode(m); };
    }
}

// The explorer's controls that only show a hint (and one a joke) under the
// pointer.
void FrmCanvas::wireExplorerHints()
{
    cCancel.MouseMove = [this](int, int, float, float) { explorerHint("Click to close Explorer"); };
    cPatt.MouseMove = [this](int, int, float, float) {
        explorerHint("Click to toggle image file filter (*.bmp or *.jpg files)", &cPatt, engine::HintAt::cPatt);
    };
    cPic.MouseMove = [this](int, int, float, float) { explorerHint("Click to select current image"); };
    File1.MouseMove = [this](int, int, float, float) { explorerHint("Click to preview image file"); };
    Dir1.MouseMove = [this](int, int, float, float) { explorerHint(nullptr, &Dir1, engine::HintAt::Dir1); };
}
