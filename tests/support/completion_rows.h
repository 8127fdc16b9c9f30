// How many rows a text box's list of completions measures as it comes up
// over a folder: the work of laying the list out, which over a folder of
// many entries held the program where each row was measured.
#pragma once

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QTest>

#include "support/desktop_keys.h"

namespace TestSupport {

// Counts the view's requests for a row's size while it lives, the view
// drawing with its own delegate as before.
class RowMeasures : public QAbstractItemDelegate {
public:
    explicit RowMeasures(QAbstractItemView& view) : view_(view), drawn_(view.itemDelegate()) { view.setItemDelegate(this); }
    ~RowMeasures() override { view_.setItemDelegate(drawn_); }

    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override { drawn_->paint(p, o, i); }
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        ++asked;
        return drawn_->sizeHint(o, i);
    }

    mutable int asked = 0;

private:
    QAbstractItemView& view_;
    QAbstractItemDelegate* drawn_;
};

// Types `typed` into the box, which has the keys and whose completions'
// folder is listed, and returns how many rows its list (`list`, shown as the
// box completes) measured until it is up with its `rows` completions laid
// out to the last; -1 where it never is.
inline int rowsMeasuredAsTyped(QLineEdit& box, QAbstractItemView& list, const QString& typed, int rows) {
    const RowMeasures measures(list);
    typeText(box, typed);
    const bool up = QTest::qWaitFor([&] {
        return list.model()->rowCount() == rows && list.isVisible() &&
               list.visualRect(list.model()->index(rows - 1, 0)).isValid();
    }, 60000);
    list.hide();
    return up ? measures.asked : -1;
}

// The same for a box that completes through the framework's completer.
inline int rowsMeasuredAsTyped(QLineEdit& box, const QString& typed, int rows) {
    QCompleter* completer = box.completer();
    QAbstractItemView* list = completer->popup();
    const RowMeasures measures(*list);
    typeText(box, typed);
    completer->complete();  // the list as it comes up, once its folder is read
    const bool up = QTest::qWaitFor([&] {
        return completer->completionCount() == rows && list->isVisible() &&
               list->visualRect(list->model()->index(rows - 1, 0)).isValid();
    }, 60000);
    list->hide();
    return up ? measures.asked : -1;
}

}  // namespace TestSupport
