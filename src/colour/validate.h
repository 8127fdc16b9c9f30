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

// The same check with the box's number format chosen by digits: 0 whole
// numbers ("-#", no separator kept), -1 three significant digits, n > 0 n
// decimals, any other negative value a whole number and the separator.
// limitMask, when given, writes a limit that replaced the value ("-#.0");
// limitFlag, when given, receives 1 (cut to the maximum), -1 (cut to the
// minimum) or 0. trailingSeparator writes a three-significant-digit value
// of 99.95 or more as its whole number followed by the separator ("123.").
// plainZero writes the value 0 in the box's own pattern (".00", ".0"); a
// typed minus ahead of it stays ("-", "-.00") so a negative value can follow.
// caret, when given, is the caret in the typed text: the result is then
// always a position in the written text, at the same place among the digits
// counted from the separator, so that typing goes on where it stood
// ("0.2|00" written ".20" gives ".2|0"); a refused character leaves it where
// that character stood, and a limit puts it after the last digit of the
// limit as the box finally writes it. refuseHiddenDigits, for a text the
// person edited in the box (the box's own text with the typed characters in
// it), refuses the digits past the decimals that the format shows at the
// value's magnitude instead of rounding them into the ones before them
// (".37" and a typed "7" stay ".37", as a box with fixed decimals keeps
// them); the limits are judged first, on the text as typed. Without it the
// text is rounded into the format, as for a value written by the program.
// asTyped, for a key the person types, writes no format: the text stays as
// typed but for what cannot belong to a number, the refused digits and a
// value past a limit, which becomes the limit (the caret after it); a value
// below a minimum above 0 stays, as more digits can still reach it.
struct ValidateOptions {
    Integer digits = -1;
    bool trailingSeparator = false;
    bool plainZero = false;
    const char* limitMask = nullptr;
    Integer* limitFlag = nullptr;
    Integer caret = ValidateNoCaret;
    bool refuseHiddenDigits = false;
    bool asTyped = false;
};
Integer Validate(std::string& text, float minimum, float maximum, const ValidateOptions& options);


}  // namespace GlobalVariables
