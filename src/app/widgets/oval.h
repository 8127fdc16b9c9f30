// An oval control: an oval light that also has a tooltip and hears the
// mouse (down answering whether the up follows, up, enter, exit).
#pragma once
#include <functional>

#include "app/widgets/oval_light.h"

class Oval : public OvalLight {
    Q_OBJECT
public:
    explicit Oval(QWidget* parent = nullptr, QColor fill = Qt::white, QColor border = Qt::black, int borderWidth = 1);

    std::function<bool(int x, int y)> MouseDown;  // true: MouseUp follows
    std::function<void(int x, int y)> MouseUp;
    std::function<void()> MouseEnter;
    std::function<void()> MouseExit;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool tracking_ = false;
};
