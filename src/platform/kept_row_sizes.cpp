#include "platform/kept_row_sizes.h"

#include <QAbstractItemView>
#include <QIcon>
#include <QStyle>
#include <QWidget>

namespace Messages {

QSize KeptRowSizes::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (index.data(Qt::SizeHintRole).isValid()) return QStyledItemDelegate::sizeHint(option, index);
    const QWidget* widget = option.widget;
    const Measure now{option.font,
                      option.decorationSize,
                      int(option.decorationPosition),
                      option.displayAlignment,
                      option.textElideMode,
                      option.features.testFlag(QStyleOptionViewItem::WrapText),
                      option.direction,
                      widget ? static_cast<const void*>(widget->style()) : nullptr};
    if (!(now == measure_)) {
        sizes_.clear();
        measure_ = now;
    }
    const QVariant decoration = index.data(Qt::DecorationRole);
    const Row row{index.data(Qt::DisplayRole).toString(),
                  decoration.canConvert<QIcon>() ? qvariant_cast<QIcon>(decoration).cacheKey() : -1};
    if (const auto at = sizes_.constFind(row); at != sizes_.constEnd()) return at.value();
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (sizes_.size() >= kMostKept) sizes_.clear();
    sizes_.insert(row, size);
    return size;
}

void KeptRowSizes::keepFor(QAbstractItemView* view) {
    if (!view) return;
    QAbstractItemDelegate* plain = view->itemDelegate();
    if (!plain || plain->metaObject() != &QStyledItemDelegate::staticMetaObject) return;
    view->setItemDelegate(new KeptRowSizes(view));
    if (plain->parent() == view) plain->deleteLater();
}

}  // namespace Messages
