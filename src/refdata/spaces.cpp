// RGB working-space table: rows 0-23 are constants compiled from data/
// (rgb_working_spaces*.csv), row 24 the user's custom space.
#include <stdexcept>
#include <string>

#include "csv_tables.h"
#include "refdata/custom_space_code.h"
#include "refdata/reference_loaders.h"
#include "state/GlobalVariables.h"

namespace Loaders {
namespace {

using GlobalVariables::Mat3;
using GlobalVariables::Vec3;

constexpr int kBuiltInSpaces = 24;
constexpr int kCustomSpace = 24;

void copyRow(int from, int to) {
    using namespace GlobalVariables;
    spaceIDStr[to] = spaceIDStr[from];
    spaceIlluminant[to] = spaceIlluminant[from];
    primaries[to] = primaries[from];
    XYZtoRGB[to] = XYZtoRGB[from];
    RGBtoXYZ[to] = RGBtoXYZ[from];
    GlobalVariables::gamma[to] = GlobalVariables::gamma[from];
}

// Row 24 from the custom settings (template 99). Returns false, writing
// nothing, when the white or the primaries cannot give a matrix: a white
// with y <= 0, primaries on one line, or values that are not numbers.
bool buildOwnSpace(int whiteRow) {
    using namespace GlobalVariables;
    Vec3 white{};
    for (int i = 0; i < 3; ++i) white[i] = illuminant[whiteRow][i];
    Mat3 toXYZ{}, toRGB{};
    if (!CustomSpaceCode::ownSpaceMatrices(Custom_primaries, white, toXYZ, toRGB)) return false;

    spaceIDStr[kCustomSpace] = Custom_SpaceName;
    spaceIlluminant[kCustomSpace] = whiteRow;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) primaries[kCustomSpace][i][j] = static_cast<float>(Custom_primaries[i][j]);
    XYZtoRGB[kCustomSpace] = toRGB;
    RGBtoXYZ[kCustomSpace] = toXYZ;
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

    // Row 24: the built-in space that the code names, or the custom values
    // under the white row that it names (CustomSpaceCode); a code that names
    // no row, or a custom space without usable matrices, gives a copy of sRGB.
    const CustomSpaceCode::Fields code = CustomSpaceCode::decode(Custom_SpaceCode);
    bool built = false;
    if (code.space >= 0 && code.space < kBuiltInSpaces) {
        copyRow(code.space, kCustomSpace);
        built = true;
    } else if (code.space == CustomSpaceCode::kOwn && CustomSpaceCode::whiteRow(code) >= 0) {
        built = buildOwnSpace(CustomSpaceCode::whiteRow(code));
    }
    if (!built) copyRow(CustomSpaceCode::kFallbackSpace, kCustomSpace);
    spaceID = kCustomSpace;
}

}  // namespace Loaders
