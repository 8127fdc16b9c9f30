#include <gtest/gtest.h>

#include <QColorSpace>
#include <QPainter>
#include <cmath>
#include <limits>

#include "instruments/display/display_colour.h"
#include "instruments/display/display_profile.h"
#include "instruments/display/profile_description.h"
#include "profiles.h"
#include "state/GlobalVariables.h"
#include "state/loaders.h"

using namespace testprofiles;
using DisplayProfile::Screen;
namespace GV = GlobalVariables;

namespace {

class DisplayColourTest : public ::testing::Test {
protected:
    void SetUp() override {
        Loaders::loadIlluminants();
        screens = {Screen{0, 0, 1000, 1000, profileBytes(2.1, "Left panel")},
                   Screen{1000, 0, 1000, 1000, profileBytes(4.3, "Right panel")},
                   Screen{2000, 0, 1000, 1000, profileBytes(2.1, "Left panel")},
                   Screen{3000, 0, 1000, 1000, greyProfileBytes("Grey panel")},
                   Screen{4000, 0, 1000, 1000, profileBytes(4.3, "LEFT PANEL")}};
        DisplayProfile::setSource([this] { return screens; });
    }
    void TearDown() override { DisplayProfile::setSource({}); }

    std::vector<Screen> screens;
};

}  // namespace

TEST_F(DisplayColourTest, RebuildsOnlyWhenTheProfileNameChanges) {
    DisplayColour dc;
    EXPECT_EQ(dc.profileName(), "");
    GV::AlarmCodesRGB.fill(-1);
    EXPECT_TRUE(dc.refresh(100, 100, 300, 200));
    EXPECT_EQ(dc.profileName(), "Left panel");
    EXPECT_EQ(dc.helpTagLine(), "Display profile: Left panel");
    EXPECT_EQ(dc.iccData(), *screens[0].icc);
    EXPECT_TRUE(dc.transforms().colour.isValid());
    EXPECT_TRUE(dc.transforms().alarm.isValid());
    const auto codes = LCMS2MBS::GetAlarmCodes();
    for (int j = 0; j < 3; ++j) EXPECT_EQ(GV::AlarmCodesRGB[j], codes[j]) << "alarm codes stored with the transforms";

    EXPECT_FALSE(dc.refresh(400, 500, 300, 200)) << "moved within one display";
    EXPECT_TRUE(dc.refresh(1100, 100, 300, 200));
    EXPECT_EQ(dc.profileName(), "Right panel");
    EXPECT_EQ(dc.iccData(), *screens[1].icc);
    EXPECT_TRUE(dc.refresh(2100, 100, 300, 200));
    EXPECT_FALSE(dc.refresh(2100, 100, 300, 200));
    // Two displays whose profiles carry one description count as one profile.
    DisplayColour other;
    other.refresh(2100, 100, 300, 200);
    EXPECT_FALSE(other.refresh(100, 100, 300, 200));
    // Letter case does not make another profile.
    EXPECT_FALSE(other.refresh(4100, 100, 300, 200));
    EXPECT_EQ(other.profileName(), "Left panel");
    EXPECT_EQ(other.iccData(), *screens[2].icc);
}

TEST_F(DisplayColourTest, UnusableProfileFallsBackToSRGB) {
    DisplayColour dc;
    EXPECT_TRUE(dc.refresh(3100, 100, 300, 200));
    EXPECT_EQ(dc.profileName(), "Grey panel");
    EXPECT_TRUE(dc.usesSRGBFallback());
    EXPECT_TRUE(dc.transforms().colour.isValid());
    EXPECT_EQ(GV::parseProfile_LCMS2(dc.profile(), "desc"), "sRGB built-in");
    const LCMS2ProfileMBS fromBytes = LCMS2ProfileMBS::OpenProfileFromMemory(dc.iccData().data(), dc.iccData().size());
    EXPECT_EQ(GV::parseProfile_LCMS2(fromBytes, "desc"), "sRGB built-in") << "bytes and profile belong together";
    EXPECT_TRUE(dc.refresh(100, 100, 300, 200));
    EXPECT_FALSE(dc.usesSRGBFallback());
}

TEST_F(DisplayColourTest, ChannelsAreClampedBeforeTheyReachQt) {
    struct Case { double v; int want; };
    const Case cases[] = {{-3.2, 0}, {0, 0}, {127.5, 128}, {254.4, 254}, {255.6, 255}, {1e9, 255},
                          {std::numeric_limits<double>::quiet_NaN(), 0},
                          {std::numeric_limits<double>::infinity(), 255}};
    for (const Case& c : cases) EXPECT_EQ(DisplayColour::channel(c.v), c.want) << c.v;

    DisplayColour dc;
    EXPECT_EQ(dc.displayColour(), QColor(0, 0, 0)) << "no transforms yet";
    dc.refresh(1100, 100, 300, 200);  // version 4: unbounded parametric curves
    GV::XYZvector = {96.422, 100, 82.521};  // the D50 white
    EXPECT_EQ(dc.displayColour(), QColor(255, 255, 255));
    // A saturated green outside the display's gamut: R' and B' below 0.
    GV::XYZvector = {20, 60, 5};
    const QColor green = dc.displayColour();
    EXPECT_LT(GV::RGBprime[0], 0);
    EXPECT_EQ(GV::CLIPstatus[3], 1);
    EXPECT_EQ(green.red(), 0);
    EXPECT_EQ(green.green(), DisplayColour::channel(GV::RGBprime[1]));
}

TEST_F(DisplayColourTest, PatchBitmapsKeepTheirNumbers) {
    DisplayColour dc;
    dc.refresh(1100, 100, 300, 200);
    QImage patch = dc.newBitmap(QSize(8, 8));
    EXPECT_TRUE(patch.colorSpace().isValid()) << "tagged with the display profile";
    patch.fill(QColor(10, 200, 30));
    // Drawn onto an untagged surface, the numbers arrive unchanged.
    QImage target(8, 8, QImage::Format_RGB32);
    target.fill(Qt::black);
    QPainter(&target).drawImage(0, 0, patch);
    EXPECT_EQ(QColor(target.pixel(3, 3)), QColor(10, 200, 30));
}
