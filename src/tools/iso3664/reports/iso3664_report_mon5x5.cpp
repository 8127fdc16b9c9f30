#include "tools/iso3664/reports/iso3664_report_mon5x5.h"

namespace {

using MonitorLayout::Design;
using MonitorLayout::Run;
using MonitorLayout::Single;
using Reports::kAlignCentre;
using Reports::kAlignLeft;
using Reports::kAlignMiddle;
using Reports::kAlignTop;

constexpr QRgb kGrey = 0xC0C0C0, kWhite = 0xFFFFFF, kGreen = 0x00FF00, kRed = 0xFF0000;

// The column and row entries of the three page columns and two bands; the
// steps between them are 0.40 or 0.41 in, not a fixed pitch.
constexpr double kLeftColumn[5] = {0.38, 0.78, 1.19, 1.59, 2.00};
constexpr double kMiddleColumn[5] = {2.75, 3.15, 3.56, 3.96, 4.37};
constexpr double kRightColumn[5] = {5.13, 5.53, 5.93, 6.34, 6.75};
constexpr double kTopBand[5] = {0.60, 1.00, 1.41, 1.81, 2.22};
constexpr double kCCTLines[5] = {0.65, 1.05, 1.46, 1.86, 2.27};
constexpr double kUvLines[5] = {0.80, 1.21, 1.61, 2.02, 2.42};
constexpr double kLowerBand[5] = {4.54, 4.95, 5.35, 5.75, 6.16};

struct Family {
    const char* prefix;
    const double* lefts;
    const double* tops;
    double width, height, size;
    bool back;
    const char* text;
    bool boldCentre;
};

constexpr Family kFamilies[] = {
    {"Bright", kLeftColumn, kTopBand, 0.38, 0.38, 11, true, "", false},
    {"Chroma", kMiddleColumn, kTopBand, 0.38, 0.38, 9, true, "", false},
    {"CCT", kMiddleColumn, kCCTLines, 0.38, 0.12, 9, false, "CCT", false},
    {"uv", kMiddleColumn, kUvLines, 0.38, 0.12, 9, false, "", false},
    {"Tone", kRightColumn, kTopBand, 0.38, 0.38, 11, true, "", true},
    {"ColorW", kLeftColumn, kLowerBand, 0.38, 0.38, 11, true, "", true},
    {"ColorGy", kMiddleColumn, kLowerBand, 0.38, 0.38, 11, true, "", true},
    {"ColorDkGy", kRightColumn, kLowerBand, 0.38, 0.38, 11, true, "", true},
};

constexpr Single kSingles[] = {
    {"BrightTitle", 0.38, 0.20, 2.00, 0.38, 16, true, kAlignCentre, kAlignMiddle, false, kWhite, "Brightness"},
    {"Label12", 2.65, 0.20, 2.20, 0.38, 16, true, kAlignCentre, kAlignMiddle, false, kWhite,
     "CCT (kelvin) / u'v' error"},
    {"Label80", 4.88, 0.20, 2.50, 0.38, 16, true, kAlignCentre, kAlignMiddle, false, kWhite,
     "Tone uniformity (ISO 12646)"},
    {"BrightPF", 1.10, 2.72, 0.55, 0.27, 16, true, kAlignCentre, kAlignMiddle, true, kGreen, "PASS"},
    {"ChromaPF", 3.48, 2.72, 0.55, 0.27, 16, true, kAlignCentre, kAlignMiddle, true, kRed, "FAIL"},
    {"ToneUnifPF", 5.85, 2.72, 0.55, 0.27, 16, true, kAlignCentre, kAlignMiddle, true, kGreen, "PASS"},
    {"BrightGoal", 0.38, 3.05, 2.30, 0.20, 11, false, kAlignLeft, kAlignMiddle, false, kWhite, "Goal:"},
    {"BrightTol", 0.38, 3.25, 2.30, 0.20, 11, false, kAlignLeft, kAlignMiddle, false, kWhite, "Tolerance:"},
    {"Label17", 2.75, 3.05, 2.30, 0.20, 11, false, kAlignLeft, kAlignMiddle, false, kWhite,
     "u'v': Chromaticity in CIE 1976 UCS units"},
    {"ChromaRefCCT", 2.75, 3.25, 2.30, 0.20, 11, false, kAlignLeft, kAlignMiddle, true, kWhite, "CCT ref.:"},
    {"ChromaRef_uv", 2.75, 3.45, 2.30, 0.20, 11, false, kAlignLeft, kAlignMiddle, true, kWhite, "u'v' ref.:"},
    {"ChromaTol", 2.75, 3.65, 2.30, 0.20, 11, false, kAlignLeft, kAlignMiddle, false, kWhite, "Tolerance:"},
    {"ToneGoal", 5.13, 3.05, 2.50, 0.20, 11, false, kAlignLeft, kAlignMiddle, false, kWhite, "Goal:"},
    {"ToneTol", 5.13, 3.25, 2.50, 0.20, 11, false, kAlignLeft, kAlignMiddle, false, kWhite, "Tolerance:"},
    {"Tone_Note1", 5.13, 3.45, 2.50, 0.20, 11, false, kAlignLeft, kAlignMiddle, false, kWhite, "Note1:"},
    {"Tone_Note2", 5.13, 3.65, 2.50, 0.20, 11, false, kAlignLeft, kAlignMiddle, false, kWhite, "Note2:"},
    {"Label2", 2.50, 4.03, 2.50, 0.25, 16, true, kAlignCentre, kAlignTop, false, kWhite,
     "Color uniformity (ISO 12646)"},
    {"Label9", 0.38, 4.28, 2.00, 0.25, 16, false, kAlignCentre, kAlignTop, false, kWhite, "White (RGB=255)"},
    {"Label14", 2.75, 4.28, 2.00, 0.25, 16, false, kAlignCentre, kAlignTop, false, kWhite, "Grey (RGB=127)"},
    {"Label15", 5.13, 4.28, 2.00, 0.25, 16, false, kAlignCentre, kAlignTop, false, kWhite, "Dark-Grey (RGB=63)"},
    {"BrightUnifPF_W", 1.10, 6.66, 0.55, 0.27, 16, true, kAlignCentre, kAlignMiddle, true, kRed, "FAIL"},
    {"BrightUnifPF_Gy", 3.47, 6.66, 0.55, 0.27, 16, true, kAlignCentre, kAlignMiddle, true, kRed, "FAIL"},
    {"BrightUnifPF_DkGy", 5.85, 6.66, 0.55, 0.27, 16, true, kAlignCentre, kAlignMiddle, true, kRed, "FAIL"},
    {"ColorW_Goal1", 0.38, 6.99, 2.30, 0.20, 11, false, kAlignLeft, kAlignMiddle, false, kWhite, "Goal1:"},
    {"ColorW_Goal2", 0.38, 7.19, 2.30, 0.20, 11, false, kAlignLeft, kAlignMiddle, false, kWhite, "Goal2:"},
    {"ColorW_Note1", 0.38, 7.39, 2.30, 0.20, 11, false, kAlignLeft, kAlignMiddle, false, kWhite, "Note1:"},
    {"ColorW_Note2", 0.38, 7.59, 2.30, 0.20, 11, false, kAlignLeft, kAlignMiddle, false, kWhite, "Note2:"},
    {"ColorGy_Goal1", 2.75, 6.99, 2.30, 0.20, 11, false, kAlignLeft, kAlignMiddle, false, kWhite, "Goal1:"},
    {"ColorGy_Goal2", 2.75, 7.19, 2.30, 0.20, 11, false, kAlignLeft, kAlignMiddle, false, kWhite, "Goal2:"},
    {"ColorGy_Note1", 2.75, 7.39, 2.30, 0.20, 11, false, kAlignLeft, kAlignMiddle, false, kWhite, "Note1:"},
    {"ColorGy_Note2", 2.75, 7.59, 2.30, 0.20, 11, false, kAlignLeft, kAlignMiddle, false, kWhite, "Note2:"},
    {"ColorDkGy_Goal1", 5.13, 6.99, 2.30, 0.20, 11, false, kAlignLeft, kAlignMiddle, false, kWhite, "Goal1:"},
    {"ColorDkGy_Goal2", 5.13, 7.19, 2.30, 0.20, 11, false, kAlignLeft, kAlignMiddle, false, kWhite, "Goal2:"},
    {"ColorDkGy_Note1", 5.13, 7.39, 2.30, 0.20, 11, false, kAlignLeft, kAlignMiddle, false, kWhite, "Note1:"},
    {"ColorDkGy_Note2", 5.13, 7.59, 2.30, 0.20, 11, false, kAlignLeft, kAlignMiddle, false, kWhite, "Note2:"},
};

// The first nine cells of a family, in the order the layout makes them.
constexpr const char* kFirstNine = "00 11 01 02 10 12 20 21 22";

// The creation order: single controls and runs of cells (row and column digits).
const std::vector<Run> kOrder = {
    {"Label1", ""}, {"Picture2", ""}, {"Label12", ""}, {"BrightTitle", ""}, {"Label17", ""}, {"Label10", ""},
    {"Bright", "00 11"}, {"BrightGoal", ""}, {"BrightTol", ""}, {"BrightPF", ""},
    {"Bright", "01 02 10 12 20 21 22"}, {"RectangleShape1", ""}, {"BrightUnifPF_W", ""}, {"ColorW_Goal1", ""},
    {"ColorW", kFirstNine}, {"ColorW_Goal2", ""}, {"ChromaRefCCT", ""}, {"ChromaTol", ""}, {"ChromaRef_uv", ""},
    {"Chroma", "00 11"}, {"ChromaPF", ""}, {"Chroma", "01 02 10 12 20 21 22"}, {"CCT", "00"}, {"uv", "00"},
    {"CCT", "11"}, {"uv", "11"}, {"CCT", "01 02 10 12 20 21 22"}, {"uv", "01 02 10 12 20 21 22"},
    {"FormDateField", ""}, {"RectangleShape2", ""}, {"FormInstrumentField", ""}, {"versionField", ""},
    {"ColorW_Note2", ""}, {"ColorW_Note1", ""}, {"Label2", ""}, {"BrightUnifPF_Gy", ""}, {"ColorGy_Goal1", ""},
    {"ColorGy", kFirstNine}, {"ColorGy_Goal2", ""}, {"ColorGy_Note2", ""}, {"ColorGy_Note1", ""},
    {"BrightUnifPF_DkGy", ""}, {"ColorDkGy_Goal1", ""}, {"ColorDkGy", kFirstNine}, {"ColorDkGy_Goal2", ""},
    {"ColorDkGy_Note2", ""}, {"ColorDkGy_Note1", ""}, {"Label14", ""}, {"Label9", ""}, {"Label15", ""},
    {"Bright", "30 40 03 04 13 14 23 24 31 32 33 34 41 42 43 44"},
    {"Chroma", "30 31 32"}, {"CCT", "30 31 32"}, {"uv", "30 31 32"},
    {"Chroma", "40 41 42"}, {"CCT", "40 41 42"}, {"uv", "40 41 42"},
    {"Chroma", "03 13 23"}, {"CCT", "03 13 23"}, {"uv", "03 13 23"},
    {"Chroma", "33"}, {"CCT", "33"}, {"uv", "33"}, {"Chroma", "43"}, {"CCT", "43"}, {"uv", "43"},
    {"Chroma", "04 14 24"}, {"CCT", "04 14 24"}, {"uv", "04 14 24"},
    {"Chroma", "34"}, {"CCT", "34"}, {"uv", "34"}, {"Chroma", "44"}, {"CCT", "44"}, {"uv", "44"},
    {"Label80", ""}, {"Tone", "00 11"}, {"ToneGoal", ""}, {"ToneTol", ""}, {"ToneUnifPF", ""},
    {"Tone", "01 02 10 12 20 21 22 30 40 03 04 13 14 23 24 31 32 33 34 41 42 43 44"},
    {"ColorW", "30 31 32"}, {"ColorGy", "30 31 32"}, {"ColorDkGy", "30 31 32"},
    {"ColorW", "40 41 42"}, {"ColorGy", "40 41 42"}, {"ColorDkGy", "40 41 42"},
    {"ColorW", "13 03 04 14 23 24 33 34 43 44"}, {"ColorGy", "13 03 04 14 23 24 33 34 43 44"},
    {"ColorDkGy", "13 03 04 14 23 24 33 34 43 44"},
    {"Tone_Note1", ""}, {"Tone_Note2", ""}, {"FormCustLocField", ""}, {"FormMonitorField", ""},
    {"FormProfileField", ""}, {"FormUserNameField", ""}, {"FormOSfield", ""}, {"FormGraphCardField", ""},
    {"FormResolutionField", ""},
};

std::vector<Design> designs() {
    std::vector<Design> out = MonitorLayout::frame(true);
    for (const Family& f : kFamilies)
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c) {
                Design d;
                d.name = MonitorLayout::cell5x5(f.prefix, r, c);
                d.left = f.lefts[c];
                d.top = f.tops[r];
                d.width = f.width;
                d.height = f.height;
                d.size = f.size;
                d.bold = f.boldCentre && r == 2 && c == 2;
                d.back = f.back;
                d.backColor = f.back ? kGrey : kWhite;
                d.text = f.text;
                out.push_back(std::move(d));
            }
    for (const Single& s : kSingles)
        out.push_back(MonitorLayout::design(s));
    return out;
}

}  // namespace

std::vector<std::string> ISO3664reportMon5x5::creationOrder() {
    return MonitorLayout::expand(kOrder, [](const std::string& family, const std::string& rc) {
        return MonitorLayout::cell5x5(family, rc[0] - '0', rc[1] - '0');
    });
}

ISO3664reportMon5x5::ISO3664reportMon5x5() : MonitorReport(creationOrder(), designs(), {1.0, 9.6, 0.25}) {}
