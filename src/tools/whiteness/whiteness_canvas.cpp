// The reflectance graph: each stored curve turned once into its points on
// the canvas (350-750 nm across, reflectance 0-1.2 up, values outside drawn
// on the edge), and the shown curves drawn through them.
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "tools/whiteness/whiteness_window.h"

namespace {
// Layout of the graph picture: plot left and right margins, top margin
// (reflectance ceiling), the picture rows above the canvas.
constexpr int kPlotLeft = 38;
constexpr int kPlotRightMargin = 30;
constexpr int kPlotTop = 30;
constexpr int kOffset = 25;
constexpr double kCeiling = 1.2;
}  // namespace

void Whiteness::Wh_CanvasGen(int curve) {
    if (curve < 0 || curve > 5) return;
    const int W = WhCanvas->width();
    const int H = WhCanvas->height();
    const double sx = (W - kPlotLeft - kPlotRightMargin) / 400.0;
    const double sy = (H - kOffset - 5) / kCeiling;
    auto& points = WhSpectrumCanvas[static_cast<std::size_t>(curve)];
    for (std::size_t j = 0; j < 36; ++j) {
        points[0][j] = kPlotLeft + std::llround((10.0 * static_cast<double>(j) + 30.0) * sx);
        const double v = WhSpectrum[static_cast<std::size_t>(curve)][j];
        if (v < 0) points[1][j] = H;
        else if (v > kCeiling) points[1][j] = kPlotTop;
        else points[1][j] = H - std::llround(v * sy);
    }
}

// The picture is shown moved up by the offset: a point (x, y) sits at (x, y - 25).
void Whiteness::WhCanvas_Paint(QPainter& g) {
    g.fillRect(WhCanvas->rect(), Qt::white);
    g.setRenderHint(QPainter::Antialiasing);
    for (std::size_t row = 0; row < 6; ++row) {
        if (!WhShowBox[static_cast<int>(row)]->Value()) continue;
        QPainterPath path;
        for (std::size_t j = 0; j < 36; ++j) {
            const QPointF p(static_cast<double>(WhSpectrumCanvas[row][0][j]),
                            static_cast<double>(WhSpectrumCanvas[row][1][j] - kOffset));
            if (j == 0) path.moveTo(p);
            else path.lineTo(p);
        }
        g.setPen(QPen(WhShowColor[static_cast<int>(row)]->FillColor(), 1.5));
        g.drawPath(path);
    }
}
