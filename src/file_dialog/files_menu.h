// The context menu of a file dialog's views and the keys that do what its
// rows do: "Rename" (and F2) opens the entry's name for editing in the view,
// "Delete" (and the Delete key) asks first and deletes it, "Show hidden
// files" shows or hides the dot files, "New Folder" makes one and opens its
// name. Opened by a right-click on the entry under the pointer, and by the
// Menu key or Shift+F10 on the current entry, on its first row. A refusal
// comes over the dialog, saying why, and changes nothing. Each change is
// made on a thread of its own (bounded_write.h), so that a share that no
// longer answers holds only it: its answer is acted on as it comes, a new
// folder's name opened once it is made and listed, and a refusal that
// comes after the dialog closed is told by the message service.
#pragma once
#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "app/widgets/contextual_menu.h"

class QAbstractItemView;
class QDialog;
class QMenu;

namespace FileDialog {

class BoundedLook;
class BoundedWrite;
class FolderModel;
class NameEditor;
class PersonMoved;

class FilesMenu : public QObject {
    Q_OBJECT
public:
    struct Hidden {
        std::function<bool()> shown;
        std::function<void(bool)> show;
    };
    FilesMenu(QDialog& dialog, FolderModel& model, Hidden hidden);

    // A view whose entries the menu acts on.
    void serve(QAbstractItemView& view);

    // typed: the name the field opens with, where not the entry's own.
    void rename(QAbstractItemView& view, const QModelIndex& index, const QString& typed = {});
    void remove(const QModelIndex& index);
    void newFolder(QAbstractItemView& view);
    NameEditor* editor() const { return editor_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractItemView* viewOf(QObject* watched) const;
    void open(QAbstractItemView& view, const QModelIndex& at, QPoint local, ContextualMenu::OpenedBy by);
    bool fill(QMenu& menu, QAbstractItemView& view, const QModelIndex& at);
    // Over the dialog, or by the message service where it has closed.
    void refuse(const QString& reason);
    // A second change asked of an entry whose last is still out.
    void refuseWriting(const QString& name);
    // Delete's question, and the delete where it is answered Yes.
    void ask(const QString& path, const QString& name, bool folder, bool writable);
    // A rename's answer that came after its field closed; personMoved: the
    // person's last move of the current row meanwhile took it off the entry.
    void renamedLate(const QPointer<QAbstractItemView>& view, const QString& folder, const QString& from,
                     const QString& to, const QString& why, bool personMoved);
    // Whether the view is there and its dialog shows folder still.
    bool stillShows(const QPointer<QAbstractItemView>& view, const QString& folder) const;
    // Whether a name's field is open.
    bool editing() const;
    // Makes the named entry the current one once the listing shows it, and
    // opens its name for editing where edit is true. A renamed entry (was:
    // its old name) is carried so only where the person's last move
    // meanwhile left the current row on it, under either name.
    void whenListed(QAbstractItemView& view, const QString& name, bool edit, const QString& was = {});
    // Whether a row of the view shows the entry named name or was.
    std::function<bool(const QModelIndex&)> onEntry(const QString& name, const QString& was) const;

    QDialog& dialog_;
    FolderModel& model_;
    Hidden hidden_;
    QPointer<NameEditor> editor_;
    QMetaObject::Connection waiting_;  // for a new folder or a renamed entry to be listed
    std::shared_ptr<PersonMoved> carrying_;  // the person's moves while a renamed entry waits for it
    ContextualMenu::KeyPress menuKey_;
    BoundedWrite* writes_ = nullptr;     // the folders made, the entries renamed and deleted
    BoundedLook* questions_ = nullptr;   // Delete's look at whether the entry is write protected
};

}  // namespace FileDialog
