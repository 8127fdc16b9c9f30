// The copy menus of a deck side's value rows: the one item a row offers,
// named after the notation it shows, and the line it copies from the side's
// chip values (never from the boxes). s is the side: 0 Deck #1, 1 Deck #2.
#pragma once
#include <string>

namespace RgbDeckCopy {

// XYZ row: the item for the notation popup's text; empty for no item.
std::string xyzCaption(int s, const std::string& popupText);
// L*a*b* row: the item for the L*a*b* popup's text; empty for no item.
std::string labCaption(int s, const std::string& popupText);
// The line of a caption of either row; empty for a caption of no item.
std::string text(int s, const std::string& caption);

}  // namespace RgbDeckCopy
