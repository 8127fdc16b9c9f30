#include "file_dialog/type_filters.h"

namespace FileDialog {

std::vector<TypeFilter> typeFilters(const QString& filter) {
    std::vector<TypeFilter> filters;
    for (const QString& part : filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts)) {
        const QString text = part.trimmed();
        if (text.isEmpty()) continue;
        // "Text (*.txt *.text)": the patterns between the last parentheses;
        // a filter of bare patterns ("*.txt") is its own text.
        const qsizetype open = text.lastIndexOf(QLatin1Char('('));
        const qsizetype close = text.lastIndexOf(QLatin1Char(')'));
        const QString patterns = open >= 0 && close > open ? text.mid(open + 1, close - open - 1) : text;
        QStringList list = patterns.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (list.isEmpty()) list = {QStringLiteral("*")};
        filters.push_back({text, list});
    }
    if (filters.empty()) filters.push_back({QStringLiteral("All Files (*)"), {QStringLiteral("*")}});
    return filters;
}

bool isNamePattern(const QString& typed) {
    return typed.contains(QLatin1Char('*')) || typed.contains(QLatin1Char('?'));
}

}  // namespace FileDialog
