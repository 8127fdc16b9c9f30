#include "file_dialog/place_looks.h"

#include <QFile>
#include <QMetaObject>
#include <mutex>
#include <thread>

#include "platform/folder_look.h"

namespace FileDialog {

// What a look's thread shares with its asker: the asker while it lives,
// taken away under the lock as it goes, so that no answer is posted to it
// after.
struct PlaceLooks::Shared {
    std::mutex lock;
    PlaceLooks* asker = nullptr;
};

PlaceLooks::PlaceLooks(QObject* parent) : QObject(parent), shared_(std::make_shared<Shared>()) { shared_->asker = this; }

PlaceLooks::~PlaceLooks() {
    const std::lock_guard<std::mutex> hold(shared_->lock);
    shared_->asker = nullptr;
}

int PlaceLooks::goneOf(const QString& folder) const { return gone_.value(folder, -1); }

void PlaceLooks::look(const QString& folder) {
    if (const auto out = out_.find(folder); out != out_.end()) {
        *out = true;
        return;
    }
    start(folder);
}

void PlaceLooks::start(const QString& folder) {
    out_.insert(folder, false);
    // The thread holds only what it owns and the shared part: it may come
    // back after its asker, or the program, has ended.
    std::thread([shared = shared_, folder, path = QFile::encodeName(folder).toStdString()] {
        const bool gone = !Files::isFolder(path);
        const std::lock_guard<std::mutex> hold(shared->lock);
        if (PlaceLooks* asker = shared->asker)
            QMetaObject::invokeMethod(asker, [asker, folder, gone] { asker->take(folder, gone); }, Qt::QueuedConnection);
    }).detach();
}

void PlaceLooks::take(const QString& folder, bool gone) {
    gone_.insert(folder, gone ? 1 : 0);
    const bool again = out_.value(folder);
    out_.remove(folder);
    if (again) start(folder);
    emit answered(folder);
}

}  // namespace FileDialog
