// The context menu of a file dialog's views and the keys that do what its
// rows do: "Rename" (and F2) opens the entry's name for editing in the view,
// "Delete" (and the Delete key) asks first and deletes it, "Show hidden
// files" shows or hides the dot files, "New Folder" makes one and opens its
// name. Opened by a right-click on the entry under the pointer, and by the
// Menu key or Shift+F10 on the current entry, on its first row. A refusal
// comes over the dialog, saying why, and changes nothing.
#pragma once
#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <functional>

#include "app/widgets/contextual_menu.h"

class QAbstractItemView;
class QDialog;
class QMenu;

namespace FileDialog {

class FolderModel;
class NameEditor;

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

    void rename(QAbstractItemView& view, const QModelIndex& index);
    void remove(const QModelIndex& index);
    void newFolder(QAbstractItemView& view);
    NameEditor* editor() const { return editor_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractItemView* viewOf(QObject* watched) const;
    void open(QAbstractItemView& view, const QModelIndex& at, QPoint local, ContextualMenu::OpenedBy by);
    bool fill(QMenu& menu, QAbstractItemView& view, const QModelIndex& at);
    void refuse(const QString& reason);
    // Makes the named entry the current one once the listing shows it, and
    // opens its name for editing where edit is true.
    void whenListed(QAbstractItemView& view, const QString& name, bool edit);

    QDialog& dialog_;
    FolderModel& model_;
    Hidden hidden_;
    QPointer<NameEditor> editor_;
    QMetaObject::Connection waiting_;  // for a new folder to be listed
    ContextualMenu::KeyPress menuKey_;
};

}  // namespace FileDialog
