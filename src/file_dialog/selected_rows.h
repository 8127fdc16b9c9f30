// The rows of a file dialog's selection, whichever of their columns are
// selected: the List View selects a row by its name alone, the Detail View
// and the dialog's own selecting by the whole row, and each is that row
// selected. The name box, Open and Save and the row kept current read the
// selection through here alike.
#pragma once
#include <vector>

class QItemSelectionModel;

namespace FileDialog {

// The selected rows, in order, each once.
std::vector<int> selectedRows(const QItemSelectionModel& selection);
// Whether a cell of the row is selected.
bool isRowSelected(const QItemSelectionModel& selection, int row);

}  // namespace FileDialog
