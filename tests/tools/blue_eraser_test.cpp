// The transparency editor's eraser: the tool column as designed, the square
// and round footprints, the swatches, the Ctrl pick and its acceptance, the
// pointer position, the selection and its cut-out, the blink, the undo, the
// size bar and the mouse on the magnified view.
#include "support/test_pictures.h"
#include "support/expected_errors.h"
#include "support/paint_count.h"
#include "tools/blue/frm_blue.h"
#include "tools/fake_main_window.h"

#include <QPaintEvent>
#include <QTest>
#include <QMainWindow>

#include <QImage>
#include <vector>

namespace {

constexpr int kLeft = 1, kRight = 2, kCtrl = 2;
constexpr QRgb kGrey = 0xFF808080;
const QString kAccepted = QStringLiteral("Transparent Color Selected - Draw Selection Now");

QRgb at(const QImage& img, int x, int y) { return reinterpret_cast<const QRgb*>(img.constScanLine(y))[x] | 0xFF000000u; }

// The pixels of one colour: their bounding rectangle and how many there are.
struct Painted {
    QRect bounds;
    int count = 0;
};
Painted paintedIn(const QImage& img, QRgb c)
{
    Painted p;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (at(img, x, y) == (c | 0xFF000000u)) {
                p.bounds |= QRect(x, y, 1, 1);
                ++p.count;
            }
    return p;
}

// The classic colour order, 0x00BBGGRR.
platform::Colour bgr(QRgb c) { return qRed(c) | qGreen(c) << 8 | qBlue(c) << 16; }

class BlueEraserTest : public ToolsTest {
protected:
    FrmBlue& w() { return frmBlue(); }
    void load(const QImage& img) { w().pBlu.setPicture(img); }
    // A stroke of one press and one release at a point (twips).
    void click(float x, float y, int shift = 0)
    {
        w().pBlu_MouseDown(kLeft, shift, x, y);
        w().pBlu_MouseUp(kLeft, shift, x, y);
    }
    void drag(float x0, float y0, float x1, float y1)
    {
        w().pBlu_MouseDown(kLeft, 0, x0, y0);
        w().pBlu_MouseMove(kLeft, 0, x1, y1);
        w().pBlu_MouseUp(kLeft, 0, x1, y1);
    }
};

TEST_F(BlueEraserTest, ToolColumnAsDesigned)
{
    FrmBlue& f = w();
    EXPECT_EQ(f.vRase.Min(), 3600);
    EXPECT_EQ(f.vRase.Max(), 20);
    EXPECT_EQ(f.vRase.SmallChange(), 20);
    EXPECT_EQ(f.vRase.LargeChange(), 20);
    EXPECT_EQ(f.vRase.Value(), 120);
    EXPECT_TRUE(f.opEr0.Value());
    EXPECT_FALSE(f.opEr1.Value());
    EXPECT_EQ(f.opEr0.ToolTipText(), "Square Eraser");
    EXPECT_EQ(f.opEr1.ToolTipText(), "Round Eraser");
    EXPECT_EQ(f.opEr1.Top(), 2280);
    EXPECT_EQ(f.lX.Caption(), "X:00");
    EXPECT_EQ(f.lY.Caption(), "Y:00");
    EXPECT_EQ(f.lY.Top(), 3720);
    EXPECT_EQ(f.lColor.BackColor(), 0);
    for (platform::Shape* outline : {&f.shErase, &f.shZraser}) {
        EXPECT_FALSE(outline->Visible());
        EXPECT_EQ(outline->BorderColor(), 0xFFFFFF);
    }
    EXPECT_FALSE(f.DShp.Visible());
    EXPECT_EQ(f.DShp.BorderStyle(), platform::BorderStyle::Dot);
    EXPECT_EQ(f.DShp.BorderColor(), 0xFFFFFF);
    EXPECT_FALSE(f.tSel.Enabled());
    EXPECT_EQ(f.tSel.Interval(), 200);
    EXPECT_FALSE(f.mSelect.Enabled());
    EXPECT_EQ(f.mSelect.Caption(), "Set Selection");

    struct Swatch {
        platform::Label& label;
        platform::Shape& mark;
        double top;
        platform::Colour colour;
    };
    for (const Swatch& s : {Swatch{f.lBlu, f.Shad6, 120, 0xFF0000}, Swatch{f.lBlk, f.Shad5, 480, 0},
                            Swatch{f.lWht, f.Shad4, 840, 0xFFFFFF}}) {
        SCOPED_TRACE(s.label.Name().toStdString());
        EXPECT_EQ(s.label.BackColor(), s.colour);
        EXPECT_EQ(s.label.Top(), s.top);
        EXPECT_EQ(s.label.ToolTipText(), "Click to select as eraser/transparency color");
        EXPECT_EQ(s.mark.BorderColor(), 0x808080);
        // The mark lies within its swatch.
        EXPECT_GE(s.mark.Top(), s.label.Top());
        EXPECT_LE(s.mark.Top() + s.mark.Height(), s.label.Top() + s.label.Height());
    }
}

TEST_F(BlueEraserTest, SquareFootprintIsTheBoxUnderTheOutlineInTheEraserColour)
{
    load(filled(40, 30, kGrey));
    w().lWht_Click();
    // 120 twips = 8 pixels, centred on pixel (20, 22).
    w().pBlu_MouseDown(kLeft, 0, 300, 330);
    const Painted p = paintedIn(w().pBlu.Image(), 0xFFFFFF);
    EXPECT_EQ(p.bounds, QRect(QPoint(16, 18), QPoint(24, 26)));
    EXPECT_EQ(p.count, p.bounds.width() * p.bounds.height());
    EXPECT_TRUE(w().shErase.Visible());
    EXPECT_EQ(w().shErase.BorderColor(), 0xC0C0C0);
    EXPECT_EQ(w().shErase.Left(), 240);
    EXPECT_EQ(w().shErase.Top(), 270);

    // A move paints one more footprint where the pointer is, nothing between.
    w().pBlu_MouseMove(kLeft, 0, 480, 150);
    const Painted q = paintedIn(w().pBlu.Image(), 0xFFFFFF);
    EXPECT_EQ(q.count, 2 * p.count);
    EXPECT_EQ(at(w().pBlu.Image(), 27, 14), kGrey);
    EXPECT_EQ(at(w().pBlu.Image(), 28, 6), 0xFFFFFFFFu);
    EXPECT_EQ(at(w().pBlu.Image(), 32, 10), 0xFFFFFFFFu);
}

// The press rounds the radius to whole twips, halves to even; a move keeps
// the exact half. A reference disc drawn by the picture box itself tells
// which radius was used.
TEST_F(BlueEraserTest, RoundFootprintRadiusRoundedOnPressExactOnMove)
{
    struct Case {
        int size;
        bool press;
        double radius;
    };
    for (const Case& c : {Case{45, true, 22}, Case{45, false, 22.5}, Case{105, true, 52}, Case{105, false, 52.5}}) {
        SCOPED_TRACE(testing::Message() << c.size << (c.press ? " press" : " move"));
        load(filled(40, 30, kGrey));
        w().opEr1.setValue(true);
        w().vRase.setValue(c.size);
        w().lBlu_Click();
        if (c.press) {
            w().pBlu_MouseDown(kLeft, 0, 307, 248);
        } else {
            w().pBlu_MouseMove(kLeft, 0, 307, 248);
        }
        platform::PictureBox& ref = w().pT1;
        ref.Move(0, 0, 600, 450);
        ref.setPicture(filled(40, 30, kGrey));
        ref.setFillStyle(platform::FillStyle::Solid);
        ref.setFillColor(0xFF0000);
        ref.Circle(307, 248, c.radius, 0xFF0000);
        EXPECT_TRUE(samePixels(w().pBlu.Image(), ref.Image()));
        EXPECT_EQ(w().shErase.ShapeKind(), 3);
        EXPECT_EQ(at(w().pBlu.Image(), 20, 17), 0xFF0000FFu);
        EXPECT_EQ(at(w().pBlu.Image(), 26, 17), kGrey);
        // The press of the round eraser runs with the outline centred on it.
        EXPECT_DOUBLE_EQ(w().shErase.Left(), 307 - c.size / 2.0);
        w().pBlu_MouseUp(kLeft, 0, 307, 248);
    }
    // The two radii of each size really give different discs.
    auto disc = [&](double r) {
        platform::PictureBox& ref = w().pT1;
        ref.setPicture(filled(40, 30, kGrey));
        ref.Circle(307, 248, r, 0xFF0000);
        return ref.Image();
    };
    EXPECT_FALSE(samePixels(disc(22), disc(22.5)));
    EXPECT_FALSE(samePixels(disc(52), disc(52.5)));
}

TEST_F(BlueEraserTest, SwatchesSetColoursCaptionAndOnlyTheirOwnMark)
{
    FrmBlue& f = w();
    struct Case {
        void (FrmBlue::*click)();
        platform::Colour colour;
        platform::Shape* mark;
        const char* caption;
    };
    for (const Case& c : {Case{&FrmBlue::lBlk_Click, 0, &f.Shad5, "Transparent Color : Black"},
                          Case{&FrmBlue::lWht_Click, 0xFFFFFF, &f.Shad4, "Transparent Color : White"},
                          Case{&FrmBlue::lBlu_Click, 0xFF0000, &f.Shad6, "Transparent Color : Blue"}}) {
        SCOPED_TRACE(c.caption);
        (f.*c.click)();
        EXPECT_EQ(f.EraserColor, c.colour);
        EXPECT_EQ(main.keyColor, c.colour);
        EXPECT_EQ(f.Caption(), c.caption);
        EXPECT_EQ(f.shStyle.BorderColor(), c.colour);
        for (platform::Shape* m : {&f.Shad4, &f.Shad5, &f.Shad6})
            EXPECT_EQ(m->BorderColor(), m == c.mark ? 0xFF8080 : 0x808080) << m->Index();
    }
    // The eraser paints the swatch's colour exactly.
    load(filled(40, 30, kGrey));
    click(300, 300);
    EXPECT_EQ(at(f.pBlu.Image(), 20, 20), 0xFF0000FFu);
}

TEST_F(BlueEraserTest, CtrlPickFollowsThePointerAndKeepsItsColourOutside)
{
    const QImage img = pattern(40, 30);
    load(img);
    FrmBlue& f = w();
    f.lWht_Click();
    click(150, 150); // a stroke to undo later
    const QImage afterStroke = f.pBlu.Image();
    struct Case {
        float x, y;
        int px, py;
    };
    // Halves to even: 22.5 -> 22, 23.5 -> 24.
    for (const Case& c : {Case{337.5, 52.5, 22, 4}, Case{352.5, 67.5, 24, 4}, Case{7, 436, 0, 29}}) {
        f.pBlu_MouseMove(0, kCtrl, c.x, c.y);
        EXPECT_EQ(f.lColor.BackColor(), bgr(at(img, c.px, c.py)))
            << c.x;
    }
    const platform::Colour last = f.lColor.BackColor();
    f.pBlu_MouseMove(kLeft, kCtrl, 700, 100); // beyond the right edge
    EXPECT_EQ(f.lColor.BackColor(), last);

    // A Ctrl press picks, paints nothing and takes no snapshot.
    f.pBlu_MouseDown(kLeft, kCtrl, 300, 300);
    EXPECT_TRUE(samePixels(f.pBlu.Image(), afterStroke));
    EXPECT_FALSE(f.shErase.Visible());
    f.pBlu_MouseUp(kRight, 0, 300, 300);
    EXPECT_TRUE(samePixels(f.pBlu.Image(), img));
}

TEST_F(BlueEraserTest, CtrlReleaseAcceptsTheKeyColourAndEntersSelectionMode)
{
    load(pattern(40, 30));
    FrmBlue& f = w();
    f.lBlk_Click();
    f.pBlu_MouseDown(kLeft, kCtrl, 150, 150);
    f.pBlu_MouseMove(kLeft, kCtrl, 300, 150); // the last move decides
    const platform::Colour picked = f.lColor.BackColor();
    f.pBlu_MouseUp(kLeft, kCtrl, 300, 150);
    EXPECT_EQ(main.keyColor, picked);
    EXPECT_EQ(f.EraserColor, 0); // the eraser keeps its swatch colour
    EXPECT_EQ(f.Caption(), kAccepted);
    EXPECT_TRUE(f.mSelect.Enabled());
    EXPECT_TRUE(f.SelectMode);
    EXPECT_EQ(f.mSelect.Caption(), "Erase");
    // The menu then takes the way back to erasing.
    f.mSelect_Click();
    EXPECT_FALSE(f.SelectMode);
    EXPECT_EQ(f.mSelect.Caption(), "Set Selection");
    f.mSelect_Click();
    EXPECT_TRUE(f.SelectMode);
    EXPECT_EQ(f.mSelect.Caption(), "Erase");
}

TEST_F(BlueEraserTest, PositionLabelsInWholePixelsHalvesToEven)
{
    load(filled(40, 30, kGrey));
    struct Case {
        float x, y;
        const char *lx, *ly;
    };
    for (const Case& c : {Case{337.5, 352.5, "X:22", "Y:24"}, Case{111, 0, "X:7", "Y:0"},
                          Case{-30, 1500, "X:-2", "Y:100"}}) {
        w().pBlu_MouseMove(0, 0, c.x, c.y);
        EXPECT_EQ(w().lX.Caption(), c.lx);
        EXPECT_EQ(w().lY.Caption(), c.ly);
    }
}

TEST_F(BlueEraserTest, SelectionRectangleFollowsTheDragInEveryDirection)
{
    load(pattern(40, 30));
    FrmBlue& f = w();
    f.mSelect.setEnabled(true);
    f.mSelect_Click();
    struct Case {
        float x, y;
        QRectF rect;
    };
    for (const Case& c : {Case{450, 400, QRectF(300, 200, 150, 200)}, Case{100, 400, QRectF(100, 200, 200, 200)},
                          Case{450, 50, QRectF(300, 50, 150, 150)}, Case{0, 0, QRectF(0, 0, 300, 200)}}) {
        f.pBlu_MouseDown(kLeft, 0, 300, 200);
        EXPECT_TRUE(f.DShp.Visible());
        EXPECT_EQ(f.DShp.Width(), 0);
        f.pBlu_MouseMove(kLeft, 0, c.x, c.y);
        EXPECT_EQ(QRectF(f.DShp.Left(), f.DShp.Top(), f.DShp.Width(), f.DShp.Height()), c.rect) << c.x << "," << c.y;
    }
}

TEST_F(BlueEraserTest, CutOutTakesTheRectanglesExactPixels)
{
    const QImage img = pattern(40, 30);
    load(img);
    FrmBlue& f = w();
    f.mSelect.setEnabled(true);
    f.mSelect_Click();
    // Dragged from the bottom-right corner up to the top-left one.
    drag(450, 300, 150, 75);
    EXPECT_EQ(f.pT1.Width(), 300);
    EXPECT_EQ(f.pT1.Height(), 225);
    EXPECT_TRUE(samePixels(f.pT1.Picture(), img.copy(10, 5, 20, 15)));
    EXPECT_TRUE(f.tSel.Enabled());
    EXPECT_EQ(f.Caption(), "Transparency Ready...");
    EXPECT_TRUE(f.mDun.Enabled());
    EXPECT_TRUE(f.TransReady);
    EXPECT_TRUE(f.DShp.Visible());
}

TEST_F(BlueEraserTest, ClickWithoutDragAndRectanglesOffThePicture)
{
    const QImage img = pattern(40, 30);
    load(img);
    FrmBlue& f = w();
    f.mSelect.setEnabled(true);
    f.mSelect_Click();
    drag(150, 75, 450, 300);
    const QImage first = f.pT1.Picture();
    f.setCaption(QStringLiteral("unchanged"));

    struct Case {
        const char* what;
        float x0, y0, x1, y1;
    };
    for (const Case& c : {Case{"click", 300, 300, 300, 300}, Case{"beside", 700, 100, 900, 300},
                          Case{"above", 100, -300, 300, -15}}) {
        SCOPED_TRACE(c.what);
        drag(c.x0, c.y0, c.x1, c.y1);
        EXPECT_TRUE(samePixels(f.pT1.Picture(), first));
        EXPECT_EQ(f.pT1.Width(), 300);
        EXPECT_EQ(f.Caption(), "unchanged");
    }
    // A cut-out before any other leaves "Done" and the ready flag alone.
    blueFields().TransReady = false;
    f.mDun.setEnabled(false);
    drag(300, 300, 300, 300);
    EXPECT_FALSE(f.TransReady);
    EXPECT_FALSE(f.mDun.Enabled());

    // Over the bottom-right corner: clipped to the picture.
    drag(450, 300, 900, 900);
    EXPECT_EQ(f.pT1.Width(), 150);
    EXPECT_EQ(f.pT1.Height(), 150);
    EXPECT_TRUE(samePixels(f.pT1.Picture(), img.copy(30, 20, 10, 10)));
    EXPECT_TRUE(f.TransReady);
}

TEST_F(BlueEraserTest, BlinkSwapsWhiteAndSilverOnly)
{
    FrmBlue& f = w();
    struct Case {
        platform::Colour before, after;
    };
    for (const Case& c : {Case{0xFFFFFF, 0xC0C0C0}, Case{0xC0C0C0, 0xFFFFFF}, Case{0x00FF00, 0x00FF00}}) {
        f.DShp.setBorderColor(c.before);
        f.tSel_Timer();
        EXPECT_EQ(f.DShp.BorderColor(), c.after) << c.before;
    }
}

TEST_F(BlueEraserTest, RightReleaseRestoresTheWholeSnapshot)
{
    const QImage img = pattern(40, 30);
    load(img);
    FrmBlue& f = w();
    // The layout left the undo picture smaller than the picture.
    f.pUn.Move(0, 0, 150, 150);
    f.lWht_Click();
    f.pBlu_MouseDown(kLeft, 0, 300, 300);
    f.pBlu_MouseMove(kLeft, 0, 500, 400);
    f.pBlu_MouseUp(kLeft, 0, 500, 400);
    ASSERT_FALSE(samePixels(f.pBlu.Image(), img));
    // A layout pass after the stroke shrinks the undo picture's box again.
    f.pUn.Move(0, 0, 150, 150);
    // A paste between the stroke and the undo changes the picture's size.
    f.pBlu.setPicture(filled(10, 10, kGrey));
    f.DShp.setVisible(true);
    f.tSel.setEnabled(true);

    struct Case {
        int shift;
    };
    for (const Case& c : {Case{0}, Case{0}, Case{kCtrl}}) {
        f.pBlu_MouseUp(kRight, c.shift, 10, 10);
        EXPECT_TRUE(samePixels(f.pBlu.Picture(), img)) << c.shift;
        EXPECT_EQ(f.pBlu.Width(), 600);
        EXPECT_EQ(f.pBlu.Height(), 450);
        EXPECT_FALSE(f.shErase.Visible());
        EXPECT_FALSE(f.DShp.Visible());
        EXPECT_FALSE(f.tSel.Enabled());
        f.pBlu.setPicture(filled(10, 10, kGrey));
    }
}

TEST_F(BlueEraserTest, EndOfEraseStrokeEnablesDoneAndSetSelection)
{
    load(filled(40, 30, kGrey));
    FrmBlue& f = w();
    f.mDun.setEnabled(false);
    f.pBlu_MouseDown(kLeft, 0, 300, 300);
    EXPECT_FALSE(f.mDun.Enabled());
    EXPECT_TRUE(f.shErase.Visible());
    f.pBlu_MouseUp(kLeft, 0, 300, 300);
    EXPECT_TRUE(f.mDun.Enabled());
    EXPECT_TRUE(f.mSelect.Enabled());
    EXPECT_FALSE(f.shErase.Visible());
    EXPECT_FALSE(f.TransReady);
}

TEST_F(BlueEraserTest, SizeBarStepsAndOutlines)
{
    FrmBlue& f = w();
    load(filled(40, 30, kGrey));
    f.pZoom.Move(0, 0, 600, 450);
    f.vRase.clickArrowTowardsMin(); // the upper arrow: larger
    EXPECT_EQ(f.vRase.Value(), 140);
    for (platform::Shape* o : {&f.shErase, &f.shZraser}) {
        EXPECT_TRUE(o->Visible());
        EXPECT_EQ(o->Width(), 140);
        EXPECT_EQ(o->Height(), 140);
        EXPECT_EQ(o->ShapeKind(), 1);
    }
    f.vRase.clickTrackTowardsMax();
    EXPECT_EQ(f.vRase.Value(), 120);
    f.opEr1.setValue(true);
    EXPECT_EQ(f.shStyle.ShapeKind(), 3);
    EXPECT_EQ(f.shZraser.ShapeKind(), 3);
    f.vRase.setValue(3600);
    EXPECT_EQ(f.shErase.Width(), 3600);
    EXPECT_EQ(f.shErase.ShapeKind(), 3);
    f.opEr0.setValue(true);
    EXPECT_EQ(f.shStyle.ShapeKind(), 1);
    EXPECT_EQ(f.shErase.ShapeKind(), 1);
}

TEST_F(BlueEraserTest, ZoomViewErasesWithoutSelectionAndCtrlOnlyPicks)
{
    FrmBlue& f = w();
    const QImage img = pattern(40, 30);
    f.pZoom.Move(0, 0, 600, 450);
    f.pZoom.setPicture(img);
    f.SelectMode = true;
    f.mDun.setEnabled(false);
    f.lX.setCaption(QStringLiteral("X:00"));

    // Ctrl click: only the picked colour shows.
    f.pZoom_MouseDown(kLeft, kCtrl, 300, 150);
    f.pZoom_MouseUp(kLeft, kCtrl, 300, 150);
    EXPECT_NE(f.lColor.BackColor(), 0);
    EXPECT_EQ(main.keyColor, 0);
    EXPECT_TRUE(f.SelectMode);
    EXPECT_EQ(f.lX.Caption(), "X:00");
    EXPECT_FALSE(f.mSelect.Enabled());

    // A left drag erases even in selection mode; the round press leaves the
    // outline where it was until the next move.
    f.opEr1.setValue(true);
    f.shZraser.Move(15, 15);
    f.lWht_Click();
    f.pZoom_MouseDown(kLeft, 0, 300, 300);
    EXPECT_EQ(f.shZraser.Left(), 15);
    EXPECT_TRUE(f.shZraser.Visible());
    EXPECT_EQ(f.shZraser.BorderColor(), 0xC0C0C0);
    EXPECT_EQ(at(f.pZoom.Image(), 20, 20), 0xFFFFFFFFu);
    f.pZoom_MouseMove(kLeft, 0, 450, 300);
    EXPECT_EQ(f.shZraser.Left(), 450 - 60);
    EXPECT_EQ(at(f.pZoom.Image(), 30, 20), 0xFFFFFFFFu);
    EXPECT_FALSE(f.DShp.Visible());
    f.pZoom_MouseUp(kLeft, 0, 450, 300);
    EXPECT_FALSE(f.shZraser.Visible());
    EXPECT_FALSE(f.mDun.Enabled());

    // Its own undo gives back the whole view.
    f.pZoom_MouseUp(kRight, 0, 450, 300);
    EXPECT_TRUE(samePixels(f.pZoom.Picture(), img));
    EXPECT_TRUE(f.pUn.Picture().isNull());
}

// A main window that refuses the key colour, as the classic kit refused a
// colour out of range.
class RefusingMainWindow final : public tools::MainWindow {
public:
    explicit RefusingMainWindow(FakeMainWindow& inner) : m(inner) {}
    void Show() override { m.Show(); }
    void Hide() override { m.Hide(); }
    void CommitCanvas() override { m.CommitCanvas(); }
    QImage CanvasPicture() const override { return m.CanvasPicture(); }
    void PutOnCanvas(const QImage& p, const QString& n) override { m.PutOnCanvas(p, n); }
    QString FilePath() const override { return m.FilePath(); }
    void UpdateWindowTitle() override { m.UpdateWindowTitle(); }
    QImage StashPicture() const override { return m.StashPicture(); }
    void setStashPicture(const QImage& p) override { m.setStashPicture(p); }
    platform::Colour TransKeyColor() const override { return m.TransKeyColor(); }
    void setTransKeyColor(platform::Colour) override { platform::raise(platform::err::InvalidPropertyValue); }
    void TakeCutOut(const QImage& p) override { m.TakeCutOut(p); }
    QImage SelectionPicture() const override { return m.SelectionPicture(); }
    void ShowFileDialog(const tools::FileJob& j) override { m.ShowFileDialog(j); }
    void setFileDialogWidth(double t) override { m.setFileDialogWidth(t); }

private:
    FakeMainWindow& m;
};

// A key colour that cannot be set ends the handler there: what came before
// stays done, nothing after it happens.
TEST_F(BlueEraserTest, RefusedKeyColourEndsTheHandlerSilently)
{
    load(pattern(40, 30));
    FrmBlue& f = w();
    RefusingMainWindow refusing(main);
    tools::setMainWindow(&refusing);
    f.setCaption(QStringLiteral("before"));

    expectTrappedErrors(2);
    f.lWht_Click();
    EXPECT_EQ(f.EraserColor, 0xFFFFFF);
    EXPECT_EQ(f.Shad4.BorderColor(), 0x808080);
    EXPECT_EQ(f.Caption(), "before");

    f.pBlu_MouseDown(kLeft, kCtrl, 150, 150);
    f.pBlu_MouseUp(kLeft, kCtrl, 150, 150);
    EXPECT_FALSE(f.SelectMode);
    EXPECT_FALSE(f.mSelect.Enabled());
    EXPECT_EQ(f.Caption(), "before");
    tools::setMainWindow(&main);
}

// Counts what the picture's widget is asked to paint.
class PaintedArea : public QObject {
public:
    long long pixels = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            for (const QRect& r : static_cast<QPaintEvent*>(e)->region())
                pixels += static_cast<long long>(r.width()) * r.height();
        return false;
    }
};

// A move of the eraser repaints its footprint (and the outline it moves),
// not the picture.
TEST_F(BlueEraserTest, EraserMoveRepaintsOnlyAroundTheFootprint)
{
    FrmBlue& f = w();
    load(filled(400, 300, kGrey));
    f.fMax.Move(720, 0, 6000, 4500);
    // The pictures that the window keeps out of sight.
    for (platform::PictureBox* hidden : {&f.pZoom, &f.pUn, &f.pZun, &f.pT1})
        hidden->setVisible(false);
    f.Show();
    f.pBlu_MouseDown(kLeft, 0, 1500, 1500);
    ASSERT_TRUE(paintWhatIsOwed(f.pBlu.widget())); // the showing and whatever the press paints
    PaintedArea area;
    f.pBlu.widget()->installEventFilter(&area);
    f.pBlu_MouseMove(kLeft, 0, 3000, 3000);
    ASSERT_TRUE(waitForPaint([&] { return area.pixels > 0; }));
    QTest::qWait(30); // anything else the move paints
    f.pBlu.widget()->removeEventFilter(&area);
    f.pBlu_MouseUp(kLeft, 0, 3000, 3000);
    // The 9 x 9 footprint and the outline's old and new places, with a
    // pixel of margin each: far below the 120 000 pixels of the picture.
    EXPECT_GT(area.pixels, 0);
    EXPECT_LE(area.pixels, 3 * 11 * 11);
}

} // namespace
