// Texts people paste into number boxes (copied from PDFs, web pages,
// spreadsheets, the program's own copies, a file manager's drop) and the
// number each says, or none: blanks around it (no-break spaces too) and one
// final line end say nothing, U+2212 is a minus and a leading "+" is
// dropped; a second value, letters, an exponent, a thousands mark, a path
// or a comma where the system's mark is "." say no number. A box takes the
// number a text says when its limits hold it and its format shows all of
// its decimals (zeros past them say nothing), and refuses the paste whole
// otherwise.
#pragma once
#include <QString>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/number_format.h"
#include "platform/number_text.h"
#include "walk/edit_oracle.h"
#include "walk/number_box_table.h"

namespace WalkSupport {

struct PastedNumber {
    QString text;
    std::optional<double> withPoint, withComma;  // what it says where the system's mark is "." or ","
    int decimals = 0;                          // the decimals it says, trailing zeros aside
    std::optional<double> says() const { return Text::systemDecimalSeparator() == ',' ? withComma : withPoint; }
};

inline const std::vector<PastedNumber>& pastedNumbers() {
    const std::optional<double> none;
    static const std::vector<PastedNumber> table{
        {QStringLiteral(u"\u22124.5"), -4.5, none, 1},
        {"1e2", none, none},
        {"12,5", none, 12.5, 1},
        {"47.0\t81.0\t63.0", none, none},
        {"47\t81\t63", none, none},
        {" 12.5 ", 12.5, none, 1},
        {"+12.5", 12.5, none, 1},
        {QStringLiteral(u"\u00A0-12.5\u00A0\r\n"), -12.5, none, 1},
        {"12.5\n13", none, none},
        {"12.5\n\n", none, none},
        {"/home/ana/scans 2024/L50.txt", none, none},
        {"5000,7", none, 5000.7, 1},
        {"5000.7", 5000.7, none, 1},
        {"5,000", none, none},
        {"1 000", none, none},
        {"1920,5", none, 1920.5, 1},
        {"120,5", none, 120.5, 1},
        {"1920", 1920, 1920, 0},
        {" 125 ", 125, 125, 0},
        {"+125\n", 125, 125, 0},
        {"62.50", 62.5, none, 1},
        {"62.53", 62.53, none, 2},
        {"0.6400", 0.64, none, 2},
        {" .3127\n", 0.3127, none, 4},
        {QStringLiteral(u"\u2212.5"), -0.5, none, 1},
        {"+0.25", 0.25, none, 2},
        {"2.4", 2.4, none, 1},
        {"7", 7, 7, 0},
        {"1.5.2", none, none},
        {"--5", none, none},
        {"5-", none, none},
        {"x5", none, none},
    };
    return table;
}

// The decimals box b shows for value v (its format: n decimals, or three
// significant digits: two below 10, one below 100, none from 100 on).
inline int shownDecimals(const NumberBox& b, double v) {
    if (b.format >= 0) return b.format;
    return std::fabs(v) < 10 ? 2 : std::fabs(v) < 100 ? 1 : 0;
}

// The value box b takes from the paste p within limits l, or none: refused.
inline std::optional<double> pasteTakes(const PastedNumber& p, const NumberBox& b, const Limits& l) {
    const std::optional<double> v = p.says();
    if (!v) return std::nullopt;
    if (*v < l.minimum || *v > l.maximum || std::fabs(*v) >= b.refusedFrom) return std::nullopt;
    if (p.decimals > shownDecimals(b, *v)) return std::nullopt;
    return v;
}

// What a paste left, told of subject: the number the box takes, with no
// beep, or where it refuses the paste the text before and one beep; the
// fault, or empty.
inline std::string pasteFault(const std::string& subject, const QString& before, const QString& now, int beeps,
                              std::optional<double> takes) {
    if (takes) {
        const double v = Text::toNumber(now.toStdString(), Text::systemDecimalSeparator());
        if (isNumber(now) && std::fabs(v - *takes) < 1e-9 && beeps == 0) return {};
        return subject + " reads " + quoted(now) + (beeps ? " with a beep" : "") + ", wanted " +
               QString::number(*takes).toStdString();
    }
    if (now == before && beeps == 1) return {};
    return subject + ", which the box does not take, left " + quoted(now) + " after " + std::to_string(beeps) +
           " beeps, wanted " + quoted(before) + " and one beep";
}

}  // namespace WalkSupport
