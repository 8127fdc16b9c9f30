#include "colour/munsell_refine.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "colour/munsell_engine.h"
#include "state/work_vectors.h"

namespace Colour::Munsell {

namespace {

constexpr double kDegPerRad = 57.29577951308232;
constexpr double kMinValue = 0.2;    // the darkest value group of the data
constexpr double kMinChroma = 0.01;  // keeps the hue of an iterate defined
constexpr double kConverged = 1e-4;  // ΔE*ab at which the search stops early
constexpr int kMaxSteps = 20;
// Largest move of one step: two families in hue; in chroma 2 or the chroma
// itself, whichever is larger.
constexpr double kMaxHueStep = 20;
constexpr double kMinChromaStep = 2;
// Steps of the forward differences; the conversion is bilinear inside a
// cell of the data, so small steps stay in the cell of the iterate.
constexpr double kDiffHue = 0.01, kDiffChroma = 0.01;
// Hue steps between the engine's hue and the hue angle's estimate from
// which on the engine's hue is taken to lie across the circle.
constexpr double kAcrossTheCircle = 20;
// Hue angle difference (degrees) within which a search ended on the colour's
// hue angle.
constexpr double kOnTheHueAngle = 5;

using Lab = std::array<double, 3>;

// The work vectors that the notation conversion writes, put back on leaving.
class WorkVectorsKept {
public:
    WorkVectorsKept() : lab_(GlobalVariables::LabVector), xyz_(GlobalVariables::XYZvector) {}
    ~WorkVectorsKept() {
        GlobalVariables::LabVector = lab_;
        GlobalVariables::XYZvector = xyz_;
    }
    WorkVectorsKept(const WorkVectorsKept&) = delete;
    WorkVectorsKept& operator=(const WorkVectorsKept&) = delete;

private:
    std::array<double, 3> lab_;
    std::array<double, 4> xyz_;
};

bool sameContent(const Array2D<double>& a, const Array2D<double>& b) {
    if (a.rows() != b.rows() || a.cols() != b.cols()) return false;
    if (a.rows() == 0 || a.cols() == 0) return true;
    return std::memcmp(&a(0, 0), &b(0, 0), a.rows() * a.cols() * sizeof(double)) == 0;
}

// Hue on the circle (0, 100]: 0 is 10RP.
double wrapHue(double hue) {
    hue = std::fmod(hue, 100.0);
    return hue <= 0 ? hue + 100 : hue;
}

double wrapDegrees(double d) {
    d = std::fmod(d, 360.0);
    if (d > 180) return d - 360;
    if (d < -180) return d + 360;
    return d;
}

int familyOf(double hue) { return std::clamp(int(std::ceil(hue / 10)) - 1, 0, 9); }

Lab labOf(const MunsellNotation::Table& table, const HVC& n) {
    const int family = familyOf(n.hue);
    return MunsellNotation::toLab(table, family, n.hue - 10.0 * family, n.value, n.chroma, "1").lab;
}

double distance(const Lab& p, const Lab& q) {
    return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) + (p[2] - q[2]) * (p[2] - q[2]));
}

double angleOf(const Lab& p) { return std::atan2(p[2], p[1]) * kDegPerRad; }
double chromaOf(const Lab& p) { return std::hypot(p[1], p[2]); }

}  // namespace

const MunsellNotation::Table& notationTable(const Array2D<double>& data) {
    struct Cache {
        Array2D<double> rows;
        MunsellNotation::Table table;
        bool built = false;
    };
    thread_local Cache cache;
    if (!cache.built || !sameContent(cache.rows, data)) {
        cache.rows = data;
        cache.table = MunsellNotation::reorder(data);
        cache.built = true;
    }
    return cache.table;
}

double valueOfY(double Y) {
    if (!(Y >= 0 && Y <= 100)) return -1;
    // Newton on the D1535 polynomial, which rises over 0-10, from the
    // engine's approximation of its inverse.
    double V = std::clamp(valueFromY(Y), 0.0, 10.0);
    for (int i = 0; i < 20; ++i) {
        const double slope =
            1.1914 + V * (-2 * 0.22533 + V * (3 * 0.23352 + V * (-4 * 0.020484 + V * 5 * 0.00081939)));
        const double step = (MunsellNotation::yOfValue(V) - Y) / slope;
        V = std::clamp(V - step, 0.0, 10.0);
        if (std::abs(step) < 1e-12) break;
    }
    return V;
}

double notationDeltaE(const MunsellNotation::Table& table, const Lab& lab, const HVC& n) {
    WorkVectorsKept kept;
    return distance(labOf(table, {wrapHue(n.hue), n.value, n.chroma}), lab);
}

namespace {

// Where a search ended: its notation, the ΔE*ab of its colour from the
// target and how far its hue angle (degrees) and chroma C*ab fall from the
// target's.
struct Landing {
    HVC at;
    double deltaE, angleMiss, chromaMiss;
};

// Damped Newton steps from start at value V on the hue angle and chroma of
// a*, b*, which follow hue and chroma nearly linearly even from a start in
// another family; the value fixes L*.
Landing search(const MunsellNotation::Table& table, const Lab& lab, double V, const HVC& start,
               const std::array<double, 10>& chromaMax) {
    const auto limit = [&](double hue) { return chromaMax[std::size_t(familyOf(hue))]; };
    const double targetAngle = angleOf(lab), targetChroma = chromaOf(lab);
    HVC x{wrapHue(start.hue), V, 0};
    x.chroma = std::clamp(start.chroma, kMinChroma, limit(x.hue));
    Lab p = labOf(table, x);
    double e = distance(p, lab);
    for (int step = 0; step < kMaxSteps && e > kConverged; ++step) {
        const double dC = x.chroma + kDiffChroma <= limit(x.hue) ? kDiffChroma : -kDiffChroma;
        const Lab ph = labOf(table, {wrapHue(x.hue + kDiffHue), V, x.chroma});
        const Lab pc = labOf(table, {x.hue, V, x.chroma + dC});
        const double a0 = angleOf(p), c0 = chromaOf(p);
        const double j11 = wrapDegrees(angleOf(ph) - a0) / kDiffHue, j12 = wrapDegrees(angleOf(pc) - a0) / dC;
        const double j21 = (chromaOf(ph) - c0) / kDiffHue, j22 = (chromaOf(pc) - c0) / dC;
        const double det = j11 * j22 - j12 * j21;
        if (!(std::abs(det) > 1e-12)) break;
        const double ra = wrapDegrees(a0 - targetAngle), rc = c0 - targetChroma;
        double dH = -(j22 * ra - j12 * rc) / det;
        double dCh = -(j11 * rc - j21 * ra) / det;
        double scale = 1;
        if (std::abs(dH) > kMaxHueStep) scale = kMaxHueStep / std::abs(dH);
        const double chromaStep = std::max(kMinChromaStep, x.chroma);
        if (std::abs(dCh) * scale > chromaStep) scale = chromaStep / std::abs(dCh);
        dH *= scale;
        dCh *= scale;
        bool moved = false;
        for (double t = 1; t > 1.0 / 32 && !moved; t /= 2) {
            HVC y{wrapHue(x.hue + t * dH), V, 0};
            y.chroma = std::clamp(x.chroma + t * dCh, kMinChroma, limit(y.hue));
            const Lab q = labOf(table, y);
            const double f = distance(q, lab);
            if (f < e) {
                x = y;
                p = q;
                e = f;
                moved = true;
            }
        }
        if (!moved) break;
    }
    return {x, e, wrapDegrees(angleOf(p) - targetAngle), chromaOf(p) - targetChroma};
}

// Hue steps between two hues of the circle.
double hueApart(double a, double b) {
    const double d = std::abs(wrapHue(a) - wrapHue(b));
    return std::min(d, 100 - d);
}

}  // namespace

std::optional<HVC> refine(const MunsellNotation::Table& table, const Lab& lab, double Y, const HVC& start,
                          const std::array<double, 10>& chromaMax) {
    if (!table.usable()) return std::nullopt;
    WorkVectorsKept kept;
    if (notationDeltaE(table, lab, start) <= kStandsDeltaE) return std::nullopt;
    const double V = valueOfY(Y);
    if (!(V >= kMinValue && V < 10)) return std::nullopt;
    if (!std::isfinite(start.hue) || !std::isfinite(start.chroma)) return std::nullopt;
    // Without the limits of every family (unknown family names) nothing is searched.
    if (std::any_of(chromaMax.begin(), chromaMax.end(), [](double m) { return !(m > kMinChroma); }))
        return std::nullopt;

    // The search starts from the engine's notation and, where that does not
    // land, from the hue that the colour's hue angle suggests and from one
    // family to either side: at the edges of the data the engine's
    // neighbours can lie far from the colour, even across the hue circle,
    // where no notation lands on it (and the estimate can be several steps
    // off at the dark end). An engine's hue two families or more from the
    // estimate is taken to lie across the circle and is tried last.
    const double angleHue = hueFromAngle(lab[1], lab[2], V);
    std::array<HVC, 4> starts{start, HVC{wrapHue(angleHue), V, start.chroma},
                              HVC{wrapHue(angleHue - 10), V, start.chroma}, HVC{wrapHue(angleHue + 10), V, start.chroma}};
    if (hueApart(start.hue, angleHue) >= kAcrossTheCircle) std::rotate(starts.begin(), starts.begin() + 1, starts.end());
    for (const HVC& from : starts) {
        const Landing l = search(table, lab, V, from, chromaMax);
        if (l.deltaE <= kStandsDeltaE) return l.at;
        // A search that ends on the colour's hue angle short of its chroma
        // has met the family's chroma limit: the colour lies beyond the data.
        if (l.chromaMiss < 0 && std::abs(l.angleMiss) < kOnTheHueAngle) break;
    }
    return std::nullopt;
}

}  // namespace Colour::Munsell
