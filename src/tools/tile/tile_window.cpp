// The tiler window's design, its layout, the loads into image one and two,
// the controls of the tool frame, the run and the tile cut from the canvas.
#include "platform/errors.h"
#include "platform/services.h"
#include "platform/units.h"
#include "tools/main_window.h"
#include "tools/stash/frm_stash.h"
#include "tools/tile/frm_tile.h"
#include "tools/tile/tile_engine.h"

#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cmath>

using namespace tools::tile;

namespace {

// Matches the tool frame's width set in designTiler; Form_Resize puts the work area's left edge
// here, just right of the tool frame.
constexpr double kToolFrameWidth = 1575;
// Draws the outline of DShp, the selection rectangle dragged on the canvas.
constexpr int kDotted = 3; // BorderStyle::Dot

// Shown in both the hint line and the caption while a run is pending. rememberCaption compares
// against it, so a caption that already reads this is never saved as the one to restore.
const QString kProcessing = QStringLiteral("Processing... Please wait");
const QString kInitialHint = QStringLiteral("Instant Help... Read me for instructions when pointer is over a control");
// Put in the hint line on every mouse move over the canvas, whatever button is held.
const QString kCanvasHint = QStringLiteral(
    "Load image (or images) - Click Tile Option buttons to Tile with single or double images (Two Image option "
    "button must be engaged to load second image) Set Style with lowermost arrows - Set image count with topmost "
    "arrows for full-screen single image (Right-click paint area to Undo) Hold CTRL key to resize canvas manually");

// What a load of nothing says, by where it came from.
QString nothingToLoad(TileSource from)
{
    // Explorer and any other value reach the file message after the switch.
    switch (from) {
    case TileSource::Clipboard:
        return QStringLiteral("Nothing pasted: the clipboard holds no picture");
    case TileSource::Canvas:
        return QStringLiteral("Nothing loaded: the canvas holds no picture");
    case TileSource::Stash:
        return QStringLiteral("Nothing loaded: the stash holds no picture");
    case TileSource::Explorer:
        break;
    }
    return QStringLiteral("Nothing loaded: the file holds no picture");
}

// A small picture: sky, sun and a green hill in a dark frame, so the option
// buttons read as "one picture" and "two pictures".
void drawPicture(QPainter& p, const QRect& r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 180, 240));
    p.drawRect(r);
    p.setBrush(QColor(250, 210, 40));
    // The sun is a circle a little over a quarter of the width across, near the top right. For the
    // 17-pixel-wide icon its left edge is 16 - 7.65 = 8.35 and its diameter 4.76.
    p.drawEllipse(QRectF(r.right() - r.width() * 0.45, r.top() + 1.5, r.width() * 0.28, r.width() * 0.28));
    p.setBrush(QColor(40, 150, 60));
    // The hill starts left of the rect and is as tall as the rect, from 55% of its height down, so
    // its lower part reaches below r. No clip is set, so drawing in the rect's other pixels stays
    // on the image.
    p.drawEllipse(QRectF(r.left() - r.width() * 0.3, r.top() + r.height() * 0.55, r.width() * 1.1, r.height()));
    p.setBrush(Qt::NoBrush);
    p.setPen(QColor(40, 40, 40));
    // The rect is shrunk by one pixel so the outline's right and bottom lines fall inside r.
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

QImage optionIcon(bool two)
{
    // A transparent 17 x 15 icon. One picture fills 17 x 13 at y 1. Two pictures are 12 x 10 each,
    // the second moved 5 right and 5 down and drawn over the first.
    QImage icon(17, 15, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    if (!two) {
        drawPicture(p, QRect(0, 1, 17, 13));
    } else {
        drawPicture(p, QRect(0, 0, 12, 10));
        drawPicture(p, QRect(5, 5, 12, 10));
    }
    return icon;
}

QString fileNameOf(const QString& path)
{
    // The later of the last backslash and the last slash wins. With neither, both give -1 and
    // mid(0) returns the whole path. For example, "C:\pics/a.bmp" gives "a.bmp".
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return path.mid(slash + 1);
}

} // namespace

const QString& tilerInstructions()
{
    // Built once, on the first call. The reference returned stays valid for the program's life.
    static const QString text = QStringLiteral(
    "Load image or images with the Explorer (To load second image engage the Two Images option button - "
    "To load a different first image engage Single Image option button) Then select the style with the "
    "lower arrows Set the number of Tiles for both directions using the top set of arrows and uncheck the "
    "left checkbox - Press the OK button to Tile image(s) If you don't like the output image, right-click "
    "the paint area to Undo - The right checkbox determines whether or not the Tiled image is cleared - "
    "Using this option, you can create different effects and actually Tile with more than two images - "
    "You can also select any portion of a loaded image to use as a tile image - The middle checkbox, "
    "(visible ONLY by holding down CTRL key when selecting FIRST image) enables that image to show "
    "through open tiles as a backgound - After tiling, when you're satisfied with the results, just click "
    "the Save menu item - Click this caption to close instructions");
    return text;
}

void FrmTile::designTiler()
{
    setCaption(QStringLiteral(" Brindlewick TileSetter"));
    setKeyPreview(true);
    setWidth(13710);
    // The caption and menu bar are added so the client area itself is 9150 twips high.
    setHeight(9150 + kCaptionTwips + kMenuBarTwips);

    shLO.Move(1680, 120, 11895, 8895);
    shLO.setBorderColor(platform::kGrey);
    shLO.setBorderWidth(5);
    fWork.setBorderStyle(0);
    fWork.setBackColor(platform::kBlack);
    fWork.Move(1560, 0, 11995, 9000);
    pLO.setBackColor(platform::kBlack);
    pLO.Move(0, 0, 11995, 9000);
    // The canvas's mouse events are forwarded to the handlers that cut a tile or undo.
    pLO.MouseDown = [this](int b, int s, float x, float y) { pLO_MouseDown(b, s, x, y); };
    pLO.MouseMove = [this](int b, int s, float x, float y) { pLO_MouseMove(b, s, x, y); };
    pLO.MouseUp = [this](int b, int s, float x, float y) { pLO_MouseUp(b, s, x, y); };
    DShp.Move(6960, 480, 855, 855);
    DShp.setBorderColor(platform::kWhite);
    DShp.setBorderStyle(kDotted);
    DShp.setVisible(false);
    // pStash, pUn and pT1 hold the background, the undo picture and the cut tile. The loop hides
    // all three, so they only store pictures.
    pStash.setAutoSize(true);
    for (auto [box, left, top, size] : {std::tuple{&pStash, 3240, 240, 1215}, std::tuple{&pUn, 4560, 240, 1215},
                                        std::tuple{&pT1, 3240, 1560, 2535}}) {
        box->Move(left, top, size, size);
        box->setVisible(false);
    }
    iTile1.Move(4920, 360, 975, 975);
    iTile2.Move(3840, 360, 975, 975);
    iTile1.setVisible(false);
    iTile2.setVisible(false);

    fTilez.setBorderStyle(0);
    fTilez.Move(0, 0, 1575, 9015);
    // The flags lie behind the tool frame's controls and are never seen.
    for (platform::Label* l : {&lT1, &lT2, &lPath1, &lPath2}) {
        l->Move(0, 0, 15, 15);
        l->setVisible(false);
    }
    vTH.Move(360, 120, 375, 375);
    // Same 2..12 range as vTW, but with min and max given the other way round, as vTile's 13 and 0
    // are.
    vTH.setMin(12);
    vTH.setMax(2);
    vTH.setValue(2);
    vTW.Move(960, 120, 375, 375);
    vTW.setMin(2);
    vTW.setMax(12);
    vTW.setValue(2);
    lTH.Move(360, 570, 375, 255);
    Label1.Move(720, 600, 195, 255);
    lTW.Move(960, 570, 375, 255);
    for (auto [l, text] : {std::pair{&lTH, "2"}, std::pair{&Label1, "x"}, std::pair{&lTW, "2"}}) {
        l->setCaption(QString::fromLatin1(text));
        l->setAlignment(2);
        l->setBackStyle(0);
    }
    lTH.setToolTipText(QStringLiteral("Number of Tilez High"));
    lTW.setToolTipText(QStringLiteral("Number of Tilez Wide"));
    opTilez0.Move(360, 840, 375, 375);
    opTilez1.Move(960, 840, 375, 375);
    opTilez0.setToolTipText(QStringLiteral("Tile Single Image"));
    opTilez1.setToolTipText(QStringLiteral("Tile Two Images"));
    // Picture buttons: the picture alone, pressed in while chosen.
    opTilez0.setPicture(optionIcon(false));
    opTilez1.setPicture(optionIcon(true));
    // Single image is chosen by default; Form_Load switches to two images when TwoImageMode was
    // left set.
    opTilez0.setValue(true);
    ckVals.Move(360, 1320, 255, 255);
    ckBG.Move(720, 1320, 255, 255);
    ckClr.Move(1080, 1320, 255, 255);
    // These defaults match TileInputs'. ckBG stays hidden until a background is taken by TakeImage
    // with Ctrl or by TakeBackground.
    ckVals.setValue(1);
    ckClr.setValue(1);
    ckBG.setVisible(false);
    vTile.Move(360, 1680, 375, 375);
    // The bar's value is the style index 0..13 that vTile_Change stores and names.
    vTile.setMin(13);
    vTile.setMax(0);
    vTile.setValue(0);
    cTile.Move(960, 1680, 375, 375);
    cTile.setCaption(QStringLiteral("OK"));
    lTile.Move(120, 2160, 1335, 375);
    lTile.setAlignment(2);
    lTile.setBackStyle(0);
    iPre1.Move(240, 2640, 1095, 855);
    iPre2.Move(240, 3600, 1095, 855);
    // These two boxes are the pictures the engine reads. They are hidden until a load or a cut
    // fills them.
    for (platform::ImageBox* i : {&iPre1, &iPre2}) {
        i->setStretch(true);
        i->setVisible(false);
    }
    lHelp.Move(45, 4560, 1455, 4335);
    lHelp.setCaption(kInitialHint);
    lHelp.setForeColor(platform::kBlack);
    lHelp.setAlignment(2);
    lHelp.setBackStyle(0);
    lHgt.Move(120, 0, 735, 615);
    lWid.Move(840, 0, 735, 615);
    lStyle.Move(120, 1560, 735, 615);
    for (platform::Label* l : {&lHgt, &lWid, &lStyle})
        l->setBackStyle(0);
    // Each shadow lies 120 twips right of and below its square.
    const std::pair<platform::Shape*, platform::Control*> shadows[] = {
        {&Shadow0, &vTH}, {&Shadow1, &vTW}, {&Shadow2, &opTilez0}, {&Shadow3, &opTilez1}, {&Shadow4, &vTile},
        {&Shadow5, &cTile}};
    // This uses each square's Left and Top, so it must follow the Moves above.
    for (auto [shape, square] : shadows) {
        shape->Move(square->Left() + 120, square->Top() + 120, 255, 255);
        shape->setBorderColor(platform::kGrey);
        shape->setBorderWidth(5);
    }

    // endRun shows Original and New after any run but a refused one. Save and Send appear only
    // after a finished one.
    for (platform::MenuItem* m : {&mOrig, &mNew, &mSave, &mSend})
        m->setVisible(false);

    // Each control event calls its member handler.
    Resize = [this] { Form_Resize(); };
    vTH.Change = [this] { vTH_Change(); };
    vTW.Change = [this] { vTW_Change(); };
    vTile.Change = [this] { vTile_Change(); };
    opTilez0.Click = [this] { opTilez_Click(0); };
    opTilez1.Click = [this] { opTilez_Click(1); };
    cTile.Click = [this] { cTile_Click(); };
    tGo.Tick = [this] { tGo_Timer(); };
    mLdBg.Click = [this] { mLdBg_Click(); };
    mGarvoth.Click = [this] { mGarvoth_Click(); };
    mOrig.Click = [this] { mOrig_Click(); };
    mNew.Click = [this] { mNew_Click(); };
    mSave.Click = [this] { mSave_Click(); };
    mSend.Click = [this] { mSend_Click(); };
    mPaste.Click = [this] { mPaste_Click(); };
}

void FrmTile::Form_Load()
{
    platform::Trap([&] {
        // The last picture kept for the tiler goes into the canvas before the controls are set.
        tools::RestoreLastPicture(tools::MemorySlot::Tile, pLO);
        // The window is new but its fields are not: the controls take their
        // values, and no run can still be pending in a fresh window.
        TileFields& f = tileFields();
        f.TileBusy = false;
        // A stored style out of range is pulled in. For example, 20 becomes 13 and -1 becomes 0.
        const int style = std::clamp(f.TileStyle, 0, kTileStyleCount - 1);
        if (f.TwoImageMode)
            opTilez1.setValue(true);
        vTile.setValue(style);
        vTile_Change(); // also for style 0, whose value the bar already has

        // The screen width converted to twips, so it can be compared with the window's width.
        const double screenW = platform::services().screenPixels().width() * double(platform::kTwipsPerPixel);
        if (Width() > screenW) {
            platform::services().messageBox(QStringLiteral("1024x768 Screen Resolution is recommended"),
                                            QStringLiteral("Optimize Display..."));
            if (smallCanvasPreset)
                smallCanvasPreset();
        }
        // Puts fStruct 480 twips right of the work area's left edge.
        fStruct.setLeft(fWork.Left() + 480);
        lInst.setCaption(tilerInstructions());
    });
}

void FrmTile::Form_Resize()
{
    platform::Trap([&] {
        // The picture keeps its size: only the part of the work area that
        // shows it changes. A new picture sets the work area to its size; a
        // resize with Ctrl sets it to the window's, as far as the picture
        // reaches; a resize without Ctrl leaves it as it was.
        const QSize screen = platform::services().screenPixels();
        const double screenW = screen.width() * double(platform::kTwipsPerPixel);
        const double screenH = screen.height() * double(platform::kTwipsPerPixel);
        // A size larger than the screen is cut to the screen's size less a margin: 2400 twips of
        // width or 1200 of height. Smaller sizes pass unchanged.
        const auto onScreen = [&](QSizeF s) {
            if (s.width() > screenW)
                s.setWidth(screenW - 2400);
            if (s.height() > screenH)
                s.setHeight(screenH - 1200);
            return s;
        };
        const QSizeF picture(pLO.Width(), pLO.Height());
        // The work area is reset to the picture's size when a load, preset or undo asked for it,
        // or when the picture's size changed since the last layout.
        if (workAreaFollows_ || picture != laidOutPicture_)
            workArea_ = picture;
        // The request is used once. Later resizes keep the area unless the picture changes.
        workAreaFollows_ = false;
        laidOutPicture_ = picture;
        workArea_ = onScreen(workArea_);
        // With Ctrl, the area is as much of the picture as fits the window, less 1875 twips of
        // width and 840 of height. For a 13710-twip window that is at most 11835 wide.
        if (tileFields().CtrlHeld)
            workArea_ = onScreen(picture).boundedTo(QSizeF(Width() - 1875, Height() - 840));
        // A window smaller than those margins would give a negative size; this keeps both
        // dimensions at zero or more.
        workArea_ = workArea_.expandedTo(QSizeF(0, 0));
        const double w = workArea_.width(), h = workArea_.height();
        fWork.Move(kToolFrameWidth, 0, w, h);
        // The grey border lies 120 twips right of and below the work area, shrunk by the same
        // amount but never below zero.
        shLO.Move(fWork.Left() + 120, 120, std::max(0.0, w - 120), std::max(0.0, h - 120));
        setCaption(sizeCaption());
    });
    // Outside the trap, so the hint line is fitted even when the layout failed.
    fitHintLine();
}

QString FrmTile::sizeCaption() const
{
    const auto px = [](double twips) {
        // Twips are turned back into whole pixels, rounding halves to even.
        return QString::number(platform::roundHalfEven(twips / platform::kTwipsPerPixel), 'f', 0);
    };
    return QStringLiteral(" Brindlewick TileSetter  ") + px(pLO.Width()) + QStringLiteral(" X ") + px(pLO.Height());
}

void FrmTile::presetCanvas(const tools::CanvasPreset& preset)
{
    // The next Form_Resize then sets the work area to the preset's size.
    workAreaFollows_ = true;
    applyPreset(preset, pLO, shLO);
}

void FrmTile::TakeImage(const QImage& picture, const QString& source, TileSource from)
{
    // A null picture changes nothing, not the canvas or the previews.
    if (picture.isNull()) {
        // Everything stays as it was; the hint line says why.
        lHelp.setForeColor(platform::kBlack);
        lHelp.setCaption(nothingToLoad(from));
        return;
    }
    platform::Trap([&] {
        workAreaFollows_ = true;
        pLO.setPicture(picture);
        pLO.commit();
        // With Ctrl the loaded picture also becomes the background. Its box is shown, and it is
        // checked only for a file load.
        if (tileFields().CtrlHeld) {
            pStash.setPicture(pLO.Picture());
            ckBG.setVisible(true);
            if (from == TileSource::Explorer)
                ckBG.setValue(1);
        }
        const bool two = tileFields().TwoImageMode;
        // A file keeps its full path in the path flag and its file name in the tooltip. For
        // example, "C:\a\b.png" gives the tip "b.png". The other sources use one fixed label for
        // both.
        QString path = source, tip = source;
        switch (from) {
        case TileSource::Explorer:
            tip = fileNameOf(source);
            break;
        case TileSource::Clipboard:
            path = tip = two ? QStringLiteral("Image2: Clipboard") : QStringLiteral("Image1: Clipboard");
            break;
        case TileSource::Canvas:
            path = tip = QStringLiteral("Brindlewick");
            break;
        case TileSource::Stash:
            path = tip = QStringLiteral("Stash");
            break;
        }
        // Single mode fills image one and sets lT1's "1" that cTile_Click requires. Two-image mode
        // fills image two and sets the lT2 tooltip that the engine checks.
        if (!two) {
            iPre1.setPicture(pLO.Picture());
            iPre1.setVisible(true);
            lPath1.setCaption(path);
            iPre1.setToolTipText(tip);
            lT1.setCaption(QStringLiteral("1"));
        } else {
            iPre2.setPicture(pLO.Picture());
            iPre2.setVisible(true);
            lPath2.setCaption(path);
            iPre2.setToolTipText(tip);
            lT2.setToolTipText(QStringLiteral("1"));
            // A picture that did not come from a file counts as a result too.
            if (from != TileSource::Explorer)
                lT2.setCaption(QStringLiteral("1"));
        }
        fitHintLine(); // a preview shown may lie where a long hint rose to
        // A load from the stash leaves the panel as it was.
        if (from != TileSource::Stash)
            fX.setVisible(false);
    });
    // Runs after the trap, even when the load failed partway.
    Form_Resize();
}

void FrmTile::TakeBackground(const QImage& picture)
{
    platform::Trap([&] {
        // Raising inside the trap leaves the canvas, background and panel as they were.
        if (picture.isNull())
            platform::raise(platform::err::InvalidPicture);
        workAreaFollows_ = true;
        pLO.setPicture(picture);
        pLO.commit();
        pStash.setPicture(pLO.Picture());
        ckBG.setVisible(true);
        ckBG.setValue(1);
        fX.setVisible(false);
        // Hiding cBG lets the panel's usual OK show the next time it opens.
        cBG.setVisible(false);
    });
    Form_Resize();
}

void FrmTile::opTilez_Click(int)
{
    // The clicked index is ignored. The mode follows option one and decides which image the next
    // load or cut fills.
    tileFields().TwoImageMode = opTilez1.Value();
}

void FrmTile::vTH_Change() { lTH.setCaption(QString::number(vTH.Value())); }
void FrmTile::vTW_Change() { lTW.setCaption(QString::number(vTW.Value())); }

void FrmTile::vTile_Change()
{
    // The bar's 0..13 range keeps tileStyleInfo from throwing.
    tileFields().TileStyle = vTile.Value();
    const TileStyleInfo& info = tileStyleInfo(vTile.Value());
    lTile.setCaption(QString::fromLatin1(info.caption));
    lTile.setToolTipText(QString::fromLatin1(info.toolTip));
}

void FrmTile::rememberCaption()
{
    // cTile_Click and tGo_Timer both call this. The second call sees kProcessing and keeps the
    // caption saved by the first.
    if (Caption() != kProcessing)
        captionBeforeRun_ = Caption();
}

void FrmTile::cTile_Click()
{
    // Without image one loaded, the click does nothing.
    if (lT1.Caption().isEmpty())
        return;
    rememberCaption();
    tileFields().TileBusy = true;
    lHelp.setForeColor(platform::kYellow);
    lHelp.setCaption(kProcessing);
    setCaption(kProcessing);
    // The run itself waits for tGo's tick, after the Processing text is shown.
    tGo.setEnabled(true);
}

void FrmTile::tGo_Timer()
{
    tGo.setEnabled(false); // one run for each start
    rememberCaption();
    lHelp.setForeColor(platform::kYellow);
    lHelp.setCaption(kProcessing);
    setCaption(kProcessing);

    // A right click undoes the run itself.
    pUn.setPicture(pLO.Image());

    // Every input is read from the controls at the moment the timer fires.
    TileInputs in;
    in.TileStyle = tileFields().TileStyle;
    in.vTW = vTW.Value();
    in.vTH = vTH.Value();
    in.ckVals = ckVals.Value() == 1;
    in.ckClr = ckClr.Value() == 1;
    in.ckBG = ckBG.Value() == 1;
    in.pStash = pStash.Picture();
    in.iPre1 = iPre1.Picture();
    in.iPre2 = iPre2.Picture();
    in.lT2ToolTip = lT2.ToolTipText();
    const TileRun run = TileImages(in, pLO);
    // A refused run leaves the stored counts as they were.
    if (run.countsSet) {
        tileFields().TilesWide = run.TilesWide;
        tileFields().TilesHigh = run.TilesHigh;
    }
    endRun(static_cast<int>(run.outcome));
}

void FrmTile::endRun(int outcome)
{
    const auto o = static_cast<TileOutcome>(outcome);
    const TileRunEnd end = endOfRun(o);
    lHelp.setForeColor(platform::kBlack);
    lHelp.setCaption(end.hint);
    setCaption(end.caption.value_or(captionBeforeRun_));
    // Only a refused run leaves the menus alone. A failed run still offers Original and New, since
    // what it drew stays.
    if (o != TileOutcome::Refused) {
        mOrig.setVisible(true);
        mNew.setVisible(true);
    }
    if (end.showResultMenus) {
        mSave.setVisible(true);
        mSend.setVisible(true);
        if (showSendToStash)
            showSendToStash(true);
    }
    // lT2's caption is the flag that mSave_Click and mSend_Click test through resultReady.
    if (end.resultReady)
        lT2.setCaption(QStringLiteral("1"));
    // Cleared for every outcome, so no run leaves the window busy.
    tileFields().TileBusy = false;
}

void FrmTile::pLO_MouseDown(int button, int, float x, float y)
{
    // Only the left button starts a selection.
    if (button != 1)
        return;
    platform::Trap([&] {
        // The undo copy is the committed picture at the press, so a right click restores it.
        pLO.commit();
        pUn.setPicture(pLO.Picture());
        LastX = x;
        LastY = y;
        // The rectangle starts with zero size at the press point.
        DShp.Move(x, y, 0, 0);
        DShp.setVisible(true);
        selecting_ = true;
    });
}

void FrmTile::pLO_MouseMove(int button, int, float x, float y)
{
    lHelp.setCaption(kCanvasHint);
    if (button != 1 || !selecting_)
        return;
    platform::Trap([&] {
        // Taking the smaller corner and absolute sizes lets a drag go in any direction. For
        // example, a press at (100,50) and a move to (40,80) give left 40, top 50, width 60 and
        // height 30.
        DShp.Move(std::min<double>(x, LastX), std::min<double>(y, LastY), std::abs(x - LastX), std::abs(y - LastY));
    });
}

void FrmTile::pLO_MouseUp(int button, int, float, float)
{
    // A right release puts back the undo picture. The work area then follows that picture's size.
    if (button == 2) {
        // Nothing to undo before the first press or run.
        if (!pUn.Picture().isNull())
            platform::Trap([&] {
                workAreaFollows_ = true;
                pLO.setPicture(pUn.Picture());
            });
        return;
    }
    // selecting_ ignores a left release that no left press on the canvas began.
    if (button != 1 || !selecting_)
        return;
    selecting_ = false;
    platform::Trap([&] {
        // The rectangle in the picture's pixels, clipped to the picture; a
        // click without a drag cuts nothing.
        const QRect cut =
            pLO.deviceRect(DShp.Left(), DShp.Top(), DShp.Width(), DShp.Height()).intersected(pLO.Picture().rect());
        DShp.setVisible(false);
        // A plain click, or a rectangle wholly outside the picture, leaves nothing after clipping.
        if (cut.width() < 1 || cut.height() < 1)
            return;
        const QImage tile = pLO.Picture().copy(cut);
        pT1.setPicture(tile);
        pT1.commit();
        // The cut replaces the chosen image's preview. Only two-image mode also sets a presence
        // mark, lT2's tooltip; image one's mark is left as it was.
        if (!tileFields().TwoImageMode) {
            iPre1.setVisible(true);
            iTile1.setPicture(tile);
            iPre1.setPicture(tile);
            iPre1.setToolTipText(QStringLiteral("Selection One"));
        } else {
            iPre2.setVisible(true);
            iTile2.setPicture(tile);
            iPre2.setPicture(tile);
            lT2.setToolTipText(QStringLiteral("1"));
            iPre2.setToolTipText(QStringLiteral("Selection Two"));
        }
        fitHintLine(); // a preview shown may lie where a long hint rose to
    });
}
