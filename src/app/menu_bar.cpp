#include "app/menu_bar.h"

#include <QKeySequence>

#include "app/overlays.h"
#include "app/widgets/contextual_menu.h"
#include "app/widgets/keyed_menu_bar.h"

namespace {

using Kind = MenuBar1::Kind;

struct Row {
    const char* parent;  // nullptr: the bar
    const char* name;
    int index;
    const char* caption;
    const char* shortcut;
    Kind kind;
};

// The whole tree in build order; a submenu title precedes its own rows.
const Row kRows[] = {
    {nullptr, "UntitledMenu7", -1, "", "", Kind::TopLevel},
    {nullptr, "FileMenu", -1, "&File", "", Kind::TopLevel},
    {"FileMenu", "FilePageSetup", -1, "Page Set&up...", "", Kind::Item},
    {"FileMenu", "UntitledMenu5", -1, "-", "", Kind::Separator},
    {"FileMenu", "FileQuit", -1, "E&xit", "Cmd+Q", Kind::Quit},
    {nullptr, "EditMenu", -1, "&Edit", "", Kind::TopLevel},
    {"EditMenu", "EditUndo", -1, "Undo", "Cmd+Z", Kind::Item},
    {"EditMenu", "UntitledMenu4", -1, "-", "", Kind::Separator},
    {"EditMenu", "EditCut", -1, "Cut", "Cmd+X", Kind::Item},
    {"EditMenu", "EditCopy", -1, "Copy", "Cmd+C", Kind::Item},
    {"EditMenu", "EditPaste", -1, "Paste", "Cmd+V", Kind::Item},
    {"EditMenu", "EditClear", -1, "Clear", "", Kind::Item},
    {"EditMenu", "PrefMenuSeparator", -1, "-", "", Kind::Separator},
    {"EditMenu", "FileOptions", -1, "&Preferences...", "", Kind::Prefs},
    {nullptr, "InstrumentMenu", -1, "&Instrument", "", Kind::TopLevel},
    {"InstrumentMenu", "InstrumentAbout", -1, "&Instrument info...", "Cmd+I", Kind::Item},
    {"InstrumentMenu", "InstrumentLampRestore", -1, "i1Pro / i1Pro 2 lamp restore...", "", Kind::Item},
    {nullptr, "RGBmenu", -1, "&RGB vs RGB", "", Kind::TopLevel},
    {"RGBmenu", "RGBshow", -1, "Show &window", "", Kind::Item},
    {"RGBmenu", "UntitledSeparator0", -1, "-", "", Kind::Separator},
    {"RGBmenu", "RGBmode", -1, "&Mode", "", Kind::Submenu},
    {"RGBmode", "RGBcompare", -1, "&Compare", "", Kind::Item},
    {"RGBmode", "RGBLeft2Right", -1, "Convert &Left to Right", "", Kind::Item},
    {"RGBmode", "RGBRight2Left", -1, "Convert &Right to Left", "", Kind::Item},
    {"RGBmenu", "UntitledSeparator5", -1, "-", "", Kind::Separator},
    {"RGBmenu", "RGBtables", -1, "&Table data", "", Kind::Submenu},
    {"RGBtables", "RGBtablesCAT", -1, "&CAT matrices...", "", Kind::Item},
    {"RGBtables", "RGBtablesIlluminant", -1, "&Illuminant data...", "", Kind::Item},
    {"RGBtables", "RGBtablesRGB2XYZ", -1, "&RGB to XYZ matrices...", "", Kind::Item},
    {"RGBtables", "RGBtablesSpace", -1, "&Space data...", "", Kind::Item},
    {"RGBmenu", "RGBgraphics", -1, "&Graphic data", "", Kind::Submenu},
    {"RGBgraphics", "RGBdataNo", -1, "&No data", "", Kind::Item},
    {"RGBgraphics", "UntitledSeparator3", -1, "-", "", Kind::Separator},
    {"RGBgraphics", "RGBdataC", -1, "ColorChecker (&C)", "", Kind::Item},
    {"RGBgraphics", "RGBdataD50", -1, "ColorChecker (D&50)", "", Kind::Item},
    {"RGBgraphics", "RGBdataD65", -1, "ColorChecker (D&65)", "", Kind::Item},
    {"RGBgraphics", "UntitledSeparator7", -1, "-", "", Kind::Separator},
    {"RGBgraphics", "RGBdataCMYK", 0, Overlays::CMYKcaptions[0], "", Kind::Item},
    {"RGBgraphics", "RGBdataCMYK", 1, Overlays::CMYKcaptions[1], "", Kind::Item},
    {"RGBgraphics", "RGBdataCMYK", 2, Overlays::CMYKcaptions[2], "", Kind::Item},
    {"RGBgraphics", "RGBdataCMYK", 3, Overlays::CMYKcaptions[3], "", Kind::Item},
    {"RGBgraphics", "RGBdataCMYK", 4, Overlays::CMYKcaptions[4], "", Kind::Item},
    {"RGBgraphics", "RGBdataCMYK", 5, Overlays::CMYKcaptions[5], "", Kind::Item},
    {"RGBgraphics", "RGBdataCMYK", 6, Overlays::CMYKcaptions[6], "", Kind::Item},
    {"RGBgraphics", "RGBdataCMYK", 7, Overlays::CMYKcaptions[7], "", Kind::Item},
    {"RGBgraphics", "UntitledSeparator6", -1, "-", "", Kind::Separator},
    {"RGBgraphics", "RGBdataPlanck", -1, "&Planckian locus", "", Kind::Item},
    {"RGBmenu", "UntitledSeparator1", -1, "-", "", Kind::Separator},
    {"RGBmenu", "RGBsaveData", -1, "&Save Data...", "Cmd+S", Kind::Item},
    {"RGBmenu", "RGBprintGraphic", -1, "&Print Graphic...", "Cmd+P", Kind::Item},
    {"RGBmenu", "UntitledSeparator2", -1, "-", "", Kind::Separator},
    {"RGBmenu", "RGBcustomRGB", -1, "&Define custom RGB...", "", Kind::Item},
    {nullptr, "ToolsMenu", -1, "&Tools", "", Kind::TopLevel},
    {"ToolsMenu", "ToolsRGB", -1, "&RGB vs RGB", "Cmd+Shift+R", Kind::Item},
    {"ToolsMenu", "ToolsMunsell", -1, "M&unsell", "Cmd+Shift+U", Kind::Item},
    {"ToolsMenu", "UntitledSeparator8", -1, "-", "", Kind::Separator},
    {"ToolsMenu", "ToolsCRI", -1, "CRI , C&QS, CRI2012, TM-30", "Cmd+Shift+T", Kind::Item},
    {"ToolsMenu", "ToolsDensity", -1, "&Density", "Cmd+Shift+D", Kind::Item},
    {"ToolsMenu", "ToolsFC", -1, "&RereRadod", "Cmd+Shift+F", Kind::Item},
    {"ToolsMenu", "ToolsGraph", -1, "&Graph", "Cmd+Shift+G", Kind::Item},
    {"ToolsMenu", "ToolsISO3664", -1, "&ISO 3664+", "Cmd+Shift+I", Kind::Item},
    {"ToolsMenu", "ToolsMI", -1, "&Metamerism Index", "Cmd+Shift+M", Kind::Item},
    {"ToolsMenu", "ToolsRAL", -1, "R&AL Design", "Cmd+Shift+A", Kind::Item},
    {"ToolsMenu", "ToolsWhiteness", -1, "&Whiteness", "Cmd+Shift+W", Kind::Item},
    {"ToolsMenu", "UntitledSeparator", -1, "-", "", Kind::Separator},
    {"ToolsMenu", "ToolsOpenAll", -1, "&Open all tool windows", "Cmd+Shift+O", Kind::Item},
    {"ToolsMenu", "ToolsCloseAll", -1, "&Close all tool windows", "Cmd+Shift+C", Kind::Item},
    {"ToolsMenu", "UntitledSeparator4", -1, "-", "", Kind::Separator},
    {"ToolsMenu", "ToolsArrangeAll", -1, "&Arrange the windows", "Cmd+A", Kind::Item},
    {"ToolsMenu", "ToolsBringToFront", -1, "Bring windows to &front", "Cmd+F", Kind::Item},
    {nullptr, "HelpMenu", -1, "&Help", "", Kind::TopLevel},
    {"HelpMenu", "HelpHelp", -1, "Velquor &Help", "F1", Kind::Item},
    {"HelpMenu", "UntitledMenu0", -1, "-", "", Kind::Separator},
    {"HelpMenu", "HelpAbout", -1, "&About Velquor...", "", Kind::About},
    {nullptr, "UntitledMenu1", -1, "", "", Kind::TopLevel},
};

// Items that carry a check mark at some time: the overlay, mode and tool items.
bool markable(const QString& name) {
    return name.startsWith(QLatin1String("RGBdata")) || name == QLatin1String("RGBcompare") ||
           name == QLatin1String("RGBLeft2Right") || name == QLatin1String("RGBRight2Left") ||
           (name.startsWith(QLatin1String("Tools")) && name != QLatin1String("ToolsOpenAll") &&
            name != QLatin1String("ToolsCloseAll") && name != QLatin1String("ToolsArrangeAll") &&
            name != QLatin1String("ToolsBringToFront"));
}

}  // namespace

MenuBar1& MenuBar1::instance() {
    static MenuBar1* bar = nullptr;
    if (!bar) {
        auto* b = new MenuBar1;  // lives until the program ends
        bar = b;
    }
    return *bar;
}

MenuBar1::MenuBar1() { build(); }

QKeySequence MenuBar1::keySequence(const QString& shortcut) {
    QString s = shortcut;
    s.replace(QLatin1String("Cmd"), QLatin1String("Ctrl"));
    return QKeySequence(s, QKeySequence::PortableText);
}

void MenuBar1::build() {
    for (const Row& r : kRows) {
        auto n = std::make_unique<Node>();
        n->name = QString::fromUtf8(r.name);
        n->index = r.index;
        n->caption = QString::fromUtf8(r.caption);
        n->shortcut = QString::fromUtf8(r.shortcut);
        n->kind = r.kind;
        if (r.parent) n->parent = node(QString::fromUtf8(r.parent));

        if (r.kind == Kind::TopLevel || r.kind == Kind::Submenu) {
            menus_.push_back(std::make_unique<QMenu>(n->caption));
            n->menu = menus_.back().get();
            n->menu->setObjectName(n->name);
            n->action = n->menu->menuAction();
            // A row pressed from outside (the accessibility bus) closes the
            // menus as its click does.
            ContextualMenu::closeOnPress(*n->menu);
            if (n->parent) n->parent->menu->addMenu(n->menu);
        } else {
            // A separator keeps its "-" caption in the tree, but its action
            // carries no text: Qt would draw the text beside the line.
            n->action = new QAction(r.kind == Kind::Separator ? QString() : n->caption, n->parent->menu);
            if (r.kind == Kind::Separator) n->action->setSeparator(true);
            if (!n->shortcut.isEmpty()) {
                n->action->setShortcut(keySequence(n->shortcut));
                n->action->setShortcutContext(Qt::ApplicationShortcut);
            }
            if (r.kind == Kind::About) n->action->setMenuRole(QAction::AboutRole);
            else if (r.kind == Kind::Prefs) n->action->setMenuRole(QAction::PreferencesRole);
            else if (r.kind == Kind::Quit) n->action->setMenuRole(QAction::QuitRole);
            else n->action->setMenuRole(QAction::NoRole);
            if (markable(n->name)) n->action->setCheckable(true);
            n->parent->menu->addAction(n->action);
        }
        n->action->setObjectName(n->name);
        n->action->setProperty("menuIndex", n->index);
        n->action->setVisible(true);
        n->action->setEnabled(true);
        nodes_.push_back(std::move(n));
    }
}

std::vector<MenuBar1::Node*> MenuBar1::topLevel() const {
    std::vector<Node*> out;
    for (const auto& n : nodes_)
        if (n->kind == Kind::TopLevel) out.push_back(n.get());
    return out;
}

MenuBar1::Node* MenuBar1::node(const QString& name, int index) const {
    for (const auto& n : nodes_)
        if (n->name == name && (index < 0 || n->index == index)) return n.get();
    return nullptr;
}

QAction* MenuBar1::item(const QString& name, int index) const {
    Node* n = node(name, index);
    return n ? n->action : nullptr;
}

QMenuBar* MenuBar1::createBar(QWidget* parent) const {
    auto* bar = new KeyedMenuBar(parent);
    for (Node* top : topLevel())
        if (!top->caption.isEmpty()) bar->addMenu(top->menu);
    return bar;
}
