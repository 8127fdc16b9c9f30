#include "tools/cri/cri_plot_geometry.h"

#include <algorithm>
#include <cmath>

namespace CRIPlot {

std::optional<int> pixel(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    return static_cast<int>(std::trunc(std::clamp(v, -1e6, 1e6)));
}

std::optional<Point> PlotMapping::map(double a, double b) const {
    const auto x = pixel(a * sx + x0), y = pixel(y0 - b * sy);
    if (!x || !y) return std::nullopt;
    return Point{*x, *y};
}

PlotMapping labMapping(int width, int height) {
    PlotMapping m;
    m.sx = (width - 21) / 160.0;
    m.sy = (height - 21) / 180.0;
    m.x0 = static_cast<int>(10 + (160 * m.sx) / 2);
    m.y0 = static_cast<int>((height - 11) - (4 * m.sy * 180) / 9);
    return m;
}

PlotMapping jabMapping(int width, int height) {
    PlotMapping m;
    m.sx = (width - 21) / 120.0;
    m.sy = (height - 21) / 120.0;
    m.x0 = static_cast<int>(10 + (120 * m.sx) / 2);
    m.y0 = static_cast<int>((height - 11) - (120 * m.sy) / 2);
    return m;
}

int SpectrumMapping::x(int k) const { return static_cast<int>((5 * k + 30) * sx()); }

std::optional<int> SpectrumMapping::y(double v) const { return pixel(baseline() - v * sy()); }

std::optional<int> SpectrumMapping::yUnit(double v) const { return pixel(baseline() - v * baseline()); }

double input_Yrange(std::span<const double> reference, std::span<const double> test) {
    double m = 0;
    for (std::size_t k = 0; k < 71; ++k) {
        if (k < reference.size() && reference[k] > m) m = reference[k];
        if (k < test.size() && test[k] > m) m = test[k];
    }
    return m == 0 ? 1 : m;
}

Point PatchGrid::origin(int s) const {
    const bool first = s < row1;
    const int c = first ? s : s - row1;
    return {kLeft + c * pitch, first ? kTop1 : kTop2};
}

std::optional<int> PatchGrid::hit(int x, int y) const {
    int first, count;
    if (y > kTop1 && y < kTop1 + kFrame) {
        first = 0;
        count = row1;
    } else if (y > kTop2 && y < kTop2 + kFrame) {
        first = row1;
        count = samples - row1;
    } else {
        return std::nullopt;
    }
    for (int c = 0; c < count; ++c) {
        const int left = kLeft + c * pitch;
        if (x > left && x < left + width) return first + c;
    }
    return std::nullopt;
}

int BarChartGeometry::lineY(int i) const {
    return bottom() - static_cast<int>(std::round(i * k() * scale.span / (scale.lines - 1)));
}

int BarChartGeometry::zeroY() const { return bottom() - static_cast<int>(std::round((scale.span - 100) * k())); }

int BarChartGeometry::labelValue(int j) const {
    return static_cast<int>(std::round(100 - j * scale.span / (scale.lines - 1)));
}

int BarChartGeometry::labelBaseline(int j) const {
    return 33 + static_cast<int>(std::round(j * k() * scale.span / (scale.lines - 1)));
}

int BarChartGeometry::labelShift(int v) {
    if (v == 80) return 8;
    if (v >= 100) return 10;
    if (v > 0) return 5;
    if (v == 0) return 0;
    if (v > -100) return 8;
    return 13;
}

std::optional<int> BarChartGeometry::barHeight(double v) const {
    const double h = std::round(v * k());
    if (!std::isfinite(h)) return std::nullopt;
    return static_cast<int>(std::clamp(h, -1e6, 1e6));
}

BarChartGeometry::Rows BarChartGeometry::barRows(int h) const {
    const int y0 = zeroY();
    if (h >= 0) return {y0 - h, h};
    return {y0 + 1, -h};
}

}  // namespace CRIPlot
