// A small X client of a test on a test's display, as another program of
// the desktop meets the program there: a window of its own (never mapped),
// atoms by name, a selection it owns (the clipboard a person filled in
// another program) and serves, the window that owns a selection now, and
// the events sent to it, waited for with a deadline.
#pragma once
#include <poll.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace TestSupport {

class XClient {
public:
    explicit XClient(const std::string& display) : connection_(xcb_connect(display.c_str(), nullptr)) {
        if (xcb_connection_has_error(connection_)) return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        root_ = screen->root;
        window_ = xcb_generate_id(connection_);
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, root_, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }
    ~XClient() { xcb_disconnect(connection_); }
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    bool connected() const { return window_ != 0; }
    xcb_connection_t* connection() const { return connection_; }
    xcb_window_t window() const { return window_; }
    xcb_window_t root() const { return root_; }

    xcb_atom_t atom(const std::string& name) {
        if (auto known = atoms_.find(name); known != atoms_.end()) return known->second;
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, uint16_t(name.size()), name.c_str()),
                                  nullptr),
            &std::free);
        return atoms_[name] = reply ? reply->atom : XCB_NONE;
    }

    // Takes the selection (CLIPBOARD, XdndSelection), its content served
    // to whoever asks for it in any of its types; true once the server
    // names this client's window its owner.
    bool own(const std::string& selection, std::map<std::string, std::string> content) {
        served_[atom(selection)] = std::move(content);
        xcb_set_selection_owner(connection_, window_, atom(selection), XCB_CURRENT_TIME);
        return owner(selection) == window_;
    }
    // The window that owns the selection now (a round trip: every request
    // the server took before it is done).
    xcb_window_t owner(const std::string& selection) {
        std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> reply(
            xcb_get_selection_owner_reply(connection_, xcb_get_selection_owner(connection_, atom(selection)), nullptr),
            &std::free);
        return reply ? reply->owner : XCB_NONE;
    }

    // Sends a client message (format 32) to a window, as XDND's are sent.
    void tell(xcb_window_t to, const std::string& type, const uint32_t (&data)[5]) {
        xcb_client_message_event_t m{};
        m.response_type = XCB_CLIENT_MESSAGE;
        m.format = 32;
        m.window = to;
        m.type = atom(type);
        std::memcpy(m.data.data32, data, sizeof data);
        xcb_send_event(connection_, 0, to, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&m));
        xcb_flush(connection_);
    }

    // Handles the events that come (serving the selections it owns) until
    // `done` takes one (a client message sent to it) or the time is up;
    // true when one was taken.
    bool waitFor(const std::function<bool(const xcb_client_message_event_t&)>& done, std::chrono::milliseconds within) {
        const auto deadline = std::chrono::steady_clock::now() + within;
        for (;;) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(connection_)) {
                const bool taken = handle(*e, done);
                std::free(e);
                if (taken) return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || xcb_connection_has_error(connection_)) return false;
            pollfd p{xcb_get_file_descriptor(connection_), POLLIN, 0};
            ::poll(&p, 1, int(std::min<long long>(left.count(), 100)));
        }
    }

private:
    bool handle(const xcb_generic_event_t& e, const std::function<bool(const xcb_client_message_event_t&)>& done) {
        switch (e.response_type & ~0x80) {
        case XCB_CLIENT_MESSAGE:
            return done(reinterpret_cast<const xcb_client_message_event_t&>(e));
        case XCB_SELECTION_REQUEST:
            serve(reinterpret_cast<const xcb_selection_request_event_t&>(e));
            return false;
        case XCB_SELECTION_CLEAR:
            served_.erase(reinterpret_cast<const xcb_selection_clear_event_t&>(e).selection);
            return false;
        default:
            return false;
        }
    }

    // A selection's content asked for in a type it holds, written to the
    // asker's property; refused (no property) otherwise.
    void serve(const xcb_selection_request_event_t& r) {
        xcb_atom_t property = XCB_NONE;
        if (auto selection = served_.find(r.selection); selection != served_.end())
            for (const auto& [type, data] : selection->second)
                if (atom(type) == r.target) {
                    property = r.property == XCB_NONE ? r.target : r.property;
                    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, r.requestor, property, r.target, 8,
                                        uint32_t(data.size()), data.data());
                }
        xcb_selection_notify_event_t n{};
        n.response_type = XCB_SELECTION_NOTIFY;
        n.time = r.time;
        n.requestor = r.requestor;
        n.selection = r.selection;
        n.target = r.target;
        n.property = property;
        xcb_send_event(connection_, 0, r.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&n));
        xcb_flush(connection_);
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
    xcb_window_t window_ = 0;
    std::map<std::string, xcb_atom_t> atoms_;
    std::map<xcb_atom_t, std::map<std::string, std::string>> served_;
};

}  // namespace TestSupport
