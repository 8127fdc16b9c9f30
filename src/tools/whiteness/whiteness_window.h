// The Whiteness tool window: paper measured on the black backing, on the
// white backing and through a UV filter, the two backings checked and a new
// UV filter measured; whiteness and tint by three formulas, brightness,
// fluorescence and opacity (computed by whiteness_compute).
//
// Files: whiteness_window.cpp (lifecycle, instrument port, the stored UV
// filter), whiteness_controls.cpp (the control table and event wiring),
// whiteness_flags.cpp (instrument gating, title and next-input flags),
// whiteness_formula.cpp (formula menu and its saved choice),
// whiteness_canvas.cpp (curve points), whiteness_graph.cpp (the graph on
// the canvas, its read-out, grid menu and saved image),
// whiteness_export.cpp (the report), whiteness_filter_files.cpp (the
// UV-filter file saved and loaded), whiteness_history.cpp (what the window's
// history keeps besides the controls).
#pragma once
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVariant>
#include <array>
#include <functional>
#include <string>

#include "app/tool_window.h"
#include "app/widgets/canvas.h"
#include "app/widgets/check_box.h"
#include "app/widgets/control_array.h"
#include "app/widgets/next_input_flag.h"
#include "app/widgets/oval_light.h"
#include "app/widgets/popup_menu.h"
#include "app/widgets/radio_button.h"
#include "app/widgets/rectangle_box.h"
#include "app/widgets/text_field.h"
#include "instruments/instrument_panel.h"
#include "state/types.h"
#include "tools/whiteness/whiteness_compute.h"
#include "tools/whiteness/whiteness_filter_file.h"
#include "tools/whiteness/whiteness_graph_draw.h"
#include "tools/whiteness/whiteness_report.h"

class PollPause;

class Whiteness : public ToolWindow, public Instruments::ToolPort {
    Q_OBJECT
public:
    using Integer = GlobalVariables::Integer;
    static constexpr QRgb kRed = 0xFF0000;
    static constexpr QRgb kGreen = 0x00FF00;
    static constexpr QRgb kNameGreen = 0x00BF00;  // the filter name in use
    static inline const QString kDefaultFilterName = QStringLiteral("GamColor 1510 (default)");
    // The built-in UV filter, transmission 380-730 nm.
    static const std::array<double, 36> kDefaultFilter;

    // The single window, created and opened on first use.
    static Whiteness& instance();
    static bool exists();
    static Whiteness* existing();
    ~Whiteness() override;

    // ---- Controls ----
    QPushButton* Help = nullptr;
    QPushButton* Calibrate = nullptr;
    QPushButton* Export = nullptr;
    QPushButton* SaveImage = nullptr;
    QPushButton* OK = nullptr;
    Canvas* WhCanvas = nullptr;
    ControlArray<QLabel> WhText;             // 0-11
    ControlArray<QPushButton> Wh_getData;    // 0 on Bk, 1 on Wh, 2 w/filter
    ControlArray<TextField> WhData;          // 0-8
    PopupMenu* WhiteFormSel = nullptr;
    ControlArray<OvalLight> WhStatus;        // per paper input
    ControlArray<NextInputFlag> WhNextFlag;  // per paper input
    QGroupBox* Wh_BackingGroup = nullptr;
    ControlArray<QPushButton> Wh_getBacking;  // 0 Bk back., 1 Wh back., 2 new UV filter
    QPushButton* Wh_loadFilter = nullptr;
    QPushButton* Wh_saveFilter = nullptr;
    ControlArray<OvalLight> WhBackingStatus;
    ControlArray<QLabel> WhBackText;         // 0 black, 1 white backing
    TextField* WhBackField = nullptr;
    ControlArray<RadioButton> WhFilterButton;  // 0 external, 1 M2 mode
    QGroupBox* Wh_ShowGroup = nullptr;
    ControlArray<CheckBox> WhShowBox;        // curves 0-5
    ControlArray<QLabel> WhShowText;         // curves 0-5, 6 the wavelength
    ControlArray<RectangleBox> WhShowColor;  // curves 0-5
    ControlArray<QLabel> WhMsgText;          // 0-3
    QTimer* Wh_Timer = nullptr;
    QLabel* PaperWithFilterLabel = nullptr;

    // ---- State (kept while hidden) ----
    bool flagsLocked = false;
    Integer lastWh_button_ = 0;
    std::array<bool, 3> nextFlagsStatus{};
    bool StopWhTimer = false;
    std::array<std::array<double, 36>, 6> WhSpectrum{};
    bool FilterChangeDisabled = false;
    // Whether each paper input and each backing / filter reading is held
    // (the lamps show it; nothing reads a lamp's colour back).
    std::array<bool, 3> inputPresent{};
    std::array<bool, 3> backingPresent{};
    // What the stored paper readings give, and the results computed from them.
    WhitenessCompute::Inputs inputs;
    WhitenessCompute::Results results;
    // The Option key as the timer reads it; tests replace it.
    std::function<bool()> optionKeyDown;

    // ---- Instrument port ----
    Integer lastWh_button() const override { return lastWh_button_; }
    void pushMeasureButton(Integer index) override;
    void manageNextFlags(const std::string& state) override;
    void updateFlags(Integer index, bool force) override;
    void updateFlags() override { updateFlags(lastWh_button_, false); }
    QAbstractButton* measureButton() override;
    QAbstractButton* calibrateButton() override { return Calibrate; }

    // ---- Flags ----
    bool WhNextFlag_MouseDown(int index, bool contextual);
    void WhNextFlag_MouseUp(int index, int x, int y);
    // The paper input a click on flag `index` makes the target (the index stored as measured last).
    int flagTarget(int index) const;
    // The paper input a push of measure button `index` by the launcher takes.
    int routedInput(Integer index) const;

    void WhBackField_TextChange();
    bool cleaningFilterName_ = false;  // its rewrites raise the handler again
    static inline const QString kNoName = QStringLiteral("(no name)");
    static QString filterNameOf(const QString& typed);
    // The characters file names cannot hold.
    static constexpr QChar kNotAllowed[] = {u'/', u'\\', u'<', u'>', u'*', u'?', u':', u'|', u'"'};
    // Writes a filter name into its field in the given colour, shown from its
    // first character however wide it is (typing keeps its own caret).
    void showFilterName(const QString& name, QColor colour);

    // ---- Readings and results ----
    // Colorimetry of each paper input: [input][x, y, Y] and [input][L*, a*, b*].
    std::array<std::array<double, 3>, 3> Wh_xyY_2D65{}, Wh_Lab_2D65{}, Wh_xyY_2D50{}, Wh_Lab_2D50{};
    // Takes spectrumVector as paper input `index`.
    void Wh_input(int index);
    // ---- Measuring and calibration ----
    void Wh_getData_Action(int index);
    void Calibrate_Action();
    void Wh_getBacking_Action(int index);
    // Takes spectrumVector as the black (0) or white (1) backing or, over the white backing, a new UV filter (2).
    void Wh_inputBacking(int index);
    // The backing checks' figures: black Davg and range; white L*a*b* and L*C*h; white checkpoints.
    std::array<double, 2> Wh_BkBackingDens{};
    std::array<std::array<double, 3>, 2> Wh_WhBacking{};
    std::array<std::array<double, 3>, 8> Wh_WhBackingR{};
    bool Wh_FilterFromInstrument = false;
    void Wh_Compute();
    void Wh_ClearInput(int index);
    // Shows a stored range message in WhMsgText(0); its doubled ampersand, the
    // stored form of a label caption's one ampersand, shows as one.
    void showWhitenessMessage(const std::string& stored);

    // ---- Formula and UV-filter choice ----
    void WhiteFormSel_Open();
    void WhiteFormSel_Change();
    void WhiteFormSel_MouseEnter();
    void WhFilterButton_Action(int index);
    void setUVfilterGUI(Integer mode);
    void showFilterChoice();

    // ---- Graph ----
    // Curve points in layout units: [curve][0 x, 1 y][band].
    std::array<std::array<std::array<Integer, 36>, 2>, 6> WhSpectrumCanvas{};
    // Recomputes the points of one stored curve for the canvas's current size.
    void Wh_CanvasGen(int curve);
    // Paints the graph picture moved up by the canvas offset (whiteness_graph.cpp).
    void WhCanvas_Paint(QPainter& g);
    // The grid menu's flags (kept while hidden, not saved) and the last graph picture.
    WhitenessGraph::GridFlags gridFlags;
    QImage spectrumPict;
    // Mode 0 paints spectrumPict for the canvas; mode 1 asks the scale and saves an image.
    void spectrumDraw(int mode);
    // What the graph shows, read from the window now; `full` adds a saved image's texts.
    WhitenessGraph::Scene graphScene(bool full) const;
    void saveGraphImage(const QImage& picture, double scale);
    void WhCanvas_MouseMove(int x, int y);
    void WhCanvas_MouseExit();
    void SaveImage_Action();
    void connectGraph();

    // ---- Report and UV-filter file ----
    void Export_Action();
    void Wh_export();
    // What the report prints, read from the window and the globals now.
    WhitenessReport::Snapshot reportSnapshot() const;
    // The program's version, the time now and the connected instrument, for a file's header.
    WhitenessReport::Origin fileOrigin() const;
    void Wh_saveFilter_Action();
    void Wh_loadFilter_Action();
    WhitenessFilterFile::Snapshot filterSnapshot() const;
    // Makes a checked spectrum the UV filter named name: all steps or, on an error, none.
    void applyLoadedFilter(const std::array<double, 36>& filter, const std::string& name);
    // Runs steps that take a filter in; on an exception puts back everything
    // they may change and reports it. False when it did.
    bool withFilterRollback(const std::function<void()>& steps);

    // ---- History: what the window computed, kept with each step ----
    QVariant historyState() const;
    void putHistoryState(const QVariant& state);

    void Wh_Timer_Action();
    void OK_Action();
    void Help_Action();

protected:
    void Event_Open() override;
    bool Event_CancelClose() override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    friend class ToolWindow;
    Whiteness();
    void createControls();
    void place(QWidget* control, int left, int top, int width, int height);
    void measurePaper(int index, PollPause& pause);
};
