#include <QLineEdit>
#include <set>

#include "app/menu_items.h"
#include "app_fixture.h"

using namespace AppTestSupport;

namespace {

using Kind = MenuBar1::Kind;

TEST(MenuBar, HoldsTheWholeTreeInBuildOrder) {
    const MenuBar1& bar = MenuBar1::instance();
    EXPECT_EQ(&bar, &MenuBar1::instance());  // built once
    ASSERT_EQ(bar.nodes().size(), 75u);
    std::set<QString> names;
    for (const auto& n : bar.nodes()) names.insert(n->name);
    EXPECT_EQ(names.size(), 68u);

    std::vector<QString> top;
    for (const MenuBar1::Node* n : bar.topLevel()) top.push_back(n->name);
    EXPECT_EQ(top, (std::vector<QString>{"UntitledMenu7", "FileMenu", "EditMenu", "InstrumentMenu", "RGBmenu",
                                         "ToolsMenu", "HelpMenu", "UntitledMenu1"}));
    EXPECT_TRUE(bar.topLevel().front()->caption.isEmpty());
    EXPECT_TRUE(bar.topLevel().front()->menu->actions().isEmpty());
    EXPECT_TRUE(bar.topLevel().back()->caption.isEmpty());

    // The Tools menu in order, separators included.
    std::vector<QString> tools;
    for (QAction* a : bar.node("ToolsMenu")->menu->actions()) tools.push_back(a->objectName());
    EXPECT_EQ(tools, (std::vector<QString>{"ToolsRGB", "ToolsMunsell", "UntitledSeparator8", "ToolsCRI",
                                           "ToolsDensity", "ToolsFC", "ToolsGraph", "ToolsISO3664", "ToolsMI",
                                           "ToolsRAL", "ToolsWhiteness", "UntitledSeparator", "ToolsOpenAll",
                                           "ToolsCloseAll", "UntitledSeparator4", "ToolsArrangeAll",
                                           "ToolsBringToFront"}));
}

TEST(MenuBar, CaptionsShortcutsAndKinds) {
    struct Case {
        const char* name;
        const char* caption;
        const char* shortcut;  // as Qt shows it, Cmd becoming Ctrl
        Kind kind;
    };
    const Case cases[] = {
        {"FilePageSetup", "Page Set&up...", "", Kind::Item},
        {"FileQuit", "E&xit", "Ctrl+Q", Kind::Quit},
        {"FileOptions", "&Preferences...", "", Kind::Prefs},
        {"HelpAbout", "&About Velquor...", "", Kind::About},
        {"InstrumentAbout", "&Instrument info...", "Ctrl+I", Kind::Item},
        {"RGBshow", "Show &window", "", Kind::Item},
        {"RGBmode", "&Mode", "", Kind::Submenu},
        {"RGBsaveData", "&Save Data...", "Ctrl+S", Kind::Item},
        {"ToolsCRI", "CRI , C&QS, CRI2012, TM-30", "Ctrl+Shift+T", Kind::Item},
        {"ToolsArrangeAll", "&Arrange the windows", "Ctrl+A", Kind::Item},
        {"ToolsBringToFront", "Bring windows to &front", "Ctrl+F", Kind::Item},
        {"HelpHelp", "Velquor &Help", "F1", Kind::Item},
        {"UntitledSeparator3", "-", "", Kind::Separator},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MenuBar1::Node* n = MenuBar1::instance().node(c.name);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(n->kind, c.kind);
        EXPECT_EQ(n->action->shortcut().toString(QKeySequence::PortableText), QString::fromUtf8(c.shortcut));
        if (!QString::fromUtf8(c.shortcut).isEmpty()) {
            EXPECT_EQ(n->action->shortcutContext(), Qt::ApplicationShortcut);
        }
    }
    // Every separator shows only its line: its action carries no caption.
    int separators = 0;
    for (const char* menu : {"ToolsMenu", "RGBgraphics"})
        for (const QAction* a : MenuBar1::instance().node(menu)->menu->actions())
            if (a->isSeparator()) {
                ++separators;
                EXPECT_EQ(a->text(), QString()) << a->objectName().toStdString();
            }
    EXPECT_GE(separators, 5);
    // A lookup reaches every depth: the separator inside the Graphic data submenu.
    EXPECT_EQ(MenuBar1::instance().node("UntitledSeparator3")->parent->name, "RGBgraphics");
    EXPECT_EQ(MenuBar1::instance().item("NoSuchItem"), nullptr);
}

TEST(MenuBar, CmykGroupIsReachedByIndexInMenuOrder) {
    EXPECT_EQ(Menus::RGBdataCMYK(0)->text(), "GRACoL2006_Coated1v2");
    EXPECT_EQ(Menus::RGBdataCMYK(3)->text(), "Japan Color 2001 Coated");
    EXPECT_EQ(Menus::RGBdataCMYK(7)->text(), "U.S. Web Coated (SWOP) v2");
    const QList<QAction*> entries = MenuBar1::instance().node("RGBgraphics")->menu->actions();
    int i = 0;
    for (QAction* a : entries)
        if (a->objectName() == "RGBdataCMYK") {
            EXPECT_EQ(a, Menus::RGBdataCMYK(i++));
        }
    EXPECT_EQ(i, 8);
}

TEST(MenuBar, EachWindowBarShowsTheSharedMenusWithoutTheCaptionlessEntries) {
    QWidget window;
    QMenuBar* bar = MenuBar1::instance().createBar(&window);
    std::vector<QString> titles;
    for (QAction* a : bar->actions()) titles.push_back(a->text());
    EXPECT_EQ(titles, (std::vector<QString>{"&File", "&Edit", "&Instrument", "&RGB vs RGB", "&Tools", "&Help"}));
    EXPECT_EQ(bar->actions()[4]->menu(), MenuBar1::instance().node("ToolsMenu")->menu);
}

TEST(MenuBinding, ThirtyEightCommandsInBindingOrder) {
    const auto& b = App::bindings();
    ASSERT_EQ(b.size(), 38u);
    const char* order[] = {"FileOptions", "FilePageSetup", "FileQuit", "HelpAbout", "HelpHelp", "InstrumentAbout",
                           "InstrumentLampRestore", "RGBcompare", "RGBcustomRGB", "RGBdataC", "RGBdataCMYK",
                           "RGBdataD50", "RGBdataD65", "RGBdataNo", "RGBdataPlanck", "RGBLeft2Right",
                           "RGBprintGraphic", "RGBRight2Left", "RGBsaveData", "RGBshow", "RGBtablesCAT",
                           "RGBtablesIlluminant", "RGBtablesRGB2XYZ", "RGBtablesSpace", "ToolsArrangeAll",
                           "ToolsBringToFront", "ToolsCloseAll", "ToolsCRI", "ToolsDensity", "ToolsFC", "ToolsGraph",
                           "ToolsISO3664", "ToolsMI", "ToolsOpenAll", "ToolsRAL", "ToolsRGB", "ToolsWhiteness",
                           "ToolsMunsell"};
    for (std::size_t i = 0; i < b.size(); ++i) {
        EXPECT_STREQ(b[i].name, order[i]);
        EXPECT_NE(MenuBar1::instance().item(b[i].name), nullptr) << b[i].name;
        // Only the CMYK group takes the item's index.
        EXPECT_EQ(b[i].indexedHandler != nullptr, std::string(b[i].name) == "RGBdataCMYK") << b[i].name;
    }
}

class MenuDispatch : public AppTest {};

TEST_F(MenuDispatch, CmykItemPassesItsIndexAndRepeatsChangeNothing) {
    top();
    QMenu* before = top().ToolbarMain->ToolButtonGraphics->dropDownMenu();
    Menus::RGBdataCMYK(2)->trigger();  // the menu's own road: the enabling pass decides first
    EXPECT_EQ(GlobalVariables::graphicData, 0) << "disabled while the RGB vs RGB window is hidden";

    ToolTable::window(ToolTable::RGB).Show();
    EXPECT_FALSE(app().dispatch("RGBdataCMYK", 2));
    EXPECT_EQ(GlobalVariables::graphicData, 6);
    QMenu* rebuilt = top().ToolbarMain->ToolButtonGraphics->dropDownMenu();
    EXPECT_NE(rebuilt, before);
    app().dispatch("RGBdataCMYK", 2);
    EXPECT_EQ(top().ToolbarMain->ToolButtonGraphics->dropDownMenu(), rebuilt) << "same overlay: nothing rebuilt";
}

TEST_F(MenuDispatch, HandlerExceptionIsReportedNotRaised) {
    ToolTable::setAccessor(ToolTable::CRI, {[]() -> ToolWindow& { throw std::runtime_error("no window"); },
                                            []() -> ToolWindow* { return nullptr; }});
    top();
    EXPECT_FALSE(app().dispatch("ToolsCRI"));
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_EQ(messages.texts()[0],
              "(Exception error) An Exception error occured.\nno window Error No.: 0\nPlease contact Orvanel for help.");
}

TEST_F(MenuDispatch, EditCommandsReachTheFocusedTextField) {
    QLineEdit edit;
    edit.setText("abc");
    edit.show();
    QApplication::setActiveWindow(&edit);
    edit.setFocus();
    processEvents();
    ASSERT_EQ(QApplication::focusWidget(), &edit);
    edit.selectAll();
    MenuBar1::instance().item("EditCut")->trigger();
    EXPECT_EQ(edit.text(), "");
    MenuBar1::instance().item("EditUndo")->trigger();
    EXPECT_EQ(edit.text(), "abc");
}

}  // namespace
