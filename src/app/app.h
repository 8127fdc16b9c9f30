// The application object: the root of the program. It owns the one menu
// tree, binds every menu command by item name to its handler here, runs the
// start-up (Event_Open) and the enabling pass over the menus
// (Event_EnableMenuItems), and arranges the tool windows. It keeps no data
// of its own: the shared state lives in GlobalVariables.
#pragma once
#include <QApplication>
#include <functional>
#include <string>
#include <vector>

class App : public QApplication {
    Q_OBJECT
public:
    App(int& argc, char** argv);
    ~App() override;

    // The running application object (the QApplication of the program).
    static App& instance();

    // The start-up. False after a fatal error: its message has been shown,
    // no launcher exists and the program must end without saving anything.
    // After an end asked for during the start it shows no splash: the
    // launcher exists hidden, for the quit.
    bool Event_Open();
    // The one menu-update rule, run before a menu opens and before a command runs.
    void Event_EnableMenuItems();

    // Menu handlers, named after their items; the result tells whether the
    // command counts as handled.
    bool _FileOptions_Action();
    bool _FilePageSetup_Action();
    bool _FileQuit_Action();
    bool _HelpAbout_Action();
    bool _HelpHelp_Action();
    bool _InstrumentAbout_Action();
    bool _InstrumentLampRestore_Action();
    bool _RGBcompare_Action();
    bool _RGBcustomRGB_Action();
    bool _RGBdataC_Action();
    bool _RGBdataCMYK_Action(int index);
    bool _RGBdataD50_Action();
    bool _RGBdataD65_Action();
    bool _RGBdataNo_Action();
    bool _RGBdataPlanck_Action();
    bool _RGBLeft2Right_Action();
    bool _RGBprintGraphic_Action();
    bool _RGBRight2Left_Action();
    bool _RGBsaveData_Action();
    bool _RGBshow_Action();
    bool _RGBtablesCAT_Action();
    bool _RGBtablesIlluminant_Action();
    bool _RGBtablesRGB2XYZ_Action();
    bool _RGBtablesSpace_Action();
    bool _ToolsArrangeAll_Action();
    bool _ToolsBringToFront_Action();
    bool _ToolsCloseAll_Action();
    bool _ToolsCRI_Action();
    bool _ToolsDensity_Action();
    bool _ToolsFC_Action();
    bool _ToolsGraph_Action();
    bool _ToolsISO3664_Action();
    bool _ToolsMI_Action();
    bool _ToolsOpenAll_Action();
    bool _ToolsRAL_Action();
    bool _ToolsRGB_Action();
    bool _ToolsWhiteness_Action();
    bool _ToolsMunsell_Action();

    // One binding of a menu command: the item's name and its handler.
    struct Binding {
        const char* name;
        bool (App::*handler)();
        bool (App::*indexedHandler)(int);  // the RGBdataCMYK group only
    };
    // The 38 bindings in the order in which they are made.
    static const std::vector<Binding>& bindings();

    // Runs the command of an item as the menu does: the enabling pass, then
    // the handler when the item (and every menu above it) is enabled. No
    // exception leaves it. Returns the handler's result (false when it did not run).
    bool dispatch(const QString& name, int index = -1);

    static void ArrangeAllWindows();
    static void BuildGraphicsToolbarMenu();
    static void fontSelection();

    // Modal windows of other subsystems, registered by name ("Options",
    // "InstrumentInfo", "SpaceDefine", "CATdata", "IlluminantData",
    // "RGB2XYZdata", "SpaceData") and shown through the message service.
    static void setDialog(const std::string& name, std::function<int()> run);
    static int showDialog(const std::string& name);
    // The lamp-restore check of the i1Pro family, installed with the drivers.
    static void setLampRestore(std::function<bool()> handler);

protected:
    // The session manager's quit at a logout comes as a Quit event: the quit
    // road without its question, rather than a close of every window.
    bool event(QEvent* event) override;

private:
    bool toggleTool(int row);
    bool setOverlay(int value);
    void scheduleMenuUpdate();
    bool menuUpdatePending_ = false;
};
