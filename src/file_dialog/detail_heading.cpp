#include "file_dialog/detail_heading.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <algorithm>

namespace FileDialog {

bool HeadingColumns::valid() const {
    if (hidden[size_t(Column::Name)] || order[0] != int(Column::Name)) return false;
    std::array<int, kColumns> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < kColumns; ++i)
        if (sorted[size_t(i)] != i) return false;
    return true;
}

DetailHeading::DetailHeading(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsMovable(true);
    // Reached by Tab for its menu, never by a click (which sorts).
    setFocusPolicy(Qt::TabFocus);
    // Told to a screen reader as the keys come to it: what it is and does.
    setAccessibleName(QStringLiteral("Columns"));
    setAccessibleDescription(QStringLiteral("Its menu shows or hides the columns"));
    connect(this, &QHeaderView::sectionMoved, this, [this] {
        if (!setting_) emit columnsChanged();
    });

    menu_.ConstructContextualMenu = [this](QMenu& menu, int, int) {
        if (!model()) return false;
        for (int column = int(Column::Size); column < kColumns && column < count(); ++column) {
            QAction* row = menu.addAction(
                QStringLiteral("Show ") + model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
            row->setCheckable(true);
            row->setChecked(!isSectionHidden(column));
            row->setData(column);
        }
        return true;
    };
    menu_.ContextualMenuAction = [this](QAction* chosen) {
        bool isColumn = false;
        const int column = chosen->data().toInt(&isColumn);
        if (!isColumn || column <= int(Column::Name) || column >= count()) return false;
        setSectionHidden(column, !isSectionHidden(column));
        emit columnsChanged();
        return true;
    };
}

void DetailHeading::setModel(QAbstractItemModel* model) {
    QHeaderView::setModel(model);
    // Name stays first, neither dragged nor dropped before: the kit's
    // heading takes its first column as movable again once it has a model.
    setFirstSectionMovable(false);
}

HeadingColumns DetailHeading::columns() const {
    HeadingColumns shown;
    if (count() != kColumns) return shown;
    for (int column = 0; column < kColumns; ++column) {
        shown.hidden[size_t(column)] = isSectionHidden(column);
        shown.order[size_t(visualIndex(column))] = column;
    }
    return shown;
}

void DetailHeading::setColumns(const HeadingColumns& columns) {
    if (!columns.valid() || count() != kColumns) return;
    // The view told of each move as the kit tells it; columnsChanged() is the person's.
    const QScopedValueRollback setting(setting_, true);
    for (int place = 0; place < kColumns; ++place) {
        const int column = columns.order[size_t(place)];
        if (visualIndex(column) != place) moveSection(visualIndex(column), place);
    }
    for (int column = int(Column::Size); column < kColumns; ++column)
        setSectionHidden(column, columns.hidden[size_t(column)]);
}

void DetailHeading::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    // The window system's event of the Menu key just answered.
    if (menuKey_.answered(*event)) return;
    if (event->reason() == QContextMenuEvent::Mouse)
        menu_.raise(*viewport(), viewport()->mapFromGlobal(event->globalPos()), ContextualMenu::OpenedBy::Pointer);
    else
        menu_.raise(*viewport(), ContextualMenu::keyPoint(viewport()->rect()), ContextualMenu::OpenedBy::Keys);
}

void DetailHeading::keyPressEvent(QKeyEvent* event) {
    if (menuKey_.opens(*event)) {
        menu_.raise(*viewport(), ContextualMenu::keyPoint(viewport()->rect()), ContextualMenu::OpenedBy::Keys);
        return;
    }
    QHeaderView::keyPressEvent(event);
}

void DetailHeading::paintEvent(QPaintEvent* event) {
    QHeaderView::paintEvent(event);
    if (!hasFocus()) return;
    QPainter g(viewport());
    g.setPen(QPen(palette().color(QPalette::Highlight), 2));
    g.setBrush(Qt::NoBrush);
    g.drawRect(QRectF(viewport()->rect()).adjusted(1, 1, -1, -1));
}

void DetailHeading::focusInEvent(QFocusEvent* event) {
    QHeaderView::focusInEvent(event);
    viewport()->update();
}

void DetailHeading::focusOutEvent(QFocusEvent* event) {
    QHeaderView::focusOutEvent(event);
    viewport()->update();
}

}  // namespace FileDialog
