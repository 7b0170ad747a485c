// The 3D text against the same layers printed one by one on a scratch box:
// where each layer lands, its colour along the ramp, and what a failing
// step leaves.
#include "render/gradient_text.h"
#include "platform/units.h"
#include "support/canvas_fixture.h"

#include <vector>

using namespace ModGarvoth;

namespace {

struct Layer {
    double x, y;
    platform::Colour colour;
};

class GradientTextTest : public CanvasTest {
protected:
    GradientTextTest()
    {
        for (ScratchBox* s : {&surface, &expected}) {
            s->box.Move(0, 0, 200 * 15, 100 * 15);
            s->box.setBackColor(0x000000);
            s->box.setScaleMode(platform::PictureBox::Pixels);
            s->box.setFontName(QStringLiteral("Arial"));
            s->box.setFontSize(12);
        }
    }

    // The window's text, and the point the stack is centred on.
    void settings(const QString& text, int centreX, int centreY)
    {
        f().Text1.setText(text);
        f().vWid.setValue(centreX);
        f().vHgt.setValue(centreY);
    }
    void render(int depth, platform::Colour from, platform::Colour to, float shiftX, float shiftY)
    {
        float r1 = from & 0xFF, g1 = (from >> 8) & 0xFF, b1 = (from >> 16) & 0xFF;
        float r2 = to & 0xFF, g2 = (to >> 8) & 0xFF, b2 = (to >> 16) & 0xFF;
        DrawGradientText(f(), surface.box, static_cast<std::int16_t>(depth), r1, g1, b1, r2, g2, b2, shiftX, shiftY,
                         f().Text1.Text());
    }
    // The layers as the expected picture: each line of the text starts at
    // the layer's x, one line height below the last.
    void expect(const std::vector<Layer>& layers)
    {
        const QStringList lines = f().Text1.Text().split(QStringLiteral("\r\n"));
        const double lineHeight = expected.box.TextHeight(QStringLiteral("A"));
        for (const Layer& l : layers) {
            expected.box.setForeColor(l.colour);
            for (int i = 0; i < lines.size(); ++i) {
                expected.box.setCurrentX(l.x);
                expected.box.setCurrentY(l.y + i * lineHeight);
                expected.box.Print(lines[i]);
            }
        }
    }
    void expectSame()
    {
        QPoint first;
        EXPECT_EQ(expected.differences(surface.box, &first), 0) << "first at " << first.x() << ", " << first.y();
    }
    // The face of the text centred on the point, before the stack's shift.
    double faceLeft(int centreX) { return platform::CInt(centreX - surface.box.TextWidth(f().Text1.Text()) / 2); }
    double faceTop(int centreY) { return platform::CInt(centreY - surface.box.TextHeight(f().Text1.Text()) / 2); }

    ScratchBox surface, expected;
};

} // namespace

TEST_F(GradientTextTest, EachLayerLandsOneShiftFurtherInTheNextColourOfTheRamp)
{
    struct Case {
        const char* what;
        int depth;
        platform::Colour from, to;
        float shiftX, shiftY; // tenths of a unit
        std::vector<platform::Colour> colours;
    };
    const Case cases[] = {
        {"one layer, in the end colour, shifted back by half a shift", 1, 0x373737, 0xFFFFFF, 40, 20, {0xFFFFFF}},
        {"no shift: every layer on the first", 3, 0x000000, 0x966478, 0, 0, {0x322128, 0x644250, 0x966478}},
        {"negative shifts run up and to the left", 2, 0x000000, 0x3264C8, -40, -20, {0x193264, 0x3264C8}},
        {"equal colours", 3, 0x00FF00, 0x00FF00, 10, 10, {0x00FF00, 0x00FF00, 0x00FF00}},
        // Red 1 to 6 ends a hair below 6; blue 8 to 0 falls below 0 and is drawn with 0.
        {"truncated and held at 0", 3, 0x080201, 0x000106, 30, 0, {0x050102, 0x020104, 0x000005}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings(QStringLiteral("Ab"), 100, 50);
        expected.box.Cls();
        render(c.depth, c.from, c.to, c.shiftX, c.shiftY);
        const double dx = c.shiftX / 10, dy = c.shiftY / 10;
        const double left = platform::CInt(faceLeft(100) - c.depth * dx / 2);
        const double top = platform::CInt(faceTop(50) - c.depth * dy / 2);
        EXPECT_EQ(TextOriginX, left);
        EXPECT_EQ(TextOriginY, top);
        std::vector<Layer> layers;
        for (int k = 0; k < c.depth; ++k)
            layers.push_back({left + k * dx, top + k * dy, c.colours[k]});
        expect(layers);
        expectSame();
    }
}

TEST_F(GradientTextTest, TheStartSettingsRampFromDarkGreyToWhite)
{
    settings(QStringLiteral("Ab"), 100, 50);
    render(30, 0x373737, 0xFFFFFF, 4, 4);
    // The top layer reaches 255 exactly and covers its own glyphs whole;
    // what shows of the layers behind it is grey, from 55 + 200/30 upward.
    expect({{TextOriginX + 29 * 0.4, TextOriginY + 29 * 0.4, 0xFFFFFF}});
    const QImage got = ScratchBox::rgb(surface.box), top = ScratchBox::rgb(expected.box);
    int white = 0, behind = 0;
    for (int y = 0; y < got.height(); ++y) {
        const auto* gotRow = reinterpret_cast<const QRgb*>(got.constScanLine(y));
        const auto* topRow = reinterpret_cast<const QRgb*>(top.constScanLine(y));
        for (int x = 0; x < got.width(); ++x) {
            const QRgb g = gotRow[x] & 0xFFFFFF, t = topRow[x] & 0xFFFFFF;
            ASSERT_EQ(g == 0xFFFFFF, t == 0xFFFFFF) << x << ", " << y;
            white += t == 0xFFFFFF;
            if (g != 0xFFFFFF && g != 0) {
                ++behind;
                ASSERT_TRUE(qRed(g) == qGreen(g) && qGreen(g) == qBlue(g) && qRed(g) >= 61 && qRed(g) < 255)
                    << x << ", " << y << ": " << std::hex << g;
            }
        }
    }
    EXPECT_GT(white, 20);
    EXPECT_GT(behind, 20) << "the depth shows below and right of the face";
}

TEST_F(GradientTextTest, EveryLineOfAMultiLineTextStartsAtTheLayersX)
{
    settings(QStringLiteral("Ab\r\ncd"), 100, 50);
    render(2, 0x000000, 0x0000C8, 20, 0);
    const double left = TextOriginX, top = TextOriginY;
    EXPECT_EQ(left, platform::CInt(faceLeft(100) - 2 * 2.0 / 2));
    expect({{left, top, 0x000064}, {left + 2, top, 0x0000C8}});
    expectSame();
}

TEST_F(GradientTextTest, TheOriginRoundsHalvesToEven)
{
    // An empty text is 0 wide: the origin is the centre less half the stack.
    struct Case {
        int centre, depth;
        float shift;
        int origin;
    };
    const Case cases[] = {{320, 1, 30, 318}, {320, 1, 10, 320}, {320, 3, 10, 318}, {321, 1, -10, 322}, {320, 1, -30, 322}};
    for (const Case& c : cases) {
        settings(QString(), c.centre, 50);
        render(c.depth, 0, 0xFFFFFF, c.shift, 0);
        EXPECT_EQ(TextOriginX, c.origin) << c.centre << " " << c.depth << " " << c.shift;
    }
}

TEST_F(GradientTextTest, AnEmptyTextLeavesOnlyTheSurfacesPicture)
{
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, 255));
    surface.box.setPicture(picture);
    expected.box.setPicture(picture);
    surface.box.Line(0, 0, 199, 99, 0x00FF00); // an earlier drawing
    settings(QString(), 100, 50);
    render(30, 0x373737, 0xFFFFFF, 4, 4);
    expectSame();
}

TEST_F(GradientTextTest, AFailingStepIsSkippedAndTheRestRuns)
{
    settings(QStringLiteral("Ab"), 100, 50);
    // No layers: the colour step divides by zero; the clear still ran.
    surface.box.Line(0, 0, 199, 99, 0x00FF00);
    expectTrappedErrors(1);
    render(0, 0x000000, 0xFFFFFF, 0, 0);
    expectSame();

    // A text measured wider than 16 bits in the surface's units: the first
    // part of the origin fails and keeps the last origin; the layers are
    // still printed there.
    for (ScratchBox* s : {&surface, &expected}) {
        s->box.setScaleWidth(2.0e6);
        s->box.setScaleHeight(1.0e6);
    }
    TextOriginX = 70000 / 7;
    TextOriginY = 20000;
    expectTrappedErrors(1);
    render(1, 0x000000, 0x0000FF, 0, 0);
    EXPECT_EQ(TextOriginX, 10000);
    EXPECT_EQ(TextOriginY, 20000);
    expect({{10000, 20000, 0x0000FF}});
    expectSame();
    EXPECT_GT(ScratchBox::count(surface.box, 0x0000FF), 0);
}
