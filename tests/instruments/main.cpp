// The instrument tests run under a QApplication (offscreen unless the
// environment says otherwise), as the program does.
#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>

#include "support/dialog_watch.h"
#include "support/run_home.h"

int main(int argc, char** argv) {
    const TestSupport::RunHome home;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    TestSupport::DialogWatch::install();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
