// What OK does with an accepted definition: the space code of the editor's
// choice, the transfer into the custom rows of the module's tables and the
// custom-space settings, and the check that refuses a space without usable
// matrices.
#pragma once
#include <array>
#include <optional>
#include <string>

#include "state/types.h"

namespace CustomSpace {

// The code of the editor's popup rows (space, white, primaries, tone curve):
// "99" and two digits per component, 99 for a component's custom row; a
// template space as its two digits and "NANANA".
std::string SpaceCodeGen(int spaceRow, int whiteRow, int primaryRow, int gammaRow);

// The editor's fields as OK reads them.
struct ShownSpace {
    std::string name;                     // spaceName as typed
    int whiteRow = 0;                     // illuminSel's row
    std::array<std::string, 2> whiteText; // illuminDesc 0 name, 1 description
    GlobalVariables::Vec3 white{};        // illuminInfo x, y, z
    GlobalVariables::Mat3 primaries{};    // primaryInfo [R, G, B][x, y, z]
    std::array<double, 4> detailed{};     // gammaInfo offset, gamma, transition, slope
    double simple = 0;                    // gammaSimple, the exponent
};

// Why a shown own space cannot be committed: a white whose y is not above 0,
// whose x is not above 0 or whose x + y is not below 1 is no chromaticity.
enum class SpaceProblem { None, WhiteY, WhiteX, WhiteSum, Singular };
SpaceProblem checkOwnSpace(const ShownSpace& s);

// The message that refuses the shown space, or none: the white must lie
// inside the primaries' triangle, and a space made from the fields
// (ownSpace) must also pass checkOwnSpace. OK, "Save profile" and the
// text-file export all refuse by this one rule.
std::optional<std::string> spaceRefusal(const ShownSpace& s, bool ownSpace);

// Copies the definition that code names into row 24 of the space tables,
// row 7 of the white tables and the Custom_* settings: the template row for
// a template code, the shown values for "99". Everything is built first and
// assigned only when all of it succeeded; false leaves the module as it was.
bool transferSpaceData(const std::string& code, const ShownSpace& s);

}  // namespace CustomSpace
