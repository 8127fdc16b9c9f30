#include "file_dialog/name_box_menu.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <algorithm>

#include "app/desktop.h"
#include "app/widgets/text_field.h"
#include "app/widgets/window_history.h"

namespace FileDialog {
namespace {

QString withKeys(const QString& text, QKeySequence::StandardKey keys) {
    const QString shown = QKeySequence(keys).toString(QKeySequence::NativeText);
    return shown.isEmpty() ? text : text + QLatin1Char('\t') + shown;
}

}  // namespace

void giveStandardMenu(TextField& box) {
    box.menu.ConstructContextualMenu = [&box](QMenu& menu, int, int) {
        const WindowHistory& history = WindowHistory::of(&box);
        const bool editable = !box.isReadOnly();
        const bool selected = box.hasSelectedText();
        const bool text = !box.text().isEmpty();
        const auto row = [&menu](const QString& caption, bool enabled) {
            QAction* action = menu.addAction(caption);
            action->setEnabled(enabled);
            return action;
        };
        row(withKeys(QStringLiteral("&Undo"), QKeySequence::Undo), editable && history.canUndo())
            ->setData(QStringLiteral("undo"));
        row(withKeys(QStringLiteral("&Redo"), QKeySequence::Redo), editable && history.canRedo())
            ->setData(QStringLiteral("redo"));
        menu.addSeparator();
        const QClipboard* clipboard = QGuiApplication::clipboard();
        row(withKeys(QStringLiteral("Cu&t"), QKeySequence::Cut), editable && selected)->setData(QStringLiteral("cut"));
        row(withKeys(QStringLiteral("&Copy"), QKeySequence::Copy), selected)->setData(QStringLiteral("copy"));
        row(withKeys(QStringLiteral("&Paste"), QKeySequence::Paste),
            editable && clipboard && !clipboard->text().isEmpty())
            ->setData(QStringLiteral("paste"));
        row(QStringLiteral("Delete"), editable && selected)->setData(QStringLiteral("delete"));
        menu.addSeparator();
        row(withKeys(QStringLiteral("Select All"), QKeySequence::SelectAll), text)->setData(QStringLiteral("all"));
        // With no row to choose (an empty box, nothing to paste or undo) no
        // menu opens and the bell says so, as every other box's menu does
        // (a screen reader would hear a menu of no row).
        const QList<QAction*> rows = menu.actions();
        if (std::none_of(rows.begin(), rows.end(), [](const QAction* a) { return a->isEnabled() && !a->isSeparator(); })) {
            Desktop::beep();
            return false;
        }
        return true;
    };
    box.menu.ContextualMenuAction = [&box](QAction* chosen) {
        const QString what = chosen->data().toString();
        if (what == QLatin1String("undo")) box.undo();
        else if (what == QLatin1String("redo")) box.redo();
        else if (what == QLatin1String("cut")) box.cut();
        else if (what == QLatin1String("copy")) box.copy();
        else if (what == QLatin1String("paste")) box.paste();
        else if (what == QLatin1String("delete")) box.del();
        else if (what == QLatin1String("all")) box.selectAll();
        else return false;
        return true;
    };
}

}  // namespace FileDialog
