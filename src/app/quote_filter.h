// The straight double quote refused by the report-form fields: the
// preferences file delimits its texts with it, so a stored text may not
// hold one. Typographic quotation marks stay.
#pragma once
#include <QString>

namespace QuoteFilter {

struct Result {
    QString text;
    int caret = 0;    // the noted caret less the characters removed, never below 0
    int removed = 0;  // 0: the text held no straight double quote
};

Result apply(const QString& text, int caret);

}  // namespace QuoteFilter
