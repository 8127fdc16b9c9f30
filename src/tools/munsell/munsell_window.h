// The Munsell tool window: typed R'G'B' of a working space and typed L*a*b*
// of an illuminant converted to Munsell notation, and a typed notation to
// L*a*b* and R'G'B', with validation, stepping arrows, the hue-family menu,
// automatic input, insert and copy menus, the difference of the typed and
// the converted L*a*b*, colour-managed patches, and the measured samples
// (M0, M1, M2 under C/2°) with their results table and the export.
//
// Files: munsell_window.cpp (lifecycle, instrument port, flags, buttons),
// munsell_controls.cpp (the layout), munsell_input.cpp (entry fields, their
// checks and number rules), munsell_steps.cpp (arrows and hue menu),
// munsell_menus.cpp (context menus), munsell_insert.cpp (insertion, auto-
// input, colour difference, custom rows), munsell_conversion.cpp (choices and
// conversions), munsell_patches.cpp (display transform and patches),
// munsell_measure.cpp (measuring, calibrating, the measured conversion),
// munsell_export.cpp ("Save to file..."), munsell_history.cpp (what the
// window's history keeps besides the controls); munsell_text.* holds the
// pure number and copy-text rules, munsell_export_text.* the export's texts.
#pragma once
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVariant>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/tool_window.h"
#include "app/widgets/canvas.h"
#include "app/widgets/check_box.h"
#include "app/widgets/control_array.h"
#include "app/widgets/label.h"
#include "app/widgets/copy_menu.h"
#include "app/widgets/line_control.h"
#include "app/widgets/oval.h"
#include "app/widgets/oval_light.h"
#include "app/widgets/popup_menu.h"
#include "app/widgets/radio_button.h"
#include "app/widgets/text_field.h"
#include "app/widgets/up_down_arrows.h"
#include "app/measuring_sequence.h"
#include "colour/munsell_notation.h"
#include "tools/munsell/munsell_export_text.h"
#include "instruments/display/display_colour.h"
#include "instruments/instrument_panel.h"
#include "state/types.h"

class QMenu;
class PollPause;
class QAction;

class Munsell : public ToolWindow, public Instruments::ToolPort {
    Q_OBJECT
public:
    using Integer = GlobalVariables::Integer;

    // The single window, created and opened on first use.
    static Munsell& instance();
    static bool exists();
    static Munsell* existing();
    // The window's links at start: the start-up's "Munsell data" notice and
    // the custom-space dialog's refresh of the custom rows.
    static void install();
    ~Munsell() override;

    // ---- Controls ----
    QPushButton* MunsellGet = nullptr;
    OvalLight* MunsellStatus = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Help = nullptr;
    QPushButton* Calibrate = nullptr;
    Oval* next_flag = nullptr;
    ControlArray<QLabel> MunsellText;       // 0-27
    QPushButton* Export = nullptr;
    Canvas* PatchCanvas = nullptr;
    PopupMenu* RGBspaceList = nullptr;
    ControlArray<TextField> RGBbox;         // R, G, B
    ControlArray<TextField> HVC1out;        // hue, value, chroma from RGB
    Canvas* PatchCanvas1 = nullptr;
    ControlArray<LineControl> ZoneSeparator;  // 0-5
    ControlArray<TextField> LabBox;         // L*, a*, b*
    PopupMenu* illuminSel = nullptr;
    ControlArray<TextField> HVC2out;        // hue, value, chroma from L*a*b*
    Canvas* PatchCanvas2 = nullptr;
    ControlArray<TextField> HVCbox;         // hue number, value, chroma
    ControlArray<UpDownArrows> HVCarrows;
    PopupMenu* HueMenu = nullptr;
    Canvas* PatchCanvas3 = nullptr;
    ControlArray<TextField> RGBout;
    ControlArray<TextField> LabOut;
    QLabel* LabIllumLabel = nullptr;
    QLabel* RGBspaceLabel = nullptr;
    ControlArray<UpDownArrows> RGBArrows;
    QGroupBox* InsertLabBox = nullptr;
    ControlArray<CheckBox> AutoInputBox;    // 0 RGB, 1 L*a*b*
    ControlArray<QPushButton> InsertButton;  // 0 "Get RGB", 1 "Get L*a*b*"
    QGroupBox* InsertRGBbox = nullptr;
    ControlArray<TextField> MunsellData;    // M0, M1, M2
    ControlArray<Label> DeltaText;          // 0-8
    ControlArray<RadioButton> UnitsButton;  // 0 "HVC", 1 "L*a*b* Ill-C"
    ControlArray<QLabel> NaC_label;         // 1, 2, 3

    // ---- State ----
    std::string Munsell_MeasCond;
    std::array<Integer, 3> RGBin{};
    std::array<double, 3> LABin{};
    std::array<double, 3> HVCin{};
    std::array<double, 3> RGB_display1{}, RGB_display2{}, RGB_display3{};
    std::string RGB_clip1, RGB_clip2, RGB_clip3;
    QRgb RGB_clipColor1 = 0, RGB_clipColor2 = 0, RGB_clipColor3 = 0;
    Colour::MunsellNotation::Table table;  // H100VC_data with its value groups
    std::array<std::string, 11> HueNamesArray;
    std::array<std::string, 11> HueFindArray;
    std::array<std::array<double, 3>, 3> LABinMx{};       // [L*, a*, b*][condition]
    std::array<std::array<std::string, 3>, 3> HVCoutMx;  // [hue, value, chroma][condition]
    std::array<std::array<double, 36>, 3> SPECTRUMin{};  // reflectance 380-730 nm per condition
    std::array<QRgb, 3> RGB_displayMx{};
    std::array<std::string, 3> RGB_clipMx;
    std::array<QRgb, 3> RGB_clipColorMx{};
    // The instrument that took the measurement held: name, serial, calibration standard.
    std::string measuredInstrument, measuredSerial, measuredCalStandard;
    // Whether the measurement held names condition c (0 M0, 1 M1, 2 M2).
    bool conditionHeld(int c) const;

    // ---- Instrument port ----
    void manageNextFlags(const std::string& state) override;
    void updateFlags() override;
    void pushMeasureButton(Integer index) override;
    QAbstractButton* measureButton() override { return MunsellGet; }
    QAbstractButton* calibrateButton() override { return Calibrate; }
    bool DisplayProfileChanged() override;

    // ---- Buttons ----
    void OK_Action();
    void Help_Action();
    void MunsellGet_Action();
    void Calibrate_Action();
    void Export_Action();
    void next_flag_MouseEnter();
    void next_flag_MouseExit();

    // ---- Choices ----
    void RGBspaceList_Open();
    void RGBspaceList_Change();
    void illuminSel_Open();
    void illuminSel_Change();
    void UnitsButton_Open(int index);
    void UnitsButton_Action(int index);
    void NaC_label_Open(int index);

    // ---- Entry fields ----
    void RGBbox_Open(int index);
    void RGBbox_GotFocus(int index);
    void RGBbox_LostFocus(int index);
    void RGBbox_TextChange(int index);
    void LabBox_Open(int index);
    void LabBox_GotFocus(int index);
    void LabBox_LostFocus(int index);
    void LabBox_TextChange(int index);
    void HVCbox_Open(int index);
    void HVCbox_GotFocus(int index);
    void HVCbox_LostFocus(int index);
    void HVCbox_TextChange(int index);
    void resultField_Open(TextField& field);  // HVC1out, HVC2out, RGBout, LabOut
    void MunsellData_Open(int index);
    // Checks and cleans text for a box; typedCaret is the caret in the typed
    // text, and the result the caret in the written text; edited: the person
    // edited the box's text, so digits it cannot show are refused, not
    // rounded (see GlobalVariables::Validate).
    Integer ValidateDataIn(std::string& text, float minimum, float maximum, Integer digits, Integer& limitFlag,
                           Integer typedCaret, bool edited = false);
    std::string DecSepCheck() const;
    std::string CustomFormat(double x, Integer digits) const;
    double ChromaMax(const std::string& family) const;

    // ---- Arrows and hue menu ----
    void HVCarrows_Up(int index);
    void HVCarrows_Down(int index);
    void RGBArrows_Up(int index);
    void RGBArrows_Down(int index);
    void HueMenu_Open();
    void HueMenu_Change();

    // ---- Context menus: true shows the menu, the actions answer false ----
    bool RGBbox_ConstructContextualMenu(QMenu& base);
    bool RGBbox_ContextualMenuAction(QAction* item);
    bool LabBox_ConstructContextualMenu(QMenu& base);
    bool LabBox_ContextualMenuAction(QAction* item);
    bool HVCbox_ConstructContextualMenu(QMenu& base);
    bool HVCbox_ContextualMenuAction(QAction* item);
    bool HVC1out_ConstructContextualMenu(QMenu& base);
    bool HVC1out_ContextualMenuAction(QAction* item);
    bool HVC2out_ConstructContextualMenu(QMenu& base);
    bool HVC2out_ContextualMenuAction(QAction* item);
    bool RGBout_ConstructContextualMenu(QMenu& base);
    bool RGBout_ContextualMenuAction(QAction* item);
    bool LabOut_ConstructContextualMenu(QMenu& base);
    bool LabOut_ContextualMenuAction(QAction* item);
    bool DeltaText_ConstructContextualMenu(int index, QMenu& base);
    bool DeltaText_ContextualMenuAction(QAction* item);
    bool MunsellData_ConstructContextualMenu(int index, QMenu& base);
    bool MunsellData_ContextualMenuAction(QAction* item);
    void DeltaText_Open(int index);

    // ---- Insertion, auto-input, difference, custom rows ----
    void Insert_LabRGB();
    void Insert_HVC(const std::string& source);
    void InsertButton_Action(int index);
    void AutoInputBox_Action(int index);
    void Delta_Munsell();
    void CustomRefresh();

    // ---- Conversions ----
    void Munsell_ReorderHVC();
    void RGBprime2HVC();
    void Lab2HVC();
    void Munsell_HVC2Lab();
    Colour::MunsellNotation::Result notationColour() const;
    void noNotationPatch();
    void patchesAfresh();  // the conversion patches for the screen the window is on
    void Munsell_HVC2RGB(const std::array<double, 3>& xyzC);
    void Munsell_display();
    void Munsell_input();

    // ---- Export ----
    void Munsell_export();
    MunsellExport::Measured measuredSnapshot() const;
    MunsellExport::Typed typedSnapshot() const;

    // ---- Display transform and patches ----
    void ICCdisplayTransform_create();
    void Munsell_COMPcolor(const std::array<double, 36>& spectrum, QRgb& colour, std::string& mark, QRgb& markColour);
    const DisplayColour& display() const { return display_; }
    // The patch of a canvas as painted: 1, 2, 3 the input patches, 0 the measured one.
    QImage patchImage(int canvas) const;
    bool hasDisplayTransform() const;

    // ---- History: what the window computed, kept with each step ----
    QVariant historyState() const;
    void putHistoryState(const QVariant& state);

    // Nesting of the chained change handlers; a deeper chain is cut off.
    static constexpr int kMaxDepth = 32;

protected:
    void Event_Open() override;
    void moveEvent(QMoveEvent* event) override;

private:
    friend class ToolWindow;
    Munsell();
    void measure(PollPause& pause);
    void createControls();
    void place(QWidget* control, int left, int top, int width, int height);
    void runOpenHandlers();
    void keepHistory();
    void setPatchHelpTag();
    // Display colour, mark and mark colour of a colour under its white.
    void applyPatch(int canvas, const std::array<double, 3>& xyz, const std::string& white);
    void displayStep() const;
    // Fills a menu from rows ("-" a separator) and returns true.
    static bool fillMenu(QMenu& menu, const std::vector<QString>& rows);
    std::string familyForChroma() const;
    // The typing limits of L*a*b* box i and H/V/C box i.
    std::pair<float, float> labLimits(int i) const;
    std::pair<float, float> hvcLimits(int i) const;
    TextField::EntryRules boxRules(std::function<std::pair<float, float>()> limits, Integer digits,
                                   Integer* limitFlag = nullptr);
    std::array<Integer, 3> chromaCut_{};  // per HVC box: its last typed key was cut to the most (1)
    QString chromaHeld_;                   // the chroma box's text as its change handling last read it
    void showChromaMax();

    DisplayColour display_;
    int depth_ = 0;
    bool hueMenuOpened_ = false;
    bool cursorPushed_ = false;
};
