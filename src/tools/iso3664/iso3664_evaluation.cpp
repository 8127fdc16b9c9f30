#include "tools/iso3664/iso3664_evaluation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "colour/colour_difference.h"
#include "colour/rendering/cie13_cri.h"
#include "colour/xyz_conversions.h"
#include "platform/number_format.h"
#include "state/stored_whites.h"
#include "state/work_vectors.h"

namespace ISO3664Model {

namespace GV = GlobalVariables;

namespace {

struct Reference {
    std::string_view text;
    double u, v;
};

// The reference whites of the chromaticity menu (D50 and D65 for the 10°
// observer, with which the readings' u'v' are computed).
constexpr Reference kReferences[] = {
    {"2856 K", 0.258964644699501, 0.524248228040989}, {"3200 K", 0.24669064465, 0.51725688682},
    {"3500 K", 0.238093037815077, 0.511200953259687}, {"4100 K", 0.225109677852589, 0.499730625769459},
    {"4700 K", 0.215953454754285, 0.489480200890075}, {"5000 K", 0.212365912074005, 0.484846293324868},
    {"D50", 0.210146545276184, 0.488864481876979},    {"D55", 0.205073700468324, 0.481649940034582},
    {"D60", 0.201102813500286, 0.475218641496694},    {"D65", 0.197860619400925, 0.46955141666271},
    {"D75", 0.193046297190824, 0.460042968013212},    {"D93", 0.187654457726472, 0.447677138467166},
};

// Booth brightness goals and tolerances (lux for P1 and P2, cd/m2 for T1).
constexpr double kBrightGoal[3] = {2000, 500, 1270};
constexpr double kBrightLimit[3] = {500, 125, 320};
constexpr double kMonitorMinimum = 80;
constexpr double kColourLimit = 4.05;
constexpr double kToneLimit = 0.0995;

// A verdict on v: not available when v is no finite number, else a failure
// when failed, else pass (kPass or kPassOther).
Integer judged(double v, bool failed, Integer pass) {
    return !std::isfinite(v) ? kNotAvailable : failed ? kFail : pass;
}

}  // namespace

bool computedIndex(double v) { return std::isfinite(v) && v != static_cast<double>(Colour::kNoIndex); }

std::string indexText(double v) { return computedIndex(v) ? Text::formatMask(v, "-#") : "N.A."; }

std::array<double, 2> uvReference(std::string_view text, Integer test) {
    for (const Reference& r : kReferences)
        if (r.text == text) return {r.u, r.v};
    const std::string_view fallback = test == 3 ? "D65" : "D50";
    for (const Reference& r : kReferences)
        if (r.text == fallback) return {r.u, r.v};
    return {};
}

std::array<double, 5>& uvRecord(Store& s, Integer test, bool grid5x5, Integer position) {
    const auto p = static_cast<std::size_t>(position);
    if (test < 3) return s.booth[static_cast<std::size_t>(test)][p].uv1976;
    return grid5x5 ? s.ISO5x5_uv1976[p] : s.ISO3x3_uv1976[p];
}

const std::array<double, 5>& uvRecord(const Store& s, Integer test, bool grid5x5, Integer position) {
    return uvRecord(const_cast<Store&>(s), test, grid5x5, position);
}

bool measured(const Store& s, Integer test, bool grid5x5, Integer position) {
    const auto p = static_cast<std::size_t>(position);
    if (test < 3) return s.booth[static_cast<std::size_t>(test)][p].testStatus;
    return grid5x5 ? s.status5x5_Bright[0][p] : s.status3x3_Bright[0][p];
}

bool passFail(Store& s, Integer test, bool grid5x5, Integer position, std::string_view target, std::string_view miRef) {
    if (!measured(s, test, grid5x5, position)) return false;
    const auto p = static_cast<std::size_t>(position);
    if (test == 3) {
        auto& code = grid5x5 ? s.ISO5x5_PFcode[p] : s.ISO3x3_PFcode[p];
        const double L = std::round(grid5x5 ? s.ISO5x5_Bright[0][p] : s.ISO3x3_Bright[0][p]);
        code[0] = judged(L, L < kMonitorMinimum, kPass);
        const double d = uvRecord(s, test, grid5x5, position)[4];
        code[1] = judged(d, d > 0.025, target == "Goal" || target == "D65" ? kPass : kPassOther);
        return true;
    }
    const auto t = static_cast<std::size_t>(test);
    BoothPosition& b = s.booth[t][p];
    b.PFcode[0] = judged(b.Bright, std::round(std::abs(b.Bright - kBrightGoal[t])) > kBrightLimit[t], kPass);
    b.PFcode[1] = judged(b.uv1976[4], b.uv1976[4] > 0.005, target == "Goal" || target == "D50" ? kPass : kPassOther);
    // An index that could not be computed is judged neither way.
    bool allSpecial = true, allIndexes = computedIndex(b.CRI[0]);
    for (std::size_t k = 0; k < 8; ++k) {
        const double v = b.CRI[k + 1];
        b.PFSIcode[k] = !computedIndex(v) ? kNotAvailable : v < 80 ? kFail : kPass;
        if (!computedIndex(v)) allIndexes = false;
        else if (v < 80) allSpecial = false;
    }
    b.PFcode[2] = !allSpecial || (computedIndex(b.CRI[0]) && b.CRI[0] < 90) ? kFail
                  : !allIndexes                                               ? kNotAvailable
                  : b.CRIref == "D50"                                         ? kPass
                                                                              : kPassOther;
    // Without the reference pairs there is no grade to judge.
    if (b.MI == "n/a") b.PFcode[3] = kFail;
    else b.PFcode[3] = b.MI == "D" || b.MI == "E" ? kFail : miRef == "D50" ? kPass : kPassOther;
    return true;
}

double minSI(const Store& s, Integer test, Integer position) {
    const auto& cri = s.booth[static_cast<std::size_t>(test)][static_cast<std::size_t>(position)].CRI;
    return *std::min_element(cri.begin() + 1, cri.end());
}

void unifComp(Store& s, Integer test, bool grid5x5) {
    if (test < 3) {
        auto& row = s.booth[static_cast<std::size_t>(test)];
        double ref = row[0].Bright;
        if (!row[0].testStatus || ref == 0)
            for (std::size_t j = 1; j < 9; ++j) ref = std::max(ref, row[j].Bright);
        for (BoothPosition& b : row)
            b.BrightNorm = b.testStatus && ref != 0 ? static_cast<Integer>(std::round(100 * b.Bright / ref)) : 0;
        return;
    }
    if (!grid5x5) {
        for (std::size_t k = 0; k < 3; ++k) {
            double ref = s.ISO3x3_Bright[k][0];
            if (!s.status3x3_Bright[k][0] || ref == 0)
                for (std::size_t j = 1; j < 9; ++j) ref = std::max(ref, s.ISO3x3_Bright[k][j]);
            for (std::size_t j = 0; j < 9; ++j)
                s.ISO3x3_BrightNorm[k][j] = s.status3x3_Bright[k][j] && ref != 0
                                                ? static_cast<Integer>(std::round(100 * s.ISO3x3_Bright[k][j] / ref))
                                                : 0;
        }
        return;
    }
    const auto& XYZ = s.ISO5x5_XYZ;
    for (std::size_t k = 0; k < 3; ++k) {
        double ref = s.ISO5x5_Bright[k][0];
        std::size_t r = 0;
        if (!(s.status5x5_Bright[k][0] && ref != 0))
            for (std::size_t l = 1; l < 25; ++l)
                if (s.ISO5x5_Bright[k][l] > ref) {
                    ref = s.ISO5x5_Bright[k][l];
                    r = l;
                }
        // The reference patch's chromaticity at Y = 100 is the white of "Emi".
        std::array<double, 3> W{100, 100, 100};
        if (ref != 0)
            for (std::size_t m = 0; m < 3; ++m) W[m] = 100 * XYZ[m][k][r] / XYZ[1][k][r];
        GV::XYZcustomWP2 = {W[0], 100, W[2]};
        GV::DLxx[0] = {100, 0, 0};
        for (std::size_t l = 0; l < 25; ++l) {
            if (!(s.status5x5_Bright[k][l] && ref != 0)) {
                s.ISO5x5_DE00[k][l] = kNoDifference;
                continue;
            }
            // The reference patch's Y divides every patch: luminance differences count.
            for (std::size_t m = 0; m < 3; ++m) GV::XYZvector[m] = 100 * XYZ[m][k][l] / XYZ[1][k][r];
            GV::XYZ2Lab("Emi", 2);
            for (std::size_t m = 0; m < 3; ++m) GV::DLxx[1][m] = GV::LabVector[m];
            s.ISO5x5_DE00[k][l] = GV::CIEDE2000();
        }
    }
    auto toneValid = [&](std::size_t l) {
        return s.status5x5_Bright[0][l] && s.status5x5_Bright[1][l] && s.ISO5x5_Bright[0][l] != 0 &&
               s.ISO5x5_Bright[1][l] != 0;
    };
    std::size_t r = 0;
    if (!toneValid(0)) {
        double best = 0;
        for (std::size_t l = 1; l < 25; ++l)
            if (toneValid(l) && s.ISO5x5_Bright[0][l] > best) {
                best = s.ISO5x5_Bright[0][l];
                r = l;
            }
    }
    // The reference ratio is formed only from a tone-valid position: no NaN.
    const bool anyValid = toneValid(r);
    const double qr = anyValid ? XYZ[1][1][r] / XYZ[1][0][r] : 1;
    for (std::size_t l = 0; l < 25; ++l) {
        if (anyValid && toneValid(l)) {
            s.ISO5x5_Tone[l] = std::abs(XYZ[1][1][l] / XYZ[1][0][l] / qr - 1);
            s.status5x5_Tone[l] = true;
        } else {
            s.ISO5x5_Tone[l] = 1.0;
            s.status5x5_Tone[l] = false;
        }
    }
}

Integer boothMark(const Store& s, Integer test, Integer position) {
    const BoothPosition& b = s.booth[static_cast<std::size_t>(test)][static_cast<std::size_t>(position)];
    if (!b.testStatus) return 0;
    return b.BrightNorm < 75 || b.BrightNorm > 125 ? 2 : 1;
}

void passFailUnif(Store& s, Integer test, bool grid5x5) {
    auto verdict = [](Integer count, bool pass) { return count >= 2 && pass ? kPass : kFail; };
    if (test >= 0 && test < 3) {
        const auto t = static_cast<std::size_t>(test);
        Integer count = 0;
        bool pass = true;
        for (Integer j = 0; j < 9; ++j) {
            const Integer mark = boothMark(s, test, j);
            if (mark > 0) ++count;
            if (mark == 2) pass = false;
        }
        s.ISO_unifCount[t] = count;
        s.ISO_PFunif[t] = verdict(count, pass);
        return;
    }
    if (test != 3) return;
    if (!grid5x5) {
        for (std::size_t k = 0; k < 3; ++k) {
            Integer count = 0;
            bool pass = true;
            for (std::size_t j = 0; j < 9; ++j) {
                if (!s.status3x3_Bright[k][j]) continue;
                ++count;
                if (s.ISO3x3_BrightNorm[k][j] < 90 || s.ISO3x3_BrightNorm[k][j] > 110) pass = false;
            }
            s.ISO3x3_unifCount[k] = count;
            s.ISO3x3_PFunif[k] = verdict(count, pass);
        }
        return;
    }
    for (std::size_t k = 0; k < 3; ++k) {
        Integer count = 0;
        bool pass = true;
        for (std::size_t l = 0; l < 25; ++l) {
            if (!s.status5x5_Bright[k][l]) continue;
            ++count;
            if (s.ISO5x5_DE00[k][l] >= kColourLimit) pass = false;
        }
        s.ISO5x5_unifCount[k] = count;
        s.ISO5x5_PFunif[k] = verdict(count, pass);
    }
    Integer count = 0;
    bool pass = true;
    for (std::size_t l = 0; l < 25; ++l) {
        if (!s.status5x5_Tone[l]) continue;
        ++count;
        if (s.ISO5x5_Tone[l] >= kToneLimit) pass = false;
    }
    s.ISO5x5_unifCount[3] = count;
    s.ISO5x5_PFunif[3] = verdict(count, pass);
}

}  // namespace ISO3664Model
