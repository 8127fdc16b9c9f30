// What the listing's thread hands the main thread each time a folder's
// listing has grown or changed: every entry read and not yet let go
// (shared chunks), the kinds' texts, the orders kept, and the rows shown in
// the chosen column's ascending order under the chosen filter, with each
// entry's place among them. Where the entries gone from the folder were
// let go, the entries are numbered anew: the first listing of each such
// era holds the table from the numbers before to its own. Never changed
// once handed over, so that the main thread reads it without a lock while
// the listing goes on.
#pragma once
#include <QString>
#include <memory>
#include <vector>

#include "file_dialog/column_orders.h"
#include "file_dialog/entry_filter.h"
#include "file_dialog/entry_renumbering.h"
#include "file_dialog/entry_store.h"
#include "file_dialog/kinds_table.h"

namespace FileDialog {

struct Listing {
    QString folder;
    quint64 generation = 0;  // the listing asked for (one a folder shown)
    EntryStore entries;
    std::shared_ptr<const KindsTable> kinds = std::make_shared<const KindsTable>();
    std::shared_ptr<const Order> byCodePoint = std::make_shared<const Order>();
    Column column = Column::Name;
    EntryFilter filter;
    std::shared_ptr<const Order> shown = std::make_shared<const Order>();  // ascending
    std::shared_ptr<const std::vector<qint32>> rowOf =
        std::make_shared<const std::vector<qint32>>();  // by id: its place in shown, or -1
    bool complete = false;  // the folder read to its end
    QString failure;        // why the folder could not be read (the system's words)
    ColumnOrders::Work work;  // what the orders had done when it was handed over
    quint64 era = 0;          // the times its entries were numbered anew
    std::shared_ptr<const Renumbering> renumbered;  // from the era before's numbers (its first listing's)

    qint32 placeOf(quint32 id) const { return id < rowOf->size() ? (*rowOf)[id] : -1; }
    // The id here of the entry numbered id in before (a listing of the same
    // folder handed earlier, or this one), kGone where it was let go.
    quint32 idFrom(const Listing& before, quint32 id) const {
        if (before.era == era) return id;
        if (before.era + 1 == era && renumbered) return renumbered->of(id);
        return Renumbering::kGone;
    }
};

}  // namespace FileDialog
