#include "platform/folder_look.h"

#include <sys/stat.h>

#include <QFile>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

namespace Files {

bool isFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

namespace {

// The folders whose look is out and has not answered: a second look at one
// is not waited for (a share that holds the first holds it too), so that a
// dialog's caller and the dialog, each looking at its start folder, wait
// once between them.
struct Out {
    std::mutex lock;
    std::set<std::string> paths;
};

Out& out() {
    static Out& o = *new Out;  // never destroyed: a look may answer as the program ends
    return o;
}

}  // namespace

std::optional<bool> folderThereWithin(const QString& folder, int ms) {
    struct Answer {
        std::mutex lock;
        std::condition_variable came;
        std::optional<bool> there;
    };
    std::string path = QFile::encodeName(folder).toStdString();
    {
        const std::lock_guard<std::mutex> hold(out().lock);
        if (!out().paths.insert(path).second) return std::nullopt;
    }
    const auto answer = std::make_shared<Answer>();
    std::thread([answer, path = std::move(path)] {
        const bool there = isFolder(path);
        {
            const std::lock_guard<std::mutex> hold(out().lock);
            out().paths.erase(path);
        }
        const std::lock_guard<std::mutex> hold(answer->lock);
        answer->there = there;
        answer->came.notify_all();
    }).detach();
    std::unique_lock<std::mutex> hold(answer->lock);
    answer->came.wait_for(hold, std::chrono::milliseconds(ms), [&] { return answer->there.has_value(); });
    return answer->there;
}

bool knownNoFolder(const QString& folder) { return !folderThereWithin(folder, kStartFolderLookMs).value_or(true); }

}  // namespace Files
