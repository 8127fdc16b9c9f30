#include "app/widgets/canvas.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>

Canvas::Canvas(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
}

bool Canvas::isContextualClick(const QMouseEvent& event) {
    return event.button() == Qt::RightButton ||
           (event.button() == Qt::LeftButton && (event.modifiers() & Qt::ControlModifier));
}

void Canvas::paintEvent(QPaintEvent* event) {
    if (Paint) {
        QPainter g(this);
        Paint(g, event->region());
    }
    paintFocusFrame();
}

void Canvas::paintFocusFrame() { menuKeys_.paintFocusFrame(); }

void Canvas::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    contextualPress_ = isContextualClick(*event);
    if (contextualPress_ && menu.ConstructContextualMenu) {
        menu.raise(*this, at);
        return;
    }
    tracking_ = MouseDown && MouseDown(at.x(), at.y());
}

void Canvas::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (event->buttons() != Qt::NoButton) {
        if (tracking_ && MouseDrag) MouseDrag(at.x(), at.y());
    } else if (MouseMove) {
        MouseMove(at.x(), at.y());
    }
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
    if (!tracking_) return;
    tracking_ = false;
    const QPoint at = event->position().toPoint();
    if (MouseUp) MouseUp(at.x(), at.y());
}

void Canvas::enterEvent(QEnterEvent*) {
    if (MouseEnter) MouseEnter();
}

void Canvas::leaveEvent(QEvent*) {
    if (MouseExit) MouseExit();
}

// A window system's contextual event from the keyboard opens the menu at
// the canvas, as the menu keys do; mouse ones were handled at the press.
void Canvas::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() != QContextMenuEvent::Mouse) menuKeys_.keyboardEvent(*event);
}

void Canvas::keyPressEvent(QKeyEvent* event) {
    if (menuKeys_.keyPressed(*event)) return;
    const bool press = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (Press && press && !event->isAutoRepeat() && !(event->modifiers() & ~Qt::KeypadModifier)) {
        Press();
        return;
    }
    if (KeyDown && KeyDown(*event)) return;
    QWidget::keyPressEvent(event);
}

void Canvas::focusInEvent(QFocusEvent* event) {
    update();  // the focus frame
    QWidget::focusInEvent(event);
}

void Canvas::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

void Canvas::showEvent(QShowEvent* event) {
    menuKeys_.followMenu();
    QWidget::showEvent(event);
}
