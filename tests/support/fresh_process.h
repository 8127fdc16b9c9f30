// A check that needs what only a session's first time shows (a menu that
// has never opened): the body runs in a fresh copy of the test executable,
// which gtest's threadsafe death-test style starts anew and runs up to this
// test alone, so that no earlier test has touched the program's state. The
// body returns what went wrong ("" when all went well); the child says it on
// its standard error, which the failure shows; a gtest assertion that fails
// in the child fails the check too. The child ends without running
// destructors, so it removes the temporary folders it made (its fixture's)
// itself.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "support/temp_files.h"

namespace TestSupport {

[[noreturn]] inline void exitWithFault(const std::function<std::string()>& body) {
    std::string fault = body();
    if (fault.empty() && ::testing::Test::HasFailure()) fault = "an assertion failed in the fresh process";
    if (!fault.empty()) std::fprintf(stderr, "FAULT: %s\n", fault.c_str());
    std::fflush(stderr);
    removeLiveTempDirs();
    std::_Exit(fault.empty() ? 0 : 1);  // no teardown of the child's windows
}

}  // namespace TestSupport

#define EXPECT_IN_FRESH_PROCESS(...)                                                                \
    do {                                                                                           \
        GTEST_FLAG_SET(death_test_style, "threadsafe");                                            \
        EXPECT_EXIT(::TestSupport::exitWithFault(__VA_ARGS__), ::testing::ExitedWithCode(0), ""); \
    } while (0)
