// One paint of a chip canvas of a deck side (an L*C*h pad cell or a list
// row): an off-screen picture of the canvas's size, grey when the cell has no
// chip, else the chip's display colour; what the caller draws inside; a
// one-pixel black frame when asked; then the picture goes on the canvas
// unchanged.
#pragma once
#include <QPainter>
#include <QWidget>
#include <array>
#include <functional>

#include "instruments/display/display_colour.h"
#include "state/types.h"

namespace RgbChipCanvas {

using Cell = std::array<GlobalVariables::Integer, 4>;  // chip index (1000000: none), R', G', B'
constexpr QRgb kEmptyGrey = 0xC0C0C0;

// The picture of one cell; `inside` draws on it after the fill (empty tells
// whether the cell has no chip).
QImage picture(QSize size, const DisplayColour& display, const Cell& cell, bool frame,
               const std::function<void(QPainter& p, bool empty)>& inside);

void paint(QPainter& g, const QWidget& canvas, const DisplayColour& display, const Cell& cell, bool frame,
           const std::function<void(QPainter& p, bool empty)>& inside);

}  // namespace RgbChipCanvas
