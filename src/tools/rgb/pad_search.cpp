#include "tools/rgb/pad_search.h"

#include <algorithm>
#include <cmath>

namespace RgbPad {

namespace {

constexpr double kStartRadius = 23;
constexpr double kGrow = 22;    // too few candidates
constexpr double kShrink = 4;   // more than kMaxCandidates
constexpr int kMaxPasses = 64;  // far above any radius a difference can need

double fold(double h) {
    if (h < -180) return h + 360;
    if (h > 180) return h - 360;
    return h;
}

void writeColumn(SortTable& t, int k, std::size_t chip, const Colour::DifferenceParts& p) {
    t[0][k] = double(chip);
    t[1][k] = p.DE;
    t[2][k] = p.DL;
    t[3][k] = p.DC;
    t[4][k] = p.Dh;
    t[5][k] = std::fabs(p.DC) + std::fabs(p.DH);
    t[6][k] = std::fabs(p.DL) + std::fabs(p.DH);
    t[7][k] = std::fabs(p.DL) + std::fabs(p.DC);
}

// One pair of opposite cells: the candidate that moves in the pair's own
// direction (row `measure`) by more than deltaPad and less than deltaExtent
// while keeping the other attributes best (smallest in row `rank`).
void pickPair(const SortTable& t, int n, int centre, int measure, int rank, bool hue, const Settings& s,
              long& minusCell, long& plusCell) {
    const auto diff = [&](int k) { return hue ? fold(t[measure][k]) - fold(t[measure][centre]) : t[measure][k] - t[measure][centre]; };
    int start = 0;
    for (int k = 1; k < n; ++k)
        if (t[rank][k] > t[rank][start]) start = k;
    int minus = start, plus = start;
    for (int k = 0; k < n; ++k) {
        if (k == centre) continue;
        const double d = diff(k);
        if (-s.deltaExtent < d && d < -s.deltaPad && t[rank][k] < t[rank][minus]) minus = k;
        if (s.deltaPad < d && d < s.deltaExtent && t[rank][k] < t[rank][plus]) plus = k;
    }
    // The start candidate stays only on its own side of the centre, judged by
    // its stored difference without folding.
    const double startSide = t[measure][start] - t[measure][centre];
    minusCell = (minus != start || startSide < 0) ? long(t[0][minus]) : kNoChip;
    plusCell = (plus != start || startSide > 0) ? long(t[0][plus]) : kNoChip;
}

}  // namespace

Cells Search::run(const Colour::Triple& reference, const Colour::Triple* chips, std::size_t count,
                  const Settings& settings, SortTable& table) {
    Cells cells;
    cells.fill(kNoChip);
    candidates_ = 0;
    radius_ = kStartRadius;
    if (count == 0) return cells;
    if (parts_.size() < count) {
        parts_.resize(count);
        scratch_.resize(count);
    }
    for (std::size_t i = 0; i < count; ++i) {
        parts_[i] = {};
        Colour::formulaRowParts(settings.formulaRow, reference, chips[i], settings.reference, 1,
                                Colour::Ciede2000Split::Primed, parts_[i]);
    }
    const int target = count < 20 ? int(count) : 20;
    const auto below = [&](double r) {
        int n = 0;
        for (std::size_t i = 0; i < count && n <= kMaxCandidates; ++i)
            if (parts_[i].DE < r) ++n;
        return n;
    };

    // The radius grows while too few chips lie inside and shrinks while too
    // many do. When it comes back to a radius already tried it would cycle:
    // then the smallest radius with too many is taken and trimmed.
    std::array<double, kMaxPasses> tried{};
    double tooMany = -1;  // smallest radius that held more than kMaxCandidates
    bool trim = false;
    for (int pass = 0;; ++pass) {
        const int n = below(radius_);
        if (n >= target && n <= kMaxCandidates) break;
        tried[pass] = radius_;
        if (n > kMaxCandidates && (tooMany < 0 || radius_ < tooMany)) tooMany = radius_;
        const double next = n < target ? radius_ + kGrow : radius_ - kShrink;
        const bool cycles = std::find(tried.begin(), tried.begin() + pass + 1, next) != tried.begin() + pass + 1;
        if (cycles || pass + 1 == kMaxPasses) {
            if (tooMany >= 0) {
                radius_ = tooMany;
                trim = true;
            }
            break;
        }
        radius_ = next;
    }

    // The chips inside the radius, in chip order; when trimming only the
    // kMaxCandidates smallest differences (ties to the lower chip index).
    double limit = radius_;
    int atLimit = kMaxCandidates;
    if (trim) {
        std::size_t m = 0;
        for (std::size_t i = 0; i < count; ++i)
            if (parts_[i].DE < radius_) scratch_[m++] = parts_[i].DE;
        std::nth_element(scratch_.begin(), scratch_.begin() + (kMaxCandidates - 1), scratch_.begin() + long(m));
        limit = scratch_[kMaxCandidates - 1];
        atLimit = kMaxCandidates - int(std::count_if(scratch_.begin(), scratch_.begin() + long(m),
                                                     [limit](double d) { return d < limit; }));
    }
    int n = 0;
    for (std::size_t i = 0; i < count && n < kMaxCandidates; ++i) {
        const double d = parts_[i].DE;
        const bool inside = trim ? (d < limit || (d == limit && atLimit-- > 0)) : d < radius_;
        if (inside) writeColumn(table, n++, i, parts_[i]);
    }
    candidates_ = n;
    if (n == 0) return cells;  // no difference could be computed (not a number)

    int centre = 0;
    for (int k = 1; k < n; ++k)
        if (table[1][k] < table[1][centre]) centre = k;
    cells[0] = long(table[0][centre]);
    pickPair(table, n, centre, 3, 6, false, settings, cells[4], cells[1]);  // -sat., +sat.
    pickPair(table, n, centre, 2, 5, false, settings, cells[5], cells[2]);  // -lum., +lum.
    pickPair(table, n, centre, 4, 7, true, settings, cells[6], cells[3]);   // -hue, +hue
    return cells;
}

}  // namespace RgbPad
