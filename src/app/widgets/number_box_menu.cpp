#include "app/widgets/number_box_menu.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>

namespace NumberBoxMenu {

namespace {

// Which ways the box steps now: the box's own answer, which a date box
// gives by the section the caret is in.
QAbstractSpinBox::StepEnabled stepsOf(const QAbstractSpinBox& box) {
    struct Steps : QAbstractSpinBox {
        using QAbstractSpinBox::stepEnabled;
    };
    return (box.*&Steps::stepEnabled)();
}

// The text's own Select All row, named by its standard key.
QAction* selectAllRow(const QMenu& menu) {
    const QString key = QLatin1Char('\t') + QKeySequence(QKeySequence::SelectAll).toString(QKeySequence::NativeText);
    for (QAction* a : menu.actions())
        if (!a->isSeparator() && a->text().endsWith(key)) return a;
    return nullptr;
}

QString tr(const char* text) { return QCoreApplication::translate("QAbstractSpinBox", text); }

}  // namespace

QLineEdit* textOf(const QAbstractSpinBox& box) {
    for (QLineEdit* text : box.findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
        if (text->focusProxy() == &box) return text;
    return nullptr;
}

QMenu* make(QAbstractSpinBox& box) {
    QLineEdit* text = textOf(box);
    if (!text) return nullptr;
    QMenu* menu = text->createStandardContextMenu();
    if (!menu) return nullptr;
    // The text's Select All would take the prefix and suffix too.
    if (QAction* textsOwn = selectAllRow(*menu)) {
        auto* all = new QAction(tr("&Select All"), menu);
        all->setShortcut(QKeySequence::SelectAll);
        QObject::connect(all, &QAction::triggered, &box, &QAbstractSpinBox::selectAll);
        menu->insertAction(textsOwn, all);
        menu->removeAction(textsOwn);
    }
    menu->addSeparator();
    const QAbstractSpinBox::StepEnabled steps = stepsOf(box);
    QAction* up = menu->addAction(tr("&Step up"));
    up->setEnabled(steps & QAbstractSpinBox::StepUpEnabled);
    QObject::connect(up, &QAction::triggered, &box, [&box] { box.stepBy(1); });
    QAction* down = menu->addAction(tr("Step &down"));
    down->setEnabled(steps & QAbstractSpinBox::StepDownEnabled);
    QObject::connect(down, &QAction::triggered, &box, [&box] { box.stepBy(-1); });
    return menu;
}

}  // namespace NumberBoxMenu
