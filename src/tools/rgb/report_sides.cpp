// The side sections of the data report: a side showing an RGB working space
// and a side showing a colour deck.
#include <algorithm>

#include "platform/number_format.h"
#include "platform/text_utilities.h"
#include "tools/rgb/data_report.h"
#include "tools/rgb/value_text.h"

namespace RgbReport {

namespace {

// Label and three right-aligned fields of the shared row formatter.
std::string row3(const std::string& label, const Triple& v, double c1, double c2, double c3) {
    return label + GlobalVariables::TextTable(v[0], v[1], v[2], 0, 0, 0, c1, c2, c3, 0, 0, 0) + "\n";
}

std::string closing(int printout) {
    const std::string& rule = printout == 0 ? kRule59 : kRule48;
    return "\n" + rule + "\n" + rule + "\n";
}

std::string munsellLine(const std::array<std::string, 3>& hvc) {
    return "Munsell HVC    :  " + hvc[0] + " " + hvc[1] + "/" + hvc[2] + "\n";
}

// The colour rows from xyY on, and off D50 the same adapted to D50; a space
// side and a deck side share them.
template <class View>
std::string colourRows(const View& v) {
    std::string t = row3("xyY            :", v.xyY, 9.3, 9.3, 9.2);
    t += row3("XYZ            :", v.XYZ, 9.2, 9.2, 9.2);
    t += row3("L*a*b*         :", v.Lab, 9.2, 9.2, 9.2);
    t += row3("-->L*C*h       :", v.LCHab, 9.2, 9.2, 9.2);
    t += row3("L*u*v*         :", v.Luv, 9.2, 9.2, 9.2);
    t += row3("-->L*C*h       :", v.LCHuv, 9.2, 9.2, 9.2);
    if (v.illuminant != 2) {
        t += "\n";
        t += row3("L*a*b*_in_D50  :", v.LabD50, 9.2, 9.2, 9.2);
        t += row3("-->L*C*h       :", v.LCHabD50, 9.2, 9.2, 9.2);
        t += row3("L*u*v*_in_D50  :", v.LuvD50, 9.2, 9.2, 9.2);
        t += row3("-->L*C*h       :", v.LCHuvD50, 9.2, 9.2, 9.2);
    }
    return t;
}

std::string cctPart(Integer cct) {
    return cct == 0 ? std::string(" (CCT: N.A.)") : " (CCT: " + Text::formatMask(double(cct), "#") + " K)";
}

}  // namespace

std::string ReportSpaceData(const SpaceView& v, int printout) {
    std::string t = (v.side == 0 ? "Space #1 : " : "Space #2 : ") + v.spaceName + "\n";
    t += v.multiParameter ? "Gamma setting : multi-parameters\n" : "Gamma setting : single parameter\n";
    t += "Illuminant : " + v.illuminantName + "\n\n";

    if (!v.readingLabel.empty()) {
        const bool luminance = v.readingLabel.find("cd") != std::string::npos;
        const std::string level = Text::formatMask(v.readingLevel, "#.0");
        if (luminance) {
            t += "Luminance      :  " + level + " cd/m2" + cctPart(v.readingCCT) + "\n";
            t += "Important: Only x and y are absolute coordinates.\n";
            t += "Y and L* are relative to the calibration white Luminance for Emission measurements.\n";
            t += "The calibration Luminance was normalized to 100.\n";
            t += "Calibration white : " + Text::formatMask(v.calibrationLuminance, "#.0") + " cd/m2 (CCT: " +
                 std::to_string(v.calibrationCCT) + " K)\n\n";
        } else {
            t += "Illuminance    :  " + level + " lux" + cctPart(v.readingCCT) + "\n";
            t += "Important: Only x and y are absolute coordinates.\n";
            t += "Y is maximized for the xy values.\n";
            t += "The maximum Y varies for each xy position.\n\n";
        }
    }

    t += row3("R'G'B'         :", v.rgb, 9.0, 9.0, 9.0);
    // Clamped first, so that each channel is always two digits.
    t += "R'G'B'(Hex)    :  #";
    for (double c : v.rgb) t += RgbValueText::hexPair(std::clamp(c, 0.0, 255.0));
    t += "\n";
    t += munsellLine(v.HVC);
    t += row3("HSB            :", v.hsb, 9.0, 9.0, 9.0);
    t += colourRows(v);
    return t + closing(printout);
}

bool DeckView::multipleDecks() const { return popupRow > int(deckNames->size()) - 1; }

std::string DeckView::deckNameFromChip(long chip) const {
    std::vector<std::pair<std::size_t, long>> decks;  // loaded decks: row and first chip
    for (std::size_t k = 0; k < loaded->rows(); ++k)
        if (loaded->at(k, 0) == 1) decks.push_back({k, long(loaded->at(k, 1))});
    if (decks.empty()) return deckNames->at(0);
    for (std::size_t j = 0; j + 1 < decks.size(); ++j)
        if (decks[j].second <= chip && chip < decks[j + 1].second) return deckNames->at(decks[j].first);
    return deckNames->at(decks.back().first);
}

std::string ReportDeckData(const DeckView& v, int printout) {
    const std::string prefix = v.side == 0 ? "Deck #1 : " : "Deck #2 : ";
    std::string t;
    if (v.multipleDecks()) {
        t += prefix + "multiple decks\n";
        for (std::size_t j = 0; j < v.deckNames->size(); ++j)
            if (j < v.loaded->rows() && v.loaded->at(j, 0) == 1) t += " - " + v.deckNames->at(j) + "\n";
    } else {
        t += prefix + v.popupText + "\n";
    }
    t += "Illuminant : " + v.illuminantName + "\n\n";

    if (v.mode == 1 && v.destination) {
        t += "Best_match     :   " + v.convertN->at(std::size_t(v.pad->at(0)[0]));
        if (v.multipleDecks()) t += " - " + v.deckNameFromChip(long(v.lchPick));
    } else if (v.mode == 1) {
        t += "Selected_chip  :   " + v.compareN->at(std::size_t(v.pad->at(0)[0]));
    } else {
        t += "Selected_chip  :  " + v.compareN->at(std::size_t(v.patch->at(0)[0]));
    }
    t += "\n";
    t += munsellLine(v.HVC);
    t += colourRows(v);
    return t + closing(printout);
}

}  // namespace RgbReport
