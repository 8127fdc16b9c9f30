// The folders a drag onto a file dialog's side bar carries, looked at on
// threads of their own (bounded_look.h), so that a folder dragged from a
// share that no longer answers holds neither the drag nor the dialog. As a
// drag comes in its folders are looked at and waited for a short while (a
// local disk answers well within it): a drag of no folders is refused
// then, as it moves, where its look has answered so; one not yet answered
// is taken as it may be. A drop is looked at anew, each drop on its own:
// what it carries is put in as its look answers, or refused with the bell
// where it came late and carries no folder (nothing of it put in).
#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QMimeData;

namespace FileDialog {

class BoundedLook;

// The local paths a drag's URLs name, asking nothing of the file system;
// empty where any names none (another machine's).
QStringList localPathsOf(const QMimeData* data);
// Each path's folder, cleaned and absolute; empty where any is no folder
// that exists. Asks the file system: called on a look's thread.
QStringList foldersAmong(const QStringList& paths);

class DroppedFolders : public QObject {
public:
    explicit DroppedFolders(QObject* parent = nullptr);

    // A drag carrying paths comes in (entering: looked at, waited for ms)
    // or moves: false where they are known to be no folders.
    bool mayTake(const QStringList& paths, bool entering, int ms);
    // A drop of paths: put(folders) once they are known to be folders, at
    // once where the look answers within ms, else as it answers. False
    // where they were known within ms to be no folders (nothing put in).
    bool drop(const QStringList& paths, int ms, std::function<void(const QStringList& folders)> put);

private:
    BoundedLook* entering_ = nullptr;
    QStringList dragged_;                  // the paths of the drag in
    std::optional<QStringList> folders_;   // what its look said of them
};

}  // namespace FileDialog
