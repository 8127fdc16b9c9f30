// The model of a file dialog's folder: the rows its listing's thread hands
// over (FolderIndex), in the order of the column the person sorts by, up or
// down, under the file type's or a typed pattern's filter, as the columns
// Name, Size, Type and Date Modified show them in the toolkit's dialogs.
// Taking a new listing swaps what it shows and carries the views' current
// and selected rows to where their entries now stand: its cost on the main
// thread does not grow with the rows that came in or the folder's size but
// by what the views hold. Only the folder shown is watched, by the
// listing's thread: a change there is read again on it.
#pragma once
#include <QAbstractTableModel>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "file_dialog/folder_index.h"
#include "file_dialog/listing.h"

namespace FileDialog {

class FolderModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit FolderModel(QObject* parent = nullptr);
    ~FolderModel() override;

    // Lists folder anew (what was shown is dropped at once).
    void setFolder(const QString& folder);
    QString folder() const { return folder_; }
    void setFilter(const EntryFilter& filter);
    const EntryFilter& filter() const { return filter_; }

    // Whether the folder has been read to its end, and why it could not be
    // read where it could not.
    bool complete() const { return listing_->complete && listing_->generation == index_.generation(); }
    QString failure() const { return listing_->failure; }

    const FolderEntry* entryAt(int row) const;
    QString pathAt(int row) const;
    // The row of the entry of that name, -1 where it is not shown.
    int rowOfName(const QString& name) const;
    // The names shown that start with start (letter case as typed, as the
    // toolkit's completions match on this system), in their code points'
    // order, up to most of them.
    QStringList completions(const QString& start, int most) const;
    // Where the entry at row, as the views held it before the last listing
    // or sort taken, left the rows shown (removed, renamed away, filtered
    // out): the row that now follows where it stood, or the row before it
    // where it stood last; -1 where no row the views held left from there,
    // or no row is left.
    int rowAfterGone(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;
    int sortColumn() const { return int(column_); }
    Qt::SortOrder sortOrder() const { return order_; }

    // What the main thread did, for the tests that count it: listings
    // taken, and rows of the views carried to a new place.
    struct Work {
        quint64 listings = 0;
        quint64 rowsCarried = 0;
    };
    const Work& work() const { return work_; }
    // What the listing's thread had done by the listing shown.
    const ColumnOrders::Work& listingWork() const { return listing_->work; }
    // The entries the listing shown holds, shown or not (those gone from
    // the folder not yet let go among them), and the kinds' texts, for the
    // tests that bound them.
    quint32 entriesHeld() const { return listing_->entries.size(); }
    quint32 kindsHeld() const { return quint32(listing_->kinds->texts.size()); }

signals:
    // A listing was taken (the folder grew, changed, or came in whole).
    void listed();

private:
    void take(std::shared_ptr<const Listing> listing);
    quint32 idAt(const Listing& listing, int row) const;
    int rowOfId(const Listing& listing, quint32 id) const;
    int rowWhere(const Listing& listing, const FolderEntry& entry, quint32 id, const KindsTable& kinds) const;
    void reorder(const std::function<void()>& change);

    FolderIndex index_;
    QString folder_;
    EntryFilter filter_;
    Column column_ = Column::Name;
    Qt::SortOrder order_ = Qt::AscendingOrder;
    std::shared_ptr<const Listing> listing_ = std::make_shared<const Listing>();
    Work work_;
    // The rows the views held whose entries left with the last change, and
    // the rows that follow where they stood (a few: what the views hold).
    std::vector<std::pair<int, int>> gone_;
};

}  // namespace FileDialog
