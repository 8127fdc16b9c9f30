#include "refdata/custom_space_code.h"

#include <cmath>

#include "colour/matrix3.h"
#include "colour/rgb_spaces.h"
#include "state/GlobalVariables.h"

namespace CustomSpaceCode {
namespace {

using GlobalVariables::Mat3;
using GlobalVariables::Vec3;

// The two ASCII digits at pos as a number, or -1.
int twoDigits(const std::string& code, std::size_t pos) {
    const auto digit = [&](std::size_t i) { return code[i] >= '0' && code[i] <= '9'; };
    if (!digit(pos) || !digit(pos + 1)) return -1;
    return (code[pos] - '0') * 10 + (code[pos + 1] - '0');
}

int rowOrOwn(int n, int customRow) { return (n == kOwn || (n >= 0 && n <= customRow)) ? n : -1; }

bool finite(const Mat3& m) {
    for (const auto& row : m)
        for (double v : row)
            if (!std::isfinite(v)) return false;
    return true;
}

std::string field(int n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }

}  // namespace

Fields decode(const std::string& code) {
    Fields f;
    if (code.size() != 8) return f;
    const int space = twoDigits(code, 0);
    if (space >= 0 && space < kBuiltInSpaces) {
        if (code.compare(2, 6, "NANANA") == 0) f.space = space;
        return f;
    }
    if (space != kOwn) return f;
    f.space = kOwn;
    f.white = rowOrOwn(twoDigits(code, 2), kCustomWhite);
    f.primaries = rowOrOwn(twoDigits(code, 4), kCustomPrimaries);
    f.gamma = rowOrOwn(twoDigits(code, 6), kCustomGamma);
    return f;
}

bool ownSpaceMatrices(const Mat3& primaries, const Vec3& white, Mat3& toXYZ, Mat3& toRGB) {
    using namespace GlobalVariables;
    for (double v : white)
        if (!std::isfinite(v)) return false;
    if (!(white[1] > 0) || !finite(primaries)) return false;
    Mat3 byColumn{};  // column c holds primary c
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) byColumn[j][i] = primaries[i][j];
    if (std::fabs(Colour::det(byColumn)) < 1e-9) return false;

    const Mat3 savedToXYZ = RGB_to_XYZ, savedToRGB = XYZ_to_RGB;
    makeXYZ2RGB(primaries, white);
    const bool ok = finite(RGB_to_XYZ) && finite(XYZ_to_RGB) && std::fabs(Colour::det(RGB_to_XYZ)) >= 1e-12;
    if (ok) {
        toXYZ = RGB_to_XYZ;
        toRGB = XYZ_to_RGB;
    } else {
        RGB_to_XYZ = savedToXYZ;
        XYZ_to_RGB = savedToRGB;
    }
    return ok;
}

int whiteRow(const Fields& f) {
    if (f.white < 0) return -1;
    return f.white == kOwn ? kCustomWhite : f.white;
}

bool ownSpaceUsable(const Fields& f) {
    using namespace GlobalVariables;
    const int row = whiteRow(f);
    if (row < 0) return false;
    Vec3 white{};
    for (int i = 0; i < 3; ++i) white[i] = illuminant[row][i];
    Mat3 toXYZ{}, toRGB{};
    const Mat3 savedToXYZ = RGB_to_XYZ, savedToRGB = XYZ_to_RGB;
    const bool ok = ownSpaceMatrices(Custom_primaries, white, toXYZ, toRGB);
    RGB_to_XYZ = savedToXYZ;  // asking changes no module state
    XYZ_to_RGB = savedToRGB;
    return ok;
}

std::string effectiveCode(const std::string& code, bool usable) {
    const Fields f = decode(code);
    const std::string fallback = field(kFallbackSpace) + "NANANA";
    if (f.space < 0) return fallback;
    if (f.space != kOwn) return code;
    if (f.white < 0 || !usable) return fallback;
    const auto own = [](int n, int customRow) { return (n < 0 || n == customRow) ? kOwn : n; };
    return "99" + field(own(f.white, kCustomWhite)) + field(own(f.primaries, kCustomPrimaries)) +
           field(own(f.gamma, kCustomGamma));
}

}  // namespace CustomSpaceCode
