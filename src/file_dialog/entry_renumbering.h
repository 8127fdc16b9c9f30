// Gone entries let go: the entries of a listing still in the folder made
// into chunks of their own, each numbered anew by its place among them (so
// that they keep the order they came in, by which the orders break their
// last ties, and every kept order stays sorted as it is renumbered), with
// the kinds' texts they still use, and the table from the old numbers to the
// new through which the main thread carries its views' rows. The chunks
// handed over before are left as they are to the listings that hold them.
#pragma once
#include <QtGlobal>
#include <functional>
#include <memory>
#include <vector>

#include "file_dialog/entry_store.h"
#include "file_dialog/kinds_table.h"

namespace FileDialog {

struct Renumbering {
    static constexpr quint32 kGone = ~quint32(0);
    std::vector<quint32> to;  // by old id: its new id, or kGone

    quint32 of(quint32 id) const { return id < to.size() ? to[id] : kGone; }
};

struct Compacted {
    EntryStore entries;
    std::shared_ptr<KindsTable> kinds;
    Renumbering renumbering;
};

// The entries for which kept(id) holds, renumbered, and the kinds' texts
// they use (in the order the table had them, so that each text's key is
// the same and an order by kind stays sorted).
Compacted compacted(const EntryStore& entries, const KindsTable& kinds, const std::function<bool(quint32)>& kept);

}  // namespace FileDialog
