#include "platform/native_window.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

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
// The native sides of the windows Qt has made, to be found by their id.
std::vector<NativeWindow*>& liveSides()
{
    static std::vector<NativeWindow*> sides;
    return sides;
}
#endif
} // namespace

#if BRINDLEWICK_XCB
// What the X server tells a window that Qt keeps to itself, passed on to
// its native side's listener once Qt has taken the event in:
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
// - The window reparented: put back on the root, its window manager may be
//   gone.
// - The window mapped while Qt holds it hidden: a window manager that went
//   away maps the windows it kept (its save-set), shown or not.
// - The keyboard taken by the window manager (focus lost to a grab: a move
//   or resize by keys, a switcher) and given back. A grab of the program's
//   own (its pop-up menus) is no hold of the window manager's.
class XWatch : public QAbstractNativeEventFilter {
public:
    explicit XWatch(xcb_atom_t extents) : extents_(extents) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        const quint32 sequence = e->full_sequence;
        using L = NativeWindow::Listener;
        switch (e->response_type & ~0x80) {
        case XCB_CONFIGURE_NOTIFY:
            tell(reinterpret_cast<const xcb_configure_notify_event_t*>(e)->window, [sequence](L& l) {
                l.configured(sequence);
                l.framedLate(false, sequence);
            });
            break;
        case XCB_PROPERTY_NOTIFY: {
            const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
            const bool extents = p->atom == extents_;
            tell(p->window, [extents, sequence](L& l) { l.framedLate(extents, sequence); });
            break;
        }
        case XCB_REPARENT_NOTIFY: {
            const auto* r = reinterpret_cast<const xcb_reparent_notify_event_t*>(e);
            if (r->event == r->window)
                tell(r->window, [](L& l) { l.reparented(); });
            break;
        }
        case XCB_MAP_NOTIFY: {
            const auto* m = reinterpret_cast<const xcb_map_notify_event_t*>(e);
            if (m->event == m->window)
                tell(m->window, [](L& l) { l.mappedWhileHidden(); }, [](const QWindow& w) { return !w.isVisible(); });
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
                    tell(f->event, [](L& l) { l.keyboardTaken(false); });
                break;
            }
            // Taken with a grab; given back with its end, or seen free by a
            // focus that moves with no grab.
            const bool taken = f->mode == XCB_NOTIFY_MODE_GRAB;
            if (taken && QApplication::activePopupWidget())
                break; // the program's own menu took it
            tell(f->event, [taken](L& l) { l.keyboardTaken(taken); });
            break;
        }
        default: break;
        }
        return false;
    }

private:
    // Told after Qt has taken the event in, to the side of the window whose
    // id it carries, if that window is still there then (and `when` holds).
    template <typename Tell, typename When = bool (*)(const QWindow&)>
    static void tell(xcb_window_t id, Tell what, When when = [](const QWindow&) { return true; })
    {
        for (NativeWindow* side : liveSides())
            if (side->id_ == id && side->window_) {
                QPointer<QWindow> window = side->window_;
                QTimer::singleShot(0, window, [id, window, what, when] {
                    if (!window || window->winId() != id || !when(*window))
                        return;
                    for (NativeWindow* s : liveSides())
                        if (s->window_ == window)
                            what(s->listener_);
                });
                return;
            }
    }

    xcb_atom_t extents_;
};
#endif

RequestMark RequestMark::now()
{
    RequestMark m;
#if BRINDLEWICK_XCB
    if (xcb_connection_t* c = xcbConnection())
        m.request_ = xcb_no_operation(c).sequence;
#endif
    return m;
}

NativeWindow::~NativeWindow()
{
#if BRINDLEWICK_XCB
    auto& live = liveSides();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
#endif
}

void NativeWindow::made(QWindow* w)
{
    window_ = w;
    id_ = root_ = 0;
#if BRINDLEWICK_XCB
    xcb_connection_t* c = xcbConnection();
    if (!c || !w || !w->handle())
        return;
    static XWatch* watch = nullptr;
    if (!watch) {
        watch = new XWatch(atom(c, "_NET_FRAME_EXTENTS"));
        QCoreApplication::instance()->installNativeEventFilter(watch);
    }
    const auto id = std::uint32_t(w->winId());
    // The root of the window's own X screen: the program's windows may be
    // on another screen than the first.
    const auto g = owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr));
    if (!g)
        return;
    id_ = id;
    root_ = g->root;
    auto& live = liveSides();
    if (std::find(live.begin(), live.end(), this) == live.end())
        live.push_back(this);
#endif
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

std::optional<NativeWindow::Server> NativeWindow::server() const
{
#if BRINDLEWICK_XCB
    // The id checked too: Qt may have made the window anew without telling.
    xcb_connection_t* c = xcbConnection();
    if (!c || !root_ || !window_ || !window_->handle() || std::uint32_t(window_->winId()) != id_)
        return std::nullopt;
    return Server{c, root_, id_};
#else
    return std::nullopt;
#endif
}

bool NativeWindow::windowManagerRuns() const
{
#if BRINDLEWICK_XCB
    const std::optional<Server> s = server();
    if (!s)
        return false;
    // A window manager is the one client that redirects the root's children.
    const auto a = owned(xcb_get_window_attributes_reply(s->c, xcb_get_window_attributes(s->c, s->root), nullptr));
    return a && (a->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT);
#else
    return false;
#endif
}

QRect NativeWindow::clamped(const QRect& logical, QSize least, QSize most) const
{
    // As QWidget::resize holds a size, then as Qt's X window does.
    const QRect widget(logical.topLeft(), logical.size().boundedTo(most).expandedTo(least));
    QRect device = toDevice(widget);
    device.setSize(device.size().boundedTo(QSize(kMostDevicePixels, kMostDevicePixels)).expandedTo(QSize(1, 1)));
    return fromDevice(device);
}

bool NativeWindow::ask(const QRect& clamped, bool sizeOnly)
{
#if BRINDLEWICK_XCB
    if (const std::optional<Server> s = server()) {
        const QRect device = toDevice(clamped);
        const uint32_t values[] = {uint32_t(device.x()), uint32_t(device.y()), uint32_t(device.width()),
                                   uint32_t(device.height())};
        const uint16_t size = XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT;
        xcb_configure_window(s->c, s->window,
                             sizeOnly ? size : uint16_t(XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | size),
                             sizeOnly ? values + 2 : values);
        xcb_flush(s->c);
        return true;
    }
#endif
    if (!window_)
        return false;
    if (sizeOnly)
        window_->resize(clamped.size());
    else
        window_->setGeometry(clamped);
    return false;
}

std::optional<QRect> NativeWindow::geometry() const
{
#if BRINDLEWICK_XCB
    const std::optional<Server> s = server();
    if (!s)
        return std::nullopt;
    xcb_connection_t* c = s->c;
    const auto size = xcb_get_geometry(c, s->window);
    const auto place = xcb_translate_coordinates(c, s->window, s->root, 0, 0);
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
    const std::optional<Server> s = server();
    if (!s || !window_->isVisible())
        return;
    const auto a = owned(xcb_get_window_attributes_reply(s->c, xcb_get_window_attributes(s->c, s->window), nullptr));
    if (a && a->map_state == XCB_MAP_STATE_UNMAPPED) {
        xcb_map_window(s->c, s->window);
        xcb_flush(s->c);
    }
#endif
}

void NativeWindow::unmap()
{
#if BRINDLEWICK_XCB
    const std::optional<Server> s = server();
    if (!s || window_->isVisible())
        return;
    xcb_unmap_window(s->c, s->window);
    xcb_flush(s->c);
#endif
}

std::optional<RequestMark> NativeWindow::requestFrameExtents()
{
#if BRINDLEWICK_XCB
    const std::optional<Server> s = server();
    if (!s || !windowManagerRuns())
        return std::nullopt;
    xcb_connection_t* c = s->c;
    // Only a window manager that lists the request answers it (FVWM does
    // not): without an answer, nothing would come of waiting for one.
    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const auto supported =
        owned(xcb_get_property_reply(c,
                                     xcb_get_property(c, 0, s->root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0,
                                                      std::numeric_limits<uint32_t>::max() / 4),
                                     nullptr));
    if (!supported || supported->format != 32)
        return std::nullopt;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported.get()));
    const int count = xcb_get_property_value_length(supported.get()) / 4;
    if (std::find(atoms, atoms + count, request) == atoms + count)
        return std::nullopt;
    const RequestMark mark = RequestMark::now();
    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = s->window;
    m.type = request;
    xcb_send_event(c, 0, s->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&m));
    xcb_flush(c);
    return mark;
#else
    return std::nullopt;
#endif
}

bool NativeWindow::pointerHeld()
{
#if BRINDLEWICK_XCB
    // The buttons' state as the X server has it: a drag of a window's frame
    // is the window manager's, and Qt hears nothing of it. The mask is the
    // same whichever screen's root is asked.
    xcb_connection_t* c = xcbConnection();
    if (!c)
        return false;
    constexpr uint16_t buttons = XCB_KEY_BUT_MASK_BUTTON_1 | XCB_KEY_BUT_MASK_BUTTON_2 | XCB_KEY_BUT_MASK_BUTTON_3;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const auto r = owned(xcb_query_pointer_reply(c, xcb_query_pointer(c, root), nullptr));
    return r && (r->mask & buttons);
#else
    return false;
#endif
}

} // namespace platform
