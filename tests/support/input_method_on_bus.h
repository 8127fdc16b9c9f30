// The program on a desktop of its own with the accessibility bus
// (platform/program_on_bus.h) and fcitx5 running on it
// (support/input_method_desktop.h), for a test that types through the
// input method: skipped with its reason where xdotool, fcitx5 or its
// toolkit module is missing. The test starts the program itself, with
// InputMethodDesktop::programEnvironment() among its environment.
#pragma once
#include <memory>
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
        inputMethod_ = std::make_unique<InputMethodDesktop>(*desktop_, engine());
        SKIP_OR_FAIL_UNLESS_READY(*inputMethod_);
    }
    void TearDown() override {
        ProgramOnBus::TearDown();
        inputMethod_.reset();
    }

    // The engine the input method types through.
    virtual InputMethodDesktop::Engine engine() const { return InputMethodDesktop::Engine::Keyboard; }

    // The program's file name, as the input method names its client.
    std::string programName() const { return InputMethodDesktop::programName(program_->pid()); }

    std::unique_ptr<InputMethodDesktop> inputMethod_;
};

}  // namespace TestSupport
