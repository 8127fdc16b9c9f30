#include "file_dialog/entry_store.h"

#include <utility>

namespace FileDialog {

std::vector<FolderEntry>& EntryStore::own(size_t chunk) {
    auto& held = chunks_[chunk];
    // Held by this store alone: no other store can come to hold it but by a
    // copy of this one, made on this thread.
    if (held.use_count() > 1) held = std::make_shared<std::vector<FolderEntry>>(*held);
    return *held;
}

quint32 EntryStore::add(FolderEntry entry) {
    const quint32 id = size_;
    if (id % kChunk == 0) {
        chunks_.push_back(std::make_shared<std::vector<FolderEntry>>());
        chunks_.back()->reserve(kChunk);
    }
    std::vector<FolderEntry>& chunk = own(id / kChunk);
    if (chunk.capacity() < kChunk) chunk.reserve(kChunk);
    chunk.push_back(std::move(entry));
    ++size_;
    return id;
}

FolderEntry& EntryStore::edit(quint32 id) { return own(id / kChunk)[id % kChunk]; }

}  // namespace FileDialog
