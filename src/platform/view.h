#pragma once
// Small Qt widgets that show the controls' models. They accept every mouse
// event, so a move over a control never reaches the window background, as in
// the classic kit; shapes and lines let the mouse through.
#include <QFont>
#include <QWidget>
#include <functional>

namespace platform {

class ViewWidget : public QWidget {
public:
    explicit ViewWidget(std::function<void(QPainter&, QWidget&)> painter = {}) : painter_(std::move(painter)) {}
    void setPainter(std::function<void(QPainter&, QWidget&)> p) { painter_ = std::move(p); }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    std::function<void(QPainter&, QWidget&)> painter_;
};

// Sets a field of a control's model and repaints its view, only when the
// value really changes: handlers set the same colours and styles on every
// mouse move, and a transparent view's repaint also repaints what lies
// under it.
template <typename T>
void setAndRepaint(QWidget& view, T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    view.update();
}

// The face of the window's controls (Liberation Sans Narrow, from the
// fonts-liberation package), and whether it is installed.
const QString& controlFace();
bool controlFaceInstalled();

// Fonts of the window's controls: the classic default (8 points) or a given
// face and size in points.
QFont classicFont(const QString& name = {}, double points = 8.25, bool bold = false, bool italic = false,
                  bool underline = false);

} // namespace platform
