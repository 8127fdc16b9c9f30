#include "tools/iso3664/iso3664_grid_canvas.h"

#include <cmath>

#include "app/widgets/layout_fonts.h"
#include "platform/number_format.h"
#include "tools/iso3664/iso3664_positions.h"

namespace ISOGrid {
namespace {

// Thresholds of the 5x5 values drawn as out of goal (both >=).
constexpr double kColourLimit = 4.05;
constexpr double kToneLimit = 0.0995;

// Outline of the pixels x .. x + w - 1, y .. y + h - 1.
void outline(QPainter& g, int x, int y, int w, int h, const QColor& c) {
    g.setPen(QPen(c, 1));
    g.setBrush(Qt::NoBrush);
    g.drawRect(x, y, w - 1, h - 1);
}

void statusSquare(QPainter& g, int x, int y, Integer tone, bool measured) {
    g.fillRect(x, y, 9, 9, swatch(tone));
    const QColor ring = measured ? QColor(0x00, 0xFF, 0x00) : QColor(0xFF, 0xFF, 0x00);
    outline(g, x, y, 9, 9, ring);
    outline(g, x + 1, y + 1, 7, 7, ring);
    outline(g, x - 1, y - 1, 11, 11, Qt::black);
}

void gridLines(QPainter& g, int width, int height, int side, const QColor& c) {
    g.setPen(QPen(c, 1));
    for (int i = 0; i <= side; ++i) {
        g.drawLine(0, kCellHeight * i, width - 1, kCellHeight * i);
        g.drawLine(kCellWidth * i, 0, kCellWidth * i, height - 1);
    }
}

void cellText(QPainter& g, int x0, int y0, const CellText& t) {
    QFont f = LayoutFonts::smallSystem();
    f.setBold(t.bold);
    g.setFont(f);
    g.setPen(t.colour);
    const int w = QFontMetrics(f).horizontalAdvance(t.text);
    g.drawText(x0 + static_cast<int>(std::trunc(28 - w / 2.0)), y0 + 21, t.text);
}

void selectionFrame(QPainter& g, Integer position, Integer count) {
    Integer r = 0, c = 0;
    ISO3664Model::RCfromIndex(position, count, r, c);
    const int x = kCellWidth * static_cast<int>(c), y = kCellHeight * static_cast<int>(r);
    const QColor red(0xFF, 0x00, 0x00);
    outline(g, x, y, 57, 54, red);
    outline(g, x + 1, y + 1, 55, 52, red);
    outline(g, x + 2, y + 2, 53, 50, red);
}

}  // namespace

TonePalette paletteFor(Integer tone) {
    switch (tone) {
        case 0: return {QColor(QRgb(0xFFFFFF)), QColor(QRgb(0x000000)), QColor(QRgb(0xFF0000)), QColor(QRgb(0x000000))};
        case 1: return {QColor(QRgb(0x939393)), QColor(QRgb(0x000000)), QColor(QRgb(0x8F0000)), QColor(QRgb(0x000000))};
        default: return {QColor(QRgb(0x535353)), QColor(QRgb(0xFFFFFF)), QColor(QRgb(0xFF3F3F)), QColor(QRgb(0xFFFFFF))};
    }
}

QColor swatch(Integer tone) { return paletteFor(tone).background; }

CellText cell3x3(const ISO3664Model::Store& s, Integer tone, Integer row, Integer column) {
    const TonePalette pal = paletteFor(tone);
    const auto t = static_cast<std::size_t>(tone);
    const auto p = static_cast<std::size_t>(ISO3664Model::IndexFromRC(row, column, 9));
    if (!s.status3x3_Bright[t][p]) return {QStringLiteral("..."), pal.noData, false};
    const Integer v = s.ISO3x3_BrightNorm[t][p];
    const QString text = QString::fromStdString(Text::formatMask(static_cast<double>(v), "#")) + QLatin1Char('%');
    if (v < 90 || v > 110) return {text, pal.outOfGoal, true};
    return {text, pal.text, row == 1 && column == 1};
}

CellText cell5x5(const ISO3664Model::Store& s, Integer tone, bool colourView, Integer row, Integer column) {
    const TonePalette pal = paletteFor(tone);
    const auto t = static_cast<std::size_t>(tone);
    const auto p = static_cast<std::size_t>(ISO3664Model::IndexFromRC(row, column, 25));
    const bool centre = row == 2 && column == 2;
    if (colourView && s.status5x5_Bright[t][p]) {
        const double v = s.ISO5x5_DE00[t][p];
        const QString text = QString::fromStdString(Text::formatMask(v, "#.0"));
        return v >= kColourLimit ? CellText{text, pal.outOfGoal, true} : CellText{text, pal.text, centre};
    }
    if (!colourView && s.status5x5_Tone[p]) {
        const double v = s.ISO5x5_Tone[p];
        const QString text = QString::fromStdString(Text::formatMask(100 * v, "#.0")) + QLatin1Char('%');
        return v >= kToneLimit ? CellText{text, pal.outOfGoal, true} : CellText{text, pal.text, centre};
    }
    return {QStringLiteral("..."), pal.noData, false};
}

void paint3x3(QPainter& g, int width, int height, const ISO3664Model::Store& s, Integer tone) {
    const TonePalette pal = paletteFor(tone);
    g.setRenderHint(QPainter::Antialiasing, false);
    g.fillRect(0, 0, width, height, pal.background);
    gridLines(g, width, height, 3, pal.text);
    for (Integer r = 0; r < 3; ++r)
        for (Integer c = 0; c < 3; ++c) {
            const int x0 = kCellWidth * static_cast<int>(c), y0 = kCellHeight * static_cast<int>(r);
            cellText(g, x0, y0, cell3x3(s, tone, r, c));
            const auto p = static_cast<std::size_t>(ISO3664Model::IndexFromRC(r, c, 9));
            for (Integer k = 0; k < 3; ++k)
                statusSquare(g, x0 + 37 - 13 * static_cast<int>(k), y0 + 33, k,
                             s.status3x3_Bright[static_cast<std::size_t>(k)][p]);
        }
    selectionFrame(g, s.ISO3x3_position, 9);
}

void paint5x5(QPainter& g, int width, int height, const ISO3664Model::Store& s, Integer tone, bool colourView) {
    const TonePalette pal = paletteFor(tone);
    g.setRenderHint(QPainter::Antialiasing, false);
    g.fillRect(0, 0, width, height, pal.background);
    gridLines(g, width, height, 5, pal.text);
    for (Integer r = 0; r < 5; ++r)
        for (Integer c = 0; c < 5; ++c) {
            const int x0 = kCellWidth * static_cast<int>(c), y0 = kCellHeight * static_cast<int>(r);
            cellText(g, x0, y0, cell5x5(s, tone, colourView, r, c));
            const auto p = static_cast<std::size_t>(ISO3664Model::IndexFromRC(r, c, 25));
            // Colour view: dark grey, grey, white; tonality view: grey / white.
            const int squares = colourView ? 3 : 2;
            const int step = colourView ? 13 : 26;
            for (int k = 0; k < squares; ++k)
                statusSquare(g, x0 + 37 - step * k, y0 + 33, k, s.status5x5_Bright[static_cast<std::size_t>(k)][p]);
            if (!colourView) {
                g.setPen(QPen(Qt::black, 1));
                g.drawLine(x0 + 24, y0 + 42, x0 + 32, y0 + 32);
            }
        }
    selectionFrame(g, s.ISO5x5_position, 25);
}

std::optional<Integer> positionAt(int x, int y, int width, int height, Integer count) {
    if (x < 0 || y < 0 || x >= width || y >= height) return std::nullopt;
    const int side = count == 25 ? 5 : 3;
    const int row = std::min(y / kCellHeight, side - 1);
    const int column = std::min(x / kCellWidth, side - 1);
    return ISO3664Model::IndexFromRC(row, column, count);
}

}  // namespace ISOGrid
