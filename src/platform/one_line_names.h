// The names of a file dialog's Detail View, each on one line: a file name
// may hold a line break ("a", a newline, "b.cgats"), and the view's rows,
// all of the first row's height, were two lines tall each where such a
// name sorted first. The view shows each line break of a name as "⏎";
// the name itself (what the row selects and opens, what a screen reader
// is told) is the file's as it is.
#pragma once
#include <QStyledItemDelegate>

class QTreeView;

namespace Messages {

// The text shown for a name: each line break (a newline, a return, a line
// or paragraph separator, a vertical tab or form feed, a next-line) as "⏎".
QString oneLineName(const QString& name);

class OneLineNames : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant& value, const QLocale& locale) const override;

    // Gives the view's Name column this delegate.
    static void keepFor(QTreeView* view);
};

}  // namespace Messages
