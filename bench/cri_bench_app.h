// The offscreen application the CRI window benchmarks run in, made once.
#pragma once
#include <QApplication>
#include <QByteArray>
#include <clocale>

#include "app/app.h"

namespace CriBench {

inline void ensureApp() {
    if (QCoreApplication::instance()) return;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    static int argc = 1;
    static char name[] = "velquor_bench";
    static char* argv[] = {name, nullptr};
    (new App(argc, argv))->setQuitOnLastWindowClosed(false);
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace CriBench
