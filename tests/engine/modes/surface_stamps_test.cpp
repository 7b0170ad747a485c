#include "support/canvas_fixture.h"

#include <QStringList>
#include <vector>

using namespace ModGarvoth;

namespace {
constexpr platform::Colour kBlack = 0x000000, kWall = 0xFFFFFF, kOther = 0x00FFFF, kPaint = 0xCC6633,
                           kKey = 0x00FF00, kRed = 0x0000FF, kBlue = 0xFF0000;

// A picture drawn in letters: '.' black, '#' white, 'o' yellow, '*' the
// fill colour.
QImage drawn(const QStringList& rows)
{
    QImage img(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QChar ch = rows[y][x];
            const platform::Colour c = ch == '#' ? kWall : ch == 'o' ? kOther : ch == '*' ? kPaint : kBlack;
            platform::SetPixel(img, x, y, c);
        }
    return img;
}

// Which pixels differ between two pictures, as letters ('X' differs).
QString differences(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return QStringLiteral("sizes differ");
    QString out;
    for (int y = 0; y < a.height(); ++y) {
        out += '\n';
        for (int x = 0; x < a.width(); ++x)
            out += platform::GetPixel(a, x, y) == platform::GetPixel(b, x, y) ? '.' : 'X';
    }
    return out;
}

// The main window in one of the modes that paint on the second surface,
// with a canvas of the given size in pixels.
struct SurfaceTest : CanvasTest {
    FrmCanvas& c = f();

    void start(platform::MenuItem& item, int width, int height)
    {
        FilePath = QStringLiteral("Untitled.bmp");
        c.PicPaint.setWidth(width * 15.0);
        c.PicPaint.setHeight(height * 15.0);
        c.Form_Resize();
        item.choose();
        c.vColmode.setValue(Standard);
    }
    // The pointer at a pixel of the surface, given in the surface's scale of
    // the moment.
    float ux(double px) const { return static_cast<float>(c.pPix.userX(px)); }
    float uy(double py) const { return static_cast<float>(c.pPix.userY(py)); }
    void press(double px, double py, int button = 1) { c.pPix_MouseDown(button, 0, ux(px), uy(py)); }
    void move(double px, double py, int buttons = 1) { c.pPix_MouseMove(buttons, 0, ux(px), uy(py)); }
    void release(double px, double py, int button = 1) { c.pPix_MouseUp(button, 0, ux(px), uy(py)); }
    platform::Colour at(int x, int y) const { return px(c.pPix, x, y); }
    QImage surface() const { return c.pPix.Image().convertToFormat(QImage::Format_RGB32); }
};

// ---- FloodFill

TEST_F(SurfaceTest, FloodFillPaintsTheConnectedAreaUnderThePointerOnly)
{
    struct Case {
        const char* what;
        QStringList before;
        int x, y;
        QStringList after;
    };
    const Case cases[] = {
        {"inside a closed box",
         {"........", ".#####..", ".#...#..", ".#...#o.", ".#####..", "........"},
         3, 2,
         {"........", ".#####..", ".#***#..", ".#***#o.", ".#####..", "........"}},
        {"a diagonal gap is not crossed",
         {"...#....", "..#.....", ".#......", "#......."},
         0, 0,
         {"***#....", "**#.....", "*#......", "#......."}},
        {"on the wall itself, a diagonal line is one pixel",
         {"...#....", "..#.....", ".#......", "#......."},
         3, 0,
         {"...*....", "..#.....", ".#......", "#......."}},
        {"at the corner of the canvas",
         {"..#.....", "..#.....", "###.....", "........"},
         0, 0,
         {"**#.....", "**#.....", "###.....", "........"}},
        {"at the far corner",
         {"........", "....####", "....#...", "....#..."},
         7, 3,
         {"........", "....####", "....#***", "....#***"}},
        {"round an island, touching every border",
         {"........", "..###...", "..#o#...", "..###...", "........"},
         5, 4,
         {"********", "**###***", "**#o#***", "**###***", "********"}},
        {"an area already of the fill colour stays",
         {"***.....", "*#*.....", "***....."},
         0, 0,
         {"***.....", "*#*.....", "***....."}},
        {"the other colour's area inside a box",
         {"######", "#oo#o#", "#o##o#", "######"},
         1, 1,
         {"######", "#**#o#", "#*##o#", "######"}},
    };
    start(f().mFF, 8, 6);
    for (const Case& k : cases) {
        const QImage before = drawn(k.before);
        c.pPix.setPicture(before);
        // The fill colour is CurForeColor as it stands: the colour box says
        // otherwise, and the Standard mode would copy it at a step.
        c.lForclr.setBackColor(kRed);
        CurForeColor = kPaint;
        press(k.x, k.y);
        const QImage want = drawn(k.after);
        EXPECT_EQ(surface(), want) << k.what << differences(surface(), want).toStdString();
        EXPECT_EQ(CurForeColor, kPaint) << k.what;
        release(k.x, k.y);
    }
}

TEST_F(SurfaceTest, FloodFillReadsThePointerInPixelsAfterTheSpiralScale)
{
    start(f().mFF, 8, 6);
    c.pPix.setPicture(drawn({"...#....", "...#....", "...#....", "...#....", "...#....", "...#...."}));
    // A spiral mode leaves its 500 x 500 scale on the surface.
    c.pPix.setScaleWidth(500);
    c.pPix.setScaleHeight(500);
    CurForeColor = kPaint;
    // Pixel (5, 2) in spiral units.
    c.pPix_MouseDown(1, 0, 5 * 500.0f / 8, 2 * 500.0f / 6);
    EXPECT_EQ(at(5, 2), kPaint);
    EXPECT_EQ(at(1, 2), kBlack) << "the left of the wall is another area";
    EXPECT_DOUBLE_EQ(c.pPix.ScaleWidth(), 8);
    EXPECT_DOUBLE_EQ(c.pPix.ScaleHeight(), 6);
}

TEST_F(SurfaceTest, FloodFillIsUndoneByARightRelease)
{
    start(f().mFF, 8, 6);
    const QImage before = drawn({"..#.....", "..#.....", "..#.....", "..#.....", "..#.....", "..#....."});
    c.pPix.setPicture(before);
    CurForeColor = kPaint;
    press(0, 0);
    release(0, 0);
    ASSERT_EQ(at(1, 5), kPaint);
    release(0, 0, 2);
    EXPECT_EQ(surface(), before);
}

// ---- the transparent stamp

struct StampTest : SurfaceTest {
    // A 100 x 80 cut-out: the key colour but for a red right column and
    // bottom row and one blue pixel at (85, 65).
    void SetUp() override
    {
        start(f().mBluScrn, 640, 480);
        QImage cut(100, 80, QImage::Format_RGB32);
        cut.fill(platform::toPixel(kKey));
        for (int y = 0; y < 80; ++y)
            platform::SetPixel(cut, 99, y, kRed);
        for (int x = 0; x < 100; ++x)
            platform::SetPixel(cut, x, 79, kRed);
        platform::SetPixel(cut, 85, 65, kBlue);
        c.pT1.setPicture(cut);
        c.pT1.setScaleWidth(100);
        c.pT1.setScaleHeight(80);
        TransKeyColor = kKey;
        QImage black(640, 480, QImage::Format_RGB32);
        black.fill(platform::toPixel(kBlack));
        c.pPix.setPicture(black);
    }
    // The stamp's corner at (x, y) shows its red edges and blue dot there,
    // and nothing of the key colour.
    void expectStampAt(int x, int y, const char* what)
    {
        EXPECT_EQ(at(x + 99, y + 10), kRed) << what;
        EXPECT_EQ(at(x + 10, y + 79), kRed) << what;
        EXPECT_EQ(at(x + 85, y + 65), kBlue) << what;
        EXPECT_EQ(at(x + 50, y + 40), kBlack) << what << ": the key colour is left out";
        EXPECT_EQ(ScratchBox::count(c.pPix, kKey), 0) << what;
        EXPECT_EQ(ScratchBox::count(c.pPix, kRed), 179) << what << ": one stamp";
    }
};

TEST_F(StampTest, APressAtTheCornerPutsTheStampAnEighthOfTheSurfaceUpAndLeftClipped)
{
    press(0, 0);
    EXPECT_EQ(StampX, -80);
    EXPECT_EQ(StampY, -60);
    // What is left of it: a 20 x 20 corner with its red edges and the dot.
    EXPECT_EQ(ScratchBox::count(c.pPix, kRed), 39);
    EXPECT_EQ(at(19, 0), kRed);
    EXPECT_EQ(at(0, 19), kRed);
    EXPECT_EQ(at(5, 5), kBlue);
    EXPECT_EQ(at(20, 20), kBlack);
    EXPECT_EQ(ScratchBox::count(c.pPix, kKey), 0);
    EXPECT_FALSE(c.tPix.Enabled()) << "the option is clear";
}

TEST_F(StampTest, WithTheOptionTheTimerRepeatsInPlaceFollowsTheDragAndOutlivesTheLeftRelease)
{
    c.ckVal2.setValue(1);
    press(320, 240);
    EXPECT_EQ(StampX, 240);
    EXPECT_EQ(StampY, 180);
    expectStampAt(240, 180, "at the press");
    ASSERT_TRUE(c.tPix.Enabled());

    c.pPix.Cls();
    c.tPix_Timer();
    expectStampAt(240, 180, "a tick without a move");

    c.pPix.Cls();
    move(330, 250);
    EXPECT_EQ(ScratchBox::count(c.pPix, kRed), 0) << "the move itself draws nothing";
    c.tPix_Timer();
    expectStampAt(250, 190, "a tick after the drag");

    release(330, 250);
    EXPECT_TRUE(c.tPix.Enabled()) << "a left release leaves it running";
    c.pPix.Cls();
    c.tPix_Timer();
    expectStampAt(250, 190, "a tick after the left release");

    release(330, 250, 2);
    EXPECT_FALSE(c.tPix.Enabled()) << "a right release stops it";
}

TEST_F(StampTest, ADragWithTheOptionClearStopsTheTimerAndKeepsThePlace)
{
    c.ckVal2.setValue(1);
    press(320, 240);
    ASSERT_TRUE(c.tPix.Enabled());
    c.ckVal2.setValue(0);
    move(400, 300);
    EXPECT_FALSE(c.tPix.Enabled());
    EXPECT_EQ(StampX, 240) << "the stamp's place is not moved";
}

// ---- 3D text

struct Text3DTest : SurfaceTest {
    void SetUp() override
    {
        start(f().mText, 640, 480);
        // The surface's own scale is kept in this mode; here it is twips.
        c.pPix.setScaleWidth(9600);
        c.pPix.setScaleHeight(7200);
    }
    // What the bars' change handlers do: the text drawn afresh round them.
    void render() { c.RenderGradientText(); }
};

TEST_F(Text3DTest, ACtrlMoveCentresTheTextUnderThePointer)
{
    c.Text1.setText(QStringLiteral("Hi"));
    c.HScroll1.setValue(1);
    c.Px(0).setValue(0);
    c.Px(1).setValue(0);
    c.CtrlHeld = true;
    c.pPix_MouseMove(0, 0, 3000.25f, 2250.5f);
    EXPECT_EQ(c.lX.Caption(), QStringLiteral("X : 3000.25"));
    EXPECT_EQ(c.lY.Caption(), QStringLiteral("Y : 2250.5"));
    EXPECT_EQ(c.vWid.Max(), 9600);
    EXPECT_EQ(c.vHgt.Max(), 7200);
    EXPECT_EQ(c.vWid.Value(), 3000);
    EXPECT_EQ(c.vHgt.Value(), 2250) << "halves to even";

    render();
    // The text's pixels lie in its cell round the pointer (200, 150).
    const double w = c.pPix.TextWidth(QStringLiteral("Hi")) / 15, h = c.pPix.TextHeight(QStringLiteral("Hi")) / 15;
    QRect ink;
    const QImage img = surface();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (platform::GetPixel(img, x, y) != kBlack)
                ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isEmpty());
    const QRectF cell(200 - w / 2, 150 - h / 2, w, h);
    EXPECT_TRUE(cell.adjusted(-1, -1, 1, 1).contains(QRectF(ink))) << "ink " << ink.x() << "," << ink.y();
    EXPECT_NEAR(ink.center().x(), 200, 3);
}

TEST_F(Text3DTest, TheBarsFollowOnlyWithCtrlAndStayInsideTheSurface)
{
    struct Case {
        bool ctrl;
        int buttons;
        float x, y;
        int wid, hgt;
    };
    const Case cases[] = {
        {false, 0, 3000, 2000, 320, 240}, // without Ctrl only the maxima move
        {true, 1, 12000, 2000, 9600, 2000}, // beyond the right edge, a button held
        {true, 0, -400, 7200.5f, 0, 7200},
        {true, 0, 4500, -1, 4500, 0},
        {true, 2, 9599.5f, 8000, 9600, 7200},
    };
    for (const Case& k : cases) {
        c.vWid.setValue(320);
        c.vHgt.setValue(240);
        c.CtrlHeld = k.ctrl;
        c.pPix_MouseMove(k.buttons, 0, k.x, k.y);
        EXPECT_EQ(c.vWid.Value(), k.wid) << k.x << "," << k.y;
        EXPECT_EQ(c.vHgt.Value(), k.hgt) << k.x << "," << k.y;
        EXPECT_EQ(c.vWid.Max(), 9600);
        EXPECT_EQ(c.vHgt.Max(), 7200);
    }
}

TEST_F(Text3DTest, ASurfaceWiderThanTheBarsCanHoldEndsTheMoveAtTheMaxima)
{
    start(f().mText, 2200, 480); // 33000 twips
    c.pPix.setScaleWidth(33000);
    c.pPix.setScaleHeight(7200);
    const int maxBefore = c.vWid.Max();
    c.CtrlHeld = true;
    expectTrappedErrors(1);
    c.pPix_MouseMove(0, 0, 1000.5f, 1000);
    EXPECT_EQ(c.lX.Caption(), QStringLiteral("X : 1000.5"));
    EXPECT_EQ(c.vWid.Max(), maxBefore);
    EXPECT_EQ(c.vWid.Value(), 320) << "the text is not placed";
}

// The canvas committed in dark blue, the surface showing it with a text on
// it, and a picture of the user's own on the clipboard.
struct Text3DSetTest : Text3DTest {
    QImage canvas{640, 480, QImage::Format_RGB32}, withText, users{4, 4, QImage::Format_RGB32};
    void SetUp() override
    {
        Text3DTest::SetUp();
        canvas.fill(platform::toPixel(0x400000));
        c.PicPaint.setPicture(canvas);
        c.pPix.setPicture(canvas);
        c.Text1.setText(QStringLiteral("Set"));
        render();
        withText = surface();
        ASSERT_NE(withText, canvas);
        users.fill(platform::toPixel(kRed));
        fake.clipboard = users;
    }
    static QImage rgb(const QImage& img) { return img.convertToFormat(QImage::Format_RGB32); }
};

TEST_F(Text3DSetTest, APressWithoutCtrlSetsTheTextAndPutsTheCanvasOnTheClipboard)
{
    c.CtrlHeld = false;
    press(100, 100);
    // The clipboard gives up the user's picture for the canvas's committed
    // picture, which the press's undo step has already made the surface
    // with its text.
    EXPECT_EQ(fake.clipboardClears, 1);
    EXPECT_EQ(rgb(fake.clipboard), withText);
    EXPECT_EQ(rgb(c.PicPaint.Picture()), withText);
    EXPECT_EQ(rgb(c.PicPaint.Image()), withText);
    EXPECT_EQ(rgb(c.pPix.Picture()), withText);
    // The renderer's clearing goes back to a picture that has the text.
    c.pPix.Cls();
    EXPECT_EQ(surface(), withText);
    // A right release puts the surface back as it was before the press,
    // which had the text on it.
    release(100, 100, 2);
    EXPECT_EQ(surface(), withText);
}

TEST_F(Text3DSetTest, APressWithCtrlStoresTheUndoPicturesAndLeavesTheClipboard)
{
    const QImage olderUndo = rgb(c.PicUndo.Picture());
    c.CtrlHeld = true;
    press(100, 100);
    EXPECT_EQ(fake.clipboardClears, 0);
    EXPECT_EQ(rgb(fake.clipboard), users);
    EXPECT_EQ(rgb(c.PicUndo.Picture()), withText) << "the surface's undo";
    EXPECT_EQ(rgb(c.pUn2.Picture()), olderUndo) << "the older level moved down";
}

// ---- instant help

TEST_F(SurfaceTest, AMoveOverTheSurfaceShowsTheModesInstantHelp)
{
    struct Case {
        platform::MenuItem& item;
        QString help;
    };
    const Case cases[] = {
        {c.mFF,
         QStringLiteral("Select color and click in area you want to fill (Hold Ctrl key and right-click paint area to "
                        "select custom fill color) Right-click paint area to Undo")},
        {c.mBluScrn,
         QStringLiteral("Click paint area to paint transparent image - Upper checkbox allows you to draw with "
                        "transparent image - Set draw interval below - Right-click paint area to Undo")},
        {c.mText,
         QStringLiteral("Move pointer over controls for instructions - Set font size with arrows - Hold CTRL key while "
                        "moving pointer over control boxes to set Depth and X/Y axis (Right-click font list to toggle "
                        "font options)")},
    };
    for (const Case& k : cases) {
        start(k.item, 640, 480);
        c.lHelp.setCaption(QString());
        move(10, 10, 0);
        EXPECT_EQ(c.lHelp.Caption(), k.help);
    }
}
} // namespace
