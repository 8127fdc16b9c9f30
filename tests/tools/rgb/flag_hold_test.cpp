// The window's re-entry flags come back on every way out of a step, also
// when the step fails, so later L*a*b* edits still arm GO.
#include <gtest/gtest.h>

#include <stdexcept>

#include "state/GlobalVariables.h"
#include "tools/rgb/flag_hold.h"

namespace {

TEST(FlagHold, RestoresTheFormerValueAfterAFailedStep) {
    GlobalVariables::redrawLab = 0;
    EXPECT_THROW(
        {
            FlagHold<GlobalVariables::Integer> lab(GlobalVariables::redrawLab, 1);
            EXPECT_EQ(GlobalVariables::redrawLab, 1);
            throw std::runtime_error("a conversion failed");
        },
        std::runtime_error);
    EXPECT_EQ(GlobalVariables::redrawLab, 0);

    bool quiet = true;  // nested: an inner hold gives back the outer value
    {
        FlagHold<bool> inner(quiet, false);
        EXPECT_FALSE(quiet);
    }
    EXPECT_TRUE(quiet);
}

}  // namespace
