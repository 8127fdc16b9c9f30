// A list box with the framework's cell events: columns with headings,
// widths and alignments; cells of text, check boxes or editable text (per
// column, overridable per cell); per-cell text and background colours and a
// background the owner can paint itself; any number of selected rows.
//
// A press goes first to MouseDown (true consumes it; contextual presses
// too, so an owner can build its menu there), then, on a cell, to CellClick
// (true stops the list's own handling), and only then does the list act:
// toggle a check box (CellAction), start editing an editable cell, select.
// A cell is edited in the kit's text field (its paste typed key by key, its
// undo history). While a cell is edited its keys go to CellKeyDown (true
// consumes the key); one not consumed Return or Enter ends the editing with
// the text, Escape with the text the cell had when it opened. Each change of the text raises
// CellTextChange and the end of the editing CellLostFocus, with the text
// already in the cell: a text that the owner fills in for an empty one (a
// default name) is written there, as the editing ends, and is part of the
// person's step in the window's history. One cell is edited at a time. Keys while no cell is
// edited go to KeyDown. Keys come as the shared key texts give them
// (platform/key_codes.h). Coordinates are the list's own, heading included.
//
// The keyboard: the arrows move the current row, which becomes the one
// selected row (Shift+arrow extends the selection from where it began), as
// far as the selection mode allows; Tab and Shift+Tab leave the list for
// the window's next and previous control, also from a cell being edited
// (the editing ends as a click elsewhere ends it). Tab and Shift+Tab never
// reach KeyDown or CellKeyDown, so that no owner keeps the focus in a list.
// The left and right arrows move the current cell along the row; Space on a
// check box cell (one that KeyDown left alone) is a click on it: CellClick,
// then the toggle and CellAction. The Menu key and Shift+F10 are a
// contextual press on the current cell (the first selected row's, else the
// first row's, where none is current): MouseDown, then the contextual menu,
// which opens over the cell; like Tab they never reach KeyDown. F2 opens the
// name of that row for editing, as in any table of the desktop: it is a
// press on the row's cell of the name column (MouseDown, then CellClick, as a
// click there), after which the cell opens unless the owner consumed the
// press or opened it itself; Return keeps the name, Escape gives it back.
// A tick cell reads to a screen reader as a check box named by its row's
// texts and its column's heading ("3 Daylight Ref-M0"), its "toggle" a
// press of it (accessible_list.h); each change of its tick, by the person
// or by code, is told.
#pragma once
#include <QColor>
#include <QStringList>
#include <QTableWidget>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "app/widgets/contextual_menu.h"
#include "app/widgets/text_field.h"


class ListBox : public QTableWidget, public HistoryControl {
    Q_OBJECT
public:
    enum CellType { TypeDefault = 0, TypeNormal = 1, TypeCheckbox = 2, TypeEditable = 3 };

    ListBox(int columns, QWidget* parent = nullptr);
    ~ListBox() override;

    // Columns.
    int ColumnCount() const { return columnCount(); }
    void setHeading(int column, const QString& text);
    void setHasHeading(bool on);
    void setColumnWidthPx(int column, int width);
    void setColumnAlignment(int column, Qt::Alignment alignment);
    void setColumnType(int column, CellType type);
    void setDefaultRowHeight(int pixels);
    // The last column fills the list's width down to `width` (by default it
    // keeps the 100 px it had when the list was made, and then reaches past
    // the list's edge when the other columns grow).
    void setLastColumnMinimumWidth(int width);
    // The width a column needs to show every whole number from 1 to
    // `largest` in the list's font, beside the cell's margins and grid line.
    int numberWidth(int largest) const;

    // Rows and cells.
    void AddRow(const QStringList& cells = {});
    void InsertRow(int row, const QStringList& cells = {});
    void RemoveRow(int row);
    // Removes the given rows (in any order; repeats and rows outside the
    // list are left out) at once: the later rows move up with their cells,
    // check boxes and cell types, the selected rows kept stay selected and
    // the current row stays on its row (on the next row kept when it goes).
    // It costs in proportion to the rows from the first removed one on,
    // whether one row, a block or many scattered rows go. A cell edited in
    // a removed row closes with the text it had when it opened; one in a
    // row that moves ends as a click elsewhere ends it.
    void RemoveRows(std::vector<int> rows);
    // Removes the rows from `count` on at once.
    void KeepRows(int count);
    void DeleteAllRows();
    // The editable cells' texts are kept by the window's history: an undo
    // of a cell's edit puts the cell back with its editor. The list keeps a
    // count of its changes as its value and journals the cells a step
    // changes, so that a step costs the same whatever the list holds; rows
    // added or removed in a step cannot be put back. Rows written again as
    // they stood (the same texts in the same order) are no change.
    QVariant historyState() const override;
    void putHistoryState(const QVariant&) override {}
    bool historyJournaled() const override { return true; }
    void startHistoryJournal() override;
    QVariant takeHistoryJournal() override;
    bool putHistoryJournal(const QVariant& journal, bool undoing) override;
    bool historyJournalChanges(const QVariant& journal, bool undoing) const override;

    int ListCount() const { return rowCount(); }
    int LastIndex() const { return rowCount() - 1; }
    QString Cell(int row, int column) const;
    // Also rewrites the text of a cell being edited.
    void setCell(int row, int column, const QString& text);
    CellType cellType(int row, int column) const;  // the cell's, else its column's
    void setCellType(int row, int column, CellType type);
    bool CellCheck(int row, int column) const;
    void setCellCheck(int row, int column, bool on);  // raises nothing
    // A tick cell pressed as Space presses it (a screen reader's toggle):
    // the owner's CellClick at its middle, else the toggle and CellAction.
    void pressCheckCell(int row, int column);
    void setCellTextColor(int row, int column, const QColor& colour);
    void setCellBackgroundColor(int row, int column, const QColor& colour);
    void setCellBold(int row, int column, bool bold);

    // Selection.
    bool Selected(int row) const;
    void setSelected(int row, bool on);
    void selectRows(int first, int last);  // adds the rows first..last to the selection at once
    int SelCount() const;
    // The selected rows in order, read from the selection's ranges (a row
    // asked one by one costs as many steps as the selection has ranges).
    std::vector<int> selectedRows() const;
    int ListIndex() const;  // the first selected row, -1 none
    // Makes the row the current one, from which the arrows go on and Shift+arrow
    // extends the selection; the selection stays as it is.
    void setCurrentRow(int row);
    void setListIndex(int row);  // selects only this row and makes it current (-1: none)

    // Editing.
    void EditCell(int row, int column);  // opens the cell with all its text selected
    // The column of the rows' names, which F2 opens (-1, the default: the
    // first column of editable cells, if any).
    void setNameColumn(int column) { nameColumn_ = column; }
    int nameColumn() const;
    // Ends the editing as a move of the focus does: the text stays in the cell.
    void EndEditCell();
    // Ends the editing with the text the cell had when it opened.
    void CancelEditCell();
    bool isEditing() const { return editor_ != nullptr; }
    TextField* activeEditor() const { return editor_; }

    // Geometry in the list's coordinates; -1 outside the rows or columns.
    int RowFromXY(int x, int y) const;
    int ColumnFromXY(int x, int y) const;

    std::function<bool(int x, int y)> MouseDown;
    // True while the press that MouseDown hears is a contextual one (a
    // right-click, Control-click, the Menu key or Shift+F10).
    bool contextualPress() const { return contextualPress_; }
    // How that press came: a click or the menu keys.
    ContextualMenu::OpenedBy contextualBy() const {
        return contextualKeys_ ? ContextualMenu::OpenedBy::Keys : ContextualMenu::OpenedBy::Pointer;
    }
    std::function<bool(int row, int column, int x, int y)> CellClick;
    std::function<void(int row, int column)> CellAction;  // a check box toggled by the user
    std::function<bool(int row, int column, const QString& key)> CellKeyDown;
    std::function<void(int row, int column)> CellTextChange;
    std::function<void(int row, int column)> CellLostFocus;
    std::function<bool(const QString& key)> KeyDown;
    // Paints a cell's background in cell coordinates; true: the list paints none.
    std::function<bool(QPainter& g, int row, int column)> CellBackgroundPaint;
    ContextualMenuEvents menu;

    // The cell a screen reader's focus came to as the list took the keys
    // (its current cell then), while it is still the current one: the
    // reader hears the list's hint there, as it hears it on the list itself
    // where no row is selected (it then stays on the list); invalid once
    // the current cell has moved (back to it too) or the keys have gone.
    QModelIndex keysCameTo() const;

signals:
    void Change();  // the selection changed

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // The current cell is told to the accessibility bus as the focus only
    // while the list has the keys (Qt's table tells it always, and a load
    // that selects its new rows then sends a screen reader into the list
    // while the keys stay on the button that loaded).
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    // Tells a screen reader the first cell of a selection's change, as Qt's
    // table does, without listing every cell of it to find that one (a
    // load's selection of 250,000 new rows held the window 90 ms).
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    friend class ListBoxDelegate;
    friend class ListBoxCell;
    void tellCheck(int row, int column);
    QString tickName(int row, int column) const;
    QTableWidgetItem* itemAt(int row, int column);
    void toggleCheck(int row, int column);  // the user's toggle: CellAction follows
    bool spaceOnCheckCell();                // true: the current cell is a check box, clicked
    void contextualPressAtCurrentCell();    // the menu keys' press
    bool editNameByKey();                   // F2's press; false: no row or no name column
    int keyRow() const;
    QPersistentModelIndex keysCameTo_;
    QPoint keyPointOf(const QModelIndex& at);
    void editorOpened(TextField* editor, int row, int column);
    // Writes the editor's text from code, raising no CellTextChange.
    void writeEditor(TextField& editor, const QString& text);
    void editorClosed();
    bool editorKey(QKeyEvent& event);  // true: the key is handled
    // Writes a cell's text, journalled while a step of the window runs (what
    // the write changed of the text, text_edits.h).
    void writeCell(int row, int column, const QString& text);
    // Any other change of an editable cell or of the rows.
    void changedOtherwise();
    // The cells a journal leaves (its entries in order: row, column, edits).
    std::map<std::pair<int, int>, QString> journalTargets(const QVariant& journal, bool undoing) const;
    // Every cell's text, row by row: what the rows show.
    struct Shown {
        int columns = 0;
        QStringList cells;
        bool operator==(const Shown&) const = default;
    };
    Shown shownCells() const;
    // Counts the rows' change since shownBefore_ when they show otherwise.
    void settleRows();
    std::optional<Shown> shownBefore_;
    quint64 changes_ = 0;
    bool journalling_ = false, journalLost_ = false, writingCell_ = false;
    QVariantList journal_;
    std::map<int, CellType> columnTypes_;
    std::map<int, Qt::Alignment> columnAlignments_;
    std::map<std::pair<int, int>, CellType> cellTypes_;
    TextField* editor_ = nullptr;
    bool writingEditor_ = false;
    int editRow_ = -1, editColumn_ = -1;
    QString editOriginal_;   // the cell's text when the editor opened
    bool editCancelled_ = false;
    bool quietSelection_ = false;  // a selection put back as it was raises no Change
    bool contextualPress_ = false;
    bool contextualKeys_ = false;
    ContextualMenu::KeyPress menuKey_;
    int nameColumn_ = -1;
};
