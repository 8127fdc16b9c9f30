#include "file_dialog/dropped_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <memory>

#include "app/desktop.h"
#include "file_dialog/bounded_look.h"

namespace FileDialog {

QStringList localPathsOf(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    QStringList paths;
    for (const QUrl& url : data->urls()) {
        // A URL of another machine's has no local path, and so names no folder.
        const QString path = url.toLocalFile();
        if (path.isEmpty()) return {};
        paths << path;
    }
    return paths;
}

QStringList foldersAmong(const QStringList& paths) {
    QStringList folders;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (path.isEmpty() || !info.isDir()) return {};
        const QString clean = QDir::cleanPath(info.absoluteFilePath());
        if (!folders.contains(clean)) folders << clean;
    }
    return folders;
}

DroppedFolders::DroppedFolders(QObject* parent) : QObject(parent), entering_(new BoundedLook(this)) {}

bool DroppedFolders::mayTake(const QStringList& paths, bool entering, int ms) {
    if (paths.isEmpty()) return false;
    // Looked at anew as a drag comes in, unless its look is still out (a
    // share that does not answer is not waited for again each time).
    if (paths != dragged_ || (entering && !entering_->waiting())) {
        dragged_ = paths;
        folders_.reset();
        entering_->run(ms, [this, paths] {
            const QStringList folders = foldersAmong(paths);
            return std::function<void()>([this, paths, folders] {
                if (paths == dragged_) folders_ = folders;
            });
        });
    }
    return !folders_ || !folders_->isEmpty();
}

bool DroppedFolders::drop(const QStringList& paths, int ms, std::function<void(const QStringList&)> put) {
    if (paths.isEmpty()) return false;
    // Each drop its own look: a later one never drops an earlier's answer.
    auto* look = new BoundedLook(this);
    const auto refused = std::make_shared<bool>(false);
    look->run(ms, [look, paths, put = std::move(put), refused] {
        const QStringList folders = foldersAmong(paths);
        return std::function<void()>([look, folders, put, refused] {
            look->deleteLater();
            if (!folders.isEmpty()) {
                put(folders);
                return;
            }
            // Told at once by the drop refused; said by the bell where late.
            if (look->late()) Desktop::beep();
            *refused = true;
        });
    });
    return !*refused;
}

}  // namespace FileDialog
