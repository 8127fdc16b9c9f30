#include "file_dialog/listing_work.h"

#include <QFileSystemWatcher>
#include <QMetaObject>
#include <algorithm>
#include <utility>

#include "file_dialog/entry_renumbering.h"
#include "platform/file_name_kinds.h"

namespace FileDialog {
namespace {

// A tenth of a second of reading between the Listings handed over while a
// folder comes in: the view grows at a reader's pace, and the main thread
// swaps a Listing ten times a second at the most.
constexpr qint64 kHandEvery = 100;

}  // namespace

ListingWork::ListingWork(Handing hand) : hand_(std::move(hand)) {}

void ListingWork::watch(const QString& folder) {
    // Made on this thread, so that it lives here: the system's watch of a
    // folder whose entries it holds in its caches goes through each of them
    // as it is set (a tenth of a second at 1,000,000 files), never on the
    // main thread.
    if (!watcher_) {
        watcher_ = new QFileSystemWatcher(this);
        connect(watcher_, &QFileSystemWatcher::directoryChanged, this, [this](const QString& changed) {
            if (changed == folder_) refresh(generation_);
        });
    }
    if (const QStringList watched = watcher_->directories(); !watched.isEmpty()) watcher_->removePaths(watched);
    if (!folder.isEmpty()) watcher_->addPath(folder);
}

void ListingWork::list(const QString& folder, quint64 generation, Column column, const EntryFilter& filter) {
    if (wanted.load() != generation) return;  // a later folder is asked for already
    generation_ = generation;
    folder_ = folder;
    column_ = column;
    filter_ = filter;
    // The locale's collation as the listing starts (a locale changed while
    // the program runs takes effect at the next folder listed).
    collation_.emplace();
    entries_ = EntryStore();
    kinds_ = std::make_shared<KindsTable>();
    kindsHanded_ = false;
    ids_.clear();
    orders_ = ColumnOrders();
    pending_.clear();
    state_.clear();
    anyOut_ = false;
    dropped_ = 0;
    era_ = 0;
    renumbered_.reset();
    firstPass_ = true;
    firstStep_ = true;
    again_ = false;
    complete_ = false;
    startPass();
    // Watched once the folder's reading has opened, before its first entry
    // is read: a folder whose opening the system holds for good (a server
    // that no longer answers) holds no watch with it.
    watch(folder);
}

void ListingWork::refresh(quint64 generation) {
    if (generation != generation_ || !current()) return;
    if (reading_) {
        again_ = true;  // read once more when this pass ends
        return;
    }
    firstPass_ = false;
    startPass();
}

void ListingWork::show(quint64 generation, Column column, const EntryFilter& filter) {
    if (generation != generation_ || !current()) return;
    if (column == column_ && filter == filter_) return;
    column_ = column;
    filter_ = filter;
    changed_ = true;
    publish();
}

void ListingWork::startPass() {
    reading_ = std::make_unique<FolderReading>(folder_);
    failure_ = reading_->opened() ? QString() : reading_->failure();
    seen_.assign(entries_.size(), false);
    sinceHanded_.start();
    QMetaObject::invokeMethod(this, [this, generation = generation_] {
        if (generation == generation_) step();
    }, Qt::QueuedConnection);
}

void ListingWork::mark(quint32 id, quint8 bits) {
    if (state_.size() <= id) state_.resize(entries_.size(), 0);
    state_[id] |= bits;
}

void ListingWork::take(FolderEntry entry) {
    if (const auto known = ids_.constFind(entry.name); known != ids_.constEnd()) {
        const quint32 id = *known;
        if (id < seen_.size()) seen_[id] = true;
        const FolderEntry& was = entries_.at(id);
        if (was.kind == entry.kind && was.link == entry.link && was.size == entry.size &&
            was.modified == entry.modified)
            return;
        // Changed in place: out of the orders and in again where it now goes.
        FolderEntry& now = entries_.edit(id);
        now.kind = entry.kind;
        now.link = entry.link;
        now.size = entry.size;
        now.modified = entry.modified;
        now.type = kindOf(now);
        if (!(state_[id] & kPending)) {
            mark(id, kPending);
            if (state_[id] & kInOrders) {
                state_[id] |= kOut;
                anyOut_ = true;
            }
            pending_.push_back(id);
        }
        changed_ = true;
        return;
    }
    entry.nameKey = collation_->keyOf(entry.name);
    entry.type = kindOf(entry);
    const QString name = entry.name;
    const quint32 id = entries_.add(std::move(entry));
    ids_.insert(name, id);
    mark(id, kPending);
    pending_.push_back(id);
    changed_ = true;
}

quint32 ListingWork::kindOf(const FolderEntry& entry) {
    const QString text = Messages::FileNameKinds::shared().typeOfName(entry.name, entry.isFolder());
    if (const auto known = kinds_->ids.constFind(text); known != kinds_->ids.constEnd()) return *known;
    if (kindsHanded_) {  // held by a Listing handed over: a table of this listing's own
        kinds_ = std::make_shared<KindsTable>(*kinds_);
        kindsHanded_ = false;
    }
    return kinds_->idOf(text, *collation_);
}

void ListingWork::step() {
    if (!current() || !reading_) return;
    std::vector<FolderEntry> read = reading_->next(kStep);
    for (FolderEntry& entry : read) {
        if (!current()) return;
        take(std::move(entry));
    }
    if (reading_->atEnd()) {
        endPass();
        return;
    }
    // The first rows at once, then a tenth of a second's worth at a time.
    if (firstStep_ || sinceHanded_.elapsed() >= kHandEvery) publish();
    firstStep_ = false;
    QMetaObject::invokeMethod(this, [this, generation = generation_] {
        if (generation == generation_) step();
    }, Qt::QueuedConnection);
}

void ListingWork::endPass() {
    reading_.reset();
    if (!firstPass_) {
        // What the pass did not meet is gone from the folder.
        for (quint32 id = 0; id < seen_.size(); ++id) {
            if (seen_[id] || (state_[id] & kDropped)) continue;
            ids_.remove(entries_.at(id).name);
            mark(id, kDropped);
            ++dropped_;
            if (state_[id] & kInOrders) {
                state_[id] |= kOut;
                anyOut_ = true;
            }
            changed_ = true;
        }
    }
    seen_ = std::vector<bool>();
    if (!complete_) changed_ = true;
    const bool first = !complete_;
    complete_ = true;
    if (first)
        publish();
    else
        handChange();
    if (again_) {
        again_ = false;
        firstPass_ = false;
        startPass();
    }
}

void ListingWork::handChange() {
    const qint64 since = lastHanded_.isValid() ? lastHanded_.elapsed() : kHandEvery;
    if (since >= kHandEvery) {
        publish();
        return;
    }
    if (!handLater_) {
        handLater_ = new QTimer(this);
        handLater_->setSingleShot(true);
        connect(handLater_, &QTimer::timeout, this, [this] { publish(); });
    }
    if (!handLater_->isActive()) handLater_->start(int(kHandEvery - since));
}

void ListingWork::compactIfDue() {
    // Between passes only (entries are dropped as a pass ends), so that no
    // pass's record of the entries it met is renumbered under it.
    const quint32 kept = entries_.size() - dropped_;
    if (reading_ || dropped_ == 0 || 2 * quint64(dropped_) < quint64(kept)) return;
    // Called where no entry waits to go into the orders or out of them
    // (pending_ is empty): the orders hold the kept entries alone.
    Compacted c = compacted(entries_, *kinds_, [this](quint32 id) { return id >= state_.size() || !(state_[id] & kDropped); });
    const Renumbering& to = c.renumbering;
    std::vector<quint8> state(c.entries.size(), 0);
    for (quint32 id = 0; id < state_.size(); ++id)
        if (const quint32 now = to.of(id); now != Renumbering::kGone) state[now] = state_[id];
    state_ = std::move(state);
    for (auto it = ids_.begin(); it != ids_.end(); ++it) *it = to.of(*it);
    ids_.squeeze();  // its table as large as the names kept need, not as the most there once
    orders_.renumber(to);
    entries_ = std::move(c.entries);
    kinds_ = std::move(c.kinds);
    kindsHanded_ = false;
    dropped_ = 0;
    ++era_;
    // Handed with the Listing that publish() makes next (every compaction
    // is made there, after its look that the listing is still wanted).
    renumbered_ = std::make_shared<const Renumbering>(std::move(c.renumbering));
}

void ListingWork::publish() {
    if (!changed_ || !current()) return;
    changed_ = false;
    if (anyOut_) {
        std::vector<bool> out(state_.size());
        for (size_t id = 0; id < state_.size(); ++id) {
            out[id] = state_[id] & kOut;
            if (out[id]) state_[id] &= quint8(~(kOut | kInOrders));
        }
        orders_.remove(out);
        anyOut_ = false;
    }
    std::vector<quint32> in;
    in.reserve(pending_.size());
    for (const quint32 id : pending_) {
        state_[id] &= quint8(~kPending);
        if (state_[id] & kDropped) continue;
        state_[id] |= kInOrders;
        in.push_back(id);
    }
    pending_.clear();
    orders_.add(std::move(in), entries_, *kinds_);
    compactIfDue();

    auto listing = std::make_shared<Listing>();
    listing->folder = folder_;
    listing->generation = generation_;
    listing->entries = entries_;
    listing->kinds = kinds_;
    kindsHanded_ = true;
    listing->byCodePoint = orders_.byCodePoint();
    listing->column = column_;
    listing->filter = filter_;
    const Order& order = *orders_.of(column_);
    auto shown = std::make_shared<Order>();
    auto rowOf = std::make_shared<std::vector<qint32>>(entries_.size(), -1);
    shown->reserve(order.size());
    for (const quint32 id : order) {
        if (!filter_.takes(entries_.at(id))) continue;
        (*rowOf)[id] = qint32(shown->size());
        shown->push_back(id);
    }
    listing->shown = std::move(shown);
    listing->rowOf = std::move(rowOf);
    listing->complete = complete_ && !reading_;
    listing->failure = failure_;
    listing->work = orders_.work();
    listing->era = era_;
    listing->renumbered = std::move(renumbered_);
    renumbered_.reset();
    sinceHanded_.restart();
    lastHanded_.start();
    hand_(std::move(listing));
}

}  // namespace FileDialog
