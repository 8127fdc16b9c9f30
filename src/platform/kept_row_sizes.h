// The List View of a file dialog lays out every row anew each time rows
// come in or are sorted, and the toolkit's delegate measures each name for
// it by laying out its text (3-5 us a row: a folder of 300,000 files held
// the dialog 1-2 s at each layout). This delegate, the toolkit's own in
// all else, keeps each row's size by its text and icon as long as the
// view's fonts, icon size and style stay as they were, so that a layout
// measures only the names it has not measured before.
#pragma once
#include <QFont>
#include <QHash>
#include <QSize>
#include <QString>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>

class QAbstractItemView;

namespace Messages {

class KeptRowSizes : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The most rows kept; a full table starts anew, so that a view's
    // folders one after another never grow it without end.
    static constexpr qsizetype kMostKept = 1000000;

    // Gives the view this delegate where it has the toolkit's plain one.
    static void keepFor(QAbstractItemView* view);

private:
    // What else a row's size depends on, the same for every row of a view.
    struct Measure {
        QFont font;
        QSize decorationSize;
        int decorationPosition = -1;
        Qt::Alignment alignment;
        Qt::TextElideMode elide = Qt::ElideNone;
        bool wraps = false;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        const void* style = nullptr;
        bool operator==(const Measure&) const = default;
    };
    struct Row {
        QString text;
        qint64 icon;
        bool operator==(const Row&) const = default;
    };
    friend size_t qHash(const Row& row, size_t seed) { return qHashMulti(seed, row.text, row.icon); }

    mutable Measure measure_;
    mutable QHash<Row, QSize> sizes_;
};

}  // namespace Messages
