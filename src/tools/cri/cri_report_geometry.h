// Where the TM-30-20 report pictures put things, as pure geometry: every
// length is inches × r pixels (r the report resolution in dots per inch),
// positions keep their fraction, only picture sizes are truncated. The
// per-resolution pen widths and text sizes (points, one point one pixel)
// are chosen from tables for 96, 150, 300 and 600 dpi; any other
// resolution (only an edited preferences file can give one) takes the
// 150 dpi sizes, since the painter's own defaults mean nothing at report size.
#pragma once
#include <QColor>
#include <QString>
#include <array>
#include <optional>
#include <span>

namespace TM30Report {

// A size for each of 96, 150, 300 and 600 dpi.
using SizeTable = std::array<double, 4>;

// The table column of a resolution; none for any other.
std::optional<int> resolutionColumn(int r);
// The table's size for r (the 150 dpi one for any other resolution).
double sizeFor(int r, const SizeTable& table);

// The common pen: 0.5, 0.75, 1.5, 3 pixels.
inline constexpr SizeTable kPen{0.5, 0.75, 1.5, 3};
// The charts' text (8.7, not the proportional 8.32, at 96 dpi).
inline constexpr SizeTable kChartText{8.7, 13, 26, 52};

// trunc(inches × r).
int pixels(double inches, int r);

// The 16 hue-bin colours of the report charts, bin 1 first.
const std::array<QColor, 16>& HueBinColors();

// ---- Chroma and hue shift charts (3.375 × 1.5 in) ----
enum class Shift { Chroma, Hue };

struct ShiftGeometry {
    int r = 150;
    double range = 80;  // the whole span R, −R/2 at the bottom to +R/2 at the top
    int W() const { return pixels(3.375, r); }
    int H() const { return pixels(1.5, r); }
    double a() const { return 0.5 * r; }
    double m() const { return 0.01 * r; }
    double d() const { return 0.115 * r; }
    double b() const { return W() - m() - 1; }
    double bottom() const { return H() - d() - 1; }
    double c() const { return (H() - 2 * d() - 1) / range; }
    double y0() const { return bottom() - range / 2 * c(); }
    double levelY(int k) const { return d() + k * (H() - 2 * d() - 1) / 8; }
    double levelValue(int k) const { return range / 2 - k * range / 8; }
    double binWidth() const { return (W() - a() - m() - 1) / 16; }
    double frameWidth() const { return b() - a() + 1; }
    double frameHeight() const { return bottom() - d() + 1; }
    double labelGap(Shift kind) const { return (kind == Shift::Chroma ? 0.04 : 0.05) * r; }
    // Anchor y of a value label of text width t (middle of its rotated baseline).
    double valueLabelY(double v, bool isNan, double t) const;
};

// The span R of a chart from its preference and its 16 values.
double shiftRange(Shift kind, int preference, std::span<const double, 16> values);
// Scale label k (0 top … 8 bottom) and the value label of one bin.
QString shiftScaleLabel(Shift kind, double value);
QString shiftValueLabel(Shift kind, double v);
// A text holding "nan" in any case becomes "nan".
QString nanRule(const QString& text);

// ---- Fidelity charts ----
enum class Fidelity { ByBin, BySample };

struct FidelityGeometry {
    int r = 150;
    Fidelity kind = Fidelity::ByBin;
    int W() const { return pixels(kind == Fidelity::ByBin ? 3.375 : 6.5, r); }
    int H() const { return pixels(kind == Fidelity::ByBin ? 1.625 : 2, r); }
    double a() const { return (kind == Fidelity::ByBin ? 0.5 : 0.4) * r; }
    double m() const { return 0.01 * r; }
    double u() const { return (kind == Fidelity::ByBin ? 0.114 : 0.09) * r; }
    double d() const { return (kind == Fidelity::ByBin ? 0.114 : 0.375) * r; }
    double V() const { return kind == Fidelity::ByBin ? 110 : 100; }
    int n() const { return kind == Fidelity::ByBin ? 16 : 99; }
    double b() const { return W() - m() - 1; }
    double y0() const { return H() - d() - 1; }
    double c() const { return (H() - u() - d() - 1) / V(); }
    double slot() const { return (W() - a() - m() - 1) / n(); }
    double frameWidth() const { return b() - a() + 1; }
    double frameHeight() const { return y0() - u() + 1; }
};

// The local fidelity label of a bin ("-#" of the rounded value, or "nan").
QString binFidelityLabel(double v);
// "CES01" … "CES99".
QString sampleLabel(int i);

// ---- Spectrum panel (3.125 × 1.45 in) ----
struct SpectrumGeometry {
    int r = 150;
    double Y = 1;  // the vertical range
    int W() const { return pixels(3.125, r); }
    int H() const { return pixels(1.45, r); }
    double ml() const { return 0.3 * r; }
    double mr() const { return 0.125 * r; }
    double mt() const { return 0.09 * r; }
    double mb() const { return 0.35 * r; }
    double xr() const { return W() - mr() - 1; }
    double yb() const { return H() - mb() - 1; }
    double kx() const { return (W() - ml() - mr() - 1) / 400; }
    double ky() const { return (H() - mb() - mt() - 1) / Y; }
    double x(double nm) const { return ml() + (nm - 350) * kx(); }
    double y(double v) const { return yb() - v * ky(); }
    double P() const { return ky() * Y; }
};

// ---- Small data panels (chromaticity 0.875 × 0.85, CIE 13.3 0.9 × 0.85) ----
inline double panelBaseline(int row, int r) { return (0.16 + 0.2 * row) * r; }

// The chromaticity texts x, y, u', v' of a source (X, Y, Z), "-#.0000".
std::array<QString, 4> chromaticityTexts(double X, double Y, double Z);

// ---- Pages ----
struct PageSize {
    int W, H;
};
enum class Level { Simple, Intermediate, Full };
PageSize pageSize(Level level, int r);

// The full page's hue-bin numbers and caption under the right column's charts.
struct BinNumbers {
    double x0, binWidth;
    double numberX(int k) const { return x0 + (k - 1 + (k <= 9 ? 0.38 : 0.24)) * binWidth; }
    double captionCentre() const { return x0 + 8 * binWidth; }
};
// b = (chart width − 0.5 r − 0.01 r − 1) / 16 from the chart's pixel width.
BinNumbers binNumbers(double x0Inches, int chartWidth, int r);

// Top-left corners of the full page's two data panels (placed from the right).
struct DataPanelPlaces {
    double xyuvX, criX, y;
};
DataPanelPlaces dataPanelPlaces(int r, int pageW, int pageH, int xyuvWidth, int criWidth);

// Manufacturer + " / " + model, or the one that is not empty.
QString identification(const QString& manufacturer, const QString& model);
// "Created with Orvanel Velquor - Version " + the version number alone: the
// first word of the version string that starts with a digit (else its first word).
QString footerText(const QString& version);

}  // namespace TM30Report
