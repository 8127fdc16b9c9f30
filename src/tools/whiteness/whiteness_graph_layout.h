// The Whiteness graph without widgets: its layout quantities (plot area,
// scales, picture size) at a canvas size and scale factor, the rounding of
// every coordinate, the read-out under the pointer, the grid menu, and the
// legend, result and footer texts that only a saved image carries.
#pragma once
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace WhitenessGraph {

// Rounds to the nearest whole number, halves away from zero: the one rule of
// every coordinate of the graph and of its stored curve points.
inline long long roundHalfAway(double v) { return std::llround(v); }

inline constexpr int kPlotLeft = 38;
inline constexpr int kPlotRightMargin = 30;
inline constexpr int kPlotTop = 30;
inline constexpr int kCanvasOffset = 25;  // picture rows above what the canvas shows
inline constexpr double kCeiling = 1.2;   // reflectance at plot top
inline constexpr double kUnit = 1.0;      // the R = 1 line
inline constexpr int kDivisions = 6;
inline constexpr int kLineStep = 15;

// The layout quantities of one drawing; positions in layout units (canvas points).
struct Layout {
    int canvasWidth = 448, canvasHeight = 174;
    double scale = 1;

    int pictureWidth() const { return static_cast<int>(roundHalfAway((canvasWidth + 5) * scale)); }
    int pictureHeight() const { return static_cast<int>(roundHalfAway((canvasHeight + 193) * scale)); }
    double plotRight() const { return canvasWidth - kPlotRightMargin; }
    double plotBottom() const { return canvasHeight; }
    double wavelengthScale() const { return (canvasWidth - kPlotLeft - kPlotRightMargin) / 400.0; }
    double reflectanceScale() const { return (canvasHeight - kCanvasOffset - 5) / kCeiling; }
    double xOf(double nm) const { return kPlotLeft + (nm - 350) * wavelengthScale(); }
    double yOf(double R) const { return plotBottom() - R * reflectanceScale(); }
    int xLabelBaseline() const { return canvasHeight + (scale == 1 ? 24 : 22); }
    // A layout coordinate in picture pixels.
    int at(double layout) const { return static_cast<int>(roundHalfAway(layout * scale)); }
};

// ---- Read-out under the pointer ----
struct Readout {
    int wavelength = 0;  // 350 ... 750 nm
    int band = -1;       // 0 ... 35 (380 ... 730 nm); -1 outside the stored bands
};
// The band under canvas column x; nothing outside plot left ... plot right.
std::optional<Readout> readoutAt(int x, int canvasWidth);
// A stored value as read out: 4, 3 or 2 decimals by size, in parentheses when negative.
std::string readoutText(double v);
// "450 nm".
std::string wavelengthText(int nm);
// The curves in the order of the Show group: on Wh, w/filter, on Bk, Wh back., UV filter, Bk back.
inline constexpr std::array<int, 6> kShowOrder = {1, 2, 0, 4, 5, 3};

// ---- Grid menu ----
struct GridFlags {
    bool Wh_gridY1 = true;  // the coloured line at R = 1
    bool Wh_gridHorSecond = false;
    bool Wh_gridHor = false;
    bool Wh_gridVer = true;
};
// The entries offered for the flags, "-" a separator.
std::vector<std::string> menuEntries(const GridFlags& flags);
// What a chosen entry does; another text changes nothing.
void applyEntry(const std::string& entry, GridFlags& flags);

// ---- Texts of a saved image ----
struct TextLine {
    std::string text, note;  // the note stands at the results note column
};
struct LegendEntry {
    int curve = 0;
    std::string text;
};
// What the legend reads from the window.
struct LegendInputs {
    std::array<bool, 6> shown{};  // check box enabled and checked
    std::array<std::array<double, 3>, 3> lab50{};  // L*a*b* (D50, 2°) of the paper inputs
    std::array<bool, 2> backingFailed{};  // black, white backing label in red
    std::string filterName;
};
// Left column (paper entries) and right column (backings and filter), in drawing order.
std::array<std::vector<LegendEntry>, 2> legend(const LegendInputs& in);

// What the result lines read from the window.
struct ResultInputs {
    std::array<bool, 3> present{};  // lamps of paper on Bk, on Wh, w/filter green
    std::string formulaText;        // the chosen row of the formula menu
    double whiteness = 0, tint = 0;  // of that formula
    std::array<double, 2> brightness{};
    double opacity = 0;
};
std::vector<TextLine> resultLines(const ResultInputs& in);

std::string dateLine(const std::string& date, const std::string& time);
std::string versionLine(const std::string& version);

// ---- The image file ----
enum class ImageFormat { PNG, BMP, JPEG };
// The save dialog's filter: PNG, BMP, JPEG in that order.
std::string imageFilter();
// The format of the chosen filter; without one, of the name's extension (".png", ".bmp", else JPEG).
ImageFormat formatOf(const std::string& chosenFilter, const std::string& path);
// The path with the format's extension, appended when the name lacks it.
std::string withExtension(const std::string& path, ImageFormat format);
// "Whiteness_Image_2X-scale".
std::string suggestedName(double scale);

}  // namespace WhitenessGraph
