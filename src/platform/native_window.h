#pragma once
// A shown window's side on the window system, where the kit talks to the X
// server itself rather than through Qt: the one place that knows the
// window's root (the X screen it is on), its device pixel ratio, and what Qt
// would have done with a request on its way (its clamps); and the one place
// that hears what the X server tells of the window that Qt keeps to itself.
// Everything that comes in or goes out here is in Qt's logical pixels, on
// the desktop Qt makes of the screens; device pixels stay inside.
//
// Without X (the offscreen platform, say) it goes through Qt's own window.
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWindow>
#include <cstdint>
#include <optional>

struct xcb_connection_t;

namespace platform {

// The window states that the window manager chooses on the user's word.
constexpr Qt::WindowStates kSystemStates = Qt::WindowMaximized | Qt::WindowFullScreen;

// The window manager's word on a request of the program's comes after the
// server has taken that request: a mark of the program's last request, and
// whether an event the server sent came after it. The server numbers every
// request, and each event carries the number of the last request it had
// taken when it sent the event (32 bits here, so numbers wrap, not the 16
// of the wire).
class RequestMark {
public:
    // The program's last request to the X server; 0 without X.
    static RequestMark now();
    // The event numbered `sequence` came after the marked request.
    bool passed(quint32 sequence) const { return qint32(sequence - request_) > 0; }

private:
    quint32 request_ = 0;
};

class NativeWindow {
public:
    // What the X server tells of the window that Qt keeps to itself (see
    // XWatch), once Qt has taken the event in.
    class Listener {
    public:
        // Where the window is, told after the request numbered `sequence`:
        // the window manager's answer to the last request before it, when
        // it answers at all.
        virtual void configured(quint32 sequence) = 0;
        // The window may have been framed since it was exposed: a frame
        // window grown round it, or _NET_FRAME_EXTENTS published (`extents`,
        // with the number as for configured).
        virtual void framedLate(bool extents, quint32 sequence) = 0;
        // The window was reparented: put back on the root, its window
        // manager may be gone.
        virtual void reparented() = 0;
        // The window manager took the keyboard (a move or resize by keys,
        // its window menu, a switcher) or gave it back, or the focus left
        // the window while it held it.
        virtual void keyboardTaken(bool taken) = 0;
        // The X server mapped the window, which Qt holds hidden (a window
        // manager that went away maps the windows it kept).
        virtual void mappedWhileHidden() = 0;

    protected:
        ~Listener() = default;
    };

    explicit NativeWindow(Listener& listener) : listener_(listener) {}
    ~NativeWindow();
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;

    // Qt made the window's native window (a window changed to a tool window
    // or a dialog gets a new one): from now on this is its native side.
    void made(QWindow* w);

    // A window manager runs on the window's screen: it is asked for what the
    // program asks of a shown window, and answers. Without one the X server
    // does what is asked at once.
    bool windowManagerRuns() const;

    // The client area `logical` clamped as Qt clamps a widget's size on its
    // way to the window system: its least and largest size, then 1 to 32767
    // device pixels.
    QRect clamped(const QRect& logical, QSize least, QSize most) const;
    // Asks for the client area `clamped`, once: its size alone, or its size
    // and place. False where it went through Qt's window, whose widget then
    // hears of it only later.
    bool ask(const QRect& clamped, bool sizeOnly);

    // Where the X server has the client area now, or nothing when it cannot
    // say (no X, no native window, the window gone).
    std::optional<QRect> geometry() const;

    // The window is meant to be shown but the X server has it unmapped: its
    // showing went to a window manager that is gone, or that took no notice
    // of it. Asked again here (of the window manager, if one runs).
    void mapIfLost();
    // Takes off the screen a window that Qt holds hidden.
    void unmap();

    // Asks the window manager to tell the window's frame extents again
    // (_NET_REQUEST_FRAME_EXTENTS): it does once it has done what it was
    // asked before. The mark of the request, or nothing where no window
    // manager says it answers such a request (_NET_SUPPORTED).
    std::optional<RequestMark> requestFrameExtents();

    // The frame's margins round the shown window, each rounded up to whole
    // logical pixels: Qt rounds them to the nearest, and at a scale such as
    // 1.5 a window fitted to the area by Qt's (a 20-pixel title bar taken as
    // 13) ends a device pixel past it. Qt's own where the ratio is 1 or the
    // X server tells nothing Qt's rounding agrees with.
    QMargins frameMargins() const;

    // A pointer button held anywhere on the display.
    static bool pointerHeld();

    // Logical and device pixels on the window's screen, rounded as Qt
    // rounds: about the screen's top-left, which both share.
    QRect toDevice(const QRect& logical) const;
    QRect fromDevice(const QRect& device) const;

private:
    friend class XWatch;
    qreal ratio() const;
    QPoint origin() const;
    // The connection, the root of the window's X screen (asked once per
    // native window) and the window's id, while the window is on an X
    // server.
    struct Server {
        xcb_connection_t* c;
        std::uint32_t root;
        std::uint32_t window;
    };
    std::optional<Server> server() const;
    // The frame's margins in device pixels, as Qt reads them: the window
    // manager's _NET_FRAME_EXTENTS, else the frame window round the window.
    std::optional<QMargins> deviceFrameMargins() const;

    Listener& listener_;
    QPointer<QWindow> window_;
    std::uint32_t id_ = 0, root_ = 0;
};

} // namespace platform
