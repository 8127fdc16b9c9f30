// Cleaning of the text of a numeric entry box while the user types.
#pragma once
#include <string>

#include "state/types.h"

namespace GlobalVariables {

// The caret result that asks for no position.
inline constexpr Integer ValidateNoCaret = 99;

// Drops from text whatever cannot belong to a number, brings the decimal
// separator to the system's one, replaces a value outside minimum..maximum by
// the limit (written plainly, caret at its end) and otherwise rewrites the
// text in the box's number format. Returns the caret position (characters of
// the new text before it) or ValidateNoCaret.
Integer Validate(std::string& text, float minimum, float maximum, bool wholeNumbers);

}  // namespace GlobalVariables
