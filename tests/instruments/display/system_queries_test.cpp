#include <gtest/gtest.h>

#include "instruments/display/system_queries.h"

TEST(AppKitVersion, RoundedDownOrZeroWhenItCannotBeRead) {
    EXPECT_EQ(GlobalVariables::appKitVersionNumber(), 0) << "no AppKit framework on this system";
    EXPECT_EQ(SystemQueries::appKitVersionNumberFrom(VELQUOR_APPKIT_STANDIN), 2299);
    EXPECT_EQ(SystemQueries::appKitVersionNumberFrom("liblcms2.so.2"), 0) << "a library without the symbol";
    EXPECT_EQ(SystemQueries::appKitVersionNumberFrom("/nonexistent/AppKit"), 0);
}
