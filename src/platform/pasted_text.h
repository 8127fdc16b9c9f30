// What a paste (Ctrl+V, Edit > Paste, a middle click, a drop) puts into a
// box. A number box takes one number of its own kind, whole or not at all:
// the blanks around it (no-break spaces too) and one final line end are
// dropped, U+2212 reads as a minus and a leading "+" is dropped; anything
// else that is not part of the number (a second value, letters, an
// exponent, another decimal mark, a thousands mark) refuses the paste. A
// text box takes the text with each line end and tab as a blank; a text
// area of several lines keeps its line ends.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Paste {

// What a number box takes: its limits (a minus only where the minimum is
// below 0), its decimals as its format shows them (0 whole numbers, n > 0 n
// decimals, -1 three significant digits: two decimals below 10, one below
// 100, none from 100 on) and the system's decimal mark.
struct NumberKind {
    double minimum = 0, maximum = 0;
    int digits = 0;
    char16_t mark = u'.';
};

// A kind with the system's decimal mark.
NumberKind numberKind(double minimum, double maximum, int digits);

// The characters to type for pasted put between before and after (the box's
// text on either side of its selection), or nothing when the paste is refused.
// Zeros past the box's decimals say nothing and are left out.
std::optional<std::u16string> intoNumberBox(std::u16string_view pasted, std::u16string_view before,
                                            std::u16string_view after, const NumberKind& kind);

// The text with each line end (CR, LF, CR LF, a line or paragraph separator) and tab as one blank.
std::u16string intoTextBox(std::u16string_view pasted);

// What a text area of several lines takes: each line end as one LF, each tab as a blank.
std::u16string intoTextArea(std::u16string_view pasted);

}  // namespace Paste
