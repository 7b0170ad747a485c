#pragma once
// The main window: canvas, control panel, colour strip and menus. One class
// over several source files, by subsystem:
//   app/canvas_design.cpp     controls, menus and their design values
//   app/canvas_wiring.cpp     every control's events bound to their handlers
//   app/canvas_layout.cpp     start-up, layout, title, guides, closing
//   app/canvas_size.cpp       canvas presets, lock, viewport scrolling
//   app/undo.cpp              the two undo levels
//   app/canvas_commands.cpp   clear, new, clipboard, stash, dropped files, tool items
//   app/explorer.cpp          open and save, the image explorer panel
//   app/canvas_keys.cpp       keyboard shortcuts
//   colour/colour_boxes.cpp   colour boxes, swatches, strips, basic colours
//   colour/colour_modes.cpp   the colour modes, their bars and timers
//   engine/canvas_mouse.cpp   the paint-area dispatcher and the mode tick
//   engine/mode_table.cpp     the table of mode sheets, one per mode number
//   engine/modes/*.cpp        the mode sheets, one file per family: arms, panel settings,
//                             what the bars, options and action button mean, texts
//   engine/second_surface.cpp the second surface pPix: the frame around its arms
//   engine/spiral_ring.cpp    the spiral rings
//   engine/mini_spiral.cpp    MiniSpirals: the box pPX and its frame Dshp
//   engine/rubber_box.cpp     the dragged rectangle DrawShape, the frame over a float
//   engine/floats.cpp         the floats pSpire and pTemp: drop, cancel, hide
//   engine/keyboard_drawing.cpp AutoDraw and the width steps
//   engine/selection_menu.cpp the commands on a waiting selection: tile, flip, copy, save
//   panel/*.cpp               mode items, panel reset, the panel controls' handlers
//   panel/text3d_panel.cpp    the 3D-text panel: pads, text, font list and size
//   panel/control_hints.cpp   the hints and tooltips of the panel's controls under the pointer
//   panel/mode_help.cpp       the instant help, from the current mode's sheet
//   panel/bar_hints.cpp       the value-bar labels' hints, from the current mode's sheet
//   panel/help_panel.cpp      the help labels, the right-click menu, the help frame's text and place
//   render/*.cpp              the 3D text, the brush names, the spirals, the gradient fills,
//                             the brush stamps, the box shapes, the shadow-text preview,
//                             the font-style cycle
#include "app/control_array.h"
#include "platform/buttons.h"
#include "platform/form.h"
#include "platform/forms.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/file_lists.h"
#include "platform/explorer_panel.h"
#include "platform/lists.h"
#include "platform/menu.h"
#include "platform/picturebox.h"
#include "platform/scrollbar.h"
#include "platform/shape.h"
#include "platform/timer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>

class ToolLink;
namespace engine {
enum class HintAt : std::uint8_t;
}

class FrmCanvas : public platform::Form {
public:
    using Frame = platform::Frame;
    using PictureBox = platform::PictureBox;
    using Label = platform::Label;
    using ScrollBar = platform::ScrollBar;
    using CheckBox = platform::CheckBox;
    using OptionButton = platform::OptionButton;
    using CommandButton = platform::CommandButton;
    using Shape = platform::Shape;
    using LineControl = platform::LineControl;
    using MenuItem = platform::MenuItem;
    using Timer = platform::Timer;

    FrmCanvas();
    ~FrmCanvas() override;
    void load() override { Form_Load(); }

    // ---- parking frame for what is never meant to be seen
    Frame fHide{*this, "fHide"};
    Frame Frame2{fHide, "Frame2"};
    // The colour store of the 3D text: back colour red, green, blue (0-2), fore colour (3-5).
    ControlArray<ScrollBar> HS1{"HS1"};
    // The other settings of the 3D text: its depth, its shift per layer
    // (tenths, x and y) and the point it is centred on.
    ScrollBar HScroll1{Frame2, "HScroll1", ScrollBar::Horizontal};
    ControlArray<ScrollBar> Px{"Px"};
    ScrollBar vWid{Frame2, "vWid", ScrollBar::Horizontal};
    ScrollBar vHgt{Frame2, "vHgt", ScrollBar::Vertical};
    PictureBox pUn2{fHide, "pUn2"};
    PictureBox pStash{fHide, "pStash"};

    // ---- viewport and canvas
    Frame fMax{*this, "fMax"};
    PictureBox PicPaint{fMax, "PicPaint"};
    PictureBox pPix{fMax, "pPix"};
    PictureBox PicUndo{fMax, "PicUndo"};
    ScrollBar vHigh{*this, "vHigh", ScrollBar::Vertical};
    ScrollBar vWidth{*this, "vWidth", ScrollBar::Horizontal};
    PictureBox pT1{*this, "pT1"};
    // On the canvas
    PictureBox pSpire{PicPaint, "pSpire"};
    PictureBox pTemp{PicPaint, "pTemp"};
    // Holds the selection with one tile cell's size while the tiles are painted.
    platform::ImageBox imPrev{PicPaint, "imPrev"};
    // The frame of DrawShape and Dshp: grey, blinking with a lighter grey
    // (tTemp) while a pasted picture waits to be placed.
    static constexpr platform::Colour kFrameGrey = platform::kSilver, kFrameBlinkGrey = platform::kLightGrey;
    Shape DrawShape{PicPaint, "DrawShape"};
    Shape shErase{PicPaint, "shErase"};
    // The rubber line of Draw Line and Mirror Line.
    LineControl lnDraw{PicPaint, "lnDraw"};
    LineControl lnX{PicPaint, "lnX"};
    LineControl lnY{PicPaint, "lnY"};
    Label lLnX{PicPaint, "lLnX"};
    Label lLnY{PicPaint, "lLnY"};
    // On the second surface
    PictureBox pPX{pPix, "pPX"};
    Shape Dshp{pPix, "Dshp"};
    LineControl lnPX{pPix, "lnPX"};
    LineControl lnPY{pPix, "lnPY"};
    Label lLnPX{pPix, "lLnPX"};
    Label lLnPY{pPix, "lLnPY"};

    // ---- value panel at the left edge
    Frame fVal{*this, "fVal"};
    Label lModeB{fVal, "lModeB"};
    Label lMode{fVal, "lMode"};
    Label lX{fVal, "lX"};
    Label lXb{fVal, "lXb"};
    Label lY{fVal, "lY"};
    Label lYb{fVal, "lYb"};
    Label lStats{fVal, "lStats"};
    Label lStatsB{fVal, "lStatsB"};
    Label lHelp{fVal, "lHelp"};
    Label lHelpb{fVal, "lHelpb"};
    Label lOpVals{fVal, "lOpVals"};
    Label lVal1{fVal, "lVal1"};
    Label lVal2{fVal, "lVal2"};
    Label lVal3{fVal, "lVal3"};
    Label lVal4{fVal, "lVal4"};
    Label lVal5{fVal, "lVal5"};
    ScrollBar vVal1{fVal, "vVal1", ScrollBar::Vertical};
    ScrollBar vVal2{fVal, "vVal2", ScrollBar::Vertical};
    ScrollBar vVal3{fVal, "vVal3", ScrollBar::Vertical};
    ScrollBar vVal4{fVal, "vVal4", ScrollBar::Vertical};
    ScrollBar vVal5{fVal, "vVal5", ScrollBar::Vertical};
    CheckBox ckVal{fVal, "ckVal"};
    CheckBox ckVal2{fVal, "ckVal2"};
    CommandButton cCan{fVal, "cCan"};
    ControlArray<OptionButton> opVert{"opVert"};
    CheckBox ckVert{fVal, "ckVert"};
    CheckBox ckHoriz{fVal, "ckHoriz"};
    // The panel's foot, kept at its bottom by the layout: the information
    // line and the hide-pointer option, under the end of a long instant
    // help. Designed with both; it is as tall as what it shows.
    Frame fFoot{fVal, "fFoot"};
    static constexpr double kPanelFootHeight = 1125;
    // Inside the foot: the gap between its rows, the outline's offset under
    // the option and the margin under the last row.
    static constexpr double kFootGap = 30, kFootOutline = 120, kFootMargin = 60;
    Label lTell{fFoot, "lTell"};
    CheckBox ckHide{fFoot, "ckHide"};
    platform::ImageBox iPnt{fVal, "iPnt"};

    // ---- colour strip under the viewport
    Frame fColors{*this, "fColors"};
    Label lBg{fColors, "lBg"};
    Label lBkclr{fColors, "lBkclr"};
    Label lForclr{fColors, "lForclr"};
    Label lColor{fColors, "lColor"};
    Shape shErSize{fColors, "shErSize"};
    CommandButton cSwap{fColors, "cSwap"};
    PictureBox pColor{fColors, "pColor"};
    PictureBox pR{fColors, "pR"};
    PictureBox pG{fColors, "pG"};
    PictureBox pB{fColors, "pB"};
    ScrollBar vRed{fColors, "vRed", ScrollBar::Vertical};
    ScrollBar vGrn{fColors, "vGrn", ScrollBar::Vertical};
    ScrollBar vBlu{fColors, "vBlu", ScrollBar::Vertical};
    // colour group
    Frame fBow{fColors, "fBow"};
    Label lColMode{fBow, "lColMode"};
    Label lVar{fBow, "lVar"};
    Label lColorVal{fBow, "lColorVal"};
    ScrollBar vColmode{fBow, "vColmode", ScrollBar::Vertical};
    CheckBox ckDcolz{fBow, "ckDcolz"};
    ScrollBar vVar{fBow, "vVar", ScrollBar::Vertical};
    ScrollBar vColors{fBow, "vColors", ScrollBar::Vertical};
    // repeat interval
    Frame fInt{fColors, "fInt"};
    ScrollBar vInt{fInt, "vInt", ScrollBar::Horizontal};
    // draw width
    Frame fPencil{fColors, "fPencil"};
    Label lPenVal{fPencil, "lPenVal"};
    Label lMax{fPencil, "lMax"};
    Label lPenMin{fPencil, "lPenMin"};
    ScrollBar vPencil{fPencil, "vPencil", ScrollBar::Vertical};
    ScrollBar vMax{fPencil, "vMax", ScrollBar::Vertical};
    ScrollBar vMin{fPencil, "vMin", ScrollBar::Vertical};
    CheckBox ckHold{fPencil, "ckHold"};
    Frame fColCov{*this, "fColCov"};

    // ---- pop-up panels
    Frame fHelp{*this, "fHelp"};
    platform::TextBox txHelp{fHelp, "txHelp"};
    CommandButton cXhelp{fHelp, "cXhelp"};
    // The image explorer.
    platform::ExplorerPanel explorer{*this, QStringLiteral("imPre"), QStringLiteral("cPic")};
    Frame& fX = explorer.fX;
    platform::DriveListBox& Drive1 = explorer.Drive1;
    platform::DirListBox& Dir1 = explorer.Dir1;
    platform::FileListBox& File1 = explorer.File1;
    platform::ImageBox& imPre = explorer.preview;
    CommandButton& cPatt = explorer.cPatt;
    CommandButton& cPic = explorer.load;
    CommandButton& cCancel = explorer.cCancel;
    // The custom canvas size box.
    Frame fCust{*this, "fCust"};
    ScrollBar vCustm{fCust, "vCustm", ScrollBar::Vertical};
    ScrollBar hCustm{fCust, "hCustm", ScrollBar::Horizontal};
    Shape shCustm{fCust, "shCustm"};
    Label lWid{fCust, "lWid"};
    Label lHgt{fCust, "lHgt"};
    CommandButton cCustm{fCust, "cCustm"};
    CommandButton cCanCust{fCust, "cCanCust"};
    Frame fText{*this, "fText"};
    // The 3D text's pads: depth (pCount) and shift per layer (pCoords),
    // acting while Ctrl is held. Made before fTcover, which lies over them.
    PictureBox pCount{fText, "pCount"};
    PictureBox pCoords{fText, "pCoords"};
    CheckBox ckFreeTx{fText, "ckFreeTx"};
    Frame fTcover{fText, "fTcover"};
    CheckBox ckTxGrad{fTcover, "ckTxGrad"};
    CheckBox ckTx{fTcover, "ckTx"};
    platform::ListBox lstFont{fText, "lstFont"};
    platform::TextBox Text1{fText, "Text1"};
    ScrollBar vFont{fText, "vFont", ScrollBar::Vertical};
    Label lFont{fText, "lFont"};
    // A bare label over the font-size bar's place: its hint, and a release
    // on it puts the font size back to 12.
    Label lFntHlp{fText, "lFntHlp"};
    Frame fShad{*this, "fShad"};
    // The shadow text's preview: a left drag on it sets the shadow offset.
    PictureBox pShadTest{fShad, "pShadTest"};
    ScrollBar vShad{fShad, "vShad", ScrollBar::Vertical};
    Label lShadFnt{fShad, "lShadFnt"};
    platform::ListBox lstShad{fShad, "lstShad"};
    platform::TextBox Text2{fShad, "Text2", platform::TextBox::SingleLine};
    // Shadow Text also prints on every drag step while this is checked.
    CheckBox ckShaDraw{fShad, "ckShaDraw"};

    // The explorer's mailbox: its caption holds a path while that picture loads.
    Label lPic{fHide, "lPic"};

    // Outlines round the panel controls, and the viewport's (21).
    ControlArray<Shape> Shadow{"Shadow"};

    // ---- timers
    Timer tAir{"tAir"}, tBrushTime{"tBrushTime"}, tBrush{"tBrush"}, tGrdTx{"tGrdTx"}, tSphere{"tSphere"},
        tPix{"tPix"}, tDraw{"tDraw", 10};
    Timer tPenUp{"tPenUp", 120}, tPenDwn{"tPenDwn", 120};
    Timer tGrad{"tGrad", 1}, tDclrz{"tDclrz", 10};
    Timer tTemp{"tTemp", 200}, tTemp2{"tTemp2", 200};

    // ---- menus
    MenuItem mnuFile{*menuBar(), "mnuFile", "File"};
    MenuItem mnuNew{mnuFile, "mnuNew", "New (W)"};
    MenuItem mnuOpen{mnuFile, "mnuOpen", "Open (O)"};
    MenuItem mnuSave{mnuFile, "mnuSave", "Save (S)"};
    MenuItem mFileSep{mnuFile, "mFileSep", "-"};
    MenuItem mnuExit{mnuFile, "mnuExit", "Exit (Esc)"};
    MenuItem mnuEdit{*menuBar(), "mnuEdit", "Edit"};
    MenuItem mCopy{mnuEdit, "mCopy", "Copy (Spacebar)"};
    MenuItem mnuPaste{mnuEdit, "mnuPaste", "Paste (Insert)"};
    MenuItem mCanvas{*menuBar(), "mCanvas", "Canvas"};
    MenuItem mCvSize{mCanvas, "mCvSize", "               Size"};
    MenuItem m8x6{mCvSize, "m8x6", "800 x 600"};
    MenuItem m768{mCvSize, "m768", "768 x 480"};
    MenuItem m64x48{mCvSize, "m64x48", "640 x 480"};
    MenuItem mSizeSep1{mCvSize, "mSizeSep1", "-"};
    MenuItem mFull{mCvSize, "mFull", "Screen Size"};
    MenuItem mSizeSep2{mCvSize, "mSizeSep2", "-"};
    MenuItem mCustm{mCvSize, "mCustm", "   Custom"};
    MenuItem mClear{mCanvas, "mClear", "     Clear (Delete key)"};
    MenuItem mCvReset{mCanvas, "mCvReset", "             Reset"};
    MenuItem mLock{mCanvas, "mLock", "         Lock Canvas "};
    MenuItem mCanvasSep{mCanvas, "mCanvasSep", "-"};
    MenuItem mPointer{mCanvas, "mPointer", "Pointer"};
    MenuItem mCross{mPointer, "mCross", "Cross"};
    MenuItem mArrow{mPointer, "mArrow", "Arrow"};
    MenuItem mCoords{mCanvas, "mCoords", "Grid Lines (Caps Lock)"};
    MenuItem mToolz{*menuBar(), "mToolz", "Toolz (Z)"};
    MenuItem mFree{mToolz, "mFree", "Freehand"};
    MenuItem mPencil{mFree, "mPencil", "Pencil"};
    MenuItem mShadow{mFree, "mShadow", "Shadow"};
    MenuItem mGpen{mFree, "mGpen", "Mirrors N More"};
    MenuItem mAir{mFree, "mAir", "AirBrush"};
    MenuItem mSpr3{mFree, "mSpr3", "Freehand Spiralz"};
    MenuItem mSaw{mFree, "mSaw", "SawTooth"};
    MenuItem mCrzyPen{mFree, "mCrzyPen", "Crazy Pencil"};
    MenuItem mLine{mToolz, "mLine", "Lines"};
    MenuItem mSingle{mLine, "mSingle", "Single Line"};
    MenuItem mMirLine{mLine, "mMirLine", "Mirror Lines"};
    MenuItem mCrazyLn{mLine, "mCrazyLn", "Crazy Linez"};
    MenuItem mShapes{mToolz, "mShapes", "Shapes"};
    MenuItem mSngBox{mShapes, "mSngBox", "Simple Shapes"};
    MenuItem mMini{mShapes, "mMini", "Gradient Shapes"};
    MenuItem mCircFx{mShapes, "mCircFx", "Circle FX"};
    MenuItem mBallz{mShapes, "mBallz", "Gradient Spheres"};
    MenuItem mSpir2{mShapes, "mSpir2", "GeoSpiralz"};
    MenuItem mPaint{mToolz, "mPaint", "Brushes"};
    MenuItem mBrushes{mPaint, "mBrushes", "Shapes N Figures"};
    MenuItem mBubble{mPaint, "mBubble", "Boxes N Bubblez"};
    MenuItem mTxBrush{mPaint, "mTxBrush", "Text Brush"};
    MenuItem mText{mToolz, "mText", "3D Text"};
    MenuItem mShadTx{mToolz, "mShadTx", "Shadow Text"};
    MenuItem mPicPaint{mToolz, "mPicPaint", "Paint w/Pix"};
    MenuItem mPwp{mPicPaint, "mPwp", "Collage Mode"};
    MenuItem mBluScrn{mPicPaint, "mBluScrn", "Transparent Mode"};
    MenuItem mEr{mToolz, "mEr", "Eraser"};
    MenuItem mFF{mToolz, "mFF", "FloodFill"};
    MenuItem mSel{mToolz, "mSel", "Selection Tool"};
    MenuItem mSelRect{mSel, "mSelRect", "Select Rectangle"};
    MenuItem mSelCpy{mSel, "mSelCpy", "Select and Copy"};
    MenuItem mSelClr{mSel, "mSelClr", "Select and Clear"};
    MenuItem mTrans{mSel, "mTrans", "Select for Tranparency"};
    MenuItem mSaveSel{mSel, "mSaveSel", "Save Selection"};
    MenuItem mIvSel{mSel, "mIvSel", "Invert Selection"};
    MenuItem mMirSel{mSel, "mMirSel", "Mirror Selection"};
    MenuItem mTile{mSel, "mTile", "Tile Selection"};
    MenuItem m22{mTile, "m22", "2x2"};
    MenuItem m44{mTile, "m44", "4x4"};
    MenuItem m66{mTile, "m66", "6x6"};
    MenuItem m88{mTile, "m88", "8x8"};
    MenuItem mCpySel{mSel, "mCpySel", "Copy Selection to Clipboard"};
    MenuItem mToolzSep{mToolz, "mToolzSep", "-"};
    MenuItem mtCvShapes{mToolz, "mtCvShapes", "Canvas Gradients"};
    MenuItem mImg{*menuBar(), "mImg", "Image Toolz"};
    MenuItem mBlend{mImg, "mBlend", "Image Blender"};
    MenuItem mStretch{mImg, "mStretch", "Image Stretcher"};
    MenuItem mTileSet{mImg, "mTileSet", "TileSetter"};
    MenuItem mStash{*menuBar(), "mStash", "Stash"};
    MenuItem mSendStash{mStash, "mSendStash", "Send Image To Stash"};
    MenuItem mGet{mStash, "mGet", "Get Image From Stash"};
    MenuItem mnuUndo{*menuBar(), "mnuUndo", "Undo "};
    MenuItem mLo{*menuBar(), "mLo", "Layout"};
    MenuItem mHelp{*menuBar(), "mHelp", "Help (F2)"};
    MenuItem mKeys{*menuBar(), "mKeys", "Keys (K)"};
    MenuItem mAb{*menuBar(), "mAb", "About"};

    // ---- fields of the window
    bool CanvasLocked = false;
    std::uint8_t CanvasPointer = platform::MousePointer::Default;
    bool CtrlHeld = false;
    bool TransSelect = false;
    // The current paint point. Y and the whole-twip copies are 32-bit so that
    // pictures taller than 2184 pixels still draw.
    float PointX = 0;
    std::int32_t PointY = 0;
    std::int32_t IntPointX = 0, IntPointY = 0;
    std::int32_t AutoDrawX = 0, AutoDrawY = 0;
    std::int16_t AutoDrawSpeed = 0;
    std::int16_t AirSpread = 0;
    std::uint8_t SquaresIntensity = 0;
    std::uint8_t SavedMode = 0;
    // A drawing that lets events run while it waits (the paced spirals) is
    // in progress: presses that would start another one are ignored.
    bool PacedDrawing = false;
    // A press on the canvas or on pSpire came during such a drawing and was
    // ignored: its drag and release are ignored too.
    bool PressIgnored = false;
    std::uint8_t HelpLayout = 0;
    std::int32_t HelpPanelTop = 0;
    std::uint8_t ColorKeyIndex = 0;
    std::uint8_t BrushShape = 0;
    // The box shape the next box stamp draws, 1 to 17.
    std::uint8_t BoxShape = 0;
    std::uint8_t CrazyLineEquation = 0;
    // The linear gradient runs as vertical lines (colour changing left to right).
    bool GradVertical = false;
    // The spiral ring being drawn, and the ring new rings are joined to.
    float RingAngle = 0;
    float PrevRingRadius = 0;
    float PrevRingAngle = 0;
    // The AutoDraw pen's position before the current tick, and the arrows held.
    std::int32_t AutoDrawPrevX = 0, AutoDrawPrevY = 0;
    bool ArrowLeftHeld = false, ArrowUpHeld = false, ArrowRightHeld = false, ArrowDownHeld = false;
    // Where Shadow Text puts the shadow, relative to the text, in twips.
    std::int32_t ShadowOffsetX = 0, ShadowOffsetY = 0;
    // The right-button font-style cycle, one counter for both font lists.
    std::uint8_t FontOptionStep = 0;
    // kRAzY peNCiL's mix-mode counter: it runs on for the life of the window,
    // across strokes and mode changes.
    std::int16_t CrazyPenDrawMode = 0;

    // ---- start-up, layout and closing
    void Form_Load();
    void Form_Resize();
    void SyncCanvasBuffers();
    void FitWindowToCanvas();
    void LoadFontLists();
    void StopPaintActivity();
    void StopWidthTimers();
    // The eight guide controls: the lines of the canvas and of the second
    // surface, and their labels.
    std::array<platform::Control*, 8> guideControls();
    void HideGuides();
    // The guide lines of a surface through (x, y), and their labels at the
    // given offsets from it, each showing the coordinate read-out; only
    // while the guides are shown.
    void FollowWithGuides(LineControl& vertical, LineControl& horizontal, Label& labelX, Label& labelY, float x,
                          float y, QPointF offsetX, QPointF offsetY);
    void ToggleCoordinateLines();
    void ApplyGuideColors();
    void mCross_Click();
    void mArrow_Click();
    void mCoords_Click();
    void Form_Unload();
    void Form_Terminate();
    void mnuExit_Click();

    // ---- canvas size and viewport
    void m64x48_Click();
    void m768_Click();
    void m8x6_Click();
    void mLock_Click();
    void vWidth_Change();
    void vWidth_Scroll();
    void vHigh_Change();
    void vHigh_Scroll();
    void mFull_Click();
    void SetScreenSizeCanvas();
    void mCustm_Click();
    void cCanCust_Click();
    void hCustm_Change();
    void hCustm_Scroll();
    void vCustm_Change();
    void vCustm_Scroll();
    void cCustm_Click();
    void mCvReset_Click();
    void mLo_Click();

    // ---- undo, clipboard, stash, dropped files, the tool items
    void SaveUndo();
    void RestoreUndo();
    void mnuUndo_Click();
    void mClear_Click();
    // The Delete key: a clear that can be undone.
    void DeleteClear();
    void mnuNew_Click();
    void mCopy_Click();
    void PasteFromClipboard();
    void mnuPaste_Click();
    void mSendStash_Click();
    void mGet_Click();
    void PicPaint_OLEDragDrop(const QStringList& files);
    void PicPaint_GotFocus();
    void mBlend_Click();
    void mStretch_Click();
    void mTileSet_Click();
    void mAb_Click();

    // ---- files: the dialog's commands and the image explorer
    void mnuSave_Click();
    void mnuOpen_Click();
    void Drive1_Change();
    void Dir1_Change();
    void File1_MouseDown(int button, int shift, float x, float y);
    void cPatt_Click();
    void cPic_Click();
    void lPic_Change();
    // The explorer's hints: the help line, and the tooltip of a control
    // that has one in the current mode only.
    void explorerHint(const char* help, platform::Control* tipped = nullptr, engine::HintAt at = {});
    // Shows the explorer panel with its file list read afresh.
    void showExplorer();

    // ---- keys
    void Form_KeyDown(int keyCode, int shift);
    void Form_KeyUp(int keyCode, int shift);
    void SpeedUpWidthTimers();
    void SlowDownWidthTimers();
    void ShowKeyboardShortcuts();
    void opVert_MouseMove(int button, int shift, float x, float y);
    void mHelp_Click();
    void cXhelp_Click();

    // ---- keyboard drawing and width stepping
    void PicPaint_KeyDown(int keyCode, int shift);
    void PicPaint_KeyUp(int keyCode, int shift);
    void tDraw_Timer();
    void tPenUp_Timer();
    void tPenDwn_Timer();
    void WidenPenStep();
    void NarrowPenStep();
    // The width keys: Left and Down start narrowing, Up and Right widening.
    void StartWidthStep(int keyCode);
    // AutoDraw: tDraw draws on towards the arrow key held.
    void StartAutoDraw(int keyCode);
    void vMax_Change();
    void vMax_Scroll();
    void vMin_Change();
    void vMin_Scroll();

    // ---- draw-width panel
    void fPencil_MouseMove(int button, int shift, float x, float y);
    void fPencil_MouseUp(int button, int shift, float x, float y);
    void lPenVal_MouseDown(int button, int shift, float x, float y);
    void lPenVal_MouseMove(int button, int shift, float x, float y);
    void lPenVal_MouseUp(int button, int shift, float x, float y);
    void lMax_MouseMove(int button, int shift, float x, float y);
    void lMax_MouseUp(int button, int shift, float x, float y);
    void lPenMin_MouseMove(int button, int shift, float x, float y);
    void lPenMin_MouseUp(int button, int shift, float x, float y);

    // ---- colour boxes, swatches, strips and basic colours
    static platform::Colour BasicColor(int index);
    void ApplyForeColor();
    void SwapColors();
    std::int32_t GetColorComponent(platform::Colour colour, int which);
    void SetBasicColor();
    void ShowBaseColorName();
    void ShowBaseColorTip();
    void vColors_Change();
    void pColor_MouseMove(int button, int shift, float x, float y);
    void pColor_MouseDown(int button, int shift, float x, float y);
    void pColor_MouseUp(int button, int shift, float x, float y);
    void lColor_MouseDown(int button, int shift, float x, float y);
    void lColor_MouseUp(int button, int shift, float x, float y);
    void lColor_DblClick();
    void lColor_MouseMove(int button, int shift, float x, float y);
    void lForclr_MouseUp(int button, int shift, float x, float y);
    void lBg_MouseMove(int button, int shift, float x, float y);
    void fColors_MouseMove(int button, int shift, float x, float y);
    void fColors_MouseUp(int button, int shift, float x, float y);
    void cSwap_Click();
    void cSwap_MouseMove(int button, int shift, float x, float y);
    void pR_MouseMove(int button, int shift, float x, float y);
    void pG_MouseMove(int button, int shift, float x, float y);
    void pB_MouseMove(int button, int shift, float x, float y);
    void SetRedMax();
    void SetRedZero();
    void SetGreenMax();
    void SetGreenZero();
    void SetBlueMax();
    void SetBlueZero();
    void SetCustomColorWhite();
    void SetCustomColorBlack();
    void SetCustomColorGray();

    // ---- colour modes
    void ApplyColourMode();
    void SetColorVarianceShown();
    void SetColorVarianceHidden();
    void SetColorOptionShown();
    void SetColorOptionHidden();
    void vColmode_Change();
    void RaiseColorMode();
    void LowerColorMode();
    void lColMode_MouseMove(int button, int shift, float x, float y);
    void vVar_Change();
    void vVar_Scroll();
    void lColorVal_MouseMove(int button, int shift, float x, float y);
    void tGrad_Timer();
    void tDclrz_Timer();

    // ---- second paint surface and spiral rings
    void pPix_MouseDown(int button, int shift, float x, float y);
    void pPix_MouseMove(int button, int shift, float x, float y);
    void pPix_MouseUp(int button, int shift, float x, float y);
    void pPix_KeyDown(int keyCode, int shift);
    void pPix_KeyUp(int keyCode, int shift);
    // One ring of LinesPerPass points round (250, 250) through (x, y) on a
    // surface with the spiral scale, joined to the previous ring when asked.
    void DrawSpiralRing(PictureBox& surface, float x, float y, bool join);
    // Sets the spiral scale on pPix and converts an event's point, which came
    // in whatever scale the surface had, into it.
    QPointF toSpiralScale(float x, float y);
    // Whether a spiral drag has set the second surface's colour yet.
    bool SpiralColourSet = false;

    // ---- the MiniSpiral box pPX on the second surface
    void pPX_MouseDown(int button, int shift, float x, float y);
    void pPX_MouseMove(int button, int shift, float x, float y);
    void pPX_MouseUp(int button, int shift, float x, float y);
    void pPX_KeyDown(int keyCode, int shift);
    void pPX_KeyUp(int keyCode, int shift);
    // Whether a drag in the box has set the box's colour yet.
    bool BoxColourSet = false;

    // ---- paint area
    void PicPaint_MouseDown(int button, int shift, float x, float y);
    void PicPaint_MouseMove(int button, int shift, float x, float y);
    void PicPaint_MouseUp(int button, int shift, float x, float y);
    // What every release on the canvas ends with, unless its mode's arm ended it.
    void ReleaseTail(float x, float y);
    // The current mode's tick on the canvas: what tSphere repeats; and one
    // mode's tick, whatever the current mode: what the spray timers repeat.
    void ModeTick();
    void ModeTick(std::uint8_t mode);
    // The Ctrl colour pick of a right click on a paint surface: the colour
    // under the pointer becomes the fore colour. Outside the picture there is
    // no colour, and nothing is picked.
    void PickColour(const PictureBox& surface, float x, float y);
    // The rubber box DrawShape: anchored at the press, spanning to the
    // pointer while dragging. The release check hides a box under 180 twips
    // wide or high and says the release ends there; stopBlink also stops the
    // frame's blink, as the selection modes want.
    void RubberBoxPress(float x, float y);
    void RubberBoxDrag(float x, float y);
    bool RubberBoxTooSmall(bool stopBlink);
    // A float under the pointer, one sixth of its width and height in from
    // its top-left corner; the frame follows it.
    void FloatAtMouse(PictureBox& floating, float x, float y);
    // The frame over a float: dotted, three pixels wide, grey; blinking on
    // tTemp when asked.
    void FrameFloat(bool blink);
    // The frame's end with its float: hidden, grey again, no blink.
    void EndFrame();
    // The sphere and circle-effect figures, and their repeat timer.
    void DrawSphereRings(float x0, float y0);
    void DrawCircleFxRings(float x0, float y0);
    void tSphere_Timer();
    // The timed sprays and stamps: one dot, brush stamp, box or bubble, or
    // text print per tick.
    void tAir_Timer();
    void tBrushTime_Timer();
    void tBrush_Timer();
    void tGrdTx_Timer();
    // The transparent stamp again where StampX, StampY point.
    void tPix_Timer();
    // A random size for the next stamp, from 3 up to two past the bar's value,
    // held inside the bar's range.
    void RandomSizeStep(ScrollBar& bar);
    // The text panel's text printed at the canvas's print position.
    void TextBrushPrint();

    // ---- commands on a waiting selection
    void m22_Click();
    void m44_Click();
    void m66_Click();
    void m88_Click();
    void mIvSel_Click();
    void mMirSel_Click();
    void mCpySel_Click();
    void mSaveSel_Click();

    // ---- floating selections and pasted pictures
    // A press on a float reaches these, never the canvas: a left press drops
    // it into the canvas, a right release cancels it.
    void pSpire_MouseDown(int button, int shift, float x, float y);
    void pSpire_MouseUp(int button, int shift, float x, float y);
    void pTemp_MouseDown(int button, int shift, float x, float y);
    void pTemp_MouseUp(int button, int shift, float x, float y);
    // Hides both floats and the frame: no selection waits any more.
    void HideFloats();
    // Select and Clear's fill undone: what it covered, back in its place.
    void PutBackClearedArea();
    // What the fill of a waiting Select and Clear selection covered, as it
    // was, and where (canvas pixels); a cancel puts it back. Null otherwise.
    QImage ClearedArea;
    QPoint ClearedAt;

    // ---- mode selection and panel
    void SetupModePanel();
    void ShowValue1();
    void ShowValue2();
    void ShowValue3();
    void ShowValue4();
    void ShowMinMax();
    void LayoutHelpPanel();
    void ShowModeHelp();
    void mTrans_Click();
    void mSelRect_Click();
    void mSelCpy_Click();
    void mSelClr_Click();
    void mPwp_Click();
    void mBluScrn_Click();
    void cCancel_Click();
    // The plain mode items: set PaintMode, rebuild the panel.
    void ChooseMode(std::uint8_t mode);

    // ---- panel controls
    void vVal1_Change();
    void vVal1_Scroll();
    void vVal2_Change();
    void vVal2_Scroll();
    void vVal3_Change();
    void vVal3_Scroll();
    void vVal4_Change();
    void vVal4_Scroll();
    void vVal5_Change();
    void vVal5_Scroll();
    void ApplyDrawModeFromVal1();
    // The hover hints of the bars' labels: what the bar does in this mode.
    void lVal1_MouseMove(int button, int shift, float x, float y);
    void lVal2_MouseMove(int button, int shift, float x, float y);
    void lVal3_MouseMove(int button, int shift, float x, float y);
    void lVal4_MouseMove(int button, int shift, float x, float y);
    void lVal5_MouseMove(int button, int shift, float x, float y);
    void opVert_Click(int index);
    void ShowBrushShapeName();
    // One stamp of BrushShape (sized by vVal2) / BoxShape (sized by vVal1)
    // at (PointX, PointY).
    void DrawBrushStamp();
    void DrawBoxShape();
    // One step of the bold/italic/underline cycle on each box given.
    void StepFontOption(std::initializer_list<PictureBox*> boxes);
    // The polar-equation spirals, paced point by point: on the canvas and
    // into the floating box pSpire. The angle is advanced in place.
    void DrawSpiral(double& angle);
    void DrawMiniSpiral(double& angle);
    // The gradient fills over the basic-colour ramps: diamonds and nested
    // boxes on the canvas and in the floating box.
    void DrawDiamondGradientGrey();
    void DrawDiamondGradientRed();
    void DrawDiamondGradientGreen();
    void DrawDiamondGradientBlue();
    void DrawDiamondGradientYellow();
    void DrawDiamondGradientCyan();
    void DrawDiamondGradientMagenta();
    void DrawMiniDiamondGradientGrey();
    void DrawMiniDiamondGradientRed();
    void DrawMiniDiamondGradientGreen();
    void DrawMiniDiamondGradientBlue();
    void DrawMiniDiamondGradientYellow();
    void DrawMiniDiamondGradientCyan();
    void DrawMiniDiamondGradientMagenta();
    void DrawBoxGradientGrey();
    void DrawBoxGradientRed();
    void DrawBoxGradientGreen();
    void DrawBoxGradientBlue();
    void DrawBoxGradientYellow();
    void DrawBoxGradientCyan();
    void DrawBoxGradientMagenta();
    void DrawMiniBoxGradientGrey();
    void DrawMiniBoxGradientRed();
    void DrawMiniBoxGradientGreen();
    void DrawMiniBoxGradientBlue();
    void DrawMiniBoxGradientYellow();
    void DrawMiniBoxGradientCyan();
    void DrawMiniBoxGradientMagenta();
    // The diamond (style 0) or nested-box (style 1) fill of a basic colour
    // (0 to 6), on the canvas or in the floating box; null for any other.
    using GradientFill = void (FrmCanvas::*)();
    static GradientFill GradientFillOf(int style, int baseColour, bool mini);
    // The gradient of a style (0 diamonds, 1 boxes, 2 circles) in the current
    // basic colour, on the canvas or in the floating box; nothing for another
    // style or colour. True when the circles were drawn: they leave their
    // target on a 512 x 512 scale.
    bool DrawGradientOfStyle(int style, bool mini);
    // The action button: the one-shot drawing of GeoSpiralz, Paint w/Pix and
    // Canvas Gradients, and its hints.
    void cCan_Click();
    void cCan_MouseMove(int button, int shift, float x, float y);
    // The button's icon: a small brush over a gradient swatch.
    static QImage ActionButtonIcon();
    // The shadow text's panel: the sample with its shadow at the offset, the
    // drag that sets the offset, the font list and the size bar.
    void DrawShadowPreview();
    void pShadTest_MouseMove(int button, int shift, float x, float y);
    void lstShad_MouseDown(int button, int shift, float x, float y);
    void lstShad_MouseUp(int button, int shift, float x, float y);
    void vShad_Change();
    void vShad_Scroll();
    void Text2_Change();
    // The 3D text on the second surface with the panel's current settings.
    void RenderGradientText();
    // ---- the 3D-text panel
    void Px_Change(int index);
    void Px_Scroll(int index);
    void HScroll1_Change();
    void HScroll1_Scroll();
    void vWid_Change();
    void vWid_Scroll();
    void vHgt_Change();
    void vHgt_Scroll();
    void Text1_Change();
    void Text1_DblClick();
    void Text1_MouseMove(int button, int shift, float x, float y);
    void vFont_Change();
    void lstFont_MouseDown(int button, int shift, float x, float y);
    void lstFont_MouseMove(int button, int shift, float x, float y);
    void lstFont_MouseUp(int button, int shift, float x, float y);
    void pCoords_MouseMove(int button, int shift, float x, float y);
    void pCount_MouseMove(int button, int shift, float x, float y);
    void pCount_MouseUp(int button, int shift, float x, float y);
    void ckVal_MouseMove(int button, int shift, float x, float y);
    void ckVal2_MouseMove(int button, int shift, float x, float y);
    void vPencil_Change();
    void vPencil_Scroll();
    void vInt_Change();
    void ckVal_Click();
    void ckVal2_Click();
    void tTemp_Timer();
    void tTemp2_Timer();
    void lMode_Change();
    void lStats_Change();
    void lHelp_Change();
    void lX_Change();
    void lY_Change();
    // The information line changes the foot's height (app/canvas_layout.cpp).
    void lTell_Change();
    // The hints of the panel's controls under the pointer (panel/control_hints.cpp).
    void ckDcolz_MouseMove(int button, int shift, float x, float y);
    void ckHold_MouseMove(int button, int shift, float x, float y);
    void ckShaDraw_MouseMove(int button, int shift, float x, float y);
    void ckTx_MouseMove(int button, int shift, float x, float y);
    void ckVert_MouseMove(int button, int shift, float x, float y);
    void fShad_MouseMove(int button, int shift, float x, float y);
    void lFntHlp_MouseMove(int button, int shift, float x, float y);
    void ckHide_MouseMove(int button, int shift, float x, float y);
    void ckHoriz_MouseMove(int button, int shift, float x, float y);
    void lTell_MouseMove(int button, int shift, float x, float y);
    void lOpVals_MouseMove(int button, int shift, float x, float y);
    void Form_MouseMove(int button, int shift, float x, float y);
    void fInt_MouseMove(int button, int shift, float x, float y);
    void lVar_MouseMove(int button, int shift, float x, float y);
    void lModeB_MouseMove(int button, int shift, float x, float y);
    void lStatsB_MouseMove(int button, int shift, float x, float y);
    void lXb_MouseMove(int button, int shift, float x, float y);
    void lYb_MouseMove(int button, int shift, float x, float y);
    void fText_MouseMove(int button, int shift, float x, float y);
    void fTcover_MouseMove(int button, int shift, float x, float y);
    void fVal_MouseMove(int button, int shift, float x, float y);
    void lHelpb_MouseMove(int button, int shift, float x, float y);
    // The help labels, the right-click menu and the status colour (help_panel.cpp).
    void lHelpb_DblClick();
    void fVal_DblClick();
    void fVal_MouseUp(int button, int shift, float x, float y);
    void lHelpb_MouseUp(int button, int shift, float x, float y);
    void lOpVals_MouseUp(int button, int shift, float x, float y);
    void lStatsB_MouseUp(int button, int shift, float x, float y);
    void lFntHlp_MouseUp(int button, int shift, float x, float y);

    // One row of the wiring (canvas_wiring.cpp): a control's event bound to
    // the handler named after both. Tests walk the rows.
    struct Wire {
        const char* handler; // "vVal1_Change", "tAir_Timer", "Form_Resize"
        void (*bind)(FrmCanvas&);
        bool (*bound)(const FrmCanvas&);
        // The Name() of what raises the event (the window for Form_).
        const QString& (*source)(const FrmCanvas&);
    };
    static std::span<const Wire> handlerWiring();

private:
    void designViewport();
    void designPanel();
    void designColourStrip();
    void designPopups();
    void designMenus();
    void wireHandlers();
    void wireHints();
    void wireExplorerHints();
    Shape& makeOutline(int index, platform::Control& around);
    void setPointerStyle(bool cross);
    void applyCanvasPreset(double windowW, double windowH, double canvasW, double canvasH);
    void unlockCanvas();
    // The panel's foot at the bottom of the panel, as tall as what it shows,
    // after each change of the panel's height, the option's visibility or
    // the information line.
    void placePanelFoot();
    // The instant help in whole lines above the foot, under a text panel
    // shown over its first line, and the pointer read-outs, each for the
    // current mode.
    void fitPanelTexts();
    // The help frame at its place in the viewport, as large as designed or
    // as the client area leaves room for (panel/help_panel.cpp).
    void placeHelpFrame();
    void vVal1_Act(bool scrolling);
    void applyPenWidth();
    void resetPenWidth();
    void limitLabelMouseMove(bool maximum);
    void vVal2_Act(bool scrolling);
    void vVal3_Act(bool scrolling);
    void vVal4_Act(bool scrolling);
    void vVal5_Act();
    void setChannel(int channel, int value);
    void takeBackColourFromOption();
    void stripMouseMove(int channel, int button, float y);
    // How deep the layout runs inside itself (window size changes nest it).
    int layoutDepth_ = 0;
    // The selection scaled into every cell of an n x n grid over the canvas.
    void TileSelection(int n);
    // The selection turned upside down, or left to right.
    void FlipSelection(bool upsideDown);
    // What the tool windows use of this window; installed while it lives.
    // Last, so that it is removed before any control goes.
    std::unique_ptr<ToolLink> toolLink_;
};

// The one main window, created and loaded on first use.
FrmCanvas& frmCanvas();
platform::FormSlot<FrmCanvas>& frmCanvasSlot();
