#include "support/canvas_fixture.h"

#include <QEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>

namespace {
// Collects what the canvas widget repaints.
class PaintRecorder : public QObject {
public:
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};
} // namespace

TEST_F(CanvasTest, APencilMoveRepaintsOnlyTheRectangleItChanged)
{
    FrmCanvas& c = f();
    c.mPencil.choose();
    c.Show();
    PaintRecorder recorder;
    c.PicPaint.widget()->installEventFilter(&recorder);
    c.PicPaint_MouseDown(1, 0, tw(100), tw(100));
    QTest::qWait(30);
    ASSERT_FALSE(recorder.painted.isEmpty()) << "the canvas is on screen and paints";

    recorder.painted = QRegion();
    c.PicPaint_MouseMove(1, 0, tw(120), tw(104));
    QTest::qWait(30);
    EXPECT_FALSE(recorder.painted.isEmpty());
    EXPECT_TRUE(QRect(QPoint(100, 100), QPoint(120, 104)).contains(recorder.painted.boundingRect()))
        << "repainted " << recorder.painted.boundingRect().width() << " x " << recorder.painted.boundingRect().height();
}
