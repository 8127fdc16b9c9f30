// The program's dialogs within their screen's work area in the real
// program, on a desktop of its own with a window manager
// (support/x_session.h), each part found by its object name as the
// program's probe tells it ("place"):
// - under a task bar (another program's dock reserving the screen's
//   bottom, which the window manager takes off its work area), at 100 %
//   and at 200 % on 1024 by 768, the preferences and the instrument
//   information open with their frame and their OK on the work area;
// - on two screens of unequal size, the print dialog opens with its frame
//   on its screen each time it is opened, right after a print too.
// Each dialog at 200 % and under a task bar is judged alike on the
// offscreen platform (tests/dialogs/every_dialog_on_screen_test.cpp).
#include <gtest/gtest.h>

#include <QRect>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/program_on_bus.h"
#include "support/desktop_keymap.h"
#include "support/strut_dock.h"
#include "support/x_client.h"
#include "support/x_window_place.h"

using namespace TestSupport;

namespace {

std::string text(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

class DialogsOnDesktop : public ProgramOnBus {
protected:
    struct Desktop {
        XSession::Screen screen;
        bool doubled = false;  // at 200 %
        int taskBar = 0;       // a dock's strut along the bottom
    };

    void startOn(const Desktop& d) {
        spec_ = d;
        ProgramOnBus::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        SKIP_UNLESS_XDOTOOL();
        if (d.taskBar) {
            dock_ = std::make_unique<StrutDock>(desktop_->display(), d.screen.width, d.screen.height, d.taskBar);
            ASSERT_TRUE(dock_->made()) << "no task bar";
        }
        std::vector<std::string> environment;
        if (d.doubled) environment.push_back("QT_SCALE_FACTOR=2");
        ASSERT_NO_FATAL_FAILURE(start(/*realMessages=*/true, environment));
        ASSERT_TRUE(client_->listen({QStringLiteral("window:")}, app_));
    }
    void SetUp() override {}  // each test starts its own desktop (startOn)
    void TearDown() override {
        ProgramOnBus::TearDown();
        dock_.reset();
    }
    XSession::Screen desktopScreen() const override { return spec_.screen; }

    bool keys(const std::string& names) { return pressOnDesktop(desktop_->display(), names); }

    // What of the modal dialog in front lies off its screen's work area:
    // its frame or one of the parts named; "" where all lie on it.
    std::string offWorkArea(const std::vector<const char*>& parts) {
        const std::optional<QRect> area = place("screen"), frame = place("dialog");
        if (!area || !frame) return "no dialog in front";
        std::string off;
        if (!area->contains(*frame)) off += " the frame at " + text(*frame);
        for (const char* name : parts) {
            const std::optional<QRect> at = place(name);
            if (!at) off += std::string(" no ") + name;
            else if (!area->contains(*at)) off += std::string(" ") + name + " at " + text(*at);
        }
        return off.empty() ? off : "of the work area " + text(*area) + ":" + off;
    }

    // How the modal dialog in front came where it is, for a failure: the
    // program's trail of it (support/dialog_place_trail.h) and where the X
    // server has it and its frame.
    std::string howPlaced() {
        const std::optional<std::string> trail = program_->ask("place trail", 30s);
        const std::optional<std::string> window = program_->ask("place window", 30s);
        std::string said = "\nhow the program placed it: " + trail.value_or("no answer");
        XClient x(desktop_->display());
        if (window && *window != "none" && x.connected())
            said += "\n" + serverPlaceOf(x, xcb_window_t(std::stoul(*window)));
        return said;
    }

    // The dialog that the menu item opens, on its work area, then closed
    // with Escape.
    void expectOnWorkAreaThenClose(const char* item, const std::vector<const char*>& parts, int scale) {
        SCOPED_TRACE(item);
        const std::optional<AtspiObject> menu = client_->waitForObject(app_, QStringLiteral("menu item"),
                                                                       QString::fromUtf8(item));
        ASSERT_TRUE(menu) << "no menu item";
        (void)client_->pressAsync(*menu);
        const std::optional<AtspiObject> dialog = dialogShown();
        ASSERT_TRUE(dialog) << "the dialog never showed";
        // The work area the program reads is the window manager's, less
        // the task bar.
        ASSERT_TRUE(client_->waitFor([&] {
            const std::optional<QRect> area = place("screen");
            return area && area->bottom() < (spec_.screen.height - spec_.taskBar) / scale;
        }, 30s)) << "the work area was never read less the task bar";
        std::string off;
        EXPECT_TRUE(client_->waitFor([&] { return (off = offWorkArea(parts)).empty(); }, 30s)) << off << howPlaced();
        EXPECT_TRUE(client_->waitFor([&] {
            keys("Escape");
            return waitForGone(*dialog, 3s);
        }, 60s)) << "Escape did not close the dialog";
    }

    void expectShellsDialogsOnWorkArea(int scale) {
        ASSERT_NO_FATAL_FAILURE(
            expectOnWorkAreaThenClose("Preferences...", {"OK", "DefaultOption0"}, scale));
        ASSERT_NO_FATAL_FAILURE(expectOnWorkAreaThenClose("Instrument info...", {"PushButton1"}, scale));
        EXPECT_TRUE(answers());
    }

    // RGB vs RGB's Print Graphic... (the message that there is no printer
    // answered), its print dialog on its work area.
    void openPrintDialogOnWorkArea(const AtspiObject& rgb, std::optional<AtspiObject>& print) {
        const std::optional<AtspiObject> item =
            client_->waitForObject(app_, QStringLiteral("menu item"), QStringLiteral("Print Graphic..."));
        ASSERT_TRUE(item) << "no Print Graphic...";
        const std::size_t from = client_->events().size();
        (void)client_->pressAsync(*item);
        ASSERT_TRUE(activatedAnswering(QStringLiteral("Print"), from, rgb)) << "the print dialog never had the keys";
        print = dialogShown();
        ASSERT_TRUE(print);
        std::string off;
        EXPECT_TRUE(client_->waitFor([&] { return (off = offWorkArea({})).empty(); }, 30s))
            << "the print dialog " << off << howPlaced();
    }

    void movedUntoldThenShownAnew(const Desktop& d, const std::function<QRect(const QRect&)>& to,
                                  const std::function<void()>& then);

    Desktop spec_;
    std::unique_ptr<StrutDock> dock_;
};

// Mended fault: under a task bar the preferences opened at 218,250 on
// 1024 by 768, their foot at 806, OK and Default-All beneath the bar and
// past the screen.
TEST_F(DialogsOnDesktop, ThePreferencesAndTheInstrumentInformationOpenOnTheWorkAreaAboveATaskBar) {
    ASSERT_NO_FATAL_FAILURE(startOn({.screen = {.width = 1024, .height = 768}, .taskBar = 250}));
    if (IsSkipped()) return;
    ASSERT_NO_FATAL_FAILURE(expectShellsDialogsOnWorkArea(1));
}

// Mended fault: at 200 % the preferences opened 792 by 1075 from the
// screen's top, their OK, Cancel and Default-All below it; the instrument
// information 782 by 877, its OK below it.
TEST_F(DialogsOnDesktop, ThePreferencesAndTheInstrumentInformationOpenOnTheWorkAreaAt200PercentAboveATaskBar) {
    ASSERT_NO_FATAL_FAILURE(startOn({.screen = {.width = 1024, .height = 768}, .doubled = true, .taskBar = 60}));
    if (IsSkipped()) return;
    ASSERT_NO_FATAL_FAILURE(expectShellsDialogsOnWorkArea(2));
}

// Mended fault: on a screen of 1280 by 720 beside one of 800 by 600, the
// print dialog opened with its frame at -1,-20 in 4 of 8 openings, its
// title bar above the screen; and the one opened right after a print.
TEST_F(DialogsOnDesktop, ThePrintDialogOpensOnItsScreenEachTimeOnTwoScreensOfUnequalSize) {
    ASSERT_NO_FATAL_FAILURE(startOn(
        {.screen = {.width = 1280, .height = 720, .modes = true, .secondWidth = 800, .secondHeight = 600}}));
    if (IsSkipped()) return;
    const AtspiObject rgb = openWindowByLastMenuItem(QStringLiteral("RGB vs RGB"), 2);
    ASSERT_FALSE(rgb.isNull());
    for (int opening = 1; opening <= 6; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening));
        std::optional<AtspiObject> print;
        ASSERT_NO_FATAL_FAILURE(openPrintDialogOnWorkArea(rgb, print));
        // The first opening prints (to its file: there is no printer), and
        // the next opens right after the print.
        const char* close = opening == 1 ? "Return" : "Escape";
        EXPECT_TRUE(client_->waitFor([&] {
            keys(close);
            return waitForGone(*print, 3s);
        }, 60s)) << close << " did not close the print dialog";
    }
    EXPECT_TRUE(answers());
}

// Mended fault: the print dialog's Printer Properties at 200 % opened
// with their title bar above the screen (their frame at 21,-24), moved up
// by the frame read before the window manager gave theirs, and onto the
// screen, not its work area.
TEST_F(DialogsOnDesktop, ThePrintersPropertiesOpenOnTheWorkAreaAt200PercentAboveATaskBar) {
    ASSERT_NO_FATAL_FAILURE(startOn({.screen = {.width = 1280, .height = 720}, .doubled = true, .taskBar = 60}));
    if (IsSkipped()) return;
    const AtspiObject rgb = openWindowByLastMenuItem(QStringLiteral("RGB vs RGB"), 2);
    ASSERT_FALSE(rgb.isNull());
    std::optional<AtspiObject> print;
    ASSERT_NO_FATAL_FAILURE(openPrintDialogOnWorkArea(rgb, print));
    std::string off;
    const std::optional<AtspiObject> button =
        client_->waitForObject(*print, QStringLiteral("push button"), QStringLiteral("Printer Properties"));
    ASSERT_TRUE(button) << "no Printer Properties";
    (void)client_->pressAsync(*button);
    AtspiObject properties;
    ASSERT_TRUE(client_->waitFor([&] {
        for (const AtspiObject& w : client_->children(app_))
            if (w != *print && client_->roleName(w) == QLatin1String("dialog")) properties = w;
        return !properties.isNull();
    }, 60s)) << "the Properties never showed";
    EXPECT_TRUE(client_->waitFor([&] { return (off = offWorkArea({})).empty(); }, 30s))
        << "the Properties " << off << howPlaced();
    EXPECT_TRUE(client_->waitFor([&] {
        keys("Escape");
        return waitForGone(*print, 3s);
    }, 60s)) << "Escape did not close the Properties and the print dialog";
    EXPECT_TRUE(answers());
}

// What the X server has of the dialog in front: its client window (the
// window manager's active one) and the frame round it, in pixels.
struct ServerFrame {
    xcb_window_t client = XCB_NONE;
    xcb_window_t frame = XCB_NONE;
    QRect at;  // the frame's place and size on the root
};
template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;
std::optional<ServerFrame> serverFrame(XClient& x) {
    xcb_connection_t* c = x.connection();
    const Owned<xcb_get_property_reply_t> active(
        xcb_get_property_reply(c, xcb_get_property(c, 0, x.root(), x.atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 0, 1),
                               nullptr),
        &std::free);
    if (!active || xcb_get_property_value_length(active.get()) != 4) return std::nullopt;
    ServerFrame f;
    f.client = *static_cast<const xcb_window_t*>(xcb_get_property_value(active.get()));
    const Owned<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, f.client), nullptr), &std::free);
    if (!tree || tree->parent == tree->root) return std::nullopt;
    f.frame = tree->parent;
    const Owned<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, f.frame), nullptr), &std::free);
    if (!g) return std::nullopt;
    f.at = QRect(g->x, g->y, g->width, g->height);
    return f;
}

// Moves the frame by the server at once, not asked of the window manager
// (who would tell the window): the frame taken out of its redirection while
// it moves; then shows the window anew, covered by a window of the test's
// own and bared, as a frame mapped at its place exposes its window.
void moveFrameUntoldThenShowAnew(XClient& x, xcb_window_t frame, const QRect& moved) {
    xcb_connection_t* c = x.connection();
    const uint32_t unredirected[] = {1}, redirected[] = {0};
    xcb_change_window_attributes(c, frame, XCB_CW_OVERRIDE_REDIRECT, unredirected);
    const uint32_t to[] = {uint32_t(moved.x()), uint32_t(moved.y())};
    xcb_configure_window(c, frame, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, to);
    xcb_change_window_attributes(c, frame, XCB_CW_OVERRIDE_REDIRECT, redirected);
    (void)serverFrame(x);  // a round trip: the move done
    const xcb_window_t cover = xcb_generate_id(c);
    const uint32_t values[] = {1};
    const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, cover, x.root(), int16_t(moved.x()), int16_t(moved.y()),
                      uint16_t(moved.width()), uint16_t(moved.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      root->root_visual, XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(c, cover);
    (void)serverFrame(x);
    xcb_destroy_window(c, cover);
    xcb_flush(c);
}

// The instrument information shown on the desktop, framed where the
// program has it; its frame then moved by the server to where `to` puts it
// (from the frame's place) and shown anew: the program then has the dialog
// where the server has it; `then` checks more before Escape closes it.
void DialogsOnDesktop::movedUntoldThenShownAnew(const Desktop& d, const std::function<QRect(const QRect&)>& to,
                                                const std::function<void()>& then) {
    ASSERT_NO_FATAL_FAILURE(startOn(d));
    if (IsSkipped()) return;
    XClient x(desktop_->display());
    ASSERT_TRUE(x.connected());
    const std::optional<AtspiObject> menu =
        client_->waitForObject(app_, QStringLiteral("menu item"), QStringLiteral("Instrument info..."));
    ASSERT_TRUE(menu) << "no menu item";
    (void)client_->pressAsync(*menu);
    const std::optional<AtspiObject> dialog = dialogShown();
    ASSERT_TRUE(dialog) << "the dialog never showed";
    std::optional<ServerFrame> framed;
    ASSERT_TRUE(client_->waitFor([&] {
        framed = serverFrame(x);
        return framed && place("dialog") == framed->at;
    }, 60s)) << "the dialog never stood framed where the program has it: the server "
             << (framed ? text(framed->at) : std::string("has no frame")) << ", the program "
             << text(place("dialog").value_or(QRect()));
    const QRect moved = to(framed->at);
    moveFrameUntoldThenShowAnew(x, framed->frame, moved);
    std::optional<QRect> held;
    EXPECT_TRUE(client_->waitFor([&] { return (held = place("dialog")) == moved; }, 30s))
        << "the server has the frame at " << text(moved) << ", the program at " << text(held.value_or(QRect()));
    then();
    EXPECT_TRUE(client_->waitFor([&] {
        keys("Escape");
        return waitForGone(*dialog, 3s);
    }, 60s)) << "Escape did not close the dialog";
    EXPECT_TRUE(answers());
}

// Mended fault: under a machine loaded far past its cores, openbox framed a
// dialog while the program read its place (its frame first 1 by 1 at the
// screen's corner, then moved to its place with nothing told the window),
// and the program held the dialog at that corner, its frame at -1,-20,
// while the server had it where asked. The frame moved so here, behind the
// program's back, then shown anew (exposed, as a frame mapped at its place
// exposes its window): the program then has the dialog where the server
// has it.
TEST_F(DialogsOnDesktop, ADialogWhoseFrameTheWindowManagerMovedUntoldIsWhereTheServerHasItOnceShownAnew) {
    const QRect screen(0, 0, 1024, 768);
    // Moved towards the screen's middle, wholly on the screen still.
    movedUntoldThenShownAnew(
        {.screen = {.width = 1024, .height = 768}},
        [&](const QRect& framed) {
            const QPoint by(framed.center().x() < screen.center().x() ? 40 : -40,
                            framed.center().y() < screen.center().y() ? 30 : -30);
            const QRect moved = framed.translated(by);
            EXPECT_TRUE(screen.contains(moved)) << text(moved);
            return moved;
        },
        [] {});
}

// Found on the roads: a frame the window manager moved untold onto the
// other of two screens of unequal size, once shown anew, was held by the
// program at the server's place but on the screen it had left: its fits
// then judged it by the other screen's area.
TEST_F(DialogsOnDesktop, ADialogWhoseFrameWasMovedUntoldOntoTheOtherScreenIsOnThatScreenOnceShownAnew) {
    // From the left screen, 1280 by 720, wholly onto the right, 800 by 600.
    movedUntoldThenShownAnew(
        {.screen = {.width = 1280, .height = 720, .modes = true, .secondWidth = 800, .secondHeight = 600}},
        [&](const QRect& framed) {
            const std::optional<QRect> area = place("screen");
            EXPECT_TRUE(area && area->x() == 0) << "not on the left screen: " << text(area.value_or(QRect()));
            const QRect moved(QPoint(1280 + 20, 20), framed.size());
            EXPECT_TRUE(QRect(1280, 0, 800, 600).contains(moved)) << text(moved);
            return moved;
        },
        [&] {
            std::optional<QRect> area;
            EXPECT_TRUE(client_->waitFor([&] { return (area = place("screen")) && area->x() == 1280; }, 30s))
                << "the program has the dialog on the screen of " << text(area.value_or(QRect()));
        });
}

}  // namespace
