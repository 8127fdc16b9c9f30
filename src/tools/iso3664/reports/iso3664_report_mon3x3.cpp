#include "tools/iso3664/reports/iso3664_report_mon3x3.h"

namespace {

using MonitorLayout::Design;
using MonitorLayout::Run;
using MonitorLayout::Single;
using Reports::kAlignCentre;
using Reports::kAlignLeft;
using Reports::kAlignMiddle;
using Reports::kAlignTop;

constexpr QRgb kGrey = 0xC0C0C0, kWhite = 0xFFFFFF, kGreen = 0x00FF00, kRed = 0xFF0000;

// A grid: a cell's left from its column, its top from its row.
struct Grid {
    const char* prefix;
    const char* suffix;
    double lefts[3];
    double tops[3];
    double width, height, size;
    bool back;
    QRgb backColor;
    const char* text;
    bool boldCentre;
};

constexpr Grid kGrids[] = {
    {"Bright", "", {1.1, 1.7, 2.3}, {0.6, 1.2, 1.8}, 0.55, 0.55, 14, true, kGrey, "", false},
    {"Chroma", "", {4.64, 5.24, 5.84}, {0.6, 1.2, 1.8}, 0.55, 0.55, 16, true, kGrey, "", false},
    {"Kelvin", "", {4.64, 5.24, 5.84}, {0.69, 1.29, 1.89}, 0.55, 0.16, 12, false, kWhite, "CCT", false},
    {"uvRadius", "", {4.64, 5.24, 5.84}, {0.93, 1.53, 2.13}, 0.55, 0.16, 12, false, kWhite, "", false},
    {"BrightUnif", "", {0.5, 1.1, 1.7}, {4.29, 4.89, 5.49}, 0.55, 0.55, 14, true, kGrey, "", true},
    {"BrightUnif", "_Gy", {2.87, 3.47, 4.07}, {4.29, 4.89, 5.49}, 0.55, 0.55, 14, true, kGrey, "", true},
    {"BrightUnif", "_DkGy", {5.25, 5.85, 6.45}, {4.29, 4.89, 5.49}, 0.55, 0.55, 14, true, kGrey, "", true},
};

// Place codes by row and column.
constexpr const char* kCodes[3][3] = {{"UL", "UM", "UR"}, {"ML", "Center", "MR"}, {"LL", "LM", "LR"}};

constexpr Single kSingles[] = {
    {"BrightTitle", 1.1, 0.2, 1.75, 0.38, 16, true, kAlignCentre, kAlignMiddle, false, kWhite, "Brightness"},
    {"BrightPF", 1.7, 2.47, 0.55, 0.27, 16, true, kAlignCentre, kAlignMiddle, true, kGreen, "PASS"},
    {"BrightGoal", 1.1, 2.8, 2.75, 0.2, 11, false, kAlignLeft, kAlignMiddle, false, kWhite, "Goal:"},
    {"BrightTol", 1.1, 3.0, 2.75, 0.2, 11, false, kAlignLeft, kAlignMiddle, false, kWhite, "Tolerance:"},
    {"Label12", 4.44, 0.2, 2.15, 0.38, 16, true, kAlignCentre, kAlignMiddle, false, kWhite,
     "CCT (kelvin) / u'v' error"},
    {"ChromaPF", 5.24, 2.47, 0.55, 0.27, 16, true, kAlignCentre, kAlignMiddle, true, kRed, "FAIL"},
    {"Label17", 4.64, 2.8, 2.75, 0.2, 11, false, kAlignLeft, kAlignMiddle, false, kWhite,
     "u'v': Chromaticity in CIE 1976 UCS units"},
    {"ChromaRefCCT", 4.64, 3.0, 2.75, 0.2, 11, false, kAlignLeft, kAlignMiddle, true, kWhite, "CCT ref.:"},
    {"ChromaRef_uv", 4.64, 3.2, 2.25, 0.2, 11, false, kAlignLeft, kAlignMiddle, true, kWhite, "u'v' ref.:"},
    {"ChromaTol", 4.64, 3.4, 2.75, 0.2, 11, false, kAlignLeft, kAlignMiddle, false, kWhite, "Tolerance:"},
    {"Label2", 2.25, 3.77, 3.0, 0.25, 16, true, kAlignCentre, kAlignTop, false, kWhite,
     "Brightness uniformity (ISO 12646)"},
    {"Label9", 0.5, 4.03, 1.75, 0.25, 16, false, kAlignCentre, kAlignTop, false, kWhite, "White (RGB=255)"},
    {"Label14", 2.88, 4.03, 1.75, 0.25, 16, false, kAlignCentre, kAlignTop, false, kWhite, "Grey (RGB=127)"},
    {"Label15", 5.25, 4.03, 1.75, 0.25, 16, false, kAlignCentre, kAlignTop, false, kWhite, "Dark-Grey (RGB=63)"},
};

// The lines under each uniformity grid, at the white, grey and dark-grey lefts.
struct UnderLine {
    const char* name;
    double lefts[3];
    double top, width, height, size;
    bool bold;
    int align;
    bool back;
    QRgb backColor;
    const char* text;
};

constexpr const char* kLevelSuffixes[3] = {"", "_Gy", "_DkGy"};

constexpr UnderLine kUnderLines[] = {
    {"BrightUnifPF", {1.1, 3.47, 5.85}, 6.16, 0.55, 0.27, 16, true, kAlignCentre, true, kRed, "FAIL"},
    {"BrightUnifGoal1", {0.5, 2.87, 5.25}, 6.49, 2.3, 0.2, 11, false, kAlignLeft, false, kWhite, "Goal1:"},
    {"BrightUnifGoal2", {0.5, 2.87, 5.25}, 6.69, 2.3, 0.2, 11, false, kAlignLeft, false, kWhite, "Goal2:"},
    {"BrightUnifNote1", {0.5, 2.87, 5.25}, 6.89, 2.3, 0.2, 11, false, kAlignLeft, false, kWhite, "Note1:"},
    {"BrightUnifNote2", {0.5, 2.87, 5.25}, 7.09, 2.3, 0.2, 11, false, kAlignLeft, false, kWhite, "Note2:"},
};

// The creation order: single controls and runs of grid cells.
const std::vector<Run> kOrder = {
    {"Label1", ""}, {"Picture2", ""}, {"Label12", ""}, {"BrightTitle", ""}, {"Label17", ""}, {"Label10", ""},
    {"Bright", "UL Center"}, {"BrightGoal", ""}, {"BrightTol", ""}, {"BrightPF", ""},
    {"Bright", "UM UR ML MR LL LM LR"}, {"RectangleShape1", ""}, {"BrightUnifPF", ""}, {"BrightUnifGoal1", ""},
    {"BrightUnif", "UL Center UM UR ML MR LL LM LR"}, {"BrightUnifGoal2", ""}, {"ChromaRefCCT", ""},
    {"ChromaTol", ""}, {"ChromaRef_uv", ""}, {"Chroma", "UL Center"}, {"ChromaPF", ""},
    {"Chroma", "UM UR ML MR LL LM LR"}, {"Kelvin", "UL"}, {"uvRadius", "UL"}, {"Kelvin", "Center"},
    {"uvRadius", "Center"}, {"Kelvin", "UM UR ML MR LL LM LR"}, {"uvRadius", "UM UR ML MR LL LM LR"},
    {"FormDateField", ""}, {"RectangleShape2", ""}, {"FormInstrumentField", ""}, {"versionField", ""},
    {"BrightUnifNote2", ""}, {"BrightUnifNote1", ""}, {"Label2", ""}, {"BrightUnifPF_Gy", ""},
    {"BrightUnifGoal1_Gy", ""}, {"BrightUnif|_Gy", "UL Center UM UR ML MR LL LM LR"}, {"BrightUnifGoal2_Gy", ""},
    {"BrightUnifNote2_Gy", ""}, {"BrightUnifNote1_Gy", ""}, {"BrightUnifPF_DkGy", ""}, {"BrightUnifGoal1_DkGy", ""},
    {"BrightUnif|_DkGy", "UL Center UM UR ML MR LL LM LR"}, {"BrightUnifGoal2_DkGy", ""},
    {"BrightUnifNote2_DkGy", ""}, {"BrightUnifNote1_DkGy", ""}, {"Label14", ""}, {"Label9", ""}, {"Label15", ""},
    {"FormCustLocField", ""}, {"FormMonitorField", ""}, {"FormProfileField", ""}, {"FormUserNameField", ""},
    {"FormOSfield", ""}, {"FormGraphCardField", ""}, {"FormResolutionField", ""},
};

std::vector<Design> designs() {
    std::vector<Design> out = MonitorLayout::frame(false);
    for (const Grid& g : kGrids)
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                Design d;
                d.name = MonitorLayout::cell3x3(g.prefix, kCodes[r][c], g.suffix);
                d.left = g.lefts[c];
                d.top = g.tops[r];
                d.width = g.width;
                d.height = g.height;
                d.size = g.size;
                d.bold = g.boldCentre && r == 1 && c == 1;
                d.back = g.back;
                d.backColor = g.backColor;
                d.text = g.text;
                out.push_back(std::move(d));
            }
    for (const Single& s : kSingles)
        out.push_back(MonitorLayout::design(s));
    for (const UnderLine& u : kUnderLines)
        for (int k = 0; k < 3; ++k)
            out.push_back(Design{MonitorLayout::Kind::Label, std::string(u.name) + kLevelSuffixes[k], u.lefts[k], u.top,
                                 u.width, u.height, u.size, u.bold, u.align, kAlignMiddle, u.back, u.backColor, u.text,
                                 {}});
    return out;
}

}  // namespace

const std::vector<std::string>& ISO3664reportMon3x3::positionCodes() {
    static const std::vector<std::string> codes = {"Center", "UL", "UM", "UR", "ML", "MR", "LL", "LM", "LR"};
    return codes;
}

// A run's family may carry a suffix after "|": "BrightUnif|_Gy".
std::vector<std::string> ISO3664reportMon3x3::creationOrder() {
    return MonitorLayout::expand(kOrder, [](const std::string& family, const std::string& code) {
        const std::size_t bar = family.find('|');
        return bar == std::string::npos ? MonitorLayout::cell3x3(family, code)
                                        : MonitorLayout::cell3x3(family.substr(0, bar), code, family.substr(bar + 1));
    });
}

ISO3664reportMon3x3::ISO3664reportMon3x3() : MonitorReport(creationOrder(), designs(), {1.25, 9.25, 0.5}) {}
