// RGB working-space table: rows 0-23 are constants compiled from data/
// (rgb_working_spaces*.csv), row 24 the user's custom space.
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>

#include "colour/matrix3.h"
#include "colour/rgb_spaces.h"
#include "csv_tables.h"
#include "refdata/reference_loaders.h"
#include "state/GlobalVariables.h"

namespace Loaders {
namespace {

using GlobalVariables::Mat3;
using GlobalVariables::Vec3;

constexpr int kBuiltInSpaces = 24;
constexpr int kCustomSpace = 24;
constexpr int kOwnValues = 99;  // code pair: the custom space's own values / the custom white
// Row 24 falls back to a copy of this space (sRGB) when the custom-space
// settings cannot make a usable space.
constexpr int kFallbackTemplate = 22;

// The number that a two-character field of the space code spells, truncated
// (leading blanks skipped, an optional sign, digits up to the first other
// character; no digits give 0).
int codePair(const std::string& code, std::size_t pos) {
    const std::string s = pos < code.size() ? code.substr(pos, 2) : std::string();
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    int sign = 1;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) sign = (s[i++] == '-') ? -1 : 1;
    int n = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) n = n * 10 + (s[i++] - '0');
    return sign * n;
}

void copyRow(int from, int to) {
    using namespace GlobalVariables;
    spaceIDStr[to] = spaceIDStr[from];
    spaceIlluminant[to] = spaceIlluminant[from];
    primaries[to] = primaries[from];
    XYZtoRGB[to] = XYZtoRGB[from];
    RGBtoXYZ[to] = RGBtoXYZ[from];
    GlobalVariables::gamma[to] = GlobalVariables::gamma[from];
}

bool allFinite(const Mat3& m) {
    for (const auto& row : m)
        for (double v : row)
            if (!std::isfinite(v)) return false;
    return true;
}

// Row 24 from the custom settings (template 99). Returns false, writing
// nothing, when the white or the primaries cannot give a matrix: a white
// with y = 0, primaries on one line, or values that are not numbers.
bool buildOwnSpace(int whiteRow) {
    using namespace GlobalVariables;
    Vec3 white{};
    for (int i = 0; i < 3; ++i) white[i] = illuminant[whiteRow][i];
    Mat3 byColumn{};  // column c holds primary c
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) byColumn[j][i] = Custom_primaries[i][j];
    for (double v : white)
        if (!std::isfinite(v)) return false;
    if (white[1] == 0 || !allFinite(Custom_primaries)) return false;
    if (std::fabs(Colour::det(byColumn)) < 1e-9) return false;

    makeXYZ2RGB(Custom_primaries, white);
    if (!allFinite(RGB_to_XYZ) || !allFinite(XYZ_to_RGB) || std::fabs(Colour::det(RGB_to_XYZ)) < 1e-12) return false;

    spaceIDStr[kCustomSpace] = Custom_SpaceName;
    spaceIlluminant[kCustomSpace] = whiteRow;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) primaries[kCustomSpace][i][j] = static_cast<float>(Custom_primaries[i][j]);
    XYZtoRGB[kCustomSpace] = XYZ_to_RGB;
    RGBtoXYZ[kCustomSpace] = RGB_to_XYZ;
    for (int k = 0; k < 5; ++k) GlobalVariables::gamma[kCustomSpace][k] = Custom_gamma[k];
    return true;
}

}  // namespace

void loadSpaces() {
    using namespace GlobalVariables;

    RGBprofiles_list = {"Adobe RGB (Velquor)", "Apple RGB (Velquor)", "Generic RGB (Velquor)", "sRGB (Velquor)"};

    const Tables::CsvTable& names = Tables::rgb_working_spaces;
    const Tables::CsvTable& transfer = Tables::rgb_working_spaces_transfer;
    const Tables::CsvTable& toXYZ = Tables::rgb_working_spaces_rgb_to_xyz;
    const Tables::CsvTable& toRGB = Tables::rgb_working_spaces_xyz_to_rgb;
    if (names.rows != kBuiltInSpaces || transfer.rows != kBuiltInSpaces || toXYZ.rows != kBuiltInSpaces ||
        toRGB.rows != kBuiltInSpaces)
        throw std::logic_error("RGB space tables must hold 24 rows");
    const int cName = names.requireColumn("name"), cWhite = names.requireColumn("white_row");
    const int cPrim = names.requireColumn("Rx");  // Rx Ry Rz Gx Gy Gz Bx By Bz follow in order
    const int cGamma = transfer.requireColumn("offset");  // the five parameters follow in order
    const int cToXYZ = toXYZ.requireColumn("XR"), cToRGB = toRGB.requireColumn("RX");

    for (int n = 0; n < kBuiltInSpaces; ++n) {
        spaceIDStr[n] = names.text(n, cName);
        spaceIlluminant[n] = static_cast<Integer>(names.at(n, cWhite));
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) primaries[n][i][j] = static_cast<float>(names.at(n, cPrim + 3 * i + j));
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) XYZtoRGB[n][i][j] = toRGB.at(n, cToRGB + 3 * i + j);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) RGBtoXYZ[n][i][j] = toXYZ.at(n, cToXYZ + 3 * i + j);
        for (int k = 0; k < 5; ++k) GlobalVariables::gamma[n][k] = transfer.at(n, cGamma + k);
    }

    // Row 24: characters 1-2 of the code name the template, a built-in space
    // or 99 for the custom values; after 99, characters 3-4 the white row.
    const int T = codePair(Custom_SpaceCode, 0);
    bool built = false;
    if (T >= 0 && T < kBuiltInSpaces) {
        copyRow(T, kCustomSpace);
        built = true;
    } else if (T == kOwnValues) {
        const int W = codePair(Custom_SpaceCode, 2);
        const int lastRow = kIlluminantRows - 1;  // the custom white
        const int whiteRow = (W == kOwnValues) ? lastRow : W;
        if (whiteRow >= 0 && whiteRow <= lastRow) built = buildOwnSpace(whiteRow);
    }
    // A code outside its limits or a degenerate custom space would index
    // outside the tables or fill the row with infinities at every start.
    if (!built) copyRow(kFallbackTemplate, kCustomSpace);
    spaceID = kCustomSpace;
}

}  // namespace Loaders
