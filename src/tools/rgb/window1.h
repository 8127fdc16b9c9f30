// The RGB vs RGB tool window: two sides (Space #1 left, Space #2 right),
// each a page panel with an RGB-space page and two colour-deck pages (L*C*h
// pad and list), between them the xy chromaticity diagram w2 with the mode
// and direction buttons above it, the mouse-input and colour-difference
// groups and the swatch w3 below it, and the bottom row (patch layouts,
// contrast, text samples) that shows when the window is taller than its
// design. Built once per run from the control tables (window1_controls.cpp),
// placed by the controls' Open handlers (window1_placement.cpp); the window's
// own events are in window1.cpp and the handlers of the tool's other parts in
// window1_handlers.cpp.
#pragma once
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/rgb_window_services.h"
#include "app/tool_window.h"
#include "app/widgets/bevel_button.h"
#include "app/widgets/canvas.h"
#include "app/widgets/check_box.h"
#include "app/widgets/control_array.h"
#include "app/widgets/line_control.h"
#include "app/widgets/mark.h"
#include "app/widgets/oval.h"
#include "app/widgets/page_panel.h"
#include "app/widgets/popup_menu.h"
#include "app/widgets/radio_button.h"
#include "app/widgets/rectangle_box.h"
#include "app/widgets/scroll_bar.h"
#include "app/widgets/text_field.h"
#include "app/widgets/up_down_arrows.h"
#include "instruments/display/display_colour.h"
#include "instruments/instrument_panel.h"
#include "state/color_value.h"
#include "state/types.h"
#include "tools/rgb/chromaticity_plot.h"
#include "tools/rgb/display_buffer.h"
#include "tools/rgb/task.h"
#include "tools/rgb/pad_search.h"

namespace Decks {
struct FlagUpdate;
}
namespace RgbWindowState {
struct State;
}
class CustomSpaceSides;

class Window1 : public ToolWindow, public RgbWindowServices, public Instruments::ToolPort {
    Q_OBJECT
public:
    using Integer = GlobalVariables::Integer;

    // The one window of the run, created (hidden) and opened on first use.
    static Window1& instance();
    static bool exists();
    static Window1* existing();
    ~Window1() override;

    // One control as construction created it, in creation order.
    struct Control {
        QString name;
        int index = -1;  // member number; -1 for a single control
        QObject* object = nullptr;
        int tabIndex = -1;
        QRect design;  // place in window coordinates as construction set it
    };
    const std::vector<Control>& controls() const { return controls_; }
    // A control by name (and member number); null when there is none.
    QObject* control(const QString& name, int index = -1) const;
    // A control's place in window coordinates (content area).
    QRect windowRect(const QWidget* control) const;
    // The content area below the menu bar, in which the tables place controls.
    QWidget* contentArea() const { return content(); }

    // ---- Controls, in design order ----
    // Top bar and diagram.
    Canvas* w2 = nullptr;
    BevelButton* ModeButton = nullptr;
    ControlArray<BevelButton> ModeButtonLR;
    BevelButton* SpaceTab1 = nullptr;
    BevelButton* SpaceTab2 = nullptr;
    PagePanel* SpacePanel1 = nullptr;
    PagePanel* SpacePanel2 = nullptr;

    // RGB-space pages (page 0); LabBox and SpClipDisplay hold 0-2 left, 3-5 right.
    ScrollBar* YscrollSp1 = nullptr;
    ScrollBar* YscrollSp2 = nullptr;
    ControlArray<ScrollBar> RGBscrollSp1, RGBscrollSp2;
    ControlArray<TextField> RGBboxSp1, RGBboxSp2;
    ControlArray<TextField> XYZsp1box, XYZsp2box;
    ControlArray<TextField> LabBox;
    PopupMenu* Sp1XYZlist = nullptr;
    PopupMenu* Sp2XYZlist = nullptr;
    PopupMenu* Sp1LabList = nullptr;
    PopupMenu* Sp2LabList = nullptr;
    CheckBox* Sp1D50 = nullptr;
    CheckBox* Sp2D50 = nullptr;
    CheckBox* Sp1LabIn = nullptr;
    CheckBox* Sp2LabIn = nullptr;
    RectangleBox* Sp1ListBack = nullptr;
    RectangleBox* Sp2ListBack = nullptr;
    PopupMenu* Sp1SpaceList = nullptr;
    PopupMenu* Sp2SpaceList = nullptr;
    QLabel* Sp1IllumBox = nullptr;
    QLabel* Sp2IllumBox = nullptr;
    ControlArray<QLabel> RGBlabelsSp1, RGBlabelsSp2;
    ControlArray<Mark> SpClipDisplay;
    QLabel* RGBtitleSp1 = nullptr;
    QLabel* RGBtitleSp2 = nullptr;
    BevelButton* GoButtonSp1 = nullptr;
    BevelButton* GoButtonSp2 = nullptr;
    ControlArray<LineControl> Sp1GoLine, Sp2GoLine;

    // Deck pages (page 1 pad, page 2 list): members 0 / 1, boxes 0-2 / 3-5,
    // arrows 0 up and 1 down on the pad page, 3 up and 2 down on the list page.
    ControlArray<PopupMenu> D1deckList, D2deckList;
    ControlArray<QLabel> D1illumLabel, D2illumLabel;
    ControlArray<PopupMenu> D1illumList, D2illumList;
    ControlArray<Canvas> D1deckStrip, D2deckStrip;
    ControlArray<UpDownArrows> D1deckArrows, D2deckArrows;
    ControlArray<RadioButton> D1deckView, D2deckView;
    ControlArray<QLabel> D1chipLabel, D2chipLabel;
    ControlArray<TextField> D1chipName, D2chipName;
    ControlArray<PopupMenu> D1XYZlist, D2XYZlist;
    ControlArray<TextField> D1XYZbox, D2XYZbox;
    ControlArray<PopupMenu> D1LabList, D2LabList;
    ControlArray<TextField> D1LabBox, D2LabBox;
    ControlArray<CheckBox> D1D50, D2D50;
    ControlArray<QLabel> D1PadText, D2PadText;  // members 1-6
    ControlArray<Canvas> D1PadCan, D2PadCan;
    ControlArray<Canvas> D1PatchCan, D2PatchCan;

    // Measurement groups: member = side (RGB_get: side = member mod 2).
    ControlArray<QLabel> i1_LumCCT;
    ControlArray<QGroupBox> RGBsampleGroup;
    ControlArray<PopupMenu> RGB_modeSel;
    ControlArray<QLabel> RGBlabel;
    ControlArray<RadioButton> MeasCondButtonSp1, MeasCondButtonSp2;
    ControlArray<QPushButton> Calibrate;
    ControlArray<QPushButton> RGB_get;
    ControlArray<QLabel> RGB_i1getText;
    ControlArray<Oval> nextRGB_flag;

    // Mouse-input and colour-difference groups (DeltaText has no member 9).
    RectangleBox* MouseGroup = nullptr;
    RadioButton* Sp1RadioButton = nullptr;
    RadioButton* Sp2RadioButton = nullptr;
    QLabel* MouseINtext = nullptr;
    RectangleBox* DeltaGroup = nullptr;
    BevelButton* DeltaElistBox2 = nullptr;
    ControlArray<TextField> DeltaBox;
    ControlArray<QLabel> DeltaText;

    // Bottom row, hidden helpers and the non-visual controls.
    ControlArray<Canvas> LoremCan;
    Task* MeasureThread = nullptr;  // nothing starts it
    Canvas* w3 = nullptr;
    CheckBox* CheckBoxC1 = nullptr;
    CheckBox* CheckBoxC2 = nullptr;
    CheckBox* CheckBoxL = nullptr;
    Canvas* Canvas1 = nullptr;
    Canvas* Canvas2 = nullptr;
    QTimer* RefreshTimer = nullptr;  // one 100 ms shot from creation

    // ---- Public properties ----
    Integer DH = 0, DW = 0, Dox = 0, Doy = 0;
    std::string gStr;
    bool MouseInMsgDone = false;
    Integer MeasurementStatus = 0;
    float pixpx = 0, pixpy = 0, xint = 0, yint = 0;
    Integer sb = 0, xpix = 0, ypix = 0;
    float xmin = 0, xmax = 0, xrange = 0, ymin = 0, ymax = 0, yrange = 0;
    // The diagram's page scale, set by each print.
    float DoxP = 0, DoyP = 0, sbp = 0, xminP = 0, xmaxP = 0, xrangeP = 0, xpixP = 0, xintP = 0, pixpxP = 0;
    float yminP = 0, ymaxP = 0, yrangeP = 0, ypixP = 0, yintP = 0, pixpyP = 0, GrScale = 0;

    // ---- The xy diagram w2 (window1_diagram.cpp) and its printout (window1_print.cpp) ----
    ChromaticityPlot::Scale screenScale() const;  // from Dox ... pixpy
    ChromaticityPlot::Scale pageScale() const;    // from the P twins
    void drawAxes();  // a new w2Pict with background, frame and axes
    void drawLegend();
    void drawHorseshoe();
    void drawSpace();
    void drawAxesP(QPainter& g);
    void drawLegendP(QPainter& g);
    void drawHorseshoeP(QPainter& g);
    void drawSpaceP(QPainter& g);
    const QImage& diagramPicture() const { return w2Pict; }
    const std::array<double, 2>& mousePosition() const { return xyMousePos; }
    bool showMousePos() const { return ShowMousePos; }
    // A line of the pointer read-out: "x: .313", "x: 0 (clip)" below 0 while clipping.
    static std::string readoutLine(const std::string& axis, double value);

    // ---- Bottom canvases (window1_canvases.cpp, window1_text_samples.cpp) ----
    void WCAG_COMP();
    void Draw_w3();
    void DrawCanvas1();
    void DrawCanvas2();
    void DrawLorem();
    const std::array<double, 6>& contrastRatio() const { return ContrastRatio; }
    bool levelAA(int size, int pair) const { return LevelAA[size][pair]; }
    bool levelAAA(int size, int pair) const { return LevelAAA[size][pair]; }
    const DisplayBuffer& swatchBuffer() const { return w3Buffer; }
    const DisplayBuffer& canvas1Buffer() const { return Canvas1Buffer; }
    const DisplayBuffer& canvas2Buffer() const { return Canvas2Buffer; }
    const DisplayBuffer& loremBuffer(int i) const { return LoremBuffer[i]; }
    const std::string& loremString() const { return LoremString; }
    // The font of the rows' caption, the sample's font made small enough to fit.
    const QFont& loremLabelFont() const { return LoremLabelFont; }
    const std::string& loremFontName() const { return LoremFontName; }
    Integer loremFontSize() const { return LoremFontSize; }
    bool loremFontBold() const { return LoremFontBold; }
    bool loremFontItalic() const { return LoremFontItalic; }
    const std::vector<std::string>& loremWords() const { return LoremStringArray; }

    // ---- Display colour management ----
    const std::string& ICCprofile_Name() const { return display_.profileName(); }
    const DisplayColour& displayColour() const { return display_; }
    // Rebuilds both display transforms from the kept display profile.
    void ICCdisplayTransform_create();
    // Reads the profile of the display under the window again; on a new
    // profile renews help tags and transforms and recomputes (unless values
    // are being set without processing). True when it recomputed.
    bool DisplayProfileChanged() override;
    // What the window's history keeps of the window beside its kit controls
    // (window1_history.cpp): a list of parts, none read from the screen.
    QVariant captureWindowState();

    // ---- Services to the shell ----
    void ModeCompare_set() override;
    void ModeConvert_LtoR_set() override;
    void ModeConvert_RtoL_set() override;
    void w2_Invalidate() override;
    void PrintGraphic() override;
    std::string ReportGenerator(int kind) override;

    // ---- The recomputation road ----
    void InitGuiZero();
    void GoButtonState(int side, bool armed);  // side 1 left, any other right
    void GObuttonPush(int side);               // side 0 left, 1 right
    void recalcLeft();
    void recalcRight();
    void displayUpdate();
    void displayCanvas(bool redrawSwatch);
    void DisplayInvalidate();

    // ---- Conversion of a space side (side SPindex) ----
    void rgbSUB();
    void rgbCOMP();
    void RGB_COMPcolor();
    void saveLabInPrefData(int side);
    void LabSUB();
    void LabCOMP();
    void LabCLIP();
    // Side conversions since the window was built (rgbSUB and LabSUB runs).
    int conversionCount() const { return conversions_; }

    // ---- Input looks of a space side ----
    void disableRGBsp1(QRgb background);
    void disableRGBsp2(QRgb background);
    void enableRGBsp1();
    void enableRGBsp2();
    void disableLab(int firstBox);
    void enableLab(int firstBox);
    // The R'G'B' boxes of a destination side and of a side in L*a*b* entry.
    static constexpr QRgb kDestinationBoxes = 0xE7E800, kLabEntryBoxes = 0xDADADA;

    // ---- Displays of a space side ----
    void displaySpace1();
    void displaySpace2();
    void displayXYZsp1();
    void displayXYZsp2();

    // ---- Neighbours: decks, difference, measurement, Munsell ----
    void deckSUB();
    void deckCOMP();
    void displayDeck1();
    void displayDeck2();
    void resetD1Compare();
    void resetD2Compare();
    void resetD1Convert();
    void resetD2Convert();
    void DeltaCalc();
    void displayDelta();
    void manageMeasCondButtons(int side);
    void setSwatchColours();  // sp1color, sp2color from sRGBpatch

    // ---- Deck sides: matching, display, strip, pad and list ----
    struct DeckSide;
    DeckSide deckSide(int s);
    Integer deltaFormulaRow() const;
    void DeltaCalcSort(double& DE, double& DL, double& DC, double& DH, double& Dh);
    void D1LchSort();
    void D2LchSort();
    void D1ListSort();
    void D2ListSort();
    void D1COMP();
    void D2COMP();
    void displayXYZ_D1();
    void displayXYZ_D2();
    void displayLab_D1();
    void displayLab_D2();
    void DrawD1deckStrip();
    void DrawD2deckStrip();
    QImage Deck1Pict, Deck2Pict;  // cached strip ramps; null until a paint after a load

    // ---- Measuring into a side (side 0 left, 1 right) ----
    // The launcher's instrument port: the next-input side, the mode menus,
    // the flags and the poll's press of a "Measure-and-GO!" button.
    Integer InputSideNext() const override { return inputSideNext_; }
    void setInputSideNext(Integer side) override { inputSideNext_ = side; }
    bool sampleGroupVisible(Integer side) const override;
    void BuildModeSelMenu(Integer side) override;
    void updateFlags(Integer side, bool force) override;
    void manageNextFlags(const std::string& state) override;
    void pushMeasureButton(Integer index) override;
    bool flagsLockedNow() const { return flagsLocked; }
    // The measure buttons' road (index 0-3 of RGB_get) and the calibrate
    // buttons' road (index 0-1 of Calibrate).
    void measure(int index);
    void calibrate(int side);
    // One reading with set-up and calibration when due, into XYZvector.
    bool SetCalMeasure(const std::string& mode, const std::string& condition, const std::string& illumination,
                       const std::string& observer);
    // The reading into the side's input boxes; false (with a message) when
    // it has nothing to scale by.
    bool i1_input(int side, Integer whiteRow);
    void Munsell_Convert();

    // ---- Colour decks from the database ----
    void loadD1Compare();
    void loadD2Compare();
    void loadD1Convert();
    void loadD2Convert();

    // Content size (below the menu bar) as the sizing rules see it.
    int contentWidth() const;
    int contentHeight() const;
    void setContentWidth(int width);
    void setContentHeight(int height);

    // The delay after the last resize notification at which the resize
    // counts as complete.
    static constexpr int kResizeSettleMs = 150;

    // State the tests read.
    bool resizingInProgress() const { return ResizingInProgress; }
    bool setWithoutProcessing() const { return SetWithoutProcessing; }
    Integer rgbLabelsTopNominal() const { return RGBlabelsTopNominal; }

protected:
    void Event_Open() override;
    void Event_Activate() override;
    bool Event_CancelClose() override;
    void Event_Moved();
    void Event_Resizing();
    void Event_Resized();

    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class ToolWindow;
    Window1();

    // ---- Construction ----
    void Layout();
    void setDisabledTexts();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void _CreateControls3();
    void _CreateControls4();
    void _CreateControls5();
    void _CreateControls6();
    void _CreateControls7();
    void _CreateControls8();
    // Runs of the tables shared by both sides (side 0 left, 1 right).
    void createSpacePage(int side);
    void createGoButton(int side);
    void createDeckPage(int side, int page);
    void createPadTexts(int side);
    void createMeasurementGroup(int side);
    void createChipCanvases(int side);
    void createMouseGroup();
    void createDeltaGroupFirst();
    void createDeltaGroupRest();
    void createBottomRow();
    void applyTabOrder();
    // The names a screen reader reads where the labels say less (window1_names).
    void nameControls();

    // Registers a control: its name, member number, design place in window
    // coordinates (converted to its parent's) and tab index.
    template <class T>
    T* add(T* c, const char* name, int index, int left, int top, int width, int height, int tab);
    template <class T>
    T* addMember(ControlArray<T>& array, T* c, const char* name, int index, int left, int top, int width,
                 int height, int tab) {
        return array.add(index, add(c, name, index, left, top, width, height, tab));
    }
    void onOpen(std::function<void()> handler) { opens_.push_back(std::move(handler)); }
    QPoint windowOrigin(const QWidget* parent) const;
    void setWindowLeft(QWidget* c, int left);
    void setWindowTop(QWidget* c, int top);
    void setWindowLine(LineControl* line, int x1, int y1, int x2, int y2);

    // ---- Control event handlers, by control in design order ----
    bool w2_MouseDown(Canvas& c, int x, int y);
    void w2_Open(Canvas& c);
    void w2_Paint(Canvas& c, QPainter& g, const QRegion& areas);
    bool w2_ConstructContextualMenu(Canvas& c, QMenu& base, int x, int y);
    void w2_MouseMove(Canvas& c, int x, int y);
    void w2_MouseExit(Canvas& c);
    void w2_MouseUp(Canvas& c, int x, int y);
    bool diagramClicked(Canvas& c, int x, int y);
    void ModeButton_Open(BevelButton& c);
    void ModeButton_Action(BevelButton& c);
    void ModeButtonLR_Open(BevelButton& c);
    void ModeButtonLR_Action(BevelButton& c);
    void SpaceTab1_Action(BevelButton& c);
    void SpaceTab1_Open(BevelButton& c);
    void SpaceTab2_Action(BevelButton& c);
    void SpaceTab2_Open(BevelButton& c);
    void SpacePanel1_Open(PagePanel& c);
    void SpacePanel1_Change(PagePanel& c);
    void SpacePanel2_Open(PagePanel& c);
    void SpacePanel2_Change(PagePanel& c);

    void YscrollSp1_Open(ScrollBar& c);
    void YscrollSp1_ValueChanged(ScrollBar& c);
    bool YscrollSp1_MouseWheel(ScrollBar& c, int x, int y, int deltaX, int deltaY);
    void YscrollSp2_Open(ScrollBar& c);
    void YscrollSp2_ValueChanged(ScrollBar& c);
    bool YscrollSp2_MouseWheel(ScrollBar& c, int x, int y, int deltaX, int deltaY);
    void RGBscrollSp1_Open(ScrollBar& c);
    void RGBscrollSp1_ValueChanged(ScrollBar& c);
    bool RGBscrollSp1_MouseWheel(ScrollBar& c, int x, int y, int deltaX, int deltaY);
    void RGBscrollSp2_Open(ScrollBar& c);
    void RGBscrollSp2_ValueChanged(ScrollBar& c);
    bool RGBscrollSp2_MouseWheel(ScrollBar& c, int x, int y, int deltaX, int deltaY);
    void RGBboxSp1_LostFocus(TextField& c);
    void RGBboxSp1_Open(TextField& c);
    void RGBboxSp1_GotFocus(TextField& c);
    void RGBboxSp1_TextChange(TextField& c);
    bool RGBboxSp1_ConstructContextualMenu(TextField& c, QMenu& base, int x, int y);
    bool RGBboxSp1_ContextualMenuAction(TextField& c, QAction* item);
    void RGBboxSp2_LostFocus(TextField& c);
    void RGBboxSp2_Open(TextField& c);
    void RGBboxSp2_GotFocus(TextField& c);
    void RGBboxSp2_TextChange(TextField& c);
    bool RGBboxSp2_ConstructContextualMenu(TextField& c, QMenu& base, int x, int y);
    bool RGBboxSp2_ContextualMenuAction(TextField& c, QAction* item);
    void XYZsp1box_LostFocus(TextField& c);
    void XYZsp1box_Open(TextField& c);
    bool XYZsp1box_ConstructContextualMenu(TextField& c, QMenu& base, int x, int y);
    bool XYZsp1box_ContextualMenuAction(TextField& c, QAction* item);
    void XYZsp2box_LostFocus(TextField& c);
    void XYZsp2box_Open(TextField& c);
    bool XYZsp2box_ConstructContextualMenu(TextField& c, QMenu& base, int x, int y);
    bool XYZsp2box_ContextualMenuAction(TextField& c, QAction* item);
    void LabBox_LostFocus(TextField& c);
    void LabBox_GotFocus(TextField& c);
    void LabBox_Open(TextField& c);
    void LabBox_TextChange(TextField& c);
    bool LabBox_ConstructContextualMenu(TextField& c, QMenu& base, int x, int y);
    bool LabBox_ContextualMenuAction(TextField& c, QAction* item);
    bool LabBox_KeyDown(TextField& c, const QString& key);
    void Sp1XYZlist_Open(PopupMenu& c);
    void Sp1XYZlist_Change(PopupMenu& c);
    void Sp2XYZlist_Open(PopupMenu& c);
    void Sp2XYZlist_Change(PopupMenu& c);
    void Sp1LabList_Change(PopupMenu& c);
    void Sp1LabList_Open(PopupMenu& c);
    void Sp2LabList_Change(PopupMenu& c);
    void Sp2LabList_Open(PopupMenu& c);
    void Sp1D50_Open(CheckBox& c);
    void Sp1D50_Action(CheckBox& c);
    void Sp2D50_Open(CheckBox& c);
    void Sp2D50_Action(CheckBox& c);
    void Sp1LabIn_Open(CheckBox& c);
    void Sp1LabIn_Action(CheckBox& c);
    void Sp2LabIn_Open(CheckBox& c);
    void Sp2LabIn_Action(CheckBox& c);
    void Sp1ListBack_Open(RectangleBox& c);
    void Sp2ListBack_Open(RectangleBox& c);
    void Sp1SpaceList_Open(PopupMenu& c);
    void Sp1SpaceList_Change(PopupMenu& c);
    void Sp2SpaceList_Open(PopupMenu& c);
    void Sp2SpaceList_Change(PopupMenu& c);
    void Sp1IllumBox_Open(QLabel& c);
    void Sp2IllumBox_Open(QLabel& c);
    void RGBlabelsSp1_Open(QLabel& c);
    void RGBlabelsSp2_Open(QLabel& c);
    void SpClipDisplay_Open(Mark& c);
    void RGBtitleSp1_Open(QLabel& c);
    void RGBtitleSp2_Open(QLabel& c);
    void GoButtonSp1_Open(BevelButton& c);
    void GoButtonSp1_Action(BevelButton& c);
    void GoButtonSp2_Open(BevelButton& c);
    void GoButtonSp2_Action(BevelButton& c);
    void Sp1GoLine_Open(LineControl& c);
    void Sp2GoLine_Open(LineControl& c);

    void D1deckList_Change(PopupMenu& c);
    void D1deckList_Open(PopupMenu& c);
    void D2deckList_Change(PopupMenu& c);
    void D2deckList_Open(PopupMenu& c);
    void D1XYZbox_Open(TextField& c);
    bool D1XYZbox_ConstructContextualMenu(TextField& c, QMenu& base, int x, int y);
    bool D1XYZbox_ContextualMenuAction(TextField& c, QAction* item);
    void D2XYZbox_Open(TextField& c);
    bool D2XYZbox_ConstructContextualMenu(TextField& c, QMenu& base, int x, int y);
    bool D2XYZbox_ContextualMenuAction(TextField& c, QAction* item);
    void D1LabBox_Open(TextField& c);
    bool D1LabBox_ConstructContextualMenu(TextField& c, QMenu& base, int x, int y);
    bool D1LabBox_ContextualMenuAction(TextField& c, QAction* item);
    void D2LabBox_Open(TextField& c);
    bool D2LabBox_ConstructContextualMenu(TextField& c, QMenu& base, int x, int y);
    bool D2LabBox_ContextualMenuAction(TextField& c, QAction* item);
    void D1XYZlist_Change(PopupMenu& c);
    void D1XYZlist_Open(PopupMenu& c);
    void D2XYZlist_Change(PopupMenu& c);
    void D2XYZlist_Open(PopupMenu& c);
    void D1LabList_Change(PopupMenu& c);
    void D1LabList_Open(PopupMenu& c);
    void D2LabList_Change(PopupMenu& c);
    void D2LabList_Open(PopupMenu& c);
    void D1D50_Open(CheckBox& c);
    void D1D50_Action(CheckBox& c);
    void D2D50_Open(CheckBox& c);
    void D2D50_Action(CheckBox& c);
    void D1illumList_Change(PopupMenu& c);
    void D1illumList_Open(PopupMenu& c);
    void D2illumList_Change(PopupMenu& c);
    void D2illumList_Open(PopupMenu& c);
    void D1illumLabel_Open(QLabel& c);
    void D2illumLabel_Open(QLabel& c);
    void D1chipName_Open(TextField& c);
    void D2chipName_Open(TextField& c);
    void D1chipLabel_Open(QLabel& c);
    void D2chipLabel_Open(QLabel& c);
    void D1deckStrip_Paint(Canvas& c, QPainter& g, const QRegion& areas);
    void D1deckStrip_Open(Canvas& c);
    bool D1deckStrip_MouseDown(Canvas& c, int x, int y);
    void D2deckStrip_Paint(Canvas& c, QPainter& g, const QRegion& areas);
    void D2deckStrip_Open(Canvas& c);
    bool D2deckStrip_MouseDown(Canvas& c, int x, int y);
    void D1deckArrows_Up(UpDownArrows& c);
    void D1deckArrows_Down(UpDownArrows& c);
    void D1deckArrows_Open(UpDownArrows& c);
    void D2deckArrows_Up(UpDownArrows& c);
    void D2deckArrows_Down(UpDownArrows& c);
    void D2deckArrows_Open(UpDownArrows& c);
    void D1deckView_Action(RadioButton& c);
    void D1deckView_Open(RadioButton& c);
    void D2deckView_Action(RadioButton& c);
    void D2deckView_Open(RadioButton& c);
    void D1PadText_Open(QLabel& c);
    void D2PadText_Open(QLabel& c);

    void i1_LumCCT_Open(QLabel& c);
    void RGB_modeSel_Open(PopupMenu& c);
    void RGB_modeSel_Change(PopupMenu& c);
    void MeasCondButtonSp1_Action(RadioButton& c);
    void MeasCondButtonSp2_Action(RadioButton& c);
    void Calibrate_Action(QPushButton& c);
    void RGB_get_Action(QPushButton& c);
    bool nextRGB_flag_MouseDown(Oval& c, int x, int y);
    void nextRGB_flag_ContextClick(Oval& c);  // secondary button or Ctrl + primary
    void nextRGB_flag_MouseUp(Oval& c, int x, int y);
    void nextRGB_flag_MouseExit(Oval& c);
    void nextRGB_flag_MouseEnter(Oval& c);
    void D1PadCan_Open(Canvas& c);
    bool D1PadCan_MouseDown(Canvas& c, int x, int y);
    void D1PadCan_Paint(Canvas& c, QPainter& g, const QRegion& areas);
    void D2PadCan_Open(Canvas& c);
    bool D2PadCan_MouseDown(Canvas& c, int x, int y);
    void D2PadCan_Paint(Canvas& c, QPainter& g, const QRegion& areas);
    void D1PatchCan_Open(Canvas& c);
    bool D1PatchCan_MouseDown(Canvas& c, int x, int y);
    void D1PatchCan_Paint(Canvas& c, QPainter& g, const QRegion& areas);
    void D2PatchCan_Open(Canvas& c);
    bool D2PatchCan_MouseDown(Canvas& c, int x, int y);
    void D2PatchCan_Paint(Canvas& c, QPainter& g, const QRegion& areas);

    void MouseGroup_Open(RectangleBox& c);
    void Sp1RadioButton_Open(RadioButton& c);
    void Sp2RadioButton_Open(RadioButton& c);
    void MouseINtext_Open(QLabel& c);
    void DeltaGroup_Open(RectangleBox& c);
    void DeltaElistBox2_Action(BevelButton& c);
    void DeltaElistBox2_Open(BevelButton& c);
    void DeltaBox_Open(TextField& c);
    bool DeltaBox_ConstructContextualMenu(TextField& c, QMenu& base, int x, int y);
    bool DeltaBox_ContextualMenuAction(TextField& c, QAction* item);
    void DeltaText_Open(QLabel& c);

    void LoremCan_Paint(Canvas& c, QPainter& g, const QRegion& areas);
    bool LoremCan_ConstructContextualMenu(Canvas& c, QMenu& base, int x, int y);
    bool LoremCan_ContextualMenuAction(Canvas& c, QAction* item);
    void w3_Paint(Canvas& c, QPainter& g, const QRegion& areas);
    void w3_Open(Canvas& c);
    void Canvas1_Paint(Canvas& c, QPainter& g, const QRegion& areas);
    void Canvas1_Open(Canvas& c);
    void Canvas1_MouseUp(Canvas& c, int x, int y);
    bool Canvas1_MouseDown(Canvas& c, int x, int y);
    void Canvas2_Paint(Canvas& c, QPainter& g, const QRegion& areas);
    void Canvas2_Open(Canvas& c);
    void RefreshTimer_Action(QTimer& c);

    // ---- One side of the window as the space handlers see it ----
    struct SpaceSide {
        int s;  // 0 left, 1 right
        Integer& spaceID;
        Integer& illuminantID;
        Integer& spaceMode;
        std::array<double, 3>& prefRGB;
        std::array<double, 3>& prefLAB;
        Integer& prefLabInput;
        Integer& prefLabMenu;
        Integer& prefD50;
        GlobalVariables::Color& colour;
        double& maxValue;
        ScrollBar* luminance;
        ControlArray<ScrollBar>& sliders;
        ControlArray<TextField>& boxes;
        ControlArray<QLabel>& labels;
        CheckBox* labIn;
        CheckBox* d50;
        PopupMenu* labList;
        PopupMenu* xyzList;
        PopupMenu* spaceList;
        QLabel* illumBox;
        RadioButton* radio;
        int goButton() const { return s + 1; }
        int destinationMode() const { return s == 0 ? 2 : 1; }  // GUImode in which it takes no input
    };
    SpaceSide side(int s);

    // Road pieces shared by the handlers.
    void carryOver();                      // Convert: SPindex side into the other side
    void deriveOwnWhite(int s);
    void deriveD50MunsellSwatch(int s);
    void deriveDisplay(int s);             // a space side's display patch
    void placeDiagramPoints();             // both points of drawdata, then w2 repaints
    void rewriteRGBboxes(int s);           // the three R'G'B' boxes, one recomputation
    void dropPendingLab(int s);            // disarm GO and redisplay the stored values
    void recalcSide(int s);
    void readLabBoxes(int s, const char* pattern);
    void disableRGB(int s, QRgb background);
    void enableRGB(int s);
    void displaySpace(int s);
    void displayXYZ(int s);
    // Decks of a side.
    bool runDeckLoad(int s, bool compare);
    void loadDeckCompare(int s);
    void loadDeckConvert(int s);
    void showCompareDeck(int s);
    void showConvertDecks(int s);
    void redrawDeckStrips(int s, bool both);
    bool chooseCompareDeck(int s, const std::string& name);
    bool chooseConvertDecks(int s, const std::vector<GlobalVariables::Integer>& flags,
                            const std::vector<Decks::FlagUpdate>& updates, int openEM, int updateEM);
    void deckListChanged(int s, PopupMenu& c);
    void selectDeckRow(int s, int popup, int row);
    void fillIllumList(int s, PopupMenu& c);
    void resetCompare(int s);
    void openDeckSelect(int s);
    void resetConvert(int s);
    void illumListChanged(int s, PopupMenu& c);
    // Deck sides (window1_deck_*.cpp).
    void lchSort(int s);
    void listSort(int s);
    void deckValues(int s);
    void deckChipDisplay(int s);   // a deck side's display patch
    void deckCellsDisplay(int s);  // the display colours of the cells it shows
    void displayValues();          // every display value, for the screen the window is on
    void displayDeck(int s);
    void displayDeckXYZ(int s);
    void displayDeckLab(int s);
    void fillDeckRowMenus(int s, int row, PopupMenu& c);
    void deckRowMenuChanged(int s, int row, PopupMenu& c);
    void deckD50Changed(int s, CheckBox& c);
    void deckCopyMenu(int s, bool labRow, QMenu& base);
    void deckCopy(int s, QAction* item);
    void drawDeckStrip(int s);
    void paintDeckStrip(int s, Canvas& c, QPainter& g);
    bool deckStripClicked(int s, Canvas& c, int y);
    void deckArrowsStep(int s, UpDownArrows& c, int step);
    void paintPadCell(int s, Canvas& c, QPainter& g);
    bool padCellClicked(int s, Canvas& c);
    void paintListRow(int s, Canvas& c, QPainter& g);
    bool listRowClicked(int s, Canvas& c);
    void chipKeys(int s, Canvas& c, bool pad);  // a neighbour chip as a Tab stop
    UpDownArrows::Figure deckArrowsFigure(int s, const UpDownArrows& c);
    // A chip's place set by a screen reader: taken where the arrows' steps
    // of six (held at the deck's ends) reach it from the picked chip.
    bool deckArrowsTake(int s, UpDownArrows& c, double figure);
    QString neighbourName(int s, int cell, bool pad);
    void deckViewChosen(int s);
    void spaceTabOpened(int s, BevelButton& c);
    void spaceTabChosen(int s, BevelButton& c);
    void panelOpened(int s);
    void panelChanged(int s);
    RgbPad::Search padSearch_;
    std::vector<Colour::Triple> padChips_;  // a deck's chips in the ranking space, kept between searches
    // Modes.
    void setModeLook(Integer mode);
    void switchToConvert(Integer mode);
    void switchToCompare();
    void makeDestination(int s);
    void recomputeDeckSide(int s);
    void convertLabSource(int s);
    // Handlers of both sides.
    void rgbBoxChanged(int s, TextField& c);
    void channelSliderMoved(int s, ScrollBar& c);
    void luminanceMoved(int s);
    bool sliderWheel(ScrollBar& c, int deltaY);
    // Puts a channel (or the largest, on the luminance slider) on its slider
    // as its box shows it: rounded, halves away from zero, as the box's
    // format rounds it, so that the slider's figure is the box's.
    static void showOnSlider(ScrollBar& slider, double channel);
    void labInChanged(int s);
    void checkLabBoxes(int s);
    // The typing limits of L*a*b* / L*u*v* box i, and the text a person's
    // unfinished edit of it gets when the editing ends (its format, its limits).
    TextField::EntryRules labBoxRules(int i) const;
    TextField::EntryRules rgbBoxRules() const;
    void labListChanged(int s);
    void d50Changed(int s);
    void xyzListChanged(int s);
    void spaceListChanged(int s);
    void fillSpaceList(int s);
    void showSpaceWhite(int s);  // the label naming the white of the side's space
    void showFormula(Integer row);  // the formula menu's caption and the component labels
    void fillLabList(int s);
    void fillXYZlist(int s);

    // Looks of a side's inputs: the L*a*b* boxes, the measurement group (with
    // the buttons of its mode) and the whole side as its mode and entry make it.
    void labBoxesLook(int s, bool entry);
    void measurementGroupLook(int s, bool shown);
    void measureModeLook(int s);
    enum class SideLook { RgbEntry, LabEntry, Destination, Deck };
    SideLook sideLook(int s) const;
    void applySideLook(int s, SideLook look);

    // The window's history (window1_history.cpp): what the window computed
    // from its controls, kept with each of the person's steps and put back,
    // with what it shows, without the handlers that rewrite boxes.
    void keepHistory();
    // A click on a canvas that picks a colour, as one step of the person's.
    bool click(Canvas& c, const std::function<bool()>& handle);
    void restoreWindowState(const QVariant& kept);
    std::vector<QWidget*> enabledByHandlers() const;
    std::unique_ptr<RgbWindowState::State> keptState_;  // the large parts of the latest state, shared

    // Shared pieces of the handlers above.
    void diagramReadout();
    void textSampleChoice(const QString& caption);
    void placeRowMenu(QWidget& c, int side, int row);
    void placeBox(QWidget& c, int side, int column, int row);
    void placeCheck(QWidget& c, int side, int below);
    void setDisplayHelpTags();

    // ---- Private properties ----
    DisplayColour display_;  // the display profile and its two transforms
    std::array<double, 6> ContrastRatio{};
    std::array<std::array<bool, 6>, 2> LevelAA{}, LevelAAA{};
    bool flagsLocked = false;
    std::array<bool, 2> nextFlagsStatus{};
    Integer inputSideNext_ = 0;     // side of the next instrument reading
    bool selectingCondition_ = false;  // a condition radio set by code stores nothing
    bool colorimeterRoad(const std::string& mode);
    bool spectroRoad(const std::string& mode, const std::string& condition, const std::string& illumination,
                     const std::string& observer);
    // The colorimeters' display white-point calibration; `measuring` picks
    // the texts of the measure road, else those of the Calibrate buttons.
    void whitePointCalibration(const std::string& instrument, bool measuring,
                               std::chrono::system_clock::time_point entry);
    int sideCondition(int side) const;  // 0-2, -1 none set
    bool acceptsInput(int side) const;
    bool LoremFontBold = false, LoremFontItalic = false;
    std::string LoremFontName, LoremString;
    QFont LoremLabelFont;
    std::vector<std::string> LoremFontNameArray, LoremStringArray;
    Integer LoremFontSize = 0;
    QImage w2Pict;  // the diagram as last built; null until the first paint
    DisplayBuffer w3Buffer, Canvas1Buffer, Canvas2Buffer;
    std::array<DisplayBuffer, 6> LoremBuffer;
    Integer RGBlabelsTopNominal = 0;
    bool ShowMousePos = false;
    std::array<double, 2> xyMousePos{};
    bool SetWithoutProcessing = false;
    bool ResizingInProgress = false;
    int conversions_ = 0;

    std::unique_ptr<CustomSpaceSides> customSides_;  // what the custom space's OK carries over

    std::vector<Control> controls_;
    std::vector<std::function<void()>> opens_;  // the controls' Open handlers, in creation order
    QTimer resizeSettle_;                       // ends a resize: Resized after the last notification
    bool opened_ = false;
};
