#include "colour/cct.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "state/GlobalVariables.h"

namespace GlobalVariables {

namespace {
constexpr Integer kBelowTable = 999;
constexpr Integer kAboveTable = 100001;
constexpr double kNoDuv = 1000;
constexpr double kParabolicFrom = 0.002;  // triangular |Duv| from which the parabola is used
constexpr double kDuvLimit = 0.05;

double squaredDistance(double u, double v, int i) {
    const double du = u - CCTuv[1][i];
    const double dv = v - CCTuv[2][i];
    return du * du + dv * dv;
}

double distance(double u, double v, int i) { return std::sqrt(squaredDistance(u, v, i)); }

// The first column of the smallest distance over the whole table; -1 when
// none is below the start value (u, v not finite or too far).
int nearestByScan(double u, double v) {
    double dmin = 1e101;
    int m = -1;
    for (int i = 0; i < kCCTColumns; ++i) {
        const double d = distance(u, v, i);
        if (d < dmin) {
            dmin = d;
            m = i;
        }
    }
    return m;
}

// The same column found through a two-level tree: groups of blocks of
// consecutive columns. Each group and block is a capsule: the chord from its
// first to its last column, widened by the farthest of its columns from that
// chord. A capsule can hold the nearest column only if it comes within the
// best distance found so far; the margin `tol` is far above the rounding of
// these bounds, so a capsule left out holds no column whose distance could
// equal or undercut the smallest. The columns kept are then compared by the
// scan's own distance and rule, the first of equal distances winning.
constexpr int kBlockColumns = 16;
constexpr int kBlocks = (kCCTColumns + kBlockColumns - 1) / kBlockColumns;
constexpr int kGroupBlocks = 8;
constexpr int kGroups = (kBlocks + kGroupBlocks - 1) / kGroupBlocks;
constexpr int kFingerprintStep = 231;

// Capsules of consecutive column ranges, one array per field.
template <int N>
struct Capsules {
    std::array<double, N> u{}, v{};    // first point of the chord
    std::array<double, N> du{}, dv{};  // chord
    std::array<double, N> inverseLength2{};  // 1 / |chord|², 0 for a single point
    std::array<double, N> radius{};

    // Squared distance from (u, v) to the chord of capsule k.
    double chordDistance2(int k, double pu, double pv) const {
        const double qu = pu - u[k], qv = pv - v[k];
        const double t = std::min(std::max((qu * du[k] + qv * dv[k]) * inverseLength2[k], 0.0), 1.0);
        const double eu = qu - t * du[k], ev = qv - t * dv[k];
        return eu * eu + ev * ev;
    }

    // Capsule k holds columns [first, end).
    void enclose(int k, int first, int end) {
        u[k] = CCTuv[1][first], v[k] = CCTuv[2][first];
        du[k] = CCTuv[1][end - 1] - u[k], dv[k] = CCTuv[2][end - 1] - v[k];
        const double length2 = du[k] * du[k] + dv[k] * dv[k];
        inverseLength2[k] = length2 > 0 ? 1 / length2 : 0;
        double r = 0;
        for (int i = first; i < end; ++i) r = std::max(r, std::sqrt(chordDistance2(k, CCTuv[1][i], CCTuv[2][i])));
        radius[k] = r * (1 + 1e-9) + 1e-15;  // covers the rounding of the radius itself
    }

    bool finite(int k) const {
        return std::isfinite(u[k]) && std::isfinite(v[k]) && std::isfinite(du[k]) && std::isfinite(dv[k]) &&
               std::isfinite(inverseLength2[k]) && std::isfinite(radius[k]);
    }
};

struct TreeIndex {
    Capsules<kBlocks> blocks;
    Capsules<kGroups> groups;
    // Table values the index was built from; a table (re)loaded with other
    // values rebuilds it.
    std::array<double, 3 * (kCCTColumns / kFingerprintStep + 1)> fingerprint{};
    bool built = false;
};

int blockEnd(int b) { return std::min((b + 1) * kBlockColumns, kCCTColumns); }
int groupEnd(int g) { return std::min((g + 1) * kGroupBlocks, kBlocks); }

template <class F>
void forEachFingerprintValue(F&& f) {
    std::size_t k = 0;
    for (int i = 0; i < kCCTColumns; i += kFingerprintStep)
        for (int row = 0; row < 3; ++row) f(k++, CCTuv[static_cast<std::size_t>(row)][static_cast<std::size_t>(i)]);
}

const TreeIndex& treeIndex() {
    // One per thread: building it is cheap and the table is read only.
    thread_local TreeIndex index;
    bool differs = !index.built;
    forEachFingerprintValue([&](std::size_t k, double value) { differs |= index.fingerprint[k] != value; });
    if (!differs) return index;
    forEachFingerprintValue([&](std::size_t k, double value) { index.fingerprint[k] = value; });
    // A table holding no numbers (not loaded, or damaged) is only ever scanned.
    index.built = true;
    for (int b = 0; b < kBlocks; ++b) {
        index.blocks.enclose(b, b * kBlockColumns, blockEnd(b));
        index.built = index.built && index.blocks.finite(b);
    }
    for (int g = 0; g < kGroups; ++g) {
        index.groups.enclose(g, g * kGroupBlocks * kBlockColumns, blockEnd(groupEnd(g) - 1));
        index.built = index.built && index.groups.finite(g);
    }
    return index;
}

// The smallest squared distance of the columns of block b, or of min2.
double blockMin2(int b, double u, double v, double min2) {
    for (int i = b * kBlockColumns; i < blockEnd(b); ++i) min2 = std::min(min2, squaredDistance(u, v, i));
    return min2;
}

int nearestColumn(double u, double v) {
    // Far or not finite points: the scan, with its start value, decides.
    if (!(std::fabs(u) <= 1e3 && std::fabs(v) <= 1e3)) return nearestByScan(u, v);
    const TreeIndex& index = treeIndex();
    if (!index.built) return nearestByScan(u, v);

    // A first best distance: the columns of the nearest block chord in the
    // group of the nearest chord.
    std::array<double, kGroups> group2;
    for (int g = 0; g < kGroups; ++g) group2[g] = index.groups.chordDistance2(g, u, v);
    const int g0 = static_cast<int>(std::min_element(group2.begin(), group2.end()) - group2.begin());
    std::array<double, kGroupBlocks> block2;
    const auto blockDistances = [&](int g) {
        for (int b = g * kGroupBlocks; b < groupEnd(g); ++b) block2[b - g * kGroupBlocks] = index.blocks.chordDistance2(b, u, v);
    };
    blockDistances(g0);
    const std::array<double, kGroupBlocks> firstBlock2 = block2;
    const int b0 = g0 * kGroupBlocks +
                   static_cast<int>(std::min_element(block2.begin(), block2.begin() + (groupEnd(g0) - g0 * kGroupBlocks)) -
                                    block2.begin());
    double min2 = blockMin2(b0, u, v, 1e300);
    double best = std::sqrt(min2);
    const double tol = 1e-9 * (1 + std::fabs(u) + std::fabs(v));

    // Every capsule that reaches within best + tol; best shrinks as columns are seen.
    const auto reaches = [&](double chord2, double radius) {
        const double reach = best + tol + radius;
        return chord2 <= reach * reach;
    };
    std::array<int, kBlocks> visited;
    int visitedCount = 0;
    for (int g = 0; g < kGroups; ++g) {
        if (g != g0) {
            if (!reaches(group2[g], index.groups.radius[g])) continue;
            blockDistances(g);
        } else {
            block2 = firstBlock2;
        }
        for (int b = g * kGroupBlocks; b < groupEnd(g); ++b) {
            if (b != b0 && !reaches(block2[b - g * kGroupBlocks], index.blocks.radius[b])) continue;
            visited[visitedCount++] = b;
            if (b == b0) continue;
            min2 = blockMin2(b, u, v, min2);
            best = std::sqrt(min2);
        }
    }

    // Of the columns whose squared distance could round to the smallest
    // distance, the scan's comparison picks the first (blocks in column order).
    const double near2 = min2 * (1 + 1e-12) + 1e-300;
    double dmin = 1e101;
    int m = -1;
    for (int k = 0; k < visitedCount; ++k) {
        const int b = visited[k];
        for (int i = b * kBlockColumns; i < blockEnd(b); ++i) {
            if (squaredDistance(u, v, i) > near2) continue;
            const double d = distance(u, v, i);
            if (d < dmin) {
                dmin = d;
                m = i;
            }
        }
    }
    return m;
}
}  // namespace

bool xy2CCT_NIST2013(std::span<const double> xy, Integer& CCT, double& Duv) {
    CCT = kAboveTable;
    Duv = kNoDuv;
    if (xy.size() < 2) return false;
    const double x = xy[0], y = xy[1];
    const double den = 12 * y - 2 * x + 3;
    const double u = 4 * x / den;
    const double v = 6 * y / den;

    // Nearest table point; of equal distances the first column wins. Without
    // finite u, v no distance is below the start value and no column is chosen.
    const int m = nearestColumn(u, v);
    if (m < 0) return false;
    if (m == 0) {
        CCT = kBelowTable;
        return false;
    }
    if (m == kCCTColumns - 1) return false;

    const auto& T = CCTuv[0];
    const auto& tu = CCTuv[1];
    const auto& tv = CCTuv[2];
    const double dm1 = distance(u, v, m - 1), dm = distance(u, v, m), dp1 = distance(u, v, m + 1);
    const double Tm1 = T[m - 1], Tm = T[m], Tp1 = T[m + 1];

    // Triangular solution over the two neighbours.
    const double l = std::hypot(tu[m + 1] - tu[m - 1], tv[m + 1] - tv[m - 1]);
    const double p = (dm1 * dm1 + l * l - dp1 * dp1) / (2 * l);
    double Tc = Tm1 + (Tp1 - Tm1) * p / l;
    const double vT = tv[m - 1] + (tv[m + 1] - tv[m - 1]) * p / l;
    const double s = (v > vT) ? 1.0 : (v < vT ? -1.0 : 0.0);
    // On the locus rounding can make p exceed d(m-1) by a hair; the distance is then 0.
    const double h2 = dm1 * dm1 - p * p;
    Duv = s * std::sqrt(h2 > 0 ? h2 : 0.0);

    // Parabolic solution farther from the locus (sign kept from the triangle).
    if (std::fabs(Duv) >= kParabolicFrom) {
        const double X = (Tp1 - Tm) * (Tm1 - Tp1) * (Tm - Tm1);
        const double a = (Tm1 * (dp1 - dm) + Tm * (dm1 - dp1) + Tp1 * (dm - dm1)) / X;
        const double b = -(Tm1 * Tm1 * (dp1 - dm) + Tm * Tm * (dm1 - dp1) + Tp1 * Tp1 * (dm - dm1)) / X;
        const double c = -(dm1 * (Tp1 - Tm) * Tm * Tp1 + dm * (Tm1 - Tp1) * Tm1 * Tp1 + dp1 * (Tm - Tm1) * Tm1 * Tm) / X;
        Tc = -b / (2 * a);
        Duv = s * (a * Tc * Tc + b * Tc + c);
    }

    // Far from the table (near 12y − 2x + 3 = 0 u and v are huge) rounding
    // swamps the distances and the solution can fall anywhere: a temperature
    // outside the table, or no number at all, is as unusable as the ends.
    if (!(Tc >= T[0] && Tc <= T[kCCTColumns - 1]) || std::isnan(Duv)) {
        CCT = kAboveTable;
        Duv = kNoDuv;
        return false;
    }
    CCT = static_cast<Integer>(std::round(Tc));
    if (std::fabs(Duv) > kDuvLimit) {
        Duv = kNoDuv;
        return false;
    }
    return true;
}

}  // namespace GlobalVariables
