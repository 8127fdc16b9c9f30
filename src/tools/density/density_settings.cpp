#include "tools/density/density_settings.h"

#include <cmath>

#include "state/prefs/checked_settings.h"

namespace DensitySettings {
namespace {

struct Position {
    int test, k;  // -1, 0: the test; -1, 1: the status
    Integer hi;
};

// Positions 1-14 in order, with the highest digit of their control.
constexpr std::array<Position, 14> kPositions{{
    {-1, 0, 4}, {-1, 1, 3},                          // test, status
    {0, 0, 1}, {0, 1, 1},                            // test 0
    {1, 0, 1}, {1, 1, 1}, {1, 2, 2},                 // test 1
    {2, 0, 1}, {2, 1, 1}, {2, 2, 1},                 // test 2
    {3, 0, 1}, {3, 1, 1},                            // test 3
    {4, 0, 1}, {4, 1, 1},                            // test 4
}};

}  // namespace

State unpack(std::string_view packed) {
    State s;
    for (std::size_t i = 0; i < kPositions.size(); ++i) {
        const Position& p = kPositions[i];
        // Missing or not a digit: 0; a digit out of range: the default's digit.
        Integer d = Prefs::packedDigits(packed, i, 1, 0, 9, 0);
        if (d > p.hi) d = kDefaultState[i] - '0';
        if (p.test < 0) (p.k == 0 ? s.test : s.status) = d;
        else s.setting[p.test][p.k] = d;
    }
    return s;
}

std::string pack(const State& s) {
    std::string out;
    for (const Position& p : kPositions) {
        const Integer v = p.test < 0 ? (p.k == 0 ? s.test : s.status) : s.setting[p.test][p.k];
        out += std::to_string(v);
    }
    return out;
}

double restoredNFactor(double stored) {
    return (std::isfinite(stored) && stored >= kMinNFactor && stored <= kMaxNFactor) ? stored : kDefaultNFactor;
}

}  // namespace DensitySettings
