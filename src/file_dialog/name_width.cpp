#include "file_dialog/name_width.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QWidget>
#include <cmath>

namespace FileDialog {

int NameWidth::of(const QStyleOptionViewItem& cell, const QString& text) {
    const QWidget* widget = cell.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const QFontMetricsF metrics(cell.font);
    if (around_ < 0 || style != style_ || cell.font != font_ || cell.decorationSize != icon_) {
        style_ = style;
        font_ = cell.font;
        icon_ = cell.decorationSize;
        QStyleOptionViewItem one = cell;
        one.features |= QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
        one.text = QStringLiteral("x");
        around_ = style->sizeFromContents(QStyle::CT_ItemViewItem, &one, QSize(), widget).width() -
                  int(std::ceil(metrics.horizontalAdvance(one.text)));
    }
    return around_ + int(std::ceil(metrics.horizontalAdvance(text)));
}

}  // namespace FileDialog
