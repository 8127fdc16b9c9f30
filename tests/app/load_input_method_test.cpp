// Text typed through an input method into another window while a load holds
// the person's input, as a person who types Japanese with fcitx5 meets it:
// the real program on a desktop of its own with fcitx5 and anthy running
// (support/input_method_desktop.h), Graph's "Sample #1 name" box given the
// keys by a click, then CRI's "Load..." of a file of lamps, held at its first
// step (the load's first moment, its progress not yet shown) until the test
// lets it go. Meanwhile Graph is made the active window by the window
// manager, as Alt+Tab or its title bar make it, and on the desktop's keyboard
// go "nihon" Space Return (anthy's word for it, 日本, committed), "ka"
// Return (か committed), then BackSpace and Left, which with nothing composed
// it hands back to the program (the か taken, the caret moved into the word),
// each answered by the input method in its own time. Let go, the load either
// ends before its progress shows (the keys reach the box after it) or shows
// its progress at once (the keys reach the window under it and are refused):
// the box ends with all of it, in its order, or with none of it.
// Mended fault: under the progress the keys were refused as the toolkit
// read them, after it had given them to the input method, whose commits and
// handed-back keys came once the load had ended and reached the box: part of
// what was typed there, or a commit taken where its keys were refused.
//
// And a word being composed as the progress shows, on a busy machine: the
// keys "nihon" typed into Graph's box just before the load begins reach
// the input method only once its progress has shown (the method held a
// while, as the machine's load holds it), and the window manager, held
// too, has not yet given the progress the keys, so that the box keeps them
// through the input method's answers, which are refused. Once the load has
// ended, "mo" Return in the box gives も alone: nothing of the refused word.
// Mended fault (the input method's reset as the refusal ends): the method
// kept composing the refused word and committed it with the next, the box
// ending with "にほんも".
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "support/desktop_keymap.h"
#include "support/input_method_on_bus.h"
#include "support/paused_process.h"

using namespace TestSupport;
using namespace std::chrono_literals;

namespace {

class TypingDuringALoad : public InputMethodOnBus {
protected:
    InputMethodDesktop::Engine engine() const override { return InputMethodDesktop::Engine::Anthy; }

    void SetUp() override {
        InputMethodOnBus::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        std::vector<std::string> environment = inputMethod_->programEnvironment();
        environment.push_back("VELQUOR_PROBE_LOAD=held");
        environment.push_back("VELQUOR_PROBE_OPEN=" + lampFile(folder_.path(), 20));
        ASSERT_NO_FATAL_FAILURE(start(/*realMessages=*/true, environment));
    }
    // The window manager makes the window of that title the active one, as
    // Alt+Tab does; the box has the keys again, and the input method has it.
    // A first key, where one is given, is pressed once the toolkit's module
    // has made the box's input context: where fcitx5's answer came after the
    // box had the keys (a busy machine), the module focuses the context at
    // the first key.
    void activate(const std::string& title, const AtspiObject& box, const char* firstKey = nullptr) {
        unsigned long id = 0;
        for (const XSession::Window& w : desktop_->x().stacking())
            if (w.title == title) id = w.id;
        ASSERT_NE(id, 0u) << "the manager holds no window \"" << title << "\"";
        ASSERT_EQ(std::system(("DISPLAY=" + desktop_->display() + " xdotool windowactivate " + std::to_string(id)).c_str()), 0);
        ASSERT_TRUE(client_->waitFor([&] { return hasKeys(box); }, 60s)) << "the box never had the keys again";
        const std::string program = programName();
        if (firstKey) {
            ASSERT_TRUE(client_->waitFor([&] { return everyKeyedWindowTakenUp(); }, 60s))
                << "the toolkit's module never made the box's input context: " << inputMethod_->contexts();
            ASSERT_TRUE(pressOnDesktop(desktop_->display(), firstKey));
        }
        ASSERT_TRUE(client_->waitFor([&] { return inputMethod_->focused(program); }, 60s))
            << "the input method never had the box: " << inputMethod_->contexts();
    }
    // Graph opened and its "Sample #1 name" box given the keys by a click,
    // the input method taking them there: the box.
    AtspiObject graphsBoxWithTheKeys() {
        pressMenuItem(QStringLiteral("Graph"));
        const std::optional<AtspiObject> graph =
            client_->waitForWindow(app_, QStringLiteral("frame"), QStringLiteral("Graph"));
        EXPECT_TRUE(graph) << "Graph never showed";
        if (!graph) return {};
        const AtspiObject box = inWindow(*graph, "text", "Sample #1 name");
        const QRect at = extents(box);
        EXPECT_FALSE(at.isEmpty());
        EXPECT_EQ(std::system(("DISPLAY=" + desktop_->display() + " xdotool mousemove " + std::to_string(at.center().x()) +
                               " " + std::to_string(at.center().y()) + " click 1")
                                  .c_str()),
                  0);
        activate("Graph", box, "End");
        return box;
    }
    // CRI opened from the launcher's menu.
    AtspiObject cri() {
        pressMenuItem(QStringLiteral("CRI , CQS, CRI2012, TM-30"));
        const std::optional<AtspiObject> window =
            client_->waitForWindow(app_, QStringLiteral("frame"), QStringLiteral("CRI"));
        EXPECT_TRUE(window) << "CRI never showed";
        return window.value_or(AtspiObject{});
    }
    // Waits until CRI lists the file's 20 lamps.
    bool lampsListed(const AtspiObject& cri) {
        const AtspiObject lamps = inWindow(cri, "table", "Lamps");
        return client_->waitFor([&] {
            return client_->property(lamps, QStringLiteral("org.a11y.atspi.Table"), QStringLiteral("NRows")).toInt() == 20;
        }, 120s);
    }
    // A word committed after the load, once Graph has the keys again (も, at
    // the caret, "m o" Return): what was typed before it has come by the
    // time it comes. The box's text then, into `shown`.
    void typeMoAfterTheLoad(const AtspiObject& box, QString& shown) {
        ASSERT_NO_FATAL_FAILURE(activate("Graph", box));
        ASSERT_TRUE(pressOnDesktop(desktop_->display(), "m o Return"));
        ASSERT_TRUE(client_->waitFor([&] { return (shown = textOf(box)).contains(QChar(0x3082)); }, 60s))
            << "what was typed after the load never reached the box, which holds \"" << shown.toStdString() << "\""
            << inputMethod_->log();
    }
    // A count the program keeps ("keys read", "input method events"); -1
    // where it does not answer.
    int count(const std::string& what) {
        const std::optional<std::string> n = program_->ask(what, 30s);
        return n && !n->empty() && n->find_first_not_of("0123456789") == std::string::npos ? std::stoi(*n) : -1;
    }

    TempDir folder_;
};

class LoadInputMethod : public TypingDuringALoad, public ::testing::WithParamInterface<bool> {};

TEST_P(LoadInputMethod, WhatIsTypedIntoAnotherWindowDuringALoadEndsInItsBoxWholeOrNotAtAll) {
    const bool progressShows = GetParam();
    const AtspiObject box = graphsBoxWithTheKeys();
    ASSERT_FALSE(HasFailure());
    const QString before = textOf(box);

    const AtspiObject cri = this->cri();
    ASSERT_FALSE(cri.isNull());
    (void)client_->pressAsync(inWindow(cri, "push button", "Load..."));
    ASSERT_TRUE(program_->waitForLine("HELD", 60s)) << "the load never began: " << program_->output();

    // In the load's first moment: Graph made active, the keys typed.
    ASSERT_NO_FATAL_FAILURE(activate("Graph", box));
    ASSERT_TRUE(pressOnDesktop(desktop_->display(), "n i h o n space Return k a Return BackSpace Left"));
    const std::string go = progressShows ? "go shown" : "go";
    ASSERT_EQ(program_->ask(go, 60s), go);
    ASSERT_TRUE(lampsListed(cri)) << "the lamps were never listed";

    QString shown;
    ASSERT_NO_FATAL_FAILURE(typeMoAfterTheLoad(box, shown));
    // All of it: anthy's word for "nihon" in its own dictionary (a fresh one
    // for each run), the か committed after it taken by the BackSpace, the
    // caret moved back into the word by Left, where the も went.
    const QString all = before + QStringLiteral("\u65e5\u3082\u672c"), none = before + QStringLiteral("\u3082");
    EXPECT_EQ(shown.toStdString(), (progressShows ? none : all).toStdString())
        << (shown == all || shown == none ? "whole, but not as the progress had it"
                                          : "the box holds part of what was typed, or out of its order")
        << inputMethod_->log();
    expectNoDialog();
    EXPECT_TRUE(answers());
}

class LoadInputMethodLate : public TypingDuringALoad {};

TEST_F(LoadInputMethodLate, AWordRefusedUnderALoadsProgressIsNeverCommittedAfterIt) {
    const AtspiObject cri = this->cri();
    ASSERT_FALSE(cri.isNull());
    const AtspiObject box = graphsBoxWithTheKeys();
    ASSERT_FALSE(HasFailure());
    const QString before = textOf(box);

    // The window manager and the input method held; "nihon" typed, read
    // by the toolkit and handed to the method before the load begins.
    PausedProcess manager(desktop_->x().processes()[1]);
    PausedProcess method(inputMethod_->pid());
    ASSERT_TRUE(manager.paused() && method.paused());
    const int given = inputMethod_->keysSeen(), read = count("keys read");
    ASSERT_GE(read, 0) << "the program did not say how many keys it read";
    ASSERT_TRUE(pressOnDesktop(desktop_->display(), "n i h o n"));
    ASSERT_TRUE(client_->waitFor([&] { return count("keys read") >= read + 5; }, 60s))
        << "the program never read the keys";

    // A reader's press of CRI's Load...: Graph keeps the keys; the load's
    // progress shows and holds (the manager has not shown it yet).
    (void)client_->pressAsync(inWindow(cri, "push button", "Load..."));
    ASSERT_TRUE(program_->waitForLine("HELD", 60s)) << "the load never began: " << program_->output();
    const int sent = count("input method events");
    ASSERT_EQ(program_->ask("show held", 30s), "show held");
    ASSERT_TRUE(program_->waitForLine("HELD shown", 60s)) << "the progress never held: " << program_->output();
    // The method answers the five keys now, under the progress: a preedit
    // for each, sent to the box and refused.
    method.letGo();
    ASSERT_TRUE(client_->waitFor([&] { return count("input method events") >= sent + 5; }, 60s))
        << "the input method never answered the keys it was given: " << inputMethod_->keysSeen() - given
        << " seen" << inputMethod_->log();
    EXPECT_EQ(textOf(box).toStdString(), before.toStdString()) << "the box took what the input method sent it under the progress";
    ASSERT_EQ(program_->ask("go", 30s), "go");
    ASSERT_TRUE(lampsListed(cri)) << "the lamps were never listed";
    manager.letGo();

    // "mo" Return: も alone.
    QString shown;
    ASSERT_NO_FATAL_FAILURE(typeMoAfterTheLoad(box, shown));
    EXPECT_EQ(shown.toStdString(), (before + QStringLiteral("\u3082")).toStdString())
        << "the input method committed the word refused under the progress\n" << inputMethod_->log();
    expectNoDialog();
    EXPECT_TRUE(answers());
}

INSTANTIATE_TEST_SUITE_P(, LoadInputMethod, ::testing::Values(false, true), [](const auto& info) {
    return info.param ? std::string("ItsProgressShown") : std::string("EndedBeforeItsProgress");
});

}  // namespace
