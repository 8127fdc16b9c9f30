// The contextual menu of the Munsell window's measured-data areas without
// widgets: the items offered for the lamp, the condition set and the clicked
// area, and what a chosen item does (feed a condition into the typed inputs,
// or the text it copies). A three-condition set with M3 offers what the set
// of M0, M1 and M2 offers.
#pragma once
#include <array>
#include <string>
#include <vector>

namespace MunsellMeasuredMenu {

// The items ("-" a separator); the lamp red offers "(no data to copy)" alone.
std::vector<std::string> items(bool lampRed, const std::string& measCond, int area);

struct Action {
    enum Kind { None, FeedHVC, FeedLab, Copy };
    Kind kind = None;
    int condition = -1;  // the condition fed
    std::string text;    // the text copied
};

// What the item of that text does, over L*a*b* [component][condition] and
// the notation texts [hue, value, chroma][condition]; lines joined by eol.
Action action(const std::string& item, const std::array<std::array<double, 3>, 3>& lab,
              const std::array<std::array<std::string, 3>, 3>& hvc, const std::string& eol);

}  // namespace MunsellMeasuredMenu
