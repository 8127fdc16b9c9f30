#include "colour/munsell_drivers.h"

#include <cmath>

#include "colour/chromatic_adaptation.h"
#include "colour/lab_inverse.h"
#include "colour/munsell_engine.h"
#include "colour/real_colour.h"
#include "colour/rgb_spaces.h"
#include "colour/xyz_conversions.h"
#include "platform/number_format.h"
#include "state/GlobalVariables.h"

namespace Colour::MunsellDrivers {

namespace {

void toXYZvector(const Vec3& v) {
    GlobalVariables::XYZvector[0] = v[0];
    GlobalVariables::XYZvector[1] = v[1];
    GlobalVariables::XYZvector[2] = v[2];
}

Vec3 fromXYZvector() {
    return {GlobalVariables::XYZvector[0], GlobalVariables::XYZvector[1], GlobalVariables::XYZvector[2]};
}

bool contains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

}  // namespace

Vec3 decodeRGB(const std::array<Integer, 3>& rgb, Integer s) {
    using namespace GlobalVariables;
    const auto& g = GlobalVariables::gamma[std::size_t(s)];
    const bool detailed = g[1] != 0 && gammaMode != 0;
    Vec3 lin{};
    for (int i = 0; i < 3; ++i) {
        const double E = double(rgb[std::size_t(i)]), V = E / 255;
        if (!detailed)
            lin[std::size_t(i)] = 255 * std::pow(V, 1 / g[4]);
        else if (V < g[3] * g[2])
            lin[std::size_t(i)] = E / g[3];
        else
            lin[std::size_t(i)] = 255 * std::pow((V + g[0]) / (1 + g[0]), 1 / g[1]);
    }
    Vec3 scaled{lin[0] / 2.55, lin[1] / 2.55, lin[2] / 2.55}, xyz{};
    MatrixMult33_31(RGBtoXYZ[std::size_t(s)], scaled, xyz);
    if (xyz[1] == 0) xyz[0] = xyz[2] = 0;
    if (PrefRGBvsRGB_clipXYZ != "0")
        for (double& c : xyz) c = std::max(c, 0.0);
    return xyz;
}

void loadCustomWhite() {
    using namespace GlobalVariables;
    const auto& w = illuminant[7];
    XYZw2_AmbTransfer = {w[0] * 100 / w[1], 100, w[2] * 100 / w[1]};
}

std::string spaceWhite(Integer s, bool custom) {
    using namespace GlobalVariables;
    if (custom) {
        loadCustomWhite();
        return "Amb";
    }
    return illuminantIDStr[std::size_t(spaceIlluminant[std::size_t(s)])][0];
}

std::string illuminantWhite(const std::string& rowText) {
    if (!contains(rowText, "Custom")) return rowText;
    loadCustomWhite();
    return "Amb";
}

std::array<std::string, 3> convertLabC(const Vec3& labC) {
    using namespace GlobalVariables;
    const auto labToY = [](const std::array<double, 3>& l) {
        LabVector = l;
        Lab2XYZ("C", 2, "1");
        return XYZvector[1];
    };
    Munsell_vector = Colour::Munsell::convert(HVC_Data, HVC_HueName, labC, labToY, HVC_Raw,
                                              Text::systemDecimalSeparator());
    return Munsell_vector;
}

ToMunsell fromRGB(const std::array<Integer, 3>& rgb, Integer s, bool custom) {
    using namespace GlobalVariables;
    ToMunsell out;
    out.patchXYZ = decodeRGB(rgb, s);
    out.white = spaceWhite(s, custom);
    out.real = RealCIE(out.patchXYZ, out.white, "2", 1);
    toXYZvector(out.patchXYZ);
    CAT_makeST(out.white, "C", 2, true);
    XYZ2Lab("C", 2);
    out.hvc = convertLabC(LabVector);
    return out;
}

ToMunsell fromLab(const Vec3& lab, const std::string& illuminantRow) {
    using namespace GlobalVariables;
    ToMunsell out;
    out.white = illuminantWhite(illuminantRow);
    LabVector = lab;
    Lab2XYZ(out.white, 2, PrefRGBvsRGB_clipXYZ);
    out.patchXYZ = fromXYZvector();
    if (out.white != "C") {
        CAT_makeST(out.white, "C", 2, true);
        XYZ2Lab("C", 2);
    }
    const Vec3 labC = LabVector;  // typed as it stands under C
    out.real = RealCIE(lab, out.white, "2", 2);
    out.hvc = convertLabC(labC);
    return out;
}

Patch patchOf(const Vec3& xyz, const std::string& white, const DisplayStep& display) {
    using namespace GlobalVariables;
    toXYZvector(xyz);
    if (white != "D50") CAT_makeST(white, "D50", 2, true);
    display();
    Patch p;
    p.rgb = {RGBprime[0], RGBprime[1], RGBprime[2]};
    p.clipped = CLIPstatus[3] == 1;
    p.whiteMark = XYZvector[1] < 18.4;
    return p;
}

std::array<double, 3> workingSpaceRGB(const Vec3& xyzC, Integer s, bool custom) {
    using namespace GlobalVariables;
    toXYZvector(xyzC);
    CAT_makeST("C", spaceWhite(s, custom), 2, true);
    spaceID = s;
    XYZ2RGB();
    RGB2RGBprime();
    return {RGBprime[0], RGBprime[1], RGBprime[2]};
}

}  // namespace Colour::MunsellDrivers
