// The copy menus of a space side: the one item each box offers, named after
// what the side shows, and the text it copies, read from the side's module
// values (never from the boxes). s is the side: 0 Space #1, 1 Space #2.
#pragma once
#include <string>

namespace RgbSpaceCopy {

// Result box: the item for the notation popup's text; empty for no item.
std::string resultCaption(int s, const std::string& popupText);
// Result box: the text of a caption; empty for a caption of no item.
std::string resultText(const std::string& caption);
// R'G'B' boxes.
std::string rgbCaption(int s);
std::string rgbText(int s);
// L*a*b* / L*u*v* boxes: the item for the side's list text; empty for none.
std::string labCaption(int s, const std::string& listText);
std::string labText(const std::string& caption);

}  // namespace RgbSpaceCopy
