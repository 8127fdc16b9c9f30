// A GUI application for a test binary that has none of its own (text
// drawing, local sockets): made on first use, on the offscreen platform
// unless another is set, and kept for the rest of the run.
#pragma once
#include <QGuiApplication>

namespace TestSupport {

inline void ensureGuiApplication() {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char arg0[] = "velquor_test";
    static char* argv[] = {arg0, nullptr};
    static QGuiApplication app(argc, argv);
}

}  // namespace TestSupport
