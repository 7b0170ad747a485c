/*
 * Checks the shadow-text panel: where its controls sit, how a left drag over the preview box sets
 * the shadow offset, and how the size bar, the font list and the right-release style steps reach
 * both the canvas and the preview. It also checks that the stamp on the canvas puts the shadow at
 * the same pixel shift the preview shows. The fixture enters the shadow mode with green text over
 * a red shadow. expectPreview prints the expected picture on a scratch box and compares it pixel
 * by pixel, while shadowShift reads the offset back from any box's pixels, so preview and canvas
 * can be compared without knowing their scales.
 */
#include "support/paint_mode_fixture.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

using namespace ModGarvoth;
using platform::PictureBox;

namespace {
// Colours keep red in the low byte, so 0x0000FF is pure red and 0x00FF00 pure green.
constexpr platform::Colour kRed = 0x0000FF, kGreen = 0x00FF00;
const QString kSample = QStringLiteral("AaBbCc");
// The exact caption that any mouse move over the preview must leave in the help label, whatever
// the buttons.
const QString kMoveHelp = QStringLiteral("Set Shadow Offset by holding left mouse button and moving over picture box");

// How far the shadow (back colour) lies from the text (fore colour): the one
// shift, up to 100 pixels either way, that lands every shadow pixel left
// uncovered on a text pixel. Shadow pixels cut off by the box's edges simply
// are not there, so a shadow partly outside still gives its shift.
std::optional<QPoint> shadowShift(const PictureBox& box, platform::Colour shadow, platform::Colour text)
{
    // Only the RGB bits are compared; masking with 0xFFFFFF drops the alpha byte.
    const QImage img = ScratchBox::rgb(box);
    const QRgb s = platform::toPixel(shadow) & 0xFFFFFF, t = platform::toPixel(text) & 0xFFFFFF;
    std::vector<QPoint> shadowPixels;
    for (int y = 0; y < img.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if ((row[x] & 0xFFFFFF) == s)
                shadowPixels.emplace_back(x, y);
    }
    // With no shadow pixels, std::all_of would be true for every candidate shift, so this returns
    // nothing instead of reporting an ambiguity.
    if (shadowPixels.empty())
        return std::nullopt;
    std::optional<QPoint> found;
    // There are 201 x 201 candidate shifts, and each is tested against every shadow pixel.
    for (int dy = -100; dy <= 100; ++dy)
        for (int dx = -100; dx <= 100; ++dx) {
            const bool fits = std::all_of(shadowPixels.begin(), shadowPixels.end(), [&](QPoint p) {
                // q is where the matching text pixel must lie: the shadow pixel moved back by the
                // shift.
                const QPoint q = p - QPoint(dx, dy);
                return img.rect().contains(q) &&
                       (reinterpret_cast<const QRgb*>(img.constScanLine(q.y()))[q.x()] & 0xFFFFFF) == t;
            });
            if (fits) {
                // A second shift that fits makes the answer ambiguous, so the caller's ASSERT
                // fails instead of silently getting the first match.
                if (found)
                    return std::nullopt; // not one shift
                found = QPoint(dx, dy);
            }
        }
    return found;
}

struct ShadowPreviewTest : PaintModeTest {
    ScratchBox sb;

    ShadowPreviewTest()
    {
        // The mode is chosen first, and the colours are set after it.
        choose(c.mShadTx);
        // The preview takes the colours as they are; the stamp steps the
        // Standard colour mode first, which takes the fore colour's box.
        c.lForclr.setBackColor(kGreen);
        // Green text over a red shadow, matching the kGreen and kRed that expectPreview paints.
        CurForeColor = kGreen;
        CurBackColor = kRed;
    }

    // What the preview should show: the sample in the back colour at a
    // quarter of the box plus the offset, then in the fore colour at the quarter.
    void expectPreview(double offsetX, double offsetY)
    {
        sb.like(c.pShadTest);
        // These are quarters of the preview's size in twips, since the panel test shows the
        // preview uses the twips scale.
        const double qx = c.pShadTest.Width() / 4, qy = c.pShadTest.Height() / 4;
        // The shadow is printed before the text, so the green covers any red where they overlap.
        for (auto [x, y, colour] : {std::tuple{qx + offsetX, qy + offsetY, kRed}, std::tuple{qx, qy, kGreen}}) {
            sb.box.setCurrentX(x);
            sb.box.setCurrentY(y);
            sb.box.setForeColor(colour);
            sb.box.Print(kSample);
        }
        // Guards against a pass that comes from comparing two blank boxes.
        ASSERT_GT(ScratchBox::count(sb.box, kGreen), 0);
        QPoint first;
        EXPECT_EQ(sb.differences(c.pShadTest, &first), 0) << "first at " << first.x() << ", " << first.y();
    }
};
} // namespace

TEST_F(ShadowPreviewTest, ThePanelsControlsStandWhereDesigned)
{
    struct Place {
        platform::Control* control;
        double left, top, width, height;
    };
    for (const Place& p : std::vector<Place>{{&c.pShadTest, 120, 0, 1215, 975},
                                             {&c.vShad, 120, 1080, 375, 375},
                                             {&c.lShadFnt, 540, 1200, 375, 255},
                                             {&c.ckShaDraw, 1080, 1200, 215, 215},
                                             {&c.lstShad, 120, 1560, 1215, 810},
                                             {&c.Text2, 120, 2520, 1215, 285}}) {
        const std::string name = p.control->Name().toStdString();
        EXPECT_EQ(&p.control->parent(), static_cast<platform::Container*>(&c.fShad)) << name;
        EXPECT_EQ(p.control->Left(), p.left) << name;
        EXPECT_EQ(p.control->Top(), p.top) << name;
        EXPECT_EQ(p.control->Width(), p.width) << name;
        EXPECT_EQ(p.control->Height(), p.height) << name;
        // Each control's bottom edge stays within the frame's height.
        EXPECT_LE(p.control->Top() + p.control->Height(), c.fShad.Height()) << name;
    }
    EXPECT_EQ(c.pShadTest.BackColor(), kBlack);
    EXPECT_EQ(c.pShadTest.ScaleMode(), PictureBox::Twips);
    EXPECT_EQ(c.lShadFnt.Caption(), QStringLiteral("12"));
    // Min 96 above Max 12 puts the largest size at the bar's top end; an arrow click towards Min
    // raises the size by SmallChange, 12 to 14.
    EXPECT_EQ(c.vShad.Min(), 96);
    EXPECT_EQ(c.vShad.Max(), 12);
    EXPECT_EQ(c.vShad.SmallChange(), 2);
    EXPECT_EQ(c.vShad.LargeChange(), 2);
    EXPECT_EQ(c.vShad.Value(), 12);
}

TEST_F(ShadowPreviewTest, BeforeAnyDragOnlyTheSampleShows)
{
    c.DrawShadowPreview();
    EXPECT_EQ(c.pShadTest.FontName(), c.PicPaint.FontName());
    EXPECT_EQ(c.pShadTest.FontSize(), 12);
    expectPreview(0, 0);
    // At offset 0 the green sample covers every red shadow pixel.
    EXPECT_EQ(ScratchBox::count(c.pShadTest, kRed), 0) << "the shadow lies under the sample";
}

TEST_F(ShadowPreviewTest, ALeftDragSetsTheOffsetToThePointerInWholeTwips)
{
    struct Case {
        float x, y;
        std::int32_t offsetX, offsetY;
    };
    // The box's centre, and halves rounded to even both ways.
    for (const Case& k : {Case{607.5f, 487.5f, 608, 488}, Case{606.5f, 486.5f, 606, 486}, Case{0, 0, 0, 0}}) {
        SCOPED_TRACE(k.x);
        c.lHelp.setCaption(QString());
        c.pShadTest.MouseMove(1, 0, k.x, k.y);
        EXPECT_EQ(c.ShadowOffsetX, k.offsetX);
        EXPECT_EQ(c.ShadowOffsetY, k.offsetY);
        EXPECT_EQ(c.lHelp.Caption(), kMoveHelp);
        expectPreview(k.offsetX, k.offsetY);
    }
}

TEST_F(ShadowPreviewTest, AMoveWithoutTheLeftButtonAloneOnlyShowsTheHelp)
{
    // A move with the left button fixes the offset at 300, 200 and draws the preview that every
    // later move must leave untouched.
    c.pShadTest_MouseMove(1, 0, 300, 200);
    const QImage before = c.pShadTest.Image();
    // The value 3 includes the left button's bit and still does not drag: only a value of exactly
    // 1 sets the offset.
    for (int buttons : {0, 2, 3, 4}) {
        SCOPED_TRACE(buttons);
        c.lHelp.setCaption(QString());
        c.pShadTest_MouseMove(buttons, 0, 900, 700);
        EXPECT_EQ(c.lHelp.Caption(), kMoveHelp);
        EXPECT_EQ(c.ShadowOffsetX, 300);
        EXPECT_EQ(c.ShadowOffsetY, 200);
        EXPECT_EQ(c.pShadTest.Image(), before);
    }
}

TEST_F(ShadowPreviewTest, TheStampPutsTheShadowWhereThePreviewShowsIt)
{
    c.vShad.setValue(14);
    c.Text2.setText(kSample);
    // This move sets the offset to 608, 488 twips.
    c.pShadTest_MouseMove(1, 0, 607.5f, 487.5f);
    const auto previewShift = shadowShift(c.pShadTest, kRed, kGreen);
    ASSERT_TRUE(previewShift);

    press(20, 20);
    const auto canvasShift = shadowShift(c.PicPaint, kRed, kGreen);
    ASSERT_TRUE(canvasShift);

    // 608 and 488 twips: 40.5 and 32.5 pixels, each end rounded on its own.
    EXPECT_NEAR(previewShift->x(), 40.5, 1);
    EXPECT_NEAR(previewShift->y(), 32.5, 1);
    // An equal pixel shift on both boxes means the canvas stamp converts the twips offset just as
    // the preview does.
    EXPECT_EQ(*canvasShift, *previewShift);
}

TEST_F(ShadowPreviewTest, TheRightReleaseStepsTheStyleOfCanvasAndPreviewTogether)
{
    struct Step {
        bool bold, italic, underline;
        int counter;
    };
    // Odd counters set one style each, even counters clear it again, and after 5 the counter wraps
    // to 0.
    const Step steps[] = {{true, false, false, 1},  {false, false, false, 2}, {false, true, false, 3},
                          {false, false, false, 4}, {false, false, true, 5},  {false, false, false, 0}};
    c.DrawShadowPreview();
    for (const Step& s : steps) {
        c.lstShad.MouseUp(2, 0, 0, 0);
        SCOPED_TRACE(s.counter);
        EXPECT_EQ(c.FontOptionStep, s.counter);
        for (const PictureBox* box : {&c.PicPaint, &c.pShadTest}) {
            EXPECT_EQ(box->FontBold(), s.bold) << box->Name().toStdString();
            EXPECT_EQ(box->FontItalic(), s.italic) << box->Name().toStdString();
            EXPECT_EQ(box->FontUnderline(), s.underline) << box->Name().toStdString();
        }
        if (s.counter == 1)
            expectPreview(0, 0); // drawn again, in bold
    }

    // Neither the left button nor both buttons step it.
    for (int button : {1, 3})
        c.lstShad_MouseUp(button, 0, 0, 0);
    // The releases with buttons 1 and 3 leave the counter at 0 from the last right release.
    EXPECT_EQ(c.FontOptionStep, 0);
    EXPECT_FALSE(c.PicPaint.FontBold());
}

TEST_F(ShadowPreviewTest, TheCounterIsSharedWithTheThreeDTextList)
{
    // A right release on the 3D text's font list takes the first step there.
    c.lstFont_MouseUp(2, 0, 0, 0);
    // After the release on lstFont the counter is 1; bold is set here by hand so the next step has
    // something to clear.
    c.PicPaint.setFontBold(true);
    c.pShadTest.setFontBold(true);
    c.lstShad_MouseUp(2, 0, 0, 0);
    // Step 2 clears bold on the lstShad boxes even though step 1 was taken on the other list.
    EXPECT_EQ(c.FontOptionStep, 2);
    EXPECT_FALSE(c.PicPaint.FontBold());
    EXPECT_FALSE(c.pShadTest.FontBold());
    EXPECT_TRUE(c.pPix.FontBold()) << "only the boxes of the list released on";
}

TEST_F(ShadowPreviewTest, TheSizeBarSetsCanvasPreviewAndReadOut)
{
    struct Case {
        int value;
        const char* caption;
    };
    // Its top end and its bottom end.
    for (const Case& k : {Case{96, "96"}, Case{12, "12"}}) {
        // Setting the value alone updates the canvas, the preview and the read-out.
        c.vShad.setValue(k.value);
        EXPECT_EQ(c.PicPaint.FontSize(), k.value);
        EXPECT_EQ(c.pShadTest.FontSize(), k.value);
        EXPECT_EQ(c.lShadFnt.Caption(), QString::fromLatin1(k.caption));
    }
    // One arrow click up from the bottom.
    c.vShad.clickArrowTowardsMin();
    EXPECT_EQ(c.vShad.Value(), 14) << "the upper arrow raises the size";
    EXPECT_EQ(c.PicPaint.FontSize(), 14);
    expectPreview(0, 0);
}

TEST_F(ShadowPreviewTest, ThumbDragSizesOnlyThePreviewUntilItEnds)
{
    const double canvasSize = c.PicPaint.FontSize();
    std::vector<std::tuple<double, double, QString>> seen;
    // The original handler is kept and wrapped, so each scroll event records the preview size,
    // canvas size and read-out just after it ran.
    const auto scroll = c.vShad.Scroll;
    c.vShad.Scroll = [&] {
        scroll();
        seen.emplace_back(c.pShadTest.FontSize(), c.PicPaint.FontSize(), c.lShadFnt.Caption());
    };
    c.vShad.dragThumb({40, 60});
    // One Scroll event per thumb position; in both the canvas keeps its size from before the drag.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_tuple(40.0, canvasSize, QStringLiteral("40")));
    EXPECT_EQ(seen[1], std::make_tuple(60.0, canvasSize, QStringLiteral("60")));
    EXPECT_EQ(c.PicPaint.FontSize(), 60) << "the end of the drag";
}

TEST_F(ShadowPreviewTest, ALeftPressOnAFontNameSetsItOnCanvasAndPreview)
{
    const QString name = c.lstShad.List(1);
    c.lstShad.setListIndex(1);
    c.lstShad.MouseDown(1, 0, 0, 0);
    EXPECT_EQ(c.PicPaint.FontName(), name);
    EXPECT_EQ(c.pShadTest.FontName(), name);
    expectPreview(0, 0);
}

TEST_F(ShadowPreviewTest, APressOnNoNameOrWithAnotherButtonChangesNothing)
{
    // Adds an empty last entry to press on.
    c.lstShad.AddItem(QString());
    c.DrawShadowPreview();
    const QString canvasFont = c.PicPaint.FontName(), previewFont = c.pShadTest.FontName();
    const QImage before = c.pShadTest.Image();
    struct Case {
        int index, button;
    };
    const int empty = c.lstShad.ListCount() - 1;
    // The cases are: no selection, the empty name, the right button, and both buttons.
    for (const Case& k : {Case{-1, 1}, Case{empty, 1}, Case{0, 2}, Case{0, 3}}) {
        SCOPED_TRACE(k.index);
        c.lstShad.setListIndex(k.index);
        c.lstShad_MouseDown(k.button, 0, 0, 0);
        EXPECT_EQ(c.PicPaint.FontName(), canvasFont);
        EXPECT_EQ(c.pShadTest.FontName(), previewFont);
        EXPECT_EQ(c.pShadTest.Image(), before);
    }
}

// An empty black box reads as broken: the preview shows as soon as the mode
// is chosen, with the offset and colours of that moment, and again after the
// text is typed.
TEST_F(ShadowPreviewTest, ThePreviewShowsOnEnteringTheModeAndAfterTyping)
{
    // The shadow mode is left first, so that choosing it again counts as entering it.
    choose(c.mPencil);
    c.ShadowOffsetX = 300;
    c.ShadowOffsetY = 150;
    c.pShadTest.Cls();
    CurForeColor = kGreen;
    CurBackColor = kRed;
    choose(c.mShadTx);
    expectPreview(300, 150);

    c.pShadTest.Cls();
    ASSERT_EQ(ScratchBox::count(c.pShadTest, kGreen), 0);
    // The preview still shows the fixed sample, not the typed text; typing only makes it draw
    // again.
    c.Text2.setText(QStringLiteral("Brindlewick!"));
    expectPreview(300, 150);
}
