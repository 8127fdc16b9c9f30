// OK and Cancel: the refusals, the commit into space 24, the RGB vs RGB
// sides carried over and the preferences file.
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "dialog_fixture.h"
#include "state/prefs/preferences_file.h"
#include "tools/customspace/rgb_sides.h"
#include "tools/customspace/tool_links.h"
#include "tools/munsell/munsell_window.h"
#include "tools/rgb/window1.h"

using namespace CustomSpace;

namespace {

// Sides that record what OK does with them; a selection runs its change
// handling (the recorded call) only when the row changes.
class RecordingSides : public RgbSides {
public:
    int space[2] = {0, 0};
    int mode[2] = {0, 0};
    int deck[2][2] = {{0, 0}, {0, 0}};
    std::vector<std::string> calls;

    int spaceRow(int side) override { return space[side]; }
    void selectSpaceRow(int side, int row) override {
        if (row == space[side]) return;
        space[side] = row;
        calls.push_back("space" + std::to_string(side) + "=" + std::to_string(row) + " " +
                        GlobalVariables::spaceIDStr[row]);
    }
    int sideMode(int side) override { return mode[side]; }
    int deckWhiteRow(int side, int page) override { return deck[side][page]; }
    void selectDeckWhiteRow(int side, int page, int row) override {
        if (row == deck[side][page]) return;
        deck[side][page] = row;
        calls.push_back("deck" + std::to_string(side) + "=" + std::to_string(row) + " " +
                        GlobalVariables::illuminantIDStr[7][0]);
    }
    void adaptDeckWhite(int side, int row) override {
        calls.push_back("white" + std::to_string(side) + "=" + std::to_string(row));
    }
    void recalc(int side) override { calls.push_back("recalc" + std::to_string(side)); }
};

class Commit : public CustomSpaceTest::DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        Window1::instance();  // built first: building it installs the window's own sides
        windowSides = setRgbSides([this]() -> RgbSides& { return sides; });
    }
    void TearDown() override {
        setRgbSides(windowSides);
        DialogFixture::TearDown();
    }
    // Primaries and white typed into the fields.
    static void enter(SpaceDefine& d, const std::vector<const char*>& prim, const char* wx, const char* wy) {
        const int xy[6] = {0, 1, 3, 4, 6, 7};
        for (int i = 0; i < 6; ++i) paste(d.primaryInfo[xy[i]], prim[i]);
        paste(d.illuminInfo[0], wx);
        paste(d.illuminInfo[1], wy);
    }
    RecordingSides sides;
    std::function<RgbSides&()> windowSides;
};

TEST_F(Commit, RefusalsOfOkSaveProfileAndExportChangeNothing) {
    SpaceDefine& d = open("99020101");
    const auto row24 = GlobalVariables::RGBtoXYZ[24];
    struct Case { std::vector<const char*> prim; const char* wx; const char* wy; const char* message; };
    const Case cases[] = {
        {{".64", ".33", ".3", ".6", ".15", ".06"}, ".2", ".5", "The Illuminant is located outside the space area!"},
        {{".64", ".33", ".3", ".6", ".15", ".06"}, ".47", ".465", "The Illuminant is located on the space periphery!"},
        {{".3", ".1", ".3", ".5", ".3", ".3"}, ".3", ".3", "There is an unknown problem with this space!"},
        // Primaries below the white's y: a white with y = 0 inside their triangle.
        {{".7", ".1", ".1", ".6", ".3", "-.3"}, ".3", "0", "The Illuminant's y must be greater than 0!"},
        // Primaries wide enough to hold whites that are no chromaticity.
        {{"1.2", "-.1", "-.2", "1.5", "-.1", "-.3"}, "0", "1", "The Illuminant's x must be greater than 0!"},
        {{"1.2", "-.1", "-.2", "1.5", "-.1", "-.3"}, ".4", ".6", "The Illuminant's x + y must be less than 1!"},
    };
    // OK, "Save profile" and the text-file export refuse alike: the one
    // message, no file dialog, no file.
    const std::pair<const char*, void (SpaceDefine::*)()> actions[] = {
        {"OK", &SpaceDefine::OK_Action},
        {"Save profile", &SpaceDefine::SaveProfileButton_Action},
        {"Export", &SpaceDefine::Export_Action}};
    for (const Case& c : cases) {
        enter(d, c.prim, c.wx, c.wy);
        for (const auto& [name, action] : actions) {
            const std::size_t before = messages.requests().size();
            (d.*action)();
            ASSERT_EQ(messages.requests().size(), before + 1) << name << ": " << c.message;
            EXPECT_EQ(messages.requests().back().kind, Messages::Kind::Message) << name;
            EXPECT_EQ(messages.requests().back().text, c.message) << name;
        }
    }
    EXPECT_EQ(SpaceDefine::existing(), &d);
    EXPECT_EQ(GlobalVariables::Custom_SpaceCode, "99020101");
    EXPECT_EQ(GlobalVariables::RGBtoXYZ[24], row24);
    EXPECT_TRUE(sides.calls.empty());
    EXPECT_FALSE(std::filesystem::exists(Prefs::currentFile()));
}

TEST_F(Commit, OkInstallsTheSpaceAndCarriesTheSidesOver) {
    using namespace GlobalVariables;
    sides.space[0] = 24;  // the left side shows the custom space, on its space page with decks
    sides.deck[0][0] = 7;  // adapted to the custom white
    GlobalVariables::D1CompareLoaded = true;
    sides.space[1] = 3;
    sides.mode[1] = 1;    // the right side shows a deck under the custom white
    sides.deck[1][0] = 7;
    GUImode = 0;
    SpaceDefine& d = open("99020101");
    d.illuminSel->setListIndex(7);  // a white of the user's own
    paste(d.illuminInfo[0], ".3127");
    paste(d.illuminInfo[1], ".329");
    d.gammaSel->setListIndex(5);    // NTSC / PAL, then a negative fitted slope
    paste(d.gammaInfo[0], ".5");
    ASSERT_EQ(text(d.gammaInfo[3]), "-14.110205");
    d.spaceName->setFocus();
    d.spaceName->QLineEdit::setText("Mine");
    d.OK_Action();
    settle();

    EXPECT_TRUE(messages.texts().empty());
    EXPECT_EQ(SpaceDefine::existing(), nullptr);
    EXPECT_EQ(Custom_SpaceCode, "99990199");
    EXPECT_EQ(spaceIDStr[24], "Mine");
    EXPECT_EQ(spaceIlluminant[24], 7);
    EXPECT_EQ(illuminant[7][0], 0.3127);
    EXPECT_EQ(GlobalVariables::gamma[24][3], 0);  // the negative slope is stored as 0
    EXPECT_EQ(GlobalVariables::gamma[24][0], 0.5);
    EXPECT_EQ(Custom_gamma[1], 0.45);
    // Left side: through row 0 and back to the new custom space, its decks
    // parked on D65 without a popup changing; right side: its deck white
    // parked on D65 under the old white, back under the new one.
    const std::vector<std::string> expected = {"space0=0 ACES AP0", "white0=3", "deck1=3 D50",
                                               "space0=24 Mine",    "white0=7", "deck1=7 Custom"};
    EXPECT_EQ(sides.calls, expected);
    GlobalVariables::D1CompareLoaded = false;
    // The preferences file holds the new keys.
    std::ifstream in(Prefs::currentFile());
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(file.find("Custom_SpaceCode: \"99990199\""), std::string::npos);
    EXPECT_NE(file.find("Custom_SpaceName: \"Mine\""), std::string::npos);
}

TEST_F(Commit, TemplateCommitAndARecalculatedDeckSide) {
    using namespace GlobalVariables;
    sides.space[1] = 24;
    sides.mode[1] = 2;  // deck page, white not custom: recomputed unless it is the destination
    GUImode = 0;
    SpaceDefine& d = open("99020101");
    d.spaceSel->setListIndex(22);
    d.OK_Action();
    EXPECT_EQ(Custom_SpaceCode, "22NANANA");
    EXPECT_EQ(RGBtoXYZ[24], RGBtoXYZ[22]);
    EXPECT_EQ(illuminant[7], illuminant[3]);
    const std::vector<std::string> expected = {"space1=0 ACES AP0", "space1=24 sRGB", "recalc1"};
    EXPECT_EQ(sides.calls, expected);

    sides.calls.clear();
    GUImode = 1;  // the right side is the destination of Convert mode: not recomputed
    open("99020101").OK_Action();
    EXPECT_EQ(sides.calls.size(), 2u);
}

// A preferences file that cannot be written keeps the space for this run and says so.
TEST_F(Commit, UnsavedPreferencesAreReported) {
    std::ofstream(dir / "blocked") << "a file where the folder should be";
    TestSupport::ScopedEnv blocked{"XDG_DATA_HOME", (dir / "blocked").string()};
    SpaceDefine& d = open("99020101");
    d.spaceSel->setListIndex(5);
    d.OK_Action();
    EXPECT_EQ(GlobalVariables::Custom_SpaceCode, "05NANANA");
    EXPECT_EQ(GlobalVariables::spaceIDStr[24], "Bruce RGB");
    ASSERT_FALSE(messages.texts().empty());
    EXPECT_EQ(messages.texts().back(),
              "The custom RGB space is in use until you quit, but it could not be saved in the preferences.");
    EXPECT_EQ(SpaceDefine::existing(), nullptr);
}

TEST_F(Commit, CancelLeavesEverythingAndTheShellOpensTheDialog) {
    SpaceDefine& d = open("99020101");
    d.spaceSel->setListIndex(5);
    d.Cancel_Action();
    settle();
    EXPECT_EQ(GlobalVariables::Custom_SpaceCode, "99020101");
    EXPECT_EQ(GlobalVariables::spaceIDStr[24], "Adobe D50 g18");
    EXPECT_TRUE(sides.calls.empty());
    // The menu command goes through the message service to the registered dialog.
    EXPECT_EQ(App::showDialog("SpaceDefine"), 0);
    ASSERT_FALSE(messages.requests().empty());
    EXPECT_EQ(messages.requests().back().kind, Messages::Kind::Modal);
    EXPECT_EQ(messages.requests().back().text, "SpaceDefine");
}

// OK refreshes the Munsell tool's custom rows only when its window exists.
TEST_F(Commit, MunsellRefreshedOnlyWhenItExists) {
    int refreshes = 0;
    setMunsellRefresh([&refreshes](Munsell&) { ++refreshes; });
    ASSERT_EQ(Munsell::existing(), nullptr);
    open("99020101").OK_Action();
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(Munsell::existing(), nullptr);  // never created by OK
    Munsell& m = Munsell::instance();
    open("99020101").OK_Action();
    EXPECT_EQ(refreshes, 1);
    setMunsellRefresh({});
    // Closed for good, so that a repeated run starts without the window again.
    GlobalVariables::RealQuit = true;
    m.close();
    GlobalVariables::RealQuit = false;
    settle();
}

}  // namespace
