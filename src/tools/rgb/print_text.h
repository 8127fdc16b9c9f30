// The report text of the printed diagram: its size from the page width, its
// lines and where each line stands. Lines are never wrapped or cut; a text
// longer than the page goes on at the top of further pages, and no page
// holds rules and blank lines alone.
#pragma once
#include <QFont>
#include <string>
#include <vector>

class QPaintDevice;

namespace RgbPrintText {

// The font of printed report text: `family` at `pixelSize` where the system
// has it and it is fixed-pitch, else the program's own fixed-pitch face
// (never the desktop's); bold as asked.
QFont font(const std::string& family, int pixelSize, bool bold);

// The whole size at which the 59-hyphen rule, `ruleWidth` wide at `nominal`,
// spans 55 % of the page width: floor(nominal × 0.55 W / ruleWidth).
int textSize(int nominal, double pageWidth, double ruleWidth);

// The lines of a report text, each without its "\n"; an empty text has none.
std::vector<std::string> lines(const std::string& text);

struct Place {
    int page = 0;  // 0 the diagram's page
    int y = 0;     // baseline from the top of the printable area
};
// A line that only separates: empty, or blanks and hyphens (a section rule).
bool separatorOnly(const std::string& line);

// Baselines: the first at `size`, each next at Trunc(previous + 1.2 size).
// A line whose baseline passes `bottom` starts the next page at `size`;
// where that would leave the next page with separators only (the rules that
// close the report), the last line of text before them goes over with them.
std::vector<Place> placeLines(const std::vector<std::string>& lines, int size, int bottom);

}  // namespace RgbPrintText
