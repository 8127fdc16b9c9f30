// Where the white patch of a white-point calibration is shown: the answers
// by the number of screens, and the white of another display measured here.
#include "instruments/display/display_profile.h"
#include "instruments/display/white_point_location.h"
#include "instruments/standins.h"
#include "white_point_support.h"

namespace {

namespace GV = GlobalVariables;
using Sdk = Vendor::Sdk;

class WhitePointLocationTest : public InstrumentTest {
protected:
    void SetUp() override {
        InstrumentTest::SetUp();
        Loaders::loadIlluminants();
        Loaders::load_CCTuv();
        DisplayProfile::setSource([this] { return screens; });
    }
    void TearDown() override {
        DisplayProfile::setSource({});
        InstrumentTest::TearDown();
    }
    std::vector<DisplayProfile::Screen> screens{{0, 0, 1440, 900, std::nullopt}, {1440, 0, 1920, 1080, std::nullopt}};
    WhitePointLabels labels;
};

TEST_F(WhitePointLocationTest, AnswersRecordTheDisplay) {
    messages.queue({1});
    WhitePointLocation::showModal();
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].buttons, (std::vector<std::string>{"Left display", "Right display", "Other display"}));
    EXPECT_EQ(GV::WhitePointCalDisplay, 1);
    EXPECT_EQ(GV::WhitePointCalPos, "RIGHT");
    screens.resize(1);
    messages.queue({0});
    WhitePointLocation::showModal();
    EXPECT_EQ(messages.requests()[1].buttons, (std::vector<std::string>{"This display", "Other display"}));
    EXPECT_EQ(GV::WhitePointCalDisplay, 0);
}

TEST_F(WhitePointLocationTest, AnotherDisplayIsMeasuredHere) {
    const int64_t xyz[3] = {95047, 100000, 108883};
    sim::fn<void(const int64_t*)>(Sdk::SpyderX, "SIM_SetXYZ")(xyz);
    GV::PrefInstrument = "SpyderX";
    messages.queue({2});
    messages.queue({0});  // "Measure"
    WhitePointLocation::showModal();
    EXPECT_EQ(GV::WhitePointCalDisplay, 2);
    EXPECT_EQ(GV::WhitePointCalPos, "OTHER");
    EXPECT_EQ(sim::count(Sdk::SpyderX, "GetXYZ"), 1);
    // "Cancel" records the display and measures nothing.
    messages.queue({2});
    messages.queue({1});
    WhitePointLocation::showModal();
    EXPECT_EQ(sim::count(Sdk::SpyderX, "GetXYZ"), 1);
}

}  // namespace
