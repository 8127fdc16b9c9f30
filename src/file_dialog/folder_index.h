// The listing's thread, seen from the main thread: a folder asked for
// (which the thread watches for changes), another column or filter, each
// queued to the thread, and each Listing it hands back delivered to the
// main thread's receiver (never one of a folder asked for before the last). Ended with its owner: the
// thread stops at its next entry and is joined, so that no listing outlives
// the dialog or the program's statics.
#pragma once
#include <QObject>
#include <QThread>
#include <functional>
#include <memory>

#include "file_dialog/listing.h"

namespace FileDialog {

class ListingWork;

class FolderIndex : public QObject {
public:
    using Receiving = std::function<void(std::shared_ptr<const Listing>)>;

    explicit FolderIndex(Receiving receive, QObject* parent = nullptr);
    ~FolderIndex() override;

    // A new listing of folder: what was listed before is dropped.
    quint64 list(const QString& folder, Column column, const EntryFilter& filter);
    // The rows shown in another column's order or under another filter.
    void show(Column column, const EntryFilter& filter);

    quint64 generation() const { return generation_; }

    // Stops the listing: its thread ends at its next entry, waited for up
    // to most milliseconds (-1: however long). Nothing is listed after.
    void stop(qint64 most);

private:
    void receive(std::shared_ptr<const Listing> listing);

    Receiving receive_;
    QThread thread_;
    ListingWork* work_ = nullptr;  // lives on thread_
    quint64 generation_ = 0;
    bool stopped_ = false;
};

}  // namespace FileDialog
