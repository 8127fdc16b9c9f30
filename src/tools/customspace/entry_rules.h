// The pure rules of the custom-space editor's numeric fields: what a typed
// key may leave in a field, the text a field is left with, the length limits
// and number patterns of the four field groups, the clamps and derived values
// of their checks, and the slope fit of the detailed tone curve. The
// editor's field groups register them with the kit's text field and run the
// checks under the text-change guard (field_group.h).
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace CustomSpace {

// The four groups of numeric fields.
enum class Member { Primary, White, Gamma, Simple };

// Texts and numbers with one decimal mark: a text that is no number reads as 0.
struct Numbers {
    char sep = '.';
    std::string format(double value, std::string_view mask) const;
    double read(std::string_view text) const;
};

// A key typed into a field (or a key of a paste), judged with the text and
// caret as the key leaves them, which are put right in place: "," and "."
// enter the system's mark; a character that cannot belong to the group's
// numbers, a second mark, a minus anywhere but in front of a primary, a
// digit past the decimals the field shows, a text past the length limit and
// a primary past its bounds are refused (beep: with the system beep; a mark
// typed just after the field's own changes nothing and is silent); zeros
// past the decimals that a key in front of the mark pushed there are dropped
// (10.00000 from 1.000000); another value past a field's largest is held
// there, written plainly with the caret after it. No pattern is written.
struct Typed {
    bool taken = true;
    bool beep = false;
};
Typed acceptTyped(Member m, int index, std::string& text, int& caret, const Numbers& n);

// The text a field is left with when its editing ends: its value within the
// field's bounds in the group's pattern; a gamma below 0.1 becomes 0 (the
// curve is reset) and a red y of 0 becomes 0.0001.
std::string finishedText(Member m, int index, const std::string& typed, const Numbers& n);

// Length limit of a field's text and the pattern of an over-long text.
int lengthLimit(Member m, const std::string& text, const Numbers& n);
// The pattern of a value v of the group, written when a field is left.
const char* rewritePattern(Member m, double v = 0);
// The values a field takes, typed, pasted or left by a deletion (a
// primary's are those of its longest texts, "9.9999" and "-9.9999").
struct Bounds {
    double minimum, maximum;
};
Bounds bounds(Member m, int index);

// The decimals that a field shows for the value of text (its pattern's), and
// the digits that text holds after its separator (sep, ',' or '.').
int shownDecimals(Member m, const std::string& text, const Numbers& n);
int decimalsOf(const std::string& text, char sep);

// A value that a check writes into a field of its group.
struct FieldWrite {
    int index;
    double value;
    const char* mask;
};

// The member step of a check: the bounded value and the writes, in order.
// The white point and primaries read the other fields' values (x, y, z of
// the white; the partner coordinate of the primary).
struct MemberStep {
    double value = 0;
    std::vector<FieldWrite> writes;
    bool slopeBlackOnWhite = false;  // tone curve: the slope field loses its fit colours
    bool runFit = false;             // tone curve: the slope is fitted again
};
MemberStep whiteStep(int index, double v, double x, double y, double z);
// typingZero: the field holds a zero still being typed ("-", "-0.", "0."),
// which the red y keeps until the field is left.
MemberStep primaryStep(int index, double v, double partner, bool typingZero = false);
// typing: the gamma is still being typed; a value below 0.1 resets the
// curve only when it is finished (the field left), and waits without a
// write or a fit until then.
MemberStep gammaStep(int index, double v, bool typing = false);
MemberStep simpleStep(double v);

// The bound that the text-change handler of a group applies before it
// rewrites the field (primaries: none).
double changeBound(Member m, int index, double v);

// The slope fit: the slope at which the linear part meets the power part at
// the transition, from gamma g, transition t, offset a and the slope s0
// shown. No write when there is nothing to suggest.
struct SlopeFit {
    enum Look { Keep, Green, Red };
    bool write = false;
    std::string text;
    Look look = Keep;
};
SlopeFit optimizeSlope(double g, double t, double a, double s0, const Numbers& n);

// The custom space's name as its field is left: ASCII letters, digits,
// blanks and ( ) - . _ kept, leading and trailing blanks dropped, "CustomRGB"
// when nothing is left.
std::string cleanSpaceName(const std::string& text);
// The white's short name: ASCII letters and digits, at most 6, "Custom" when none.
std::string cleanWhiteName(const std::string& text);

}  // namespace CustomSpace
