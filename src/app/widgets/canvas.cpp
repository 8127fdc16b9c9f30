#include "app/widgets/canvas.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>

namespace {

// A canvas that acts when pressed: a button to a screen reader.
class PressInterface : public QAccessibleWidget {
public:
    explicit PressInterface(Canvas* c) : QAccessibleWidget(c, QAccessible::Button) {}
    QStringList actionNames() const override {
        return widget()->isEnabled() ? QStringList{pressAction()} : QStringList();
    }
    void doAction(const QString& action) override {
        auto* c = static_cast<Canvas*>(widget());
        if (action == pressAction() && c->isEnabled() && c->Press) c->Press();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* canvasFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("Canvas"))
        if (auto* c = qobject_cast<Canvas*>(object); c && c->Press) return new PressInterface(c);
    return nullptr;
}

}  // namespace

Canvas::Canvas(QWidget* parent) : QWidget(parent) {
    static const bool installed = (QAccessible::installFactory(canvasFactory), true);
    (void)installed;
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
