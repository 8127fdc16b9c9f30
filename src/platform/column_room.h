// The Size, Type and Date Modified columns of a file dialog's Detail View
// as wide as the texts they show. The toolkit sizes them for "128.88 GB",
// "mp3Folder" and "10/29/81 02:02PM" in the dialog's font, which cut "plain
// text document" to "pla…ent" (German's "Einfaches Textdokument" the
// same), and restores the widths an earlier dialog saved, at whatever font
// that one had: at 20 pt after a dialog at 9 pt the Size column showed
// only "…". Each text is measured as its row is drawn, once per text and
// font, never the whole folder's (a folder of 300,000 files would hold the
// dialog still to measure them), and its column grows to the widest drawn,
// the dialog with it as at its first showing (dialog_room.h): a text first
// drawn further down the folder widens it as it comes into view. A width
// the person gives a column in the dialog (a drag of its edge, a double
// click there) is kept from then on; a width the dialog or the toolkit
// gives it is not the person's.
#pragma once
#include <QFont>
#include <QHash>
#include <QString>
#include <QStyledItemDelegate>

class QTreeView;

namespace Messages {

class ColumnRoom : public QStyledItemDelegate {
public:
    // Gives the view's Size, Type and Date Modified columns each one.
    static void keepFor(QTreeView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The most texts whose widths a column keeps; a full table starts anew.
    static constexpr qsizetype kMostKept = 4096;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ColumnRoom(QTreeView& view, int column);
    // The width the cell's text needs in the cell's font, measured once.
    int needed(const QStyleOptionViewItem& cell) const;
    // The column made as wide as the widest text drawn, after the paint.
    void widen();
    // The section whose edge the header's point lies on, as the header
    // itself finds the edge a press there drags; -1 where none.
    int edgeAt(int x) const;

    QTreeView& view_;
    const int column_;
    mutable QFont font_;  // the font the widths were measured in
    mutable QHash<QString, int> widths_;
    mutable int widest_ = 0;
    mutable bool asked_ = false;  // a widening is on its way
    int dragged_ = -1;            // the section whose edge the person holds
    bool personSized_ = false;
};

}  // namespace Messages
