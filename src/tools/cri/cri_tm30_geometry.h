// Where the TM-30 graphs put things, as pure geometry used to draw, to
// hit-test and to test: the Rf-Rg chart, the colour vector graphic, the
// fidelity-by-sample bars, the a'b' plot, the 99-patch grid, and the scale
// span of the chroma and hue shift charts (which the report charts share).
// Pixels: origin top left, y down; "round" is to the nearest whole number,
// halves away from zero.
#pragma once
#include <array>
#include <optional>
#include <span>
#include <string>

#include "tools/cri/cri_plot_geometry.h"

namespace TM30Plot {

using CRIPlot::Point;

// Round to the nearest whole number; none for a value that is not finite.
std::optional<int> rounded(double v);

// The Rf-Rg chart: Rf 50-100 across, Rg 60-140 up; margins 24, 9, 8, 17.
struct RfRgGeometry {
    int width = 179, height = 258;
    double sx() const { return (width - 34) / 50.0; }
    double sy() const { return (height - 26) / 80.0; }
    int right() const { return width - 10; }
    int bottom() const { return height - 18; }
    int r40() const;            // pixel height of 40 Rg units
    int gridY(int i) const;     // Rg = 60 + 10 i
    int gridX(int i) const;     // Rf = 50 + 10 i
    int messageY() const { return (height - 25) / 2 + 11; }
    enum class Mark { None, Dot, OutOfRange };
    // No result (0, 0), a dot, or "Out-Of-Range!"; a non-number is out of range.
    static Mark mark(double rf, double rg);
    // Centre of the result dot.
    std::optional<Point> dot(double rf, double rg) const;
};

// The colour vector graphic: ±150 units over the whole picture.
struct CVGGeometry {
    int width = 235, height = 235;
    double sx() const { return (width - 1) / 300.0; }
    double sy() const { return (height - 1) / 300.0; }
    double cx() const { return 300 * sx() / 2; }
    double cy() const { return (height - 1) - 300 * sy() / 2; }
    // (a, b) → (trunc(a·sx + cx), trunc(cy − b·sy)); none for a non-number.
    std::optional<Point> map(double a, double b) const;
    // Vertex k (0-60) of the reference circle, every 6°.
    Point circleVertex(int k) const;
    // Background grid line i (1-5), truncated.
    int gridX(int i) const;
    int gridY(int i) const;
    // The two barb ends of an arrow from tail to tip; none when the shaft is
    // shorter than one pixel (tail and tip on the same pixel).
    struct Barbs {
        double x1, y1, x2, y2;
    };
    std::optional<Barbs> arrowHead(Point tail, Point tip) const;
};

// Fidelity by sample: slots 9 apart from x = 22, baseline H − 39.
struct SampleBarGeometry {
    int width = 948, height = 268;
    double b() const { return (height - 68) / 100.0; }
    int baseline() const { return height - 39; }
    int right() const { return width - 8; }
    int gridY(int i) const;           // fidelity 10 i
    int labelBaseline(int i) const;   // label 100 − 10 i
    static int slotX(int k) { return 22 + 9 * k; }
    static int barX(int k) { return 24 + 9 * k; }
    static constexpr int kRfBarX = 924;
    // round(v·b); none for a value that is not a number.
    std::optional<int> barHeight(double v) const;
};

// The TM-30 a'b' plot: a' and b' −30…+30, margins 10, 10, 10 and 30.
CRIPlot::PlotMapping tm30JabMapping(int width, int height);

// The 99 patches: 20 columns × 5 rows of a reference over a test patch.
struct PatchGrid {
    static constexpr int kLeft = 30, kTop = 20, kPitch = 41, kRowPitch = 98;
    static constexpr int kWidth = 38, kHalf = 33, kFrame = 67, kColumns = 20, kSamples = 99;
    static Point origin(int s) { return {kLeft + kPitch * (s % kColumns), kTop + kRowPitch * (s / kColumns)}; }
    // The sample whose patch holds the point (edges excluded); none elsewhere.
    static std::optional<int> hit(int x, int y);
};
// Marks and type letters are white on a reference patch darker than Y 18.4.
bool whiteMarks(double referenceY);
// "CES01" … "CES99" for sample index 0 … 98.
std::string sampleName(int s);
// The material letter (A-G) of each sample, from the compiled category table.
const std::array<char, 99>& TM3015_SampleTypes();

// The half span of a shift chart's axis from its preference: chroma in
// percent (0 → 40; 4, 8, 12, 16, 20, 40, 60 as they are; else from the
// largest rounded |value|), hue in radians (0 → 0.8; 4, 8, 12, 16 tenths;
// else from the largest rounded |10·value|). Non-numbers take no part.
double chromaHalfSpan(int preference, std::span<const double, 16> shift);
double hueHalfSpan(int preference, std::span<const double, 16> shift);

// A shift chart on the hue-bin canvas: the bin chart's frame (22, 29 to
// W − 4, H − 29), zero line at mid-height, nine levels from +span to −span.
struct ShiftChartGeometry {
    int width = 237, height = 258;
    double halfSpan = 40;
    double c() const { return (height - 58) / (2 * halfSpan); }
    int zeroY() const { return levelY(4); }
    int levelY(int k) const;             // k = 0 (top) … 8 (bottom)
    double levelValue(int k) const { return halfSpan - k * halfSpan / 4; }
    static int barX(int j) { return 27 + 13 * j; }
    // First row and row count of bin j's bar; none for a non-number.
    struct Rows {
        int top = 0, count = 0;
    };
    std::optional<Rows> bar(double v) const;
};

}  // namespace TM30Plot
