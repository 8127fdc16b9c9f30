// How the dialog's views draw a file's cells: the name on one line
// (one_line_name.h), every other text as the model gives it; and, for the
// Detail View's columns that keep their texts whole (column_widths.h), the
// cell told as it is drawn, so that only the rows in view are ever measured.
#pragma once
#include <QStyledItemDelegate>
#include <functional>

namespace FileDialog {

class ViewCells : public QStyledItemDelegate {
public:
    using Drawn = std::function<void(const QStyleOptionViewItem& cell, int column)>;

    explicit ViewCells(QObject* parent = nullptr) : QStyledItemDelegate(parent) {}

    // Called with each cell drawn, its text and font as drawn.
    void onDrawn(Drawn drawn) { drawn_ = std::move(drawn); }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The cell of index as it would be drawn with base's font and widget.
    QStyleOptionViewItem cellOf(const QStyleOptionViewItem& base, const QModelIndex& index) const;

    // What the view asked of its cells, for the tests that count the work:
    // cells measured and drawn.
    struct Work {
        quint64 measured = 0;
        quint64 drawn = 0;
    };
    const Work& work() const { return work_; }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    Drawn drawn_;
    mutable Work work_;
};

}  // namespace FileDialog
