#include "file_dialog/files_menu.h"

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QStyle>
#include <algorithm>

#include "file_dialog/file_actions.h"
#include "file_dialog/folder_model.h"
#include "file_dialog/name_editor.h"
#include "file_dialog/own_selection.h"

namespace FileDialog {

FilesMenu::FilesMenu(QDialog& dialog, FolderModel& model, Hidden hidden)
    : QObject(&dialog), dialog_(dialog), model_(model), hidden_(std::move(hidden)) {}

void FilesMenu::serve(QAbstractItemView& view) {
    view.setContextMenuPolicy(Qt::DefaultContextMenu);
    view.installEventFilter(this);
    view.viewport()->installEventFilter(this);
}

QAbstractItemView* FilesMenu::viewOf(QObject* watched) const {
    if (auto* view = qobject_cast<QAbstractItemView*>(watched)) return view;
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget ? qobject_cast<QAbstractItemView*>(widget->parentWidget()) : nullptr;
}

bool FilesMenu::eventFilter(QObject* watched, QEvent* event) {
    QAbstractItemView* view = viewOf(watched);
    if (!view) return false;
    if (event->type() == QEvent::ContextMenu) {
        auto* asked = static_cast<QContextMenuEvent*>(event);
        // The window system's event of the Menu key just answered.
        if (menuKey_.answered(*asked)) return true;
        if (asked->reason() == QContextMenuEvent::Mouse) {
            const QPoint local = view->viewport()->mapFromGlobal(asked->globalPos());
            open(*view, view->indexAt(local), local, ContextualMenu::OpenedBy::Pointer);
        } else {
            const QModelIndex current = view->currentIndex();
            const QRect cell = current.isValid() ? view->visualRect(current) : QRect(QPoint(0, 0), QSize(24, 16));
            open(*view, current, ContextualMenu::keyPoint(cell), ContextualMenu::OpenedBy::Keys);
        }
        return true;
    }
    if (event->type() != QEvent::KeyPress || watched != view) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (menuKey_.opens(*key)) {
        const QModelIndex current = view->currentIndex();
        const QRect cell = current.isValid() ? view->visualRect(current) : QRect(QPoint(0, 0), QSize(24, 16));
        open(*view, current, ContextualMenu::keyPoint(cell), ContextualMenu::OpenedBy::Keys);
        return true;
    }
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::NoModifier) return false;
    if (key->key() == Qt::Key_F2 && view->currentIndex().isValid()) {
        rename(*view, view->currentIndex());
        return true;
    }
    if (key->key() == Qt::Key_Delete && view->currentIndex().isValid()) {
        remove(view->currentIndex());
        return true;
    }
    return false;
}

void FilesMenu::open(QAbstractItemView& view, const QModelIndex& at, QPoint local, ContextualMenu::OpenedBy by) {
    const QPersistentModelIndex entry(at.isValid() ? at.siblingAtColumn(0) : QModelIndex());
    ContextualMenuEvents events;
    QAction *renameRow = nullptr, *deleteRow = nullptr, *hiddenRow = nullptr, *newFolderRow = nullptr;
    events.ConstructContextualMenu = [&](QMenu& menu, int, int) {
        renameRow = menu.addAction(QStringLiteral("&Rename"));
        deleteRow = menu.addAction(QStringLiteral("&Delete"));
        renameRow->setEnabled(entry.isValid());
        deleteRow->setEnabled(entry.isValid());
        menu.addSeparator();
        hiddenRow = menu.addAction(QStringLiteral("Show &hidden files"));
        hiddenRow->setCheckable(true);
        hiddenRow->setChecked(hidden_.shown && hidden_.shown());
        newFolderRow = menu.addAction(QStringLiteral("&New Folder"));
        return true;
    };
    events.ContextualMenuAction = [&](QAction* chosen) {
        if (chosen == renameRow && entry.isValid()) rename(view, entry);
        else if (chosen == deleteRow && entry.isValid()) remove(entry);
        else if (chosen == hiddenRow && hidden_.show) hidden_.show(!(hidden_.shown && hidden_.shown()));
        else if (chosen == newFolderRow) newFolder(view);
        return true;
    };
    events.raise(*view.viewport(), local, by);
}

void FilesMenu::refuse(const QString& reason) { QMessageBox::warning(&dialog_, dialog_.windowTitle(), reason); }

void FilesMenu::rename(QAbstractItemView& view, const QModelIndex& index) {
    const FolderEntry* entry = model_.entryAt(index.row());
    if (!entry) return;
    if (editor_) editor_->cancel();
    const QString folder = model_.folder();
    const QString name = entry->name;
    view.scrollTo(index);
    // The field over the name's text, beside its icon.
    QRect cell = view.visualRect(index.siblingAtColumn(0));
    const int icon = view.iconSize().isValid() ? view.iconSize().width()
                                                : view.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &view);
    cell.setLeft(std::min(cell.right() - 40, cell.left() + icon + 4));
    const QPointer<QAbstractItemView> shown(&view);
    editor_ = new NameEditor(view, cell, name, [this, folder, name, shown](const QString& typed) {
        const QString why = renameEntry(folder, name, typed);
        if (!why.isEmpty()) {
            refuse(why);
            return false;
        }
        // The entry stays the current one under its new name.
        if (shown) whenListed(*shown, typed, false);
        return true;
    });
}

void FilesMenu::remove(const QModelIndex& index) {
    const FolderEntry* entry = model_.entryAt(index.row());
    if (!entry) return;
    const QString path = model_.pathAt(index.row());
    const QString name = entry->name;
    const bool folder = entry->isFolder() && !entry->link;
    const QFileInfo info(path);
    const QString question = !entry->link && !info.isWritable()
                                 ? QStringLiteral("'%1' is write protected.\nDo you want to delete it anyway?").arg(name)
                                 : QStringLiteral("Are you sure you want to delete '%1'?").arg(name);
    if (QMessageBox::warning(&dialog_, QStringLiteral("Delete"), question, QMessageBox::Yes | QMessageBox::No,
                             QMessageBox::No) != QMessageBox::Yes)
        return;
    if (const QString why = deleteEntry(path, folder); !why.isEmpty()) refuse(why);
}

void FilesMenu::newFolder(QAbstractItemView& view) {
    const QString folder = model_.folder();
    const QString name = newFolderName(folder);
    if (const QString why = makeFolder(folder, name); !why.isEmpty()) {
        refuse(why);
        return;
    }
    whenListed(view, name, true);
}

void FilesMenu::whenListed(QAbstractItemView& view, const QString& name, bool edit) {
    disconnect(waiting_);
    const QString folder = model_.folder();
    const QPointer<QAbstractItemView> shown(&view);
    const auto tryEdit = [this, shown, name, folder, edit] {
        if (!shown || model_.folder() != folder) {
            disconnect(waiting_);
            return;
        }
        const int row = model_.rowOfName(name);
        if (row < 0) return;
        disconnect(waiting_);
        const QModelIndex index = model_.index(row, 0);
        // The dialog's own: a new folder is its choice, a renamed entry the
        // person's carried on.
        const OwnSelection::Scope own(*shown->selectionModel(),
                                      edit ? OwnSelection::Kind::Made : OwnSelection::Kind::Carried);
        shown->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        shown->scrollTo(index);
        if (edit) rename(*shown, index);
    };
    waiting_ = connect(&model_, &FolderModel::listed, this, tryEdit);
    tryEdit();
}

}  // namespace FileDialog
