// The shell's test fixture itself: every test starts from the settings a
// run's first test meets, whatever an earlier test chose (a Munsell hue
// left at N once opened a later test's window on a neutral hue, its hue and
// chroma boxes off, so that the test found them only after it had ticked
// Auto-input).
#include "app/app_fixture.h"
#include "state/prefs/preferences_file.h"

namespace {

using AppTestSupport::AppTest;
namespace GV = GlobalVariables;

class AppFixture : public AppTest {};

TEST_F(AppFixture, EveryTestStartsFromTheSettingsOfARunsFirstTest) {
    const std::string first = Prefs::preferencesText();
    // What earlier tests leave: choices in a tool window, a preference.
    GV::PrefMunsell_Hue = "N";
    GV::PrefMunsell_HVCin = {0, 9.5, 0};
    GV::PrefRGBvsRGB_clipXYZ = "1";
    GV::PrefRGBvsRGB_RGBsp1 = {1, 2, 3};
    ASSERT_NE(Prefs::preferencesText(), first);
    TearDown();  // the next test's start, in the same run
    SetUp();
    EXPECT_EQ(Prefs::preferencesText(), first);
}

}  // namespace
