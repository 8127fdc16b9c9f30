// A path typed into the program's Open dialog through an input method, as
// a person who types with fcitx5 (any CJK user, many Polish and German
// ones) types it: the real program on a desktop of its own with fcitx5
// running (support/input_method_desktop.h), CRI's "Load..." pressed, and
// the path of a file beyond ASCII typed at 30 ms a key (xdotool) as soon
// as the File name box has the keys, into the first Open dialog of the run
// and into a later one. The box holds the path whole each time.
// The list of completions that comes up under the box as the first "/" is
// typed is a pop-up that takes the keyboard; where the toolkit made it the
// window with the keys, fcitx5's toolkit module dropped what fcitx5
// answered for keys typed into the box while the list was coming (the
// first dialog of a run, whose list is slowest to come, lost "tmp" of
// "/tmp/..."). The toolkit's own dialog lost the same keys.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "support/desktop_keymap.h"
#include "support/input_method_on_bus.h"

using namespace TestSupport;
using namespace std::chrono_literals;

namespace {

class TypedPathInputMethod : public InputMethodOnBus {
protected:
    void SetUp() override {
        InputMethodOnBus::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(start(/*realMessages=*/true, InputMethodDesktop::programEnvironment()));
        pressMenuItem(QStringLiteral("CRI , CQS, CRI2012, TM-30"));
        const std::optional<AtspiObject> cri = client_->waitForWindow(app_, QStringLiteral("frame"), QStringLiteral("CRI"));
        ASSERT_TRUE(cri) << "CRI never showed";
        load_ = inWindow(*cri, "push button", "Load...");
    }
    // Load... pressed; the Open dialog and its File name box once the box has the keys.
    void openDialog(AtspiObject& dialog, AtspiObject& box) {
        // The contexts of the windows that had the keys so far, each taken
        // up (CRI's, asked for as CRI came up, may still be coming on a busy
        // machine): else it would count as the dialog's, new since now, and
        // the keys typed into the dialog before its own context came would
        // go straight to the box.
        ASSERT_TRUE(client_->waitFor([&] { return everyKeyedWindowTakenUp(); }, 60s))
            << "the input method never had a context for each window that had the keys: " << inputMethod_->contexts();
        const std::set<std::string> contexts = inputMethod_->contextIds(programName());
        (void)client_->pressAsync(load_);
        const std::optional<AtspiObject> open = dialogShown();
        ASSERT_TRUE(open) << "the Open dialog never showed";
        dialog = *open;
        box = inWindow(dialog, "text", "File name");
        ASSERT_TRUE(client_->waitFor([&] { return hasKeys(box); }, 60s))
            << "the box never had the keys";
        // As a person types once the input method has the box (its
        // indicator shows): the context fcitx5 made for the dialog's window
        // taken up by the toolkit's module. Until the module has fcitx5's
        // answer to the making, it hands the window's keys straight to the
        // box, none of them seen by the input method (on a busy machine the
        // answer comes after the box has the keys); from then on each key
        // goes through the input method, the first focusing the context
        // where the module has left it unfocused. The dialog's window counts
        // among those that had the keys: its context is then the new one.
        ASSERT_TRUE(client_->waitFor([&] {
            boxContext_ = inputMethod_->takenUpAnew(programName(), contexts);
            return !boxContext_.empty() && everyKeyedWindowTakenUp();
        }, 60s))
            << "the input method never had the box" << whoHasTheKeys() << ": " << inputMethod_->contexts()
            << inputMethod_->log();
    }

    // The text typed on the desktop's keyboard at 30 ms a key, a key for
    // each of its characters; the box then holds it (the input method
    // answers in its own time).
    void typeAndExpectWhole(const AtspiObject& box, const std::string& text) {
        const int before = inputMethod_->keysSeen();
        const std::string atStart = whoHasTheKeys() + ": " + inputMethod_->contexts();
        ASSERT_TRUE(typeOnDesktop(desktop_->display(), text, 30));
        const QString typed = QString::fromStdString(text);
        QString shown;
        EXPECT_TRUE(client_->waitFor([&] { return (shown = textOf(box)) == typed; }, 60s))
            << "the box never held \"" << text << "\", but \"" << shown.toStdString() << "\"";
        // Every key went through the input method (else this tells nothing
        // of it), the list's keys too: a press and a release for each.
        EXPECT_TRUE(client_->waitFor([&] { return inputMethod_->keysSeen() - before >= 2 * typed.size(); }, 60s))
            << "not every key went through the input method" << whoHasTheKeys() << ": " << inputMethod_->contexts()
            << "as the typing began" << atStart << inputMethod_->log();
    }

    // Who has the keys, as the program's toolkit has it (its window and
    // control with the keys, which its input method module follows) and as
    // the X server has it (the window it sends the keys to): for a failure.
    std::string whoHasTheKeys() {
        std::string x;
        if (FILE* f = ::popen(("DISPLAY=" + desktop_->display() + " xdotool getwindowfocus getwindowname 2>&1").c_str(), "r")) {
            char buffer[512];
            for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) x.append(buffer, n);
            ::pclose(f);
        }
        while (!x.empty() && x.back() == '\n') x.pop_back();
        return " (the program gives the keys to " + program_->ask("focus", 30s).value_or("(no answer)") +
               "; the X server to \"" + x + "\")";
    }

    // Cancel pressed: the dialog goes.
    void cancel(const AtspiObject& dialog) {
        (void)client_->pressAsync(inWindow(dialog, "push button", "Cancel"));
        ASSERT_TRUE(waitForGone(dialog)) << "the Open dialog stayed open";
    }

    AtspiObject load_;
    std::string boxContext_;  // the input context of the open dialog's window
};

TEST_F(TypedPathInputMethod, APathTypedQuicklyIsHeldWholeInTheFirstOpenDialogAndALaterOne) {
    const TempDir folder;
    const std::filesystem::path in = folder / "in";
    std::filesystem::create_directories(in);
    const std::filesystem::path file = in / "Monitor_Weiß_Łódź.txt";
    writeFile(file, "x");
    for (const char* which : {"the first", "a later"}) {
        SCOPED_TRACE(std::string(which) + " Open dialog");
        AtspiObject dialog, box;
        ASSERT_NO_FATAL_FAILURE(openDialog(dialog, box));
        ASSERT_NO_FATAL_FAILURE(typeAndExpectWhole(box, file.string()));
        ASSERT_NO_FATAL_FAILURE(cancel(dialog));
    }
    expectNoDialog();
    EXPECT_TRUE(answers());
}

// The box's own menu (Shift+F10) takes the keys, and the input method lets
// go of the box while it is open, as the toolkit has it for every pop-up but
// a list of completions (the menu's keys are the menu's, not text for the
// box); Escape gives the box back the keys and the input method.
TEST_F(TypedPathInputMethod, TheBoxsMenuTakesTheKeysFromTheInputMethodUntilItCloses) {
    AtspiObject dialog, box;
    ASSERT_NO_FATAL_FAILURE(openDialog(dialog, box));
    ASSERT_NO_FATAL_FAILURE(typeAndExpectWhole(box, "abc"));
    const std::string program = programName();
    ASSERT_TRUE(client_->waitFor([&] { return inputMethod_->focused(program, boxContext_); }, 60s))
        << "the input method never had the box" << whoHasTheKeys() << ": " << inputMethod_->contexts();
    ASSERT_TRUE(pressOnDesktop(desktop_->display(), "shift+F10"));
    EXPECT_TRUE(client_->waitFor([&] { return !inputMethod_->focused(program, boxContext_); }, 60s))
        << "the input method kept the box (" << boxContext_
        << ") while its menu was open: " << inputMethod_->contexts();
    ASSERT_TRUE(pressOnDesktop(desktop_->display(), "Escape"));
    EXPECT_TRUE(client_->waitFor([&] { return inputMethod_->focused(program, boxContext_); }, 60s))
        << "the input method never had the box (" << boxContext_ << ") again once its menu closed: "
        << inputMethod_->contexts();
    ASSERT_TRUE(typeOnDesktop(desktop_->display(), "d", 30));
    QString shown;
    EXPECT_TRUE(client_->waitFor([&] { return (shown = textOf(box)) == QLatin1String("abcd"); }, 60s))
        << "the box never held \"abcd\", but \"" << shown.toStdString() << "\"";
    ASSERT_NO_FATAL_FAILURE(cancel(dialog));
    expectNoDialog();
    EXPECT_TRUE(answers());
}

}  // namespace
