#include "tools/customspace/space_templates.h"

#include "refdata/custom_space_code.h"
#include "state/GlobalVariables.h"

namespace CustomSpace {
namespace {

struct SpaceRow {
    const char* name;
    int primaries, white, gamma;
};
constexpr SpaceRow kSpaces[24] = {
    {"ACES AP0", 0, 5, 0},        {"Adobe (1998)", 1, 3, 2},      {"Apple RGB", 18, 3, 1},
    {"Best RGB", 2, 2, 2},        {"Beta RGB", 3, 2, 2},          {"Bruce RGB", 4, 3, 2},
    {"CIE RGB", 5, 4, 2},         {"ColorMatch", 14, 2, 1},       {"DCI P3 Theater", 6, 6, 3},
    {"Display P3", 6, 3, 9},      {"DonRGB4", 7, 2, 2},           {"eciRGB_v2", 9, 2, 4},
    {"Ekta Space PS5", 10, 2, 2}, {"Generic RGB", 11, 3, 1},      {"HDTV (HD-CIF)", 12, 3, 5},
    {"NTSC", 13, 1, 5},           {"PAL / SECAM", 8, 3, 5},       {"ProPhoto", 15, 2, 1},
    {"Rec. 2020 (UHDTV)", 16, 3, 6}, {"SGI", 18, 3, 7},           {"SMPTE-240M", 17, 3, 8},
    {"SMPTE-C", 17, 3, 5},        {"sRGB", 12, 3, 9},             {"Wide Gamut", 19, 2, 2},
};

struct PrimaryRow {
    const char* name;
    double v[9];  // R x y z, G x y z, B x y z
};
constexpr PrimaryRow kPrimaries[20] = {
    {"ACES AP0", {0.7347, 0.2653, 0, 0, 1, 0, 0.0001, -0.077, 1.0769}},
    {"Adobe (1998)", {0.64, 0.33, 0.03, 0.21, 0.71, 0.08, 0.15, 0.06, 0.79}},
    {"BestRGB", {0.7347, 0.2653, 0, 0.215, 0.775, 0.01, 0.13, 0.035, 0.835}},
    {"Beta RGB", {0.6888, 0.3112, 0, 0.1986, 0.7551, 0.0463, 0.1265, 0.0352, 0.8383}},
    {"Bruce RGB", {0.64, 0.33, 0.03, 0.28, 0.65, 0.07, 0.15, 0.06, 0.79}},
    {"CIE RGB", {0.735, 0.265, 0, 0.274, 0.717, 0.009, 0.167, 0.009, 0.824}},
    {"DCI P3", {0.68, 0.32, 0, 0.265, 0.69, 0.045, 0.15, 0.06, 0.79}},
    {"DonRGB4", {0.696, 0.3, 0.004, 0.215, 0.765, 0.02, 0.13, 0.035, 0.835}},
    {"EBU 3213 / ITU", {0.64, 0.33, 0.03, 0.29, 0.6, 0.11, 0.15, 0.06, 0.79}},
    {"eciRGB_v2", {0.67, 0.33, 0, 0.21, 0.71, 0.08, 0.14, 0.08, 0.78}},
    {"Ekta Space PS5", {0.695, 0.305, 0, 0.26, 0.7, 0.04, 0.11, 0.005, 0.885}},
    {"Generic (P22)", {0.6295, 0.3407, 0.0298, 0.2949, 0.6055, 0.0996, 0.1551, 0.0762, 0.7687}},
    {"HDTV (ITU-R BT.709.5)", {0.64, 0.33, 0.03, 0.3, 0.6, 0.1, 0.15, 0.06, 0.79}},
    {"NTSC 1953", {0.67, 0.33, 0, 0.21, 0.71, 0.08, 0.14, 0.08, 0.78}},
    {"P22-EBU", {0.63, 0.34, 0.03, 0.295, 0.605, 0.1, 0.15, 0.075, 0.775}},
    {"ProPhoto", {0.7347, 0.2653, 0, 0.1596, 0.8404, 0, 0.0366, 0.0001, 0.9633}},
    {"Rec. 2020 (UHDTV)", {0.708, 0.292, 0, 0.17, 0.797, 0.033, 0.131, 0.046, 0.823}},
    {"SMPTE-C", {0.63, 0.34, 0.03, 0.31, 0.595, 0.095, 0.155, 0.07, 0.775}},
    {"Trinitron", {0.625, 0.34, 0.035, 0.28, 0.595, 0.125, 0.155, 0.07, 0.775}},
    {"700 / 525 / 450 nm", {0.7347, 0.2653, 0, 0.1152, 0.8264, 0.0584, 0.1566, 0.0177, 0.8257}},
};

struct GammaRow {
    const char* name;
    double v[5];
};
constexpr GammaRow kGammas[10] = {
    {"linear 1.0", {0, 0, 0, 0, 1}},
    {"simple 1.8", {0, 0, 0, 0, 0.555555555555556}},
    {"simple 2.2", {0, 0, 0, 0, 0.454545454545455}},
    {"simple 2.6", {0, 0, 0, 0, 0.3846153846153846}},
    {"L* (L-star)", {0.16, 0.333333, 0.008856, 9.033, 0.4107412}},
    {"NTSC / PAL", {0.099, 0.45, 0.018, 4.5, 0.512820512820513}},
    {"Rec. 2020", {0.09929682680944, 0.45, 0.018053968510807, 4.5, 0.519236707715296}},
    {"SGI", {0, 0, 0, 0, 0.680272108843537}},
    {"SMPTE-240M", {0.1115, 0.45, 0.0228, 4, 0.520833333333333}},
    {"sRGB - IEC 61966-2-1", {0.055, 0.416666666666667, 0.0031308, 12.92, 0.454545454545455}},
};

}  // namespace

std::string openingCode() {
    const std::string& code = GlobalVariables::Custom_SpaceCode;
    const CustomSpaceCode::Fields f = CustomSpaceCode::decode(code);
    const bool usable = f.space == CustomSpaceCode::kOwn && CustomSpaceCode::ownSpaceUsable(f);
    return CustomSpaceCode::effectiveCode(code, usable);
}

void loadSpaceDef(SpaceTemplates& t, const std::string& code) {
    using namespace GlobalVariables;
    for (int i = 0; i < 24; ++i) {
        t.spaceStr[i] = kSpaces[i].name;
        t.space_illum[i] = kSpaces[i].white;
        t.spacePrimary[i] = kSpaces[i].primaries;
        t.spaceGamma[i] = kSpaces[i].gamma;
    }
    t.spaceStr[kCustomSpaceRow] = Custom_SpaceName;
    const CustomSpaceCode::Fields f = CustomSpaceCode::decode(code);
    if (f.space >= 0 && f.space < 24) {
        t.space_illum[kCustomSpaceRow] = t.space_illum[f.space];
        t.spacePrimary[kCustomSpaceRow] = t.spacePrimary[f.space];
        t.spaceGamma[kCustomSpaceRow] = t.spaceGamma[f.space];
    } else {
        const auto row = [](int n, int customRow) { return (n < 0 || n == CustomSpaceCode::kOwn) ? customRow : n; };
        t.space_illum[kCustomSpaceRow] = row(f.white, kCustomWhiteRow);
        t.spacePrimary[kCustomSpaceRow] = row(f.primaries, kCustomPrimaryRow);
        t.spaceGamma[kCustomSpaceRow] = row(f.gamma, kCustomGammaRow);
    }

    // The whites are those of the module's white table, whose rows 0-6 the
    // start-up loader fills with the template whites and row 7 with the custom one.
    for (int r = 0; r < kWhiteRows; ++r) {
        t.illuminIDStr[r] = illuminantIDStr[r];
        t.illumin[r] = illuminant[r];
    }
    illuminantID = kCustomWhiteRow;

    for (int r = 0; r < 20; ++r) {
        t.primaryStr[r] = kPrimaries[r].name;
        for (int k = 0; k < 3; ++k)
            for (int j = 0; j < 3; ++j) t.primary[r][k][j] = kPrimaries[r].v[3 * k + j];
    }
    const int customSpace = kSpaceRows - 1;  // the module's custom slot
    t.primaryStr[kCustomPrimaryRow] = "Custom...";
    for (int k = 0; k < 3; ++k)
        for (int j = 0; j < 3; ++j) t.primary[kCustomPrimaryRow][k][j] = GlobalVariables::primaries[customSpace][k][j];

    for (int r = 0; r < 10; ++r) {
        t.gammaStr[r] = kGammas[r].name;
        for (int c = 0; c < 5; ++c) t.gammaParam[r][c] = kGammas[r].v[c];
    }
    t.gammaStr[kCustomGammaRow] = "Custom...";
    t.gammaParam[kCustomGammaRow] = GlobalVariables::gamma[customSpace];
}

}  // namespace CustomSpace
