// The Density window's packed control state (the preferences key
// "ST_GUI_D"): 14 decimal digits, position 1 the test, 2 the density status,
// 3-14 the per-test white base, filter mode and formula. And the n factor
// kept under "ST_nFactor".
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "state/types.h"

namespace DensitySettings {

using GlobalVariables::Integer;

// The state of a new preferences file.
inline constexpr std::string_view kDefaultState = "03001001000000";
inline constexpr double kDefaultNFactor = 1.7;
inline constexpr double kMinNFactor = 0.5;
inline constexpr double kMaxNFactor = 9.9;

struct State {
    Integer test = 0;    // row of the test popup
    Integer status = 0;  // row of the status popup
    // [test][k]: k 0 white base, 1 filter mode, 2 formula (tests 1 and 2 only).
    std::array<std::array<Integer, 3>, 5> setting{};
};

// Reads each position: a missing or non-digit character gives 0; a digit
// outside the range of its control (test 0-4, status 0-3, white base and
// filter mode 0-1, formula 0-2 for dot / tone and 0-1 for trap) takes that
// position's digit of the default state.
State unpack(std::string_view packed);

// The 14 digits: test, status, then setting (0,0) (0,1) (1,0) (1,1) (1,2)
// (2,0) (2,1) (2,2) (3,0) (3,1) (4,0) (4,1).
std::string pack(const State& state);

// The stored n factor as the window takes it: a value outside 0.5-9.9 (0
// when the key was missing) restores as 1.7.
double restoredNFactor(double stored);

}  // namespace DensitySettings
