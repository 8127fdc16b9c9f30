#include "platform/one_line_names.h"

#include <QTreeView>

namespace Messages {

namespace {

// The Detail View's column of names.
constexpr int kNameColumn = 0;

bool breaksLine(QChar c) {
    switch (c.unicode()) {
        case u'\n':
        case u'\r':
        case u'\v':
        case u'\f':
        case 0x0085:  // next line
        case 0x2028:  // line separator
        case 0x2029:  // paragraph separator
            return true;
        default:
            return false;
    }
}

}  // namespace

QString oneLineName(const QString& name) {
    QString shown = name;
    for (QChar& c : shown)
        if (breaksLine(c)) c = QChar(0x23CE);  // ⏎
    return shown;
}

QString OneLineNames::displayText(const QVariant& value, const QLocale& locale) const {
    const QString text = QStyledItemDelegate::displayText(value, locale);
    return value.typeId() == QMetaType::QString ? oneLineName(text) : text;
}

void OneLineNames::keepFor(QTreeView* view) {
    if (view) view->setItemDelegateForColumn(kNameColumn, new OneLineNames(view));
}

}  // namespace Messages
