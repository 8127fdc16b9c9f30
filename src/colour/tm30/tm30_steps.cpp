#include "colour/tm30/tm30_steps.h"

#include <cmath>

#include "colour/rendering/reference_illuminant.h"
#include "colour/rendering/rendering_tables.h"
#include "state/GlobalVariables.h"

namespace Colour::TM30 {

using GlobalVariables::Integer;

const Edition& edition15() {
    static const Edition e{4500, 5500, 7.54, &GlobalVariables::CES};
    return e;
}

const Edition& edition18() {
    static const Edition e{4000, 5000, 6.73, &GlobalVariables::CES3018};
    return e;
}

namespace {

// Σ ȳ(i)·S(i) in wavelength order.
double ySum(const Rendering::Cmf5nm& cmf, const Spectrum& S) {
    double s = 0;
    for (std::size_t i = 0; i < kPoints; ++i) s += cmf[i][1] * S[i];
    return s;
}

// S divided by its 2° ȳ-weighted sum.
void normalise(Spectrum& S, const Rendering::Cmf5nm& cmf2) {
    const double sum = ySum(cmf2, S);
    for (double& v : S) v = v / sum;
}

}  // namespace

void referenceIlluminant(Integer T, const Edition& e, Reference& out) {
    const Rendering::Cmf5nm& cmf2 = Rendering::cmf2();
    const Rendering::Cmf5nm& cmf10 = Rendering::cmf10();
    const double t = double(T);
    if (T <= e.lower) {
        out.name = planckianReferenceName(T);
        planckian5nm(t, out.S);
    } else if (T >= e.upper) {
        out.name = daylightReferenceName(T);
        cieDaylight5nm(t, out.S);
    } else {
        out.name = planckianReferenceName(T) + "/" + daylightReferenceName(T);
        Spectrum D5, P;
        cieDaylight5nm(t, D5);
        normalise(D5, cmf2);
        planckian5nm(t, P);
        normalise(P, cmf2);
        const double w = (double(e.upper) - t) / 1000;
        for (std::size_t i = 0; i < kPoints; ++i) out.S[i] = w * P[i] + (1 - w) * D5[i];
    }
    double y2 = 0, y10 = 0;
    for (std::size_t i = 0; i < kPoints; ++i) {
        y2 += cmf2[i][1] * out.S[i];
        y10 += cmf10[i][1] * out.S[i];
    }
    out.Y2 = y2;
    out.Y10 = y10;
}

double fidelity(double deltaE, double scale) {
    const double p = scale * deltaE;
    const double q = 100 - p;
    const double r = q / 10;
    const double s = std::exp(r) + 1;
    return 10 * std::log(s);
}

namespace {

// The bin by the hue angle in degrees, as the arc tangent gives it.
int binByAngle(double a, double b) {
    if (a == 0 && b == 0) return 0;
    const double h = std::atan2(b, a) * 57.29577951308232;
    if (std::isnan(h)) return 0;
    const double n = h < 0 ? std::floor((h + 360) / 22.5) : std::floor(h / 22.5);
    return n < double(kBins) ? int(n) : 0;  // 360° is 0°
}

}  // namespace

// A point well inside a bin is placed by comparisons with the bin edges
// (the axes, the diagonals and the lines at 22.5° to them); only a point
// within a relative 1e-9 of an edge, where the rounding of the angle
// decides, or one that is not a finite number takes the arc tangent. The
// angle's rounding error is below 1e-13 degrees, so both give the same bin.
int hueBin(double a, double b) {
    const double ax = std::abs(a), bx = std::abs(b);
    constexpr double t = 0.41421356237309503;  // tan 22.5°
    constexpr double eps = 1e-9;
    if (!(ax < 1e300 && bx < 1e300) || (ax < 1e-290 && bx < 1e-290) || bx <= eps * ax || ax <= eps * bx || std::abs(bx - ax) <= eps * ax ||
        std::abs(bx - t * ax) <= eps * ax || std::abs(ax - t * bx) <= eps * bx)
        return binByAngle(a, b);
    // Bin within the quadrant, counted from the a' axis.
    const int sub = bx < t * ax ? 0 : bx < ax ? 1 : t * bx < ax ? 2 : 3;
    if (a > 0) return b > 0 ? sub : 15 - sub;
    return b > 0 ? 7 - sub : 8 + sub;
}

double signedArea(const std::array<double, kBins>& a, const std::array<double, kBins>& b) {
    double s = 0;
    for (std::size_t r = 1; r <= kBins; ++r) {
        const std::size_t u = r % kBins, next = (r + 1) % kBins, prev = r - 1;
        s = s + (b[next] - b[prev]) * a[u];
    }
    return s / 2;
}

}  // namespace Colour::TM30
