// The launcher's instrument panel: the instrument list and the connect
// sequence, the status light and mode indicators, the release of the vendor
// libraries, the 300 ms button poll and the fan-out of instrument news to the
// tool windows. The logic lives here; the launcher supplies its controls and
// its window list through PanelView and calls the handlers.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "state/color_value.h"
#include "state/types.h"

namespace Instruments {

using GlobalVariables::Color;
using GlobalVariables::Integer;

// The rows of the instrument list, in order; the last one asks to reconnect.
inline constexpr const char* kInstrumentRows[] = {"i1Display Pro", "i1Pro / i1Pro 2 (XRGA)", "i1Pro 3", "Spyder5",
                                                  "SpyderX"};
inline constexpr const char* kReconnectRow = "Try to connect again...";
// The advice after an instrument was lost, naming where that row is.
inline constexpr const char* kReconnectAdvice =
    "You should try to reconnect the instrument by selecting 'Try to connect again...' in the launcher's "
    "instrument list.";
inline constexpr const char* kDefaultInstrument = "i1Pro / i1Pro 2 (XRGA)";
// Part of the launcher's title; a window whose title holds it is never a tool.
inline constexpr const char* kProgramCaption = "Orvanel Velquor";

// Panel colours.
inline constexpr Color kLightConnected = 0x00FF00;
inline constexpr Color kLightNone = 0xFF0000;
inline constexpr Color kIndicatorOn = 0x79FFFF;
inline constexpr Color kIndicatorOff = 0x7B7B7B;
inline constexpr Color kIndicatorBorderOn = 0x0000FF;
inline constexpr Color kIndicatorBorderOff = 0x000000;
inline constexpr int kIndicatorCount = 9;

// A tool window as the instrument panel reaches it. Each tool overrides the
// calls and next-reading properties that it has; the others are never used
// for it.
class ToolPort {
public:
    virtual ~ToolPort() = default;
    // Shows ("On") or hides ("Off") the marker of the input that takes the next reading.
    virtual void manageNextFlags(const std::string& state) = 0;
    // Applies what the connected instrument allows: the one-input tools
    // (Munsell, CRI, ISO 3664, RAL Design) without arguments, the others with
    // the input measured last and whether to override the user's lock.
    virtual void updateFlags() {}
    virtual void updateFlags(Integer last, bool force) { (void)last, (void)force; }
    virtual void BuildModeSelMenu() {}                             // Graph, ISO 3664
    virtual void BuildModeSelMenu(Integer side) { (void)side; }    // RGB vs RGB
    // Pushes measure button `index` of the tool, as a click would; a tool
    // with one measure button takes index 0.
    virtual void pushMeasureButton(Integer index) = 0;

    // Next-reading properties, by tool.
    virtual Integer InputSideNext() const { return 0; }           // RGB vs RGB
    virtual void setInputSideNext(Integer side) { (void)side; }    // RGB vs RGB
    virtual bool sampleGroupVisible(Integer side) const { (void)side; return false; }  // RGB vs RGB "Next sample" box
    virtual Integer nextD_sample() const { return -1; }           // Density
    virtual Integer D_test() const { return -1; }                 // Density
    virtual Integer lastFC_side() const { return 0; }             // RereRadod
    virtual Integer lastGraph_side() const { return 0; }          // Graph
    virtual Integer lastMI_side() const { return 0; }             // Metamerism Index
    virtual Integer lastWh_button() const { return -1; }          // Whiteness
};

// One window of the program, as the window list gives it front to back.
struct WindowEntry {
    std::string title;
    bool visible = false;
    ToolPort* tool = nullptr;  // the tool behind a tool window; null for other windows
};

// The launcher's side: its controls, its timer and its window list.
class PanelView {
public:
    virtual ~PanelView() = default;
    virtual void clearList() = 0;
    virtual void addListRow(const std::string& text) = 0;
    // Shows the row as selected without raising the change event (the panel runs it).
    virtual void showListRow(int row) = 0;
    virtual void drawStatusLight(Color fill) = 0;  // repaints it at once
    virtual void drawIndicator(int index, Color fill, Color border) = 0;
    virtual void repaintPanel() = 0;
    // The connection message: shown and repainted at once, or hidden.
    virtual void showDisplayMessage(const std::string& text, bool visible) = 0;
    virtual void setTimerToolsMode(int mode) = 0;  // 0 off, 2 repeating
    virtual int timerToolsMode() const = 0;
    virtual std::vector<WindowEntry> windows() = 0;  // every window, front to back, shown or hidden
    virtual std::string frontmostTool() = 0;
    virtual void showInstrumentInfo() = 0;  // modal; returns when closed
};

// The frontmost tool title of a window list: the only window's title when
// there is one, else the first visible window whose title does not hold the
// program caption, else the caption.
std::string frontmostToolOf(const std::vector<WindowEntry>& windows);

class InstrumentPanel {
public:
    // The panel registers itself as the launcher's panel while it lives.
    explicit InstrumentPanel(PanelView& view);
    ~InstrumentPanel();
    InstrumentPanel(const InstrumentPanel&) = delete;
    InstrumentPanel& operator=(const InstrumentPanel&) = delete;

    // The launcher's panel, or null before the launcher exists.
    static InstrumentPanel* current();

    // Instrument list and connection.
    void InstrumentList_Open();
    void InstrumentList_Change();  // runs for the selected row
    void selectRow(int row);       // a selection by the program: shows it and runs the change handler
    int selectedRow() const { return selected_; }
    int rowCount() const { return static_cast<int>(rows_.size()); }
    std::string selectedText() const;
    void InfoButton_Action();

    // Status panel.
    void updatePeripheralGUI();
    Color statusLight() const { return light_; }
    Color indicatorFill(int index) const { return fills_.at(index); }
    Color indicatorBorder(int index) const { return borders_.at(index); }

    // Releasing a vendor library by its driver name (the list row text).
    void detach_DLL(const std::string& driver);

    // The button poll: one tick of TimerTools.
    void TimerTools_Action();
    void setTimerTools(int mode) { view_.setTimerToolsMode(mode); }

    // Fan-out to the tool windows.
    void manageNextFlagsMaster(const std::string& title);
    void updateFlagsMaster();

    std::string lastFrontTool;
    std::vector<std::string> InstrumentMenuList;

private:
    void connect(const std::string& row);
    void setLight(Color fill);

    PanelView& view_;
    std::vector<std::string> rows_;
    int selected_ = -1;
    Color light_ = kLightNone;
    std::array<Color, kIndicatorCount> fills_{};
    std::array<Color, kIndicatorCount> borders_{};
};

// Shortcuts for the instrument functions; each does nothing while no
// launcher panel exists.
void refreshPanel();        // updatePeripheralGUI
void requestReconnect();    // selects the last row, "Try to connect again..."
void setTimerTools(int mode);

}  // namespace Instruments
