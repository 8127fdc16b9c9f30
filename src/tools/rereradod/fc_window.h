// The RereRadod tool window: one reading of the reference and one of the
// sample, each under M0, M1 and M2, shown as L*a*b* under illuminant A and
// D50, the fluorescence index of each side, the fluorescence metamerism
// index of the pair and colour-managed patches; measuring, calibration, the
// Option-key "Clear", next-input flags, instrument gating and copy menus.
//
// Files: fc_window.cpp (lifecycle, instrument port), fc_controls.cpp (the
// controls), fc_compute.cpp (observer, formula, FI and FMI), fc_measure.cpp
// (measuring, clearing, calibration, Option-key timer), fc_flags.cpp
// (next-input flags and gating), fc_patches.cpp (display colour and canvas),
// fc_copy.cpp (copy menus), fc_history.cpp (the model kept with each step of
// the window's history); fc_model.* holds the data and the computations.
#pragma once
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <string>

#include "app/tool_window.h"
#include "app/widgets/canvas.h"
#include "app/widgets/control_array.h"
#include "app/widgets/label.h"
#include "app/widgets/copy_menu.h"
#include "app/widgets/line_control.h"
#include "app/widgets/next_input_flag.h"
#include "app/widgets/oval_light.h"
#include "app/widgets/popup_menu.h"
#include "app/widgets/radio_button.h"
#include "app/widgets/text_field.h"
#include "instruments/display/display_colour.h"
#include "instruments/instrument_panel.h"
#include "state/types.h"
#include "tools/rereradod/fc_model.h"

class PollPause;

class FC : public ToolWindow, public Instruments::ToolPort {
    Q_OBJECT
public:
    using Integer = GlobalVariables::Integer;
    static inline const QString kTitle = QStringLiteral("RereRadod");
    static inline const QString kTitleNotDetected = QStringLiteral("RereRadod (N.A., i1Pro 2 or 3 not detected!)");
    static inline const QString kTitleUVcut = QStringLiteral("RereRadod (N.A., i1Pro 2 M2/UV-cut only!)");

    // The single window, created and opened on first use.
    static FC& instance();
    static bool exists();
    static FC* existing();
    ~FC() override;

    // ---- Controls ----
    QGroupBox* FC_ObsGroup = nullptr;
    ControlArray<RadioButton> FC_Observer;  // 0 "2 deg.", 1 "10 deg."
    PopupMenu* FC_DeltaSel = nullptr;
    ControlArray<QLabel> FC_GenText;        // 0-19
    ControlArray<TextField> FC_data;        // colour rows 0-7
    ControlArray<Label> FC_FItext;          // FI index 0-3
    ControlArray<TextField> FC_FMIdata;     // 0 M0, 1 M1
    ControlArray<QPushButton> FC_getData;   // 0 reference, 1 sample
    ControlArray<OvalLight> FC_status;      // per side
    ControlArray<NextInputFlag> nextFC_flag;  // per side
    Canvas* FC_Canvas = nullptr;
    ControlArray<QLabel> FC_PatchText;      // colour rows 0-7, children of the canvas
    LineControl* Line1 = nullptr;
    LineControl* Line2 = nullptr;
    LineControl* Line3 = nullptr;
    QPushButton* Calibrate = nullptr;
    QPushButton* Export = nullptr;
    QPushButton* Help = nullptr;
    QPushButton* OK = nullptr;
    QTimer* FC_Timer = nullptr;

    // ---- State ----
    FcModel::Data data;
    Integer lastFC_side_ = 0;
    std::array<bool, 2> nextFlagsStatus{};
    bool flagsLocked = false;
    bool StopFC_Timer = false;
    // The Option key as the timer reads it; tests replace it.
    std::function<bool()> optionKeyDown;

    // ---- Instrument port ----
    Integer lastFC_side() const override { return lastFC_side_; }
    void pushMeasureButton(Integer side) override;
    void manageNextFlags(const std::string& state) override;
    void updateFlags(Integer side, bool force) override;
    void updateFlags() override { updateFlags(lastFC_side_ == 0 ? 0 : 1, false); }
    QAbstractButton* measureButton() override;
    QAbstractButton* calibrateButton() override { return Calibrate; }
    bool DisplayProfileChanged() override;

    // ---- Computation (observer, formula, FI, FMI) ----
    void FC_input(int side);
    void FC_FIcompute();
    void FC_FMIcompute();
    void FC_DeltaSel_Open();
    void FC_DeltaSel_Change();
    void FC_Observer_Open();
    void FC_Observer_Action(int index);
    Integer observer() const { return FC_Observer[0]->Value() ? 2 : 10; }
    bool sideMeasured(int side) const;  // the status oval is not red (kept in the model)

    // ---- Measuring, clearing, calibration, Option-key timer ----
    void FC_getData_Action(int side);
    void clearSide(int side);
    void Calibrate_Action();
    void FC_Timer_Action();
    void Export_Action();
    void FC_export();

    // ---- Flags ----
    bool nextFC_flag_MouseDown(int side, bool contextual);
    void nextFC_flag_MouseUp(int side, int x, int y);

    // ---- Patches ----
    void ICCdisplayTransform_create();
    void FC_COMPcolor(int row, const std::string& illuminant);
    void FC_Canvas_Paint(QPainter& g);
    QImage patchImage() const;  // the canvas as painted
    const DisplayColour& display() const { return display_; }

    // ---- Copy menus ----
    bool FC_data_ConstructContextualMenu(int area, QMenu& menu);
    bool FC_FItext_ConstructContextualMenu(int label, QMenu& menu);
    bool FC_FMIdata_ConstructContextualMenu(int index, QMenu& menu);
    bool copyMenuAction(QAction* item);
    // The text of a copy entry as the clipboard receives it.
    QString copyTextOf(const QString& caption) const;

    void OK_Action();
    void Help_Action();

protected:
    void Event_Open() override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    friend class ToolWindow;
    FC();
    void createControls();
    void place(QWidget* control, int left, int top, int width, int height);
    void showData();  // the model's texts into the controls
    // The model kept with each step of the window's history, put back and shown on an undo or redo.
    void keepHistory();
    void patchesAfresh();  // the patches for the screen the window is on
    void computeIndices();  // FI and FMI from the rows, then shown once
    void setStatus(int side, unsigned colour);
    void setPatchHelpTag();
    void measure(int side, PollPause& pause);
    void showMenuOf(const std::vector<std::string>& items, QMenu& menu, int fiLabel, int fmiIndex);

    DisplayColour display_;
    CopyMenu copyMenu_;
};
