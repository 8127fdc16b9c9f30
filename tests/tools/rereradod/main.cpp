// Test main of the RereRadod window: one App (the program's QApplication) for
// the whole run on the offscreen platform, the tool windows installed, the
// generated pictures read from the build, and nothing that leaves the run.
#include <gtest/gtest.h>

#include <QByteArray>
#include <clocale>

#include "app/app.h"
#include "app/app_fixture.h"
#include "app/desktop.h"
#include "app/pictures.h"
#include "state/loaders.h"
#include "support/dialog_watch.h"
#include "tools/tool_windows.h"

namespace {

QtMessageHandler previousHandler = nullptr;

// The offscreen platform cannot raise windows and says so on every Show.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("does not support raise()"))) return;
    if (previousHandler) previousHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    previousHandler = qInstallMessageHandler(quietHandler);
    // gtest_discover_tests runs this binary at build time without CTest's environment.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    App app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    app.setQuitOnLastWindowClosed(false);
    Tools::install();
    Pictures::setFolder(std::filesystem::path(VELQUOR_RESOURCES_DIR));
    Desktop::setOpener([](const QUrl&) { return true; });
    Desktop::setBeepHook([] { ++AppTestSupport::beeps(); });
    Loaders::loadIlluminants();  // the white table of the display colour, as at start
    TestSupport::DialogWatch::install();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
