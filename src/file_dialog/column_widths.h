// The widths of the Detail View's columns. Size, Type and Date Modified are
// as wide as their headings (with the sort indicator's room) and the widest
// text drawn in them, at the font shown: each
// text is measured as its row is drawn, once per text and font, never the
// whole folder's, so that a text first drawn further down the folder widens
// its column as it comes into view; the texts of a column out of view,
// never drawn, are measured as their rows are drawn in the columns shown,
// so that it too is whole once scrolled to. Name is as wide as its names
// drawn (measured the same way), up to the view's width, and takes the room
// the others leave beyond that: where the view is narrower than all, the
// others stand to its right, scrolled to.
// A width the person gives a column (a drag of its edge, a double click
// there) is kept from then on; a width the view gives it is not theirs.
#pragma once
#include <QFont>
#include <QHash>
#include <QObject>
#include <QString>
#include <array>
#include <functional>

#include "file_dialog/column_orders.h"
#include "file_dialog/name_width.h"

class QTableView;
class QStyleOptionViewItem;

namespace FileDialog {

class ViewCells;

class ColumnWidths : public QObject {
public:
    ColumnWidths(QTableView& view, ViewCells& cells);

    // The least width the column's heading and the texts drawn in it need.
    int needed(int column) const;
    bool personSized(int column) const { return column >= 0 && column < kColumns && personSized_[size_t(column)]; }

    // Every column not sized by the person made as wide as it needs, Name
    // given what the view leaves (after a text drawn wider, or a new size).
    void fit();
    // After a change of font or style: the texts measured anew as they are
    // drawn, each column not sized by the person from its heading up.
    void refit();

    // Called, once the fit is done, after a fit widened a column to its
    // texts (never after a fit to a new size of the view,
    // which the person may have given it): the dialog grows for them where
    // they pass the view's room.
    void onWider(std::function<void()> wider) { wider_ = std::move(wider); }

    // The most texts whose widths a column keeps; a full table starts anew.
    static constexpr qsizetype kMostKept = 4096;

    // The texts measured so far (for the tests that count the work).
    quint64 measured() const { return measured_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void drawn(const QStyleOptionViewItem& cell, int column);
    void measure(const QStyleOptionViewItem& cell, int column);
    int headingWidth(int column) const;
    // The section whose edge the header's point lies on, -1 where none.
    int edgeAt(int x) const;

    QTableView& view_;
    const ViewCells& cells_;
    QFont font_;  // the font the texts were measured in
    std::array<QHash<QString, int>, kColumns> widths_;
    std::array<int, kColumns> widest_{};
    std::array<bool, kColumns> personSized_{};
    bool fitting_ = false;  // a fit is on its way, or under way
    int dragged_ = -1;      // the section whose edge the person holds
    int fittedWidth_ = -1;  // the view's width at the last fit
    quint64 measured_ = 0;
    NameWidth nameWidth_;
    std::function<void()> wider_;
};

}  // namespace FileDialog
