// The Graph tool window: two spectra, S1 and S2, measured with an i1Pro-family
// instrument in emission, ambient, reflectance (M0-M3) or flash mode, plotted
// with their colorimetry, photometry, patches and colour difference, the
// values under the pointer, and the choices kept between runs.
//
// Files: graph_window.cpp (lifecycle, packed state, selectors, instrument
// port and next-input flags), graph_controls.cpp (creation of the 74
// controls), graph_measure.cpp (measuring, clearing and calibration),
// graph_math.cpp (scales, magnification, recomputation, colour difference,
// patch colours, spectrum math), graph_plot.cpp (the plots, image saving,
// the readout and the patch canvas), graph_plot_menu.cpp (the grid menus),
// graph_copy.cpp (the data texts' copy menu and the colour space),
// graph_export_window.cpp (the data file), graph_history.cpp (what the
// window's history keeps besides the controls), graph_model.*,
// graph_spectrum_math.* and graph_export.* (the pure rules).
#pragma once
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVariant>
#include <array>
#include <string>

#include "app/tool_window.h"
#include "app/widgets/canvas.h"
#include "app/widgets/check_box.h"
#include "app/widgets/control_array.h"
#include "app/widgets/copy_menu.h"
#include "app/widgets/next_input_flag.h"
#include "app/widgets/oval_light.h"
#include "app/widgets/popup_menu.h"
#include "app/widgets/radio_button.h"
#include "app/widgets/rectangle_box.h"
#include "app/widgets/text_field.h"
#include "app/widgets/up_down_arrows.h"
#include "instruments/display/display_colour.h"
#include "instruments/instrument_panel.h"
#include "tools/graph/graph_export.h"
#include "tools/graph/graph_model.h"

class Graph : public ToolWindow, public Instruments::ToolPort {
    Q_OBJECT
public:
    using Integer = GlobalVariables::Integer;

    // The most a plot's magnification arrows double to.
    static constexpr double kMaxMagnification = 64;

    // The single window, created and opened on first use.
    static Graph& instance();
    static bool exists();
    static Graph* existing();
    ~Graph() override;

    // ---- Controls ----
    QPushButton* Help = nullptr;
    QPushButton* Calibrate = nullptr;
    QPushButton* Export = nullptr;
    QPushButton* SaveImage = nullptr;
    QPushButton* OK = nullptr;
    QGroupBox* GraphSampleGroup = nullptr;
    PopupMenu* Graph_modeSel = nullptr;
    ControlArray<QLabel> GraphGenText;         // 0 "Mode:", 1 "Name:", 2 "L*a*b*:", 3 "Ref. Illum."
    ControlArray<RadioButton> MeasCondButton;  // M0-M3
    QGroupBox* GraphSpaceGroup = nullptr;
    PopupMenu* Graph_illSel = nullptr;
    ControlArray<RadioButton> GraphObserver;  // 0 "2 deg.", 1 "10 deg."
    Canvas* spCan = nullptr;
    PopupMenu* GraphList = nullptr;
    ControlArray<QPushButton> GraphGetData;  // S1, S2
    ControlArray<TextField> GraphData;       // 0-3 data lines, 4 difference, 5 reference
    ControlArray<QLabel> GraphText;          // 0, 1, 4, 5, 6, 7, 9, 10
    ControlArray<OvalLight> GraphStatus;
    QGroupBox* GraphScaleGroup1 = nullptr;
    ControlArray<RadioButton> GraphScale;  // 2k "Abs.", 2k + 1 "Nor." of plot k
    ControlArray<RectangleBox> GraphPatch;  // 2, 3, 4
    ControlArray<UpDownArrows> S_YmagArrow;  // 0 S1, 1 S2, 2 math
    QGroupBox* GraphScaleGroup2 = nullptr;
    PopupMenu* GraphDeltaSel = nullptr;
    Canvas* mathCan = nullptr;
    ControlArray<RadioButton> graphMath;  // 0-7
    QGroupBox* GraphScaleGroup3 = nullptr;
    CheckBox* GraphMathAdapt = nullptr;
    ControlArray<NextInputFlag> nextGraph_flag;
    PopupMenu* Graph_vsSel = nullptr;
    ControlArray<QLabel> GraphInputText;
    ControlArray<TextField> GraphSampleName;
    QTimer* Graph_Timer = nullptr;
    Canvas* PatchCanvas = nullptr;

    // ---- Data ----
    GraphModel::GraphData data;
    std::array<unsigned, 6> GraphPatchColor{};
    std::array<unsigned, 6> GraphClipColor{};
    std::array<std::string, 6> Graph_clip;
    std::array<std::string, 4> GraphMathData;
    // The math's result texts as the computation wrote them into GraphText 9
    // and 10; the pointer over the plot rewrites the labels for a while, which
    // changes nothing the window's history keeps.
    std::array<QString, 2> mathTexts_;
    bool flagsLocked = false;
    std::array<bool, 2> nextFlagsStatus{};
    bool StopGraphTimer = false;
    bool Graph_gridSpHor = true, Graph_gridSpHorSecond = false, Graph_gridSpVer = true, Graph_gridSpY1 = false;
    bool Graph_gridMathHor = true, Graph_gridMathHorSecond = false, Graph_gridMathVer = true, Graph_gridMathY1 = false;
    QImage spectrumPict;

    // ---- Instrument port ----
    Integer lastGraph_side() const override { return lastSide_; }
    void BuildModeSelMenu() override;
    void updateFlags(Integer side, bool force) override;
    void updateFlags() override { updateFlags(lastSide_, false); }
    void manageNextFlags(const std::string& onOff) override;
    void pushMeasureButton(Integer index) override;
    QAbstractButton* measureButton() override;
    QAbstractButton* calibrateButton() override { return Calibrate; }
    bool DisplayProfileChanged() override;

    // ---- Selectors and buttons ----
    void Graph_modeSel_Change();
    void MeasCondButton_Action(int index);
    void manageMeasCondButtons();
    void Graph_illSel_Change();
    void GraphObserver_Action(int index);
    void GraphList_Change();
    void GraphDeltaSel_Change();
    void GraphSampleName_TextChange(int index);
    bool cleaningName_ = false;
    // A sample name as the person's editing ends: cleaned, "sample" 1 or 2 when empty.
    static QString finishedSampleName(const QString& typed, int index);
    void Help_Action();
    void OK_Action();
    void Export_Action();
    void GRAPHexport();
    // The packed control state of the controls as they stand.
    std::string packedState() const;

    // ---- History: what the window computed, kept with each step ----
    QVariant historyState() const;
    void putHistoryState(const QVariant& state);

    // ---- Next-input flags ----
    void nextGraph_flag_Click(int index);
    void nextGraph_flag_Lock();

    // ---- Measuring ----
    void GraphGetData_Action(int side);
    void Calibrate_Action();
    void Graph_Timer_Action();
    void clearSide(int side);
    void GRAPH_input(Integer side);
    // Whether a side holds a reading (its kind is not empty).
    bool hasSample(int side) const;
    // The option key as the timer reads it; tests replace it.
    std::function<bool()> optionKeyDown;

    // ---- Scales, recomputation and colours ----
    void GraphScale_Action(int index);
    void S_YmagArrow_Step(int index, bool up);
    // A magnification set by a screen reader: one the arrows reach (a power
    // of two within 1 to kMaxMagnification), taken; false for any other.
    bool S_YmagArrow_Take(int index, double to);
    void magnify(int index, double to);
    void GRAPH_COMP();
    void GRAPH_DeltaE();
    void GRAPH_COMPcolor(int side, const std::string& modeWord);
    void GRAPH_RECOMPcolor();
    void patchColours();  // each side's patch for the screen the window is on
    void setMathOptions();
    void spectrumMath();
    void graphMath_Action();
    void GraphMathAdapt_Action();
    // The selected graphMath row.
    int mathChoice() const;
    void showMathControls();
    void mathPatch();
    void displayPatch(int index);
    void spectrumRecalc(int row);
    void ICCdisplayTransform_create();
    // The reading settings of the controls as they stand.
    GraphModel::ReadingSetup readingSetup(Integer mode) const;
    Integer observer() const;
    // The mode of a measured side by its kind; -1 for none.
    Integer sideMode(int side) const;

    // ---- Plots and readout ----
    void spectrumDraw(int mode);
    void spCan_MouseMove(int x, int y);
    void spCan_MouseExit();
    void mathCan_MouseMove(int x, int y);
    void mathCan_MouseExit();
    // The grid menu of a plot (0 the sample plot, 1 the math plot).
    bool plotMenu_Construct(int plot, QMenu& menu);
    bool plotMenu_Action(int plot, QAction* item);
    // The plots as one picture, as "Save image..." writes it.
    QImage plotsImage() const;
    void saveImage();
    // What the data file reads of the window.
    GraphExport::Snapshot exportSnapshot() const;

    // ---- Data-text copy menu ----
    bool GraphData_ConstructContextualMenu(int index, QMenu& menu);
    bool GraphData_ContextualMenuAction(QAction* item);
    // The text the copy item of data line index puts on the clipboard.
    QString dataCopyText(int index) const;

    const DisplayColour& displayColour() const { return display_; }

protected:
    void Event_Open() override;
    bool Event_CancelClose() override;
    void moveEvent(QMoveEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    friend class ToolWindow;
    Graph();
    void createControls();
    void runOpenHandlers();
    void place(QWidget* control, int left, int top, int width, int height);
    void paintPatches(QPainter& g);
    // The side's kind in the model and its title rendered from it.
    void setKind(int side, const std::string& kind);
    Integer lastSide_ = 0;
    DisplayColour display_;
    CopyMenu copyMenu_;
};
