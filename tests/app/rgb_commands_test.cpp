#include <sys/stat.h>

#include "app/menu_items.h"
#include "app_fixture.h"
#include "fake_rgb_window.h"

using namespace AppTestSupport;

namespace {

class RgbCommands : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        FakeRgbWindow::install();
    }
    FakeRgbWindow& rgb() { return FakeRgbWindow::instance(); }
    Messages::Answer path(const std::filesystem::path& p) {
        Messages::Answer a;
        a.path = p.string();
        return a;
    }
};

TEST_F(RgbCommands, ShowAndHideFollowTheItemsCaption) {
    top().Show();
    app().Event_EnableMenuItems();
    EXPECT_FALSE(app()._RGBshow_Action());  // "&Show window": creates and shows it in front
    EXPECT_TRUE(rgb().isVisible());
    EXPECT_EQ(pushed(), std::vector<std::string>{"RGB vs RGB"});
    EXPECT_TRUE(top().ToolbarMain->ToolButtonGraphics->enabled());

    // In front: hidden, its button released, the tool now in front pressed.
    ToolTable::window(ToolTable::Graph).Show();
    rgb().Show();
    app().Event_EnableMenuItems();
    app()._RGBshow_Action();
    EXPECT_FALSE(rgb().isVisible());
    EXPECT_EQ(pushed(), std::vector<std::string>{"Graph"});
    EXPECT_FALSE(top().ToolbarMain->ToolButtonGraphics->enabled());

    // Behind another tool: hidden, no button changes.
    rgb().Show();
    ToolTable::window(ToolTable::Graph).Show();
    app().Event_EnableMenuItems();
    ASSERT_EQ(Menus::RGBshow()->text(), "&Hide window");
    app()._RGBshow_Action();
    EXPECT_FALSE(rgb().isVisible());
    EXPECT_EQ(pushed(), std::vector<std::string>{"Graph"});
    EXPECT_FALSE(top().ToolbarMain->ToolButtonGraphics->enabled());
}

TEST_F(RgbCommands, OverlayCommandsChangeRedrawAndRebuildOnlyOnChange) {
    rgb().Show();
    struct Case {
        bool (App::*handler)();
        GlobalVariables::Integer value;
    };
    const Case cases[] = {{&App::_RGBdataC_Action, 1}, {&App::_RGBdataD50_Action, 2}, {&App::_RGBdataD65_Action, 3},
                          {&App::_RGBdataPlanck_Action, 12}, {&App::_RGBdataNo_Action, 0}};
    int redraws = 0;
    for (const Case& c : cases) {
        EXPECT_FALSE((app().*c.handler)());
        EXPECT_EQ(GlobalVariables::graphicData, c.value);
        EXPECT_EQ(rgb().invalidations, ++redraws);
    }
    EXPECT_FALSE(app()._RGBdataCMYK_Action(7));
    EXPECT_EQ(GlobalVariables::graphicData, 11);
    QMenu* menu = top().ToolbarMain->ToolButtonGraphics->dropDownMenu();
    EXPECT_TRUE(menu->actions()[13]->isChecked());
    app()._RGBdataCMYK_Action(7);
    EXPECT_EQ(rgb().invalidations, redraws + 1);
    EXPECT_EQ(top().ToolbarMain->ToolButtonGraphics->dropDownMenu(), menu);
}

TEST_F(RgbCommands, ModeCommandsCallTheWindow) {
    EXPECT_FALSE(app()._RGBcompare_Action());
    EXPECT_FALSE(app()._RGBLeft2Right_Action());
    EXPECT_FALSE(app()._RGBRight2Left_Action());
    EXPECT_EQ(rgb().modeCalls, (std::vector<std::string>{"Compare", "LtoR", "RtoL"}));
}

TEST_F(RgbCommands, PrintingPausesTheButtonPollOnEveryPath) {
    rgb().onPrint = [this] { EXPECT_EQ(top().timerToolsMode(), 0); };
    EXPECT_FALSE(app()._RGBprintGraphic_Action());
    EXPECT_EQ(rgb().prints, 1);
    EXPECT_EQ(top().timerToolsMode(), 2);
    rgb().onPrint = [] { throw std::runtime_error("printer gone"); };
    rgb().Show();
    app().Event_EnableMenuItems();
    EXPECT_FALSE(app().dispatch("RGBprintGraphic"));
    EXPECT_EQ(top().timerToolsMode(), 2);
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_EQ(messages.texts()[0].rfind("(Exception error) ", 0), 0u);
}

TEST_F(RgbCommands, CustomSpaceAndTablesOpenTheirDialogs) {
    top().setTimerToolsMode(2);
    EXPECT_FALSE(app()._RGBcustomRGB_Action());
    EXPECT_EQ(top().timerToolsMode(), 2) << "paused while the dialog is up, running again after it";
    EXPECT_FALSE(app()._RGBtablesCAT_Action());
    EXPECT_FALSE(app()._RGBtablesIlluminant_Action());
    EXPECT_FALSE(app()._RGBtablesRGB2XYZ_Action());
    EXPECT_FALSE(app()._RGBtablesSpace_Action());
    std::vector<std::string> names;
    for (const auto& r : messages.requests()) names.push_back(r.text);
    EXPECT_EQ(names, (std::vector<std::string>{"SpaceDefine", "CATdata", "IlluminantData", "RGB2XYZdata", "SpaceData"}));
}

TEST_F(RgbCommands, SaveDataWritesTheReportAsItWasWhenChosen) {
    const auto file = dir.path() / "report.txt";
    writeFile(file, "an older and longer content that the report replaces entirely");
    rgb().report = "Report line 1\nReport line 2\n";
    messages.queue(path(file));
    EXPECT_FALSE(app()._RGBsaveData_Action());
    EXPECT_EQ(readFile(file), "Report line 1\nReport line 2\n");
    const Messages::Request& dialog = messages.requests()[0];
    EXPECT_EQ(dialog.kind, Messages::Kind::SaveFile);
    EXPECT_EQ(dialog.fileName, "Orvanel-Velquor_Data");
    EXPECT_EQ(dialog.filter, "text (*.txt)");
    EXPECT_EQ(messages.requests().size(), 1u) << "no confirmation";
    EXPECT_EQ(top().timerToolsMode(), 2);
}

TEST_F(RgbCommands, SaveDataCancelWritesNothing) {
    messages.queue(Messages::Answer{});
    EXPECT_FALSE(app()._RGBsaveData_Action());
    EXPECT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(top().timerToolsMode(), 2);
}

TEST_F(RgbCommands, SaveDataFailures) {
    const std::string tail = " > file may be opened in another program, or set as read-only, or hidden.\nThe data was NOT saved!";
    const auto locked = dir.path() / "locked.txt";
    writeFile(locked, "keep me");
    ::chmod(locked.c_str(), 0444);
    messages.queue(path(locked));
    EXPECT_TRUE(app()._RGBsaveData_Action());
    EXPECT_EQ(messages.texts().back(), "(EM-34) The < locked.txt" + tail);
    EXPECT_EQ(readFile(locked), "keep me");

    messages.queue(path(dir.path() / "missing" / "folder" / "out.txt"));
    EXPECT_TRUE(app()._RGBsaveData_Action());
    EXPECT_EQ(messages.texts().back(), "(EM-36) The < out.txt" + tail);
    EXPECT_EQ(top().timerToolsMode(), 2);

    // Writing breaks off (a name longer than the file system takes): EM-35,
    // and the command answers False.
    const std::string longName = std::string(256, 'r') + ".txt";
    messages.queue(path(dir.path() / longName));
    EXPECT_FALSE(app()._RGBsaveData_Action());
    EXPECT_EQ(messages.texts().back(), "(EM-35) The < " + longName + tail + "\nReason: File name too long");
    std::error_code tooLong;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / longName, tooLong));
    EXPECT_EQ(top().timerToolsMode(), 2);
}

TEST_F(RgbCommands, SaveDataReportsAnExceptionWithItsEmptyMessage) {
    rgb().onReport = [] { throw std::runtime_error(""); };
    EXPECT_FALSE(app()._RGBsaveData_Action());
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_EQ(messages.texts()[0],
              "(Exception error) An Exception error occured when saving the file.\n Error No.: 0\nPlease contact Orvanel for help.");
    EXPECT_EQ(messages.requests().size(), 1u) << "the report comes before the save dialog";
    EXPECT_EQ(top().timerToolsMode(), 2);
}

}  // namespace
