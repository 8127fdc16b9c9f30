#include "tools/customspace/space_commit.h"

#include "refdata/custom_space_code.h"
#include "state/GlobalVariables.h"
#include "tools/customspace/point_in_triangle.h"

namespace CustomSpace {
namespace {

using GlobalVariables::Mat3;
using GlobalVariables::Vec3;

constexpr int kCustomSpace = GlobalVariables::kSpaceRows - 1;
constexpr int kCustomWhite = GlobalVariables::kIlluminantRows - 1;

std::string field(int row) { return row >= 0 && row < 10 ? "0" + std::to_string(row) : std::to_string(row); }

}  // namespace

std::string SpaceCodeGen(int spaceRow, int whiteRow, int primaryRow, int gammaRow) {
    if (spaceRow != kCustomSpace) return field(spaceRow) + "NANANA";
    const auto own = [](int row, int customRow) { return row == customRow ? std::string("99") : field(row); };
    return "99" + own(whiteRow, CustomSpaceCode::kCustomWhite) + own(primaryRow, CustomSpaceCode::kCustomPrimaries) +
           own(gammaRow, CustomSpaceCode::kCustomGamma);
}

SpaceProblem checkOwnSpace(const ShownSpace& s) {
    if (!(s.white[1] > 0)) return SpaceProblem::WhiteY;
    if (!(s.white[0] > 0)) return SpaceProblem::WhiteX;
    if (!(s.white[0] + s.white[1] < 1)) return SpaceProblem::WhiteSum;
    Mat3 toXYZ{}, toRGB{};
    const Mat3 savedToXYZ = GlobalVariables::RGB_to_XYZ, savedToRGB = GlobalVariables::XYZ_to_RGB;
    const bool ok = CustomSpaceCode::ownSpaceMatrices(s.primaries, s.white, toXYZ, toRGB);
    GlobalVariables::RGB_to_XYZ = savedToXYZ;
    GlobalVariables::XYZ_to_RGB = savedToRGB;
    return ok ? SpaceProblem::None : SpaceProblem::Singular;
}

std::optional<std::string> spaceRefusal(const ShownSpace& s, bool ownSpace) {
    const auto& p = s.primaries;
    switch (PointInTriangle(p[0][0], p[1][0], p[2][0], p[0][1], p[1][1], p[2][1], s.white[0], s.white[1])) {
        case 0:
            return "The Illuminant is located outside the space area!";
        case 2:
            return "The Illuminant is located on the space periphery!";
        case 3:
            return "There is an unknown problem with this space!";
        default:
            break;
    }
    if (!ownSpace) return std::nullopt;
    switch (checkOwnSpace(s)) {
        case SpaceProblem::WhiteY:
            return "The Illuminant's y must be greater than 0!";
        case SpaceProblem::WhiteX:
            return "The Illuminant's x must be greater than 0!";
        case SpaceProblem::WhiteSum:
            return "The Illuminant's x + y must be less than 1!";
        case SpaceProblem::Singular:
            return "There is an unknown problem with this space!";
        case SpaceProblem::None:
            break;
    }
    return std::nullopt;
}

bool transferSpaceData(const std::string& code, const ShownSpace& s) {
    using namespace GlobalVariables;
    const CustomSpaceCode::Fields f = CustomSpaceCode::decode(code);
    const bool own = f.space == CustomSpaceCode::kOwn;
    if (f.space < 0) return false;
    const bool ownWhite = own && (f.white == CustomSpaceCode::kOwn || f.white == kCustomWhite);
    if (!ownWhite && (s.whiteRow < 0 || s.whiteRow >= kIlluminantRows)) return false;

    // Name.
    const std::string name = own ? s.name : spaceIDStr[f.space];
    // White: the shown one, or a copy of the chosen table row.
    const std::array<std::string, 2> whiteText = ownWhite ? s.whiteText : illuminantIDStr[s.whiteRow];
    const std::array<double, 3> whiteXYZ = ownWhite ? s.white : illuminant[s.whiteRow];
    const Integer whiteRow = ownWhite ? kCustomWhite : s.whiteRow;
    // Primaries, matrices and tone curve.
    std::array<std::array<float, 3>, 3> prim{};
    Mat3 primDouble{}, toXYZ{}, toRGB{};
    std::array<double, 5> curve{};
    if (own) {
        primDouble = s.primaries;
        for (int m = 0; m < 3; ++m)
            for (int n = 0; n < 3; ++n) prim[m][n] = static_cast<float>(s.primaries[m][n]);
        // The matrices rest on the shown white, whatever the white row is.
        if (!CustomSpaceCode::ownSpaceMatrices(s.primaries, s.white, toXYZ, toRGB)) return false;
        for (int k = 0; k < 4; ++k) curve[k] = s.detailed[k];
        if (curve[3] < 0) curve[3] = 0;  // a negative fitted slope is stored as 0
        curve[4] = s.simple;
    } else {
        prim = primaries[f.space];
        for (int m = 0; m < 3; ++m)
            for (int n = 0; n < 3; ++n) primDouble[m][n] = prim[m][n];
        toXYZ = RGBtoXYZ[f.space];
        toRGB = XYZtoRGB[f.space];
        curve = GlobalVariables::gamma[f.space];
    }

    spaceIDStr[kCustomSpace] = name;
    Custom_SpaceName = name;
    illuminantIDStr[kCustomWhite] = whiteText;
    Custom_IlluminantStr = whiteText;
    illuminant[kCustomWhite] = whiteXYZ;
    Custom_Illuminant = whiteXYZ;
    spaceIlluminant[kCustomSpace] = whiteRow;
    primaries[kCustomSpace] = prim;
    Custom_primaries = primDouble;
    RGBtoXYZ[kCustomSpace] = toXYZ;
    XYZtoRGB[kCustomSpace] = toRGB;
    if (own) {
        RGB_to_XYZ = toXYZ;  // left as the matrix routine leaves them
        XYZ_to_RGB = toRGB;
    }
    GlobalVariables::gamma[kCustomSpace] = curve;
    Custom_gamma = curve;
    return true;
}

}  // namespace CustomSpace
