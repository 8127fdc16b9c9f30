#include "app/widgets/focus_ring.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QApplication>
#include <QEvent>
#include <QFocusFrame>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

#include "app/widgets/readable_text.h"

namespace FocusRing {

namespace {

// WCAG 2.2's least contrast of a focus indicator with what is around it.
constexpr double kSeen = 3.0;

class Ring : public QFocusFrame {
public:
    Ring() { setObjectName(QStringLiteral("focusRing")); }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!widget()) return;
        QPainter p(this);
        p.setPen(QPen(FocusRing::colour(*widget()), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};

// The ring for a control that fills its parent (the file dialogs' Detail
// View fills the page of its stack): the framework's frame lies in the
// parent, under the control, which leaves it no pixel to show. This one
// lies over the control's own edge, as its child, the size of it. A focus
// frame's kind, so that the control's accessible object counts no child
// for it; it takes no mouse and no keys.
class InnerRing : public QFocusFrame {
public:
    InnerRing() { setObjectName(QStringLiteral("focusRing")); }

    QWidget* control() const { return parentWidget(); }

    void put(QWidget* onto) {
        setParent(onto);
        setGeometry(onto->rect());
        raise();
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!control()) return;
        QPainter p(this);
        p.setPen(QPen(FocusRing::colour(*control(), true), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};

// Whether the ring fits round the control inside its parent.
bool roomAround(const QWidget& w) {
    const QWidget* parent = w.parentWidget();
    return !parent || parent->rect().contains(w.geometry().adjusted(-2, -2, 2, 2));
}

class Rule : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::Resize && inner_ && watched == inner_->control())
            inner_->setGeometry(inner_->control()->rect());
        // The framework's frame hides as its control's style changes (the
        // desktop's set anew while the program runs, as qt6ct does when its
        // settings change): shown again, once the frame has heard it, round
        // the control that still has the keys.
        if (type == QEvent::StyleChange && ring_ && watched == ring_->widget())
            QMetaObject::invokeMethod(ring_, [ring = ring_] {
                if (ring && ring->widget() && ring->widget()->hasFocus() && ring->widget()->isVisible()) ring->show();
            }, Qt::QueuedConnection);
        if (type != QEvent::FocusIn && type != QEvent::FocusOut) return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || !ringed(*w)) return false;
        if (type == QEvent::FocusIn) {
            if (roomAround(*w)) {
                if (!ring_) ring_ = new Ring;  // a window's end takes it with the window
                ring_->setWidget(w);
            } else {
                if (!inner_) inner_ = new InnerRing;  // the control's end takes it with the control
                inner_->put(w);
            }
        } else {
            if (ring_ && ring_->widget() == w) ring_->setWidget(nullptr);
            if (inner_ && inner_->control() == w) inner_->hide();
        }
        return false;
    }

private:
    QPointer<Ring> ring_;
    QPointer<InnerRing> inner_;
};

}  // namespace

bool ringed(const QWidget& control) {
    if (!(control.focusPolicy() & Qt::TabFocus) || control.focusProxy()) return false;
    return qobject_cast<const QPushButton*>(&control) || qobject_cast<const QToolButton*>(&control) ||
           qobject_cast<const QAbstractSlider*>(&control) || qobject_cast<const QAbstractScrollArea*>(&control) ||
           qobject_cast<const QTabBar*>(&control);
}

QColor colour(const QWidget& control, bool inside) {
    const QWidget* area = !inside && control.parentWidget() ? control.parentWidget() : &control;
    const QColor background = ReadableText::behind(*area);
    const QColor highlight = control.palette().color(QPalette::Active, QPalette::Highlight);
    if (ReadableText::contrast(highlight, background) >= kSeen) return highlight;
    return area->palette().color(QPalette::Active, QPalette::WindowText);
}

void install() {
    static Rule* rule = nullptr;  // lives until the program ends
    if (rule || !qApp) return;
    rule = new Rule;
    qApp->installEventFilter(rule);
}

}  // namespace FocusRing
