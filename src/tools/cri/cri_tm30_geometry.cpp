#include "tools/cri/cri_tm30_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "csv_tables.h"

namespace TM30Plot {

std::optional<int> rounded(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    return static_cast<int>(std::round(std::clamp(v, -1e6, 1e6)));
}

namespace {
int r(double v) { return rounded(v).value_or(0); }
}  // namespace

int RfRgGeometry::r40() const { return r(80 * sy() / 2); }
int RfRgGeometry::gridY(int i) const { return bottom() - r(i * sy() * 80 / 8); }
int RfRgGeometry::gridX(int i) const { return 24 + r(i * sx() * 50 / 5); }

RfRgGeometry::Mark RfRgGeometry::mark(double rf, double rg) {
    if (rf == 0 && rg == 0) return Mark::None;
    // Written so that a value that is not a number falls out of range.
    if (!(rf >= 50 && rg >= 60 && rg <= 140)) return Mark::OutOfRange;
    return Mark::Dot;
}

std::optional<Point> RfRgGeometry::dot(double rf, double rg) const {
    const auto x = rounded((rf - 50) * sx()), y = rounded((rg - 60) * sy());
    if (!x || !y) return std::nullopt;
    return Point{24 + *x, bottom() - *y};
}

std::optional<Point> CVGGeometry::map(double a, double b) const {
    const auto x = CRIPlot::pixel(a * sx() + cx()), y = CRIPlot::pixel(cy() - b * sy());
    if (!x || !y) return std::nullopt;
    return Point{*x, *y};
}

Point CVGGeometry::circleVertex(int k) const {
    const double t = 6.0 * k * std::numbers::pi / 180;
    return *map(100 * std::cos(t), 100 * std::sin(t));
}

int CVGGeometry::gridX(int i) const { return static_cast<int>(i * sx() * 300 / 6); }
int CVGGeometry::gridY(int i) const { return static_cast<int>((height - 1) - i * sy() * 300 / 6); }

std::optional<CVGGeometry::Barbs> CVGGeometry::arrowHead(Point tail, Point tip) const {
    const double dx = tip.x - tail.x, dy = tip.y - tail.y;
    const double L = std::sqrt(dx * dx + dy * dy);
    if (L == 0) return std::nullopt;
    const double bx = tip.x - dx * 4 * sx() / L, by = tip.y - dy * 4 * sy() / L;
    const double px = (tip.y - by) / 2, py = (tip.x - bx) / 2;
    return Barbs{bx + px, by - py, bx - px, by + py};
}

int SampleBarGeometry::gridY(int i) const { return baseline() - r(i * b() * 100 / 10); }
int SampleBarGeometry::labelBaseline(int i) const { return 33 + r(i * b() * 100 / 10); }
std::optional<int> SampleBarGeometry::barHeight(double v) const { return rounded(v * b()); }

CRIPlot::PlotMapping tm30JabMapping(int width, int height) {
    CRIPlot::PlotMapping m;
    m.sx = (width - 21) / 60.0;
    m.sy = (height - 41) / 60.0;
    m.x0 = static_cast<int>(10 + 30 * m.sx);
    m.y0 = static_cast<int>((height - 31) - 30 * m.sy);
    return m;
}

std::optional<int> PatchGrid::hit(int x, int y) {
    for (int row = 0; row < 5; ++row) {
        const int top = kTop + kRowPitch * row;
        if (!(y > top && y < top + kFrame)) continue;
        for (int c = 0; c < kColumns; ++c) {
            const int left = kLeft + kPitch * c;
            if (x > left && x < left + kWidth) {
                const int s = kColumns * row + c;
                if (s >= kSamples) return std::nullopt;
                return s;
            }
        }
        return std::nullopt;
    }
    return std::nullopt;
}

bool whiteMarks(double referenceY) { return referenceY < 18.4; }

std::string sampleName(int s) { return (s < 9 ? "CES0" : "CES") + std::to_string(s + 1); }

const std::array<char, 99>& TM3015_SampleTypes() {
    static const std::array<char, 99> types = [] {
        const Tables::CsvTable& t = Tables::iestm30_ces_categories;
        if (t.rows != 99) throw std::logic_error("the sample category table needs 99 rows");
        const int col = t.requireColumn("category_letter");
        std::array<char, 99> out{};
        for (int s = 0; s < 99; ++s) out[s] = t.text(s, col).at(0);
        return out;
    }();
    return types;
}

namespace {

// The largest rounded |scale·v| over the bins, non-numbers left out.
int largest(std::span<const double, 16> shift, double scale) {
    int m = 0;
    for (const double v : shift)
        if (const auto a = rounded(std::abs(scale * v)); a && *a > m) m = *a;
    return m;
}

}  // namespace

double chromaHalfSpan(int p, std::span<const double, 16> shift) {
    if (p == 0) return 40;
    for (const int fixed : {4, 8, 12, 16, 20, 40, 60})
        if (p == fixed) return p;
    const int m = largest(shift, 1);
    for (const auto& [above, span] : {std::pair{40, 60}, {20, 40}, {16, 20}, {12, 16}, {8, 12}, {4, 8}})
        if (m > above) return span;
    return 4;
}

double hueHalfSpan(int p, std::span<const double, 16> shift) {
    if (p == 0) return 0.8;
    for (const int fixed : {4, 8, 12, 16})
        if (p == fixed) return p / 10.0;
    const int m = largest(shift, 10);
    if (m > 12) return 1.6;
    if (m > 8) return 1.2;
    if (m > 4) return 0.8;
    return 0.4;
}

int ShiftChartGeometry::levelY(int k) const { return 29 + r(k * (height - 58) / 8.0); }

std::optional<ShiftChartGeometry::Rows> ShiftChartGeometry::bar(double v) const {
    const auto h = rounded(v * c());
    if (!h) return std::nullopt;
    if (*h >= 0) return Rows{zeroY() - *h, *h};
    return Rows{zeroY() + 1, -*h};
}

}  // namespace TM30Plot
