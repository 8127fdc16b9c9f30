#include "platform/type_column_room.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QMetaObject>
#include <QPointer>
#include <QTreeView>
#include <algorithm>

#include "platform/dialog_room.h"

namespace Messages {

namespace {

// The Detail View's column of kinds.
constexpr int kTypeColumn = 2;

}  // namespace

TypeColumnRoom::TypeColumnRoom(QTreeView& view) : QStyledItemDelegate(&view), view_(view) {
    QObject::connect(view.header(), &QHeaderView::sectionResized, this, [this](int section) {
        if (section == kTypeColumn && !sizing_) personSized_ = true;
    });
}

void TypeColumnRoom::keepFor(QTreeView* view) {
    if (view) view->setItemDelegateForColumn(kTypeColumn, new TypeColumnRoom(*view));
}

int TypeColumnRoom::needed(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (option.font != font_) {
        font_ = option.font;
        widths_.clear();
        widest_ = 0;
    }
    const QString kind = index.data(Qt::DisplayRole).toString();
    if (const auto known = widths_.constFind(kind); known != widths_.constEnd()) return *known;
    if (widths_.size() >= kMostKept) widths_.clear();
    return *widths_.insert(kind, QStyledItemDelegate::sizeHint(option, index).width());
}

void TypeColumnRoom::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    if (personSized_) return;
    widest_ = std::max(widest_, needed(option, index));
    if (asked_ || widest_ <= view_.header()->sectionSize(kTypeColumn)) return;
    // Widened once the paint is done: a resize within it would lay the view
    // out under it.
    asked_ = true;
    QMetaObject::invokeMethod(const_cast<TypeColumnRoom*>(this), &TypeColumnRoom::widen, Qt::QueuedConnection);
}

void TypeColumnRoom::widen() {
    asked_ = false;
    QHeaderView* header = view_.header();
    if (personSized_ || header->isSectionHidden(kTypeColumn) || widest_ <= header->sectionSize(kTypeColumn)) return;
    sizing_ = true;
    header->resizeSection(kTypeColumn, widest_);
    sizing_ = false;
    if (auto* dialog = qobject_cast<QFileDialog*>(view_.window())) DialogRoom::grow(*dialog);
}

}  // namespace Messages
