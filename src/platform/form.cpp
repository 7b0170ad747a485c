#include "platform/form.h"
#include "platform/form_window.h"

#include "platform/errors.h"
#include "platform/keys.h"
#include "platform/services.h"
#include "platform/units.h"
#include "platform/view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

namespace {

// Routes key events to the form that previews them: once per key event,
// before the focused control sees it.
class KeyPreviewFilter : public QObject {
public:
    static KeyPreviewFilter& instance()
    {
        static KeyPreviewFilter* f = [] {
            auto* k = new KeyPreviewFilter;
            qApp->installEventFilter(k);
            return k;
        }();
        return *f;
    }
    void add(Form* f, QWidget* w) { forms_.push_back({f, w}); }
    void remove(Form* f)
    {
        forms_.erase(std::remove_if(forms_.begin(), forms_.end(), [f](const auto& p) { return p.first == f; }),
                     forms_.end());
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
            return false;
        auto* w = qobject_cast<QWidget*>(o);
        if (!w)
            return false;
        auto* ke = static_cast<QKeyEvent*>(e);
        // A key that a widget does not take travels on to its parents as the
        // same event: the form sees it once, at its first receiver.
        const Seen seen{e, e->type(), ke->key(), ke->timestamp(), ke->isAutoRepeat()};
        if (seen == last_)
            return false;
        last_ = seen;
        for (const auto& entry : forms_) {
            Form* form = entry.first;
            if (w->window() != entry.second || !form->KeyPreview())
                continue;
            if (e->type() == QEvent::KeyRelease && ke->isAutoRepeat())
                return true; // held keys: presses repeat, releases do not
            const int code = keyCode(*ke);
            const bool press = e->type() == QEvent::KeyPress;
            if (code)
                AtEventBoundary({&form->Name(), press ? "KeyDown" : "KeyUp"},
                                [&] { form->keyEvent(press, code, shiftCode(ke->modifiers())); });
            // A handler that ran a modal box saw other keys meanwhile; this
            // key, travelling on to the parents when no widget takes it, is
            // still the one already handled.
            last_ = seen;
            return programEnding();
        }
        return false;
    }

private:
    struct Seen {
        QEvent* event = nullptr;
        QEvent::Type type = QEvent::None;
        int key = 0;
        quint64 timestamp = 0;
        bool repeat = false;
        bool operator==(const Seen&) const = default;
    };
    std::vector<std::pair<Form*, QWidget*>> forms_;
    Seen last_;
};

} // namespace

namespace {
// Every window alive, so that an unloaded window's dialogs can be told.
std::vector<Form*>& liveForms()
{
    static std::vector<Form*> forms;
    return forms;
}
} // namespace

Form::Form(QString name, bool hasMenuBar) : name_(std::move(name)), window_(new FormWindow(*this))
{
    liveForms().push_back(this);
    auto* central = new ViewWidget([this](QPainter& p, QWidget& w) { p.fillRect(w.rect(), toQColor(backColor_)); });
    central->setMouseTracking(true);
    central_ = central;
    window_->setCentralWidget(central_);
    if (hasMenuBar)
        window_->setMenuBar(new QMenuBar);
    window_->setAttribute(Qt::WA_DeleteOnClose, false);

    // The bare background: only events aimed at the central widget itself.
    class BackgroundRelay : public QObject {
    public:
        explicit BackgroundRelay(Form& f) : QObject(f.central_), f_(f) {}
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (o != f_.central_)
                return false;
            auto fire = [&](std::function<void(int, int, float, float)>& h, const char* event, int button) {
                auto* me = static_cast<QMouseEvent*>(e);
                if (!h)
                    return;
                const float x = std::floor(me->position().x()) * kTwipsPerPixel;
                const float y = std::floor(me->position().y()) * kTwipsPerPixel;
                AtEventBoundary({&f_.Name(), event}, [&] { h(button, shiftCode(me->modifiers()), x, y); });
            };
            switch (e->type()) {
            case QEvent::MouseButtonPress: fire(f_.MouseDown, "MouseDown", buttonCode(static_cast<QMouseEvent*>(e)->button())); break;
            case QEvent::MouseButtonRelease: fire(f_.MouseUp, "MouseUp", buttonCode(static_cast<QMouseEvent*>(e)->button())); break;
            case QEvent::MouseMove: fire(f_.MouseMove, "MouseMove", buttonCode(static_cast<QMouseEvent*>(e)->buttons())); break;
            default: break;
            }
            return false;
        }

    private:
        Form& f_;
    };
    central_->installEventFilter(new BackgroundRelay(*this));
    KeyPreviewFilter::instance().add(this, window_);
    applyGeometry();
}

Form::~Form()
{
    auto& live = liveForms();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    for (Form* f : live)
        if (f->owner_ == this)
            f->owner_ = nullptr;
    KeyPreviewFilter::instance().remove(this);
    delete window_;
}

void Form::setOwner(Form* owner)
{
    if (owner == this)
        owner = nullptr;
    owner_ = owner;
    applyOwner();
}

void Form::applyOwner()
{
    // The window system's own tie (a transient window): the owner's native
    // window is made if it has none yet, so the tie holds from the first showing.
    QWindow* parent = nullptr;
    if (owner_) {
        owner_->window_->winId();
        parent = owner_->window_->windowHandle();
        // Window systems keep only a dialog above its owner.
        if (window_->windowType() != Qt::Dialog) {
            const bool shown = window_->isVisible();
            window_->setWindowFlags((window_->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
            if (shown)
                window_->show();
        }
    }
    if (!parent && !window_->windowHandle())
        return;
    window_->winId();
    if (QWindow* w = window_->windowHandle())
        w->setTransientParent(parent);
}

void Form::retiring()
{
    retired_ = true;
    // A copy: a dialog told here may unload itself.
    const std::vector<Form*> live = liveForms();
    for (Form* f : live) {
        if (f->owner_ != this || f->retired_)
            continue;
        f->setOwner(nullptr);
        if (f->OwnerGone)
            f->OwnerGone();
    }
}

void Form::BringToFront()
{
    if (!window_->isVisible())
        return;
    // Off screen there is no stacking to change (and Qt would complain).
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        window_->raise();
    window_->activateWindow();
}

QWidget* Form::clientWidget() const { return central_; }
QMainWindow* Form::window() const { return window_; }
QMenuBar* Form::menuBar() const { return window_->menuWidget() ? window_->menuBar() : nullptr; }

int Form::menuHeight() const { return menuBar() ? menuBar()->sizeHint().height() : 0; }

namespace {
Form* g_mainForm = nullptr;
} // namespace

void setMainForm(Form* f) { g_mainForm = f; }
Form* mainForm() { return g_mainForm; }
const std::vector<Form*>& loadedForms() { return liveForms(); }

void Form::setCaption(const QString& c)
{
    caption_ = c;
    window_->setWindowTitle(c);
}

void Form::setToolWindow()
{
    // Qt gives a window minimise and maximise buttons and keeps them through
    // a change of type, and the window system shows what the hints ask for.
    window_->setWindowFlags((window_->windowFlags() & ~(Qt::WindowType_Mask | Qt::WindowMinMaxButtonsHint)) | Qt::Tool);
}

void Form::setBackColor(Colour c)
{
    backColor_ = c;
    central_->update();
}

void Form::Refresh() { window_->repaint(); }

void Form::userClosing()
{
    if (Unload)
        Unload();
    else
        Hide();
}

void Form::keyEvent(bool press, int code, int shift)
{
    int k = code;
    if (press && KeyDown)
        KeyDown(k, shift);
    else if (!press && KeyUp)
        KeyUp(k, shift);
}

} // namespace platform
