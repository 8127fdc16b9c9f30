// The text colour of a label or box in the RGB vs RGB window.
#pragma once
#include <QColor>
#include <QPalette>
#include <QWidget>

namespace RgbTextColour {

inline void set(QWidget& w, QRgb rgb) {
    QPalette p = w.palette();
    p.setColor(QPalette::WindowText, QColor::fromRgb(rgb));
    w.setPalette(p);
}

}  // namespace RgbTextColour
