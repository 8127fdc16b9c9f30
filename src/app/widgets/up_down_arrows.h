// Up-down arrows: a narrow pair of arrow buttons, up over down. A press on
// the upper half raises Up, on the lower half Down, repeated while held.
// They take no keyboard focus unless their owner makes them a Tab stop;
// then, while they have the keys, the Up and Right arrows and Page Up raise
// Up, the Down and Left arrows and Page Down raise Down, and a focus frame
// shows. To a screen reader they are a spin box with an increase and a
// decrease action; an owner that gives them a value (the figure they
// step: a magnification, a place in a list) has it read and its changes told,
// those of an undo or a redo of the window's history too. An owner that
// also gives them a taking (take) has a figure a screen reader sets taken
// where the arrows' steps reach it; without one, every figure set is
// refused.
#pragma once
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

#include "app/widgets/window_history.h"

class UpDownArrows : public QWidget {
    Q_OBJECT
public:
    explicit UpDownArrows(QWidget* parent = nullptr);

    // The figure the arrows step, and its range, for a screen reader.
    struct Figure {
        double value = 0, minimum = 0, maximum = 0;
    };
    std::function<Figure()> value;
    // Takes a figure that the arrows' steps reach from the one now, as they
    // would leave it, and answers true (the figure now among them); false,
    // changing nothing, for any other.
    std::function<bool(double)> take;

    // A figure set (by a screen reader): taken as one step of the window's
    // history, as the arrows' steps to it would be, and told; false, with
    // nothing changed, where the arrows are disabled or do not take it.
    bool setFigure(double figure);

    // One step up (true) or down, as the upper or lower arrow gives it.
    void stepBy(bool up);

signals:
    void Up();
    void Down();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void fire();
    void tellValue();
    // An undo or a redo changes the figure with no step of the arrows': told
    // where it is not the one before.
    void tellRestored();
    int pressed_ = 0;  // 1 up, -1 down, 0 none
    QTimer repeat_;
    bool hearsRestores_ = false;
    std::optional<double> beforeRestore_;
};
