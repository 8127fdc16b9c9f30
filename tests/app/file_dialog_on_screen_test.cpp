// The file dialogs within their screen in the real program, on a desktop of
// its own with a window manager (support/x_session.h), each part found by
// its object name as the program asks it (the probe's "place"), so that
// any file dialog that keeps the names is judged alike:
// - at 200 % on 1280 by 720 and on 1024 by 768, the Save dialog (RGB vs
//   RGB > Save Data...), the Open dialog (CRI > Load...) and the print
//   dialog's "..." chooser open wholly within the screen, their frame, File
//   name, Files of type, Open or Save and Cancel on it;
// - the same at 20 pt and 24 pt bold at 200 % on 1024 by 768, where the
//   Look in row alone was wider than the screen (its buttons then go to a
//   row of their own);
// - at 20 pt bold on 1024 by 768, a Save dialog grown to 921 by 592, then
//   the screen's mode set to 800 by 600 (a laptop docked, a projector):
//   the dialog shrinks and moves within the smaller screen, every control
//   on it;
// - on two screens, the Save dialog opens within the one the pointer is
//   on, the second; moved by the person onto a screen smaller than itself,
//   or that screen removed, it is fitted within the one it is then on;
// - each file dialog opens centred over its window (the Save dialog over
//   RGB vs RGB put by the person in the top left part of 1920 by 1080,
//   still centred once grown for a long name in its folder; the Open
//   dialog over CRI);
// - a dialog the person put partly off the screen, maximised and restored
//   through the window manager, comes back where and as large as they had
//   it; one they drop across two screens, its centre on the other, stays
//   where dropped.
// What a person meets is judged, never how long it took: the waits'
// deadlines only end a wait that would not end.
#include <gtest/gtest.h>

#include <QRect>
#include <QStringList>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <xcb/xcb.h>

#include "platform/program_on_bus.h"
#include "support/desktop_keymap.h"
#include "support/x_client.h"

using namespace TestSupport;

namespace {

// The parts a person needs of every file dialog, by their object names.
const char* const kNeeded[] = {"fileNameEdit", "fileTypeCombo", "buttonBox"};
// The other parts the dialog shows, each on the screen where it shows.
const char* const kShown[] = {"fileNameLabel", "fileTypeLabel", "lookInLabel", "lookInCombo",
                              "backButton", "forwardButton", "toParentButton", "newFolderButton",
                              "listModeButton", "detailModeButton", "sidebar", "stackedWidget"};

std::string text(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

class FileDialogOnScreen : public ProgramOnBus {
protected:
    struct Desktop {
        int width = 1280, height = 720;
        bool modes = false;  // its mode set later by xrandr
        int secondWidth = 0, secondHeight = 0;  // a second screen to the right (with modes)
        int points = 0;      // the desktop's font (qt6ct), bold; 0: the program's own
        bool doubled = true;  // at 200 %
    };

    // Starts the program on a desktop of this screen and font.
    void startOn(const Desktop& d) {
        desktop_spec_ = d;
        ProgramOnBus::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        SKIP_UNLESS_XDOTOOL();
        std::vector<std::string> environment;
        if (d.doubled) environment.push_back("QT_SCALE_FACTOR=2");
        if (d.points) {
            const std::filesystem::path config = home_.path() / "config" / "qt6ct";  // the program's XDG_CONFIG_HOME
            std::filesystem::create_directories(config);
            const std::string font = std::to_string(d.points) + ",-1,5,75,0,0,0,0,0";
            std::ofstream(config / "qt6ct.conf") << "[Appearance]\ncustom_palette=false\n\n[Fonts]\n"
                                                    "fixed=\"DejaVu Sans Mono," << font << "\"\n"
                                                    "general=\"DejaVu Sans," << font << "\"\n";
            environment.push_back("QT_QPA_PLATFORMTHEME=qt6ct");
        }
        ASSERT_NO_FATAL_FAILURE(start(/*realMessages=*/true, environment));
        ASSERT_TRUE(client_->listen({QStringLiteral("window:")}, app_));
    }
    void SetUp() override {}  // each test starts its own desktop (startOn)
    XSession::Screen desktopScreen() const override {
        return {desktop_spec_.width, desktop_spec_.height, desktop_spec_.modes, desktop_spec_.secondWidth,
                desktop_spec_.secondHeight};
    }

    bool keys(const std::string& names) { return pressOnDesktop(desktop_->display(), names); }

    // What of the file dialog in front lies off its screen (its frame, a
    // part a person needs, or another part shown), or is missing: "" where
    // it is whole on the screen.
    std::string offScreen() {
        const std::optional<QRect> screen = place("screen"), frame = place("dialog");
        if (!screen || !frame) return "no dialog in front";
        std::string off;
        if (!screen->contains(*frame)) off += " the frame at " + text(*frame);
        for (const char* name : kNeeded) {
            const std::optional<QRect> at = place(name);
            if (!at) off += std::string(" no ") + name;
            else if (at->isEmpty() || !screen->contains(*at)) off += std::string(" ") + name + " at " + text(*at);
        }
        for (const char* name : kShown)
            if (const std::optional<QRect> at = place(name); at && (at->isEmpty() || !screen->contains(*at)))
                off += std::string(" ") + name + " at " + text(*at);
        return off.empty() ? off : "of the screen's " + text(*screen) + ":" + off;
    }

    // Waits for the file dialog (its name box in front), then for it to lie
    // on its screen; closes it with Escape (its name's list, where it came,
    // takes the first).
    void expectOnScreenThenClose(const std::string& what) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(client_->waitFor([&] { return place("fileNameEdit").has_value(); }, 90s))
            << "the dialog never showed";
        std::string off;
        EXPECT_TRUE(client_->waitFor([&] { return (off = offScreen()).empty(); }, 30s)) << off;
        closeFileDialog();
    }

    void closeFileDialog() {
        EXPECT_TRUE(client_->waitFor([&] {
            if (!place("fileNameEdit")) return true;
            keys("Escape");
            return client_->waitFor([&] { return !place("fileNameEdit"); }, 3s);
        }, 60s)) << "Escape did not close the dialog";
    }

    // The Save dialog of RGB vs RGB's Save Data... (window_ is that window).
    void openSaveDialog() {
        window_ = openWindowByLastMenuItem(QStringLiteral("RGB vs RGB"), 2);
        ASSERT_FALSE(window_.isNull());
        const std::optional<AtspiObject> item =
            client_->waitForObject(app_, QStringLiteral("menu item"), QStringLiteral("Save Data..."));
        ASSERT_TRUE(item) << "no Save Data...";
        (void)client_->pressAsync(*item);
    }

    void openOpenDialog() {
        pressMenuItem(QStringLiteral("CRI , CQS, CRI2012, TM-30"));
        const std::optional<AtspiObject> cri = client_->waitForWindow(app_, QStringLiteral("frame"), QStringLiteral("CRI"));
        ASSERT_TRUE(cri) << "CRI never showed";
        (void)client_->pressAsync(inWindow(*cri, "push button", "Load..."));
    }

    // The print dialog of RGB vs RGB's Print Graphic..., then its "...".
    void openPrintChooser() {
        if (window_.isNull()) window_ = openWindowByLastMenuItem(QStringLiteral("RGB vs RGB"), 2);
        ASSERT_FALSE(window_.isNull());
        const std::optional<AtspiObject> item =
            client_->waitForObject(app_, QStringLiteral("menu item"), QStringLiteral("Print Graphic..."));
        ASSERT_TRUE(item) << "no Print Graphic...";
        const std::size_t from = client_->events().size();
        (void)client_->pressAsync(*item);
        ASSERT_TRUE(activatedAnswering(QStringLiteral("Print"), from, window_)) << "the print dialog never had the keys";
        const std::optional<AtspiObject> print = dialogShown();
        ASSERT_TRUE(print);
        const std::optional<AtspiObject> chooser =
            client_->waitForObject(*print, QStringLiteral("push button"), QStringLiteral("Printer ..."));
        ASSERT_TRUE(chooser) << "no \"...\"";
        print_ = *print;
        (void)client_->pressAsync(*chooser);
    }

    // The three file dialogs in turn, each on the screen as it opens.
    void expectEachOnScreen() {
        // RGB vs RGB in front for its Save and its print dialog, then CRI.
        ASSERT_NO_FATAL_FAILURE(openSaveDialog());
        ASSERT_NO_FATAL_FAILURE(expectOnScreenThenClose("the Save dialog"));
        ASSERT_NO_FATAL_FAILURE(openPrintChooser());
        ASSERT_NO_FATAL_FAILURE(expectOnScreenThenClose("the print dialog's chooser"));
        EXPECT_TRUE(keys("Escape") && waitForGone(print_)) << "Escape did not close the print dialog";
        ASSERT_NO_FATAL_FAILURE(openOpenDialog());
        ASSERT_NO_FATAL_FAILURE(expectOnScreenThenClose("the Open dialog"));
        EXPECT_TRUE(answers());
    }

    // The window of the title on the desktop, the front one of that title,
    // once the window manager lists it; 0 where it never does.
    unsigned long windowTitled(const QString& title) {
        unsigned long id = 0;
        (void)client_->waitFor([&] {
            for (const XSession::Window& w : desktop_->x().stacking())
                if (w.title == title.toStdString()) id = w.id;
            return id != 0;
        }, 30s);
        return id;
    }
    // The window of the dialog in front.
    unsigned long dialogWindow() {
        const std::optional<AtspiObject> shown = dialogShown();
        return shown ? windowTitled(client_->name(*shown)) : 0;
    }

    // Maximises or restores the window through the window manager, with
    // the request its title bar's button and keys make of it (a person's).
    bool setMaximised(unsigned long window, bool maximised) {
        XClient x(desktop_->display());
        if (!x.connected() || !window) return false;
        xcb_client_message_event_t m{};
        m.response_type = XCB_CLIENT_MESSAGE;
        m.format = 32;
        m.window = xcb_window_t(window);
        m.type = x.atom("_NET_WM_STATE");
        m.data.data32[0] = maximised ? 1 : 0;  // add, remove
        m.data.data32[1] = x.atom("_NET_WM_STATE_MAXIMIZED_VERT");
        m.data.data32[2] = x.atom("_NET_WM_STATE_MAXIMIZED_HORZ");
        m.data.data32[3] = 2;  // asked for the person
        xcb_send_event(x.connection(), 0, x.root(),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&m));
        // Taken by the server before this client goes.
        free(xcb_get_input_focus_reply(x.connection(), xcb_get_input_focus(x.connection()), nullptr));
        return true;
    }

    // Moves the window through the window manager, as a drag of its title bar
    // puts it.
    bool moveWindow(unsigned long window, int x, int y) {
        const std::string move = "DISPLAY=" + desktop_->display() + " xdotool windowmove " +
                                 std::to_string(window) + " " + std::to_string(x) + " " + std::to_string(y);
        return window && std::system(move.c_str()) == 0;
    }

    // Grows the window (xdotool's window argument: an id, or
    // "getactivewindow") through the window manager to `size` in the
    // screen's pixels, as a drag of its corner does, asked again until the
    // program has its frame at least `seen` in its units; says where it
    // stayed where it never grows.
    std::string grownTo(const std::string& window, const QSize& size, const QSize& seen) {
        const std::string grow = "DISPLAY=" + desktop_->display() + " xdotool windowsize " + window + " " +
                                 std::to_string(size.width()) + " " + std::to_string(size.height());
        std::optional<QRect> frame;
        const auto grown = [&] {
            frame = place("dialog");
            return frame && frame->width() >= seen.width() && frame->height() >= seen.height();
        };
        if (client_->waitFor([&] {
                if (grown()) return true;
                (void)std::system(grow.c_str());
                return client_->waitFor(grown, 3s);
            }, 60s))
            return {};
        return "the dialog never grew to " + std::to_string(seen.width()) + " by " + std::to_string(seen.height()) +
               ": " + (frame ? text(*frame) : std::string("none"));
    }

    // Waits for the dialog's frame to be `frame`; says where it is where it
    // never comes there.
    std::string awaitFrame(const QRect& frame, std::chrono::milliseconds within = 30s) {
        std::optional<QRect> at;
        if (client_->waitFor([&] { return (at = place("dialog")) == frame; }, within)) return {};
        return "the dialog at " + (at ? text(*at) : std::string("none")) + ", not " + text(frame);
    }

    // The dialog in front once the window manager has made its frame round
    // its inside: that frame, and the inside's corner within it. Empty, a
    // failure added, where it never is.
    struct Framed {
        QRect frame;
        QPoint edge;
    };
    std::optional<Framed> framedDialog() {
        const std::optional<AtspiObject> shown = dialogShown();
        EXPECT_TRUE(shown) << "no dialog in front";
        if (!shown) return std::nullopt;
        std::optional<QRect> frame;
        QRect inside;
        const bool framed = client_->waitFor([&] {
            frame = place("dialog");
            inside = extents(*shown);
            return frame && !inside.isEmpty() && frame->contains(inside);
        });
        EXPECT_TRUE(framed) << "the dialog's frame " << (frame ? text(*frame) : "none") << " is not round its inside "
                            << text(inside);
        if (!framed) return std::nullopt;
        return Framed{*frame, inside.topLeft() - frame->topLeft()};
    }

    Desktop desktop_spec_;
    AtspiObject window_;
    AtspiObject print_;
};

// Mended fault: at 200 % the file dialogs opened larger than their screen
// (1248 by 824 or 1288 by 842 at 2,40 on 1280 by 720, whose 640 by 360 the
// program measures), File name, Files of type, Open or Save and Cancel
// below it and, on 1024 by 768, beyond its right edge: the keys went to
// them unseen, the mouse could not reach them.
TEST_F(FileDialogOnScreen, EachFileDialogOpensWithinA1280By720ScreenAt200Percent) {
    ASSERT_NO_FATAL_FAILURE(startOn({.width = 1280, .height = 720}));
    if (IsSkipped()) return;
    ASSERT_NO_FATAL_FAILURE(expectEachOnScreen());
}

TEST_F(FileDialogOnScreen, EachFileDialogOpensWithinA1024By768ScreenAt200Percent) {
    ASSERT_NO_FATAL_FAILURE(startOn({.width = 1024, .height = 768}));
    if (IsSkipped()) return;
    ASSERT_NO_FATAL_FAILURE(expectEachOnScreen());
}

// Mended fault: at 200 % on 1024 by 768 at 20 pt bold the Look in row
// (its label in the labels' column, as wide as "Files of type:", the box
// and six buttons) was wider than the screen's 512, so that each file
// dialog opened at its least size, 603 wide, its right part beyond the
// edge: Save, Cancel and the view buttons cut. The row now gives way: its
// label beside the box, the box down to its arrow round "…".
TEST_F(FileDialogOnScreen, EachFileDialogOpensWithinA1024By768ScreenAt200PercentAt20PointBold) {
    ASSERT_NO_FATAL_FAILURE(startOn({.width = 1024, .height = 768, .points = 20}));
    if (IsSkipped()) return;
    ASSERT_NO_FATAL_FAILURE(expectEachOnScreen());
}

// Mended fault: at 200 % on 1024 by 768 at 22 pt bold and more the Look
// in row (its label, its box at its least and its six buttons) was wider
// than the screen's 512 (517 at 22 pt bold, 540 at 24 pt, 558 at 24 pt
// bold), each file dialog with it, its right part beyond the edge. The
// buttons now go to a row of their own below Look in; at 26 pt bold the
// File name and Files of type rows with Save and Cancel are wider than the
// screen themselves.
TEST_F(FileDialogOnScreen, EachFileDialogOpensWithinA1024By768ScreenAt200PercentAt24PointBold) {
    ASSERT_NO_FATAL_FAILURE(startOn({.width = 1024, .height = 768, .points = 24}));
    if (IsSkipped()) return;
    ASSERT_NO_FATAL_FAILURE(expectEachOnScreen());
}

// Mended fault: a Save dialog grown to 921 by 592 on 1024 by 768 at 20 pt
// bold kept its size and place when the screen's mode became 800 by 600,
// Save, Cancel, Files of type and the view buttons wholly beyond its right
// edge.
TEST_F(FileDialogOnScreen, AGrownSaveDialogFollowsItsScreenToASmallerMode) {
    ASSERT_NO_FATAL_FAILURE(startOn({.width = 1024, .height = 768, .modes = true, .points = 20, .doubled = false}));
    if (IsSkipped()) return;
    ASSERT_NO_FATAL_FAILURE(openSaveDialog());
    ASSERT_TRUE(client_->waitFor([&] { return place("fileNameEdit").has_value(); }, 90s)) << "the dialog never showed";
    std::string off;
    ASSERT_TRUE(client_->waitFor([&] { return (off = offScreen()).empty(); }, 30s)) << off;
    // Grown by the person, through the window manager, as a drag of its
    // corner does.
    ASSERT_EQ(grownTo("getactivewindow", QSize(921, 592), QSize(921, 592)), "");
    ASSERT_TRUE(client_->waitFor([&] { return (off = offScreen()).empty(); }, 30s)) << "grown: " << off;
    ASSERT_TRUE(desktop_->setMode(800, 600)) << "the screen's mode was not set";
    std::optional<QRect> screen;
    ASSERT_TRUE(client_->waitFor([&] {
        screen = place("screen");
        return screen && screen->width() <= 800 && screen->height() <= 600;
    }, 30s)) << "the program never heard of the screen's new mode";
    EXPECT_TRUE(client_->waitFor([&] { return (off = offScreen()).empty(); }, 30s)) << "on 800 by 600: " << off;
    closeFileDialog();
    EXPECT_TRUE(answers());
}

// Found on the roads: at 200 % a Save dialog the person had grown nearly
// as large as its 1024 by 768 screen, maximised under openbox, its screen's
// mode made 800 by 600 and restored, was fitted by the maximised frame (of
// no borders) read as it was restored, and never by its own frame once that
// came, the dialog having had it before: its frame lay 1 px past each side
// of the screen and 5 px past its foot.
TEST_F(FileDialogOnScreen, AGrownDialogMaximisedAsItsScreenShrankIsRestoredWithinIt) {
    ASSERT_NO_FATAL_FAILURE(startOn({.width = 1024, .height = 768, .modes = true}));
    if (IsSkipped()) return;
    ASSERT_NO_FATAL_FAILURE(openSaveDialog());
    ASSERT_TRUE(client_->waitFor([&] { return place("fileNameEdit").has_value(); }, 90s)) << "the dialog never showed";
    std::string off;
    ASSERT_TRUE(client_->waitFor([&] { return (off = offScreen()).empty(); }, 30s)) << off;
    const unsigned long dialog = dialogWindow();
    ASSERT_NE(dialog, 0u) << "the dialog's window is not on the desktop";
    // Grown by the person nearly to the screen's size (in its pixels; the
    // program counts half as many), as a drag of its corner does.
    ASSERT_EQ(grownTo(std::to_string(dialog), QSize(1010, 730), QSize(500, 360)), "");
    std::optional<QRect> frame;
    ASSERT_TRUE(setMaximised(dialog, true));
    ASSERT_TRUE(client_->waitFor([&] {
        frame = place("dialog");
        return frame && frame->width() >= 510 && frame->height() >= 380;
    }, 30s)) << "never maximised: " << (frame ? text(*frame) : "none");
    ASSERT_TRUE(desktop_->setMode(800, 600)) << "the screen's mode was not set";
    std::optional<QRect> screen;
    ASSERT_TRUE(client_->waitFor([&] {
        screen = place("screen");
        return screen && screen->width() <= 400 && screen->height() <= 300;
    }, 30s)) << "the program never heard of the screen's new mode";
    ASSERT_TRUE(setMaximised(dialog, false));
    EXPECT_TRUE(client_->waitFor([&] { return (off = offScreen()).empty(); }, 30s)) << "restored on 800 by 600: " << off;
    closeFileDialog();
    EXPECT_TRUE(answers());
}

// A file dialog of no parent opens on the screen the pointer is on, a
// second one too, wholly within it; moved by the person to another screen,
// smaller than itself, it is fitted there; that screen removed (a
// projector unplugged), Qt puts the dialog on the one left, and it is
// fitted there.
TEST_F(FileDialogOnScreen, ADialogKeepsWithinEachScreenItOpensOnIsMovedToOrIsLeftOn) {
    ASSERT_NO_FATAL_FAILURE(startOn(
        {.width = 1024, .height = 768, .modes = true, .secondWidth = 800, .secondHeight = 600, .doubled = false}));
    if (IsSkipped()) return;
    const std::string display = "DISPLAY=" + desktop_->display() + " xdotool ";
    // The pointer on the right screen, as a person's who works there.
    ASSERT_EQ(std::system((display + "mousemove 1424 300").c_str()), 0) << "the pointer was not moved";
    ASSERT_NO_FATAL_FAILURE(openSaveDialog());
    ASSERT_TRUE(client_->waitFor([&] { return place("fileNameEdit").has_value(); }, 90s)) << "the dialog never showed";
    std::optional<QRect> screen, frame;
    std::string off;
    const auto onScreenAt = [&](int left) {
        screen = place("screen");
        return screen && screen->x() == left && (off = offScreen()).empty();
    };
    EXPECT_TRUE(client_->waitFor([&] { return onScreenAt(1024); }, 30s))
        << (screen && screen->x() == 0 ? "on the left screen; " : "") << off;
    // Put on the left screen and grown there by the person, through the
    // window manager, then put back on the right, smaller screen.
    ASSERT_TRUE(client_->waitFor([&] {
        (void)std::system((display + "getactivewindow windowmove 40 40 windowsize 960 680").c_str());
        return client_->waitFor([&] {
            frame = place("dialog");
            return frame && frame->width() >= 960 && frame->height() >= 680 && onScreenAt(0);
        }, 3s);
    }, 60s)) << "the dialog was never put on the left screen at 960 by 680: " << (frame ? text(*frame) : "none")
             << "; " << off;
    ASSERT_EQ(std::system((display + "getactivewindow windowmove 1100 40").c_str()), 0);
    EXPECT_TRUE(client_->waitFor([&] { return onScreenAt(1024); }, 30s))
        << "moved to the right screen: " << (screen ? text(*screen) : "none") << " " << off;
    ASSERT_TRUE(desktop_->removeSecondScreen()) << "the right screen was not removed";
    EXPECT_TRUE(client_->waitFor([&] { return onScreenAt(0); }, 30s)) << "the right screen removed: " << off;
    closeFileDialog();
    EXPECT_TRUE(answers());
}

// Mended fault: every file dialog opened at the screen's top left corner
// (on 1920 by 1080 RGB vs RGB's Save at 2,40, the window at 565,273; CRI's
// Load... the same), far from where the person looks: the first fit put
// the dialog, not yet placed, within the screen's corner before the
// toolkit's dialog could centre it. It opens centred over its window,
// wherever the person has put that.
TEST_F(FileDialogOnScreen, EachFileDialogOpensCentredOverItsWindow) {
    ASSERT_NO_FATAL_FAILURE(startOn({.width = 1920, .height = 1080, .doubled = false}));
    if (IsSkipped()) return;
    // Centres within the frame's own offset of each other (the window's
    // place is its inside, the dialog's its frame).
    const auto centredOver = [](const QRect& frame, const QRect& window) {
        const QPoint apart = frame.center() - window.center();
        return std::abs(apart.x()) <= 24 && std::abs(apart.y()) <= 24;
    };
    std::optional<QRect> frame;
    QRect window;
    window_ = openWindowByLastMenuItem(QStringLiteral("RGB vs RGB"), 2);
    ASSERT_FALSE(window_.isNull());
    // Put by the person in the top left part of the screen.
    ASSERT_TRUE(client_->waitFor([&] {
        window = extents(window_);
        if (!window.isEmpty() && window.x() < 200 && window.y() < 200) return true;
        (void)moveWindow(windowTitled(QStringLiteral("RGB vs RGB")), 100, 80);
        return client_->waitFor([&] {
            window = extents(window_);
            return !window.isEmpty() && window.x() < 200 && window.y() < 200;
        }, 3s);
    }, 60s)) << "RGB vs RGB was never put at 100,80: " << text(window);
    // A file of a long name where the Save dialog opens: the dialog grows
    // for it as its row is drawn, after it first showed (it stood off the
    // centre by half its growth, to the right and down).
    std::ofstream(home_.path() / "ColorChecker_measurement_2024-12-01_booth3_M2_a_and_its_much_longer_second_part.txt")
        << "1\n";
    const std::optional<AtspiObject> item =
        client_->waitForObject(app_, QStringLiteral("menu item"), QStringLiteral("Save Data..."));
    ASSERT_TRUE(item) << "no Save Data...";
    (void)client_->pressAsync(*item);
    ASSERT_TRUE(client_->waitFor([&] { return place("fileNameEdit").has_value(); }, 90s)) << "the dialog never showed";
    EXPECT_TRUE(client_->waitFor([&] {
        return (frame = place("dialog")) && frame->width() > 900 && centredOver(*frame, window);
    }, 30s)) << "the Save dialog at " << (frame ? text(*frame) : "none") << ", grown for the long name, RGB vs RGB at "
             << text(window);
    closeFileDialog();
    pressMenuItem(QStringLiteral("CRI , CQS, CRI2012, TM-30"));
    const std::optional<AtspiObject> cri = client_->waitForWindow(app_, QStringLiteral("frame"), QStringLiteral("CRI"));
    ASSERT_TRUE(cri) << "CRI never showed";
    (void)client_->pressAsync(inWindow(*cri, "push button", "Load..."));
    ASSERT_TRUE(client_->waitFor([&] { return place("fileNameEdit").has_value(); }, 90s)) << "the dialog never showed";
    EXPECT_TRUE(client_->waitFor([&] {
        window = extents(*cri);
        return (frame = place("dialog")) && centredOver(*frame, window);
    }, 30s)) << "the Open dialog at " << (frame ? text(*frame) : "none") << ", CRI at " << text(window);
    closeFileDialog();
    EXPECT_TRUE(answers());
}

// Mended fault: a file dialog the person moved partly off the screen, then
// maximised and restored, came back at 0,0 or 604,267, and on 1024 by 768
// as large as maximised: the restore's resize, partly off the screen, was
// fitted onto it, and so was the frame's change back from the maximised
// one, in a fit that took the maximised size the restore had not yet
// replaced. It comes back where and as large as the person had it, each
// time.
TEST_F(FileDialogOnScreen, ADialogMaximisedAndRestoredComesBackWhereThePersonHadIt) {
    ASSERT_NO_FATAL_FAILURE(startOn({.width = 1024, .height = 768, .doubled = false}));
    if (IsSkipped()) return;
    ASSERT_NO_FATAL_FAILURE(openSaveDialog());
    ASSERT_TRUE(client_->waitFor([&] { return place("fileNameEdit").has_value(); }, 90s)) << "the dialog never showed";
    std::string off;
    ASSERT_TRUE(client_->waitFor([&] { return (off = offScreen()).empty(); }, 30s)) << off;
    const unsigned long dialog = dialogWindow();
    ASSERT_NE(dialog, 0u) << "the dialog's window is not on the desktop";
    // Put by the person partly off the bottom right corner.
    std::optional<QRect> theirs;
    ASSERT_TRUE(client_->waitFor([&] {
        theirs = place("dialog");
        if (theirs && theirs->x() >= 600 && theirs->y() >= 450) return true;
        (void)moveWindow(dialog, 640, 480);
        return client_->waitFor([&] {
            theirs = place("dialog");
            return theirs && theirs->x() >= 600 && theirs->y() >= 450;
        }, 3s);
    }, 60s)) << "the dialog was never put at 640,480: " << (theirs ? text(*theirs) : "none");
    ASSERT_TRUE(theirs->right() >= 1024 && theirs->bottom() >= 768) << "not partly off the screen: " << text(*theirs);
    ASSERT_EQ(awaitFrame(*theirs), "") << "the person's move was undone";
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE("maximised and restored " + std::to_string(round) + " times");
        std::optional<QRect> frame = place("dialog");
        ASSERT_EQ(frame, theirs) << "not where the person had it: " << (frame ? text(*frame) : "none");
        ASSERT_TRUE(setMaximised(dialog, true));
        ASSERT_TRUE(client_->waitFor([&] {
            frame = place("dialog");
            return frame && frame->width() >= 1000 && frame->height() >= 740;
        }, 30s)) << "never maximised: " << (frame ? text(*frame) : "none");
        ASSERT_TRUE(setMaximised(dialog, false));
        EXPECT_EQ(awaitFrame(*theirs), "") << "restored elsewhere";
    }
    closeFileDialog();
    EXPECT_TRUE(answers());
}

// Mended fault: a file dialog dragged from one screen to the other and
// dropped across the two, its centre on the new one, was moved a further
// 85-580 px onto that screen as its screen changed. It stays where the
// person dropped it, also through a maximise and its restore there.
TEST_F(FileDialogOnScreen, ADialogDroppedAcrossTwoScreensStaysWhereDropped) {
    ASSERT_NO_FATAL_FAILURE(startOn(
        {.width = 1024, .height = 768, .modes = true, .secondWidth = 800, .secondHeight = 600, .doubled = false}));
    if (IsSkipped()) return;
    const std::string display = "DISPLAY=" + desktop_->display() + " xdotool ";
    ASSERT_EQ(std::system((display + "mousemove 300 300").c_str()), 0) << "the pointer was not moved";
    ASSERT_NO_FATAL_FAILURE(openSaveDialog());
    ASSERT_TRUE(client_->waitFor([&] { return place("fileNameEdit").has_value(); }, 90s)) << "the dialog never showed";
    std::optional<QRect> screen, frame;
    std::string off;
    ASSERT_TRUE(client_->waitFor([&] {
        screen = place("screen");
        return screen && screen->x() == 0 && (off = offScreen()).empty();
    }, 30s)) << off;
    const unsigned long dialog = dialogWindow();
    ASSERT_NE(dialog, 0u) << "the dialog's window is not on the desktop";
    // Its frame round its inside, as the window manager made it.
    const std::optional<Framed> framed = framedDialog();
    ASSERT_TRUE(framed);
    frame = framed->frame;
    const QPoint edge = framed->edge;
    // Dropped once across the two screens, its centre 100 right of the
    // left's edge: the right screen's, as Qt counts a window's screen
    // (moved again only where the window manager never took the move).
    const QPoint to(1024 + 100 - frame->width() / 2, 100);
    const QRect dropped(to - edge, frame->size());
    ASSERT_TRUE(client_->waitFor([&] {
        (void)moveWindow(dialog, to.x(), to.y());
        return client_->waitFor([&] { return (frame = place("dialog")) && frame->right() >= 1024; }, 3s);
    }, 60s)) << "the dialog never left the left screen: " << (frame ? text(*frame) : "none");
    ASSERT_TRUE(client_->waitFor([&] { return (screen = place("screen")) && screen->x() == 1024; }, 30s))
        << "the program never heard of the dialog's new screen";
    // Where dropped, and as large as its own (it may still grow for its
    // columns, its top left corner kept, as their texts come), never as
    // large as maximised.
    const auto whereDropped = [&] {
        std::optional<QRect> at;
        if (client_->waitFor([&] {
                return (at = place("dialog")) && at->topLeft() == dropped.topLeft() && at->width() < 780 &&
                       at->height() < 580;
            }, 30s))
            return std::string();
        return "the dialog at " + (at ? text(*at) : std::string("none")) + ", not at " + text(dropped) +
               " or as grown there for its columns";
    };
    EXPECT_EQ(whereDropped(), "") << "not where dropped";
    // Maximised there and restored by the person, once the window manager
    // has taken every request of the program's before: restored where it
    // last was, it is where dropped.
    ASSERT_TRUE(setMaximised(dialog, true));
    ASSERT_TRUE(client_->waitFor([&] {
        frame = place("dialog");
        return frame && frame->width() >= 780 && frame->height() >= 580;
    }, 30s)) << "never maximised: " << (frame ? text(*frame) : "none");
    ASSERT_TRUE(setMaximised(dialog, false));
    EXPECT_EQ(whereDropped(), "") << "moved after the drop";
    closeFileDialog();
    EXPECT_TRUE(answers());
}

// Found on the roads: a Save dialog dropped across two screens, its centre
// a little on the left one (its screen, as Qt counts it), and maximised by
// the window manager on the right one, came back from its restore moved
// wholly onto the left screen, away from where the person dropped it.
TEST_F(FileDialogOnScreen, ADialogDroppedAcrossTwoScreensAndMaximisedOnTheOtherComesBackWhereDropped) {
    ASSERT_NO_FATAL_FAILURE(startOn(
        {.width = 1280, .height = 720, .modes = true, .secondWidth = 800, .secondHeight = 600, .doubled = false}));
    if (IsSkipped()) return;
    const std::string display = "DISPLAY=" + desktop_->display() + " xdotool ";
    ASSERT_EQ(std::system((display + "mousemove 300 300").c_str()), 0) << "the pointer was not moved";
    ASSERT_NO_FATAL_FAILURE(openSaveDialog());
    ASSERT_TRUE(client_->waitFor([&] { return place("fileNameEdit").has_value(); }, 90s)) << "the dialog never showed";
    std::optional<QRect> frame;
    std::string off;
    ASSERT_TRUE(client_->waitFor([&] { return (off = offScreen()).empty(); }, 30s)) << off;
    const unsigned long dialog = dialogWindow();
    ASSERT_NE(dialog, 0u) << "the dialog's window is not on the desktop";
    const std::optional<Framed> framed = framedDialog();
    ASSERT_TRUE(framed);
    frame = framed->frame;
    const QPoint edge = framed->edge;
    // Its centre 30 left of the right screen's edge.
    const QPoint to(1280 - 30 - frame->width() / 2, 100);
    const QRect dropped(to - edge, frame->size());
    ASSERT_TRUE(client_->waitFor([&] {
        (void)moveWindow(dialog, to.x(), to.y());
        return client_->waitFor([&] { return (frame = place("dialog")) && frame->topLeft() == dropped.topLeft(); }, 3s);
    }, 60s)) << "the dialog never came where dropped: " << (frame ? text(*frame) : "none");
    const auto whereDropped = [&] {
        std::optional<QRect> at;
        if (client_->waitFor([&] { return (at = place("dialog")) && at->topLeft() == dropped.topLeft(); }, 30s))
            return std::string();
        const std::optional<std::string> trail = program_->ask("place trail", 30s);
        return "the dialog at " + (at ? text(*at) : std::string("none")) + ", not at " + text(dropped) +
               "\nhow the program placed it: " + trail.value_or("no answer");
    };
    EXPECT_EQ(whereDropped(), "") << "not where dropped";
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("maximised and restored " + std::to_string(round) + " times");
        ASSERT_TRUE(setMaximised(dialog, true));
        ASSERT_TRUE(client_->waitFor([&] {
            frame = place("dialog");
            return frame && frame->width() >= 780 && frame->height() >= 580;
        }, 30s)) << "never maximised: " << (frame ? text(*frame) : "none");
        EXPECT_GE(frame->x(), 1280) << "maximised on the left screen: " << text(*frame);
        ASSERT_TRUE(setMaximised(dialog, false));
        EXPECT_EQ(whereDropped(), "") << "moved after the restore";
    }
    closeFileDialog();
    EXPECT_TRUE(answers());
}

}  // namespace
