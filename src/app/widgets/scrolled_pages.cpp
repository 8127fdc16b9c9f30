#include "app/widgets/scrolled_pages.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QScrollArea>

namespace ScrolledPages {

namespace {

class Pages : public QObject {
public:
    explicit Pages(QScrollArea& scroll) : QObject(&scroll), scroll_(scroll) {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now && scroll_.widget() && scroll_.widget()->isAncestorOf(now)) bringIntoView(*now);
        });
        QWidget* pages = scroll.widget();
        auto take = [this](QWidget* w) {
            // A wheel passing over it no longer gives it the keys.
            if (w->focusPolicy() == Qt::WheelFocus) w->setFocusPolicy(Qt::StrongFocus);
            w->installEventFilter(this);
        };
        for (QComboBox* w : pages->findChildren<QComboBox*>()) take(w);
        for (QAbstractSpinBox* w : pages->findChildren<QAbstractSpinBox*>()) take(w);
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Wheel || static_cast<QWidget*>(watched)->hasFocus()) return false;
        QCoreApplication::sendEvent(scroll_.viewport(), event);
        return true;
    }

private:
    QScrollArea& scroll_;
};

}  // namespace

void keepInView(QScrollArea& scroll) {
    if (scroll.widget()) new Pages(scroll);  // the area's child
}

}  // namespace ScrolledPages
