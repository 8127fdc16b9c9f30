// What the preferences window asks of the tool windows: the operations that
// re-run a tool from the data it holds and the few facts that decide which
// of them run. The tool library provides the implementation; the window
// only ever passes a tool window that it found in the window registry, so
// nothing here creates a window. Tests install a recorder.
#pragma once
#include <string>

class ToolWindow;

namespace OptionsLinks {

enum class Op {
    // RGB vs RGB
    recalcLeft, recalcRight, DeltaCalc, displayDelta, displayDeck1, displayDeck2,
    displayCanvas,      // with True
    DisplayInvalidate,
    modeFaces,          // the Compare-mode faces of ModeButton and ModeButtonLR 0, 1 for DIMmode
    w2_Invalidate,
    // Munsell
    Munsell_HVC2Lab, RGBprime2HVC, Delta_Munsell,
    // CRI
    input_PROCESS,      // arg: the row
    displayUpdate,
    // Density
    D_RECOMP, DM3_RECOMP,  // with True
    // RereRadod
    FC_input,           // arg: the side
    FC_FIcompute,
    // Graph
    GRAPH_RECOMPcolor, GRAPH_DeltaE,
    // Metamerism Index
    MI_CIIcompute,      // arg: the side
    MI_deltaE,
    // RAL DESIGN
    RAL_COMPcolor,      // arg: the condition
    // ISO 3664: selects row arg of ISO_testSel, which raises its Change
    ISO_testSel,
};

const char* opName(Op op);

class ToolServices {
public:
    virtual ~ToolServices() = default;
    virtual void run(ToolWindow& w, Op op, int arg = 0) = 0;

    // CRI: rows of MeasList, SAMPLES_Number and the first row whose column-0
    // box is set (-1 when none).
    virtual int measListRows(ToolWindow& w) = 0;
    virtual int samplesNumber(ToolWindow& w) = 0;
    virtual int firstCheckedRow(ToolWindow& w) = 0;
    // Density: the M3 data set is shown.
    virtual bool DM3_mode(ToolWindow& w) = 0;
    // RereRadod: the side's status oval is pure red (no data).
    virtual bool fcSideEmpty(ToolWindow& w, int side) = 0;
    // RAL DESIGN: the conditions of the current measurement.
    virtual std::string RAL_MeasCond(ToolWindow& w) = 0;
    // ISO 3664: the test shown and whether a booth test holds a reading at a position.
    virtual int ISO_test(ToolWindow& w) = 0;
    virtual bool ISO_testStatus(ToolWindow& w, int test, int position) = 0;
};

// The services in use; null until the tool library installs them.
ToolServices* services();
void setServices(ToolServices* s);

}  // namespace OptionsLinks
