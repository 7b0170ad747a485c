// The blender's eraser frame and the mouse on image two: one key-colour
// eraser with the single surface pT2, without a selection.
#include "tools/blend/frm_blend.h"

#include "platform/errors.h"
#include "platform/style_constants.h"
#include "tools/main_window.h"

#include <QPainter>

namespace {

const QString kEraseHelp = QStringLiteral(
    "Hold Ctrl key and click paint area to select custom Transparency color (Only that color will be "
    "transparent) - To overlay a portion of image erase everything except that portion - Right-click paint "
    "area to Undo last erasure");
constexpr int kSquareShape = 1;

// The pointer while erasing: a small white block with a black edge and a
// dot at its centre, where the eraser is centred.
QImage eraserPointer()
{
    // A transparent 16 x 16 image, so only the drawn block shows; the edge covers pixels 2 to 13
    // and the 2 x 2 dot at 7 and 8 straddles the image's centre at 8, where the eraser is centred.
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(2, 2, 11, 11);
    p.fillRect(7, 7, 2, 2, Qt::black);
    // The painter is ended before the image is returned, so all drawing is finished in the copy
    // handed back.
    p.end();
    return img;
}

} // namespace

// Lays out the eraser frame, builds the eraser and its one surface, then wires the events; the
// handlers come last, so no press reaches t2Surface_ before it is set.
void FrmBlend::designEraser()
{
    fRase.Move(0, 3480, 1455, 2775);
    fRase.setVisible(false);

    struct SwatchPlace {
        platform::Label& swatch;
        platform::Shape& mark;
        double top;
        platform::Colour colour;
    };
    // Swatches stack at tops 0, 480 and 960; each grey mark sits 120 in from its swatch's corner
    // (600 = 480 + 120), 255 wide inside 375.
    for (const SwatchPlace& s : {SwatchPlace{lBlu, Shadw4, 0, 0xFF0000}, SwatchPlace{lBlk, Shadw5, 480, platform::kBlack},
                                 SwatchPlace{lWht, Shadw6, 960, platform::kWhite}}) {
        s.swatch.Move(480, s.top, 375, 375);
        s.swatch.setBackColor(s.colour);
        s.mark.Move(600, s.top + 120, 255, 255);
        s.mark.setShapeKind(kSquareShape);
        s.mark.setBorderColor(platform::kGrey);
    }
    // Grey frames around the shape preview, the hide box and the picked colour.
    Shadw8.Move(1020, 540, 255, 255);
    // Each frame stands 60 out on every side of what it holds: 1020 to 1395 around ckHide's 1080
    // to 1335, and 180 to 1275 around lColor's 240 to 1215.
    Shadw9.Move(1020, 1020, 375, 375);
    Shadw10.Move(180, 2100, 1095, 615);
    // Rectangles, so the frame round lColor is as wide as its box.
    for (platform::Shape* frame : {&Shadw8, &Shadw9, &Shadw10})
        frame->setBorderColor(platform::kGrey);

    shStyle.Move(1080, 600, 135, 135);
    shStyle.setShapeKind(kSquareShape);
    shStyle.setBorderColor(0);
    ckHide.Move(1080, 1080, 255, 255);
    ckHide.setCaption(QString());
    ckHide.setValue(0);
    opEr0.Move(240, 1560, 375, 375);
    opEr1.Move(840, 1560, 375, 375);
    // Both shape options get a 13-size icon; opEr0 starts chosen.
    opEr0.setPicture(tools::eraserShapeIcon(false, 13));
    opEr1.setPicture(tools::eraserShapeIcon(true, 13));
    opEr0.setValue(true);
    lColor.Move(240, 2160, 975, 495);
    // The picked key colour shows in lColor, black at first.
    lColor.setBackColor(0);

    iPnt.setVisible(false);
    // iPnt stays hidden and only holds the pointer image that strokeBegins copies to pT2.
    iPnt.setPicture(eraserPointer());

    // Image two counts in its own pixels.
    pT2.setScaleMode(platform::PictureBox::Pixels);
    // The eraser outline over image two, hidden until a stroke shows it.
    shErase.setVisible(false);
    shErase.setShapeKind(kSquareShape);
    shErase.setBorderColor(platform::kWhite);

    // The eraser reads the size bar, the shape option, the style preview and the colour label, and
    // holds EraserColor and CtrlHeld by reference; an accepted key colour goes to the main window.
    // The swatch order here, black, blue, white, sets the indices chooseSwatch takes.
    eraser_ = std::make_unique<tools::KeyColorEraser>(
        tools::KeyColorEraser::Controls{vVal, opEr1, shStyle, lColor, EraserColor, CtrlHeld},
        std::vector<tools::EraserSwatch>{{lBlk, Shadw5, QStringLiteral("Transparent Color : Black")},
                                         {lBlu, Shadw4, QStringLiteral("Transparent Color : Blue")},
                                         {lWht, Shadw6, QStringLiteral("Transparent Color : White")}},
        [](platform::Colour c) { tools::mainWindow().setTransKeyColor(c); });

    tools::SurfaceHooks hooks;
    hooks.strokeBegins = [this] {
        pT2.setMouseIcon(iPnt.Picture());
        pT2.setMousePointer(platform::MousePointer::Custom);
    };
    hooks.released = [this] { pT2.setMousePointer(platform::MousePointer::Default); };
    hooks.moved = [this] { lHelp.setCaption(kEraseHelp); };
    hooks.strokeEnded = [this] { cGo.setEnabled(true); };
    hooks.keyAccepted = [this](platform::Colour) {
        setCaption(QStringLiteral("Transparent Color Selected"));
        cGo.setEnabled(true);
    };
    hooks.hideOutline = [this] { return ckHide.Value() == 1; };
    // The eraser owns the surface; only its address is kept here.
    t2Surface_ = &eraser_->addSurface(pT2, pUn, shErase,
                                      tools::SurfaceRules{.showsPosition = false,
                                                          .ctrlPressPicks = false,
                                                          .ctrlReleaseAccepts = true,
                                                          .roundPressMovesOutline = true,
                                                          .pressTurnsOutlineSilver = true,
                                                          .pressColoursOutlineBack = true,
                                                          .outlineFollowsShape = false,
                                                          .sizeMovesOutlineTo = QPointF(10, 10)},
                                      std::move(hooks));

    pT2.MouseDown = [this](int b, int s, float x, float y) { pT2_MouseDown(b, s, x, y); };
    pT2.MouseMove = [this](int b, int s, float x, float y) { pT2_MouseMove(b, s, x, y); };
    pT2.MouseUp = [this](int b, int s, float x, float y) { pT2_MouseUp(b, s, x, y); };
    opEr0.Click = [this] { opEr_Click(0); };
    opEr1.Click = [this] { opEr_Click(1); };
    lBlk.Click = [this] { lBlk_Click(); };
    lBlu.Click = [this] { lBlu_Click(); };
    lWht.Click = [this] { lWht_Click(); };
}

// A fault inside the press is caught by Trap, so the event ends there and later events still run.
void FrmBlend::pT2_MouseDown(int button, int shift, float x, float y)
{
    platform::Trap([&] { t2Surface_->press(button, shift, x, y); });
}

void FrmBlend::pT2_MouseMove(int button, int shift, float x, float y)
{
    platform::Trap([&] { t2Surface_->move(button, shift, x, y); });
}

void FrmBlend::pT2_MouseUp(int button, int shift, float x, float y)
{
    platform::Trap([&] { t2Surface_->release(button, shift, x, y); });
}

// The option's index is not used: applyShape reads the shape controls itself.
void FrmBlend::opEr_Click(int) { eraser_->applyShape(); }

// Index 0 is black, by the swatch order given to the eraser, not the layout order above.
void FrmBlend::lBlk_Click()
{
    platform::Trap([&] { setCaption(eraser_->chooseSwatch(0)); });
}

void FrmBlend::lBlu_Click()
{
    platform::Trap([&] { setCaption(eraser_->chooseSwatch(1)); });
}

void FrmBlend::lWht_Click()
{
    platform::Trap([&] { setCaption(eraser_->chooseSwatch(2)); });
}

// Lets the eraser re-read the size after the size bar changes.
void FrmBlend::ApplyEraserSize() { eraser_->applySize(); }
