// The transparency editor's magnified view: zooming in and back, edits on the
// view reaching the picture, the scroll offsets, the menu items it switches,
// leaving the view before a load, a resize while magnified and large views.
#include "support/test_pictures.h"
#include "platform/gdi.h"
#include "platform/pixel_state.h"
#include "tools/blue/frm_blue.h"
#include "tools/fake_main_window.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <utility>

namespace {

constexpr double kTw = 15; // twips to a pixel
constexpr platform::Colour kRed = 0x0000FF;

// Each pixel as a factor x factor block: what the view must show.
QImage enlarged(const QImage& img, int factor)
{
    QImage big(img.width() * factor, img.height() * factor, QImage::Format_RGB32);
    for (int y = 0; y < big.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(img.constScanLine(y / factor));
        auto* to = reinterpret_cast<QRgb*>(big.scanLine(y));
        for (int x = 0; x < big.width(); ++x)
            to[x] = from[x / factor];
    }
    return big;
}

QImage withPixel(QImage img, int x, int y, platform::Colour c)
{
    platform::SetPixel(img, x, y, c);
    return img;
}

class BlueZoomTest : public ToolsTest {
protected:
    FrmBlue& w() { return frmBlue(); }
    void load(const QImage& img) { w().pBlu.setPicture(img); }
    // The window sized for a viewport of width x height twips.
    void viewport(double width, double height)
    {
        w().setWidth(width + 1215);
        w().setHeight(height + 1035);
        ASSERT_EQ(w().fMax.Width(), width);
        ASSERT_EQ(w().fMax.Height(), height);
    }
    void zoom(int factor) { (factor == 2 ? w().mZoom2 : w().mZoom3).choose(); }
    void normal() { w().mZoom1.choose(); }
    // An edit on the view, drawn on its image as the eraser would.
    void paintOnView(int x, int y, int width, int height, platform::Colour c)
    {
        for (int j = y; j < y + height; ++j)
            for (int i = x; i < x + width; ++i)
                platform::SetPixel(w().pZoom, i, j, c);
    }
    void expectNormalView()
    {
        EXPECT_FALSE(w().pZoom.Visible());
        EXPECT_TRUE(w().pBlu.Visible());
        EXPECT_FALSE(w().vWidth.Visible());
        EXPECT_FALSE(w().vHigh.Visible());
    }
};

} // namespace

TEST_F(BlueZoomTest, ZoomInAndBackLeavesEveryPixelOfThePicture)
{
    const QImage picture = pattern(7, 5);
    for (int factor : {2, 3}) {
        SCOPED_TRACE(factor);
        load(picture);
        zoom(factor);
        EXPECT_EQ(w().ZoomFactor, factor);
        EXPECT_TRUE(w().pZoom.Visible());
        EXPECT_TRUE(w().vWidth.Visible());
        EXPECT_TRUE(w().vHigh.Visible());
        EXPECT_EQ(w().pZoom.Width(), 7 * kTw * factor);
        EXPECT_EQ(w().pZoom.Height(), 5 * kTw * factor);
        EXPECT_EQ(w().pZoom.Image(), enlarged(picture, factor));
        normal();
        expectNormalView();
        EXPECT_EQ(w().pBlu.Image(), picture);
        EXPECT_EQ(w().ZoomFactor, factor) << "Normal keeps the factor";
    }
}

TEST_F(BlueZoomTest, EachBlocksTopLeftPixelGivesThePicturesPixel)
{
    const QImage picture = pattern(7, 5);
    load(picture);
    zoom(3);
    paintOnView(3, 3, 1, 1, kRed);  // top-left of the block of (1, 1)
    paintOnView(7, 4, 2, 2, kRed);  // inside the block of (2, 1), not its top-left
    normal();
    EXPECT_EQ(w().pBlu.Image(), withPixel(picture, 1, 1, kRed));
}

TEST_F(BlueZoomTest, X3WhileAtX2AppliesTheEditsThenBuildsFromThem)
{
    const QImage picture = pattern(7, 5);
    load(picture);
    zoom(2);
    EXPECT_TRUE(w().pBlu.Visible()) << "the first zoom leaves the picture under the view";
    paintOnView(4, 2, 2, 2, kRed); // the block of (2, 1)
    EXPECT_EQ(w().pBlu.Image(), picture) << "edits stay on the view until it is left or rebuilt";

    zoom(3);
    const QImage edited = withPixel(picture, 2, 1, kRed);
    EXPECT_EQ(w().pBlu.Image(), edited);
    EXPECT_FALSE(w().pBlu.Visible()) << "a zoom while zoomed hides the picture";
    EXPECT_EQ(w().pZoom.Width(), 7 * kTw * 3);
    EXPECT_EQ(w().pZoom.Image(), enlarged(edited, 3));

    normal();
    expectNormalView();
    EXPECT_EQ(w().pBlu.Image(), edited);
}

TEST_F(BlueZoomTest, NormalWhileNormalChangesNoPicture)
{
    const QImage picture = pattern(7, 5);
    load(picture);
    zoom(2); // "Normal" is in the menu from the first zoom on
    normal();
    w().pBlu.Line(0, 0, 3 * kTw, 0, kRed); // drawn, not committed
    const QImage drawn = w().pBlu.Image();
    w().shErase.setVisible(true);
    normal();
    expectNormalView();
    EXPECT_EQ(w().pBlu.Picture(), picture);
    EXPECT_EQ(w().pBlu.Image(), drawn);
    EXPECT_FALSE(w().shErase.Visible());
}

TEST_F(BlueZoomTest, ScrollBarsDesignedHiddenFromZeroInSingleTwips)
{
    for (platform::ScrollBar* bar : {&w().vWidth, &w().vHigh}) {
        SCOPED_TRACE(bar->Name().toStdString());
        EXPECT_FALSE(bar->Visible());
        EXPECT_EQ(bar->Min(), 0);
        EXPECT_EQ(bar->SmallChange(), 1);
        EXPECT_EQ(bar->LargeChange(), 1);
    }
    EXPECT_FALSE(w().pZoom.Visible());
    EXPECT_EQ(w().pZoom.Left(), 0);
    EXPECT_EQ(w().pZoom.Top(), 0);
}

TEST_F(BlueZoomTest, ScrollMaximaAreWhatLiesBeyondTheViewportAndNeverBelowZero)
{
    struct Case {
        int pw, ph, factor;
        double portW, portH;
        int maxW, maxH;
    };
    const Case cases[] = {
        {40, 30, 2, 500, 400, 1200 - 500, 900 - 400},
        {40, 30, 3, 500, 400, 1800 - 500, 1350 - 400},
        {20, 10, 2, 500, 400, 600 - 500, 0}, // lower than the viewport: nothing to scroll
        {20, 10, 3, 1000, 800, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pw << "x" << c.ph << " X " << c.factor);
        normal();
        load(pattern(c.pw, c.ph));
        viewport(c.portW, c.portH);
        zoom(c.factor);
        EXPECT_EQ(w().vWidth.Max(), c.maxW);
        EXPECT_EQ(w().vHigh.Max(), c.maxH);
    }
}

TEST_F(BlueZoomTest, ScrollValuesAreTheViewsOffsets)
{
    load(pattern(40, 30));
    viewport(500, 400);
    zoom(2);

    w().vWidth.setValue(100);
    EXPECT_EQ(w().pZoom.Left(), -100);
    w().vWidth.clickArrowTowardsMax();
    EXPECT_EQ(w().pZoom.Left(), -101) << "an arrow moves the view by one twip";
    w().vWidth.clickTrackTowardsMin();
    EXPECT_EQ(w().pZoom.Left(), -100) << "so does a page click";
    w().vHigh.setValue(7);
    w().vHigh.clickArrowTowardsMin();
    EXPECT_EQ(w().pZoom.Top(), -6);

    // While the thumb is dragged only Scroll runs.
    auto widthChange = std::exchange(w().vWidth.Change, nullptr);
    auto highChange = std::exchange(w().vHigh.Change, nullptr);
    w().vWidth.dragThumb({30});
    w().vHigh.dragThumb({250});
    EXPECT_EQ(w().pZoom.Left(), -30);
    EXPECT_EQ(w().pZoom.Top(), -250);
    w().vWidth.Change = widthChange;
    w().vHigh.Change = highChange;
}

TEST_F(BlueZoomTest, ValuesAboveANewMaximumComeDownToIt)
{
    load(pattern(40, 30));
    viewport(500, 400);
    zoom(3);
    w().vWidth.setValue(1300);
    w().vHigh.setValue(950);
    zoom(2);
    EXPECT_EQ(w().vWidth.Value(), 700);
    EXPECT_EQ(w().vHigh.Value(), 500);
    EXPECT_EQ(w().pZoom.Left(), -700);
    EXPECT_EQ(w().pZoom.Top(), -500);

    w().vWidth.setValue(200);
    zoom(3);
    EXPECT_EQ(w().vWidth.Value(), 200) << "a zoom does not reset a value within the range";
    EXPECT_EQ(w().pZoom.Left(), -200);
}

TEST_F(BlueZoomTest, SetSelectionOffWhileZoomedAndNormalShownFromTheFirstZoom)
{
    load(pattern(7, 5));
    EXPECT_FALSE(w().mZoom1.Visible());
    w().mSelect.setEnabled(true); // as after the first erase stroke
    zoom(2);
    EXPECT_FALSE(w().mSelect.Enabled());
    EXPECT_TRUE(w().mZoom1.Visible());
    zoom(3);
    EXPECT_FALSE(w().mSelect.Enabled());
    normal();
    EXPECT_TRUE(w().mSelect.Enabled());
    EXPECT_TRUE(w().mZoom1.Visible()) << "Normal stays in the menu from then on";
}

TEST_F(BlueZoomTest, ZoomCommandsHideTheInstructionsAndTheExplorer)
{
    load(pattern(7, 5));
    for (int factor : {2, 3, 1}) {
        SCOPED_TRACE(factor);
        w().fStruct.setVisible(true);
        w().fX.setVisible(true);
        factor == 1 ? normal() : zoom(factor);
        EXPECT_FALSE(w().fStruct.Visible());
        EXPECT_FALSE(w().fX.Visible());
    }
}

TEST_F(BlueZoomTest, LeavingTheViewAppliesItsEditsAndShowsThePicture)
{
    const QImage picture = pattern(7, 5);
    load(picture);
    zoom(2);
    paintOnView(0, 0, 2, 2, kRed);
    w().shZraser.setVisible(true);
    w().LeaveZoom();
    expectNormalView();
    EXPECT_FALSE(w().shZraser.Visible());
    EXPECT_TRUE(w().mSelect.Enabled());
    EXPECT_EQ(w().pBlu.Image(), withPixel(picture, 0, 0, kRed));
}

TEST_F(BlueZoomTest, APictureLoadedAfterLeavingTheViewIsNotOverwrittenByTheOldView)
{
    const QImage loaded = pattern(9, 4, 200);
    for (int next : {1, 2, 3}) {
        SCOPED_TRACE(next);
        normal();
        load(pattern(7, 5));
        zoom(2);
        w().LeaveZoom();
        load(loaded);
        next == 1 ? normal() : zoom(next);
        if (next != 1) {
            EXPECT_EQ(w().pZoom.Image(), enlarged(loaded, next));
        }
        normal();
        EXPECT_EQ(w().pBlu.Image(), loaded);
    }
}

TEST_F(BlueZoomTest, LeavingWhileNormalChangesNothing)
{
    const QImage picture = pattern(7, 5);
    load(picture);
    w().mSelect.setEnabled(false); // as before the first erase stroke
    w().LeaveZoom();
    expectNormalView();
    EXPECT_FALSE(w().mSelect.Enabled()) << "only leaving a shown view enables Set Selection";
    EXPECT_EQ(w().pBlu.Image(), picture);
}

TEST_F(BlueZoomTest, AResizeWhileZoomedKeepsTheViewAndSetsTheRangesAgain)
{
    const QImage picture = pattern(40, 30);
    load(picture);
    viewport(500, 400);
    zoom(3);
    paintOnView(117, 87, 3, 3, kRed); // the bottom-right pixel's block
    w().vWidth.setValue(1300);
    w().vHigh.setValue(950);

    viewport(900, 700);
    EXPECT_EQ(w().pZoom.Width(), 1800);
    EXPECT_EQ(w().pZoom.Height(), 1350);
    EXPECT_EQ(w().vWidth.Max(), 900);
    EXPECT_EQ(w().vHigh.Max(), 650);
    EXPECT_EQ(w().pZoom.Left(), -900);
    EXPECT_EQ(w().pZoom.Top(), -650);

    viewport(300, 200);
    EXPECT_EQ(w().vWidth.Max(), 1500);
    EXPECT_EQ(w().vHigh.Max(), 1150);
    EXPECT_EQ(w().vWidth.Value(), 900) << "a larger range keeps the value";
    EXPECT_EQ(w().pZoom.Left(), -900);

    normal();
    EXPECT_EQ(w().pBlu.Image(), withPixel(picture, 39, 29, kRed));
}

TEST_F(BlueZoomTest, ScrollRangesBeyondSixteenBitsAreExact)
{
    const QImage picture = pattern(1920, 1080);
    load(picture);
    viewport(9000, 7000);
    zoom(3);
    EXPECT_EQ(w().pZoom.Width(), 86400);
    EXPECT_EQ(w().pZoom.Height(), 48600);
    EXPECT_EQ(w().vWidth.Max(), 86400 - 9000);
    EXPECT_EQ(w().vHigh.Max(), 48600 - 7000);
    w().vWidth.setValue(77400);
    w().vHigh.setValue(41600);
    EXPECT_EQ(w().pZoom.Left(), -77400);
    EXPECT_EQ(w().pZoom.Top(), -41600);
    for (platform::ScrollBar* bar : {&w().vWidth, &w().vHigh}) {
        const auto* view = qobject_cast<QScrollBar*>(bar->widget());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->maximum(), bar->Max()) << "the bar on screen reaches the end too";
        EXPECT_EQ(view->value(), bar->Value());
    }
    normal();
    EXPECT_EQ(w().pBlu.Image(), picture);
}

// The view is made anew into the buffer the last view left, unfilled: every
// pixel is the new picture's, none the last view's or its edits, at either
// factor and after an edit on the view kept in the picture.
TEST_F(BlueZoomTest, EveryViewIsExactlyItsPictureEnlargedWhateverTheLastOneLeft)
{
    QImage first(40, 30, QImage::Format_RGB32), second(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            first.setPixel(x, y, qRgb(x * 6, y * 8, 200));
            second.setPixel(x, y, qRgb(255 - x, y * 3, (x * y) & 0xFF));
        }
    load(first);
    zoom(3);
    EXPECT_TRUE(w().pZoom.Image() == enlarged(first, 3));
    paintOnView(3, 3, 3, 3, kRed); // the block of pixel (1, 1)
    normal();
    EXPECT_TRUE(w().pBlu.Image() == withPixel(first, 1, 1, kRed));

    load(second);
    zoom(3);
    EXPECT_TRUE(w().pZoom.Image() == enlarged(second, 3)) << "nothing of the last view is left";
    zoom(2);
    EXPECT_TRUE(w().pZoom.Image() == enlarged(second, 2));
    zoom(3);
    EXPECT_TRUE(w().pZoom.Image() == enlarged(second, 3));
}

// The view of a large picture is shown from its description, exact on
// screen, and made only where it is drawn on: the first zoom costs what is
// on show, an edit the tiles it touches, and going back without an edit
// leaves the picture as it was.
TEST_F(BlueZoomTest, AViewIsShownExactAndMadeOnlyWhereItIsDrawnOn)
{
    const QImage picture = pattern(640, 480);
    load(picture);
    w().Show();
    const qint64 written0 = platform::PixelState::writtenBlankBytes();
    zoom(3);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w().pZoom.ImageIsPlain()) << "nothing made yet";
    QWidget* view = w().pZoom.widget();
    ASSERT_NE(view, nullptr);
    // What the viewport shows of the view, against the picture magnified.
    const QRect seen = QRect(view->mapTo(view->window(), QPoint(0, 0)), view->size()) & view->window()->rect() &
                       QRect(w().fMax.widget()->mapTo(view->window(), QPoint(0, 0)), w().fMax.widget()->size());
    ASSERT_FALSE(seen.isEmpty());
    const QImage onScreen = view->window()->grab(seen).toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint inView = view->mapFrom(view->window(), seen.topLeft());
    EXPECT_TRUE(onScreen == enlarged(picture, 3).copy(QRect(inView, seen.size())));

    paintOnView(100, 100, 1, 1, kRed);
    EXPECT_EQ(platform::PixelState::writtenBlankBytes() - written0, 64 * 64 * 4) << "one tile made";
    EXPECT_EQ(w().pZoom.Image(), withPixel(enlarged(picture, 3), 100, 100, kRed)) << "read whole, exact";
    normal();
    EXPECT_EQ(w().pBlu.Image(), picture) << "an edit inside a block, not its top-left, changes nothing";

    zoom(3);
    normal();
    EXPECT_EQ(w().pBlu.Image(), picture) << "back without an edit";

    // The eraser itself: its undo level shares the view as it is described
    // instead of making it whole, the press makes the tiles its footprint
    // covers, and a right click gives the view back exact.
    zoom(3);
    w().vRase.setValue(30); // a footprint of 30 twips: 2 x 2 pixels
    const qint64 erased0 = platform::PixelState::writtenBlankBytes();
    w().pZoom_MouseDown(1, 0, 1000 * kTw, 700 * kTw);
    EXPECT_TRUE(w().pZun.ImageIsPlain()) << "the undo level keeps the view described";
    EXPECT_EQ(platform::PixelState::writtenBlankBytes() - erased0, 64 * 64 * 4) << "one tile made";
    w().pZoom_MouseUp(1, 0, 1000 * kTw, 700 * kTw);
    EXPECT_NE(w().pZoom.Image(), enlarged(picture, 3)) << "erased";
    w().pZoom_MouseUp(2, 0, 1000 * kTw, 700 * kTw);
    EXPECT_EQ(w().pZoom.Image(), enlarged(picture, 3)) << "undone";
}
