// The paints a widget has had, counted as they come, so that a test or a
// benchmark waits for what an act shows (a paint after it) rather than
// for a while.
#pragma once
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace TestSupport {

class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget& w) { w.installEventFilter(this); }
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++count;
        return false;
    }
};

}  // namespace TestSupport
