#include "support/canvas_fixture.h"
#include "support/paint_count.h"

#include <QRegion>
#include <QTest>
#include <optional>
#include <vector>

namespace {
// Waits for the paint of a change: one that covers `at`, a place the change
// is known to paint, or any where there is none (a recorder is cleared only
// once what came before is painted); then briefly for anything else the
// change paints.
bool changePainted(const PaintCount& recorder, std::optional<QPoint> at = std::nullopt)
{
    if (!waitForPaint([&] { return at ? recorder.painted.contains(*at) : !recorder.painted.isEmpty(); }))
        return false;
    QTest::qWait(30);
    return true;
}
} // namespace

TEST_F(CanvasTest, APencilMoveRepaintsOnlyTheRectangleItChanged)
{
    FrmCanvas& c = f();
    c.mPencil.choose();
    c.Show();
    ASSERT_TRUE(paintWhatIsOwed(c.PicPaint.widget()));
    PaintCount recorder;
    c.PicPaint.widget()->installEventFilter(&recorder);
    c.PicPaint_MouseDown(1, 0, tw(100), tw(100));
    ASSERT_TRUE(changePainted(recorder, QPoint(100, 100))) << "the canvas is on screen and paints the dot";

    recorder.clear();
    c.PicPaint_MouseMove(1, 0, tw(120), tw(104));
    ASSERT_TRUE(changePainted(recorder, QPoint(110, 102))); // the line's middle
    EXPECT_TRUE(QRect(QPoint(100, 100), QPoint(120, 104)).contains(recorder.painted.boundingRect()))
        << "repainted " << recorder.painted.boundingRect().width() << " x " << recorder.painted.boundingRect().height();
}

TEST_F(CanvasTest, ASpiralMoveRepaintsOnlyTheRingsRectangle)
{
    FrmCanvas& c = f(); // Freehand Spiralz on an 800 x 584 surface
    c.Show();
    ASSERT_TRUE(paintWhatIsOwed(c.pPix.widget()));
    PaintCount recorder;
    c.pPix.widget()->installEventFilter(&recorder);
    c.pPix_MouseDown(1, 0, 400, 292); // pixels, read in the spiral scale: the centre
    ASSERT_TRUE(changePainted(recorder, QPoint(400, 292)));
    recorder.clear();
    c.pPix_MouseMove(1, 0, 300, 250); // 50 units right of the centre: an 80 x 58 pixel ring
    ASSERT_TRUE(changePainted(recorder));
    EXPECT_TRUE(QRect(QPoint(320, 234), QPoint(480, 350)).contains(recorder.painted.boundingRect()))
        << recorder.painted.boundingRect().x() << "," << recorder.painted.boundingRect().y() << " "
        << recorder.painted.boundingRect().width() << " x " << recorder.painted.boundingRect().height();
}

TEST_F(CanvasTest, ASphereTickRepaintsOnlyTheSpheresRectangle)
{
    FrmCanvas& c = f();
    c.mBallz.choose();
    c.vVal1.setValue(20); // rings out to 20 pixels, 3 wide
    c.ckVal2.setValue(1);
    c.Show();
    ASSERT_TRUE(paintWhatIsOwed(c.PicPaint.widget()));
    PaintCount recorder;
    c.PicPaint.widget()->installEventFilter(&recorder);
    c.PicPaint_MouseDown(1, 0, tw(100), tw(100));
    // The repeat's ticks by hand: its own would paint more spheres where
    // the button went down while the test waits.
    c.tSphere.setEnabled(false);
    ASSERT_TRUE(changePainted(recorder, QPoint(100, 100))) << "the press's sphere";
    recorder.clear();
    c.PicPaint_MouseMove(1, 0, tw(200), tw(150));
    c.tSphere.setEnabled(false);
    c.tSphere_Timer();
    ASSERT_TRUE(changePainted(recorder, QPoint(200, 150)));
    EXPECT_TRUE(QRect(QPoint(178, 128), QPoint(222, 172)).contains(recorder.painted.boundingRect()))
        << recorder.painted.boundingRect().x() << "," << recorder.painted.boundingRect().y() << " "
        << recorder.painted.boundingRect().width() << " x " << recorder.painted.boundingRect().height();
}

TEST_F(CanvasTest, ASpiralMoveOf72LinesIsOneUpdateOfTheRingsRectangle)
{
    // 72 points and 72 lines a move: one rectangle for all of them, not one each.
    FrmCanvas& c = f();
    c.vVal1.setValue(72);
    c.Show();
    ASSERT_TRUE(paintWhatIsOwed(c.pPix.widget()));
    PaintCount recorder;
    c.pPix.widget()->installEventFilter(&recorder);
    c.pPix_MouseDown(1, 0, 400, 292);
    ASSERT_TRUE(changePainted(recorder, QPoint(400, 292)));
    struct Move {
        float x;   // 50, 40, 30 units right of the centre
        QRect ring; // 1.6 x 1.168 pixels a unit round (400, 292)
    };
    const Move moves[] = {{300, QRect(QPoint(320, 234), QPoint(480, 350))},
                          {290, QRect(QPoint(336, 245), QPoint(464, 339))},
                          {280, QRect(QPoint(352, 257), QPoint(448, 327))}};
    for (const Move& m : moves) {
        recorder.clear();
        c.pPix_MouseMove(1, 0, m.x, 250);
        ASSERT_TRUE(changePainted(recorder)) << "at " << m.x;
        const QRect r = recorder.painted.boundingRect();
        EXPECT_EQ(recorder.rects, std::vector<int>{1}) << "one paint of one rectangle, at " << m.x;
        EXPECT_TRUE(m.ring.contains(r)) << "at " << m.x << ": " << r.x() << "," << r.y() << " " << r.width() << " x "
                                        << r.height();
    }
}

TEST_F(CanvasTest, AnAirbrushTickRepaintsOnlyTheDotsRectangle)
{
    FrmCanvas& c = f();
    c.mAir.choose();
    c.vVal1.setValue(5);
    c.vPencil.setValue(3);
    c.Show();
    ASSERT_TRUE(paintWhatIsOwed(c.PicPaint.widget()));
    PaintCount recorder;
    c.PicPaint.widget()->installEventFilter(&recorder);
    c.PicPaint_MouseDown(1, 0, tw(100), tw(100));
    c.tAir.setEnabled(false); // the ticks by hand, with scripted directions
    ASSERT_TRUE(paintWhatIsOwed(c.PicPaint.widget())); // whatever the press paints
    recorder.clear();
    fake.randoms = {0.99f, 0.0f}; // five steps to the right: a dot at (106, 100)
    c.tAir_Timer();
    ASSERT_TRUE(changePainted(recorder, QPoint(106, 100)));
    EXPECT_TRUE(QRect(QPoint(103, 97), QPoint(109, 103)).contains(recorder.painted.boundingRect()))
        << recorder.painted.boundingRect().x() << "," << recorder.painted.boundingRect().y() << " "
        << recorder.painted.boundingRect().width() << " x " << recorder.painted.boundingRect().height();
    c.PicPaint_MouseUp(1, 0, tw(100), tw(100));
}
