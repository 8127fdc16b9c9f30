// The file dialog tests build its models and views, so they run under a
// QApplication on the offscreen platform (also when gtest_discover_tests
// runs them).
#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>
#include <cstdlib>

#include "support/dialog_watch.h"
#include "support/run_home.h"

int main(int argc, char** argv) {
    const TestSupport::RunHome home;
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    TestSupport::DialogWatch::install();
    return RUN_ALL_TESTS();
}
