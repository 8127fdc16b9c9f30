// A scroll bar with the framework's events: ValueChanged on every change of
// value, by the user or by code; MouseWheel sees the wheel first, in the
// framework's steps (4 per notch of a standard wheel, positive down or
// right), and answers whether it consumed the turn.
#pragma once
#include <QScrollBar>
#include <functional>

class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

    int Value() const { return value(); }
    void setValue(int v) { QScrollBar::setValue(v); }
    // The framework's step sizes.
    void setLineStep(int step) { setSingleStep(step); }
    void setPageStep(int step) { QScrollBar::setPageStep(step); }

    std::function<bool(int x, int y, int deltaX, int deltaY)> MouseWheel;

    // Wheel steps of an angle delta (eighths of a degree), as MouseWheel gets them.
    static int wheelSteps(int angleDelta);

signals:
    void ValueChanged();

protected:
    void wheelEvent(QWheelEvent* event) override;
};
