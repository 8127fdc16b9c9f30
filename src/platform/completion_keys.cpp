#include "platform/completion_keys.h"

#include <QAbstractItemView>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QWidget>
#include <xcb/xcb.h>

#include "platform/x11_filter.h"

namespace CompletionKeys {

namespace {

// A text box's list of completions: the toolkit's completer shows its list
// as a pop-up item view whose keys go on to the box it completes
// (toolkit_dialog_facts.h, C1).
bool isCompletionList(const QWidget* w) {
    const QWidget* box = w ? w->focusProxy() : nullptr;
    return w && qobject_cast<const QAbstractItemView*>(w) && w->windowType() == Qt::Popup && box &&
           box->testAttribute(Qt::WA_InputMethodEnabled);
}

// The focus changes that a keyboard grab brings: X tells the window that
// had the keys that they went (a FocusOut of mode Grab), the grabbing
// window that it has them (FocusIn, Grab), and the reverse at the grab's
// end (Ungrab). For a list of completions all four are kept from the
// toolkit, which then never hears that its box's window lost the keys.
class Filter : public QAbstractNativeEventFilter {
public:
    explicit Filter(xcb_connection_t*) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        const uint8_t type = event->response_type & ~0x80;
        if (type != XCB_FOCUS_IN && type != XCB_FOCUS_OUT) return false;
        // FocusIn and FocusOut share their layout.
        const auto* focus = reinterpret_cast<const xcb_focus_in_event_t*>(event);
        if (focus->mode == XCB_NOTIFY_MODE_GRAB) {
            if (type == XCB_FOCUS_OUT) {
                // The grab the toolkit has just taken for the pop-up open now.
                held_ = isCompletionList(QApplication::activePopupWidget()) ? focus->event : XCB_NONE;
                return held_ != XCB_NONE;
            }
            // The grabbing window's (the list's) FocusIn, which follows.
            return held_ != XCB_NONE;
        }
        if (focus->mode == XCB_NOTIFY_MODE_UNGRAB && held_ != XCB_NONE) {
            if (type == XCB_FOCUS_OUT) return focus->event != held_;
            // The keys back where the toolkit still has them: nothing to tell.
            // Anywhere else (the box's window gone meanwhile) the toolkit hears it.
            const bool same = focus->event == held_;
            held_ = XCB_NONE;
            return same;
        }
        return false;
    }

private:
    xcb_window_t held_ = XCB_NONE;  // the window kept as the one with the keys
};

}  // namespace

void install() { X11Filter::installOnce<Filter>(); }

}  // namespace CompletionKeys
