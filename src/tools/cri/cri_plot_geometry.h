// Where the CRI window's graphs put things, as pure geometry used both to
// draw and to hit-test: the a*b* and a'b' plot mappings, the spectrum
// plot's mapping and range (input_Yrange), the two-row patch grid of the
// sample pictures, and the special-index bar chart's scale and rows (which
// the TM-30 and report charts reuse). Pixels: origin top left, y down.
#pragma once
#include <optional>
#include <span>

namespace CRIPlot {

// A pixel position from a computed double: truncated toward zero; none for
// a value that is not a finite number. Far values are held at ±1e6 so that
// they stay integers and are cut off by the picture's edge.
std::optional<int> pixel(double v);

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

// A sample plot over a background: 10-pixel margins, scales from the
// canvas size, origin truncated toward zero.
struct PlotMapping {
    double sx = 1, sy = 1;
    int x0 = 0, y0 = 0;
    // (a, b) → (trunc(a·sx + x0), trunc(y0 − b·sy)); none for a non-finite value.
    std::optional<Point> map(double a, double b) const;
};
// CIELAB: a* −80…+80, b* −80…+100, origin 80 units above the plot's bottom.
PlotMapping labMapping(int width, int height);
// CAM02-UCS: a' and b' −60…+60.
PlotMapping jabMapping(int width, int height);

// The spectrum plot: 350 nm at x = 0 to 750 nm at x = W − 1, value 0 on
// y = H − 15 and value R on y = 0.
struct SpectrumMapping {
    int width = 0, height = 0;
    double range = 1;
    double sx() const { return (width - 1) / 400.0; }
    double sy() const { return (height - 15) / range; }
    int baseline() const { return height - 15; }
    // x of spectrum index k (380 + 5k nm).
    int x(int k) const;
    // y of a value on the range's scale, or on a 0-to-1 scale.
    std::optional<int> y(double v) const;
    std::optional<int> yUnit(double v) const;
};

// The highest value of the CIE 13.3 reference and the test spectrum (never
// below 0), or 1 when that is 0.
double input_Yrange(std::span<const double> reference, std::span<const double> test);

// The sample patch pictures: columns of a reference half over a test half,
// in two rows.
struct PatchGrid {
    int width;      // of a column (patch)
    int pitch;      // between column starts
    int row1;       // columns in row 1
    int row2;       // columns drawn in row 2
    int samples;    // columns that stand for a sample (hit-tested)
    int tick;       // length of the ticks between the halves
    static constexpr int kLeft = 30, kTop1 = 20, kTop2 = 146, kHalf = 45, kFrame = 91;

    int columns() const { return row1 + row2; }
    // Left edge and top of the column that shows sample s (0-based).
    Point origin(int s) const;
    // The sample whose column holds the point: x strictly inside a column,
    // y strictly between a row's top and its frame's bottom (20-111, 146-237).
    std::optional<int> hit(int x, int y) const;
};
// CIE 13.3 (14 samples and the source), CQS (15), CRI2012 (17).
inline constexpr PatchGrid kCRIPatches{45, 48, 8, 7, 14, 10};
inline constexpr PatchGrid kCQSPatches{45, 48, 8, 7, 15, 10};
inline constexpr PatchGrid kCRI2012Patches{39, 42, 9, 8, 17, 9};

// A bar chart's value scale: top 100, span R, step S and N lines.
struct BarScale {
    double span = 100;
    int step = 10;
    int lines = 11;
};
// The chart's rows and bars on a W × H picture with margins 22 left,
// 3 right, 29 top and 28 bottom.
struct BarChartGeometry {
    int width = 0, height = 0;
    BarScale scale;
    static constexpr int kLeft = 22, kTop = 29;

    int right() const { return width - 4; }
    int bottom() const { return height - 29; }
    double k() const { return (height - 58) / scale.span; }
    // Row of line i counted from the bottom (i = 0 … N − 1).
    int lineY(int i) const;
    // The zero row: the bottom row when the span is 100.
    int zeroY() const;
    // Value of label j counted from the top, its baseline and its left shift
    // (80 is bold and shifted 8).
    int labelValue(int j) const;
    int labelBaseline(int j) const;
    static int labelShift(int value);
    // Bar height Round(v·k); none for a value that is not a number.
    std::optional<int> barHeight(double v) const;
    // The filled rows of a sample bar of height h: first row and row count
    // (0 rows for h = 0); below the zero row for negative h.
    struct Rows {
        int top = 0, count = 0;
    };
    Rows barRows(int h) const;
};

}  // namespace CRIPlot
