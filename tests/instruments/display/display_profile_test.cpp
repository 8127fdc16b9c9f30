#include <gtest/gtest.h>

#include <algorithm>

#include "instruments/display/display_profile.h"
#include "instruments/display/profile_description.h"
#include "instruments/display/x11_profiles.h"
#include "profiles.h"
#include "state/GlobalVariables.h"

using namespace testprofiles;
using DisplayProfile::Screen;
namespace GV = GlobalVariables;

namespace {

// The bytes of Little CMS's sRGB profile, with the header's creation date
// and profile ID blanked (two profiles made in different seconds differ there).
Bytes undated(Bytes b) {
    if (b.size() >= 100) {
        std::fill(b.begin() + 24, b.begin() + 36, 0);
        std::fill(b.begin() + 84, b.begin() + 100, 0);
    }
    return b;
}
Bytes srgbBytes() { return undated(LCMS2ProfileMBS::CreateSRGBProfile().SaveProfileToMemory()); }

// Synthetic screens in place of the platform's; the lists start empty.
class DisplayProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        GV::displayProfilesName.clear();
        GV::displayProfilesPath.clear();
        DisplayProfile::setSource([this] { return screens; });
    }
    void TearDown() override { DisplayProfile::setSource({}); }

    static Screen screen(int left, int top, int width, int height, std::optional<Bytes> icc) {
        return Screen{left, top, width, height, std::move(icc)};
    }

    // The text of the lookup for a rectangle; profile and bytes are checked to belong together.
    std::string lookup(int left, int top, int width, int height, GV::Integer handle = 0) {
        const std::string text = GV::GetWindowProfile(handle, left, top, width, height, profile, icc);
        EXPECT_TRUE(profile.isValid());
        EXPECT_EQ(profile.SaveProfileToMemory(), LCMS2ProfileMBS::OpenProfileFromMemory(icc.data(), icc.size())
                                                     .SaveProfileToMemory())
            << "the profile is the one the bytes hold";
        return text;
    }

    std::vector<Screen> screens;
    LCMS2ProfileMBS profile;
    Bytes icc;
};

}  // namespace

TEST_F(DisplayProfileTest, TheDisplayUnderTheCentreWins) {
    // A tall main screen on the left, a smaller one on its right.
    screens = {screen(0, 0, 1920, 2160, profileBytes(2.1, "Display A")),
               screen(1920, 0, 1280, 1024, profileBytes(4.3, "Display B"))};
    EXPECT_EQ(lookup(100, 100, 800, 600), "Display A");
    EXPECT_EQ(icc, screens[0].icc);
    // Centre (1950, 1000) on B although most of the window lies on A.
    EXPECT_EQ(lookup(1000, 0, 1900, 2000), "Display B");
    EXPECT_EQ(icc, screens[1].icc);
    // Centre outside every display, but the window overlaps A.
    EXPECT_EQ(lookup(-300, 10, 400, 100), "Display A");
    // The window handle plays no part.
    EXPECT_EQ(lookup(1000, 0, 1900, 2000, 12345), "Display B");
}

TEST_F(DisplayProfileTest, ScreensAreMatchedByTheirGeometryNotTheirPlaceInTheList) {
    // The main screen (listed first) stands on the right of the second one.
    screens = {screen(1600, 0, 1920, 1080, profileBytes(2.1, "Right main")),
               screen(0, 0, 1600, 900, profileBytes(2.1, "Left second"))};
    EXPECT_EQ(lookup(100, 100, 600, 400), "Left second");
    EXPECT_EQ(lookup(2000, 100, 600, 400), "Right main");

    // The X11 profile of a Qt screen is the Xinerama screen with its corner,
    // whatever the order of either list (Qt keeps the corner when it scales).
    using X11Profiles::Rect;
    const std::vector<Rect> xinerama = {{0, 0, 1600, 900}, {1600, 0, 3840, 2160}};
    EXPECT_EQ(X11Profiles::screenNumber(xinerama, Rect{1600, 0, 1920, 1080}), 1) << "scaled by 2";
    EXPECT_EQ(X11Profiles::screenNumber(xinerama, Rect{0, 0, 1600, 900}), 0);
    EXPECT_EQ(X11Profiles::screenNumber({{0, 0, 800, 600}, {0, 0, 1600, 900}}, Rect{0, 0, 1600, 900}), 1)
        << "mirrored screens: the one of the same size";
    EXPECT_EQ(X11Profiles::screenNumber(xinerama, Rect{6000, 0, 100, 100}), -1);
    EXPECT_EQ(X11Profiles::screenNumber({}, Rect{5000, 0, 100, 100}), 0) << "no Xinerama: the root window";
}

TEST_F(DisplayProfileTest, FailuresHandBackTheSRGBProfileAndItsBytes) {
    Bytes broken = profileBytes(2.1, "Broken");
    broken.resize(100);
    screens = {screen(0, 0, 1000, 1000, profileBytes(2.1, "Good")),
               screen(1000, 0, 1000, 1000, std::nullopt),                // no profile data
               screen(2000, 0, 1000, 1000, broken),                      // data that do not open
               screen(3000, 0, 1000, 1000, profileBytes(2.1, nullptr))}; // no description tag
    struct Case { int left; const char* want; };
    const Case cases[] = {
        {1100, DisplayProfile::kNotFound},
        {2100, DisplayProfile::kNotFound},
        {3100, DisplayProfile::kNotAvailable},  // opened, but cannot be named
        {9000, DisplayProfile::kNotAvailable},  // outside every display
    };
    for (const Case& c : cases) {
        ASSERT_EQ(lookup(100, 100, 200, 200), "Good");  // the caller held a display's profile
        EXPECT_EQ(lookup(c.left, 100, 200, 200), c.want) << c.left;
        EXPECT_EQ(undated(icc), srgbBytes()) << c.left;
        EXPECT_EQ(GV::parseProfile_LCMS2(profile, "desc"), "sRGB built-in") << c.left;
    }

    GV::GetScreenProfiles();
    EXPECT_EQ(GV::displayProfilesName, (std::vector<std::string>{"Good", DisplayProfile::kNotFound,
                                                                 DisplayProfile::kNotFound,
                                                                 DisplayProfile::kNotAvailable}));
    EXPECT_EQ(GV::displayProfilesPath, (std::vector<std::string>{"N.A. on this system", "N.A.", "N.A.", "N.A."}));
}

TEST_F(DisplayProfileTest, ScreenLists) {
    screens = {screen(0, 0, 1000, 1000, profileBytes(4.3, "Only one"))};
    GV::displayProfilesName = {"old 1", "old 2", "old 3"};
    GV::displayProfilesPath = {"p1", "p2", "p3"};
    GV::GetScreenProfiles();
    EXPECT_EQ(GV::displayProfilesName, std::vector<std::string>{"Only one"});
    EXPECT_EQ(GV::displayProfilesPath, std::vector<std::string>{"N.A. on this system"});

    // Two screens whose profiles carry one description give it twice.
    screens.push_back(screen(1000, 0, 1000, 1000, profileBytes(2.1, "Only one")));
    GV::GetScreenProfiles();
    EXPECT_EQ(GV::displayProfilesName, (std::vector<std::string>{"Only one", "Only one"}));
    EXPECT_EQ(lookup(10, 10, 10, 10), lookup(1010, 10, 10, 10));
}

TEST_F(DisplayProfileTest, OnlyTheFirst32DisplaysAreConsidered) {
    for (int i = 0; i < 33; ++i)
        screens.push_back(screen(100 * i, 0, 100, 100, profileBytes(2.1, ("Display " + std::to_string(i)).c_str())));
    EXPECT_EQ(lookup(3110, 10, 50, 50), "Display 31");
    EXPECT_EQ(lookup(3210, 10, 50, 50), DisplayProfile::kNotAvailable);

    GV::displayProfilesName = std::vector<std::string>(33, "kept");
    GV::displayProfilesPath = std::vector<std::string>(33, "kept");
    GV::GetScreenProfiles();
    ASSERT_EQ(GV::displayProfilesName.size(), 33u);
    EXPECT_EQ(GV::displayProfilesName[31], "Display 31");
    EXPECT_EQ(GV::displayProfilesName[32], "kept") << "the 33rd display is not visited";
    EXPECT_EQ(GV::displayProfilesPath[32], "kept");
}

TEST_F(DisplayProfileTest, PlatformScreensWithoutX11HaveNoProfile) {
    DisplayProfile::setSource({});  // the offscreen platform's one screen
    ASSERT_FALSE(X11Profiles::available());
    const auto platform = DisplayProfile::screens();
    ASSERT_EQ(platform.size(), 1u);
    EXPECT_FALSE(platform[0].icc);
    EXPECT_EQ(lookup(platform[0].left + 10, platform[0].top + 10, 100, 100), DisplayProfile::kNotFound);
    EXPECT_EQ(undated(icc), srgbBytes());
    GV::GetScreenProfiles();
    EXPECT_EQ(GV::displayProfilesName, std::vector<std::string>{DisplayProfile::kNotFound});
    EXPECT_EQ(GV::displayProfilesPath, std::vector<std::string>{"N.A."});
}
