// The RAL DESIGN notation of L*a*b* colours, the result texts of a condition
// and the texts array that keeps its further elements.
#include <gtest/gtest.h>

#include "colour/xyz_conversions.h"
#include "state/GlobalVariables.h"
#include "tools/ral/ral_notation.h"

TEST(RalNotation, WorkedExamplesWithGreysAtZeroAndRedsAt360) {
    struct Case {
        std::array<double, 3> lab;
        const char* notation;
    };
    const Case cases[] = {
        {{50.4, 0.2, -0.3}, "000-50-0"},    {{50.0, 0.0, 0.0}, "000-50-0"},   {{62.0, 30.0, -0.1}, "360-62-30"},
        {{62.0, 30.0, -0.3}, "359-62-30"},  {{40.0, 25.0, 0.2}, "360-40-25"}, {{45.0, 20.0, 1.0}, "003-45-20"},
        {{7.2, -3.0, -4.0}, "233-07-05"},   {{55.0, 0.0, 12.0}, "090-55-12"}, {{38.6, 0.0, -0.6}, "270-39-01"},
        {{99.7, 0.6, 0.0}, "360-100-01"},   {{71.3, -12.4, 33.8}, "110-71-36"}, {{0.3, 0.0, 0.0}, "000-0-0"},
    };
    for (const Case& c : cases) {
        std::array<std::string, 3> texts;
        EXPECT_EQ(RalNotation::Lab2RAL(c.lab, texts), c.notation) << c.lab[0] << " " << c.lab[1] << " " << c.lab[2];
        EXPECT_EQ(texts[0] + "-" + texts[1] + "-" + texts[2], c.notation);
    }
}

TEST(RalNotation, LeavesFurtherTextsAndAcceptsTheWorkVectorItself) {
    std::array<std::string, 5> texts{"a", "b", "c", "keep 3", "keep 4"};
    EXPECT_EQ(RalNotation::Lab2RAL({7.2, -3.0, -4.0}, texts), "233-07-05");
    EXPECT_EQ(texts[3], "keep 3");
    EXPECT_EQ(texts[4], "keep 4");
    EXPECT_NEAR(GlobalVariables::LCHabVector[1], 5.0, 1e-12);
    // LabVector as the colour argument gives the same as a copy.
    GlobalVariables::LabVector = {71.3, -12.4, 33.8};
    std::array<std::string, 3> same;
    EXPECT_EQ(RalNotation::Lab2RAL(GlobalVariables::LabVector.data(), same.data()), "110-71-36");
    EXPECT_EQ(RalNotation::cellText(RalNotation::fromLCh(50.4, 0.3606, 303.69)), "000   50   0");
}
