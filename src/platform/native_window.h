#pragma once
// A shown window's side on the window system, where the kit talks to the X
// server itself rather than through Qt: the one place that knows the
// window's root (the X screen it is on), its device pixel ratio, and what Qt
// would have done with a request on its way (its clamps). Everything that
// comes in or goes out here is in Qt's logical pixels, on the desktop Qt
// makes of the screens; device pixels stay inside.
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

class NativeWindow {
public:
    // The window of a form; it may not have a native window yet.
    void setWindow(QWindow* w) { window_ = w; }

    // Tells the forms what the X server says of their windows that Qt keeps
    // to itself (see XWatch); once for the program.
    static void watchEvents();

    // An event the server sent with the number `sequence` came after it had
    // taken the program's request numbered `request` (numbers wrap).
    static bool toldAfter(quint32 sequence, quint32 request) { return qint32(sequence - request) > 0; }

    // The number of the program's last request to the X server: what the
    // server tells after it has taken the next one carries a larger number.
    // 0 without X.
    static quint32 lastRequest();

    // A window manager runs on the window's screen: it is asked for what the
    // program asks of a shown window, and answers. Without one the X server
    // does what is asked at once.
    bool answersAwaited() const;

    // The client area `logical` held as Qt holds a widget's size on its way
    // to the window system: its least and largest size, then 1 to 32767
    // device pixels.
    QRect held(const QRect& logical, QSize least, QSize most) const;
    // Asks for the client area `held`, once: its size alone, or its size and
    // place.
    void ask(const QRect& held, bool sizeOnly);

    // Where the X server has the client area now, or nothing when it cannot
    // say (no X, no native window, the window gone).
    std::optional<QRect> geometry() const;

    // The window is meant to be shown but the X server has it unmapped: its
    // showing went to a window manager that is gone. Mapped again here.
    void mapIfLost();

    // Asks the window manager to tell the window's frame extents again
    // (_NET_REQUEST_FRAME_EXTENTS): it does once it has done what it was
    // doing before. False where nobody would answer.
    bool requestFrameExtents();

    // The frame's margins round the shown window, each rounded up to whole
    // logical pixels: Qt rounds them to the nearest, and at a scale such as
    // 1.5 a window fitted to the area by Qt's (a 20-pixel title bar taken as
    // 13) ends a device pixel past it. Qt's own where the ratio is 1 or the
    // X server tells nothing Qt's rounding agrees with.
    QMargins frameMargins() const;

    // A pointer button held anywhere on the display, any X screen.
    static bool pointerHeld();

    // Logical and device pixels on the window's screen, rounded as Qt
    // rounds: about the screen's top-left, which both share.
    QRect toDevice(const QRect& logical) const;
    QRect fromDevice(const QRect& device) const;

private:
    qreal ratio() const;
    QPoint origin() const;
    // The root of the window's X screen, asked once per native window.
    std::uint32_t root() const;
    // The connection, that root and the window's id, while the window is
    // on an X server.
    struct Server {
        xcb_connection_t* c;
        std::uint32_t root;
        std::uint32_t window;
    };
    std::optional<Server> server() const;
    // The frame's margins in device pixels, as Qt reads them: the window
    // manager's _NET_FRAME_EXTENTS, else the frame window round the window.
    std::optional<QMargins> deviceFrameMargins() const;

    QPointer<QWindow> window_;
    mutable std::uint32_t rootOf_ = 0, root_ = 0;
};

} // namespace platform
