// A press and a move on a window as the user makes them, timed from outside
// with real X events (the XTEST extension, as xdotool sends them):
//   press_probe stroke <window> <x> <y> <dx>
//       moves the pointer to the screen point (x, y), presses the left
//       button, moves it dx pixels to the right and releases it. Prints the
//       milliseconds from the press to the first change of the screen at
//       (x, y), from the press to the window's answer of a _NET_WM_PING sent
//       once the program has read the press (see timeEvent), and the same
//       two for the move (the screen read halfway along it), each -1 when it
//       did not come within 20 s.
//   press_probe yardstick <window> <bytes>
//       prints the milliseconds of a _NET_WM_PING answered by the idle
//       window (the median of 9), and of a copy of <bytes> into memory
//       already in use (the fastest of 5): the canvas's bytes, the cheapest
//       a whole-canvas copy can be.
// The screen is read through the X server (GetImage), which holds what the
// program last put on it: the change is what the user sees.
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

xcb_connection_t* g_c = nullptr;
xcb_window_t g_root = 0, g_window = 0;
xcb_atom_t g_protocols = 0, g_ping = 0;

xcb_atom_t atom(const char* name)
{
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(g_c, xcb_intern_atom(g_c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t a = r ? r->atom : 0;
    std::free(r);
    return a;
}

// XTEST's FakeInput request, written out: the extension's own xcb library
// is not among the build's packages, and the request is this one record.
xcb_extension_t g_xtest = {"XTEST", 0};
enum : uint8_t { kButtonPress = 4, kButtonRelease = 5, kMotion = 6 };

void fakeInput(uint8_t type, uint8_t detail, int x = 0, int y = 0)
{
    struct Request {
        uint8_t major, minor;
        uint16_t length;
        uint8_t type, detail, pad0[2];
        uint32_t time;
        xcb_window_t root;
        uint8_t pad1[8];
        int16_t rootX, rootY;
        uint8_t pad2[7], deviceid;
    } req{};
    static_assert(sizeof(Request) == 36);
    req.type = type;
    req.detail = detail;
    req.root = g_root;
    req.rootX = int16_t(x);
    req.rootY = int16_t(y);
    static const xcb_protocol_request_t proto = {2, &g_xtest, 2 /* FakeInput */, 1};
    iovec parts[4];
    parts[2].iov_base = &req;
    parts[2].iov_len = sizeof req;
    parts[3].iov_base = nullptr;
    parts[3].iov_len = 0;
    xcb_send_request(g_c, 0, parts + 2, &proto);
}

// A round trip: every request sent before it has been handled by the server.
void roundTrip() { std::free(xcb_get_input_focus_reply(g_c, xcb_get_input_focus(g_c), nullptr)); }

uint32_t screenAt(int x, int y)
{
    xcb_get_image_reply_t* r = xcb_get_image_reply(
        g_c, xcb_get_image(g_c, XCB_IMAGE_FORMAT_Z_PIXMAP, g_root, int16_t(x), int16_t(y), 1, 1, ~0u), nullptr);
    uint32_t v = 0;
    if (r && xcb_get_image_data_length(r) >= 4)
        std::memcpy(&v, xcb_get_image_data(r), 4);
    std::free(r);
    return v & 0xFFFFFF;
}

constexpr uint32_t kStamp = 0x50524553; // tells our pings' answers apart

void sendPing(uint32_t n)
{
    xcb_client_message_event_t ev{};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = g_window;
    ev.type = g_protocols;
    ev.data.data32[0] = g_ping;
    ev.data.data32[1] = kStamp + n;
    ev.data.data32[2] = g_window;
    xcb_send_event(g_c, 0, g_window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&ev));
}

// Whether the answer of ping n has come, reading the events waiting.
bool pingAnswered(uint32_t n)
{
    bool answered = false;
    while (xcb_generic_event_t* e = xcb_poll_for_event(g_c)) {
        if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
            const auto* m = reinterpret_cast<xcb_client_message_event_t*>(e);
            answered |= m->type == g_protocols && m->data.data32[0] == g_ping && m->data.data32[1] == kStamp + n;
        }
        std::free(e);
    }
    return answered;
}

uint32_t g_pings = 0;

// After the event just sent: the times to the screen's change at (x, y) and
// to the program's answer of a ping sent once it has read the event. The
// answer of a ping sent right after the event comes too early: the program
// answers it as it reads it, in the same batch as the event and before it
// handles the event. So the first answer sends a second ping, which the
// program reads only when it comes back for more events, the event handled.
std::pair<double, double> timeEvent(Clock::time_point t0, int x, int y, uint32_t before)
{
    uint32_t n = ++g_pings;
    sendPing(n);
    xcb_flush(g_c);
    bool second = false;
    double screen = -1, ping = -1;
    while ((screen < 0 || ping < 0) && msSince(t0) < 20000) {
        if (ping < 0 && pingAnswered(n)) {
            if (second) {
                ping = msSince(t0);
            } else {
                second = true;
                n = ++g_pings;
                sendPing(n);
                xcb_flush(g_c);
            }
        }
        if (screen < 0 && screenAt(x, y) != before)
            screen = msSince(t0);
        std::this_thread::sleep_for(std::chrono::microseconds(100)); // leave the server to the program
    }
    return {screen, ping};
}

int stroke(int x, int y, int dx)
{
    fakeInput(kMotion, 0, x, y);
    roundTrip();
    std::this_thread::sleep_for(std::chrono::milliseconds(100)); // the move there is handled
    const int mx = x + dx / 2;
    const uint32_t atPress = screenAt(x, y), atMove = screenAt(mx, y);

    auto t0 = Clock::now();
    fakeInput(kButtonPress, 1);
    const auto [pressScreen, pressPing] = timeEvent(t0, x, y, atPress);
    t0 = Clock::now();
    fakeInput(kMotion, 0, x + dx, y);
    const auto [moveScreen, movePing] = timeEvent(t0, mx, y, atMove);
    fakeInput(kButtonRelease, 1);
    const uint32_t n = ++g_pings;
    sendPing(n);
    xcb_flush(g_c);
    const auto t = Clock::now();
    while (!pingAnswered(n) && msSince(t) < 20000)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    std::printf("%.2f %.2f %.2f %.2f\n", pressScreen, pressPing, moveScreen, movePing);
    return pressScreen < 0 || moveScreen < 0;
}

int yardstick(size_t bytes)
{
    std::vector<double> pings;
    for (int i = 0; i < 9; ++i) {
        const uint32_t n = ++g_pings;
        const auto t0 = Clock::now();
        sendPing(n);
        xcb_flush(g_c);
        while (!pingAnswered(n) && msSince(t0) < 20000) {
        }
        pings.push_back(msSince(t0));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::sort(pings.begin(), pings.end());
    std::vector<char> from(bytes, 1), to(bytes, 2);
    double copy = 1e9;
    for (int i = 0; i < 5; ++i) {
        const auto t0 = Clock::now();
        std::memcpy(to.data(), from.data(), bytes);
        copy = std::min(copy, msSince(t0));
        from[size_t(i)] = to[bytes - 1 - size_t(i)]; // the copy is used
    }
    std::printf("%.3f %.2f\n", pings[pings.size() / 2], copy);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: press_probe stroke <window> <x> <y> <dx> | yardstick <window> <bytes>\n");
        return 2;
    }
    g_c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(g_c))
        return 2;
    g_root = xcb_setup_roots_iterator(xcb_get_setup(g_c)).data->root;
    g_window = xcb_window_t(std::strtoul(argv[2], nullptr, 0));
    g_protocols = atom("WM_PROTOCOLS");
    g_ping = atom("_NET_WM_PING");
    // The answers go to the root window, to those listening there.
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(g_c, g_root, XCB_CW_EVENT_MASK, &mask);
    roundTrip();
    const std::string what = argv[1];
    int rc = 2;
    if (what == "stroke" && argc >= 6)
        rc = stroke(std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
    else if (what == "yardstick")
        rc = yardstick(std::strtoull(argv[3], nullptr, 10));
    xcb_disconnect(g_c);
    return rc;
}
