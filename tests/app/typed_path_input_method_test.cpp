// A path typed into the program's Open dialog through an input method, as
// a person who types with fcitx5 or ibus (any CJK user, many Polish and
// German ones) types it: the real program on a desktop of its own with the
// input method running (support/input_method_desktop.h), CRI's "Load..."
// pressed, and the path of a file beyond ASCII typed at 30 ms a key
// (xdotool) as soon as the File name box has the keys, into the first Open
// dialog of the run and into a later one. The box holds the path whole
// each time, under either method.
// The list of completions that comes up under the box as the first "/" is
// typed is a pop-up that takes the keyboard; where the toolkit made it the
// window with the keys, fcitx5's toolkit module dropped what fcitx5
// answered for keys typed into the box while the list was coming (the
// first dialog of a run, whose list is slowest to come, lost "tmp" of
// "/tmp/..."). The toolkit's own dialog lost the same keys.
// And a word composed in the box through anthy: while it is composed (the
// preedit shown at the caret) the box's text is what it was; the commit
// puts the word there, once, and leaves the dialog open.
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

class TypedPathTyping : public InputMethodOnBus {
protected:
    void SetUp() override {
        InputMethodOnBus::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(start(/*realMessages=*/true, inputMethod_->programEnvironment()));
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

    // A count the program keeps ("input method events"); -1 where it does not answer.
    int count(const std::string& what) {
        const std::optional<std::string> n = program_->ask(what, 30s);
        return n && !n->empty() && n->find_first_not_of("0123456789") == std::string::npos ? std::stoi(*n) : -1;
    }

    AtspiObject load_;
    std::string boxContext_;  // the input context of the open dialog's window
};

using Method = InputMethodDesktop::Method;

std::string methodName(const ::testing::TestParamInfo<Method>& info) {
    return info.param == Method::IBus ? "IBus" : "Fcitx5";
}

// Under fcitx5 and under ibus, the desktop's keyboard.
class TypedPathInputMethod : public TypedPathTyping, public ::testing::WithParamInterface<Method> {
protected:
    Method method() const override { return GetParam(); }
};

// Under fcitx5 and under ibus, Japanese through anthy.
class ComposedNameInputMethod : public TypedPathTyping, public ::testing::WithParamInterface<Method> {
protected:
    Method method() const override { return GetParam(); }
    InputMethodDesktop::Engine engine() const override { return InputMethodDesktop::Engine::Anthy; }
};

// Under fcitx5: its module lets go of a box whose window's pop-up takes the
// keys; ibus's keeps its one context focused and hands the menu its keys
// past it.
class TypedPathMenuInputMethod : public TypedPathTyping {};

TEST_P(TypedPathInputMethod, APathTypedQuicklyIsHeldWholeInTheFirstOpenDialogAndALaterOne) {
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
TEST_F(TypedPathMenuInputMethod, TheBoxsMenuTakesTheKeysFromTheInputMethodUntilItCloses) {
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

// "nihon" typed: anthy composes にほん, shown at the caret, and the box's
// text is what it was (empty) through every preedit the program is sent;
// Return commits it: the box holds にほん, once, and the dialog stays open
// (the Return was the input method's). A second word after it, "ka"
// Return, goes after it.
TEST_P(ComposedNameInputMethod, AWordComposedInTheNameBoxChangesItOnlyAsItIsCommitted) {
    AtspiObject dialog, box;
    ASSERT_NO_FATAL_FAILURE(openDialog(dialog, box));
    ASSERT_EQ(textOf(box).toStdString(), "");
    const int events = count("input method events");
    ASSERT_GE(events, 0) << "the program did not say how many input method events it had";
    ASSERT_TRUE(pressOnDesktop(desktop_->display(), "n i h o n"));
    // A preedit for each key, each sent to the box.
    ASSERT_TRUE(client_->waitFor([&] { return count("input method events") >= events + 5; }, 60s))
        << "the input method never sent the box its preedits: " << inputMethod_->contexts() << inputMethod_->log();
    EXPECT_EQ(textOf(box).toStdString(), "") << "the box took the word being composed";
    ASSERT_TRUE(pressOnDesktop(desktop_->display(), "Return"));
    const QString word = QStringLiteral("\u306b\u307b\u3093");
    QString shown;
    EXPECT_TRUE(client_->waitFor([&] { return (shown = textOf(box)) == word; }, 60s))
        << "the box never held the word committed, but \"" << shown.toStdString() << "\"" << inputMethod_->log();
    ASSERT_TRUE(pressOnDesktop(desktop_->display(), "k a Return"));
    EXPECT_TRUE(client_->waitFor([&] { return (shown = textOf(box)) == word + QChar(0x304b); }, 60s))
        << "the box never held the second word after the first, but \"" << shown.toStdString() << "\"";
    EXPECT_TRUE(isUp(dialog)) << "a Return the input method took closed the dialog";
    ASSERT_NO_FATAL_FAILURE(cancel(dialog));
    expectNoDialog();
    EXPECT_TRUE(answers());
}

INSTANTIATE_TEST_SUITE_P(, TypedPathInputMethod, ::testing::Values(Method::Fcitx5, Method::IBus), methodName);
INSTANTIATE_TEST_SUITE_P(, ComposedNameInputMethod, ::testing::Values(Method::Fcitx5, Method::IBus), methodName);

}  // namespace
