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

#include "file_dialog/bounded_look.h"
#include "file_dialog/bounded_write.h"
#include "file_dialog/file_actions.h"
#include "file_dialog/folder_model.h"
#include "file_dialog/name_editor.h"
#include "file_dialog/own_selection.h"
#include "file_dialog/person_moved.h"
#include "file_dialog/unnamed_entry.h"
#include "platform/message_dialogs.h"
#include "platform/message_service.h"

namespace FileDialog {
namespace {

// How long a write or a look is waited for before the dialog goes on.
constexpr int kWriteWaitMs = 500;

}  // namespace

FilesMenu::FilesMenu(QDialog& dialog, FolderModel& model, Hidden hidden)
    : QObject(&dialog),
      dialog_(dialog),
      model_(model),
      hidden_(std::move(hidden)),
      writes_(new BoundedWrite(this)),
      questions_(new BoundedLook(this)) {}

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

void FilesMenu::refuse(const QString& reason) {
    // A refusal that comes after its dialog closed is still told.
    if (!dialog_.isVisible()) {
        Messages::show(Messages::Icon::Caution, reason.toStdString(), {});
        return;
    }
    Messages::warningOver(&dialog_, dialog_.windowTitle(), reason);
}

void FilesMenu::refuseWriting(const QString& name) {
    refuse(QStringLiteral("\"%1\" is still being changed: its folder has not answered yet.\nPlease try again once it answers.")
               .arg(name));
}

void FilesMenu::rename(QAbstractItemView& view, const QModelIndex& index, const QString& typed) {
    const FolderEntry* entry = model_.entryAt(index.row());
    if (!entry) return;
    if (editor_) editor_->cancel();
    const QString folder = model_.folder();
    const QString name = entry->name;
    const bool isFolder = entry->isFolder() && !entry->link;
    if (writes_->writing(model_.pathAt(index.row()))) {
        refuseWriting(name);
        return;
    }
    view.scrollTo(index);
    // The field over the name's text, beside its icon.
    QRect cell = view.visualRect(index.siblingAtColumn(0));
    const int icon = view.iconSize().isValid() ? view.iconSize().width()
                                                : view.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &view);
    cell.setLeft(std::min(cell.right() - 40, cell.left() + icon + 4));
    const QPointer<QAbstractItemView> shown(&view);
    editor_ = new NameEditor(view, cell, name, [this, folder, name, isFolder, shown](const QString& typed) {
        // A share that does not answer within the wait: the field closes,
        // and the answer is told as it comes.
        const auto moves = std::make_shared<std::unique_ptr<PersonMoved>>();
        const BoundedWrite::Started started = writes_->run(
            {entryPath(folder, name), entryPath(folder, typed)}, kWriteWaitMs,
            [folder, name, typed, isFolder] {
                const QString why = renameEntry(folder, name, typed);
                // Not found by a name listed with bytes that are not UTF-8: said so, not as missing.
                const QFileInfo from(entryPath(folder, name));  // a link pointing nowhere is not listed
                return !why.isEmpty() && mayBeUnnamed(name) && !from.exists()
                           ? unnamedRefusal(name, isFolder, QStringLiteral("renamed"))
                           : why;
            },
            [this, folder, name, typed, shown, moves](const QString& why) {
                const bool moved = *moves && (*moves)->moved();
                moves->reset();
                renamedLate(shown, folder, name, typed, why, moved);
            });
        if (started.busy) {
            refuseWriting(name);
            return false;
        }
        if (!started.answer) {
            if (shown)
                *moves = std::make_unique<PersonMoved>(*shown->selectionModel(), onEntry(typed, name));
            return true;
        }
        if (!started.answer->isEmpty()) {
            refuse(*started.answer);
            return false;
        }
        // The entry stays the current one under its new name.
        if (shown) whenListed(*shown, typed, false, name);
        return true;
    });
    if (!typed.isEmpty() && editor_->field()) {
        editor_->field()->setText(typed);
        editor_->field()->selectAll();
    }
}

bool FilesMenu::editing() const { return editor_ && editor_->field(); }

bool FilesMenu::stillShows(const QPointer<QAbstractItemView>& view, const QString& folder) const {
    return view && dialog_.isVisible() && model_.folder() == folder;
}

void FilesMenu::renamedLate(const QPointer<QAbstractItemView>& view, const QString& folder, const QString& from,
                            const QString& to, const QString& why, bool personMoved) {
    if (!why.isEmpty()) {
        refuse(why);
        // The name as typed, back in its field, where the entry still shows
        // and no other name is being edited: as a refusal in time keeps it.
        if (!stillShows(view, folder) || editing()) return;
        const int row = model_.rowOfName(from);
        if (row >= 0) rename(*view, model_.index(row, 0), to);
        return;
    }
    if (!stillShows(view, folder)) return;
    // Carried on under its new name, unless the person went on to another
    // (not where the listing, showing the rename first, moved the row on).
    const FolderEntry* current = model_.entryAt(view->currentIndex().row());
    if (!current || !personMoved || current->name == from || current->name == to) whenListed(*view, to, false, from);
}

void FilesMenu::remove(const QModelIndex& index) {
    const FolderEntry* entry = model_.entryAt(index.row());
    if (!entry) return;
    const QString path = model_.pathAt(index.row());
    const QString name = entry->name;
    const bool folder = entry->isFolder() && !entry->link;
    const bool link = entry->link;
    if (writes_->writing(path)) {
        refuseWriting(name);
        return;
    }
    // Whether it is write protected is asked of the file system on a look's
    // thread, the question put as it answers (not once the dialog closed).
    questions_->run(kWriteWaitMs, [this, path, name, folder, link] {
        const QFileInfo info(path);
        const bool writable = link || info.isWritable();
        // A name listed with bytes that are not UTF-8 is shown with "\uFFFD"
        // in their place, and no entry has the name shown: said so, where
        // it was asked of as write protected and then not found.
        const bool unnamed = mayBeUnnamed(name) && !info.exists();
        return std::function<void()>([this, path, name, folder, writable, unnamed] {
            if (questions_->late() && !dialog_.isVisible()) return;
            if (unnamed)
                refuse(unnamedRefusal(name, folder, QStringLiteral("deleted")));
            else
                ask(path, name, folder, writable);
        });
    });
}

void FilesMenu::ask(const QString& path, const QString& name, bool folder, bool writable) {
    const QString question = !writable
                                 ? QStringLiteral("'%1' is write protected.\nDo you want to delete it anyway?").arg(name)
                                 : QStringLiteral("Are you sure you want to delete '%1'?").arg(name);
    // Fitted as the dialog's other warnings: a name no line holds is cut in
    // its middle, the whole question in the details.
    if (Messages::warningOver(&dialog_, QStringLiteral("Delete"), question, QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) != QMessageBox::Yes)
        return;
    const BoundedWrite::Started started = writes_->run(
        {path}, kWriteWaitMs, [path, folder] { return deleteEntry(path, folder); },
        [this](const QString& why) {
            if (!why.isEmpty()) refuse(why);
        });
    if (started.busy) refuseWriting(name);
    else if (started.answer && !started.answer->isEmpty()) refuse(*started.answer);
}

void FilesMenu::newFolder(QAbstractItemView& view) {
    const QString folder = model_.folder();
    // The free name is found and the folder made on the write's thread; a
    // second New Folder there waits for the first.
    const auto made = std::make_shared<QString>();
    const QPointer<QAbstractItemView> shown(&view);
    const BoundedWrite::Started started = writes_->run(
        {folder + QStringLiteral("\n(new folder)")}, kWriteWaitMs,
        [folder, made] {
            *made = newFolderName(folder);
            return makeFolder(folder, *made);
        },
        [this, folder, made, shown](const QString& why) {
            if (!why.isEmpty()) {
                refuse(why);
                return;
            }
            // Its name opened for editing once listed, unless the dialog
            // went elsewhere or another name is being edited meanwhile.
            if (stillShows(shown, folder) && !editing()) whenListed(*shown, *made, true);
        });
    if (started.busy) {
        refuse(QStringLiteral("A new folder is still being made in \"%1\": the folder has not answered yet.\n"
                              "Please try again once it answers.")
                   .arg(folder));
        return;
    }
    if (!started.answer) return;
    if (!started.answer->isEmpty()) {
        refuse(*started.answer);
        return;
    }
    whenListed(view, *made, true);
}

std::function<bool(const QModelIndex&)> FilesMenu::onEntry(const QString& name, const QString& was) const {
    return [this, name, was](const QModelIndex& at) {
        const FolderEntry* entry = model_.entryAt(at.row());
        return entry && (entry->name == name || (!was.isEmpty() && entry->name == was));
    };
}

void FilesMenu::whenListed(QAbstractItemView& view, const QString& name, bool edit, const QString& was) {
    disconnect(waiting_);
    carrying_.reset();
    const QString folder = model_.folder();
    const QPointer<QAbstractItemView> shown(&view);
    // A renamed entry's listing may come well after its answer (a share's
    // listing is slow): a person who went on to another row meanwhile keeps
    // it, as one who moved before the answer does.
    if (!edit) carrying_ = std::make_shared<PersonMoved>(*view.selectionModel(), onEntry(name, was));
    const auto tryEdit = [this, shown, name, folder, edit, carrying = std::weak_ptr<PersonMoved>(carrying_)] {
        const std::shared_ptr<PersonMoved> moves = carrying.lock();
        if (!shown || model_.folder() != folder || (moves && moves->moved())) {
            disconnect(waiting_);
            carrying_.reset();
            return;
        }
        const int row = model_.rowOfName(name);
        if (row < 0) return;
        disconnect(waiting_);
        carrying_.reset();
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
