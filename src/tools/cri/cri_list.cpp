// The CRI window's measurement list: one row per held spectrum, in arrival
// order; the checked row is the row the window shows, processed afresh each
// time it becomes the checked row. Rows are picked by click and keys,
// renamed in place, deleted (with their spectra moved up) or renamed to the
// default pattern from the contextual menu.
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <algorithm>

#include "app/desktop.h"
#include "app/widgets/layout_fonts.h"
#include "platform/key_codes.h"
#include "platform/message_service.h"
#include "tools/cri/cri_window.h"

#include "app/widgets/window_history.h"

namespace {

constexpr int kCheck = 0, kNumber = 1, kName = 2;
constexpr int kNumberWidth = 35;  // the "#" column's width in the layout

// Characters a name may not hold (file names are made of names).
bool refusedInName(QChar c) {
    static const QString refused = QStringLiteral("\\/:*?\"<>|',;[]{}");
    return refused.contains(c);
}

}  // namespace

void CRI::MeasList_Open() {
    ListBox& l = *MeasList;
    l.setFont(LayoutFonts::smallSystem());
    l.setHeading(0, "x");
    l.setHeading(1, "#");
    l.setHeading(2, "Name");
    l.setColumnWidthPx(0, 20);
    l.setColumnWidthPx(1, kNumberWidth);
    l.setColumnType(kCheck, ListBox::TypeCheckbox);
    l.setNameColumn(kName);  // F2 renames the current row as a click on its name does
    l.setColumnAlignment(kCheck, Qt::AlignHCenter);
    l.setColumnAlignment(kNumber, Qt::AlignHCenter);
    l.setDefaultRowHeight(15);
    l.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    l.setShowGrid(true);
    l.setToolTip("You can drag-and-drop files on this table to open them!");
    l.MouseDown = [this](int x, int y) { return MeasList_MouseDown(x, y); };
    l.CellClick = [this](int r, int c, int x, int y) { return MeasList_CellClick(r, c, x, y); };
    l.CellKeyDown = [this](int r, int c, const QString& k) { return MeasList_CellKeyDown(r, c, k); };
    l.CellLostFocus = [this](int r, int c) { MeasList_CellLostFocus(r, c); };
    l.KeyDown = [this](const QString& k) { return MeasList_KeyDown(k); };
    // The name column gives the room when the "#" column grows.
    l.setLastColumnMinimumWidth(40);
    // Rows come and go by many roads (loads, deletes, a cancelled load put back).
    connect(l.model(), &QAbstractItemModel::rowsInserted, this, [this] { fitNumberColumn(); });
    connect(l.model(), &QAbstractItemModel::rowsRemoved, this, [this] { fitNumberColumn(); });
}

// The rows are numbered 1 to the row count: the column grows with its
// digits, so that 10,000 rows and more show their numbers whole; the name
// column beside it gives the room.
void CRI::fitNumberColumn() {
    ListBox& l = *MeasList;
    const int digits = static_cast<int>(QString::number(l.ListCount()).size());
    if (digits == numberDigits_) return;
    numberDigits_ = digits;
    l.setColumnWidthPx(kNumber, std::max(kNumberWidth, l.numberWidth(l.ListCount())));
}

QString CRI::defaultName(int row) const { return QStringLiteral("Ambient-") + QString::number(row + 1); }

int CRI::checkedRow() const {
    for (int r = MeasList->ListCount() - 1; r >= 0; --r)
        if (MeasList->CellCheck(r, kCheck)) return r;
    return -1;
}

// Only the ticks that change are set: after a load of many lamps, one or two.
void CRI::checkOnly(int row) {
    for (int r = 0; r < MeasList->ListCount(); ++r)
        if (MeasList->CellCheck(r, kCheck) != (r == row)) MeasList->setCellCheck(r, kCheck, r == row);
}

void CRI::editName(int row) {
    MeasList->setCellType(row, kName, ListBox::TypeEditable);
    MeasList->EditCell(row, kName);
}

void CRI::appendRow(const QString& name) {
    const int row = static_cast<int>(SAMPLES_Number);
    appendLoadedRow(name);
    SAMPLES_spectrum5nm.resize(71, SAMPLES_Number + 1);
    checkOnly(row);
    MeasList->scrollToBottom();
}

void CRI::appendLoadedRow(const QString& name) {
    const int row = static_cast<int>(SAMPLES_Number);
    ++SAMPLES_Number;
    // The store is laid out by wavelength, so every new column copies it
    // whole: doubling keeps a load of many spectra linear.
    const auto need = static_cast<std::size_t>(SAMPLES_Number) + 1;
    if (SAMPLES_spectrum5nm.cols() < need) SAMPLES_spectrum5nm.resize(71, std::max(need, 2 * SAMPLES_spectrum5nm.cols()));
    MeasList->AddRow({QString(), QString::number(row + 1), name});
}

// The appended rows from firstRow on: the store back to one free column,
// the last row the checked and current one (the arrows go on from the
// shown row), all of them selected (with what was selected before). After
// a large load each of these passes over the store or the rows holds the
// window for a while: step() runs between their pieces.
void CRI::finishAppending(int firstRow, const std::function<void()>& step) {
    // A resize copies the whole store, also to the size it has.
    const auto free = static_cast<std::size_t>(SAMPLES_Number) + 1;
    if (SAMPLES_spectrum5nm.cols() != free) resizeStore(free, step);
    const int last = MeasList->ListCount() - 1;
    if (last < firstRow) return;
    // The rows appended come unticked: only one before them may be ticked.
    constexpr int kRowsAStep = 4096;
    for (int r = 0; r < firstRow; ++r) {
        if (r > 0 && r % kRowsAStep == 0) step();
        if (MeasList->CellCheck(r, kCheck)) MeasList->setCellCheck(r, kCheck, false);
    }
    MeasList->setCellCheck(last, kCheck, true);
    MeasList->setCurrentRow(last);
    MeasList->selectRows(firstRow, last);
}

void CRI::resizeStore(std::size_t columns, const std::function<void()>& step) {
    // Up to a million values (8 MB) the copy is short; a larger one goes a
    // wavelength a step.
    constexpr std::size_t kShortCopy = std::size_t(1) << 20;
    if (71 * std::max(columns, SAMPLES_spectrum5nm.cols()) <= kShortCopy) SAMPLES_spectrum5nm.resize(71, columns);
    else SAMPLES_spectrum5nm.resizeInSteps(71, columns, 0.0, step);
}

bool CRI::MeasList_MouseDown(int x, int y) {
    ListBox& l = *MeasList;
    // A right-click, or the Menu key or Shift+F10 on the current row: the row menu.
    if (l.contextualPress()) {
        if (l.ListCount() == 0) return true;
        QMenu menu(&l);
        const int selected = l.SelCount();
        QAction* del = menu.addAction(selected == 0   ? "Delete selected row (No row selected!)"
                                      : selected == 1 ? "Delete selected row"
                                                      : "Delete selected rows");
        QAction* all = menu.addAction("Delete ALL measurements");
        QAction* rename = nullptr;
        if (l.ListCount() > 1) {
            menu.addSeparator();
            rename = menu.addAction("Rename the measurements");
        }
        QAction* chosen = ContextualMenu::run(menu, l.mapToGlobal(QPoint(x, y)), l.contextualBy());
        if (!chosen) return true;
        if (chosen == del) {
            if (selected == 0) return false;
            deleteSelectedRows();
        } else if (chosen == all) {
            deleteAllRows();
        } else if (chosen == rename) {
            renameRows();
        }
        return true;
    }
    const int row = l.RowFromXY(x, y), column = l.ColumnFromXY(x, y);
    if (row < 0 || column < 0) return false;
    return pressOnRow(row, column);
}

// A press on a row: an unchecked row becomes the checked, shown row; on the
// checked row the box selects only it (true: the box is not toggled off)
// and the name opens for editing.
bool CRI::pressOnRow(int row, int column) {
    ListBox& l = *MeasList;
    if (row >= l.ListCount()) return false;
    if (!l.CellCheck(row, kCheck)) {
        checkOnly(row);
        input_PROCESS(row);
        displayUpdate();
        return false;
    }
    if (column == kCheck) {
        l.setListIndex(row);  // also the row the arrows go on from
        return true;
    }
    if (column == kName && !(l.isEditing() && l.currentRow() == row)) {
        // The row renamed is the one selected (the list leaves a press on an
        // open editor alone), so that Return shows it and not another.
        l.setListIndex(row);
        editName(row);
    }
    return false;
}

bool CRI::MeasList_CellClick(int row, int column, int, int) { return pressOnRow(row, column); }

// Keys in a name being edited (Tab and Shift+Tab are the list's: they end
// the editing and leave the list). The arrows move the editing to the next
// or previous row's name, which becomes the one selected row and is shown,
// so that the row being renamed is always the shown one.
bool CRI::MeasList_CellKeyDown(int row, int, const QString& key) {
    ListBox& l = *MeasList;
    const int code = key.isEmpty() ? 0 : key.at(0).unicode();
    const int n = l.ListCount();
    switch (code) {
    case Keys::Enter:
    case Keys::Return:
        // The name first (its ending belongs to the person's edit), then the
        // row shown: the same lamp shown afresh completes the edit, another
        // lamp shown is the program's change.
        l.EndEditCell();
        if (rowToShow() != processedRow_) WindowHistory::endRunningSteps();
        processMeasList();
        l.setFocus();
        return true;
    case Keys::Down:
    case Keys::Up: {
        const int target = code == Keys::Down ? (row + 1) % n : (row - 1 + n) % n;
        l.EndEditCell();
        l.setListIndex(target);
        editName(target);
        processMeasList();
        return true;
    }
    default:
        if (refusedInName(QChar(code))) {
            Desktop::beep();
            return true;
        }
        return false;
    }
}

// An emptied name stays empty while it is edited, so that what the person
// types next is the name; the default is written as the editing ends, as
// part of the person's edit.
void CRI::MeasList_CellLostFocus(int row, int column) {
    if (column != kName || row >= MeasList->ListCount()) return;
    const QString trimmed = MeasList->Cell(row, column).trimmed();
    if (trimmed.isEmpty()) MeasList->setCell(row, column, defaultName(row));
    else if (trimmed != MeasList->Cell(row, column)) MeasList->setCell(row, column, trimmed);
}

// Keys in the list: the arrows are the list's own (they make their row the
// one current and selected row, Shift extends the selection); Return and
// Enter show that row; every other key does nothing.
bool CRI::MeasList_KeyDown(const QString& key) {
    const int code = key.isEmpty() ? 0 : key.at(0).unicode();
    if (code == Keys::Up || code == Keys::Down) return false;
    if (code == Keys::Enter || code == Keys::Return) processMeasList();
    return true;
}

// Shows the current row when it is selected, else the last selected row
// (row 0 when none is): it becomes the checked row and is processed afresh.
int CRI::rowToShow() const {
    const ListBox& l = *MeasList;
    if (l.Selected(l.currentRow())) return l.currentRow();
    int shown = 0;
    for (int r = 0; r < l.ListCount(); ++r)
        if (l.Selected(r)) shown = r;
    return shown;
}

void CRI::processMeasList() {
    ListBox& l = *MeasList;
    if (l.ListCount() == 0) return;
    const int shown = rowToShow();
    for (int r = 0; r < l.ListCount(); ++r) l.setCellCheck(r, kCheck, false);
    l.setCellCheck(shown, kCheck, true);
    input_PROCESS(shown);
    displayUpdate();
}

// Removes the selected rows at once and moves the kept spectra up to their
// new rows; the rows below the first removed one are numbered afresh. Each
// step costs in proportion to the list, whatever rows are selected.
void CRI::deleteSelectedRows() {
    ListBox& l = *MeasList;
    if (l.isEditing()) l.EndEditCell();
    const std::vector<int> gone = l.selectedRows();
    const int checkedBefore = checkedRow();
    const bool checkedKept = checkedBefore >= 0 && !std::binary_search(gone.begin(), gone.end(), checkedBefore);
    const int rows = std::min(l.ListCount(), static_cast<int>(SAMPLES_Number));
    if (!gone.empty()) {
        // The store is laid out by wavelength: each wavelength's row closes up in one pass.
        for (std::size_t i = 0; i < 71; ++i) {
            std::size_t next = 0, to = static_cast<std::size_t>(gone.front());
            for (int from = gone.front(); from < rows; ++from) {
                if (next < gone.size() && gone[next] == from) {
                    ++next;
                    continue;
                }
                SAMPLES_spectrum5nm(i, to++) = SAMPLES_spectrum5nm(i, static_cast<std::size_t>(from));
            }
        }
        l.RemoveRows(gone);
        for (int r = gone.front(); r < l.ListCount(); ++r) l.setCell(r, kNumber, QString::number(r + 1));
    }
    SAMPLES_Number = l.ListCount();
    SAMPLES_spectrum5nm.resize(71, SAMPLES_Number + 1);
    l.clearSelection();
    if (SAMPLES_Number == 0) {
        displayClear();
        return;
    }
    int shown = checkedKept ? checkedRow() : -1;
    if (shown < 0) {
        shown = l.ListCount() - 1;
        checkOnly(shown);
    }
    l.setCurrentRow(shown);
    input_PROCESS(shown);
    displayUpdate();
}

void CRI::deleteAllRows() {
    Desktop::beep();
    const int answer = Messages::ask(Messages::Icon::Caution, "Do you really want to delete ALL measurements?",
                                     "The data will be permanently erased!", {"Cancel", "Delete"}, 1, 0);
    if (answer != 1) return;
    if (MeasList->isEditing()) MeasList->EndEditCell();
    MeasList->DeleteAllRows();
    SAMPLES_spectrum5nm.resize(71, 1);
    SAMPLES_Number = 0;
    displayClear();
}

void CRI::renameRows() {
    Desktop::beep();
    const int answer =
        Messages::ask(Messages::Icon::Caution, "Do you really want to rename the measurements?",
                      "The assigned names will be 'Ambient-X' where X is a sequential number.", {"Cancel", "Rename"}, 1, 0);
    if (answer != 1) return;
    MeasList->setFocus();
    for (int j = 0; j < MeasList->ListCount(); ++j) {
        const bool tune = MeasList->Cell(j, kName).contains(QLatin1String("tune"), Qt::CaseInsensitive);
        MeasList->setCell(j, kName, defaultName(j) + (tune ? QStringLiteral("-Tune") : QString()));
    }
}
