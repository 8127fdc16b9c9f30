// The Type column of a file dialog's Detail View as wide as the kinds it
// shows: the toolkit sizes it for "mp3Folder", which cut "plain text
// document" to "pla…ent" (and German's "Einfaches Textdokument" the same).
// Each kind is measured as its row is drawn, never the whole folder's (a
// folder of 300,000 files would hold the dialog still to measure them),
// and the column grows to the widest drawn, the dialog with it as at its
// first showing (dialog_room.h): a kind first drawn further down the folder
// widens it as it comes into view. A width the person gives the column
// (a drag of its edge, a double click there) is kept from then on.
#pragma once
#include <QFont>
#include <QHash>
#include <QString>
#include <QStyledItemDelegate>

class QTreeView;

namespace Messages {

class TypeColumnRoom : public QStyledItemDelegate {
public:
    // Gives the view's Type column this delegate.
    static void keepFor(QTreeView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The most kinds whose widths are kept; a full table starts anew.
    static constexpr qsizetype kMostKept = 4096;

private:
    explicit TypeColumnRoom(QTreeView& view);
    // The width the kind's cell needs in the option's font, measured once.
    int needed(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    // The column made as wide as the widest kind drawn, after the paint.
    void widen();

    QTreeView& view_;
    mutable QFont font_;  // the font the widths were measured in
    mutable QHash<QString, int> widths_;
    mutable int widest_ = 0;
    mutable bool asked_ = false;  // a widening is on its way
    bool sizing_ = false;         // the column is being widened here
    bool personSized_ = false;
};

}  // namespace Messages
