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

class Rule : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::FocusIn && type != QEvent::FocusOut) return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || !ringed(*w)) return false;
        if (type == QEvent::FocusIn) {
            if (!ring_) ring_ = new Ring;  // a window's end takes it with the window
            ring_->setWidget(w);
        } else if (ring_ && ring_->widget() == w) {
            ring_->setWidget(nullptr);
        }
        return false;
    }

private:
    QPointer<Ring> ring_;
};

}  // namespace

bool ringed(const QWidget& control) {
    if (!(control.focusPolicy() & Qt::TabFocus) || control.focusProxy()) return false;
    return qobject_cast<const QPushButton*>(&control) || qobject_cast<const QAbstractSlider*>(&control) ||
           qobject_cast<const QAbstractScrollArea*>(&control) || qobject_cast<const QTabBar*>(&control);
}

QColor colour(const QWidget& control) {
    const QWidget* area = control.parentWidget() ? control.parentWidget() : &control;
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
