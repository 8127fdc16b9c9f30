// The heading of a file dialog's Detail View: a click on a column's heading
// sorts by it (the view's), a heading dragged onto another moves its column
// there (Name stays first, as in the toolkit's dialog), and its own menu
// shows or hides the columns: "Show Size", "Show Type", "Show Date
// Modified", each ticked while its column shows (Name always shows).
// The menu opens by a right-click on the heading, and by the Menu key and
// Shift+F10 once Tab has given the heading the keys (a frame shows it has
// them), on its first row; Escape closes it and gives the heading the keys
// back. What the person changes is told by columnsChanged().
#pragma once
#include <QHeaderView>
#include <array>

#include "app/widgets/contextual_menu.h"
#include "file_dialog/column_orders.h"

namespace FileDialog {

// The columns as the heading shows them: those hidden, and the column
// (logical) at each place from the left.
struct HeadingColumns {
    std::array<bool, kColumns> hidden{};
    std::array<int, kColumns> order{0, 1, 2, 3};
    bool operator==(const HeadingColumns&) const = default;
    // Whether it is one the heading can show: Name shown and first, each
    // column once.
    bool valid() const;
};

class DetailHeading : public QHeaderView {
    Q_OBJECT
public:
    explicit DetailHeading(QWidget* parent = nullptr);

    HeadingColumns columns() const;
    // Shows the columns so (one that is not valid() is left aside).
    void setColumns(const HeadingColumns& columns);

    void setModel(QAbstractItemModel* model) override;

    // The menu's rows, its handler's (for the tests that choose a row).
    const ContextualMenuEvents& menu() const { return menu_; }

signals:
    // A column hidden, shown or moved by the person.
    void columnsChanged();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    ContextualMenuEvents menu_;
    ContextualMenu::KeyPress menuKey_;
    bool setting_ = false;  // setColumns() is moving them
};

}  // namespace FileDialog
