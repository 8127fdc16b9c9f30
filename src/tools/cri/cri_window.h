// The CRI tool window: a header strip (measure, tune and load buttons, the
// measurement list, the spectrum plot and nine header results), two metric
// slots that show the panes of the metrics chosen in the two metric menus
// (CIE 13.3, CQS, CRI2012, TM-30), and the command row at the bottom edge.
// Every pane control exists once, created at its placed horizontal position
// and hidden; the layout only moves controls vertically, shows them and
// sets the content height. The window keeps its spectra, never metrics: the
// checked list row is processed afresh whenever it is shown.
//
// Files: cri_window.cpp (lifecycle, flags), cri_controls.cpp (creation),
// cri_layout.cpp (metric panes), cri_list.cpp (measurement list),
// cri_display.cpp (processing, graded numbers, clearing and redrawing,
// patch colours), cri_graphs.cpp (the CIE 13.3, CQS and CRI2012 pictures
// and the spectrum plot), cri_canvases.cpp (patch clicks, the spectrum
// menu, the CIELAB range buttons), cri_tm30_pictures.cpp (the TM-30
// builders of both editions), cri_tm30_canvases.cpp (which TM-30 picture
// a canvas shows, the hue-bin menu, the TM-30 patch click), cri_input.cpp (measuring, tune,
// loading and drops), cri_reports.cpp (the report button, panels and pages),
// cri_history.cpp (what the window's history keeps besides the controls),
// cri_export.cpp (the one-file export), cri_export_action.cpp (the Export
// button), cri_export_separate.cpp (one file per row).
#pragma once
#include <QGroupBox>
#include <QItemSelection>
#include <QLabel>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "app/tool_window.h"
#include "app/widgets/check_box.h"
#include "app/widgets/control_array.h"
#include "app/widgets/list_box.h"
#include "app/widgets/oval.h"
#include "app/widgets/picture_canvas.h"
#include "app/widgets/popup_menu.h"
#include "app/widgets/radio_button.h"
#include "instruments/display/display_colour.h"
#include "state/types.h"
#include "tools/cri/cri_grading.h"
#include "tools/cri/cri_patch_colours.h"
#include "tools/cri/cri_plot_geometry.h"
#include "tools/cri/cri_processing.h"

class QFrame;
class QTextEdit;
class DropQueue;
class LoadProgress;
class TuneTimer;

class CRI : public ToolWindow {
    Q_OBJECT
public:
    using Integer = GlobalVariables::Integer;

    static CRI& instance();
    static bool exists();
    static CRI* existing();
    ~CRI() override;

    // Metric names: the metric menus' rows and the layout's vocabulary.
    static const QString kMetricCRI, kMetricCQS, kMetricCRI2012, kMetricTM30, kMetricHide;

    // ---- Header strip ----
    QPushButton* CRI_getData = nullptr;
    QPushButton* CRI_TuneButton = nullptr;
    QPushButton* CRI_loadData = nullptr;
    Oval* next_flag = nullptr;
    Oval* CRI_Status = nullptr;
    ListBox* MeasList = nullptr;
    PictureCanvas* spectrumCanvas = nullptr;
    ControlArray<QLabel> CRIheaderText;  // 0-4
    ControlArray<QLabel> HeaderResult;   // 0-8
    QFrame* Separator3 = nullptr;
    ControlArray<PopupMenu> CRI_Select;  // 0-3
    QFrame* HorSeparatorFixed = nullptr;
    QFrame* HorSeparatorMobile = nullptr;
    ControlArray<PopupMenu> MetricMenu;  // 0 upper, 1 lower

    // ---- CIE 13.3, CQS and CRI2012 panes ----
    ControlArray<QLabel> CRItext, CRIresultText;  // 0-3
    PictureCanvas* CRI_LabCan = nullptr;
    PictureCanvas* CRI_PatchCan = nullptr;
    PictureCanvas* CRI_BarCan = nullptr;
    QGroupBox* CRI_GroupBox = nullptr;
    ControlArray<RadioButton> CRI_LabButton;  // 0-2
    ControlArray<QLabel> CQStext, CQSresultText;  // 0-2
    PictureCanvas* CQS_LabCan = nullptr;
    PictureCanvas* CQS_PatchCan = nullptr;
    PictureCanvas* CQS_BarCan = nullptr;
    QLabel* CRI2012Text = nullptr;
    QLabel* CRI2012resultText = nullptr;
    PictureCanvas* CRI2012_JabCan = nullptr;
    PictureCanvas* CRI2012_PatchCan = nullptr;
    PictureCanvas* CRI2012_BarCan = nullptr;

    // ---- TM-30 pane ----
    PictureCanvas* TM3015_PatchCan = nullptr;
    QLabel* TM3015SampleText = nullptr;
    ControlArray<QLabel> TM3015text, TM3015resultText;  // 0-3
    QGroupBox* TM3015_GroupBox = nullptr;
    ControlArray<RadioButton> TM3015_ShowButton;  // 0 "Chroma + Ri", 1 "Patches"
    PictureCanvas* TM3015_JabCan = nullptr;
    PictureCanvas* TM3015_BarCan = nullptr;
    PictureCanvas* TM3015_RgRfCan = nullptr;
    QGroupBox* TM3015_GroupBox2 = nullptr;
    ControlArray<RadioButton> TM30_VersionButton;  // 0 "TM-30-20", 1 "TM-30-15"
    CheckBox* TM3015_ShowTypes = nullptr;
    PictureCanvas* TM3015_CVGcan = nullptr;
    PictureCanvas* TM3015_BinBarCan = nullptr;
    QLabel* TM3018_PerfLabel = nullptr;
    QLabel* TM3018_PerfArea = nullptr;

    // ---- Command row and timers ----
    QPushButton* Calibrate = nullptr;
    QPushButton* Export = nullptr;
    QPushButton* ReportsButton = nullptr;
    QPushButton* Help = nullptr;
    QPushButton* OK = nullptr;
    TuneTimer* CRI_TuneTimer = nullptr;
    DropQueue* DropTimer = nullptr;

    // ---- Data ----
    // 71 × (SAMPLES_Number + 1): column r the spectrum of list row r, the
    // last column the free slot of the next reading.
    Array2D<double> SAMPLES_spectrum5nm{71, 1};
    Integer SAMPLES_Number = 0;
    // The processed row: the results of the spectrum processed last.
    CRIProcessing::ProcessedRow processed;
    // The row whose spectrum processed holds: the lamp shown, which the
    // window's history keeps, so that another lamp shown starts it anew.
    Integer processedRow_ = -1;
    // The row processMeasList shows: the current row when selected, else the last selected one.
    int rowToShow() const;
    std::string RefPatch_Name;
    CRIProcessing::Spectrum5nm RefPatch_spectra{};
    CRIGrading::DesignIntent TM3018_Cat{"-", "-", "-"};

    // Display colours and gamut marks of the patches and hue bins.
    CRIPatches::PatchColours<15> CRI_RGB, CQS_RGB;
    CRIPatches::PatchColours<17> CRI2012_RGB;
    CRIPatches::PatchColours<99> TM3015_RGB, TM3018_RGB;
    CRIPatches::BinColours TM3015_RGBbin{}, TM3018_RGBbin{};

    // Graph pictures, each replaced whole by its builder; the backgrounds
    // are drawn once when the window opens.
    QImage spectrumPict, CRI_LabPict, CQS_LabPict, CRI2012_JabPict;
    QImage CRI_PatchPict, CQS_PatchPict, CRI2012_PatchPict;
    QImage CRI_BarPict, CQS_BarPict, CRI2012_BarPict;
    QImage LabCanvasBack, JabCanvasBack;
    // TM-30: both editions, each canvas shows the edition (and, on the
    // hue-bin canvas, the view) that the preferences name.
    QImage Jab2CanvasBack, CVGcanvasBack;
    QImage TM3015_PatchPict, TM3015_JabPict, TM3015_BarPict, TM3015_RgRfPict, TM3015_CVGpict;
    QImage TM3015_BinBarPict, TM3015_ChromaPict, TM3015_HuePict;
    QImage TM3018_PatchPict, TM3018_JabPict, TM3018_BarPict, TM3018_RgRfPict, TM3018_CVGpict;
    QImage TM3018_BinBarPict, TM3018_ChromaPict, TM3018_HuePict;
    // TM-30-20 report panels, each replaced by its builder on every report.
    QImage TM3018_spectrumPictRPT, TM3018_CVGpictRPT, TM3018_ChromaPictRPT, TM3018_HuePictRPT;
    QImage TM3018_BinBarPictRPT, TM3018_BarPictRPT, TM3018_xyuvPictRPT, TM3018_CRIdataRPT;
    // Set by the report selector's Cancel and the export options' OK and Cancel.
    bool CRI_reportCancel = false;
    bool CRI_exportCancel = false;
    // 10 nm exports: smooth the 5 nm spectrum (true) or take every second value.
    bool PrefCRI_ResampleBW = false;

    // ---- Tool-window protocol ----
    QAbstractButton* measureButton() override { return CRI_getData; }
    QAbstractButton* calibrateButton() override { return Calibrate; }
    QAbstractButton* tuneButton() override { return CRI_TuneButton; }
    // The tune button may be disabled (the instrument went away) while tuning.
    void stopTune() override { CRI_TuneButton_Action(); }
    void manageNextFlags(const std::string& onOff) override;
    void updateFlags() override;
    int contentHeight() const;

    // ---- Layout ----
    void LayoutClear();
    void LayoutSet(const QString& upper, const QString& lower);
    void showTM30Version();
    void MetricMenu_Open(PopupMenu& menu);
    void MetricMenu_Change(PopupMenu& menu);
    void TM3015_ShowButton_Open(RadioButton& button);
    void TM3015_ShowButton_Action(RadioButton& button);
    void TM30_VersionButton_Open(RadioButton& button);
    void TM30_VersionButton_Action(RadioButton& button);
    void CRI_LabButton_Open(RadioButton& button);
    void CRI_LabButton_Action(RadioButton& button);

    // ---- Measurement list ----
    void MeasList_Open();
    // The "#" column widened (or narrowed back) as the row count gains or loses a digit.
    void fitNumberColumn();
    bool MeasList_MouseDown(int x, int y);
    bool MeasList_CellClick(int row, int column, int x, int y);
    bool MeasList_CellKeyDown(int row, int column, const QString& key);
    void MeasList_CellLostFocus(int row, int column);
    bool MeasList_KeyDown(const QString& key);
    void processMeasList();
    void deleteSelectedRows();
    void deleteAllRows();
    void renameRows();
    // Appends the spectrum of the free column as a new checked row.
    void appendRow(const QString& name);

    // ---- Processing and display ----
    bool input_PROCESS(Integer row);
    // The message and red light of a spectrum refused for its illuminance.
    void refuseDimSpectrum();
    void displayUpdate();
    void displayClear();
    void displayGraphsUpdate();
    void displayRGB();
    void TM3018_categorize(CRIGrading::DesignIntent& cat) const;
    double input_Yrange() const;
    void Build_spectrumPict();
    void Build_LabCanvasBack();
    void Build_JabCanvasBack();
    void Build_CRI_LabPict();
    void Build_CQS_LabPict();
    void Build_CRI2012_JabPict();
    void Build_CRI_PatchPict();
    void Build_CQS_PatchPict();
    void Build_CRI2012_PatchPict();
    void Build_CRI_BarPict();
    void Build_CQS_BarPict();
    void Build_CRI2012_BarPict();
    void Build_Jab2CanvasBack();
    void Build_CVGcanvasBack();
    void Build_TM3015_PatchPict();
    void Build_TM3018_PatchPict();
    void Build_TM3015_JabPict();
    void Build_TM3018_JabPict();
    void Build_TM3015_BarPict();
    void Build_TM3018_BarPict();
    void Build_TM3015_BinBarPict();
    void Build_TM3018_BinBarPict();
    void Build_TM3015_ChromaPict();
    void Build_TM3018_ChromaPict();
    void Build_TM3015_HuePict();
    void Build_TM3018_HuePict();
    void Build_TM3015_CVGpict();
    void Build_TM3018_CVGpict();
    void Build_TM3015_RgRfPict();
    void Build_TM3018_RgRfPict();
    // The picture a TM-30 canvas shows now (null: it shows nothing), and
    // every TM-30 canvas given its picture.
    const QImage& TM30Picture(const PictureCanvas* canvas) const;
    void showTM30Pictures();
    // The hue-bin chart's menu (views and shift-chart scales) and the
    // TM-30 patch click (true: no spectrum held, nothing done).
    bool TM3015_BinBarCan_ConstructContextualMenu(QMenu& base, int x, int y);
    bool TM3015_BinBarCan_ContextualMenuAction(QAction* item);
    bool TM3015_PatchCan_MouseDown(int x, int y);
    // Patch clicks (true: no spectrum held, nothing done), the spectrum
    // plot's reference menu.
    bool CRI_PatchCan_MouseDown(int x, int y);
    bool CQS_PatchCan_MouseDown(int x, int y);
    bool CRI2012_PatchCan_MouseDown(int x, int y);
    bool spectrumCanvas_ConstructContextualMenu(QMenu& base, int x, int y);
    bool spectrumCanvas_ContextualMenuAction(QAction* item);
    void CRI_Select_Open(PopupMenu& menu);
    void CRI_Select_Change(PopupMenu& menu);
    // The text of a header quantity of the processed row ("Duv", "LER" ...).
    QString headerValue(const QString& quantity) const;

    // ---- TM-30-20 reports (cri_reports.cpp) ----
    void ReportsButton_Action();
    void Build_TM3018_spectrumPictRPT();
    void Build_TM3018_CVGpictRPT();
    void Build_TM3018_ChromaPictRPT();
    void Build_TM3018_HuePictRPT();
    void Build_TM3018_BinBarPictRPT();
    void Build_TM3018_BarPictRPT();
    void Build_TM3018_xyuvDataRPT();
    void Build_TM3018_CRIdataRPT();
    void report_TM3018_Simple();
    void report_TM3018_Intermediate();
    void report_TM3018_Full();

    // ---- Export (cri_export.cpp) ----
    // The chosen rows into one CGATS.17 or tab-text file chosen in a save
    // dialog; true when the file was written. The window's results and
    // spectra are not touched. The name is asked first; the rows are then
    // processed under a progress whose Cancel writes nothing (false).
    bool export_CRI_OneFile();
    // The rows an export writes, in list order: all, or the selected and ticked ones.
    std::vector<int> exportRows() const;
    // The Export button: options dialog, row check, then the writers the
    // file option asks for (cri_export_action.cpp).
    void Export_Action();
    // One CGATS.17 file per chosen row in a folder asked once; true when
    // every chosen row was written (cri_export_separate.cpp).
    bool export_CRI_CGATS();
    // One readable text report per chosen row, on the same run.
    bool export_CRI_PlainText();
    // The shared separate-file run: rowText gives a row's whole file text.
    using RowText = std::function<std::string(const std::string& name, const CRIProcessing::ProcessedRow& row,
                                              const CRIGrading::DesignIntent& levels)>;
    bool exportSeparateFiles(const RowText& rowText);

    // ---- Input ----
    void CRI_getData_Action();
    void CRI_TuneButton_Action();
    void CRI_TuneTimer_Action();
    void TuneReset();
    void Calibrate_Action();
    void CRI_loadData_Action();
    // Takes a drop on the list or the Load button.
    bool dropFiles(const QList<QUrl>& urls);
    void setStatus(QRgb colour);
    // Whether the measure button was enabled when the pending drop came.
    bool InputWasEnabled = false;

    void OK_Action();
    void Help_Action();
    // The display profile under the window and its transforms.
    const DisplayColour& displayColour() const { return display_; }
    bool DisplayProfileChanged() override;
    // A move that has not come to rest yet: the profile under the window is read once it has.
    bool moveSettling() const { return moveSettle_.isActive(); }
    // Both display transforms built anew, as a pair, from the kept profile.
    void ICCdisplayTransform_create() { display_.rebuildTransforms(); }

protected:
    void Event_Open() override;
    void moveEvent(QMoveEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    friend class ToolWindow;
    CRI();
    void createControls();
    void createHeader();
    void createRegularPanes();
    void createTM30Pane();
    void createCommandRow();
    void placeCommandRow();
    void setContentHeight(int height);
    void placeRegularPane(const QString& metric, int origin);
    void placeTM30Pane(int origin);
    bool sameAsStored() const;
    // What the window keeps in its history besides its controls (cri_history.cpp).
    QVariant historyState() const;
    void putHistoryState(const QVariant& state);
    // The four selectable header results as shown (text, colour, weight), and put back.
    QVariantList selectableHeader() const;
    void putSelectableHeader(const QVariantList& header);
    int checkedRow() const;
    void checkOnly(int row);
    void editName(int row);
    bool pressOnRow(int row, int column);
    QString defaultName(int row) const;
    void setPatchHelpTags();
    void wireGraphCanvases();
    void wireTM30Canvases();
    void buildAllPictures();
    void applyGraded(QLabel& label, const CRIGrading::Graded& g);
    void writeDesignIntent(bool coloured);
    bool patchClick(const CRIPlot::PatchGrid& grid, int x, int y, const std::function<std::string(int)>& name,
                    const std::function<double(int j, int s)>& reflectance);
    void wireDropQueue();
    bool overDropTarget(QPoint windowPos) const;
    // The spectra of the file just imported as new rows; false when the
    // user cancelled (the rows of the file are then still in the list).
    bool addImportedSpectra(const std::string& baseName, LoadProgress& progress);
    // The progress of a load (one file) or of a whole drop (its files one
    // after the other), made for the first file that is read.
    void progressFor(const std::string& fileName);
    std::unique_ptr<LoadProgress> loadProgress_;
    // Appends a row for the spectrum in the free column without the
    // per-row list upkeep, growing the store by doubling; finishAppending
    // does the upkeep once for the rows from firstRow on, calling step
    // between its pieces.
    void appendLoadedRow(const QString& name);
    void finishAppending(int firstRow, const std::function<void()>& step);
    // The store resized to `columns` spectra, a large one in steps.
    void resizeStore(std::size_t columns, const std::function<void()>& step);
    // What a load may change, kept when it starts and put back on Cancel.
    struct LoadStart {
        Integer rows = 0;
        Array2D<double> spectra;
        QItemSelection selection;
        int checked = -1;
        int current = -1;  // the list's current row
        CRIProcessing::ProcessedRow processed;
        Integer processedRow = -1;
        QRgb status = 0;
    };
    void keepLoadStart();
    void restoreLoadStart();
    std::unique_ptr<LoadStart> loadStart_;
    bool loadCancelled_ = false;  // a drop's load was cancelled: its remaining files are skipped
    Integer rowsBeforeDrop_ = 0;  // rows when a drop started: redraw at its end when it added any
    void loadDroppedFile(const QString& path);
    void stopTuneAfterFailure(const std::string& text);
    int numberDigits_ = 0;  // of the row count the "#" column is sized for
    DisplayColour display_;
    QTimer moveSettle_;  // reads the profile once a move has come to rest
};
