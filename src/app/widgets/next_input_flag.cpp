#include "app/widgets/next_input_flag.h"

#include <QMouseEvent>

#include "app/widgets/canvas.h"

NextInputFlag::NextInputFlag(QWidget* parent)
    : Oval(parent, QColor::fromRgb(kFill), QColor::fromRgb(kUnlocked), 2) {
    MouseDown = [](int, int) { return true; };
    MouseUp = [this](int x, int y) {
        if (releaseHits(x, y) && Clicked) Clicked();
    };
    MouseEnter = [this] { setCursor(Qt::PointingHandCursor); };
    MouseExit = [this] { setCursor(Qt::ArrowCursor); };
}

void NextInputFlag::showLock(bool locked) { setBorder(QColor::fromRgb(locked ? kLocked : kUnlocked)); }

bool NextInputFlag::showsLock() const { return border().rgb() == QColor::fromRgb(kLocked).rgb(); }

bool NextInputFlag::releaseHits(int x, int y) const {
    return x >= -1 && x <= width() + 1 && y >= -1 && y <= height() + 1;
}

void NextInputFlag::mousePressEvent(QMouseEvent* event) {
    if (Canvas::isContextualClick(*event)) {
        if (ContextClicked) ContextClicked();
        event->accept();
        return;  // no MouseUp follows
    }
    Oval::mousePressEvent(event);
}
