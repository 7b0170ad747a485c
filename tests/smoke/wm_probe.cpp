// Talks to a window through its window-manager protocols, as a window manager
// would:
//   wm_probe ping <window> <seconds>  asks the window's event loop to answer a
//       _NET_WM_PING and exits 0 when the answer comes, 1 when it does not come
//       in time. The answer is sent from the program's GUI thread only when it
//       handles the message, so a busy or blocked event loop never answers,
//       whereas the X server alone answers property and geometry queries.
//   wm_probe close <window>  sends WM_DELETE_WINDOW, as the title bar's close
//       box does.
//   wm_probe watch <window> <seconds>  prints "watching" once it listens,
//       then counts the ConfigureNotify events of the window and of the
//       frame round it for that long, or until it is sent SIGTERM, and
//       prints "frame <n> client <n>": how often the window system moved or
//       resized them, a measure of a fight between the program and the
//       window manager.
//   wm_probe closes <n> <seconds>  makes a window of its own, prints its id,
//       and once it has been sent n closes, or that long has passed, prints
//       how many came: a check that `close` delivers every one.
//   wm_probe sync <seconds>  exits 0 once the window manager has handled
//       every request that reached the X server before, 1 when that takes
//       too long: it asks for the frame extents of a window of its own
//       (_NET_REQUEST_FRAME_EXTENTS) and waits for the answer, which the
//       window manager gives after what came before it.
#include <xcb/xcb.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <csignal>
#include <poll.h>

namespace {

volatile std::sig_atomic_t stopped = 0;

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t a = r ? r->atom : 0;
    std::free(r);
    return a;
}

// A connection of the probe's own with a window of its own on the first
// screen, listening to `events`; null when the display cannot be reached.
struct Own {
    xcb_connection_t* c = nullptr;
    const xcb_screen_t* screen = nullptr;
    xcb_window_t window = 0;
};
Own ownWindow(uint16_t windowClass, std::uint32_t events)
{
    Own own;
    own.c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(own.c)) {
        xcb_disconnect(own.c);
        return {};
    }
    own.screen = xcb_setup_roots_iterator(xcb_get_setup(own.c)).data;
    own.window = xcb_generate_id(own.c);
    xcb_create_window(own.c, XCB_COPY_FROM_PARENT, own.window, own.screen->root, 0, 0, 10, 10, 0, windowClass,
                      own.screen->root_visual, events ? XCB_CW_EVENT_MASK : 0, events ? &events : nullptr);
    return own;
}

// Hands each event of the connection to `take` until it returns true or
// `seconds` have passed. 0: taken; 1: the time ran out; 2: the connection
// broke.
template <class Take>
int events(xcb_connection_t* c, double seconds, Take take)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            const bool done = take(e);
            std::free(e);
            if (done)
                return 0;
        }
        if (xcb_connection_has_error(c))
            return 2;
        if (stopped)
            return 1;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0)
            return 1;
        // In slices, so that a stop that comes between the look at it and
        // the wait is seen soon.
        pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&p, 1, static_cast<int>(left < 100 ? left : 100));
    }
}

// The window's frame: its ancestor just under the root (itself when none
// frames it).
xcb_window_t frameOf(xcb_connection_t* c, xcb_window_t w)
{
    for (;;) {
        xcb_query_tree_reply_t* t = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
        if (!t)
            return w;
        const xcb_window_t parent = t->parent, root = t->root;
        std::free(t);
        if (parent == root || parent == XCB_NONE)
            return w;
        w = parent;
    }
}

int watch(xcb_window_t window, double seconds)
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return 2;
    }
    const xcb_window_t frame = frameOf(c, window);
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &mask);
    if (frame != window)
        xcb_change_window_attributes(c, frame, XCB_CW_EVENT_MASK, &mask);
    // A round trip: the X server has the selection before "watching" is said.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    std::signal(SIGTERM, [](int) { stopped = 1; });
    std::printf("watching\n");
    std::fflush(stdout);
    int frames = 0, clients = 0;
    events(c, seconds, [&](const xcb_generic_event_t* e) {
        if ((e->response_type & 0x7f) == XCB_CONFIGURE_NOTIFY) {
            const auto* n = reinterpret_cast<const xcb_configure_notify_event_t*>(e);
            // Synthetic ones (the window manager's word to the client) are
            // counted too: the client sees both.
            if (n->window == frame && frame != window)
                ++frames;
            else if (n->window == window)
                ++clients;
        }
        return false;
    });
    xcb_disconnect(c);
    std::printf("frame %d client %d\n", frames, clients);
    return 0;
}

int closes(int expected, double seconds)
{
    const Own own = ownWindow(XCB_WINDOW_CLASS_INPUT_ONLY, 0);
    if (!own.c)
        return 2;
    xcb_connection_t* c = own.c;
    const xcb_window_t window = own.window;
    const xcb_atom_t protocols = atom(c, "WM_PROTOCOLS"), close = atom(c, "WM_DELETE_WINDOW");
    std::printf("%u\n", window);
    std::fflush(stdout);
    int got = 0;
    events(c, seconds, [&](const xcb_generic_event_t* e) {
        if ((e->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(e);
        if (m->window == window && m->type == protocols && m->data.data32[0] == close)
            ++got;
        return got == expected;
    });
    xcb_disconnect(c);
    std::printf("%d\n", got);
    return 0;
}

int sync(double seconds)
{
    const Own own = ownWindow(XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_EVENT_MASK_PROPERTY_CHANGE);
    if (!own.c)
        return 2;
    xcb_connection_t* c = own.c;
    const xcb_screen_t* screen = own.screen;
    const xcb_window_t window = own.window;
    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS"), extents = atom(c, "_NET_FRAME_EXTENTS");
    xcb_client_message_event_t ev{};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = window;
    ev.type = request;
    xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&ev));
    xcb_flush(c);
    const int result = events(c, seconds, [&](const xcb_generic_event_t* e) {
        if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* n = reinterpret_cast<const xcb_property_notify_event_t*>(e);
        return n->window == window && n->atom == extents;
    });
    xcb_disconnect(c);
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: wm_probe ping <window> <seconds> | close <window> | watch <window> <seconds> | "
                             "closes <n> <seconds> | sync <seconds>\n");
        return 2;
    }
    if (std::strcmp(argv[1], "closes") == 0)
        return closes(std::atoi(argv[2]), argc > 3 ? std::atof(argv[3]) : 5);
    if (std::strcmp(argv[1], "sync") == 0)
        return sync(std::atof(argv[2]));
    if (std::strcmp(argv[1], "watch") == 0)
        return watch(std::strtoul(argv[2], nullptr, 0), argc > 3 ? std::atof(argv[3]) : 5);
    const bool ping = std::strcmp(argv[1], "ping") == 0;
    const xcb_window_t window = std::strtoul(argv[2], nullptr, 0);
    const double seconds = argc > 3 ? std::atof(argv[3]) : 5;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t protocols = atom(c, "WM_PROTOCOLS");
    const xcb_atom_t what = atom(c, ping ? "_NET_WM_PING" : "WM_DELETE_WINDOW");
    const std::uint32_t stamp = 0x4d4b4559; // tells our own ping's answer apart

    if (ping) {
        // The answer goes to the root window, to those listening there for
        // structure (or, in some toolkits, substructure) changes.
        const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    }
    xcb_client_message_event_t ev{};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = window;
    ev.type = protocols;
    ev.data.data32[0] = what;
    ev.data.data32[1] = ping ? stamp : XCB_CURRENT_TIME;
    ev.data.data32[2] = window;
    xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&ev));
    xcb_flush(c);
    if (!ping) {
        // A round trip before leaving: the X server may find the connection
        // closed before it has read the last request over it, and then drops
        // that request (a busy server often does): the close never arrives.
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        xcb_disconnect(c);
        return 0;
    }

    const int result = events(c, seconds, [&](const xcb_generic_event_t* e) {
        if ((e->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(e);
        return m->type == protocols && m->data.data32[0] == what && m->data.data32[1] == stamp &&
               m->data.data32[2] == window;
    });
    xcb_disconnect(c);
    return result;
}
