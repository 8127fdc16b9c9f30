#include "tools/density/density_test_layout.h"

namespace DensityLayout {
namespace {

const std::string kOneTag = "The next i1 key press will take a measurement for this tool!";
std::string tag(const std::string& patch) {
    return "Click to assign the next i1 key input to '" + patch + "', do a right-click to lock/unlock";
}
const std::string kLambdaRmin = "\xCE\xBB (Rmin)";  // U+03BB, in UTF-8
std::string tagSCTV(const std::string& patch) {
    return "Click to assign the next i1 key input to the '" + patch + "' patch, do a right-click to lock/unlock";
}

}  // namespace

const std::array<std::string, 5>& testNames() {
    static const std::array<std::string, 5> names{"Reflection Density", "Dot / Tone (Dot Area)", "Apparent Trap",
                                                  "Print Contrast", "Hue-Grayness-Saturation"};
    return names;
}

const std::array<std::string, 4>& statusNames() {
    static const std::array<std::string, 4> names{"Status A", "Status E  (DIN)", "Status I  (DIN NB, SPI)", "Status T"};
    return names;
}

const TestLayout& forTest(int test) {
    using std::nullopt;
    static const std::array<TestLayout, 5> rows{{
        // 0 Reflection density
        {0, 310, {"D abs.", "D rel.", nullopt}, 370, {}, false, 0,
         {"Get D", nullopt, nullopt}, {true, false, false},
         {kOneTag, "", ""},
         {"", "", "", ""}, {false, false, false, false},
         {"D", "", ""}, {false, false}, false, WhiteBase::Restore, FilterMode::Restore},
        // 1 Dot / tone
        {1, 400, {nullopt, nullopt, nullopt}, 460, {"Murray-Davies", "Yule-Nielson", "SCTV"}, true, 85,
         {nullopt, nullopt, nullopt}, {true, true, false},
         {nullopt, nullopt, nullopt},
         {"", "", "", ""}, {false, false, false, false},
         {nullopt, nullopt, nullopt}, {true, false}, true, WhiteBase::ForcePaper, FilterMode::Unchanged},
        // 2 Apparent trap
        {2, 400, {"Over-Print", "2nd ink (D2)", "1st ink (D1)"}, 460, {"Preucil (GATF)", "Brunner"}, true, 51,
         {"Get OP", "Get D2", "Get D1"}, {true, true, true},
         {tag("1st ink (D1)"), tag("Over-Print"), tag("2nd ink (D2)")},
         {"Trap:", "", "", ""}, {true, true, false, false},
         {"OP", "D2", "D1"}, {true, true}, false, WhiteBase::ForcePaper, FilterMode::ForceAuto},
        // 3 Print contrast
        {1, 400, {"D solid", "D tint", "Print Contrast"}, 460, {}, false, 0,
         {"Get Ds", "Get Dt", nullopt}, {true, true, false},
         {tag("D tint"), tag("D solid"), ""},
         {"", "", "", ""}, {false, false, false, false},
         {"Ds", "Dt", ""}, {true, false}, false, WhiteBase::Restore, FilterMode::Restore},
        // 4 Hue, grayness, saturation
        {0, 310, {"D abs.", "Rank", nullopt}, 370, {}, false, 0,
         {"Get D", nullopt, nullopt}, {true, false, false},
         {kOneTag, "", ""},
         {"Hue error:", "", "Grayness:", "Saturation:"}, {true, true, true, true},
         {"D", "", ""}, {false, false}, false, WhiteBase::Restore, FilterMode::ForceAuto},
    }};
    return rows.at(static_cast<std::size_t>(test));
}

const FormulaLayout& forFormula(int row) {
    static const FormulaLayout murray{55, "n Factor:", false, true, kListHeight, "C",
                                      {"D solid", "D tint", "Dot Area"}, {"Get Ds", "Get Dt"},
                                      {tag("D tint"), tag("D solid"), ""}, {"Ds", "Dt", ""}, "Copy Ds to all", "Ds"};
    static const FormulaLayout yule = murray;
    static const FormulaLayout sctv{130, "ISO 20654:2018", true, false, kListHeightSCTV, "Sp",
                                    {"D solid", kLambdaRmin, "TV"}, {"Get S", "Get T"},
                                    {tagSCTV("Tint"), tagSCTV("Solid"), ""}, {"S", "T", ""}, "Copy S to all", "S"};
    switch (row) {
        case 0: return murray;
        case 1: return yule;
        default: return sctv;
    }
}

}  // namespace DensityLayout
