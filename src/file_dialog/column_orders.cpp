#include "file_dialog/column_orders.h"

#include <algorithm>
#include <iterator>

namespace FileDialog {
namespace {

// Ties between equal keys (names that differ in letter case alone) go by
// the names' code points, then by the order the entries came in, so that
// every order is total and the same at every listing.
bool byName(const FolderEntry& a, quint32 aId, const FolderEntry& b, quint32 bId) {
    if (const int c = a.nameKey->compare(*b.nameKey); c != 0) return c < 0;
    if (const int c = a.name.compare(b.name); c != 0) return c < 0;
    return aId < bId;
}

// Folders ahead of files, as the toolkit sorts them by name and by size
// (but on macOS, where they mix).
int foldersFirst(const FolderEntry& a, const FolderEntry& b) {
#ifndef Q_OS_MACOS
    if (a.isFolder() != b.isFolder()) return a.isFolder() ? -1 : 1;
#else
    Q_UNUSED(a);
    Q_UNUSED(b);
#endif
    return 0;
}

}  // namespace

bool ahead(int column, const FolderEntry& a, quint32 aId, const FolderEntry& b, quint32 bId, const KindsTable& kinds) {
    return ahead(column, a, aId, kinds, b, bId, kinds);
}

bool ahead(int column, const FolderEntry& a, quint32 aId, const KindsTable& aKinds, const FolderEntry& b, quint32 bId,
           const KindsTable& bKinds) {
    switch (column) {
    case int(Column::Name):
        if (const int f = foldersFirst(a, b)) return f < 0;
        return byName(a, aId, b, bId);
    case int(Column::Size):
        if (const int f = foldersFirst(a, b)) return f < 0;
        if (!a.isFolder() && a.size != b.size) return a.size < b.size;
        return byName(a, aId, b, bId);
    case int(Column::Type):
        if (a.type != b.type || &aKinds != &bKinds)
            if (const int c = aKinds.keys[a.type].compare(bKinds.keys[b.type]); c != 0) return c < 0;
        return byName(a, aId, b, bId);
    case int(Column::Modified):
        if (a.modified != b.modified) return a.modified < b.modified;
        return byName(a, aId, b, bId);
    default:
        if (const int c = a.name.compare(b.name); c != 0) return c < 0;
        return aId < bId;
    }
}

ColumnOrders::ColumnOrders() {
    for (auto& order : orders_) order = std::make_shared<const Order>();
}

void ColumnOrders::add(std::vector<quint32> ids, const EntryStore& entries, const KindsTable& kinds) {
    if (ids.empty()) return;
    for (int column = 0; column <= kColumns; ++column) {
        const auto before = [&](quint32 a, quint32 b) {
            return ahead(column, entries.at(a), a, entries.at(b), b, kinds);
        };
        std::sort(ids.begin(), ids.end(), before);
        const Order& kept = *orders_[size_t(column)];
        auto merged = std::make_shared<Order>();
        merged->reserve(kept.size() + ids.size());
        std::merge(kept.begin(), kept.end(), ids.begin(), ids.end(), std::back_inserter(*merged), before);
        work_.sorted += ids.size();
        work_.merged += kept.size();
        orders_[size_t(column)] = std::move(merged);  // the order kept goes, where no listing holds it
    }
}

void ColumnOrders::remove(const std::vector<bool>& gone) {
    for (auto& order : orders_) {
        auto kept = std::make_shared<Order>();
        kept->reserve(order->size());
        std::copy_if(order->begin(), order->end(), std::back_inserter(*kept),
                     [&](quint32 id) { return id >= gone.size() || !gone[id]; });
        work_.merged += order->size();
        order = std::move(kept);
    }
}

void ColumnOrders::renumber(const Renumbering& renumbering) {
    for (auto& order : orders_) {
        auto renumbered = std::make_shared<Order>();
        renumbered->reserve(order->size());
        for (const quint32 id : *order)
            if (const quint32 now = renumbering.of(id); now != Renumbering::kGone) renumbered->push_back(now);
        work_.merged += order->size();
        order = std::move(renumbered);
    }
}

}  // namespace FileDialog
