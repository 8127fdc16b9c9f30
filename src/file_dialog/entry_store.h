// The entries of one folder's listing, kept in chunks that are never changed
// once another thread may read them: the listing's thread adds and edits
// (copying a chunk another holds), and hands the store to the main thread
// as a copy of its chunk pointers, so that a listing of 1,000,000 entries
// is handed over in a few hundred pointers, never copied whole.
#pragma once
#include <memory>
#include <vector>

#include "file_dialog/folder_entry.h"

namespace FileDialog {

class EntryStore {
public:
    static constexpr quint32 kChunk = 4096;

    quint32 size() const { return size_; }
    const FolderEntry& at(quint32 id) const { return (*chunks_[id / kChunk])[id % kChunk]; }

    // Adds an entry; its id is the size before.
    quint32 add(FolderEntry entry);
    // The entry to change, in a chunk of this store's own.
    FolderEntry& edit(quint32 id);

private:
    std::vector<FolderEntry>& own(size_t chunk);

    std::vector<std::shared_ptr<std::vector<FolderEntry>>> chunks_;
    quint32 size_ = 0;
};

}  // namespace FileDialog
