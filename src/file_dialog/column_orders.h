// A listing's entries in the order of each column of the Detail View, and
// by their names' code points (which completions search), each kept as the
// listing grows: entries that come in are sorted among themselves and
// merged in, and entries that go are taken out, so that no column's order
// is ever made anew from the whole folder, and a sort by any column is a
// choice among kept orders. The rules are the toolkit's: by name folders
// first, then names by their collation; by size folders first (among
// themselves by name), then files by size; by kind and by date every entry
// by its kind's text or its date; ties by name. Each descending order is
// its ascending one read backwards, folders last, as the toolkit has it.
#pragma once
#include <QtGlobal>
#include <array>
#include <memory>
#include <vector>

#include "file_dialog/entry_renumbering.h"
#include "file_dialog/entry_store.h"
#include "file_dialog/kinds_table.h"

namespace FileDialog {

enum class Column : int { Name = 0, Size = 1, Type = 2, Modified = 3 };
constexpr int kColumns = 4;

using Order = std::vector<quint32>;

class ColumnOrders {
public:
    ColumnOrders();

    const std::shared_ptr<const Order>& of(Column column) const { return orders_[size_t(column)]; }
    // Every entry by its name's code points (letter case apart), as a
    // completion matches a typed start.
    const std::shared_ptr<const Order>& byCodePoint() const { return orders_[kColumns]; }

    // Puts entries in: sorted among themselves, then merged into each order.
    void add(std::vector<quint32> ids, const EntryStore& entries, const KindsTable& kinds);
    // Takes out the entries marked gone (by id).
    void remove(const std::vector<bool>& gone);
    // Each entry by its new number (those gone left out): the renumbering
    // keeps the entries' order, so each order stays sorted.
    void renumber(const Renumbering& renumbering);

    // What the orders did, for the tests that count it: entries sorted
    // among those that came with them, entries passed over in merges and
    // removals.
    struct Work {
        quint64 sorted = 0;
        quint64 merged = 0;
    };
    const Work& work() const { return work_; }

private:
    std::array<std::shared_ptr<const Order>, kColumns + 1> orders_;
    Work work_;
};

// Whether entry a comes before entry b in a column's ascending order (the
// code points' order where column is kColumns).
bool ahead(int column, const FolderEntry& a, quint32 aId, const FolderEntry& b, quint32 bId, const KindsTable& kinds);
// The same, of entries whose kinds are in tables of their own (an entry of
// a listing before one whose gone entries were let go, beside its entries).
bool ahead(int column, const FolderEntry& a, quint32 aId, const KindsTable& aKinds, const FolderEntry& b, quint32 bId,
           const KindsTable& bKinds);

}  // namespace FileDialog
