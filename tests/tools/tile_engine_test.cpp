// The tiler's engine: what each style lays into which cell, the mirrored
// copies and the edge strips, the style captions, the refusal without a
// second picture and a run stopped by an error.
#include "support/expected_errors.h"
#include "tools/fake_main_window.h"
#include "tools/tile/frm_tile.h"
#include "tools/tile/tile_engine.h"

#include <array>

using namespace tools::tile;

namespace {

// A 4 x 3 tile whose every pixel differs, so a copy that is shifted,
// mirrored or cut shows at once; `blue` tells picture one from picture two.
QImage tilePicture(int blue)
{
    QImage img(4, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < 4; ++x)
            row[x] = qRgb(40 + 50 * x, 40 + 60 * y, blue);
    }
    return img;
}

QImage solid(QSize size, QRgb c)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

QRgb at(const QImage& img, int x, int y) { return reinterpret_cast<const QRgb*>(img.constScanLine(y))[x] | 0xFF000000u; }

constexpr QRgb kBack = 0xFF0A0B0C;       // the canvas's back colour (an emptied result)
constexpr QRgb kBackground = 0xFF102030; // the tiler's background picture
constexpr int kPicture1 = 0, kPicture2 = 200;

class TileEngineTest : public ToolsTest {
protected:
    TileEngineTest() { frmTile().pLO.setBackColor(0x0C0B0A); } // 0x00BBGGRR
    platform::PictureBox& pLO() { return frmTile().pLO; }

    // A canvas of the given size with the inputs most cases use: both
    // pictures, a background of the same size, counts from the bars.
    TileInputs inputs(int style, QSize canvas)
    {
        pLO().setPicture(solid(canvas, 0xFF777777));
        TileInputs in;
        in.TileStyle = style;
        in.vTW = 3;
        in.vTH = 3;
        in.ckVals = false;
        in.ckClr = true;
        in.ckBG = true;
        in.pStash = solid(canvas, kBackground);
        in.iPre1 = tilePicture(kPicture1);
        in.iPre2 = tilePicture(kPicture2);
        in.lT2ToolTip = QStringLiteral("1");
        return in;
    }
};

// Three by three cells of 4 x 3 pixels on a 14 x 11 canvas: the fourth
// column (x 12 and 13) and row (y 9 and 10) are the edge strips, which hold
// the first two columns or rows of whatever lands there. Per cell, rows top
// to bottom: 1 picture one, M picture one mirrored, 2 picture two, . open
// (the background for the styles that look at it, else the emptied canvas).
struct StyleCase {
    int style;
    std::array<const char*, 4> cells;
};

const StyleCase kStyleCases[] = {
    {0, {"1111", "1111", "1111", "1111"}},
    {1, {"MMM.", "MMM.", "MMM.", "MMM."}}, // mirrored copies never reach the right strip
    {2, {"1.1.", ".1.1", "1.1.", ".1.1"}},
    {3, {"1M1M", "1M1M", "1M1M", "1M1M"}},
    {4, {"1111", "....", "1111", "...."}},
    {5, {"1.1.", "1.1.", "1.1.", "1.1."}},
    {6, {"1M11", ".M..", "1M11", ".M.."}},
    {7, {"MMM.", "1.1.", "MMM.", "1.1."}},
    {8, {"1.1.", ".M.M", "1M1M", ".M.M"}}, // row 0 keeps its odd columns open
    {9, {"2121", "1212", "2121", "1212"}},
    {10, {"1111", "1212", "1111", "1212"}},
    {11, {"2222", "1111", "2222", "1111"}},
    {12, {"2121", "2121", "2121", "2121"}},
    {13, {"1.1.", ".2.2", "1.1.", ".2.2"}},
};

} // namespace

TEST_F(TileEngineTest, EachStyleLaysItsCellsMirrorsAndEdgeStrips)
{
    const QImage one = tilePicture(kPicture1), two = tilePicture(kPicture2);
    for (const StyleCase& sc : kStyleCases) {
        SCOPED_TRACE(sc.style);
        const TileRun run = TileImages(inputs(sc.style, QSize(14, 11)), pLO());
        ASSERT_EQ(run.outcome, TileOutcome::Finished);
        EXPECT_EQ(run.TilesWide, 3);
        EXPECT_EQ(run.TilesHigh, 3);
        EXPECT_EQ(run.cellWidth, 60.0);
        EXPECT_EQ(run.cellHeight, 45.0);

        const QImage& img = pLO().Image();
        ASSERT_EQ(img.size(), QSize(14, 11));
        const QRgb open = tileStyleInfo(sc.style).looksAtBackground ? kBackground : kBack;
        for (int y = 0; y < 11; ++y) {
            for (int x = 0; x < 14; ++x) {
                const int r = std::min(y / 3, 3), c = std::min(x / 4, 3);
                const int tx = x - 4 * c, ty = y - 3 * r;
                QRgb want = open;
                switch (sc.cells[r][c]) {
                case '1': want = at(one, tx, ty); break;
                case 'M': want = at(one, 3 - tx, ty); break;
                case '2': want = at(two, tx, ty); break;
                }
                ASSERT_EQ(at(img, x, y), want) << "at " << x << ", " << y << " (cell " << r << ", " << c << ")";
            }
        }
    }
}

TEST_F(TileEngineTest, CellsAreWholePixelsWithTheRemainderInTheEdgeStrips)
{
    // 641 pixels (9615 twips) in two columns: 320-pixel cells, the copies
    // anchored at multiples of 320 with no seam, the last pixel column the
    // strip; each 4-pixel tile column becomes 80 pixels.
    struct Case {
        int style;
        QRgb at319, at320, at640;
    };
    const QImage one = tilePicture(kPicture1);
    const Case cases[] = {
        {0, at(one, 3, 0), at(one, 0, 0), at(one, 0, 0)},
        {1, at(one, 0, 0), at(one, 3, 0), kBack}, // the right strip stays open
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        TileInputs in = inputs(c.style, QSize(641, 7));
        in.vTW = in.vTH = 2;
        const TileRun run = TileImages(in, pLO());
        ASSERT_EQ(run.outcome, TileOutcome::Finished);
        EXPECT_EQ(run.cellWidth, 320 * 15.0);
        EXPECT_EQ(run.cellHeight, 3 * 15.0);
        const QImage& img = pLO().Image();
        EXPECT_EQ(at(img, 319, 0), c.at319);
        EXPECT_EQ(at(img, 320, 0), c.at320);
        EXPECT_EQ(at(img, 640, 0), c.at640);
        EXPECT_EQ(at(img, 79, 0), c.style == 0 ? at(one, 0, 0) : at(one, 3, 0));
        EXPECT_EQ(at(img, 80, 0), c.style == 0 ? at(one, 1, 0) : at(one, 2, 0));
        // The bottom strip (row 6) holds the tile's first row.
        EXPECT_EQ(at(img, 0, 6), at(img, 0, 0));
    }
}

TEST_F(TileEngineTest, CellsBeyondASmallCanvasAreLeftOut)
{
    // Twelve by twelve one-pixel cells on a 5 x 4 canvas: most copies lie
    // wholly outside it.
    TileInputs in = inputs(3, QSize(5, 4));
    in.vTW = in.vTH = 12;
    in.iPre1 = solid(QSize(4, 3), 0xFF00FF00);
    const TileRun run = TileImages(in, pLO());
    ASSERT_EQ(run.outcome, TileOutcome::Finished);
    EXPECT_EQ(run.cellWidth, 15.0);
    const QImage& img = pLO().Image();
    ASSERT_EQ(img.size(), QSize(5, 4));
    for (QPoint p : {QPoint(0, 0), QPoint(4, 0), QPoint(0, 3), QPoint(4, 3)})
        EXPECT_EQ(at(img, p.x(), p.y()), 0xFF00FF00u) << p.x() << ", " << p.y();
}

TEST_F(TileEngineTest, CountsComeFromTheBarsOrThePreset)
{
    struct Case {
        int style;
        bool ckVals;
        int wide, high;
    };
    const Case cases[] = {
        {0, true, 5, 4}, {1, true, 5, 4}, // the first two styles ignore the preset
        {2, true, 7, 7}, {13, true, 7, 7}, {2, false, 5, 4}, {13, false, 5, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.style << (c.ckVals ? " preset" : " bars"));
        TileInputs in = inputs(c.style, QSize(70, 56));
        in.vTW = 5;
        in.vTH = 4;
        in.ckVals = c.ckVals;
        const TileRun run = TileImages(in, pLO());
        ASSERT_EQ(run.outcome, TileOutcome::Finished);
        EXPECT_TRUE(run.countsSet);
        EXPECT_EQ(run.TilesWide, c.wide);
        EXPECT_EQ(run.TilesHigh, c.high);
        EXPECT_EQ(run.cellWidth, 70 / c.wide * 15.0);
        EXPECT_EQ(run.cellHeight, 56 / c.high * 15.0);
    }
}

TEST_F(TileEngineTest, WithoutEmptyingOpenCellsKeepTheEarlierResultAndNothingIsCommitted)
{
    TileRun run = TileImages(inputs(0, QSize(14, 11)), pLO());
    ASSERT_EQ(run.outcome, TileOutcome::Finished);
    pLO().commit();
    const QImage first = pLO().Picture().copy();

    // Style 4 over it with picture two, neither emptied nor on the background.
    TileInputs in;
    in.TileStyle = 4;
    in.vTW = in.vTH = 3;
    in.ckVals = false;
    in.ckClr = false;
    in.ckBG = false;
    in.iPre1 = tilePicture(kPicture2);
    run = TileImages(in, pLO());
    ASSERT_EQ(run.outcome, TileOutcome::Finished);
    const QImage& img = pLO().Image();
    EXPECT_EQ(at(img, 5, 1), at(tilePicture(kPicture2), 1, 1)); // row 0: the new tiles
    EXPECT_EQ(at(img, 5, 4), at(first, 5, 4));                   // row 1: the earlier tiles
    EXPECT_EQ(pLO().Picture(), first);                           // drawn, not committed
}

TEST_F(TileEngineTest, EveryStyleHasItsCaptionAndLongName)
{
    struct Case {
        int style;
        const char* caption;
        const char* toolTip;
        bool needsTwo;
    };
    const Case cases[] = {
        {0, "Single Normal", "Single Normal", false},
        {1, "Single Mirror", "Single Mirror", false},
        {2, "Single Checkered", "Single Checkered", false},
        {3, "Full Alt Rev", "Full Alterenating Reversed", false},
        {4, "Single Horizontal", "Single Horizontal", false},
        {5, "Single Vertical", "Single Vertical", false},
        {6, "Sngl Chkr Rev1", "Single Checkered Reversed # 1", false},
        {7, "Sngl Chkr Rev2", "Single Checkered Reversed # 2", false},
        {8, "Sngl Chkr Rev3", "Single Checkered Reversed # 3", false},
        {9, "Dbl Laced", "Double Interaced", true},
        {10, "Dbl Wrap 2nd", "Double Wrap Around Second Image", true},
        {11, "Dbl Horizontal", "Double Horizontal", true},
        {12, "Dbl Vertical", "Double Vertical", true},
        {13, "Dbl Checkered", "Double Checkered", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        const TileStyleInfo& info = tileStyleInfo(c.style);
        EXPECT_STREQ(info.caption, c.caption);
        EXPECT_STREQ(info.toolTip, c.toolTip);
        EXPECT_EQ(info.needsSecondImage, c.needsTwo);
    }
    EXPECT_THROW(tileStyleInfo(14), std::out_of_range);
}

TEST_F(TileEngineTest, TheTwoImageStylesRefuseWithoutPictureTwoAndLeaveTheCanvas)
{
    for (int style = 9; style <= 13; ++style) {
        SCOPED_TRACE(style);
        services.messages.clear();
        TileInputs in = inputs(style, QSize(14, 11));
        in.lT2ToolTip.clear();
        const QImage before = pLO().Image().copy();
        const TileRun run = TileImages(in, pLO()); // ckClr is checked: still untouched
        EXPECT_EQ(run.outcome, TileOutcome::Refused);
        EXPECT_FALSE(run.countsSet);
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].second, QStringLiteral("Second image has not been loaded"));
        EXPECT_EQ(pLO().Image(), before);
    }
    // The single-image styles do not ask for picture two.
    services.messages.clear();
    TileInputs in = inputs(8, QSize(14, 11));
    in.lT2ToolTip.clear();
    EXPECT_EQ(TileImages(in, pLO()).outcome, TileOutcome::Finished);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(TileEngineTest, AnErrorMidRunIsReportedAsAFailureAndKeepsWhatWasDone)
{
    // Picture two marked as loaded but with no pixels: the run has emptied
    // the canvas when it finds out.
    expectTrappedErrors(2);
    struct Case {
        int style;
        bool noPictureOne;
    };
    for (const Case c : {Case{9, false}, Case{0, true}}) {
        SCOPED_TRACE(c.style);
        TileInputs in = inputs(c.style, QSize(14, 11));
        if (c.noPictureOne)
            in.iPre1 = QImage();
        else
            in.iPre2 = QImage();
        const TileRun run = TileImages(in, pLO());
        EXPECT_EQ(run.outcome, TileOutcome::Failed);
        EXPECT_TRUE(run.countsSet);
        EXPECT_TRUE(services.messages.empty());
        EXPECT_EQ(at(pLO().Image(), 0, 0), kBack);
        EXPECT_EQ(at(pLO().Image(), 13, 10), kBack);
    }
}

TEST_F(TileEngineTest, EveryOutcomeEndsTheBusyTextsAndOnlyAFinishedRunOffersItsResult)
{
    struct Case {
        TileOutcome outcome;
        const char* hint;
        bool result;
        std::optional<QString> caption; // none: the caption from before the run
    };
    const Case cases[] = {
        {TileOutcome::Finished, "Finished", true, QStringLiteral(" Brindlewick TileSetter")},
        {TileOutcome::Refused, "Not tiled: this style needs a second image", false, std::nullopt},
        {TileOutcome::Failed, "Tiling failed: the image could not be tiled", false,
         QStringLiteral(" Brindlewick TileSetter")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hint);
        const TileRunEnd end = endOfRun(c.outcome);
        EXPECT_EQ(end.hint, QString::fromLatin1(c.hint));
        EXPECT_EQ(end.caption, c.caption);
        EXPECT_EQ(end.showResultMenus, c.result);
        EXPECT_EQ(end.resultReady, c.result);
    }
}
