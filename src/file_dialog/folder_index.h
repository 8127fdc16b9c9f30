// The listing's thread, seen from the main thread: a folder asked for
// (which the thread watches for changes), another column or filter, each
// queued to the thread, and each Listing it hands back delivered to the
// main thread's receiver (never one of a folder asked for before the last).
//
// Each folder is listed on a thread of its own: a folder whose reading the
// system holds (a server that no longer answers) holds only its thread,
// never the next folder the person goes to, and a thread let go (another
// folder asked for, the index's end) is told to stop once the step of
// entries it is reading is read and is never waited for past a moment. One still held then finishes on its
// own; the program's end waits for it a while (every static it uses made
// before), and no listing outlives the dialog's statics.
#pragma once
#include <QObject>
#include <functional>
#include <memory>

#include "file_dialog/listing.h"

namespace FileDialog {

class ListingThread;

class FolderIndex : public QObject {
public:
    using Receiving = std::function<void(std::shared_ptr<const Listing>)>;

    explicit FolderIndex(Receiving receive, QObject* parent = nullptr);
    ~FolderIndex() override;

    // A new listing of folder: what was listed before is dropped.
    quint64 list(const QString& folder, Column column, const EntryFilter& filter);
    // The rows shown in another column's order or under another filter.
    void show(Column column, const EntryFilter& filter);
    // A listing no longer shown, let go on the current folder's thread:
    // what it alone holds (entries gone from the folder, chunks copied since)
    // is freed there, never on the main thread. Freed here where no folder
    // is listed.
    void release(std::shared_ptr<const Listing> listing);

    quint64 generation() const { return generation_; }

private:
    friend class ListingThread;
    void receive(std::shared_ptr<const Listing> listing);
    // The current folder's thread told to stop and left to finish.
    void letGo();

    Receiving receive_;
    std::shared_ptr<ListingThread> thread_;  // the current folder's
    quint64 generation_ = 0;
};

}  // namespace FileDialog
