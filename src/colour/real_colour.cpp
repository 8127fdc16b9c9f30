#include "colour/real_colour.h"

#include <cmath>

#include "colour/codes.h"
#include "colour/whites.h"
#include "colour/xyz_conversions.h"
#include "csv_tables.h"

namespace Colour {

namespace {

// Points of a 1 nm spectral-locus table (columns nm, x, y) from one wavelength
// to another, either way, both ends included.
LocusChain locusChain(const Tables::CsvTable& table, int fromNm, int toNm) {
    LocusChain c;
    const int first = static_cast<int>(table.at(0, 0));
    const int step = toNm >= fromNm ? 1 : -1;
    for (int nm = fromNm;; nm += step) {
        c.x.push_back(table.at(nm - first, 1));
        c.y.push_back(table.at(nm - first, 2));
        if (nm == toNm) break;
    }
    return c;
}

LocusChain xyChain(const Tables::CsvTable& table) {
    LocusChain c;
    for (int r = 0; r < table.rows; ++r) {
        c.x.push_back(table.at(r, 0));
        c.y.push_back(table.at(r, 1));
    }
    return c;
}

RealColourBoundary boundary2() {
    const Tables::CsvTable& t = Tables::cie1931_2deg_spectral_locus_xy_1nm;
    return {locusChain(t, 491, 521), locusChain(t, 492, 404), locusChain(t, 611, 521), locusChain(t, 610, 699),
            // the 360-404 nm tip, thinned so that y strictly falls
            xyChain(Tables::cie1931_2deg_violet_tip_border_xy),
            0.83409, 0.00477, 0.26531, 0.00529, 0.465043907, 0.076353108};
}

RealColourBoundary boundary10() {
    const Tables::CsvTable& t = Tables::cie1964_10deg_spectral_locus_xy_1nm;
    return {locusChain(t, 485, 515), locusChain(t, 486, 417), locusChain(t, 613, 515), locusChain(t, 612, 700),
            locusChain(t, 360, 417),
            0.81698, 0.01772, 0.27964, 0.01998, 0.482513844, 0.067943673};
}

}  // namespace

const RealColourBoundary* realColourBoundary(std::string_view observerCode) {
    static const RealColourBoundary b2 = boundary2();
    static const RealColourBoundary b10 = boundary10();
    if (sameCode(observerCode, "2")) return &b2;
    if (sameCode(observerCode, "10")) return &b10;
    return nullptr;
}

}  // namespace Colour

namespace GlobalVariables {

namespace {

// To the nearest multiple of 0.00001, halves away from zero.
double round5(double v) { return std::round(v * 100000.0) / 100000.0; }

// The leading number of an observer code ("2F" -> 2, "10" -> 10); 0 when the
// code does not begin with a digit, which XnYnZn reads as the 10° observer.
Integer observerNumber(std::string_view code) {
    Integer n = 0;
    for (char ch : code) {
        if (ch < '0' || ch > '9' || n > 1000000) break;
        n = n * 10 + (ch - '0');
    }
    return n;
}

// x of a chain at height y, interpolated in y between the first point that
// reaches y and the point before it. The chains are chosen so that the first
// point never reaches y and the last always does; the walk still stops at
// the last point so that it never leaves the chain.
double borderX(const Colour::LocusChain& c, double y, bool rising) {
    const std::size_t last = c.y.size() - 1;
    std::size_t i = 1;
    while (i < last && !(rising ? c.y[i] >= y : c.y[i] <= y)) ++i;
    return c.x[i - 1] + (c.x[i] - c.x[i - 1]) * (y - c.y[i - 1]) / (c.y[i] - c.y[i - 1]);
}

}  // namespace

void XYZ2xyY_new(const std::array<double, 3>& XYZ, std::array<double, 3>& xyY, std::string_view code,
                 Integer observer) {
    const double s = XYZ[0] + XYZ[1] + XYZ[2];
    if (s == 0) {
        double Xn = 0, Zn = 0;
        XnYnZn(code, observer, Xn, Zn);
        const double sn = Xn + 100 + Zn;
        xyY = {Xn / sn, 100 / sn, 0};
        return;
    }
    xyY = {XYZ[0] / s, XYZ[1] / s, XYZ[1]};
}

void Lab2XYZnoClip(std::array<double, 3>& Lab, std::string_view code, Integer observer) {
    double Xn = 0, Zn = 0;
    XnYnZn(code, observer, Xn, Zn);
    const double L = Lab[0];
    const double fy = (L + 16) / 116;
    const double fx = Lab[1] / 500 + fy;
    const double fz = fy - Lab[2] / 200;
    const auto inverse = [](double f) {
        const double f3 = f * f * f;
        return f3 > Colour::kLabEpsilon ? f3 : (116 * f - 16) / Colour::kLabKappa;
    };
    const double yr = L > 8 ? fy * fy * fy : L / Colour::kLabKappa;
    Lab = {inverse(fx) * Xn, yr * 100, inverse(fz) * Zn};
}

bool RealCIE(const std::array<double, 3>& colour, std::string_view illuminant, std::string_view observerCode,
             Integer kind) {
    std::array<double, 3> xyY{};
    const Integer observer = observerNumber(observerCode);
    switch (kind) {
    case 0:
        xyY = colour;
        break;
    case 1:
        // Zero luminance with chroma is not a colour.
        if (colour[1] == 0 && (colour[0] != 0 || colour[2] != 0)) return false;
        XYZ2xyY_new(colour, xyY, illuminant, observer);
        break;
    case 2: {
        if (colour[0] == 0 && (colour[1] != 0 || colour[2] != 0)) return false;
        std::array<double, 3> xyz = colour;
        Lab2XYZnoClip(xyz, illuminant, observer);
        XYZ2xyY_new(xyz, xyY, illuminant, observer);
        break;
    }
    default:
        return false;
    }

    const double x = round5(xyY[0]);
    const double y = round5(xyY[1]);
    // A chromaticity that is not a number (e.g. from infinite XYZ) is not real.
    if (std::isnan(x) || std::isnan(y)) return false;

    // Central region, real for every observer.
    if (x > 0.105 && x < 0.45 && y > 0.162 && y < 0.535) return true;

    const Colour::RealColourBoundary* b = Colour::realColourBoundary(observerCode);
    if (!b) return false;

    const double purple = round5(b->slope * x - b->intercept);
    if (x + y > 1 || y < purple || y > b->yMax || y < b->yMin) return false;

    // Left (short-wavelength) side.
    const bool upper = y >= 0.33333;
    if (x < (upper ? borderX(b->A, y, true) : borderX(b->B, y, false))) return false;

    // Right side; between yViolet and yRed the line of purples is the border.
    if (y < b->yViolet) return x <= borderX(b->E, y, false);
    if (y < b->yRed) return true;
    if (!upper) return x <= borderX(b->D, y, false);
    return x <= borderX(b->C, y, true);
}

}  // namespace GlobalVariables
