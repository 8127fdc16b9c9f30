// The Whiteness graph painted from a snapshot of the window: grids, frame,
// ticks, labels, the R = 1 line, the curves and the spectrum strip; for a
// saved image also title, axis titles, legend, result lines and footer.
// Every coordinate is a layout value times the scale factor, rounded on its own.
#pragma once
#include <QImage>
#include <QString>
#include <array>
#include <string>
#include <vector>

#include "state/types.h"
#include "tools/whiteness/whiteness_graph_layout.h"

namespace WhitenessGraph {

using CurvePoints = std::array<std::array<std::array<GlobalVariables::Integer, 36>, 2>, 6>;

struct Scene {
    int canvasWidth = 448, canvasHeight = 174;
    GridFlags grids;
    std::array<bool, 6> drawn{};    // curve k is drawn
    std::array<QRgb, 6> colours{};  // the swatch colours
    CurvePoints points{};
    // The axis-label font.
    QString fontFamily;
    int labelSize = 11;
    bool bold = false;
    QImage strip, strip2X;
    // What only a saved image carries.
    std::array<std::vector<LegendEntry>, 2> legend;
    std::vector<TextLine> results;
    std::string date, time, version;  // date YYYY-MM-DD, long time
};

inline constexpr QRgb kGridColour = 0x6D6D6D;
inline constexpr QRgb kSecondaryGridColour = 0xCCCCCC;
inline constexpr QRgb kUnitLineColour = 0x8887FF;

// The graph picture: for the canvas (scale 1, white left transparent) or,
// with `full`, the opaque picture of a saved image at the scale.
QImage draw(const Scene& scene, double scale, bool full);

}  // namespace WhitenessGraph
