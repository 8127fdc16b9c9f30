// Up-down arrows: a narrow pair of arrow buttons, up over down. A press on
// the upper half raises Up, on the lower half Down, repeated while held.
// They take no keyboard focus.
#pragma once
#include <QTimer>
#include <QWidget>

#include "app/widgets/window_history.h"

class UpDownArrows : public QWidget {
    Q_OBJECT
public:
    explicit UpDownArrows(QWidget* parent = nullptr);

signals:
    void Up();
    void Down();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fire();
    int pressed_ = 0;  // 1 up, -1 down, 0 none
    QTimer repeat_;
};
