// The work of a folder's listing, on a thread of its own: the folder read a
// step at a time, each entry's keys and kind made once as it comes in, the
// orders kept by merging, a watched folder's change read as a pass that
// adds, changes and takes out only the entries it finds changed, and a new
// column or filter answered from the kept orders. The entries gone from the
// folder are let go once they are half as many as those kept (the kept
// ones numbered anew in new chunks), so that what a listing holds stays
// within a small factor of what the folder holds now, whatever came and
// went, at a cost amortised over the entries that went. Each step hands the main
// thread a new Listing where enough has changed (a tenth of a second's
// reading, the folder's end, a request answered), never more: the main
// thread only swaps what it shows. Only the folder listed is watched, from
// this thread.
#pragma once
#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "file_dialog/column_orders.h"
#include "file_dialog/entry_filter.h"
#include "file_dialog/folder_reading.h"
#include "file_dialog/listing.h"
#include "file_dialog/name_collation.h"

namespace FileDialog {

class ListingWork : public QObject {
public:
    using Handing = std::function<void(std::shared_ptr<const Listing>)>;

    // hand is called on this object's thread with each new Listing.
    explicit ListingWork(Handing hand);

    // Each runs on this object's thread (queued to it by FolderIndex).
    void list(const QString& folder, quint64 generation, Column column, const EntryFilter& filter);
    void refresh(quint64 generation);
    void show(quint64 generation, Column column, const EntryFilter& filter);

    // The newest generation asked for: work for an older one stops once the
    // step it is reading is read, making no more keys. Set from the main
    // thread.
    std::atomic<quint64> wanted{0};

    // The entries read per step: small enough that a request waits little.
    static constexpr size_t kStep = 2048;

    const ColumnOrders::Work& work() const { return orders_.work(); }

private:
    // The folder listed watched (and no other): a change there read again.
    void watch(const QString& folder);
    void step();
    void startPass();
    void take(FolderEntry entry);
    quint32 kindOf(const FolderEntry& entry);
    void mark(quint32 id, quint8 bits);
    void endPass();
    // A changed folder's pass ended: handed at once where the last Listing
    // went a tenth of a second ago or more, else once it has (the changes
    // of a folder whose files come and go by the hundred a second cost the
    // main thread ten swaps a second at the most).
    void handChange();
    // The gone entries let go where they are half as many as those kept.
    void compactIfDue();
    void publish();
    bool current() const { return wanted.load() == generation_; }

    Handing hand_;
    quint64 generation_ = 0;
    QString folder_;
    Column column_ = Column::Name;
    EntryFilter filter_;
    std::optional<NameCollation> collation_;

    EntryStore entries_;
    std::shared_ptr<KindsTable> kinds_ = std::make_shared<KindsTable>();
    bool kindsHanded_ = false;  // the table is held by a Listing handed over
    QHash<QString, quint32> ids_;  // the entries still there, by name
    ColumnOrders orders_;
    std::vector<quint32> pending_;  // read or changed since the last Listing: to go into the orders
    // Each entry's state, by id.
    static constexpr quint8 kInOrders = 1;  // in the orders
    static constexpr quint8 kPending = 2;   // in pending_
    static constexpr quint8 kDropped = 4;   // gone from the folder
    static constexpr quint8 kOut = 8;       // to be taken out of the orders
    std::vector<quint8> state_;
    bool anyOut_ = false;
    quint32 dropped_ = 0;  // entries gone from the folder, not yet let go
    quint64 era_ = 0;      // the times the entries were numbered anew
    std::shared_ptr<const Renumbering> renumbered_;  // to go with the next Listing

    QFileSystemWatcher* watcher_ = nullptr;  // made on this thread, as the first folder is listed
    std::unique_ptr<FolderReading> reading_;
    std::vector<bool> seen_;  // in a pass over a changed folder: the entries met
    bool firstPass_ = true;
    bool firstStep_ = true;  // of a folder's first pass
    bool again_ = false;  // a change came during a pass: another pass after it
    bool complete_ = false;
    QString failure_;
    bool changed_ = false;  // something to hand over
    QElapsedTimer sinceHanded_;
    QElapsedTimer lastHanded_;        // since the last Listing handed
    QTimer* handLater_ = nullptr;     // a change's Listing put off

};

}  // namespace FileDialog
