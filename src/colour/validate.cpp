#include "colour/validate.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/text_utilities.h"
#include "platform/number_format.h"
#include "platform/number_text.h"

namespace GlobalVariables {

namespace {

float toSingle(double v) {
    constexpr double top = std::numeric_limits<float>::max();
    if (v > top) return std::numeric_limits<float>::infinity();
    if (v < -top) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// The decimals the box's format shows for a value whose whole part is
// written wholePart: three significant digits show two decimals for one
// digit before the separator, one for two and none from three on.
std::size_t decimalsShown(const std::string& wholePart, Integer digits) {
    if (digits > 0) return static_cast<std::size_t>(digits);
    if (digits < -1) return 0;
    const std::size_t first = wholePart.find_first_not_of("-0");
    const std::size_t n = first == std::string::npos ? 0 : wholePart.size() - first;
    return n <= 1 ? 2 : n == 2 ? 1 : 0;
}

}  // namespace

Integer Validate(std::string& text, float minimum, float maximum, bool wholeNumbers) {
    ValidateOptions options;
    options.digits = wholeNumbers ? 0 : -1;
    return Validate(text, minimum, maximum, options);
}

Integer Validate(std::string& text, float minimum, float maximum, const ValidateOptions& options) {
    const bool wholeNumbers = options.digits == 0;
    if (options.limitFlag) *options.limitFlag = 0;
    const char sep = DecSepCheck()[0];
    const auto isSep = [sep](char c) { return c == sep || c == '.'; };

    Integer caret = ValidateNoCaret;
    // The typed caret, moved left by every refused character before it.
    const bool typed = options.caret != ValidateNoCaret;
    Integer typedCaret = std::clamp<Integer>(options.caret, 0, Integer(text.size()));
    int separatorsSeen = wholeNumbers ? 1 : 0;  // a whole-number box keeps none
    Integer firstSeparator = 0;                 // characters before the kept separator

    // One pass over the bytes; j is the 0-based index, so j characters precede it.
    // A removed byte leaves j in place so that the next byte is examined there.
    std::size_t j = 0;
    const auto refuse = [&](Integer proposed) {
        if (static_cast<Integer>(j) < typedCaret) --typedCaret;
        text.erase(j, 1);
        caret = proposed;
    };
    while (j < text.size()) {
        const char c = text[j];
        if (c == '-') {
            if (j != 0 || minimum >= 0) {
                refuse(static_cast<Integer>(j));
                continue;
            }
        } else if (isSep(c)) {
            if (++separatorsSeen == 1) {
                firstSeparator = static_cast<Integer>(j) + 1;
                text[j] = sep;
            } else {
                refuse(firstSeparator);
                continue;
            }
        } else if (c < '0' || c > '9') {
            refuse(static_cast<Integer>(j));
            continue;
        }
        ++j;
    }

    float value = toSingle(Text::toNumber(text, sep));

    const auto limit = [&](float v, Integer flag) {
        text = options.limitMask ? Text::formatMask(v, options.limitMask, sep) : Text::toText(v, sep);
        if (options.limitFlag) *options.limitFlag = flag;
        if (!typed || options.asTyped) return static_cast<Integer>(text.size());
        // The caller's check of the written limit brings it into the box's
        // format; the caret goes after the last digit of that final text, so
        // that further digits cannot move the value off the limit.
        ValidateOptions again = options;
        again.caret = ValidateNoCaret;
        again.limitFlag = nullptr;
        std::string final = text;
        Validate(final, minimum, maximum, again);
        return static_cast<Integer>(final.size()) - (!final.empty() && final.back() == sep ? 1 : 0);
    };
    if (value > maximum) return limit(maximum, 1);
    const bool onItsWay = options.asTyped && minimum > 0;  // more digits can reach the minimum
    if (value < minimum && !onItsWay) return limit(minimum, -1);

    // Digits typed past what the format shows at this magnitude are refused
    // (the text is cut after the decimals it shows), so that a further digit
    // never rounds the digits already shown; the value can only come nearer 0.
    if (options.refuseHiddenDigits && !wholeNumbers) {
        const std::size_t at = text.find(sep);
        if (at != std::string::npos) {
            const std::size_t keep = at + 1 + decimalsShown(text.substr(0, at), options.digits);
            if (text.size() > keep) {
                text.erase(keep);
                typedCaret = std::min<Integer>(typedCaret, Integer(keep));
                value = toSingle(Text::toNumber(text, sep));
                // The cut moves the value toward 0: past a limit only where that
                // limit has more decimals than the box shows.
                if (value > maximum) return limit(maximum, 1);
                if (value < minimum && !onItsWay) return limit(minimum, -1);
            }
        }
    }
    if (options.asTyped) return typed ? typedCaret : ValidateNoCaret;

    if (!typed && !wholeNumbers) {
        // Keep the caret after a leading zero (or "-0") the user is typing past.
        if (startsWith(text, "-0") && (text.size() < 3 || !isSep(text[2])))
            caret = 2;
        else if (startsWith(text, "0") && (text.size() < 2 || !isSep(text[1])))
            caret = 1;
        else if (!text.empty() && isSep(text[0]))
            caret = 2;
    }

    const std::string cleaned = text;
    // A minus typed ahead of a zero stays, so that a negative value can follow.
    const bool minusZero = startsWith(text, "-") && value == 0;
    if (wholeNumbers) {
        text = Text::formatMask(value, "-#", sep);
    } else if (options.digits > 0 || options.digits < -1) {
        // n decimals, or (other negative modes) the whole number and the separator.
        const Integer n = options.digits > 0 ? options.digits : 0;
        text = Text::formatMask(value, "-#." + std::string(static_cast<std::size_t>(n), '0'), sep);
        if (n == 0) text += sep;
        if (minusZero) text = "-" + text;
    } else if (value == 0 && options.plainZero) {
        if (text != "-") text = std::string(minusZero ? "-" : "") + sep + "00";
    } else if (value == 0) {
        text = std::string(startsWith(text, "-") ? "-0" : "0") + sep + "00";
    } else {
        // The thresholds are decimal: a typed 9.995 narrows to just below it.
        const double a = std::fabs(value);
        const char* mask = a < 9.995 ? "-#.00" : a < 99.95 ? "-#.0" : "-#.";
        text = Text::formatMask(value, mask, sep);
        if (options.trailingSeparator && !(a < 99.95)) text += sep;
    }

    // Typing goes on where it stood: a refused character leaves the caret in its place.
    if (typed) caret = Text::carryCaret(cleaned, int(typedCaret), text, sep);

    if (startsWith(text, "-0") && caret < 2)
        caret = 2;
    else if (startsWith(text, "0") && caret == 0)
        caret = 1;
    return caret;
}

}  // namespace GlobalVariables

