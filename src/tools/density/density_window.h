// The Density tool window: the user measures printed patches (a paper and up
// to three patches per test, five measurements per test) and reads their
// status densities, dot area or tone value, trap, print contrast and hue
// error. It keeps two data sets (M0/M1/M2 and M3, chosen by DM3_mode), the
// spectra and preview colours both share, the per-test options restored from
// the packed control state, and the next-input flags through which the
// instrument's button measures the right patch.
//
// Files: density_window.cpp (lifecycle, packed state, instrument port),
// density_controls.cpp (creation of the 89 controls), density_tests.cpp
// (test, status, formula and n factor), density_view_options.cpp (white
// base, filter, average and reference boxes), density_slots.cpp
// (measurement slots, clearing, references, copy to all), density_flags.cpp
// (next-input flags), density_preview.cpp (the colour-managed patches),
// density_copy.cpp (copy menus), density_measure.cpp (measuring),
// density_services.cpp (computing), density_results.cpp (the result
// display of either data set), density_export.cpp (the Density Report),
// density_history.cpp (what the window's history keeps besides the controls).
#pragma once
#include "app/measuring_sequence.h"
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVariant>
#include <array>
#include <string>

#include "app/tool_window.h"
#include "app/widgets/canvas.h"
#include "app/widgets/check_box.h"
#include "app/widgets/control_array.h"
#include "app/widgets/copy_menu.h"
#include "app/widgets/list_box.h"
#include "app/widgets/next_input_flag.h"
#include "app/widgets/oval_light.h"
#include "app/widgets/popup_menu.h"
#include "app/widgets/radio_button.h"
#include "app/widgets/rectangle_box.h"
#include "app/widgets/text_field.h"
#include "instruments/display/display_colour.h"
#include "platform/text_utilities.h"
#include "instruments/instrument_panel.h"
#include "state/types.h"
#include "tools/density/density_data.h"
#include "tools/density/density_display.h"
#include "tools/density/density_report.h"
#include "tools/density/density_settings.h"
#include "tools/density/density_test_layout.h"

class QFrame;

class Density : public ToolWindow, public Instruments::ToolPort {
    Q_OBJECT
public:
    using Integer = GlobalVariables::Integer;
    using DataSet = DensityData::DensityDataSet;
    template <class T, std::size_t... N>
    using Arr = DensityData::Arr<T, N...>;

    // The single window, created and opened on first use.
    static Density& instance();
    static bool exists();
    static Density* existing();
    ~Density() override;

    // ---- Controls, in the order of creation ----
    QGroupBox* densityWBgroup = nullptr;
    ControlArray<RadioButton> D_WBASEsel;  // 0 "Absolute", 1 "Paper"
    QPushButton* densityPaperGet = nullptr;
    OvalLight* D_PAPERstatus = nullptr;
    QGroupBox* densityFilterGroup = nullptr;
    QGroupBox* densityFModeGroup = nullptr;
    ControlArray<RadioButton> densityFilterMode;  // 0 "Auto", 1 "Man"
    CheckBox* densityShowAll = nullptr;
    ControlArray<RadioButton> D_CMYKsel;     // channels 0-3
    ControlArray<RectangleBox> densityColor;  // 0-3
    ControlArray<OvalLight> densityStatus;    // 0-3
    ControlArray<QPushButton> densityGet;     // patches 0-2
    QGroupBox* D_measGroup = nullptr;
    ControlArray<RadioButton> D_measNum;  // "#1" - "#5"
    QPushButton* D_clearMeasButton = nullptr;
    QPushButton* D_clearAllButton = nullptr;
    CheckBox* D_showAvg = nullptr;
    CheckBox* D_AutoSel = nullptr;
    ControlArray<OvalLight> D_MEASstatus;  // m + 5 p
    ControlArray<QLabel> D_measText;       // 0-3 result captions, 4-6 patch names
    QPushButton* D_copyToAll = nullptr;
    QGroupBox* D_refGroup = nullptr;
    OvalLight* D_REFstatus = nullptr;
    QPushButton* D_grabRefButton = nullptr;
    QPushButton* D_clearRefButton = nullptr;
    CheckBox* D_showRef = nullptr;
    ControlArray<TextField> densityData;  // result boxes 0-3
    ListBox* D_listbox = nullptr;
    ControlArray<NextInputFlag> nextD_flag;  // 0-2
    QPushButton* OK = nullptr;
    QPushButton* Help = nullptr;
    QPushButton* Export = nullptr;
    QPushButton* Calibrate = nullptr;
    QGroupBox* D_MeasCondGroup = nullptr;
    ControlArray<RadioButton> MeasCondButton;  // M0, M1, M2, M3
    QFrame* Separator1 = nullptr;
    QGroupBox* D_TestStdGroup = nullptr;
    PopupMenu* densitySelect = nullptr;
    PopupMenu* D_TestSel = nullptr;
    QGroupBox* D_FormulaGroup = nullptr;
    QLabel* D_nFactorText = nullptr;
    PopupMenu* D_EqSel = nullptr;
    TextField* D_nFactorIN = nullptr;
    Canvas* PatchCanvas = nullptr;

    // ---- Data ----
    DataSet D_data;    // M0/M1/M2
    DataSet DM3_data;  // M3
    DataSet& active() { return DM3_mode ? DM3_data : D_data; }
    const DataSet& active() const { return DM3_mode ? DM3_data : D_data; }
    DensityData::PatchColours patches;
    // Spectra [wavelength][condition]...[measurement], shared by both sets.
    Arr<double, 36, 4, 5> D_densSpectrum{};
    Arr<double, 36, 4, 2, 5> D_DAspectrum{};
    Arr<double, 36, 4, 3, 5> D_TRAPspectrum{};
    Arr<double, 36, 4, 2, 5> D_PCspectrum{};
    Arr<double, 36, 4, 5> D_HGSspectrum{};
    Arr<double, 36, 4> D_paperSpectrum{};

    Arr<Integer, 5, 3> D_setting{};  // [test][0 white base, 1 filter mode, 2 formula]
    // Each test's own white base, true for "Absolute": what its results are
    // computed and reported with, whatever test the radios show.
    std::array<bool, 5> absoluteWhites() const;
    Integer D_meas = 0;
    Integer D_STDindex = 0;
    double D_nFactor = 0;
    bool DM3_mode = false;
    Integer lastDensityStatus = 0;
    Integer D_listbox_Column = 0;
    bool i1_densityValid = false;

    // Next-input state.
    bool flagsLocked = false;
    std::array<bool, 3> nextFlagsStatus{};
    Integer nextD_meas = 0;

    // ---- Instrument port ----
    Integer nextD_sample() const override { return nextSample_; }
    Integer D_test() const override { return test_; }
    void pushMeasureButton(Integer index) override;
    void manageNextFlags(const std::string& onOff) override;
    void updateFlags(Integer k, bool override) override;
    void updateFlags() override;  // the patch before nextD_sample, not forced
    QAbstractButton* measureButton() override;
    QAbstractButton* calibrateButton() override { return Calibrate; }

    // ---- Next-input flags ----
    bool nextD_flag_MouseDown(NextInputFlag& flag, bool contextual);
    void nextD_flag_MouseUp(NextInputFlag& flag, int x, int y);

    // ---- Test, status, formula, n factor ----
    void D_TestSel_Open();
    void D_TestSel_Change();
    void densitySelect_Open();
    void densitySelect_Change();
    void D_EqSel_Change();
    void D_nFactorIN_Open();
    void D_nFactorIN_TextChange();
    void D_nFactorIN_GotFocus();
    void D_nFactorIN_LostFocus();
    static TextField::EntryRules nFactorRules();
    // The packed control state of the controls as they stand.
    std::string packedState() const;
    // The layout of the test in force: the list's first look, the parts
    // above the formula menu's row (its rows, when fill is set) and below it,
    // and the layout of a formula row of test 1.
    void layOutListStart();
    void layOutTestUpper(const DensityLayout::TestLayout& L, bool fill);
    void layOutTestLower(const DensityLayout::TestLayout& L);
    void layOutFormula(int row, bool writeBox);

    // ---- History: what the window computed, kept with each step ----
    QVariant historyState() const;
    void putHistoryState(const QVariant& state);

    // ---- White base, filter and view options ----
    void D_WBASEsel_Action(int index);
    void densityFModeGroup_Open();
    void densityFilterMode_Action(int index);
    void D_CMYKsel_Open(int index);
    void D_CMYKsel_Action(int index);
    void densityShowAll_Action();
    void D_showAvg_Action();
    void D_showRef_Action();

    // ---- Slots, references, copy to all ----
    void D_measNum_Action(int index);
    void D_clearMeasButton_Action();
    void D_clearAllButton_Action();
    void D_copyToAll_Action();
    void D_grabRefButton_Action();
    void D_clearRefButton_Action();
    void D_CopyButtonStatus(Integer test, Integer meas);
    // The twin operations with the window's controls around them.
    void D_clearMeas(Integer test, Integer meas);
    void DM3_clearMeas(Integer test, Integer meas);
    void D_clearAll(Integer test);
    void DM3_clearAll(Integer test);
    void D_grabRef(Integer test);
    void DM3_grabRef(Integer test);
    void D_clearRef(Integer test);
    void DM3_clearRef(Integer test);

    // ---- Copy menus ----
    void D_listbox_Open();
    bool D_listbox_MouseDown(int x, int y);
    bool D_listbox_ConstructContextualMenu(QMenu& menu, int x, int y);
    bool D_listbox_ContextualMenuAction(QAction* item);
    void densityData_Open(int index);
    bool densityData_ConstructContextualMenu(QMenu& menu);
    bool densityData_ContextualMenuAction(QAction* item);
    // The texts of the copy items, as built when the item is chosen.
    QString listCopyText(const QString& item) const;
    QString resultAreasCopyText(const QString& item) const;

    // ---- Measuring, computing, display and export ----
    void densityGet_Action(int index);
    void densityPaperGet_Action();
    void Calibrate_Action();
    void MeasCondButton_Action(int index);
    // One reading of the connected spectrophotometer into the columns of
    // `spectra` (0-2 M0-M2, 3 M3), the selected condition's spectrum left in
    // spectrumVector; false after a failure already reported.
    bool D_readSpectra(std::array<std::array<double, 36>, 4>& spectra, bool paper);
    // Reads patch `patch` of the current measurement into the data set in
    // force, stores, computes and shows it; a failed reading changes nothing.
    void D_input(int patch);
    void DM3_input(int patch);
    // Reads the paper of the data set in force; false when nothing changed.
    bool D_PAPERinput();
    // The instrument's density options in line with the window; false with
    // the user text in msg.
    bool D_FILTERsetup(std::string& msg);
    bool D_STDsetup(std::string& msg);
    bool D_WBASEsetup(std::string& msg);
    // The instrument's density standard for a status popup text.
    static std::string instrumentStandard(const std::string& popupText);
    void manageMeasCondButtons();
    void D_COMP(Integer test, Integer meas);
    void DM3_COMP(Integer test, Integer meas);
    void D_RECOMP(bool colours);
    void patchesAfresh();  // the previews for the screen the window is on, nothing else computed again
    void DM3_RECOMP(bool colours);
    void D_COMPcolor(Integer test, Integer meas, Integer patch, const std::array<double, 36>& spectrum);
    // The results of the M0/M1/M2 set, of the M3 set.
    void D_Display();
    void DM3_Display();
    // The display's options as the controls stand.
    DensityDisplay::Options displayOptions() const;
    // The Density Report of the M0/M1/M2 set, of the M3 set.
    void D_export();
    void DM3_export();
    void Export_Action();
    void redisplay();  // the display of the active data set

    // ---- Preview ----
    void ICCdisplayTransform_create();
    bool DisplayProfileChanged() override;
    const DisplayColour& displayColour() const { return display_; }
    void PatchCanvas_Paint(QPainter& g);
    // The swatches of the current test and measurement as painted.
    QImage patchImage() const;

    void OK_Action();
    void Help_Action();

    // Oval colours of the model's flags.
    void showStatusOvals();
    void showPaperOval();
    void showReferenceOval();

protected:
    void Event_Open() override;
    bool Event_CancelClose() override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class ToolWindow;
    Density();
    void createControls();
    void createTopRow();
    void createFilterGroup();
    void createPatchRow();
    void createMeasurementGroup();
    void createReferenceGroup();
    void createResultArea();
    void createButtonRow();
    void runOpenHandlers();
    // Set-up and calibration when due before a reading (`calibrated` tells
    // whether it ran); false ends the road.
    bool prepareReading(bool& calibrated);
    // The reflectance set-up of the instrument and data set in force.
    bool setUpReflectance(Measuring::Family f, std::string& msg);
    // D_COMP (or DM3_COMP) of the complete measurements of the given tests.
    void computeComplete(std::initializer_list<int> tests);
    void input(int patch, bool m3);
    // Places a control by the window coordinates of the control tables.
    void place(QWidget* control, int left, int top, int width, int height);
    // Turns a radio on and runs its handler, also when it was on already.
    void select(RadioButton* radio, const std::function<void()>& handler);
    void setPatchHelpTag();
    void showResults(const DataSet& set);
    // The scope question, the no-data message and the save of the report.
    void exportReport(const DataSet& set, DensityReport::Header header);
    int measured(Integer test, Integer meas, int patch) const;

    Integer test_ = 0;
    Integer nextSample_ = 0;
    DisplayColour display_;
    CopyMenu listMenu_;
    CopyMenu areaMenu_;
};
