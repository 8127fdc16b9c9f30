#include "file_dialog/selected_rows.h"

#include <QItemSelectionModel>
#include <algorithm>

namespace FileDialog {

std::vector<int> selectedRows(const QItemSelectionModel& selection) {
    std::vector<int> rows;
    // By ranges, not by indexes: a whole row is one range however many
    // columns it spans.
    for (const QItemSelectionRange& range : selection.selection())
        for (int row = range.top(); row <= range.bottom(); ++row) rows.push_back(row);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

bool isRowSelected(const QItemSelectionModel& selection, int row) {
    for (const QItemSelectionRange& range : selection.selection())
        if (range.top() <= row && row <= range.bottom()) return true;
    return false;
}

}  // namespace FileDialog
