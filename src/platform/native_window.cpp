#include "platform/native_window.h"

#include "platform/form.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#if BRINDLEWICK_XCB
#include <xcb/xcb.h>
#endif

namespace platform {

namespace {

#if BRINDLEWICK_XCB
xcb_connection_t* xcbConnection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

template <typename T>
std::unique_ptr<T, decltype(&std::free)> owned(T* reply)
{
    return {reply, std::free};
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    const auto r = owned(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}
#endif

// The largest coordinate X takes, and Qt's limit on a window's size.
constexpr int kMostDevicePixels = 32767;


#if BRINDLEWICK_XCB
// What the X server tells a form's window that Qt keeps to itself:
// - Configure events, each with the number of the program's last request
//   the server had taken: the first after a request is the window
//   manager's answer to it, when it answers at all (one busy moving the
//   window itself may drop the request, one killed never answers).
// - A frame made known after the window's Expose: _NET_FRAME_EXTENTS
//   published later, nothing else changing (a PropertyNotify; a frame drawn
//   round the window, not a window round it, is known from this alone), or
//   a frame window of the window's size grown round it later (the window
//   moves inside it, staying put on the screen: a ConfigureNotify, no
//   Move). A reparenting needs none of this: the window is mapped afresh in
//   its frame, and exposed there.
// - The window put back on the root: its window manager is gone.
// - The keyboard taken by the window manager (focus lost to a grab: a move
//   or resize by keys, a switcher) and given back. A grab of the program's
//   own (its pop-up menus) is no hold of the window manager's.
// The form is told after Qt has taken the event in.
class XWatch : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        switch (e->response_type & ~0x80) {
        case XCB_CONFIGURE_NOTIFY: {
            const xcb_window_t w = reinterpret_cast<const xcb_configure_notify_event_t*>(e)->window;
            const quint32 sequence = e->full_sequence;
            tell(w, [sequence](Form* f) {
                f->configured(sequence);
                lateFrame(f);
            });
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
            const bool extents = p->atom == extents_;
            const quint32 sequence = e->full_sequence;
            tell(p->window, [extents, sequence](Form* f) {
                lateFrame(f);
                if (extents)
                    f->frameExtentsTold(sequence);
            });
            break;
        }
        case XCB_REPARENT_NOTIFY: {
            const auto* r = reinterpret_cast<const xcb_reparent_notify_event_t*>(e);
            tell(r->window, [](Form* f) { f->windowManagerMayBeGone(); });
            break;
        }
        case XCB_FOCUS_IN:
        case XCB_FOCUS_OUT: {
            const auto* f = reinterpret_cast<const xcb_focus_in_event_t*>(e);
            if (f->mode == XCB_NOTIFY_MODE_WHILE_GRABBED) {
                // The focus left the window during a grab (a switcher chose
                // another window): the keys act on it no longer, and the end
                // of the grab will be told to the other window alone.
                if ((e->response_type & ~0x80) == XCB_FOCUS_OUT)
                    tell(f->event, [](Form* form) { form->keyboardTaken(false); });
                break;
            }
            // Taken with a grab; given back with its end, or seen free by a
            // focus that moves with no grab.
            const bool taken = f->mode == XCB_NOTIFY_MODE_GRAB;
            if (taken && QApplication::activePopupWidget())
                break; // the program's own menu took it
            tell(f->event, [taken](Form* form) { form->keyboardTaken(taken); });
            break;
        }
        default: break;
        }
        return false;
    }

    xcb_atom_t extents_ = XCB_ATOM_NONE; // _NET_FRAME_EXTENTS

private:
    static void lateFrame(Form* f)
    {
        if (f->mayBeFramedLate())
            f->frameMayHaveChanged();
    }
    template <typename Tell>
    static void tell(xcb_window_t window, Tell what)
    {
        for (Form* f : loadedForms())
            if (f->window()->internalWinId() == window) {
                QPointer<QMainWindow> alive(f->window());
                QTimer::singleShot(0, f->window(), [f, alive, what] {
                    if (alive)
                        what(f);
                });
            }
    }
};
#endif
} // namespace

void NativeWindow::watchEvents()
{
#if BRINDLEWICK_XCB
    static XWatch* watch = nullptr;
    if (xcb_connection_t* c = xcbConnection(); !watch && c) {
        watch = new XWatch;
        watch->extents_ = atom(c, "_NET_FRAME_EXTENTS");
        QCoreApplication::instance()->installNativeEventFilter(watch);
    }
#endif
}

quint32 NativeWindow::lastRequest()
{
#if BRINDLEWICK_XCB
    if (xcb_connection_t* c = xcbConnection())
        return xcb_no_operation(c).sequence;
#endif
    return 0;
}

qreal NativeWindow::ratio() const { return window_ ? window_->devicePixelRatio() : 1.0; }

QPoint NativeWindow::origin() const
{
    const QScreen* s = window_ ? window_->screen() : nullptr;
    return s ? s->geometry().topLeft() : QPoint();
}

QRect NativeWindow::toDevice(const QRect& logical) const
{
    const qreal f = ratio();
    const QPoint o = origin();
    const QPoint at = logical.topLeft() - o;
    return {QPoint(qRound(at.x() * f), qRound(at.y() * f)) + o,
            QSize(qRound(logical.width() * f), qRound(logical.height() * f))};
}

QRect NativeWindow::fromDevice(const QRect& device) const
{
    // Qt scales by the inverse; the same product rounds the same way.
    const qreal f = 1.0 / ratio();
    const QPoint o = origin();
    const QPoint at = device.topLeft() - o;
    return {QPoint(qRound(at.x() * f), qRound(at.y() * f)) + o,
            QSize(qRound(device.width() * f), qRound(device.height() * f))};
}

QMargins NativeWindow::frameMargins() const
{
    const QMargins qt = window_ ? window_->frameMargins() : QMargins();
    const qreal f = ratio();
    if (f == 1.0 || qt.isNull())
        return qt;
    const std::optional<QMargins> device = deviceFrameMargins();
    if (!device)
        return qt;
    // Qt scales margins by the inverse ratio and rounds each to the nearest.
    const qreal inverse = 1.0 / f;
    const auto nearest = [&](int d) { return qRound(d * inverse); };
    const auto up = [&](int d) { return int(std::ceil(d * inverse - 1e-9)); };
    // Read after a change Qt has not taken in yet: Qt's, so that both agree.
    if (QMargins(nearest(device->left()), nearest(device->top()), nearest(device->right()),
                 nearest(device->bottom())) != qt)
        return qt;
    return {up(device->left()), up(device->top()), up(device->right()), up(device->bottom())};
}

std::optional<QMargins> NativeWindow::deviceFrameMargins() const
{
#if BRINDLEWICK_XCB
    const std::optional<Server> s = server();
    if (!s)
        return std::nullopt;
    xcb_connection_t* c = s->c;
    const xcb_window_t id = s->window;
    static const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    const auto p = owned(xcb_get_property_reply(c, xcb_get_property(c, 0, id, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (p && p->type == XCB_ATOM_CARDINAL && p->format == 32 && xcb_get_property_value_length(p.get()) == 16) {
        const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(p.get()));
        // left, right, top, bottom
        return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
    }
    // No extents told: the frame is the window manager's window that holds
    // the client, the child of the root it lies in.
    xcb_window_t top = id;
    for (;;) {
        const auto tree = owned(xcb_query_tree_reply(c, xcb_query_tree(c, top), nullptr));
        if (!tree)
            return std::nullopt;
        if (tree->parent == tree->root)
            break;
        top = tree->parent;
    }
    if (top == id)
        return QMargins();
    const auto frame = owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, top), nullptr));
    const auto client = owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr));
    const auto at = owned(xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, top, 0, 0), nullptr));
    if (!frame || !client || !at)
        return std::nullopt;
    const int b = frame->border_width;
    return QMargins(at->dst_x + b, at->dst_y + b, frame->width + b - at->dst_x - client->width,
                    frame->height + b - at->dst_y - client->height);
#else
    return std::nullopt;
#endif
}

#if BRINDLEWICK_XCB
std::optional<NativeWindow::Server> NativeWindow::server() const
{
    xcb_connection_t* c = xcbConnection();
    const std::uint32_t r = root();
    if (!c || !r)
        return std::nullopt;
    return Server{c, r, std::uint32_t(window_->winId())};
}
#endif

std::uint32_t NativeWindow::root() const
{
#if BRINDLEWICK_XCB
    xcb_connection_t* c = xcbConnection();
    if (!c || !window_ || !window_->handle())
        return 0;
    const auto id = std::uint32_t(window_->winId());
    if (rootOf_ != id) {
        const auto g = owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr));
        if (!g)
            return 0;
        rootOf_ = id;
        root_ = g->root;
    }
    return root_;
#else
    return 0;
#endif
}

bool NativeWindow::answersAwaited() const
{
#if BRINDLEWICK_XCB
    const std::optional<Server> s = server();
    if (!s)
        return false;
    const auto a = owned(xcb_get_window_attributes_reply(s->c, xcb_get_window_attributes(s->c, s->root), nullptr));
    return a && (a->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT);
#else
    return false;
#endif
}

QRect NativeWindow::held(const QRect& logical, QSize least, QSize most) const
{
    // As QWidget::resize holds a size, then as Qt's X window does.
    const QRect widget(logical.topLeft(), logical.size().boundedTo(most).expandedTo(least));
    QRect device = toDevice(widget);
    device.setSize(device.size().boundedTo(QSize(kMostDevicePixels, kMostDevicePixels)).expandedTo(QSize(1, 1)));
    return fromDevice(device);
}

void NativeWindow::ask(const QRect& held, bool sizeOnly)
{
#if BRINDLEWICK_XCB
    if (xcb_connection_t* c = xcbConnection(); c && window_) {
        const QRect device = toDevice(held);
        const uint32_t values[] = {uint32_t(device.x()), uint32_t(device.y()), uint32_t(device.width()),
                                   uint32_t(device.height())};
        const uint16_t size = XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT;
        xcb_configure_window(c, xcb_window_t(window_->winId()),
                             sizeOnly ? size : uint16_t(XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | size),
                             sizeOnly ? values + 2 : values);
        xcb_flush(c);
        return;
    }
#endif
    if (!window_)
        return;
    if (sizeOnly)
        window_->resize(held.size());
    else
        window_->setGeometry(held);
}

std::optional<QRect> NativeWindow::geometry() const
{
#if BRINDLEWICK_XCB
    const std::optional<Server> s = server();
    if (!s)
        return std::nullopt;
    xcb_connection_t* c = s->c;
    const std::uint32_t r = s->root;
    const xcb_window_t id = s->window;
    const auto size = xcb_get_geometry(c, id);
    const auto place = xcb_translate_coordinates(c, id, r, 0, 0);
    const auto g = owned(xcb_get_geometry_reply(c, size, nullptr));
    const auto t = owned(xcb_translate_coordinates_reply(c, place, nullptr));
    if (g && t)
        return fromDevice(QRect(t->dst_x, t->dst_y, g->width, g->height));
#endif
    return std::nullopt;
}

void NativeWindow::mapIfLost()
{
#if BRINDLEWICK_XCB
    xcb_connection_t* c = xcbConnection();
    if (!c || !window_ || !window_->handle() || !window_->isVisible())
        return;
    const auto id = xcb_window_t(window_->winId());
    const auto a = owned(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr));
    if (a && a->map_state == XCB_MAP_STATE_UNMAPPED) {
        xcb_map_window(c, id);
        xcb_flush(c);
    }
#endif
}

bool NativeWindow::requestFrameExtents()
{
#if BRINDLEWICK_XCB
    const std::optional<Server> s = server();
    if (!s || !answersAwaited())
        return false;
    xcb_connection_t* c = s->c;
    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = s->window;
    m.type = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(c, 0, s->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&m));
    xcb_flush(c);
    return true;
#else
    return false;
#endif
}

bool NativeWindow::pointerHeld()
{
#if BRINDLEWICK_XCB
    // The buttons' state as the X server has it: a drag of a window's frame
    // is the window manager's, and Qt hears nothing of it. Asked of the
    // screen the pointer is on.
    xcb_connection_t* c = xcbConnection();
    if (!c)
        return false;
    constexpr uint16_t buttons = XCB_KEY_BUT_MASK_BUTTON_1 | XCB_KEY_BUT_MASK_BUTTON_2 | XCB_KEY_BUT_MASK_BUTTON_3;
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem; xcb_screen_next(&it)) {
        const auto r = owned(xcb_query_pointer_reply(c, xcb_query_pointer(c, it.data->root), nullptr));
        if (r && r->same_screen)
            return r->mask & buttons;
    }
#endif
    return false;
}

} // namespace platform
