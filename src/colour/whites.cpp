#include "colour/whites.h"

#include "colour/codes.h"
#include "state/GlobalVariables.h"

namespace GlobalVariables {

namespace {
struct BuiltInWhite {
    const char* code;
    double x2, z2, x10, z10;
};
// Xn, Zn of the built-in whites (Yn = 100), 2° then 10°.
constexpr BuiltInWhite kWhites[] = {
    {"A", 109.8145327, 35.5491867, 111.1441246, 35.1969024},
    {"B", 99.0644734, 85.2265943, 99.2019797, 84.3503375},
    {"C", 98.039826, 118.1046698, 97.2933687, 116.1390173},
    {"D50", 96.4238927, 82.5264758, 96.7219672, 81.4298143},
    {"D55", 95.682, 92.149, 95.799, 90.926},
    {"D60", 95.2272304, 100.8068364, 95.2098121, 99.5513466},
    {"D65", 95.0499505, 108.8830888, 94.809, 107.307},
    {"D75", 94.9679497, 122.6372264, 94.4158325, 120.6446193},
    {"D93", 95.2952113, 141.2905319, 94.3105741, 138.6905526},
    {"E", 100, 100, 100, 100},
    {"F2", 99.186, 67.393, 103.279, 69.027},
    {"F7", 95.041, 108.747, 95.792, 107.686},
    {"F11", 100.962, 64.35, 103.863, 65.607},
    {"ACES", 95.264607457, 100.88251844, 0, 0},
    {"DCI P3 Th.", 89.4586894587, 95.4415954416, 0, 0},
};
}  // namespace

void XnYnZn(std::string_view code, Integer observer, double& Xn, double& Zn) {
    const bool two = observer == 2;
    for (const BuiltInWhite& w : kWhites) {
        if (Colour::sameCode(code, w.code)) {
            Xn = two ? w.x2 : w.x10;
            Zn = two ? w.z2 : w.z10;
            return;
        }
    }
    const std::array<double, 3>* stored = nullptr;
    if (Colour::sameCode(code, "Emi")) stored = two ? &XYZcustomWP2 : &XYZcustomWP10;
    else if (Colour::sameCode(code, "Amb")) stored = two ? &XYZw2_AmbTransfer : &XYZw10_AmbTransfer;
    else if (Colour::sameCode(code, "Amb-1")) stored = two ? &Ambient_XYZwhite2[0] : &Ambient_XYZwhite10[0];
    else if (Colour::sameCode(code, "Amb-2")) stored = two ? &Ambient_XYZwhite2[1] : &Ambient_XYZwhite10[1];
    if (stored) {
        Xn = (*stored)[0];
        Zn = (*stored)[2];
        return;
    }
    Xn = 100;
    Zn = 100;
}

}  // namespace GlobalVariables
