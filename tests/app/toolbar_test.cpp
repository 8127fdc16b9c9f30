#include "app_fixture.h"
#include "fake_rgb_window.h"
#include "tools/cri/cri_window.h"
#include "tools/iso3664/iso3664_window.h"

using namespace AppTestSupport;

namespace {

using Style = ToolbarItem::Style;

std::vector<std::string> entries(QMenu* menu) {
    std::vector<std::string> out;
    for (QAction* a : menu->actions())
        out.push_back(a->isSeparator() ? "-" : (a->isChecked() ? "*" : "") + a->text().toStdString());
    return out;
}

class Toolbar : public AppTest {};

TEST_F(Toolbar, TwentyThreeItemsInOrderWithTheirStartStates) {
    const auto& items = top().ToolbarMain->items();
    ASSERT_EQ(items.size(), 23u);
    const std::vector<std::pair<std::string, Style>> expected = {
        {"ToolButtonRGB", Style::ToggleButton},      {"ToolButtonTables", Style::DropDownButton},
        {"ToolButtonGraphics", Style::DropDownButton}, {"ToolSep1", Style::FixedSpace},
        {"ToolButtonMunsell", Style::ToggleButton},  {"ToolSep2", Style::FixedSpace},
        {"ToolButtonCRI", Style::ToggleButton},      {"ToolItem2", Style::FlexibleSpace},
        {"ToolButtonDensity", Style::ToggleButton},  {"ToolItem3", Style::FlexibleSpace},
        {"ToolButtonFC", Style::ToggleButton},       {"ToolItem4", Style::FlexibleSpace},
        {"ToolButtonGraph", Style::ToggleButton},    {"ToolItem5", Style::FlexibleSpace},
        {"ToolButtonISO3664", Style::ToggleButton},  {"ToolItem6", Style::FlexibleSpace},
        {"ToolButtonMI", Style::ToggleButton},       {"ToolItem7", Style::FlexibleSpace},
        {"ToolButtonRAL", Style::ToggleButton},      {"ToolItem8", Style::FlexibleSpace},
        {"ToolButtonWhiteness", Style::ToggleButton}, {"ToolSep3", Style::FixedSpace},
        {"ToolButtonHelp", Style::PushButton}};
    // The toolbar shows the items in this order too.
    const QList<QAction*> shown = top().ToolbarMain->actions();
    ASSERT_EQ(shown.size(), 23);
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->Name().toStdString(), expected[i].first);
        EXPECT_EQ(items[i]->style(), expected[i].second) << expected[i].first;
        EXPECT_EQ(shown[int(i)], items[i]->action()) << expected[i].first;
        EXPECT_TRUE(items[i]->HelpTag().isEmpty());
        EXPECT_FALSE(items[i]->pushed());
        EXPECT_EQ(items[i]->enabled(), items[i] != top().ToolbarMain->ToolButtonGraphics);
    }
    std::vector<std::string> captions;
    for (int row = 0; row < ToolTable::kTools; ++row) captions.push_back(top().toolButton(row)->Caption().toStdString());
    EXPECT_EQ(captions, (std::vector<std::string>{"RGB vs RGB", "Munsell", "CRI", "Density", "RereRadod", "Graph",
                                                  "ISO 3664+", "MI", "RAL Design", "Whiteness"}));
    EXPECT_FALSE(top().ToolbarMain->ToolButtonRGB->action()->icon().isNull());
    EXPECT_EQ(entries(top().ToolbarMain->ToolButtonTables->dropDownMenu()),
              (std::vector<std::string>{"CAT matrices...", "Illuminant data...", "RGB to XYZ matrices...", "Space data..."}));
}

TEST_F(Toolbar, GraphicsMenuMarksTheCurrentOverlay) {
    top();
    const std::vector<std::string> base = {"No data", "-", "ColorChecker (C)", "ColorChecker (D50)",
                                           "ColorChecker (D65)", "-", "GRACoL2006_Coated1v2", "ISO Coated v2 (ECI)",
                                           "ISO Coated", "Japan Color 2001 Coated", "Japan Color 2003 Web Coated",
                                           "SWOP2006_Coated3v2", "SWOP2006_Coated5v2", "U.S. Web Coated (SWOP) v2",
                                           "-", "Planckian locus"};
    for (const auto& [overlay, position] : {std::pair{0, 0}, {11, 13}, {4, 6}, {12, 15}, {13, -1}, {-2, -1}}) {
        GlobalVariables::graphicData = overlay;
        App::BuildGraphicsToolbarMenu();
        App::BuildGraphicsToolbarMenu();  // twice: still one menu of 16 entries
        std::vector<std::string> want = base;
        if (position >= 0) want[std::size_t(position)] = "*" + want[std::size_t(position)];
        EXPECT_EQ(entries(top().ToolbarMain->ToolButtonGraphics->dropDownMenu()), want) << overlay;
    }
}

TEST_F(Toolbar, ToolButtonsOpenBringForwardAndHide) {
    ToolbarItem* cri = top().ToolbarMain->ToolButtonCRI;
    cri->action()->trigger();  // a press flips the toggle, then reports it
    ASSERT_NE(CRI::existing(), nullptr);
    EXPECT_TRUE(CRI::existing()->isVisible());
    EXPECT_EQ(pushed(), std::vector<std::string>{"CRI"});

    top().ToolbarMain->ToolButtonMunsell->action()->trigger();
    EXPECT_EQ(pushed(), std::vector<std::string>{"Munsell"});

    cri->action()->trigger();  // released before: brings CRI to the front
    EXPECT_EQ(pushed(), std::vector<std::string>{"CRI"});
    cri->action()->trigger();  // pushed before: hides it, Munsell is in front now
    EXPECT_FALSE(CRI::existing()->isVisible());
    EXPECT_EQ(pushed(), std::vector<std::string>{"Munsell"});

    top().ToolbarMain->ToolButtonMunsell->action()->trigger();
    EXPECT_TRUE(pushed().empty()) << "the only visible tool hidden: no button stays pushed";
}

TEST_F(Toolbar, HidingATuningToolStopsItsTuneFirst) {
    top().ToolbarMain->ToolButtonCRI->action()->trigger();
    CRI& cri = *CRI::existing();
    cri.CRI_TuneButton->setText("Stop tuning");
    top().setTimerToolsMode(0);
    top().ToolbarMain->ToolButtonCRI->action()->trigger();
    EXPECT_EQ(cri.CRI_TuneButton->text(), "Tune");
    EXPECT_EQ(top().timerToolsMode(), 2);
    EXPECT_FALSE(cri.isVisible());

    top().ToolbarMain->ToolButtonISO3664->action()->trigger();
    ISO3664& iso = *ISO3664::existing();
    iso.ISO_TuneButton->setText("Stop tuning");
    top().ToolbarMain->ToolButtonISO3664->action()->trigger();
    EXPECT_EQ(iso.ISO_TuneButton->text(), "Tune");
}

TEST_F(Toolbar, RgbButtonTogglesTheGraphicsDropDown) {
    FakeRgbWindow::install();
    top().ToolbarMain->ToolButtonRGB->action()->trigger();
    EXPECT_TRUE(top().ToolbarMain->ToolButtonGraphics->enabled());
    top().ToolbarMain->ToolButtonRGB->action()->trigger();
    EXPECT_FALSE(top().ToolbarMain->ToolButtonGraphics->enabled());
    EXPECT_FALSE(FakeRgbWindow::instance().isVisible());
}

TEST_F(Toolbar, HelpOpensTheManualWithoutTouchingButtons) {
    writeFile(dir.path() / "Velquor_Help.pdf", "%PDF-1.4\n");
    top().ToolbarMain->ToolButtonCRI->action()->trigger();
    top().ToolbarMain->ToolButtonHelp->action()->trigger();
    ASSERT_EQ(openedUrls().size(), 1u);
    EXPECT_EQ(openedUrls()[0].toLocalFile().toStdString(), (dir.path() / "Velquor_Help.pdf").string());
    EXPECT_EQ(pushed(), std::vector<std::string>{"CRI"});
}

TEST_F(Toolbar, GraphicsChoiceSetsTheOverlayAndRedrawsOnlyOnChange) {
    FakeRgbWindow::install();
    FakeRgbWindow& rgb = FakeRgbWindow::instance();
    rgb.Show();
    top().ToolbarMain_DropDownMenuAction(top().ToolbarMain->ToolButtonGraphics, "SWOP2006_Coated3v2");
    EXPECT_EQ(GlobalVariables::graphicData, 9);
    EXPECT_EQ(rgb.invalidations, 1);
    QMenu* first = top().ToolbarMain->ToolButtonGraphics->dropDownMenu();
    top().ToolbarMain_DropDownMenuAction(top().ToolbarMain->ToolButtonGraphics, "SWOP2006_Coated3v2");
    EXPECT_EQ(rgb.invalidations, 1);
    EXPECT_NE(top().ToolbarMain->ToolButtonGraphics->dropDownMenu(), first) << "rebuilt in every case";
    EXPECT_EQ(entries(top().ToolbarMain->ToolButtonGraphics->dropDownMenu())[11], "*SWOP2006_Coated3v2");
}

TEST_F(Toolbar, TablesEntriesOpenTheirWindowsModally) {
    const std::pair<const char*, const char*> cases[] = {{"CAT matrices...", "CATdata"},
                                                          {"Illuminant data...", "IlluminantData"},
                                                          {"RGB to XYZ matrices...", "RGB2XYZdata"},
                                                          {"Space data...", "SpaceData"}};
    for (const auto& [entry, window] : cases)
        top().ToolbarMain_DropDownMenuAction(top().ToolbarMain->ToolButtonTables, entry);
    ASSERT_EQ(messages.requests().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(messages.requests()[i].kind, Messages::Kind::Modal);
        EXPECT_EQ(messages.requests()[i].text, cases[i].second);
    }
}

}  // namespace
