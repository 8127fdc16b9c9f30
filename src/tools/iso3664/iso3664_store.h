// The ISO 3664 tool's measurement store: every result of the light-booth and
// viewer tests (P1, P2, T1) and of the colour-monitor 3x3 and 5x5 grids, and
// the selection and Take-all state. Plain data; the window owns one for the
// whole run and nothing writes it to disk.
//
// Indexes: test 0 P1, 1 P2, 2 T1, 3 monitors; position 0 the centre, then
// reading order without the centre; tone 0 white, 1 grey, 2 dark grey.
#pragma once
#include <array>
#include <string>

#include "state/types.h"

namespace ISO3664Model {

using GlobalVariables::Integer;
using Spectrum10nm = std::array<double, 36>;

inline constexpr int kBoothTests = 3;
inline constexpr int kPositions3x3 = 9;
inline constexpr int kPositions5x5 = 25;
inline constexpr int kTones = 3;
// A missing 5x5 colour difference.
inline constexpr double kNoDifference = 1000000.0;

template <typename T, std::size_t A, std::size_t B>
using Grid = std::array<std::array<T, B>, A>;

struct BoothPosition {
    Spectrum10nm spectrum{};          // kept when cleared
    double Bright = 0;                // lux (P1, P2) or cd/m2 (T1)
    Integer BrightNorm = 0;           // percent of the reference position
    Integer CCT = 0;                  // 999 / 100001 outside the CCT table
    std::array<double, 5> uv1976{};   // u', v', Δu', Δv', Δu'v'; kept when cleared
    std::array<double, 9> CRI{};      // Ra, R1-R8
    std::string CRIref;
    std::string MI;                   // "A" ... "E", or "n/a" without pairs
    std::array<double, 6> MIdata{};   // index, five pair differences
    bool testStatus = false;
    std::array<Integer, 4> PFcode{};  // brightness, chromaticity, rendering, metamerism
    std::array<Integer, 8> PFSIcode{};
    bool operator==(const BoothPosition&) const = default;
};

struct Store {
    // Selection, sequence and drop state.
    Integer ISO_test = 0;
    Integer ISO3x3_position = 0;
    Integer ISO5x5_position = 0;
    Integer ISO_TFmode = 0;  // 0 none, 1 in the window, 2 full-screen target
    Integer ISO_TFposition = 0;
    Grid<Integer, 4, 3> ISO_viewSetting{};  // per test: target, CRI ref, MI ref rows
    bool InputWasEnabled = false;

    // P1, P2, T1: [test][position].
    Grid<BoothPosition, kBoothTests, kPositions3x3> booth{};
    std::array<Integer, kBoothTests> ISO_PFunif{};
    // Measured positions counted by the last uniformity verdict: below two
    // the criterion is not judged (its field stays empty).
    std::array<Integer, kBoothTests> ISO_unifCount{};

    // Monitor 3x3: [tone][position] unless said otherwise.
    Grid<double, kTones, kPositions3x3> ISO3x3_Bright{};
    Grid<Integer, kTones, kPositions3x3> ISO3x3_BrightNorm{};
    std::array<Integer, kPositions3x3> ISO3x3_CCT{};
    Grid<double, kPositions3x3, 5> ISO3x3_uv1976{};
    Grid<Integer, kPositions3x3, 2> ISO3x3_PFcode{};
    std::array<Integer, kTones> ISO3x3_PFunif{};
    std::array<Integer, kTones> ISO3x3_unifCount{};
    Grid<bool, kTones, kPositions3x3> status3x3_Bright{};

    // Monitor 5x5: [tone][position] unless said otherwise.
    Grid<double, kTones, kPositions5x5> ISO5x5_Bright{};
    std::array<Grid<double, kTones, kPositions5x5>, 3> ISO5x5_XYZ{};  // [X,Y,Z][tone][position]
    std::array<Integer, kPositions5x5> ISO5x5_CCT{};
    Grid<double, kPositions5x5, 5> ISO5x5_uv1976{};
    Grid<double, kTones, kPositions5x5> ISO5x5_DE00{};
    std::array<double, kPositions5x5> ISO5x5_Tone{};
    std::array<bool, kPositions5x5> status5x5_Tone{};
    Grid<Integer, kPositions5x5, 2> ISO5x5_PFcode{};
    std::array<Integer, 4> ISO5x5_PFunif{};  // colour per tone, then tonality
    std::array<Integer, 4> ISO5x5_unifCount{};
    Grid<bool, kTones, kPositions5x5> status5x5_Bright{};

    std::array<double, 2> ISO_uvCenter{};
    bool operator==(const Store&) const = default;
};

}  // namespace ISO3664Model
