// The custom-space editor's template tables: 24 template spaces (each names
// a white, a primaries set and a tone-curve set), 7 whites, 20 primaries sets
// and 10 tone-curve sets, each with its custom row last, which holds the
// installed custom space when the tables are loaded.
#pragma once
#include <array>
#include <string>

namespace CustomSpace {

inline constexpr int kSpaceRows = 25;     // 0-23 templates, 24 the installed custom space
inline constexpr int kWhiteRows = 8;      // 0-6 table whites, 7 the custom white
inline constexpr int kPrimaryRows = 21;   // 0-19 sets, 20 "Custom..."
inline constexpr int kGammaRows = 11;     // 0-9 sets, 10 "Custom..."
inline constexpr int kCustomSpaceRow = kSpaceRows - 1;
inline constexpr int kCustomWhiteRow = kWhiteRows - 1;
inline constexpr int kCustomPrimaryRow = kPrimaryRows - 1;
inline constexpr int kCustomGammaRow = kGammaRows - 1;

struct SpaceTemplates {
    std::array<std::string, kSpaceRows> spaceStr{};
    std::array<int, kSpaceRows> space_illum{};
    std::array<int, kSpaceRows> spacePrimary{};
    std::array<int, kSpaceRows> spaceGamma{};
    std::array<std::array<std::string, 2>, kWhiteRows> illuminIDStr{};  // name, description
    std::array<std::array<double, 3>, kWhiteRows> illumin{};            // x, y, z
    std::array<std::string, kPrimaryRows> primaryStr{};
    std::array<std::array<std::array<double, 3>, 3>, kPrimaryRows> primary{};  // [row][R,G,B][x,y,z]
    std::array<std::string, kGammaRows> gammaStr{};
    // [row][offset, gamma, transition, slope, simple exponent]
    std::array<std::array<double, 5>, kGammaRows> gammaParam{};
};

// Fills the tables from the built-in templates and the installed custom
// space: the module's row 24 and white row 7, Custom_SpaceName and the
// code as the editor opens with it (openingCode). Leaves illuminantID at 7.
void loadSpaceDef(SpaceTemplates& t, const std::string& openingCode);

// The code the editor opens with: Custom_SpaceCode as space 24 stands for it
// (a code that the loader could not use opens as the sRGB template; a bad
// primaries or tone-curve field opens that table's custom row).
std::string openingCode();

}  // namespace CustomSpace
