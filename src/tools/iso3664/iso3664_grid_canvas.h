// The two monitor grid canvases of the ISO 3664 window: the 3x3 brightness
// map (percent of the centre per patch tone) and the 5x5 colour (CIEDE2000
// from the centre) and tonality (grey/white ratio) map. Each cell shows its
// value, one status square per patch tone (green ring: measured) and the
// selected cell a red frame. Drawn entirely from the store at each paint.
#pragma once
#include <QColor>
#include <QPainter>
#include <QString>
#include <optional>

#include "tools/iso3664/iso3664_store.h"

namespace ISOGrid {

using ISO3664Model::Integer;

inline constexpr int kCellWidth = 56;
inline constexpr int kCellHeight = 53;

struct TonePalette {
    QColor background, text, outOfGoal, noData;
};
TonePalette paletteFor(Integer tone);
// The fill of the status square of a patch tone.
QColor swatch(Integer tone);

struct CellText {
    QString text;
    QColor colour;
    bool bold = false;
};
// The value of a 3x3 cell on the shown tone: "#%" of the centre, or "...".
CellText cell3x3(const ISO3664Model::Store& s, Integer tone, Integer row, Integer column);
// The value of a 5x5 cell: the colour difference ("#.0") on the shown tone,
// or the tonality deviation ("#.0%"), or "...".
CellText cell5x5(const ISO3664Model::Store& s, Integer tone, bool colourView, Integer row, Integer column);

void paint3x3(QPainter& g, int width, int height, const ISO3664Model::Store& s, Integer tone);
void paint5x5(QPainter& g, int width, int height, const ISO3664Model::Store& s, Integer tone, bool colourView);

// The position under a mouse-up at (x, y) of a canvas of the grid with
// count cells (9 or 25); the closing grid lines belong to the last row and
// column. A release outside the canvas selects nothing.
std::optional<Integer> positionAt(int x, int y, int width, int height, Integer count);

}  // namespace ISOGrid
