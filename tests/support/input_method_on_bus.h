// The program on a desktop of its own with the accessibility bus
// (platform/program_on_bus.h) and an input method running on it, fcitx5 or
// ibus (support/input_method_desktop.h), for a test that types through the
// input method: skipped with its reason where xdotool, the method or its
// toolkit module is missing. The test starts the program itself, with
// inputMethod_->programEnvironment() among its environment.
#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/program_on_bus.h"
#include "support/input_method_desktop.h"

namespace TestSupport {

class InputMethodOnBus : public ProgramOnBus {
protected:
    void SetUp() override {
        ProgramOnBus::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        SKIP_UNLESS_XDOTOOL();
        inputMethod_ = std::make_unique<InputMethodDesktop>(*desktop_, engine(), method());
        SKIP_OR_FAIL_UNLESS_READY(*inputMethod_);
    }
    void TearDown() override {
        ProgramOnBus::TearDown();
        inputMethod_.reset();
    }

    // The engine the input method types through.
    virtual InputMethodDesktop::Engine engine() const { return InputMethodDesktop::Engine::Keyboard; }
    // The input method.
    virtual InputMethodDesktop::Method method() const { return InputMethodDesktop::Method::Fcitx5; }

    // Whether every window of the program that has had the keys has an
    // input context the toolkit's module has taken up (under ibus, the
    // program's one context). The fcitx5 module makes a
    // window's context as the window first gets the keys, and fcitx5 answers
    // in its own time (late on a busy machine); until the module has the
    // answer, it hands the window's keys straight to its box. So a context
    // new since a moment counts as the window's only once every window that
    // had the keys before that moment has its own.
    bool everyKeyedWindowTakenUp() {
        const std::optional<std::string> windows = program_->ask("keyed windows", std::chrono::seconds(30));
        if (!windows || windows->empty() || windows->find_first_not_of("0123456789") != std::string::npos) return false;
        return inputMethod_->takenUpFor(programName(), std::stoi(*windows));
    }

    // The program's file name, as the input method names its client.
    std::string programName() const { return InputMethodDesktop::programName(program_->pid()); }

    std::unique_ptr<InputMethodDesktop> inputMethod_;
};

}  // namespace TestSupport
