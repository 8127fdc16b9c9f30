// The curve points of the reflectance graph: each stored curve turned once
// into its points in layout units (350-750 nm across, reflectance 0-1.2 up,
// values outside and values that are no number drawn on the edge), rounded
// as every graph coordinate is.
#include "tools/whiteness/whiteness_graph_layout.h"
#include "tools/whiteness/whiteness_window.h"

using namespace WhitenessGraph;

void Whiteness::Wh_CanvasGen(int curve) {
    if (curve < 0 || curve > 5) return;
    const int W = WhCanvas->width();
    const int H = WhCanvas->height();
    const double sx = (W - kPlotLeft - kPlotRightMargin) / 400.0;
    const double sy = (H - kCanvasOffset - 5) / kCeiling;
    auto& points = WhSpectrumCanvas[static_cast<std::size_t>(curve)];
    for (std::size_t j = 0; j < 36; ++j) {
        points[0][j] = kPlotLeft + roundHalfAway((10.0 * static_cast<double>(j) + 30.0) * sx);
        const double v = WhSpectrum[static_cast<std::size_t>(curve)][j];
        // A value that is no number (a damaged stored filter) lies on the base
        // line with the negative ones; it is never rounded.
        if (!(v >= 0)) points[1][j] = H;
        else if (v > kCeiling) points[1][j] = kPlotTop;
        else points[1][j] = H - roundHalfAway(v * sy);
    }
}
