// Shared set-up of the custom-space tests: the application object on the
// offscreen platform (made once, when no test main made one), the module's
// space and white tables loaded from a first run's custom space, a private
// preferences folder, a message recorder and a beep counter.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <clocale>
#include <optional>
#include <string>

#include "app/app.h"
#include "app/desktop.h"
#include "file_dialog/file_dialog.h"
#include "platform/message_service.h"
#include "refdata/reference_loaders.h"
#include "state/GlobalVariables.h"
#include "support/first_run_custom_space.h"
#include "support/hook_scope.h"
#include "support/temp_files.h"
#include "tools/tool_windows.h"

namespace CustomSpaceTest {

inline int& beeps() {
    static int n = 0;
    return n;
}

inline void ensureApplication() {
    if (QApplication::instance()) return;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    static int argc = 1;
    static char name[] = "test_customspace";
    static char* argv[] = {name, nullptr};
    auto* app = new App(argc, argv);
    FileDialog::install();  // as the program starts
    app->setQuitOnLastWindowClosed(false);
    std::setlocale(LC_NUMERIC, "C");
    Tools::install();
}

// A first run's custom space: "Adobe D50 g18", code 99020101.
inline void installDefaultCustomSpace(const std::string& code = "99020101") {
    GlobalVariables::PrefRGBvsRGB_CAT = "Bradford";
    GlobalVariables::PrefRGBvsRGB_clipXYZ = "0";
    TestSupport::installFirstRunCustomSpace(code);
}

class Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        ensureApplication();
        beep_.emplace(Desktop::setBeepHook, [] { ++beeps(); });
        beeps() = 0;
        installDefaultCustomSpace();
    }
    void TearDown() override { beep_.reset(); }

    std::optional<TestSupport::HookScope<std::function<void()>>> beep_;

    TestSupport::TempDir dir;
    TestSupport::ScopedEnv xdg{"XDG_DATA_HOME", (dir / "xdg").string()};
    TestSupport::ScopedEnv home{"HOME", dir.path().string()};
    Messages::Recorder messages;
};

}  // namespace CustomSpaceTest
