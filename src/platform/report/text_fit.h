// Texts that keep to their boxes on printed pages and report pictures: a
// font shrunk (never grown) until a text fits a box on a paint device. The
// banded report engine's labels and the report pictures drawn directly on a
// painter both use it, so a name that users type or load prints whole
// instead of running out of its box.
//
// A text is shrunk to no less than kMinTextScale of its design size, which
// still reads on paper; a text that does not fit even then is cut at the end
// with an ellipsis ("…"), so it never leaves its box.
#pragma once
#include <QFont>
#include <QString>
#include <functional>

class QFontMetricsF;
class QPaintDevice;

namespace Reports {

inline constexpr double kMinTextScale = 0.5;

// The font at `scale` of its size, measured on `device` (fractional sizes
// kept, so a shrunk text fills its box closely).
QFont scaledFont(const QFont& font, double scale, const QPaintDevice* device);

struct ShrunkFont {
    QFont font;
    bool fits = true;  // false: even the smallest size does not fit
};
// The largest font from `font` down to kMinTextScale of its size for which
// fits(font) holds; `font` itself when it fits, the smallest size when none does.
ShrunkFont shrinkFont(const QFont& font, const QPaintDevice* device, const std::function<bool(const QFont&)>& fits);

// How far a line of text reaches from its start: its advance, or its ink
// where a glyph overhangs.
double lineExtent(const QFontMetricsF& metrics, const QString& text);

struct FittedLine {
    QFont font;
    QString text;  // the text, cut with "…" only when the smallest size is too wide
};
// One line of text in a box of `width` × `height` device pixels (height 0:
// no limit) on `device`.
FittedLine fitLine(const QFont& font, const QString& text, double width, double height, const QPaintDevice* device);

}  // namespace Reports
