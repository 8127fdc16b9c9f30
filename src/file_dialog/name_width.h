// The width a view's cell needs to draw a name whole at the cell's font:
// the text's advance and what the style sets round a text in such a cell
// (the icon beside it, the margins), the latter measured by the style
// once per font, icon size and style, so that a name costs its advance
// alone. A cell without an icon is given the icon's room all the same.
#pragma once
#include <QFont>
#include <QSize>
#include <QString>

class QStyle;
class QStyleOptionViewItem;

namespace FileDialog {

class NameWidth {
public:
    int of(const QStyleOptionViewItem& cell, const QString& text);

private:
    QFont font_;
    QSize icon_;
    const QStyle* style_ = nullptr;
    int around_ = -1;
};

}  // namespace FileDialog
