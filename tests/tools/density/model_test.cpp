// The data model's twin operations, written once over a data set.
#include <gtest/gtest.h>

#include "tools/density/density_data.h"

namespace {

using namespace DensityData;

// A set with test t complete in measurements 0 and 1, paper measured and
// recognisable values in rows 0, 1 and 5.
DensityDataSet filled(int t) {
    DensityDataSet s;
    s.PAPERmeasured = true;
    s.paper = {0.1, 0.2, 0.3, 0.4};
    s.paperVxyz = {0.9, 0.9, 0.9};
    for (int m : {0, 1}) {
        for (int p = 0; p < patchCount(t); ++p) s.testStatus[t][m][p] = true;
        s.testStatus[t][m][kCompleteFlag] = true;
    }
    for (int r : {0, 1, 5}) {
        s.densAbs[r] = {1.0 + r, 2, 3, 4, 0};
        s.densRel[r] = {0.9 + r, 1.8, 2.7, 3.6, 0};
        s.DAout[r][0] = 50 + r;
        s.DAinVxyz[r][0] = {0.5, 0.5, 0.5};
        s.TRAPout[r] = 80 + r;
        s.TRAPoutStr[r] = "M/C blue";
        s.PCout[r][1] = 30 + r;
        s.HGSout[r] = {10.0 + r, 20, 1};
        s.HGSrank[r] = {"High", "Mid", "Low", "n.a."};
        s.HGSoutStr[r] = "C -> M";
    }
    return s;
}

// One result of row r of test t.
double resultOf(const DensityDataSet& s, int t, int r) {
    switch (t) {
        case 0: return s.densAbs[r][0];
        case 1: return s.DAout[r][0];
        case 2: return s.TRAPout[r];
        case 3: return s.PCout[r][1];
        default: return s.HGSout[r][0];
    }
}

TEST(DensityModel, PatchesPerTest) {
    const int expected[] = {1, 2, 3, 2, 1};
    for (int t = 0; t < 5; ++t) EXPECT_EQ(patchCount(t), expected[t]) << t;
    EXPECT_EQ(patchCount(7), 0);
    EXPECT_EQ(lastPatch(2), 2);
    EXPECT_EQ(lastPatch(-1), 0);
}

TEST(DensityModel, ClearAllEmptiesTheTestAndThePaperButKeepsReferences) {
    for (int t = 0; t < 5; ++t) {
        DensityDataSet s = filled(t);
        PatchColours c;
        c.color[t][0][0] = 0x123456;
        c.clip[t][0][0] = " ! ";
        grabRef(s, t, 0, false);
        const DensityDataSet before = s;
        clearAll(s, c, t);
        EXPECT_FALSE(s.PAPERmeasured) << t;
        EXPECT_EQ(s.paper, (std::array<double, 4>{})) << t;
        EXPECT_EQ(s.paperVxyz, (std::array<double, 3>{})) << t;
        EXPECT_EQ(completeCount(s, t), 0) << t;
        EXPECT_FALSE(anyPatchMeasured(s)) << t;
        EXPECT_EQ(c.color[t][0][0], kEmptyPatch);
        EXPECT_TRUE(c.clip[t][0][0].empty());
        // Rows 0-5 zero, row 6 and the paper reference as before.
        EXPECT_EQ(resultOf(s, t, kAverageRow), 0) << t;
        EXPECT_EQ(resultOf(s, t, 1), 0) << t;
        EXPECT_EQ(s.TRAPoutStr[0], t == 2 ? "" : before.TRAPoutStr[0]);
        EXPECT_TRUE(s.RefGrabStatus[t]);
        EXPECT_EQ(s.paperRef, before.paperRef);
        EXPECT_EQ(s.densAbs[kReferenceRow], before.densAbs[kReferenceRow]);
        EXPECT_EQ(s.HGSrank[kReferenceRow], before.HGSrank[kReferenceRow]);
    }
}

TEST(DensityModel, ClearAllOfAOnePatchTestLeavesFlagsOneAndTwo) {
    DensityDataSet s;
    s.testStatus[0][2] = {true, true, true, true};
    PatchColours c;
    clearAll(s, c, 0);
    EXPECT_EQ(s.testStatus[0][2], (std::array<bool, 4>{false, true, true, false}));
}

TEST(DensityModel, ClearAllOfAnUnknownTestClearsOnlyThePaper) {
    DensityDataSet s = filled(2);
    PatchColours c;
    c.color[2][0][0] = 0x112233;
    clearAll(s, c, 9);
    EXPECT_FALSE(s.PAPERmeasured);
    EXPECT_EQ(completeCount(s, 2), 2);
    EXPECT_EQ(c.color[2][0][0], 0x112233u);
}

TEST(DensityModel, ClearMeasEmptiesOneRowOnly) {
    DensityDataSet s = filled(1);
    PatchColours c;
    clearMeas(s, c, 1, 1);
    EXPECT_EQ(s.testStatus[1][1], (std::array<bool, 4>{}));
    EXPECT_TRUE(isComplete(s, 1, 0));
    EXPECT_EQ(s.DAout[1][0], 0);
    EXPECT_EQ(s.DAinVxyz[1][0], (std::array<double, 3>{}));
    EXPECT_EQ(s.DAout[0][0], 50);
    EXPECT_EQ(s.DAout[5][0], 55);  // the average is the computation's
    EXPECT_TRUE(s.PAPERmeasured);
    EXPECT_EQ(c.color[1][1][1], kEmptyPatch);
}

TEST(DensityModel, GrabUnderAbsoluteMarksThePaperAndRelativeDensities) {
    DensityDataSet s = filled(0);
    grabRef(s, 0, 1, true);
    EXPECT_TRUE(s.RefGrabStatus[0]);
    EXPECT_EQ(s.paperRef[0], (std::array<double, 4>{-1, -1, -1, -1}));
    EXPECT_EQ(s.densAbs[kReferenceRow], s.densAbs[1]);
    EXPECT_EQ(s.densRel[kReferenceRow], (std::array<double, 5>{-1, -1, -1, -1, -1}));

    // Under "Paper" the relative densities and the paper are copied.
    grabRef(s, 0, 1, false);
    EXPECT_EQ(s.paperRef[0], s.paper);
    EXPECT_EQ(s.densRel[kReferenceRow], s.densRel[1]);

    // Tests other than 0 copy their arrays unchanged under "Absolute".
    DensityDataSet h = filled(4);
    grabRef(h, 4, 0, true);
    EXPECT_EQ(h.paperRef[4], (std::array<double, 4>{-1, -1, -1, -1}));
    EXPECT_EQ(h.HGSout[kReferenceRow], h.HGSout[0]);
    EXPECT_EQ(h.HGSrank[kReferenceRow], h.HGSrank[0]);
    EXPECT_EQ(h.HGSoutStr[kReferenceRow], "C -> M");
}

TEST(DensityModel, GrabOfTheAverageCopiesRowFiveAndNoComponents) {
    DensityDataSet s = filled(1);
    grabRef(s, 1, kAverageRow, false);
    EXPECT_EQ(s.DAout[kReferenceRow][0], 55);
    EXPECT_EQ(s.DAinVxyz[kReferenceRow][0], (std::array<double, 3>{}));
}

TEST(DensityModel, EachTestKeepsItsOwnPaperReference) {
    DensityDataSet s = filled(0);
    grabRef(s, 0, 0, true);   // test 0 under "Absolute"
    s.paper = {0.5, 0.6, 0.7, 0.8};
    grabRef(s, 3, 0, false);  // test 3 under "Paper"
    EXPECT_EQ(s.paperRef[0], (std::array<double, 4>{-1, -1, -1, -1}));
    EXPECT_EQ(s.paperRef[3], s.paper);
    clearRef(s, 3);
    EXPECT_FALSE(s.RefGrabStatus[3]);
    EXPECT_EQ(s.paperRef[3], (std::array<double, 4>{}));
    EXPECT_TRUE(s.RefGrabStatus[0]);
    EXPECT_EQ(s.paperRef[0], (std::array<double, 4>{-1, -1, -1, -1}));
    EXPECT_EQ(s.densAbs[kReferenceRow], s.densAbs[0]);
}

TEST(DensityModel, ClearRefEmptiesRowSixOfItsTest) {
    DensityDataSet s = filled(2);
    grabRef(s, 2, 0, false);
    EXPECT_EQ(s.TRAPoutStr[kReferenceRow], "M/C blue");
    clearRef(s, 2);
    EXPECT_EQ(s.TRAPout[kReferenceRow], 0);
    EXPECT_TRUE(s.TRAPoutStr[kReferenceRow].empty());
    EXPECT_EQ(s.TRAPout[0], 80);  // the measurements stay
}

TEST(DensityModel, CopyToAllQuestionNamesTheSolidsItReplaces) {
    EXPECT_EQ(copyToAllMessage(0, 2, "Ds"),
              "Copying the #1 SOLID patch input (Ds) to the other measurements will replace one (1) previously "
              "measured SOLID patch input.");
    EXPECT_EQ(copyToAllMessage(2, 5, "S"),
              "Copying the #3 SOLID patch input (S) to the other measurements will replace 4 previously measured "
              "SOLID patch inputs.");
    EXPECT_EQ(copyToAllExplanation(), "You may want to copy another input to all others. Click on \"Cancel\" to check.");
    DensityDataSet s;
    s.testStatus[1][0][0] = s.testStatus[1][3][0] = true;
    s.testStatus[1][4][1] = true;  // a tint alone is no solid
    EXPECT_EQ(solidCount(s), 2);
}

}  // namespace
