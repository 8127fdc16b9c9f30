// The Density results of one data set on screen: the results list, the
// result texts, the italics, the channel status oval and the preview, for
// the current test. One routine serves the M0/M1/M2 set and the M3 set; it
// writes through a small view so that it runs without widgets.
//
// It computes nothing: it chooses, formats and places the stored values by
// the window's options. "..." marks a value still to be measured (patch not
// measured, paper not measured), "n.a." one that does not apply (paper
// values under the white base "Absolute", a reference grabbed without
// paper, a number that is not finite).
#pragma once
#include <array>
#include <string>

#include "tools/density/density_data.h"

namespace DensityDisplay {

using GlobalVariables::Integer;

// The window's options as the display reads them.
struct Options {
    Integer test = 0;               // D_test
    Integer meas = 0;               // D_meas, 0-4
    bool showAvg = false;           // "Show avg."
    bool showRef = false;           // "Show (Ref.)"
    bool autoChannel = true;        // "Auto" (else "Man")
    bool showAll = true;            // "All"
    std::array<bool, 4> manual{};   // D_CMYKsel, channels C, M, Y, K
    bool absolute = true;           // white base "Absolute" selected
    bool paperBase = false;         // white base "Paper" selected
    int formula = 0;                // list index of the formula popup, -1 none
    bool densityValid = false;      // i1_densityValid
    Integer lastStatus = 0;         // lastDensityStatus
};

// What the display writes.
class View {
public:
    virtual ~View() = default;
    virtual void setHeading(const std::string& text) = 0;  // column 0
    // The list, result captions 0-3 and result texts 0-3.
    virtual void setItalic(bool on) = 0;
    virtual void setCell(int row, int column, const std::string& text) = 0;
    virtual void setResultText(int index, const std::string& text) = 0;
    virtual void hideOval(int channel) = 0;
    virtual void showOval(int channel, unsigned rgb) = 0;
    virtual void repaintPreview() = 0;
};

// A stored channel number as a channel: truncated toward zero, 0-3 (a value
// outside, or not a number, is held to the range).
int channelOf(double stored);

// Shows the current test of `set` and returns the shown channel (0-3),
// which the window keeps as lastDensityStatus. A test outside 0-4 writes
// no cell and shows channel 0.
int showResults(const DensityData::DensityDataSet& set, const Options& options, View& view);

}  // namespace DensityDisplay
