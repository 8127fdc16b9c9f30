#include <QDialog>

#include "app/menu_items.h"
#include "app/splash_screen.h"
#include "app_fixture.h"

using namespace AppTestSupport;

namespace {

class MenuEnabling : public AppTest {};

TEST_F(MenuEnabling, DialogInFrontDisablesTheCommandsAndFreezesMarks) {
    top().Show();
    GlobalVariables::graphicData = 3;
    app().Event_EnableMenuItems();
    ASSERT_TRUE(Menus::RGBdataD65()->isChecked());
    ASSERT_EQ(Menus::RGBshow()->text(), "&Show window");

    QDialog dialog;
    dialog.setModal(true);
    dialog.show();
    processEvents();
    GlobalVariables::graphicData = 0;
    app().Event_EnableMenuItems();
    for (QAction* a : {Menus::HelpAbout(), Menus::FileOptions(), Menus::FilePageSetup(), Menus::InstrumentAbout(),
                       Menus::InstrumentLampRestore(), Menus::RGBshow(), Menus::RGBmode(), Menus::RGBtables(),
                       Menus::RGBgraphics(), Menus::RGBsaveData(), Menus::RGBprintGraphic(), Menus::RGBcustomRGB(),
                       Menus::ToolsRGB(), Menus::ToolsWhiteness(), Menus::ToolsOpenAll(), Menus::ToolsCloseAll(),
                       Menus::ToolsArrangeAll(), Menus::ToolsBringToFront(), Menus::HelpHelp()})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_TRUE(MenuBar1::instance().item("FileQuit")->isEnabled());
    EXPECT_TRUE(MenuBar1::instance().item("EditCopy")->isEnabled());
    EXPECT_TRUE(Menus::RGBdataD65()->isChecked()) << "marks keep the last full update";
    EXPECT_FALSE(Menus::RGBdataNo()->isChecked());
    // A command cannot run while the dialog is in front.
    EXPECT_FALSE(app().dispatch("ToolsCRI"));
    EXPECT_EQ(ToolTable::existing(ToolTable::CRI), nullptr);
}

TEST_F(MenuEnabling, LampRestoreFollowsTheI1ProLibraryInstruments) {
    top().Show();
    const std::pair<const char*, bool> cases[] = {{"", false},           {"i1Pro", true},        {"i1ProNoAmb", true},
                                                  {"i1Pro2", true},      {"i1Pro2NoAmb", true},  {"i1Pro3(SA)", false},
                                                  {"i1Display Pro", false}, {"SpyderX", false}};
    for (const auto& [name, enabled] : cases) {
        GlobalVariables::InstrumentNameInternal = name;
        app().Event_EnableMenuItems();
        EXPECT_EQ(Menus::InstrumentLampRestore()->isEnabled(), enabled) << name;
    }
}

TEST_F(MenuEnabling, RgbItemsFollowTheRgbWindow) {
    top().Show();
    app().Event_EnableMenuItems();
    EXPECT_EQ(Menus::RGBshow()->text(), "&Show window");
    EXPECT_TRUE(Menus::RGBshow()->isEnabled());
    EXPECT_TRUE(Menus::RGBmode()->isEnabled());
    EXPECT_TRUE(Menus::RGBtables()->isEnabled());
    for (QAction* a : {Menus::RGBsaveData(), Menus::RGBprintGraphic(), Menus::RGBcustomRGB(), Menus::RGBgraphics(),
                       Menus::RGBcompare(), Menus::RGBdataPlanck(), Menus::RGBdataCMYK(5)})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();

    // Shown, even behind another tool window.
    ToolTable::window(ToolTable::RGB).Show();
    ToolTable::window(ToolTable::CRI).Show();
    app().Event_EnableMenuItems();
    EXPECT_EQ(Menus::RGBshow()->text(), "&Hide window");
    for (QAction* a : {Menus::RGBsaveData(), Menus::RGBprintGraphic(), Menus::RGBcustomRGB(), Menus::RGBgraphics(),
                       Menus::RGBcompare(), Menus::RGBdataCMYK(5)})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
}

TEST_F(MenuEnabling, OverlayAndModeMarks) {
    top().Show();
    struct Case {
        GlobalVariables::Integer overlay;
        QAction* marked;
    };
    const Case cases[] = {{0, Menus::RGBdataNo()},      {2, Menus::RGBdataD50()},      {7, Menus::RGBdataCMYK(3)},
                          {11, Menus::RGBdataCMYK(7)}, {12, Menus::RGBdataPlanck()}, {13, nullptr},
                          {-1, nullptr}};
    std::vector<QAction*> all = {Menus::RGBdataNo(), Menus::RGBdataC(), Menus::RGBdataD50(), Menus::RGBdataD65(),
                                 Menus::RGBdataPlanck()};
    for (int i = 0; i < 8; ++i) all.push_back(Menus::RGBdataCMYK(i));
    for (const Case& c : cases) {
        GlobalVariables::graphicData = c.overlay;
        app().Event_EnableMenuItems();
        for (QAction* a : all) EXPECT_EQ(a->isChecked(), a == c.marked) << c.overlay << " " << a->text().toStdString();
    }

    GlobalVariables::GUImode = 2;
    app().Event_EnableMenuItems();
    EXPECT_TRUE(Menus::RGBRight2Left()->isChecked());
    EXPECT_FALSE(Menus::RGBcompare()->isChecked());
    GlobalVariables::GUImode = 3;  // no mode: the marks stay
    app().Event_EnableMenuItems();
    EXPECT_TRUE(Menus::RGBRight2Left()->isChecked());
    EXPECT_FALSE(Menus::RGBLeft2Right()->isChecked());
}

TEST_F(MenuEnabling, ToolMarksFollowThePushedButtonsButNotUnderTheSplash) {
    top().Show();
    top().ToolbarMain->ToolButtonCRI->setPushed(true);
    top().ToolbarMain->ToolButtonMI->setPushed(true);
    app().Event_EnableMenuItems();
    EXPECT_TRUE(Menus::ToolsCRI()->isChecked());
    EXPECT_TRUE(Menus::ToolsMI()->isChecked());
    EXPECT_FALSE(Menus::ToolsGraph()->isChecked());

    SplashScreen::instance().show();
    processEvents();
    top().ToolbarMain->ToolButtonCRI->setPushed(false);
    app().Event_EnableMenuItems();
    EXPECT_TRUE(Menus::ToolsCRI()->isChecked()) << "not refreshed while the splash is in front";
}

TEST_F(MenuEnabling, HelpKeepsItsF1Shortcut) {
    top().Show();
    app().Event_EnableMenuItems();
    EXPECT_EQ(Menus::HelpHelp()->shortcut(), QKeySequence(Qt::Key_F1));
}

}  // namespace
