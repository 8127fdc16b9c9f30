// The file dialog tests build its models and views, so they run under a
// QApplication on the offscreen platform (also when gtest_discover_tests
// runs them). A copy run with VELQUOR_COPY_WITHOUT_APPLICATION makes none:
// its test makes and ends its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <optional>

#include "support/crash_trace.h"
#include "support/dialog_watch.h"
#include "support/run_home.h"

int main(int argc, char** argv) {
    TestSupport::traceCrashes();
    const TestSupport::RunHome home;
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    std::optional<QApplication> app;
    if (!std::getenv("VELQUOR_COPY_WITHOUT_APPLICATION")) {
        app.emplace(argc, argv);
        TestSupport::DialogWatch::install();
    }
    std::setlocale(LC_NUMERIC, "C");
    return RUN_ALL_TESTS();
}
