#include "app/widgets/scrolled_pages.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QMetaObject>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QPointer>
#include <vector>

namespace ScrolledPages {

namespace {

class Pages : public QObject {
public:
    explicit Pages(QScrollArea& scroll) : QObject(&scroll), scroll_(scroll), viewport_(scroll.viewport()) {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now && scroll_.widget() && scroll_.widget()->isAncestorOf(now)) bringIntoView(*now);
        });
        QWidget* pages = scroll.widget();
        auto take = [this](QWidget* w) {
            if (w->focusPolicy() == Qt::WheelFocus) wheelFocused_.emplace_back(w);
            w->installEventFilter(this);
        };
        for (QComboBox* w : pages->findChildren<QComboBox*>()) take(w);
        for (QAbstractSpinBox* w : pages->findChildren<QAbstractSpinBox*>()) take(w);
        for (QScrollBar* bar : {scroll.horizontalScrollBar(), scroll.verticalScrollBar()})
            connect(bar, &QScrollBar::rangeChanged, this, &Pages::follow);
        follow();
        viewport_->installEventFilter(this);
    }

private:
    // The whole control where the view holds it (the area's own way brings
    // only a box's caret into view, leaving the rest of the box cut), and
    // its caret.
    void bringIntoView(QWidget& control) {
        const QRect at(control.mapTo(scroll_.widget(), QPoint()), control.size());
        scroll_.ensureVisible(at.center().x(), at.center().y(), at.width() / 2 + 1, at.height() / 2 + 1);
        scroll_.ensureWidgetVisible(&control);
    }

    // Whether the pages pass the view, either way: only there is a wheel
    // meant for them; where they fit, the controls are the toolkit's.
    bool scrolls() const {
        return scroll_.horizontalScrollBar()->maximum() > 0 || scroll_.verticalScrollBar()->maximum() > 0;
    }

    // Where the pages scroll, a wheel passing over a control no longer
    // gives it the keys; where they fit, it does again, as the toolkit's.
    void follow() {
        const Qt::FocusPolicy policy = scrolls() ? Qt::StrongFocus : Qt::WheelFocus;
        for (const QPointer<QWidget>& w : wheelFocused_)
            if (w) w->setFocusPolicy(policy);
    }

    // The control with the keys, in the pages; null where they are elsewhere.
    QWidget* keys() const {
        QWidget* now = QApplication::focusWidget();
        return now && scroll_.widget() && scroll_.widget()->isAncestorOf(now) ? now : nullptr;
    }

    // The view resized, shrunk as its dialog is fitted anew (the window
    // manager's frame come after the keys did): the control with the keys,
    // whole in the view before, is brought into view again once the scroll bars hold
    // the new size. At 200 % the preferences' OK took the keys as their
    // view was as tall as the work area, and lay half under its foot once
    // the title bar's height was taken off. One the person scrolled away
    // from stays away.
    void viewResized(const QResizeEvent& resize) {
        QWidget* control = keys();
        if (!control) return;
        const QRect view(-scroll_.widget()->pos(), resize.oldSize());
        if (!view.contains(QRect(control->mapTo(scroll_.widget(), QPoint()), control->size()))) return;
        QMetaObject::invokeMethod(
            this,
            [this, kept = QPointer<QWidget>(control)] {
                // Not where the keys went since (brought into view as they came).
                if (kept && kept == keys()) bringIntoView(*kept);
            },
            Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The view is the one held from the start: the filter also hears the
        // pages' controls as the area is destroyed, when the area is no longer
        // one to ask.
        if (watched == viewport_) {
            if (event->type() == QEvent::Resize) viewResized(*static_cast<QResizeEvent*>(event));
            return false;
        }
        if (event->type() != QEvent::Wheel || !scrolls() || static_cast<QWidget*>(watched)->hasFocus()) return false;
        QCoreApplication::sendEvent(viewport_, event);
        return true;
    }

private:
    QScrollArea& scroll_;
    QWidget* const viewport_;
    // The controls a wheel gives the keys to in the toolkit's dialog.
    std::vector<QPointer<QWidget>> wheelFocused_;
};

}  // namespace

void keepInView(QScrollArea& scroll) {
    if (scroll.widget()) new Pages(scroll);  // the area's child
}

}  // namespace ScrolledPages
