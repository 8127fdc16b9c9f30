#include "state/prefs/checked_settings.h"

#include "platform/text_utilities.h"
#include "state/prefs/number_form.h"
#include "state/reference_tables.h"

namespace Prefs {

Integer checkedIndex(Integer value, Integer count, Integer fallback) {
    return (value >= 0 && value < count) ? value : fallback;
}

Integer checkedSpaceRow(Integer value, Integer fallback) {
    return checkedIndex(value, GlobalVariables::kSpaceRows, fallback);
}

Integer packedDigits(std::string_view packed, std::size_t pos, std::size_t len, Integer lo, Integer hi,
                     Integer fallback) {
    if (len == 0 || len > 18 || pos > packed.size() || len > packed.size() - pos) return fallback;
    Integer n = 0;
    for (std::size_t i = pos; i < pos + len; ++i) {
        const char c = packed[i];
        if (c < '0' || c > '9') return fallback;
        n = n * 10 + (c - '0');
    }
    return (n >= lo && n <= hi) ? n : fallback;
}

std::vector<WindowPlace> openedWindows(std::string_view names, std::string_view lefts, std::string_view tops) {
    const auto n = Text::split(names, ',');
    const auto l = Text::split(lefts, ',');
    const auto t = Text::split(tops, ',');
    std::vector<WindowPlace> out;
    // Field 0 is the empty text before the first comma.
    for (std::size_t i = 1; i < n.size(); ++i) {
        WindowPlace w;
        w.name = std::string(n[i]);
        if (i < l.size() && i < t.size()) {
            w.left = readInteger(l[i]);
            w.top = readInteger(t[i]);
            w.placed = true;
        }
        out.push_back(std::move(w));
    }
    return out;
}

bool isSpectrum10nm(const std::vector<double>& values) { return values.size() == 36; }

}  // namespace Prefs
