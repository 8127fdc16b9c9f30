#include "app/app.h"

#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTextEdit>
#include <QTimer>
#include <filesystem>
#include <map>

#include "app/about_box.h"
#include "app/dialogs_on_screen.h"
#include "app/end_requests.h"
#include "app/exception_text.h"
#include "app/file_types.h"
#include "app/menu_bar.h"
#include "app/widgets/toolkit_menus.h"
#include "app/widgets/window_history.h"
#include "app/menu_items.h"
#include "app/output_fonts.h"
#include "app/overlays.h"
#include "app/page_setup.h"
#include "app/paused_dialog.h"
#include "instruments/poll_pause.h"
#include "app/report_save.h"
#include "app/rgb_window_services.h"
#include "app/screens.h"
#include "app/shared_services.h"
#include "app/splash_screen.h"
#include "app/tool_table.h"
#include "app/tool_window.h"
#include "app/top_window.h"
#include "app/accessibility/accessible_names.h"
#include "app/widgets/focus_ring.h"
#include "app/widgets/list_keys.h"
#include "app/widgets/read_only_text.h"
#include "app/widgets/readable_text.h"
#include "app/window_front.h"
#include "app/window_registry.h"
#include "instruments/drivers.h"
#include "platform/message_service.h"
#include "platform/report/report_engine.h"
#include "refdata/reference_loaders.h"
#include "state/GlobalVariables.h"
#include "state/prefs/preferences_file.h"

namespace {

std::map<std::string, std::function<int()>>& dialogs() {
    static std::map<std::string, std::function<int()>> d;
    return d;
}

std::function<bool()>& lampRestore() {
    static std::function<bool()> h = [] { return Instruments::InstrumentLampRestore(); };
    return h;
}

RgbWindowServices& rgbWindow() {
    auto* services = dynamic_cast<RgbWindowServices*>(&ToolTable::window(ToolTable::RGB));
    if (!services) throw std::logic_error("The RGB vs RGB window offers none of its commands.");
    return *services;
}

// The RGB vs RGB window when it exists and is visible.
bool rgbShown() {
    const auto windows = WindowRegistry::instance().windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        auto* t = dynamic_cast<ToolWindow*>(*it);
        if (t && t->toolRow() == ToolTable::RGB && !t->isClosed() && t->isVisible()) return true;
    }
    return false;
}

bool isDialogWindow(const QWidget* w) {
    return w && (qobject_cast<const QDialog*>(w) || w->windowModality() != Qt::NonModal);
}

// Items whose state the enabling pass decides, enabled again before each pass.
const char* const kManaged[] = {
    "FilePageSetup", "FileOptions", "InstrumentAbout", "InstrumentLampRestore", "RGBshow", "RGBmode",
    "RGBcompare", "RGBLeft2Right", "RGBRight2Left", "RGBtables", "RGBgraphics", "RGBdataNo", "RGBdataC",
    "RGBdataD50", "RGBdataD65", "RGBdataPlanck", "RGBsaveData", "RGBprintGraphic", "RGBcustomRGB", "ToolsRGB",
    "ToolsMunsell", "ToolsCRI", "ToolsDensity", "ToolsFC", "ToolsGraph", "ToolsISO3664", "ToolsMI", "ToolsRAL",
    "ToolsWhiteness", "ToolsOpenAll", "ToolsCloseAll", "ToolsArrangeAll", "ToolsBringToFront", "HelpHelp",
    "HelpAbout"};

// The edit commands go to the focused text control, by the name of its slot,
// so that the kit's text field edits through its own history.
void editCommand(const QString& name) {
    QWidget* w = QApplication::focusWidget();
    if (!w) return;
    const auto hasSlot = [w](const char* slot) {
        return w->metaObject()->indexOfMethod(QMetaObject::normalizedSignature((QByteArray(slot) + "()").constData())) >= 0;
    };
    if (name == QLatin1String("EditClear")) {
        if (hasSlot("del")) QMetaObject::invokeMethod(w, "del");
        else if (auto* line = qobject_cast<QLineEdit*>(w)) line->del();
        else if (auto* text = qobject_cast<QTextEdit*>(w)) text->textCursor().removeSelectedText();
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) plain->textCursor().removeSelectedText();
        return;
    }
    const char* slot = name == QLatin1String("EditUndo")  ? "undo"
                       : name == QLatin1String("EditCut") ? "cut"
                       : name == QLatin1String("EditCopy") ? "copy"
                                                           : "paste";
    if (hasSlot(slot)) QMetaObject::invokeMethod(w, slot);
    // Undo acts on the window's history from any of its controls.
    else if (name == QLatin1String("EditUndo")) WindowHistory::of(w).undo();
}

}  // namespace

App::App(int& argc, char** argv) : QApplication(argc, argv) {
    WindowRegistry::instance().install();
    ListKeys::install();
    AccessibleNames::install();
    ReadOnlyText::install();
    ReadableText::install();
    Reports::setFaceChoice([](const std::string& family, bool bold) {
        return OutputFonts::captions(QString::fromStdString(family), 12, bold);
    });
    FocusRing::install();
    DialogsOnScreen::install();
    ToolkitMenus::install();
    WindowHistory::installKeys();
    MenuBar1& bar = MenuBar1::instance();
    for (const Binding& b : bindings()) {
        const QString name = QString::fromUtf8(b.name);
        for (const auto& node : bar.nodes()) {
            if (node->name != name) continue;
            const int index = node->index;
            connect(node->action, &QAction::triggered, this, [this, name, index] { dispatch(name, index); });
        }
    }
    for (const char* edit : {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear"}) {
        const QString name = QString::fromUtf8(edit);
        connect(bar.item(name), &QAction::triggered, this, [name] { editCommand(name); });
    }
    for (const auto& node : bar.nodes())
        if (node->menu)
            connect(node->menu, &QMenu::aboutToShow, this,
                    [this] { Errors::guarded(Errors::kHandlerHeadline, [this] { Event_EnableMenuItems(); }); });
    connect(&WindowRegistry::instance(), &WindowRegistry::changed, this, &App::scheduleMenuUpdate);
}

App::~App() = default;

bool App::event(QEvent* event) {
    if (event->type() == QEvent::Quit && TopWindow::exists() && !GlobalVariables::RealQuit) {
        EndRequests::endUnasked();
        return true;
    }
    return QApplication::event(event);
}

App& App::instance() { return *static_cast<App*>(QCoreApplication::instance()); }

const std::vector<App::Binding>& App::bindings() {
    static const std::vector<Binding> table = {
        {"FileOptions", &App::_FileOptions_Action, nullptr},
        {"FilePageSetup", &App::_FilePageSetup_Action, nullptr},
        {"FileQuit", &App::_FileQuit_Action, nullptr},
        {"HelpAbout", &App::_HelpAbout_Action, nullptr},
        {"HelpHelp", &App::_HelpHelp_Action, nullptr},
        {"InstrumentAbout", &App::_InstrumentAbout_Action, nullptr},
        {"InstrumentLampRestore", &App::_InstrumentLampRestore_Action, nullptr},
        {"RGBcompare", &App::_RGBcompare_Action, nullptr},
        {"RGBcustomRGB", &App::_RGBcustomRGB_Action, nullptr},
        {"RGBdataC", &App::_RGBdataC_Action, nullptr},
        {"RGBdataCMYK", nullptr, &App::_RGBdataCMYK_Action},
        {"RGBdataD50", &App::_RGBdataD50_Action, nullptr},
        {"RGBdataD65", &App::_RGBdataD65_Action, nullptr},
        {"RGBdataNo", &App::_RGBdataNo_Action, nullptr},
        {"RGBdataPlanck", &App::_RGBdataPlanck_Action, nullptr},
        {"RGBLeft2Right", &App::_RGBLeft2Right_Action, nullptr},
        {"RGBprintGraphic", &App::_RGBprintGraphic_Action, nullptr},
        {"RGBRight2Left", &App::_RGBRight2Left_Action, nullptr},
        {"RGBsaveData", &App::_RGBsaveData_Action, nullptr},
        {"RGBshow", &App::_RGBshow_Action, nullptr},
        {"RGBtablesCAT", &App::_RGBtablesCAT_Action, nullptr},
        {"RGBtablesIlluminant", &App::_RGBtablesIlluminant_Action, nullptr},
        {"RGBtablesRGB2XYZ", &App::_RGBtablesRGB2XYZ_Action, nullptr},
        {"RGBtablesSpace", &App::_RGBtablesSpace_Action, nullptr},
        {"ToolsArrangeAll", &App::_ToolsArrangeAll_Action, nullptr},
        {"ToolsBringToFront", &App::_ToolsBringToFront_Action, nullptr},
        {"ToolsCloseAll", &App::_ToolsCloseAll_Action, nullptr},
        {"ToolsCRI", &App::_ToolsCRI_Action, nullptr},
        {"ToolsDensity", &App::_ToolsDensity_Action, nullptr},
        {"ToolsFC", &App::_ToolsFC_Action, nullptr},
        {"ToolsGraph", &App::_ToolsGraph_Action, nullptr},
        {"ToolsISO3664", &App::_ToolsISO3664_Action, nullptr},
        {"ToolsMI", &App::_ToolsMI_Action, nullptr},
        {"ToolsOpenAll", &App::_ToolsOpenAll_Action, nullptr},
        {"ToolsRAL", &App::_ToolsRAL_Action, nullptr},
        {"ToolsRGB", &App::_ToolsRGB_Action, nullptr},
        {"ToolsWhiteness", &App::_ToolsWhiteness_Action, nullptr},
        {"ToolsMunsell", &App::_ToolsMunsell_Action, nullptr},
    };
    return table;
}

bool App::dispatch(const QString& name, int index) {
    bool result = false;
    Errors::guarded(Errors::kHandlerHeadline, [&] {
        Event_EnableMenuItems();
        const MenuBar1::Node* node = MenuBar1::instance().node(name, index);
        if (!node) return;
        for (const MenuBar1::Node* n = node; n; n = n->parent)
            if (!n->action->isEnabled()) return;
        for (const Binding& b : bindings()) {
            if (name != QLatin1String(b.name)) continue;
            result = b.indexedHandler ? (this->*b.indexedHandler)(index) : (this->*b.handler)();
            return;
        }
    });
    return result;
}

void App::scheduleMenuUpdate() {
    if (menuUpdatePending_) return;
    menuUpdatePending_ = true;
    QTimer::singleShot(0, this, [this] {
        menuUpdatePending_ = false;
        Errors::guarded(Errors::kHandlerHeadline, [this] { Event_EnableMenuItems(); });
    });
}

void App::setDialog(const std::string& name, std::function<int()> run) { dialogs()[name] = std::move(run); }

int App::showDialog(const std::string& name) {
    const auto it = dialogs().find(name);
    return Messages::modal(name, it != dialogs().end() ? it->second : std::function<int()>());
}

int PausedDialog::show(const std::string& name) {
    const auto it = dialogs().find(name);
    return run(name, it != dialogs().end() ? it->second : std::function<int()>());
}

void App::setLampRestore(std::function<bool()> handler) { lampRestore() = std::move(handler); }

// --- Start-up ------------------------------------------------------------------

bool App::Event_Open() {
    using namespace GlobalVariables;
    try {
        setQuitOnLastWindowClosed(true);
        const bool read = Prefs::loadTXT();
        EndRequests::preferencesRead();  // an exit from now on saves them
        if (!read) Messages::show("WARNING: Preferences could not be read.");
        // A colour-deck database that cannot be opened has shown its one
        // message and set RealQuit: start-up ends here, nothing is created.
        if (!Loaders::loadReferenceData()) return false;

        setLayoutValues(SystemMetrics());

        fontSelection();
        grColorDim = 0xC0C0C0;
        grColor = DIMmode != 0 ? grColorDim : 0xFFFFFF;
        winCaption = "Orvanel Velquor ";

        TopWindow::instance().hide();
        // An end asked for by now quits from the hidden launcher, which
        // keeps the windows' record as read; nothing more is shown.
        if (EndRequests::endAskedDuringStart()) return true;
        SplashScreen::instance().show();
        return true;
    } catch (const std::exception& e) {
        Errors::showReport(Errors::exceptionReport("(Exception error) An Exception error occured during start-up.", e));
    } catch (...) {
        Errors::showReport(Errors::unknownExceptionReport("(Exception error) An Exception error occured during start-up."));
    }
    return false;
}

void App::fontSelection() {
    using namespace GlobalVariables;
    fontDataPrint = "Courier";
    fontGrAxis = "Arial";
    fontGrLegend = "Arial";
    fontGrScale = "Arial";
    fontGrSmText = "Arial";
    FS_DataPrint = 12;
    FS_GrAxis = 12;
    FS_GrLegend = 12;
    FS_GrScale = 11;
    FS_GrSmText = 9;
    FW_DataPrint = false;
    FW_GrAxis = false;
    FW_GrScale = false;
    FW_GrSmText = false;
}

// --- Menu enabling ---------------------------------------------------------------

void App::Event_EnableMenuItems() {
    using namespace GlobalVariables;
    for (const char* name : kManaged) MenuBar1::instance().item(QString::fromUtf8(name))->setEnabled(true);
    for (int i = 0; i < 8; ++i) Menus::RGBdataCMYK(i)->setEnabled(true);

    QWidget* front = WindowRegistry::instance().at(0);
    if (isDialogWindow(front)) {
        for (QAction* a : {Menus::HelpAbout(), Menus::FileOptions(), Menus::FilePageSetup(), Menus::InstrumentAbout(),
                           Menus::InstrumentLampRestore(), Menus::RGBshow(), Menus::RGBmode(), Menus::RGBtables(),
                           Menus::RGBgraphics(), Menus::RGBsaveData(), Menus::RGBprintGraphic(), Menus::RGBcustomRGB(),
                           Menus::ToolsRGB(), Menus::ToolsMunsell(), Menus::ToolsCRI(), Menus::ToolsDensity(),
                           Menus::ToolsFC(), Menus::ToolsGraph(), Menus::ToolsISO3664(), Menus::ToolsMI(),
                           Menus::ToolsRAL(), Menus::ToolsWhiteness(), Menus::ToolsOpenAll(), Menus::ToolsCloseAll(),
                           Menus::ToolsArrangeAll(), Menus::ToolsBringToFront(), Menus::HelpHelp()})
            a->setEnabled(false);
        return;
    }

    const std::string& instrument = InstrumentNameInternal;
    Menus::InstrumentLampRestore()->setEnabled(instrument == "i1Pro" || instrument == "i1ProNoAmb" ||
                                               instrument == "i1Pro2" || instrument == "i1Pro2NoAmb");

    if (rgbShown()) {
        Menus::RGBshow()->setText(QStringLiteral("&Hide window"));
    } else {
        Menus::RGBshow()->setText(QStringLiteral("&Show window"));
        for (QAction* a : {Menus::RGBsaveData(), Menus::RGBprintGraphic(), Menus::RGBgraphics(), Menus::RGBdataNo(),
                           Menus::RGBdataC(), Menus::RGBdataD50(), Menus::RGBdataD65(), Menus::RGBdataPlanck(),
                           Menus::RGBcompare(), Menus::RGBLeft2Right(), Menus::RGBRight2Left(),
                           Menus::RGBcustomRGB()})
            a->setEnabled(false);
        for (int i = 0; i < 8; ++i) Menus::RGBdataCMYK(i)->setEnabled(false);
    }

    QAction* overlay[13] = {Menus::RGBdataNo(), Menus::RGBdataC(), Menus::RGBdataD50(), Menus::RGBdataD65()};
    for (int i = 0; i < 8; ++i) overlay[4 + i] = Menus::RGBdataCMYK(i);
    overlay[12] = Menus::RGBdataPlanck();
    for (QAction* a : overlay) a->setChecked(false);
    if (graphicData >= 0 && graphicData <= 12) overlay[graphicData]->setChecked(true);

    if (GUImode >= 0 && GUImode <= 2) {
        Menus::RGBcompare()->setChecked(GUImode == 0);
        Menus::RGBLeft2Right()->setChecked(GUImode == 1);
        Menus::RGBRight2Left()->setChecked(GUImode == 2);
    }
    // The help item keeps F1: an unmodified "?" would take the key from every text field.

    if (!front || qobject_cast<SplashScreen*>(front)) return;
    TopWindow* top = TopWindow::exists() ? &TopWindow::instance() : nullptr;
    for (int row = 0; row < ToolTable::kTools; ++row) {
        QAction* item = MenuBar1::instance().item(QString::fromStdString(ToolTable::rows()[row].menuItem));
        item->setChecked(top && top->toolButton(row)->pushed());
    }
}

// --- File, Help and Instrument commands --------------------------------------------

bool App::_FileOptions_Action() {
    showDialog("Options");
    return false;
}

bool App::_FilePageSetup_Action() {
    QPrinter printer;
    printer.setResolution(300);
    if (!GlobalVariables::PrinterSettings.empty()) PageSetup::apply(printer, GlobalVariables::PrinterSettings);
    PageSetup::ask(printer);
    return true;
}

bool App::_FileQuit_Action() {
    TopWindow::instance().close();
    return true;
}

bool App::_HelpAbout_Action() {
    Messages::modal("About", [] { return About::instance().exec(); });
    return false;
}

bool App::_HelpHelp_Action() {
    GlobalVariables::OpenHelpManual();
    return false;
}

bool App::_InstrumentAbout_Action() {
    showDialog("InstrumentInfo");
    return false;
}

bool App::_InstrumentLampRestore_Action() {
    if (lampRestore()) lampRestore()();
    return false;
}

// --- RGB vs RGB commands -----------------------------------------------------------

bool App::_RGBshow_Action() {
    TopWindow& top = TopWindow::instance();
    if (Menus::RGBshow()->text() != QLatin1String("&Hide window")) {
        ToolTable::window(ToolTable::RGB).Show();
        return false;
    }
    const std::string front = GlobalVariables::frontmostTool();
    if (ToolWindow* w = ToolTable::existing(ToolTable::RGB)) w->Hide();
    if (front == "RGB vs RGB") {
        top.ToolbarMain->ToolButtonRGB->setPushed(false);
        top.ToolbarPushTop();
    }
    top.ToolbarMain->ToolButtonGraphics->setEnabled(false);
    return false;
}

bool App::_RGBcompare_Action() {
    rgbWindow().ModeCompare_set();
    return false;
}

bool App::_RGBLeft2Right_Action() {
    rgbWindow().ModeConvert_LtoR_set();
    return false;
}

bool App::_RGBRight2Left_Action() {
    rgbWindow().ModeConvert_RtoL_set();
    return false;
}

bool App::setOverlay(int value) {
    if (GlobalVariables::graphicData == value) return false;
    GlobalVariables::graphicData = value;
    if (auto* rgb = dynamic_cast<RgbWindowServices*>(ToolTable::existing(ToolTable::RGB))) rgb->w2_Invalidate();
    BuildGraphicsToolbarMenu();
    return false;
}

bool App::_RGBdataNo_Action() { return setOverlay(0); }
bool App::_RGBdataC_Action() { return setOverlay(1); }
bool App::_RGBdataD50_Action() { return setOverlay(2); }
bool App::_RGBdataD65_Action() { return setOverlay(3); }
bool App::_RGBdataCMYK_Action(int index) { return setOverlay(4 + index); }
bool App::_RGBdataPlanck_Action() { return setOverlay(12); }

bool App::_RGBprintGraphic_Action() {
    PollPause pause;
    rgbWindow().PrintGraphic();
    return false;
}

bool App::_RGBcustomRGB_Action() {
    PausedDialog::show("SpaceDefine");
    return false;
}

bool App::_RGBtablesCAT_Action() {
    showDialog("CATdata");
    return false;
}

bool App::_RGBtablesIlluminant_Action() {
    showDialog("IlluminantData");
    return false;
}

bool App::_RGBtablesRGB2XYZ_Action() {
    showDialog("RGB2XYZdata");
    return false;
}

bool App::_RGBtablesSpace_Action() {
    showDialog("SpaceData");
    return false;
}

bool App::_RGBsaveData_Action() {
    PollPause pause;
    // The report is built before the dialog; a failure to build it is told
    // with the saving headline and nothing is asked or written.
    std::string report;
    try {
        report = rgbWindow().ReportGenerator(0);
    } catch (const std::exception& e) {
        Errors::showReport(Errors::exceptionReport("(Exception error) An Exception error occured when saving the file.", e));
        return false;
    }
    const auto outcome = ReportSave::save([&report] { return report; }, "Orvanel-Velquor_Data",
                                          FileTypes::qtFilter(FileTypes::Text().displayName));
    return outcome == ReportSave::Outcome::Refused;  // EM-34 or EM-36 only
}

// --- Tools commands --------------------------------------------------------------------

bool App::toggleTool(int row) {
    TopWindow& top = TopWindow::instance();
    ToolbarItem* button = top.toolButton(row);
    ToolWindow* shown = ToolTable::existing(row);
    // Pushed for a tool the desktop left behind: shown again, not hidden.
    if (!button->pushed() || (shown && shown->leftBehind())) {
        ToolTable::window(row).Show();
        return false;
    }
    if (shown) shown->Hide();
    button->setPushed(false);
    if (row == ToolTable::RGB) top.ToolbarMain->ToolButtonGraphics->setEnabled(false);
    top.ToolbarPushTop();
    return false;
}

bool App::_ToolsRGB_Action() { return toggleTool(ToolTable::RGB); }
bool App::_ToolsMunsell_Action() { return toggleTool(ToolTable::Munsell); }
bool App::_ToolsCRI_Action() { return toggleTool(ToolTable::CRI); }
bool App::_ToolsDensity_Action() { return toggleTool(ToolTable::Density); }
bool App::_ToolsFC_Action() { return toggleTool(ToolTable::FC); }
bool App::_ToolsGraph_Action() { return toggleTool(ToolTable::Graph); }
bool App::_ToolsISO3664_Action() { return toggleTool(ToolTable::ISO3664); }
bool App::_ToolsMI_Action() { return toggleTool(ToolTable::MI); }
bool App::_ToolsRAL_Action() { return toggleTool(ToolTable::RAL); }
bool App::_ToolsWhiteness_Action() { return toggleTool(ToolTable::Whiteness); }

bool App::_ToolsOpenAll_Action() {
    std::string list;
    const auto windows = WindowRegistry::instance().windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (auto* t = dynamic_cast<ToolWindow*>(*it); t && !t->isClosed()) list += "," + t->tool().token;
    if (list.find("Window1") == std::string::npos) list = "Window1," + list;
    for (const char* token : {"Munsell", "CRI", "Density", "FC", "Graph", "ISO3664", "MI", "Whiteness", "RAL"})
        if (list.find(token) == std::string::npos) list += std::string(",") + token;
    TopWindow::instance().ToolsOpen(list);
    return false;
}

bool App::_ToolsCloseAll_Action() {
    TopWindow::instance().ToolsClose();
    return false;
}

bool App::_ToolsArrangeAll_Action() {
    ArrangeAllWindows();
    return false;
}

bool App::_ToolsBringToFront_Action() {
    TopWindow& top = TopWindow::instance();
    top.ToolsClose();
    top.ToolsOpen(GlobalVariables::PrefOpenedWindows);
    return false;
}

// --- Arranging and the Graphics drop-down ------------------------------------------------

void App::ArrangeAllWindows() {
    using namespace GlobalVariables;
    TopWindow& top = TopWindow::instance();
    const WindowFront::Together together;  // the last one shown is the one activated
    PrefOpenedWindows.clear();
    const auto windows = WindowRegistry::instance().windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (auto* t = dynamic_cast<ToolWindow*>(*it); t && !t->isClosed() && t->isVisible())
            PrefOpenedWindows += "," + t->tool().token;

    const int h = top.Height();
    top.setLeft(10);
    top.setTop(h + 42);
    top.keepOnScreen();
    int x = 10, y = h + 138;
    const std::vector<Screens::Screen> screens = Screens::list();
    const Screens::Screen main = screens.empty() ? Screens::Screen{} : screens[0];
    auto listed = [](const char* token) { return PrefOpenedWindows.find(token) != std::string::npos; };

    if (listed("Window1")) {
        ToolWindow& w = ToolTable::window(ToolTable::RGB);
        w.setLeft(x);
        w.setTop(y);
        w.Show();
        const int availableWidth = main.availableWidth - 18;
        if (availableWidth < w.MinWidth()) w.setWidth(w.MinWidth());
        else if (availableWidth > 1032 && w.Width() > 1032) w.setWidth(1032);
        const int availableHeight = main.availableHeight - h - 190;
        if (availableHeight < w.MinHeight()) w.setHeight(w.MinHeight());
        else if (availableHeight < w.Height()) w.setHeight(availableHeight);
        w.keepOnScreen();
        x += 30;
        y += 29;
    }
    for (const char* token : {"Munsell", "CRI", "Density", "FC", "Graph", "ISO3664", "MI", "Whiteness", "RAL"}) {
        if (!listed(token)) continue;
        ToolWindow& w = ToolTable::window(ToolTable::rowOfToken(token));
        w.setLeft(x);
        w.setTop(y);
        w.keepOnScreen();
        w.Show();
        x += 30;
        y += 29;
    }
    if (listed("Window1")) ToolTable::window(ToolTable::RGB).update();
}

void App::BuildGraphicsToolbarMenu() {
    auto* root = new QMenu;
    std::vector<QAction*> entries;
    auto entry = [&](const char* caption) {
        auto* a = new QAction(QString::fromUtf8(caption), root);
        a->setCheckable(true);
        a->setChecked(false);
        entries.push_back(a);
        return a;
    };
    QAction* none = entry("No data");
    QAction* checkerC = entry("ColorChecker (C)");
    QAction* checkerD50 = entry("ColorChecker (D50)");
    QAction* checkerD65 = entry("ColorChecker (D65)");
    std::vector<QAction*> cmyk;
    for (const char* caption : Overlays::CMYKcaptions) cmyk.push_back(entry(caption));
    QAction* planck = entry("Planckian locus");
    const auto value = GlobalVariables::graphicData;
    if (value >= 0 && value <= 12) entries[static_cast<std::size_t>(value)]->setChecked(true);

    root->addAction(none);
    root->addSeparator();
    root->addAction(checkerC);
    root->addAction(checkerD50);
    root->addAction(checkerD65);
    root->addSeparator();
    for (QAction* a : cmyk) root->addAction(a);
    root->addSeparator();
    root->addAction(planck);
    TopWindow::instance().ToolbarMain->ToolButtonGraphics->setDropDownMenu(root);
}
