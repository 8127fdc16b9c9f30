// A scroll bar with the framework's events: ValueChanged on every change of
// value, by the user or by code; MouseWheel sees the wheel first, in the
// framework's steps (4 per notch of a standard wheel, positive down or
// right), and answers whether it consumed the turn.
// A screen reader hears the figure the window shows beside it (its shown
// scale): its value, minimum, maximum and step, and its Increase raises
// that figure, whichever way the window keeps the position. Across, the
// arrow keys move it as they point (Right and Up toward its larger end).
// Its contextual menu is the kit's (contextual_menu.h), in place of the
// framework's: its rows move it as its keys do ("Top", "Page down", ...;
// a click's menu also "Scroll here", to the pointer), each a step of the
// window's history; the Menu key and Shift+F10 open it on its first row.
#pragma once
#include <QScrollBar>
#include <functional>

#include "app/widgets/contextual_menu.h"
#include "app/widgets/window_history.h"

class ScrollBar : public QScrollBar, public HistoryControl {
    Q_OBJECT
public:
    explicit ScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

    int Value() const { return value(); }
    void setValue(int v);
    // The framework's step sizes.
    void setLineStep(int step) { setSingleStep(step); }
    void setPageStep(int step) { QScrollBar::setPageStep(step); }

    // The figure shown for a position: offset + factor × position (255 −
    // position for a slider the window keeps inverted, a tenth of it for one
    // in tenths). By default the position itself.
    void setShownScale(double offset, double factor);
    double shownFigure(int position) const;
    double shownFactor() const { return factor_; }
    // The position nearest a figure, within the range.
    int positionOf(double figure) const;

    std::function<bool(int x, int y, int deltaX, int deltaY)> MouseWheel;

    // Wheel steps of an angle delta (eighths of a degree), as MouseWheel gets them.
    static int wheelSteps(int angleDelta);

    // Each click, key, wheel notch or drag of the person's is a step of the
    // window's history (a drag and a held arrow's repeats one step).
    QVariant historyState() const override { return QVariantList{minimum(), maximum(), value()}; }
    void putHistoryState(const QVariant& state) override;
    void raiseRestored() override { emit ValueChanged(); }

signals:
    void ValueChanged();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void wheel(QWheelEvent* event);
    void openMenu(QPoint local, ContextualMenu::OpenedBy by);
    // The position that puts the thumb's middle at a point of the bar.
    int positionAt(QPoint local) const;
    ContextualMenu::KeyPress menuKey_;
    double offset_ = 0, factor_ = 1;
};
