#include "colour/text_contrast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "csv_tables.h"

namespace TextContrast {

namespace {

struct Srgb {
    double offset, exponent, transition, slope;  // the transfer curve's table row
    std::array<double, 3> y;                     // the matrix's Y row, white Y = 1
};

// The sRGB rows of the working-space tables, found by name.
const Srgb& srgb() {
    static const Srgb s = [] {
        const Tables::CsvTable& names = Tables::rgb_working_spaces;
        const Tables::CsvTable& transfer = Tables::rgb_working_spaces_transfer;
        const Tables::CsvTable& toXYZ = Tables::rgb_working_spaces_rgb_to_xyz;
        const int cName = names.requireColumn("name");
        for (int n = 0; n < names.rows; ++n) {
            if (names.text(n, cName) != "sRGB") continue;
            const int c = transfer.requireColumn("offset"), cY = toXYZ.requireColumn("YR");
            return Srgb{transfer.at(n, c), transfer.at(n, c + 1), transfer.at(n, c + 2), transfer.at(n, c + 3),
                        {toXYZ.at(n, cY), toXYZ.at(n, cY + 1), toXYZ.at(n, cY + 2)}};
        }
        throw std::logic_error("the RGB space tables hold no sRGB row");
    }();
    return s;
}

double decoded(int channel, const Srgb& s) {
    const double e = std::clamp(channel, 0, 255) / 255.0;
    if (e <= s.transition * s.slope) return e / s.slope;
    return std::pow((e + s.offset) / (1 + s.offset), 1 / s.exponent);
}

}  // namespace

double luminance(int r, int g, int b) {
    const Srgb& s = srgb();
    return s.y[0] * decoded(r, s) + s.y[1] * decoded(g, s) + s.y[2] * decoded(b, s);
}

double ratio(double luminanceA, double luminanceB) {
    const auto [low, high] = std::minmax(luminanceA, luminanceB);
    return (high + 0.05) / (low + 0.05);
}

}  // namespace TextContrast
