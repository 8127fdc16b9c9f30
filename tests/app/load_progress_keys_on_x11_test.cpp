// A load's progress takes its own keys on the real X11 keyboard, while the
// windows it blocks are refused theirs before the input method or the
// toolkit reads them: on a desktop of its own (Xvfb, openbox, the
// accessibility bus), CRI loads a file of lamps, held with its Loading
// dialog up until the test lets it go on (support/held_load_on_bus.h), and
// Escape pressed on the desktop's keyboard (xdotool) once the dialog has
// the keys cancels the load: the dialog goes without being let go on, and
// not every lamp is listed. (A key in the dialog's first half second is
// not taken as an answer to it, LoadProgress::kKeysAfterMs: Escape is
// pressed again, as a person presses it again, while the dialog stays with
// the keys.) The tests of the progress's keys in the test process run
// offscreen, where no X11 filter runs.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/program_on_bus.h"

using namespace TestSupport;
using namespace std::chrono_literals;

namespace {

constexpr int kLamps = 300;

class LoadProgressOnX11 : public ProgramOnBus {
protected:
    // The window with the keys, as the toolkit has it.
    std::string focusWindow() {
        const std::string focus = program_->ask("focus", 30s).value_or("");
        return focus.substr(0, focus.find('|'));
    }
};

TEST_F(LoadProgressOnX11, EscapeOnTheDesktopsKeyboardCancelsALoadWhoseProgressBlocksTheOtherWindows) {
    SKIP_UNLESS_XDOTOOL();
    ASSERT_NO_FATAL_FAILURE(start(false, {"VELQUOR_PROBE_OPEN=" + lampFile(home_.path(), kLamps, 10), heldLoad()}));
    pressMenuItem(QStringLiteral("CRI , CQS, CRI2012, TM-30"));
    const std::optional<AtspiObject> cri = client_->waitForWindow(app_, QStringLiteral("frame"), QStringLiteral("CRI"));
    ASSERT_TRUE(cri) << "CRI never showed";
    const AtspiObject list = inWindow(*cri, "table", "Lamps");
    const AtspiObject loading = pressForLoading(inWindow(*cri, "push button", "Load..."));
    ASSERT_FALSE(loading.isNull());
    std::string focus;
    ASSERT_TRUE(client_->waitFor([&] { return (focus = focusWindow()) == "Loading"; }, 60s))
        << "the Loading dialog never had the keys, " << (focus.empty() ? std::string("none") : focus) << " has them";

    const auto deadline = std::chrono::steady_clock::now() + 30s;
    int presses = 0;
    bool gone = false;
    while (!gone && std::chrono::steady_clock::now() < deadline && (focus = focusWindow()) == "Loading") {
        ASSERT_TRUE(pressOnDesktop(desktop_->display(), "Escape")) << "xdotool failed";
        ++presses;
        gone = waitForGone(loading, 2s);
    }
    ASSERT_TRUE(gone) << "Escape, pressed " << presses << " times, never cancelled the load (" << focus
                      << " has the keys)";
    RecordProperty("escape_presses", presses);
    EXPECT_LT(rows(list), kLamps) << "the load went on to its end";
    expectNoDialog();
    EXPECT_TRUE(answers());
}

}  // namespace
