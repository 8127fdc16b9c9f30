// The next-input flags and the measuring controls for the connected instrument.
#include "density_fixture.h"

namespace {

using DensityTest::Fixture;

class DensityFlagsTest : public Fixture {
protected:
    // The visible flags, as patch numbers.
    std::vector<int> shown() {
        std::vector<int> out;
        for (int i = 0; i < 3; ++i)
            if (!window().nextD_flag[i]->isHidden()) out.push_back(i);
        return out;
    }
    void release(int flag, int x, int y) {
        NextInputFlag* f = window().nextD_flag[flag];
        QTest::mousePress(f, Qt::LeftButton, {}, QPoint(6, 6));
        QTest::mouseRelease(f, Qt::LeftButton, {}, QPoint(x, y));
    }
};

TEST_F(DensityFlagsTest, TrapReadingsRunOverPrintSecondInkFirstInk) {
    Density& w = window();
    connectSpectro();
    chooseTest(2);
    EXPECT_EQ(w.nextD_sample(), 0);
    EXPECT_EQ(shown(), std::vector<int>{0});
    for (int k : {0, 1, 2}) {
        w.updateFlags(k, false);  // as after a reading of patch k
        EXPECT_EQ(w.nextD_sample(), (k + 1) % 3);
        EXPECT_EQ(shown(), std::vector<int>{(k + 1) % 3});
    }
    EXPECT_EQ(w.nextFlagsStatus, (std::array<bool, 3>{true, false, false}));
}

TEST_F(DensityFlagsTest, ReleaseOnePixelOutsideMovesTwoPixelsDoesNot) {
    Density& w = window();
    connectSpectro();
    chooseTest(1);
    release(0, -2, 6);
    EXPECT_EQ(w.nextD_sample(), 0);
    release(0, -1, 6);
    EXPECT_EQ(w.nextD_sample(), 1);
    release(1, 6, 14);  // height 13: one pixel below
    EXPECT_EQ(w.nextD_sample(), 0);
    // In the trap test a click steps one patch back: 0 -> 2 -> 1 -> 0.
    chooseTest(2);
    release(0, 6, 6);
    EXPECT_EQ(w.nextD_sample(), 2);
    release(2, 6, 6);
    EXPECT_EQ(w.nextD_sample(), 1);
    release(1, 6, 6);
    EXPECT_EQ(w.nextD_sample(), 0);
}

TEST_F(DensityFlagsTest, RightClickLocksOnlyInTheMultiPatchTests) {
    Density& w = window();
    connectSpectro();
    chooseTest(0);
    QTest::mouseClick(w.nextD_flag[0], Qt::RightButton);
    EXPECT_FALSE(w.flagsLocked);
    EXPECT_FALSE(w.nextD_flag[0]->showsLock());

    chooseTest(1);
    w.updateFlags(0, false);  // the tint is next
    QTest::mouseClick(w.nextD_flag[1], Qt::RightButton);
    EXPECT_TRUE(w.flagsLocked);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(w.nextD_flag[i]->showsLock()) << i;
    w.updateFlags(1, false);  // a reading of the tint keeps the tint next
    EXPECT_EQ(w.nextD_sample(), 1);
    release(1, 6, 6);  // a click still moves it, and the lock stays
    EXPECT_EQ(w.nextD_sample(), 0);
    EXPECT_TRUE(w.flagsLocked);
    w.D_measNum[3]->setValue(true);  // choosing a measurement keeps a locked flag
    EXPECT_EQ(w.nextD_sample(), 0);
    QTest::mouseClick(w.nextD_flag[0], Qt::RightButton);
    EXPECT_FALSE(w.flagsLocked);

    // A change of test unlocks.
    QTest::mouseClick(w.nextD_flag[0], Qt::RightButton);
    chooseTest(3);
    EXPECT_FALSE(w.flagsLocked);
    EXPECT_FALSE(w.nextD_flag[0]->showsLock());
}

TEST_F(DensityFlagsTest, ColorimeterDisablesMeasuringAndSpectroBringsTheFlagBack) {
    Density& w = window();
    connectSpectro();
    chooseTest(2);
    w.updateFlags(0, false);
    ASSERT_EQ(w.nextD_sample(), 1);
    for (const char* name : {"i1Display Pro", "Spyder5", "SpyderX", ""}) {
        GlobalVariables::InstrumentNameInternal = name;
        w.updateFlags();
        EXPECT_TRUE(shown().empty()) << name;
        for (QPushButton* b : {w.Calibrate, w.densityGet[0], w.densityGet[1], w.densityGet[2], w.densityPaperGet})
            EXPECT_FALSE(b->isEnabled()) << name;
        EXPECT_EQ(w.nextD_sample(), 1);
    }
    GlobalVariables::InstrumentNameInternal = "i1Pro3(SA)";
    w.updateFlags();
    EXPECT_EQ(shown(), std::vector<int>{1});
    EXPECT_TRUE(w.densityGet[2]->isEnabled());
    EXPECT_TRUE(w.densityPaperGet->isEnabled());
}

TEST_F(DensityFlagsTest, FlagsOffAndOnForTheLauncher) {
    Density& w = window();
    connectSpectro();
    chooseTest(1);
    w.manageNextFlags("Off");
    EXPECT_TRUE(shown().empty());
    w.manageNextFlags("On");
    EXPECT_EQ(shown(), std::vector<int>{0});
    w.manageNextFlags("Sideways");
    EXPECT_EQ(shown(), std::vector<int>{0});
}

}  // namespace
