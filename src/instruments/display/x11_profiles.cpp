#include "instruments/display/x11_profiles.h"

#include <sys/uio.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace X11Profiles {
namespace {

// A profile larger than this is not read (the property would not be one).
constexpr std::uint32_t kMaxProfileWords = 16u << 20;  // 64 MiB

xcb_connection_t* connection() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app) return nullptr;
    auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeDeleter>;

// The root window of the screen that DISPLAY names.
xcb_window_t rootWindow(xcb_connection_t* c) {
    int screen = 0;
    const char* display = std::getenv("DISPLAY");
    if (display) {
        char* host = nullptr;
        int number = 0;
        if (xcb_parse_display(display, &host, &number, &screen)) std::free(host);
        else screen = 0;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    xcb_window_t root = it.data ? it.data->root : xcb_window_t(XCB_WINDOW_NONE);
    for (int i = 0; it.rem > 0; ++i, xcb_screen_next(&it))
        if (i == screen) return it.data->root;
    return root;
}

xcb_atom_t existingAtom(xcb_connection_t* c, const std::string& name) {
    Reply<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, std::uint16_t(name.size()), name.c_str()), nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The XINERAMA extension has no xcb binding in the build's packages, so its
// one request is sent through the generic request interface.
xcb_extension_t xineramaExtension = {"XINERAMA", 0};
constexpr std::uint8_t kQueryScreens = 5;

}  // namespace

bool available() { return connection() != nullptr; }

std::vector<Rect> xineramaScreens() {
    xcb_connection_t* c = connection();
    if (!c) return {};
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xineramaExtension);
    if (!ext || !ext->present) return {};

    struct {
        std::uint8_t major, minor;
        std::uint16_t length;
    } request = {0, kQueryScreens, 0};
    iovec parts[3];
    parts[2].iov_base = &request;
    parts[2].iov_len = sizeof request;
    const xcb_protocol_request_t info = {1, &xineramaExtension, kQueryScreens, 0};
    const unsigned int sequence = xcb_send_request(c, XCB_REQUEST_CHECKED, parts + 2, &info);
    if (sequence == 0) return {};
    xcb_generic_error_t* error = nullptr;
    Reply<std::uint8_t> reply(static_cast<std::uint8_t*>(xcb_wait_for_reply(c, sequence, &error)));
    std::free(error);
    if (!reply) return {};

    // Reply: 32-byte header (number of screens at byte 8, length in 4-byte
    // units at byte 4), then per screen x, y (INT16) and width, height (CARD16).
    std::uint32_t words = 0, number = 0;
    std::memcpy(&words, reply.get() + 4, 4);
    std::memcpy(&number, reply.get() + 8, 4);
    if (std::uint64_t(number) * 8 > std::uint64_t(words) * 4) return {};
    std::vector<Rect> out;
    for (std::uint32_t i = 0; i < number; ++i) {
        const std::uint8_t* s = reply.get() + 32 + 8 * i;
        std::int16_t x, y;
        std::uint16_t w, h;
        std::memcpy(&x, s, 2);
        std::memcpy(&y, s + 2, 2);
        std::memcpy(&w, s + 4, 2);
        std::memcpy(&h, s + 6, 2);
        out.push_back(Rect{x, y, w, h});
    }
    return out;
}

int screenNumber(const std::vector<Rect>& xinerama, const Rect& monitor) {
    if (xinerama.empty()) return 0;
    int sameCorner = -1;
    for (std::size_t i = 0; i < xinerama.size(); ++i) {
        const Rect& r = xinerama[i];
        if (r.x != monitor.x || r.y != monitor.y) continue;
        if (r.width == monitor.width && r.height == monitor.height) return int(i);
        if (sameCorner < 0) sameCorner = int(i);
    }
    if (sameCorner >= 0) return sameCorner;
    const double cx = monitor.x + monitor.width / 2.0, cy = monitor.y + monitor.height / 2.0;
    for (std::size_t i = 0; i < xinerama.size(); ++i) {
        const Rect& r = xinerama[i];
        if (cx >= r.x && cx < r.x + r.width && cy >= r.y && cy < r.y + r.height) return int(i);
    }
    return -1;
}

std::optional<std::vector<std::uint8_t>> profileOf(const Rect& monitor) {
    xcb_connection_t* c = connection();
    if (!c) return std::nullopt;
    const int n = screenNumber(xineramaScreens(), monitor);
    if (n < 0) return std::nullopt;
    const std::string name = n == 0 ? "_ICC_PROFILE" : "_ICC_PROFILE_" + std::to_string(n);
    const xcb_atom_t atom = existingAtom(c, name);
    const xcb_window_t root = rootWindow(c);
    if (atom == XCB_ATOM_NONE || root == XCB_WINDOW_NONE) return std::nullopt;

    Reply<xcb_get_property_reply_t> r(xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, atom, XCB_GET_PROPERTY_TYPE_ANY, 0, kMaxProfileWords), nullptr));
    if (!r || r->format != 8 || r->bytes_after != 0) return std::nullopt;
    const int length = xcb_get_property_value_length(r.get());
    if (length <= 0) return std::nullopt;
    const auto* data = static_cast<const std::uint8_t*>(xcb_get_property_value(r.get()));
    return std::vector<std::uint8_t>(data, data + length);
}

}  // namespace X11Profiles
