// The colour-difference and WCAG contrast sections of the data report.
#include "platform/number_format.h"
#include "platform/text_utilities.h"
#include "tools/rgb/data_report.h"

namespace RgbReport {

namespace {

std::string deltaRow(const char* label, const std::array<double, 5>& r) {
    return label + GlobalVariables::TextTable(r[0], r[1], r[2], r[3], r[4], 0, 8.2, 8.2, 9.2, 8.2, 9.2, 0) + "\n";
}

// One formula block: its heading, the six formula rows and the CIEDE2000 row.
std::string deltaBlock(const std::string& name, const DeltaView& v, const std::array<std::size_t, 7>& rows) {
    const char* rule = "-------- :  ------  ------  -------  ------  -------\n";
    std::string t = "Ill-" + name + ":    DE*     DL*      DC*     DH*      Dh\n";
    t += rule;
    t += deltaRow("DE*ab    :", v.delta.at(rows[0]));
    t += deltaRow("DE*uv    :", v.delta.at(rows[1]));
    t += deltaRow("CIE94    :", v.delta.at(rows[2]));
    t += deltaRow("CIE94tex :", v.delta.at(rows[3]));
    t += deltaRow("CMC(2:1) :", v.delta.at(rows[4]));
    t += deltaRow("CMC(1:1) :", v.delta.at(rows[5]));
    t += rule;
    t += "DE2000   :    DEoo    DLoo     DCoo    DHoo     Dh'\n";
    t += deltaRow("         :", v.delta.at(rows[6]));
    return t;
}

std::string pass(bool ok) { return ok ? "    PASS" : "    FAIL"; }

}  // namespace

std::string ReportDeltaData(const DeltaView& v, int printout) {
    const std::string side1 = v.space1mode == 0 ? "Space #1" : "Deck #1";
    const std::string side2 = v.space2mode == 0 ? "Space #2" : "Deck #2";
    std::string t = "Color differences between the two sides :\n";
    if (v.guiMode == 0 && v.refSampleMode == 0) t += "Neither side is considered a Reference.\n";
    else if (v.guiMode == 2) t += side2 + " is the Reference and " + side1 + " is the Sample.\n";
    else t += side1 + " is the Reference and " + side2 + " is the Sample.\n";

    const bool same = v.illuminant1 == v.illuminant2;
    if (same) t += "\n";
    else t += "The two sides have different illuminants.\nIlluminant D50 used as a common base.\n\n";

    if (same && v.illuminant1 != 2) {
        std::string name = v.illuminantNames.at(std::size_t(v.illuminant1));
        if (name.size() < 5) name.resize(5, ' ');
        t += deltaBlock(name, v, {0, 1, 4, 5, 8, 9, 12});
        if (printout == 0) t += "\n";
    }
    if (!same || printout == 0 || v.illuminant1 == 2) t += deltaBlock("D50  ", v, {2, 3, 6, 7, 10, 11, 13});
    return t + "\n" + kRule59 + "\n" + kRule59 + "\n";
}

std::string ReportWCAG(const WcagView& v) {
    const std::string left = v.space1mode == 0 ? "Sp1" : "Dk1";
    const std::string right = v.space2mode == 0 ? "Sp2" : "Dk2";
    std::array<std::string, 6> ratio;
    for (std::size_t i = 0; i < 6; ++i) {
        ratio[i] = Text::formatMask(v.ratio[i], "#.00");
        if (ratio[i].size() < 5) ratio[i] = " " + ratio[i];
    }
    std::string t = "WCAG Contrast Ratios and acceptance levels\n";
    if (v.space1mode == 0 && v.space2mode == 0 && v.space1ID != v.space2ID)
        t += "Warning: The two sides represent different RGB spaces!\n";
    if (v.illuminant1 != v.illuminant2) t += "Warning: The two sides have different illuminants!\n";
    t += "\n";
    t += "S1/S2     :   CR     Lg-AA  Lg-AAA    AA      AAA\n";
    t += "--------- : ------  ------  ------  ------  ------\n";
    const auto row = [&](const std::string& label, std::size_t i) {
        t += label + ratio[i] + pass(v.AA[1][i]) + pass(v.AAA[1][i]) + pass(v.AA[0][i]) + pass(v.AAA[0][i]) + "\n";
    };
    row(left + "/White :  ", 0);
    row(right + "/White :  ", 3);
    row(left + "/Black :  ", 1);
    row(right + "/Black :  ", 4);
    row(left + "/" + right + "   :  ", 2);
    return t + "\n" + kRule59 + "\n" + kRule59 + "\n";
}

}  // namespace RgbReport
