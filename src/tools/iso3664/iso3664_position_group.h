// The group box of the booth's position grid: over its own frame it draws
// what its window asks, the frame that shows the keys at the grid while the
// window itself has them.
#pragma once
#include <QGroupBox>
#include <QPainter>
#include <functional>

class PositionGroup : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

    std::function<void(QPainter& g)> PaintOver;

protected:
    void paintEvent(QPaintEvent* event) override {
        QGroupBox::paintEvent(event);
        if (!PaintOver) return;
        QPainter g(this);
        PaintOver(g);
    }
};
