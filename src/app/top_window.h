// The launcher: a fixed strip with the program's menu bar, the main toolbar
// from which the tool windows open, and the instrument panel. One instance
// per run, reached through TopWindow::instance(); closing it is the quit
// road, minimising and restoring it hides and brings back the tool windows.
#pragma once
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/toolbar.h"
#include "app/widgets/oval_light.h"

namespace Instruments {
class InstrumentPanel;
}
class InstrumentPanelView;
class LauncherRoom;

class TopWindow : public QMainWindow {
    Q_OBJECT
public:
    // The single launcher, created (and opened) on the first call and again
    // after it has closed.
    static TopWindow& instance();
    static bool exists();
    // A second start of the program hands over here: the shown launcher (and
    // a modal dialog in front of it) comes to the front, raised and
    // activated, from minimised too. While the start is still under way the
    // launcher comes to the front as it shows. False when the program is
    // quitting: nothing comes to the front. The start's activation token
    // (Wayland's, empty when it had none) goes with the activation of the
    // window that ends in front.
    static bool comeToFront(const QString& activationToken = {});

    // Controls, in the order of their creation.
    QFrame* Separator1 = nullptr;
    Toolbar1* ToolbarMain = nullptr;
    QTimer* TimerTools = nullptr;
    QGroupBox* InstrumentGroupBox = nullptr;
    QPushButton* InfoButton = nullptr;
    OvalLight* InstrumentOKlight = nullptr;
    QComboBox* InstrumentList = nullptr;
    std::array<QLabel*, 9> MeasModeLabel{};
    std::array<OvalLight*, 9> MeasModeStatus{};
    QLabel* DisplayMessage = nullptr;
    QLabel* WP_LumCCT = nullptr;

private:
    // The instrument panel's logic (instruments/instrument_panel.h) and the
    // launcher's controls as it drives them; declared before the two
    // properties below, which are the panel's.
    std::unique_ptr<InstrumentPanelView> panelView_;
    std::unique_ptr<Instruments::InstrumentPanel> panel_;

public:
    ~TopWindow() override;

    // The frontmost tool at the last tick of TimerTools; empty at start.
    std::string& lastFrontTool;
    // The instrument rows of InstrumentList without "Try to connect again...".
    std::vector<std::string>& InstrumentMenuList;

    // Client-area position and size in global screen pixels.
    int Left() const { return geometry().x(); }
    int Top() const { return geometry().y(); }
    int Width() const { return geometry().width(); }
    int Height() const { return geometry().height(); }
    void setLeft(int left);
    void setTop(int top);

    // Shown with its whole frame on the screen, in front and active.
    void Show();
    bool isClosed() const { return closed_; }
    // Bounds the launcher to the available area of its screen where its
    // whole size is larger (app/launcher_room.h), then moves it up or left
    // only as far as its whole frame needs to lie inside that area, as the
    // tool windows' keepOnScreen does; again once the window manager
    // reports its frame, and as its screen changes. True when it had to move.
    bool keepOnScreen();

    // TimerTools mode: 0 off, 1 single, 2 multiple (every 300 ms).
    void setTimerToolsMode(int mode);
    int timerToolsMode() const { return timerMode_; }

    // Control handlers.
    void ToolbarMain_Open();
    void ToolbarMain_Action(ToolbarItem* item);
    void ToolbarMain_DropDownMenuAction(ToolbarItem* item, const QString& entry);
    void TimerTools_Action();
    void InfoButton_Action();
    void InstrumentList_Open();
    void WP_LumCCT_Open();

    // Window events.
    bool Event_CancelClose();  // the quit road; true cancels the close
    void Event_Close();
    void Event_Minimize();
    void Event_Open();
    void Event_Restore();

    // Methods.
    void detach_DLL(const std::string& instrumentName);
    void updatePeripheralGUI();
    void manageNextFlagsMaster(const std::string& title);
    void updateFlagsMaster();
    void ProgramStartLayout();
    void SetToolPosition(const std::string& toolId);
    void ToolbarPushOff(const std::string& caption);
    void ToolbarPushTop();
    void ToolsClose();
    // Records the visible tool windows and the launcher's own place in the
    // preferences as the quit road does (where tool windows exist beside the
    // launcher), without hiding anything: for a save
    // of what the quit would save while the windows stay (a logout's save)
    // or where the display is gone. Before the start has restored the tool
    // windows it keeps the record as read.
    void recordForQuit();
    // The quit road without its question, for an end the desktop asks for
    // (a logout, a shutdown, a closed terminal): a failed save is told on the
    // standard error, since no one may be there to answer a message.
    void quitUnasked();
    void ToolsOpen(const std::string& list);
    // The place that a record of the windows writes for a window of the
    // list token: where it is, or, where the window system tells no place
    // (Wayland), where the record the start read (or a later one) had it,
    // else the place of a new window, centred on the main screen.
    QPoint recordedPlace(const std::string& token, const QWidget& window) const;

    // The toolbar button of a tool-table row.
    ToolbarItem* toolButton(int row) const;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    TopWindow();
    void open();
    void closeOtherWindows();
    // The places of the record in the preferences, for a later record
    // where the window system tells none.
    void keepRecordedPlaces();
    std::map<std::string, QPoint> recordedPlaces_;

    bool closed_ = false;
    bool unasked_ = false;  // quitUnasked is closing it
    LauncherRoom* room_ = nullptr;  // its size within its screen's room
    bool frameAwaited_ = false;  // last fitted without its own frame known
    int timerMode_ = 0;
};
