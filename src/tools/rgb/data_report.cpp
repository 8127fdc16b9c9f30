// The data report's header, mode block and the order of its sections.
#include "tools/rgb/data_report.h"

namespace RgbReport {

namespace {

std::string inputDescriptor(const SpaceView& s) {
    if (s.inputMode == 0) return "R'G'B'";
    return std::string(s.labMode == 0 ? "L*a*b*" : "L*u*v*") + (s.d50mode == 1 ? " D50" : "");
}

// The side line of the mode block; the short form names a Convert destination.
std::string sideLine(const ReportView& v, int side, bool shortForm) {
    const std::size_t i = std::size_t(side);
    if (v.spaceMode[i] == 0) {
        const SpaceView& s = v.spaces[i];
        const std::string line = (side == 0 ? "Space #1 : " : "Space #2 : ") + s.spaceName;
        return shortForm ? line : line + " (input : " + inputDescriptor(s) + ")";
    }
    const std::string line = (side == 0 ? "Deck #1 : " : "Deck #2 : ") + v.decks[i].popupText;
    if (shortForm) return line;
    return line + " (" + (v.spaceMode[i] == 1 ? "L*C*h pad" : "List view") + ")";
}

std::string sideBlock(const ReportView& v, int side, int kind) {
    const std::size_t i = std::size_t(side);
    if (v.spaceMode[i] == 0) return ReportSpaceData(v.spaces[i], kind);
    std::string t = ReportDeckData(v.decks[i], kind);
    // A Convert destination has its pad in either view, so its tables are written too.
    if (kind == 0 && (v.spaceMode[i] == 1 || v.decks[i].destination)) t += ReportLchData(v.decks[i], v.pad[i]);
    return t;
}

}  // namespace

std::string ReportGenerator(const ReportView& v, int kind) {
    std::string t = std::string(kind == 0 ? "Orvanel Velquor Report      -         Version : "
                                          : "Orvanel Velquor Data        -         Version : ") +
                    v.version + "\n";
    t += "Date : " + v.date + "           -            Time : " + v.time + "\n\n";
    int first = 0, second = 1;
    switch (v.guiMode) {
    case 0:
        t += "Compare Mode :\n" + sideLine(v, 0, false) + "\n  VS \n" + sideLine(v, 1, false) + "\n";
        break;
    case 1:
        t += "Convert from :\n" + sideLine(v, 0, false) + "\nConvert to:\n" + sideLine(v, 1, true) + "\n";
        break;
    case 2:
        t += "Convert from :\n" + sideLine(v, 1, false) + "\nConvert to:\n" + sideLine(v, 0, true) + "\n";
        first = 1, second = 0;
        break;
    default:
        first = second = -1;
        break;
    }
    t += "\n" + kRule59 + "\n" + kRule59 + "\n";
    if (first >= 0) {
        t += sideBlock(v, first, kind);
        t += sideBlock(v, second, kind);
    }
    t += ReportDeltaData(v.delta, kind);
    if (v.hideCanvasMode == 0) t += ReportWCAG(v.wcag);
    return t;
}

}  // namespace RgbReport
