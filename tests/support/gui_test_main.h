// The common start of the GUI test executables: a crash traced
// (crash_trace.h), the run's own home, one App (the program's QApplication)
// for the whole run on the offscreen platform, the program's file dialogs
// installed as the program installs them, the C numeric locale, the tool
// windows installed and the generated pictures read from the build; the
// caller's preparation (hooks, tables) runs before the tests.
#pragma once
#include <gtest/gtest.h>

#include <QByteArray>
#include <clocale>
#include <filesystem>
#include <functional>

#include "app/app.h"
#include "app/pictures.h"
#include "file_dialog/file_dialog.h"
#include "support/crash_trace.h"
#include "support/dialog_watch.h"
#include "support/run_home.h"
#include "tools/tool_windows.h"

namespace GuiTestMain {

namespace detail {
inline QtMessageHandler& previousHandler() {
    static QtMessageHandler h = nullptr;
    return h;
}
// The offscreen platform cannot raise windows and says so on every Show.
inline void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("does not support raise()"))) return;
    if (previousHandler()) previousHandler()(type, context, message);
}
}  // namespace detail

inline int run(int argc, char** argv, const std::filesystem::path& resources, const std::function<void()>& prepare = {}) {
    TestSupport::traceCrashes();
    const TestSupport::RunHome home;
    detail::previousHandler() = qInstallMessageHandler(detail::quietHandler);
    // gtest_discover_tests runs the binary at build time without CTest's environment.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    App app(argc, argv);
    FileDialog::install();
    std::setlocale(LC_NUMERIC, "C");
    app.setQuitOnLastWindowClosed(false);
    Tools::install();
    Pictures::setFolder(resources);
    if (prepare) prepare();
    TestSupport::DialogWatch::install();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

}  // namespace GuiTestMain
