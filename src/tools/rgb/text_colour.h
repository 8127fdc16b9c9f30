// The text colour of a label or box in the RGB vs RGB window.
#pragma once
#include <QColor>
#include <QPalette>
#include <QWidget>

namespace RgbTextColour {

inline void set(QWidget& w, QRgb rgb) {
    // A palette change re-resolves the widget's palette: skip it when the
    // widget's own palette already holds the colour (every box write sets it).
    if (w.testAttribute(Qt::WA_SetPalette) && w.palette().color(QPalette::WindowText).rgb() == QColor::fromRgb(rgb).rgb())
        return;
    QPalette p = w.palette();
    p.setColor(QPalette::WindowText, QColor::fromRgb(rgb));
    w.setPalette(p);
}

}  // namespace RgbTextColour
