// The Metamerism Index tool window: a reference and a sample, measured with
// an i1Pro-family instrument (M0, M1 and M2 from one reading where the
// instrument gives them) or loaded, compared under two chosen illuminants
// (up to two of them measured ambient lights): L*a*b*, ΔE*/SMI, MI (CIE15),
// MI (HunterLab), the colour inconstancy indices and four colour-managed
// patches; next-input flags that follow the instrument's button and the
// Option-key "Clear".
//
// Files: mi_window.cpp (lifecycle, saved state, instrument port),
// mi_controls.cpp (the controls), mi_selection.cpp (conditions, illuminants,
// observer, formula, CII reference, recomputation), mi_flags.cpp (instrument
// gating and next-input flags), mi_measure.cpp (reference, sample, ambient
// and calibration), mi_patches.cpp (display colour and canvas),
// mi_files.cpp (loading reflectance files, the measurement file, copy and
// report commands), mi_ambient_files.cpp (ambient files), mi_drops.cpp
// (dropped files), mi_history.cpp (the model kept with each step of the
// window's history); mi_model.* holds the data and the computations,
// mi_canvas.* the canvas geometry, mi_import_choice.* and mi_import_dialog.*
// the spectrum selection dialog, mi_meas_file.* and mi_ambient_file.* the
// two CGATS files.
#pragma once
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <deque>
#include <functional>
#include <memory>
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
#include "tools/mi/mi_ambient_file.h"
#include "tools/mi/mi_copy_texts.h"
#include "tools/mi/mi_import_choice.h"
#include "tools/mi/mi_meas_file.h"
#include "tools/mi/mi_model.h"
#include "tools/mi/mi_report.h"

class LoadProgress;
class PollPause;
class QFrame;
class QMenu;

class MI : public ToolWindow, public Instruments::ToolPort {
    Q_OBJECT
public:
    using Integer = GlobalVariables::Integer;
    static inline const QString kTitle = QStringLiteral("Metamerism Index");

    // The single window, created and opened on first use.
    static MI& instance();
    static bool exists();
    static MI* existing();
    ~MI() override;

    // ---- Controls ----
    QGroupBox* MI_MeasCondGroup = nullptr;
    ControlArray<RadioButton> MeasCondButton;  // 0 M0, 1 M1, 2 M2
    QGroupBox* MI_ObsGroup = nullptr;
    ControlArray<RadioButton> MI_Observer;     // 0 "2 deg.", 1 "10 deg."
    PopupMenu* MI_DeltaSel = nullptr;
    QGroupBox* MI_AmbientGroup = nullptr;
    ControlArray<QPushButton> MI_getAMBIENT;
    ControlArray<OvalLight> AMBIENTstatus;
    ControlArray<QPushButton> MI_loadAMBIENT;
    ControlArray<QPushButton> MI_saveAMBIENT;
    QFrame* Separator1 = nullptr;
    ControlArray<QLabel> MI_GenText;          // 0-4, 6-14, 16-20
    ControlArray<PopupMenu> MI_illuminSel;    // 0 reference, 1 test illuminant
    ControlArray<TextField> MI_data;          // 0-3 columns, 4 the corrected sample
    ControlArray<TextField> MI_dataSMI;       // 0, 1 ΔE*, 2 MI (CIE15)
    TextField* MI_dataMI = nullptr;
    ControlArray<Label> MI_CIIText;
    Canvas* MI_Canvas = nullptr;
    ControlArray<QLabel> MI_PatchText;        // children of the canvas
    LineControl* Line1 = nullptr;
    LineControl* Line2 = nullptr;
    ControlArray<QPushButton> MI_getData;     // 0 "Get Ref.", 1 "Get Sample"
    ControlArray<OvalLight> MI_status;
    ControlArray<NextInputFlag> nextMI_flag;
    ControlArray<QPushButton> MI_loadData;
    PopupMenu* MI_illuminCII = nullptr;
    QPushButton* Calibrate = nullptr;
    QPushButton* Export = nullptr;
    QPushButton* SaveMeas = nullptr;
    QPushButton* Help = nullptr;
    QPushButton* OK = nullptr;
    QTimer* MI_Timer = nullptr;

    // ---- State ----
    MiModel::Data data;
    Integer lastMI_side_ = 0;
    std::array<bool, 2> nextFlagsStatus{};
    bool flagsLocked = false;
    bool StopMI_Timer = false;
    // The Option key as the timer reads it; tests replace it.
    std::function<bool()> optionKeyDown;

    // ---- Instrument port ----
    Integer lastMI_side() const override { return lastMI_side_; }
    void pushMeasureButton(Integer side) override;
    void manageNextFlags(const std::string& state) override;
    void updateFlags(Integer side, bool force) override;
    void updateFlags() override { updateFlags(lastMI_side_ == 0 ? 0 : 1, false); }
    QAbstractButton* measureButton() override;
    QAbstractButton* calibrateButton() override { return Calibrate; }
    bool DisplayProfileChanged() override;

    // ---- Selections and recomputation ----
    MiModel::Settings settings() const;
    void manageMeasCondButtons();
    void MeasCondButton_Action(int index);
    void MI_illuminSel_Open(int index);
    void MI_illuminSel_Change(int index);
    void MI_Observer_Open(int index);
    void MI_Observer_Action(int index);
    void MI_DeltaSel_Open();
    void MI_DeltaSel_Change();
    void MI_illuminCII_Open();
    void MI_illuminCII_Change();
    void MI_input(int side);
    void MI_CIIcompute(int side);
    void MI_deltaE();
    void MI_MIcompute();
    // Shows the ambient-not-loaded warning for slot when code names it unloaded.
    void warnIfAmbientUnloaded(const std::string& code);
    std::string packedSelections() const;

    // ---- Measuring ----
    void MI_getData_Action(int side);
    void Calibrate_Action();
    void MI_getAMBIENT_Action(int slot);
    bool MI_AMBIENTinput(int slot);
    bool MI_AMBIENTcompute(int slot);
    void MI_Timer_Action();

    // ---- Flags ----
    bool nextMI_flag_MouseDown(int side, bool contextual);
    void nextMI_flag_MouseUp(int side, int x, int y);

    // ---- Patches ----
    void ICCdisplayTransform_create();
    void MI_Canvas_Paint(QPainter& g);
    QImage patchImage() const;  // the canvas as painted
    const DisplayColour& display() const { return display_; }

    // ---- Files, copies and report ----
    // The file being loaded, as the import names it.
    std::string MeasFileName;
    // The outcome of the last selection dialog: true when it was given up.
    bool MI_importCancel = false;
    // The reflectance files of the drop being loaded, in the drag's order.
    QStringList FolderItemArray;
    // Drops on the reflectance (either index) and ambient (slot) buttons;
    // false when refused or when the drag held no file.
    bool MI_loadData_DropObject(int index, const QList<QUrl>& urls);
    bool MI_loadAMBIENT_DropObject(int slot, const QList<QUrl>& urls);
    // Loads the oldest waiting drop (its timer's action).
    void DropTimer_Action();
    std::size_t waitingDrops() const { return pendingDrops_.size(); }
    void MI_loadData_Action(int side);
    void processDroppedFiles();
    // The chosen spectra into their sides, each recomputed and marked as
    // loaded from MeasFileName (the selection dialog's OK).
    void applyImportChoice(const MiImport::Choice& choice);
    // After a read: refuses 5 nm data with fiveNmMessage, else the selection
    // dialog, and the beep when it applied spectra.
    void selectSpectra(const std::string& fiveNmMessage, std::unique_ptr<LoadProgress> progress);
    void MI_loadAMBIENT_Action(int slot);
    // The files of one ambient drop, into slot; re-enables the ambient
    // measure buttons when the drop disabled them.
    void processDroppedFilesAmbient(int slot, const QStringList& files, bool inputWasEnabled);
    // The spectrum the import has just read into slot; false, with the slot
    // kept, under 5 lux.
    bool acceptAmbientFile(int slot, const std::string& displayName);
    void MI_saveAMBIENT_Action(int slot);
    void SaveMeas_Action();  // MI_SaveMeas with the poll paused
    void MI_SaveMeas();
    void MI_export();
    bool MI_dataMI_ConstructContextualMenu(QMenu& menu);
    bool MI_dataSMI_ConstructContextualMenu(int area, QMenu& menu);
    bool MI_data_ConstructContextualMenu(int area, QMenu& menu);
    bool MI_CIIText_ConstructContextualMenu(int label, QMenu& menu);
    // The settings the copy texts read, at the moment an item is chosen.
    MiCopy::Context copyContext() const;

    void OK_Action();
    void Help_Action();

protected:
    void Event_Open() override;
    bool Event_CancelClose() override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    friend class ToolWindow;
    MI();
    void createControls();
    void wireControls();
    void place(QWidget* control, int left, int top, int width, int height);
    void showData();  // the model's texts, colours and lamps into the controls
    // The model kept with each step of the window's history, put back and shown on an undo or redo.
    void keepHistory();
    void patchesAfresh();  // the patches for the screen the window is on
    bool conditionChosen() const;
    void recomputeSides();  // MI_input of every side that holds data
    void setStatus(int side, unsigned colour);
    void setAmbientStatus(int slot, unsigned colour);
    void setPatchHelpTag();
    void measure(int side, PollPause& pause);
    bool readReflectance(int side, std::array<MiModel::Spectrum36, 3>& spectra, PollPause& pause);
    bool ambientSelected(int slot) const;
    MiModel::PatchConverter patchConverter() const;
    MiMeasFile::Snapshot measFileSnapshot() const;
    MiAmbientFile::Snapshot ambientFileSnapshot(int slot) const;
    MiReport::Snapshot reportSnapshot() const;
    static constexpr int kReflectanceDrop = -1;  // else the ambient slot
    struct PendingDrop {
        int target;
        QStringList files;
        bool inputWasEnabled;  // the drop disabled the ambient measure buttons
        std::shared_ptr<PollPause> pause;  // the poll paused from the drop until its files are loaded
    };
    bool takeDrop(int target, const QList<QUrl>& urls);
    // The "Load..." button under windowPos, -1 none; ambient tells its row kind.
    int loadButtonAt(QPoint windowPos, bool& ambient) const;
    std::deque<PendingDrop> pendingDrops_;
    bool noDataMenu(QMenu& menu);

    DisplayColour display_;
    CopyMenu copyMenu_;
    bool selectingConditions_ = false;  // manageMeasCondButtons selects a condition
};
