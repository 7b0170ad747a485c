// The status line names the brush shape the first bar picks.
#include "support/canvas_fixture.h"

namespace {
struct BrushNameTest : CanvasTest {
    FrmCanvas& c = f();
};
} // namespace

TEST_F(BrushNameTest, TheBarShowsEachShapesCaptionAsWritten)
{
    c.mBrushes.choose();
    struct Case {
        int value;
        const char* caption;
    };
    // The odd ones: spaces that come and go, a misspelling, fractions.
    const Case cases[] = {{0, "Horizontal"}, {15, "Star IV"},     {16, "StarV"},     {17, "Star VI"},
                          {20, "Diamond II"}, {21, "DiamondIII"}, {23, "ButterflyII"}, {27, "Stick man"},
                          {35, "Yeild Sign"}, {45, "Slice2"},     {46, "1/4"},       {48, "3/4"},
                          {55, "Scope"}};
    for (const Case& k : cases) {
        c.vVal1.setValue(k.value);
        EXPECT_EQ(c.BrushShape, k.value);
        EXPECT_EQ(c.lStats.Caption(), QString::fromLatin1(k.caption)) << k.value;
    }
}

TEST_F(BrushNameTest, AShapePastTheTableLeavesTheStatusLine)
{
    c.mBrushes.choose();
    c.vVal1.setValue(12);
    c.BrushShape = 56;
    c.ShowBrushShapeName();
    EXPECT_EQ(c.lStats.Caption(), QStringLiteral("Star I"));
}
