// The window's life: opening, hiding instead of closing, Help and Export.
#include "density_fixture.h"

namespace {

using DensityTest::Fixture;

class DensityLifecycleTest : public Fixture {};

TEST_F(DensityLifecycleTest, OpensPushedWithTheChannelOvalsHidden) {
    Density& w = window();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(pushed(), std::vector<std::string>{"Density"});
    for (int j = 0; j < 4; ++j) EXPECT_TRUE(w.densityStatus[j]->isHidden()) << j;
    EXPECT_EQ(&Density::instance(), &w);
}

TEST_F(DensityLifecycleTest, CloseHidesAndKeepsEverything) {
    Density& w = window();
    chooseTest(4);
    measure(1, {0});
    w.OK->click();
    AppTestSupport::processEvents();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(pushed().empty());
    EXPECT_TRUE(Density::exists());
    Density& again = Density::instance();
    again.Show();
    EXPECT_EQ(&again, &w);
    EXPECT_EQ(again.D_test(), 4);
    EXPECT_TRUE(again.D_data.testStatus[4][1][3]);
}

TEST_F(DensityLifecycleTest, HelpWithoutTheManualSaysSo) {
    Density& w = window();
    w.Help->click();
    ASSERT_FALSE(messages.texts().empty());
    EXPECT_EQ(messages.texts().back().rfind("The Velquor Help file cannot be found!", 0), 0u);
}

TEST_F(DensityLifecycleTest, ExportRunsWithTheButtonPollStoppedAndRestartsIt) {
    Density& w = window();
    top().setTimerToolsMode(0);
    w.Export->click();
    EXPECT_EQ(top().timerToolsMode(), 2);
}

}  // namespace
