#include "app/quote_filter.h"

#include <algorithm>

namespace QuoteFilter {

Result apply(const QString& text, int caret) {
    Result r{text, caret, static_cast<int>(text.count(QChar('"')))};
    if (r.removed == 0) return r;
    r.text.remove(QChar('"'));
    r.caret = std::max(0, caret - r.removed);
    return r;
}

}  // namespace QuoteFilter
