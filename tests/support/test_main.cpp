// The main of the test executables that need no application of their own:
// the run's own home, then every test.
#include <gtest/gtest.h>

#include "support/run_home.h"

int main(int argc, char** argv) {
    const TestSupport::RunHome home;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
