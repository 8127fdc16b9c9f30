#include "app/widgets/copy_menu.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>

const QString CopyMenu::kNoData = QStringLiteral("(no data to copy)");

QAction* CopyMenu::add(QMenu& menu, const QString& name, Producer produce) {
    QAction* item = menu.addAction(name);
    items_[item] = std::move(produce);
    // A menu is built anew at every contextual click: forget its items with it.
    QObject::connect(item, &QObject::destroyed, [this, item] { items_.erase(item); });
    return item;
}

QAction* CopyMenu::addNoData(QMenu& menu) { return menu.addAction(kNoData); }

void CopyMenu::addSeparator(QMenu& menu) { menu.addSeparator(); }

bool CopyMenu::choose(QAction* item) {
    const auto it = items_.find(item);
    if (it == items_.end() || !it->second) return false;
    const QString text = it->second();
    if (text.isEmpty()) return false;
    toClipboard(text);
    return true;
}

void CopyMenu::toClipboard(const QString& text) {
    if (QClipboard* board = QGuiApplication::clipboard()) {
        board->clear();
        board->setText(text);
    }
}

QString CopyMenu::joinFields(const QStringList& fields) {
    QString joined;
    for (const QString& f : fields) joined += QLatin1Char('\t') + f;
    qsizetype start = 0;
    while (start < joined.size() && joined.at(start).isSpace()) ++start;
    return joined.mid(start);
}

QString CopyMenu::lineEnding() { return QStringLiteral("\n"); }
