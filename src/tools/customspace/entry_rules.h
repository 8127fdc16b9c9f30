// The pure rules of the custom-space editor's numeric fields: the per-key
// edit of a field's text, the length limits and number patterns of the four
// field groups, the clamps and derived values of their checks, and the slope
// fit of the detailed tone curve. The editor's field groups run them under
// the text-change guard (field_group.h).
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

// Key codes as the field passes them.
namespace Key {
inline constexpr char Home = 1, End = 4, Backspace = 8, Tab = 9, Left = 28, Right = 29, Delete = 127;
}

// The outcome of one key in a field. When write is set the text is written
// (under the guard) and the group's check runs with checkCaret; the caret
// then goes to caret. When only moveCaret is set the caret moves to caret.
struct KeyEdit {
    bool write = false;
    bool moveCaret = false;
    bool beep = false;
    std::string text;
    int checkCaret = 0;
    int caret = 0;
};

// One key of a field: t its text, selStart the caret (start of the
// selection) and selText the selected text. index is the field's index in
// its group (the slope is gamma field 3).
KeyEdit editKey(Member m, int index, const std::string& t, const std::string& key, int selStart,
                const std::string& selText, const Numbers& n);

// Length limit of a field's text and the pattern of an over-long text.
int lengthLimit(Member m, const std::string& text, const Numbers& n);
// The pattern of a value v of the group, also written on Tab and focus loss.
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
