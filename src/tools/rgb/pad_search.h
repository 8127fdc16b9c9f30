// The L*C*h neighbourhood pad of a deck side: the chips of the deck ranked by
// their colour difference from a reference colour, the nearest ones kept as
// candidates, the nearest candidate as the centre and, among the candidates,
// the lighter and darker, more and less saturated, greater and smaller hue
// neighbours. Pure: the caller converts the chips and the reference into the
// ranking space (L*u*v* for the ΔE*uv rows, else L*a*b*).
#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "colour/difference_parts.h"

namespace RgbPad {

constexpr long kNoChip = 1000000;  // a cell without a chip
constexpr int kMaxCandidates = 200;
// One column per candidate, rows: chip index, dE, dL, dC, dh,
// |dC|+|dH|, |dL|+|dH|, |dL|+|dC|.
using SortTable = std::array<std::array<double, kMaxCandidates + 1>, 8>;

struct Settings {
    long formulaRow = 0;  // the window's formula row, 0-13
    Colour::ReferenceColour reference = Colour::ReferenceColour::Mean;
    double deltaPad = 0.2;      // smallest difference of a neighbour, exclusive
    double deltaExtent = 22;    // largest difference of a neighbour, exclusive
};

// Cells in pad order: centre, +sat., +lum., +hue, -sat., -lum., -hue.
using Cells = std::array<long, 7>;

// Reusable working storage: it grows to the largest deck searched and is not
// allocated again, so a search on every slider step allocates nothing.
class Search {
public:
    // Ranks chips[0..count) against `reference`; fills `table` (its first
    // `candidates()` columns) and returns the cells. An empty deck gives
    // seven cells without a chip and writes nothing into the table.
    Cells run(const Colour::Triple& reference, const Colour::Triple* chips, std::size_t count,
              const Settings& settings, SortTable& table);
    int candidates() const { return candidates_; }
    double radius() const { return radius_; }  // the radius of the final candidates

private:
    std::vector<Colour::DifferenceParts> parts_;
    std::vector<double> scratch_;
    int candidates_ = 0;
    double radius_ = 0;
};

}  // namespace RgbPad
