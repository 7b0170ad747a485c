// The action button: the full spiral, a new collage picture, the canvas
// gradients with the linear blend, and the hints under the pointer.
#include "support/paint_mode_fixture.h"

#include <QImage>
#include <QSet>
#include <cmath>
#include <vector>

using namespace ModGarvoth;

namespace {
constexpr platform::Colour kMark = 0x00FF00, kOld = 0x123456;

int channel(platform::Colour c, int which) { return (c >> (8 * which)) & 0xFF; }
} // namespace

class ActionButtonTest : public PaintModeTest {
protected:
    // A mark on the canvas's drawing at (5, 5), not committed.
    void markCanvas() { c.PicPaint.Line(tw(5), tw(5), tw(5), tw(5), kMark); }
    bool undoHoldsMark() const { return px(c.PicUndo, 5, 5) == kMark; }
    bool committedMark() const { return platform::GetPixel(c.PicPaint.Picture(), 5, 5) == kMark; }

    // Canvas Gradients with the linear blend between two colours.
    void linearBlend(platform::Colour fore, platform::Colour back, bool vertical)
    {
        choose(c.mtCvShapes);
        c.vVal1.setValue(3);
        c.GradVertical = vertical;
        CurForeColor = fore;
        CurBackColor = back;
    }

    // What the blend leaves at pixel p along its axis, worked out from the
    // lines themselves: lines at 1, 11, 21, ... twips up to `end`, each in
    // fore + (i - 1) * ((back - fore) / (end - 1)) per channel, the last one
    // to land on the pixel (twips / 15, to nearest) being the one seen.
    static platform::Colour blendAt(int p, int end, platform::Colour fore, platform::Colour back)
    {
        int last = -1;
        for (int i = 1; i <= end; i += 10)
            if (std::nearbyint(i / 15.0) == p)
                last = i;
        int ch[3];
        for (int k = 0; k < 3; ++k) {
            const int f = channel(fore, k), b = channel(back, k);
            ch[k] = static_cast<int>(std::nearbyint(f + (last - 1) * (static_cast<double>(b - f) / (end - 1))));
        }
        return platform::RGB(ch[0], ch[1], ch[2]);
    }
};

TEST_F(ActionButtonTest, GeoSpiralzWithTheMiniOptionOnlySavesTheUndoPictures)
{
    choose(c.mSpir2);
    c.ckVal.setValue(1);
    c.pSpire.setVisible(true);
    c.lStats.setCaption(QStringLiteral("kept"));
    markCanvas();
    c.cCan_Click();
    EXPECT_TRUE(undoHoldsMark());
    EXPECT_TRUE(c.pSpire.Visible());
    EXPECT_EQ(c.lStats.Caption(), QStringLiteral("kept"));
}

TEST_F(ActionButtonTest, GeoSpiralzClearsTheWayForTheFullSpiralAndCommitsIt)
{
    choose(c.mSpir2);
    c.pSpire.setVisible(true);
    c.DrawShape.setVisible(true);
    c.lStats.setCaption(QStringLiteral("old"));
    markCanvas();
    c.cCan_Click();
    EXPECT_TRUE(undoHoldsMark());
    EXPECT_FALSE(c.pSpire.Visible());
    EXPECT_FALSE(c.DrawShape.Visible());
    EXPECT_EQ(c.lStats.Caption(), QString());
    EXPECT_TRUE(committedMark());
}

TEST_F(ActionButtonTest, PaintWithPixOpensTheExplorerAgain)
{
    choose(c.mPwp);
    c.CanvasPointer = platform::MousePointer::Arrow;
    c.PicPaint.setMousePointer(platform::MousePointer::Custom);
    markCanvas();
    c.cCan_Click();
    EXPECT_TRUE(c.fX.Visible());
    EXPECT_EQ(c.PicPaint.MousePointer(), platform::MousePointer::Arrow);
    EXPECT_TRUE(committedMark());
    EXPECT_FALSE(undoHoldsMark()) << "nothing is drawn, so nothing is saved";
}

TEST_F(ActionButtonTest, EveryCanvasGradientStyleSavesTheUndoPicturesFirst)
{
    for (int style = 0; style <= 3; ++style)
        for (std::uint8_t colour : {std::uint8_t{3}, std::uint8_t{7}}) {
            SCOPED_TRACE(testing::Message() << "style " << style << ", colour " << int(colour));
            choose(c.mtCvShapes);
            c.vVal1.setValue(style);
            BaseColorIndex = colour;
            markCanvas();
            c.cCan_Click();
            EXPECT_TRUE(undoHoldsMark());
            if (style == 3) {
                EXPECT_NE(at(5, 5), kMark) << "the blend covers the canvas";
            }
        }
}

TEST_F(ActionButtonTest, GeoSpiralzDrawsTheWholeSpiralAtItsPaceAndCommitsIt)
{
    struct Line {
        const platform::PictureBox* target;
        float x1, y1;
    };
    std::vector<Line> lines;
    fake.onSpiralLine = [&](const platform::PictureBox& t, float x1, float y1, float, float, platform::Colour) {
        lines.push_back({&t, x1, y1});
    };
    choose(c.mSpir2);
    c.ckVal.setValue(0);
    // Equation 6 with symmetry 1 puts every point on the circle of radius
    // 0.45 x the canvas height round the centre; density 1 makes 73 points.
    c.vVal1.setValue(6);
    c.vVal2.setValue(1);
    c.vVal3.setValue(1);
    c.vVal4.setValue(0);
    fake.clock = 50;
    c.cCan_Click();
    fake.onSpiralLine = nullptr;

    ASSERT_EQ(lines.size(), 72u);
    EXPECT_EQ(lines[0].target, &c.PicPaint);
    EXPECT_NEAR(fake.clock, 50.73, 1e-9) << "a point every hundredth of a second";
    EXPECT_FALSE(c.PacedDrawing);
    // The first segment starts at point 2.
    const double th = 0.01 + 2 * 6.283185308 * (1 - 1.0 / 72), r = 0.45 * c.PicPaint.Height();
    EXPECT_NEAR(lines[0].x1, c.PicPaint.Width() / 2 + r * std::cos(th), 1e-2);
    EXPECT_NEAR(lines[0].y1, c.PicPaint.Height() / 2 + r * std::sin(th), 1e-2);
    const int x = static_cast<int>(std::nearbyint(lines[0].x1 / 15));
    const int y = static_cast<int>(std::nearbyint(lines[0].y1 / 15));
    EXPECT_EQ(at(x, y), kWhite);
    EXPECT_EQ(platform::GetPixel(c.PicPaint.Picture(), x, y), kWhite) << "committed";
    EXPECT_EQ(at(c.PicPaint.pixelWidth() / 2, c.PicPaint.pixelHeight() / 2), kBlack) << "the centre stays clear";
}

// Styles 0 to 2 in blue over a committed canvas with a mark drawn on it since.
// Diamonds leave the corners as they were shown; boxes cover everything;
// circles clear to the committed picture first. Each ends committed, with
// the canvas as it was in the undo pictures.
TEST_F(ActionButtonTest, CanvasGradientsFillTheCanvasInEachStyle)
{
    const int w = c.PicPaint.pixelWidth(), h = c.PicPaint.pixelHeight();
    ASSERT_EQ(w, 800);
    ASSERT_EQ(h, 584);
    struct Probe {
        int x, y;
        platform::Colour colour;
    };
    struct Case {
        const char* name;
        int style;
        std::vector<Probe> probes;
    };
    const platform::Colour blue254 = platform::RGB(0, 0, 254);
    const Case cases[] = {
        // 256 rings, black outside rising to 254 at the centre; the pen is 8
        // wide and the rings 1.6 pixels apart across, so the left corner of
        // the outer ring shows the third ring, the first in colour.
        {"diamonds", 0, {{400, 292, blue254}, {0, 292, platform::RGB(0, 0, 1)}, {0, 0, kOld}, {5, 5, kMark}}},
        // 101 boxes, 2 brighter each and 4 pixels in: 200 at the centre,
        // black at the rim.
        {"boxes", 1,
         {{400, 292, platform::RGB(0, 0, 200)}, {0, 292, kBlack}, {0, 0, kBlack}, {5, 5, platform::RGB(0, 0, 2)}}},
        // Rings from full blue by the centre to black at 257 units of 1.5625
        // pixels; beyond them the picture as the undo pictures committed it.
        {"circles", 2, {{401, 292, platform::RGB(0, 0, 255)}, {0, 292, kBlack}, {0, 0, kOld}, {5, 5, kMark}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        choose(c.mtCvShapes);
        c.vVal1.setValue(k.style);
        BaseColorIndex = 3;
        fillCanvas(kOld);
        // The boxes draw with the canvas's pen as they find it.
        c.PicPaint.setDrawWidth(1);
        markCanvas();
        c.cCan_Click();
        EXPECT_TRUE(undoHoldsMark());
        for (const Probe& p : k.probes) {
            SCOPED_TRACE(testing::Message() << "(" << p.x << ", " << p.y << ")");
            EXPECT_EQ(at(p.x, p.y), p.colour);
            EXPECT_EQ(platform::GetPixel(c.PicPaint.Picture(), p.x, p.y), p.colour) << "committed";
        }
        EXPECT_DOUBLE_EQ(c.PicPaint.ScaleWidth(), c.PicPaint.Width());
        EXPECT_DOUBLE_EQ(c.PicPaint.ScaleHeight(), c.PicPaint.Height());
    }
}

// The circles leave the canvas on their 512 scale; the next drawing must find
// it back in twips, or the blend's lines land 512 units across the canvas.
TEST_F(ActionButtonTest, AfterTheCirclesTheNextDrawingHasTheCanvasInTwips)
{
    choose(c.mtCvShapes);
    c.vVal1.setValue(2);
    BaseColorIndex = 3;
    c.cCan_Click();
    ASSERT_EQ(at(401, 292), platform::RGB(0, 0, 255));

    const platform::Colour fore = platform::RGB(10, 200, 40), back = platform::RGB(250, 3, 131);
    linearBlend(fore, back, false);
    c.cCan_Click();
    const int h = c.PicPaint.pixelHeight();
    for (int y : {0, 1, 2, 100, h / 2, h - 1}) {
        SCOPED_TRACE(testing::Message() << "row " << y);
        EXPECT_EQ(at(300, y), blendAt(y, h * 15, fore, back));
    }
}

TEST_F(ActionButtonTest, TheLinearBlendLinesHaveTheirColoursAcrossOrDownTheCanvas)
{
    const platform::Colour fore = platform::RGB(10, 200, 40), back = platform::RGB(250, 3, 131);
    const int w = c.PicPaint.pixelWidth(), h = c.PicPaint.pixelHeight();
    ASSERT_EQ(w * 15, c.PicPaint.Width());
    ASSERT_EQ(h * 15, c.PicPaint.Height());
    for (bool vertical : {true, false}) {
        SCOPED_TRACE(vertical ? "vertical lines" : "horizontal lines");
        linearBlend(fore, back, vertical);
        c.cCan_Click();
        const int length = vertical ? w : h, across = vertical ? h : w;
        const int end = length * 15;
        for (int p : {0, 1, 2, length / 2, length - 2, length - 1}) {
            SCOPED_TRACE(testing::Message() << "pixel " << p);
            const platform::Colour want = blendAt(p, end, fore, back);
            for (int q : {0, across / 3, across - 1}) {
                const int x = vertical ? p : q, y = vertical ? q : p;
                EXPECT_EQ(at(x, y), want);
                EXPECT_EQ(platform::GetPixel(c.PicPaint.Picture(), x, y), want) << "committed";
            }
        }
        EXPECT_EQ(at(0, 0), fore) << "the first line has the drawing colour exactly";
    }
}

TEST_F(ActionButtonTest, TheLinearBlendLeavesItsStateBehind)
{
    linearBlend(platform::RGB(77, 1, 2), platform::RGB(3, 4, 5), true);
    c.vPencil.setValue(3);
    LastX = LastY = 500;
    c.cCan_Click();
    EXPECT_EQ(LastX, 1);
    EXPECT_EQ(LastY, 1);
    EXPECT_EQ(c.IntPointX, c.PicPaint.Width());
    EXPECT_EQ(c.IntPointY, c.PicPaint.Height());
    EXPECT_EQ(CurRed, 77);
    EXPECT_EQ(c.PicPaint.DrawWidth(), 3);
}

TEST_F(ActionButtonTest, ALinearBlendOfOneColourFillsTheWholeCanvas)
{
    const platform::Colour colour = platform::RGB(90, 140, 210);
    for (bool vertical : {true, false}) {
        SCOPED_TRACE(vertical ? "vertical lines" : "horizontal lines");
        linearBlend(colour, colour, vertical);
        markCanvas();
        c.cCan_Click();
        EXPECT_EQ(countOf(colour), c.PicPaint.pixelWidth() * c.PicPaint.pixelHeight());
    }
}

TEST_F(ActionButtonTest, ACanvasWiderThan2184PixelsGetsTheBlendToo)
{
    const platform::Colour fore = platform::RGB(0, 0, 0), back = platform::RGB(240, 120, 60);
    linearBlend(fore, back, true);
    FilePath = QStringLiteral("Untitled.bmp");
    c.PicPaint.setWidth(2400 * 15.0);
    c.PicPaint.setHeight(40 * 15.0);
    c.Form_Resize();
    ASSERT_EQ(c.PicPaint.pixelWidth(), 2400);
    c.cCan_Click();
    for (int x : {1, 2190, 2399}) {
        SCOPED_TRACE(testing::Message() << "x " << x);
        EXPECT_EQ(at(x, 20), blendAt(x, 2400 * 15, fore, back));
    }
    EXPECT_EQ(c.IntPointX, 36000);
}

TEST_F(ActionButtonTest, AModeWithoutAStepOnlyCommitsTheCanvas)
{
    for (platform::MenuItem* item : {&c.mPencil, &c.mSelRect}) {
        SCOPED_TRACE(item->Caption().toStdString());
        fillCanvas(kBlack);
        choose(*item);
        markCanvas();
        c.cCan_Click();
        EXPECT_TRUE(committedMark());
        EXPECT_FALSE(undoHoldsMark());
    }
}

TEST_F(ActionButtonTest, AClickWhileAPacedDrawingRunsIsIgnored)
{
    linearBlend(platform::RGB(9, 9, 9), platform::RGB(200, 200, 200), true);
    markCanvas();
    c.PacedDrawing = true;
    c.cCan_Click();
    EXPECT_EQ(at(5, 5), kMark);
    EXPECT_FALSE(undoHoldsMark());
    EXPECT_FALSE(committedMark());
    c.PacedDrawing = false;
    c.cCan_Click();
    EXPECT_NE(at(5, 5), kMark);
}

TEST_F(ActionButtonTest, ThePointerOverTheButtonSetsItsHintsByMode)
{
    struct Case {
        const char* name;
        platform::MenuItem FrmCanvas::*item;
        int option;
        const char* tip;  // null: left as it was
        const char* help; // null: left as it was; "joke": a line of its own
    };
    const Case cases[] = {
        {"GeoSpiralz, full size", &FrmCanvas::mSpir2, 0, "Click to draw full spiral", nullptr},
        {"GeoSpiralz, mini", &FrmCanvas::mSpir2, 1, "", nullptr},
        {"Paint w/Pix", &FrmCanvas::mPwp, 0, "Click to select new image", "joke"},
        {"Canvas Gradients", &FrmCanvas::mtCvShapes, 0, "Click to draw gradient", "Click to draw gradient"},
        {"Pencil", &FrmCanvas::mPencil, 0, nullptr, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        choose(c.*k.item);
        c.ckVal.setValue(k.option);
        c.cCan.setToolTipText(QStringLiteral("old tip"));
        c.lHelp.setCaption(QStringLiteral("old help"));
        c.cCan_MouseMove(0, 0, 10, 10);
        EXPECT_EQ(c.cCan.ToolTipText(), k.tip ? QString::fromLatin1(k.tip) : QStringLiteral("old tip"));
        if (!k.help)
            EXPECT_EQ(c.lHelp.Caption(), QStringLiteral("old help"));
        else if (QLatin1String(k.help) == QLatin1String("joke"))
            EXPECT_TRUE(!c.lHelp.Caption().isEmpty() && c.lHelp.Caption() != QLatin1String("old help") &&
                        c.lHelp.Caption() != c.cCan.ToolTipText())
                << c.lHelp.Caption().toStdString();
        else
            EXPECT_EQ(c.lHelp.Caption(), QString::fromLatin1(k.help));
    }
}

TEST_F(ActionButtonTest, TheButtonShowsAnIconThatFitsIt)
{
    const QImage icon = c.cCan.Picture();
    ASSERT_FALSE(icon.isNull());
    EXPECT_TRUE(c.cCan.Caption().isEmpty());
    EXPECT_LE(icon.width(), c.cCan.Width() / 15 - 4);
    EXPECT_LE(icon.height(), c.cCan.Height() / 15 - 4);
    // Not a blank square: several opaque colours.
    QSet<QRgb> colours;
    const QImage argb = icon.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(row[x]) == 255)
                colours.insert(row[x]);
    }
    EXPECT_GE(colours.size(), 4);
}
