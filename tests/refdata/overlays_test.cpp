#include <gtest/gtest.h>

#include "refdata/reference_loaders.h"
#include "state/GlobalVariables.h"

using namespace GlobalVariables;

TEST(LoadCIE1931, LocusOutline) {
    CIEdata = {};
    CIEdata[2][5] = 7;  // row 2 and column 46 are not written
    CIEdata[0][46] = 7;
    Loaders::loadCIE1931();
    EXPECT_EQ(static_cast<double>(CIEdata[0][0]), 0.17409999668598175);
    EXPECT_EQ(CIEdata[1][0], 0.0050f);
    EXPECT_EQ(CIEdata[0][45], CIEdata[0][0]);
    EXPECT_EQ(CIEdata[1][45], CIEdata[1][0]);
    EXPECT_EQ(CIEdata[0][43], CIEdata[0][44]);
    EXPECT_EQ(CIEdata[1][43], 0.2653f);
    EXPECT_EQ(CIEdata[0][29], 0.3373f);  // 555 nm
    EXPECT_EQ(CIEdata[1][16], 0.7000f);  // between 505 and 510 nm
    EXPECT_EQ(CIEdata[0][21], 0.0743f);
    EXPECT_EQ(CIEdata[2][5], 7);
    EXPECT_EQ(CIEdata[0][46], 7);
    for (int i = 0; i < 46; ++i) EXPECT_GT(CIEdata[1][i], 0) << i;
}

TEST(LoadMiscData, CheckerCmykAndPlanckianLocus) {
    Macbeth = {};
    CMYKdata = {};
    PlanckX.clear();
    PlanckY.clear();
    Loaders::loadMiscData();

    // White patch next to the illuminant's white point.
    EXPECT_EQ(Macbeth[0][0][18], 0.30931f);
    EXPECT_EQ(Macbeth[0][1][18], 0.31678f);
    EXPECT_EQ(Macbeth[1][0][18], 0.34465f);
    EXPECT_EQ(Macbeth[1][1][18], 0.35904f);
    EXPECT_EQ(Macbeth[2][0][18], 0.31197f);
    EXPECT_EQ(Macbeth[2][1][18], 0.32960f);
    EXPECT_EQ(Macbeth[0][0][0], 0.39554f);
    EXPECT_EQ(Macbeth[2][1][7], 0.18435f);
    EXPECT_EQ(Macbeth[1][0][14], 0.57091f);
    for (const auto& ill : Macbeth)
        for (const auto& axis : ill)
            for (float v : axis) EXPECT_GT(v, 0.1f);

    EXPECT_EQ(CMYKdataName[0], "GRACoL2006 C1v2");
    EXPECT_EQ(CMYKdataName[1], "ISO Coated v2 (ECI)");
    EXPECT_EQ(CMYKdataName[2], "ISO Coated");
    EXPECT_EQ(CMYKdataName[7], "U.S. Web C. SWOP-v2");
    EXPECT_EQ(CMYKdata[0][0][0], 0.16551f);  // set 0 cyan x
    EXPECT_EQ(CMYKdata[1][5][0], 0.55010f);  // set 0 green y
    EXPECT_EQ(CMYKdata[0][3][4], 0.62356f);  // set 4 red x
    EXPECT_EQ(CMYKdata[1][1][7], 0.18363f);  // set 7 blue y
    for (const auto& axis : CMYKdata)
        for (const auto& corner : axis)
            for (float v : corner) EXPECT_GT(v, 0.1f);

    ASSERT_EQ(PlanckX.size(), 21u);
    ASSERT_EQ(PlanckY.size(), 21u);
    EXPECT_EQ(PlanckX[0], 0.6527);
    EXPECT_EQ(PlanckY[0], 0.3446);
    EXPECT_EQ(PlanckX[20], 0.2526);
    EXPECT_EQ(PlanckY[20], 0.2523);
    for (int i = 1; i < 21; ++i) EXPECT_LT(PlanckX[i], PlanckX[i - 1]) << i;  // rising temperature
}
