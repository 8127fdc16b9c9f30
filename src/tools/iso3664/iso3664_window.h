// The ISO 3664+ tool window: the light-booth (P1, P2), viewer (T1) and
// colour-monitor layouts with their value boxes, verdict fields, reference
// menus and position controls; the test menu and its remembered rows
// between runs; readings from spectrum files, clearing and the position
// keys. The results live in the window's store (ISO3664Model::Store), which
// survives hiding; the menu rows are packed into ST_GUI_ISO at the final
// close. The keys: iso3664_keys.cpp (Tab stops in the layout's order, the
// arrow keys choose the measuring position); Escape presses "Load...".
#pragma once
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/drop_queue.h"
#include "app/measuring_sequence.h"
#include "app/tool_window.h"
#include "app/tune_timer.h"
#include "app/widgets/canvas.h"
#include "app/widgets/list_box.h"
#include "app/widgets/next_input_flag.h"
#include "instruments/instrument_panel.h"
#include "instruments/poll_pause.h"
#include "app/widgets/oval.h"
#include "app/widgets/popup_menu.h"
#include "app/widgets/radio_button.h"
#include "tools/iso3664/iso3664_display_field.h"
#include "tools/iso3664/iso3664_processing.h"
#include "tools/iso3664/iso3664_report.h"
#include "tools/iso3664/iso3664_report_full_fill.h"

class ISO3664 : public ToolWindow, public Instruments::ToolPort {
    Q_OBJECT
public:
    static ISO3664& instance();
    static bool exists();
    static ISO3664* existing();
    using Integer = ISO3664Model::Integer;

    ISO3664Model::Store store;

    // Window-level controls.
    PopupMenu* ISO_testSel = nullptr;
    QPushButton* ISO_getData = nullptr;
    QPushButton* ISO_TuneButton = nullptr;
    QPushButton* ISO_loadData = nullptr;
    QPushButton* Calibrate = nullptr;
    QPushButton* Export = nullptr;
    QPushButton* SaveImage = nullptr;
    QPushButton* Help = nullptr;
    QPushButton* OK = nullptr;
    QLabel* ISO_TFtext = nullptr;
    NextInputFlag* next_flag = nullptr;

    // Booth groups.
    QGroupBox* ISO_BrightGroup = nullptr;
    QGroupBox* ISO_ChromaGroup = nullptr;
    QGroupBox* ISO_CRIgroup = nullptr;
    QGroupBox* ISO_MIgroup = nullptr;
    QGroupBox* ISO_unifGroup = nullptr;
    std::array<DisplayField*, 6> ISOdataBox{};
    std::array<DisplayField*, 7> ISO_PF{};
    std::array<QLabel*, 8> ISOspecText{};
    std::array<QLabel*, 13> ISOgenText{};
    PopupMenu* ISO_targetSel = nullptr;
    PopupMenu* ISO_CRIsel = nullptr;
    PopupMenu* ISO_MIsel = nullptr;
    ListBox* ISO_CRI_list = nullptr;
    std::array<RadioButton*, 9> ISO_posSel{};
    std::array<QLabel*, 9> ISOunifText{};
    std::array<Oval*, 9> ISO_Status{};

    // Monitor groups: 3x3 brightness, 5x5 colour and tone, grid choice.
    QGroupBox* MonitorBU_Group = nullptr;
    QGroupBox* ColorTone_Group = nullptr;
    QGroupBox* ISO_gridSelGroup = nullptr;
    QGroupBox* MonitorBU_ToneGroup = nullptr;
    QGroupBox* ColorTone_ToneGroup = nullptr;
    QGroupBox* ColorTone_SelGroup = nullptr;
    std::array<RadioButton*, 3> MonitorBU_ToneSel{};
    std::array<RadioButton*, 3> ColorTone_ToneSel{};
    std::array<RadioButton*, 2> ColorTone_TestSel{};
    std::array<RadioButton*, 2> ISO_gridSel{};
    QLabel* MonitorBU_text = nullptr;
    QLabel* ColorTone_text = nullptr;
    QLabel* MonitorBU_specText = nullptr;
    QLabel* ColorTone_specText = nullptr;
    Canvas* ISO_can = nullptr;  // the u'v' target plot
    Canvas* MonitorBU_Canvas = nullptr;
    Canvas* ColorTone_Canvas = nullptr;
    std::array<QPushButton*, 2> Monitor_Targets{};

    // Per panel: 0 booth, 1 3x3 monitor, 2 5x5 monitor.
    std::array<QPushButton*, 3> ISO_clearTest{};
    std::array<QPushButton*, 3> ISO_clearAll{};
    std::array<QPushButton*, 3> ISO_TakeALL{};

    // Tune mode repeats the reading (period for this run only); the Take-all
    // key poll runs while a sequence waits for the instrument's button.
    TuneTimer* ISO_TuneTimer = nullptr;
    QTimer* TimerTakeAll = nullptr;
    double tunePeriodSeconds = 0;
    // Files dropped on "Load...", opened 100 ms after the last drop; the
    // poll is paused from the first drop until they are loaded.
    DropQueue* DropTimer = nullptr;
    std::optional<PollPause> dropPause_;

    QAbstractButton* measureButton() override { return ISO_getData; }
    QAbstractButton* calibrateButton() override { return Calibrate; }
    QAbstractButton* tuneButton() override { return ISO_TuneButton; }
    // The Tune button may be greyed (no instrument) while it reads "Stop tuning".
    void stopTune() override { ISO_TuneButton_Action(); }

    // The context of a reading now: test, grid, tone and reference texts.
    ISO3664Model::ReadingContext readingContext() const;

    // Processes spectrumVector at the current test, position and tone.
    void ISO_input();
    // Puts the first sample of the import arrays in, as both file roads do.
    void putSpectrumIn();
    void ISO_loadData_Action();
    // Takes files dropped on "Load..."; false when the drop was refused.
    bool ISO_loadData_DropObject(const QList<QUrl>& urls);
    void ISO_clearTest_Action(int index);
    void ISO_clearAll_Action(int index);
    void ClearCurrentTest();
    void ISO_TuneButton_Action();
    void ISO_TuneTimer_Action();
    void ISO_TuneReset();
    void ISO_getData_Action();
    void Calibrate_Action();
    void TimerTakeAll_Action();
    // Leaves a Take-all sequence: captions and controls back to idle.
    void ISO_TakeAllReset();
    void ISO_TakeALL_Action(int index);
    // The launcher's calls: what the connected instrument allows, the test
    // menu rebuilt for it, the next-input flag and the instrument's button.
    void updateFlags() override;
    void BuildModeSelMenu() override;
    void manageNextFlags(const std::string& onOff) override;
    void pushMeasureButton(Integer index) override;
    bool SelectMeasPos(const QString& key);
    void ISO_TakeAllUpdate(ISO3664Model::Integer mode);
    void ISO_testSel_Change();
    void ISO_posSel_Action(int index);
    void ISO_gridSel_Action(int index);
    // The monitor grid canvases: a release selects the cell under it (during
    // Take all: makes it the target); the tone and view radios redraw.
    void MonitorBU_Canvas_MouseUp(int x, int y);
    void ColorTone_Canvas_MouseUp(int x, int y);
    void MonitorBU_ToneSel_Action();
    void ColorTone_ToneSel_Action();
    void ColorTone_TestSel_Action(int index);
    // Judging: one position's verdicts (then the test's uniformity), the
    // uniformity verdicts, the uniformity values of the current test, the
    // chromaticity centre and its menu's change handling.
    void ISO_PassFail(Integer test, Integer position);
    void ISO_PassFail_Unif(Integer test);
    void ISO_unifComp();
    void ISO_uvSetRef(Integer test);
    void ISO_targetSel_Change();
    void ISO_CRIsel_Change();
    void ISO_MIsel_Change();
    // "Save to file...": the ISO 3664 Test Report of the selected test.
    void Export_Action();
    void ISO_export();
    ISOReport::Snapshot reportSnapshot() const;
    // "Print report...": the report form, then the booth report (P1, P2, T1)
    // or the monitor report of the chosen grid; the poll is off meanwhile.
    void SaveImage_Action();
    ISOFullReport::Input fullReportInput() const;
    void ISO_printFull();
    void ISO_printMon3x3();
    void ISO_printMon5x5();
    // "Targets...": the ISO 12646 target image dialog, modal.
    void Monitor_Targets_Action();
    // Writes the goal texts of the current test.
    void showGoals();
    // Paints the u'v' plot of the position on display.
    void ISO_can_Paint(QPainter& g);
    // Text colour and weight of a guide label.
    static void setTextStyle(QLabel& label, const QColor& colour, bool bold);

protected:
    void Event_Open() override;
    bool Event_CancelClose() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    friend class ToolWindow;
    ISO3664();
    void buildBoothControls();
    void buildMonitorControls();
    void wireGrids();
    void setUpKeys();
    // The Tab stops, in the window's order after the window itself.
    std::vector<QWidget*> tabStops() const;
    // The position chosen and what the window shows of it, as told to a
    // screen reader: the description of the position radio chosen, and of
    // the window while the keys rest on it.
    QString positionFigures() const;
    // An arrow key that chooses the position; the keys go to the position choice.
    bool chooseByKey(const QKeyEvent& event);
    bool windowHasKeys() const;  // the window itself, active, has the keys
    void showKeysFrame();
    void paintKeysFrame(QWidget& on, QPainter& g, const QRect& around) const;
    void tellPosition();
    void scheduleTelling();  // once, after the changes of the moment
    bool tellingPosted_ = false;
    void layOutForTest();
    // The store kept with each step of the window's history, put back and shown on an undo or redo.
    void keepHistory();
    void showToneTestGoal(bool colour);  // the 5x5 grid's goal and tones for the colour or the tone test
    void applyBoxes(const std::array<std::optional<std::string>, 6>& boxes);
    void showPosition();
    // One reading under the poll's pause of ISO_getData_Action, left off
    // where a timer takes over or the instrument is gone.
    void measure(PollPause& pause);
    // The instrument set up for the chosen test; sets i1_measureMode on success.
    bool setUpForTest(Measuring::Family f, const std::string& illumination, std::string& msg);
    void wireDropQueue();
    void loadDroppedFile(const QString& path);
    bool overLoadButton(QPoint windowPos) const;
    // After a failed step: the mode's text and the mode ended (the poll
    // comes back with the pause's end).
    void measureFailed(const std::string& text, const std::string& tuneEnd, const std::string& takeAllEnd);
};
