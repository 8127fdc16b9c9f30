// The program's file dialogs list a folder without opening any of its files:
// a file's icon and type come from its name, so that a folder of devices,
// pipes and kernel files (/proc) never holds the program up.
#include <gtest/gtest.h>

#include <QFileSystemModel>
#include <QLineEdit>
#include <QTest>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "platform/file_name_kinds.h"
#include "platform/message_dialogs.h"
#include "support/dialog_keys.h"
#include "support/temp_files.h"

namespace {

using Build = std::function<std::unique_ptr<QFileDialog>(const Messages::Request&)>;

struct DialogCase {
    const char* name;
    Messages::Kind kind;
    Build build;
    bool listsFiles;  // the folder dialog lists folders only
};

const DialogCase kDialogs[] = {
    {"open", Messages::Kind::OpenFile, Messages::buildOpenDialog, true},
    {"save", Messages::Kind::SaveFile, Messages::buildSaveDialog, true},
    {"folder", Messages::Kind::ChooseFolder, Messages::buildFolderDialog, false},
};

std::unique_ptr<QFileDialog> build(const DialogCase& c, const std::string& folder) {
    Messages::Request r;
    r.kind = c.kind;
    r.title = c.name;
    r.directory = folder;
    if (c.kind == Messages::Kind::SaveFile) r.fileName = "Report.txt";
    return c.build(r);
}

// Whether the dialog's listing has the entry with its type: the point where
// the kind of the file was judged.
bool listedWithType(QFileDialog& dialog, const QString& path) {
    for (QFileSystemModel* model : dialog.findChildren<QFileSystemModel*>()) {
        const QModelIndex at = model->index(path);
        if (at.isValid() && !model->type(at).isEmpty()) return true;
    }
    return false;
}

// The names of the folder's files that were opened since the last call.
class Opens {
public:
    explicit Opens(const std::string& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ >= 0) inotify_add_watch(fd_, folder.c_str(), IN_OPEN | IN_ACCESS);
    }
    ~Opens() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool watching() const { return fd_ >= 0; }
    std::set<std::string> files() {
        std::set<std::string> names;
        alignas(inotify_event) char buffer[8192];
        for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;)
            for (char* p = buffer; p < buffer + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                if (e->len > 0 && !(e->mask & IN_ISDIR)) names.insert(e->name);
                p += sizeof(inotify_event) + e->len;
            }
        return names;
    }

private:
    int fd_;
};

// A pipe without a writer: whoever opens it to read waits until a writer
// comes. The sentinel is that writer: it notes an open and lets it go on.
class PipeSentinel {
public:
    explicit PipeSentinel(std::string path) : path_(std::move(path)) {
        thread_ = std::thread([this] {
            while (!done_) {
                const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    opened_ = true;
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    ~PipeSentinel() {
        done_ = true;
        thread_.join();
    }
    bool opened() const { return opened_; }

private:
    std::string path_;
    std::atomic<bool> done_{false}, opened_{false};
    std::thread thread_;
};

// A frozen main thread cannot fail a test: past its time, this names the
// freeze and ends the run.
class FreezeWatch {
public:
    FreezeWatch(std::string what, std::chrono::seconds limit) {
        thread_ = std::thread([this, what = std::move(what), limit] {
            std::unique_lock<std::mutex> lock(mutex_);
            if (ended_.wait_for(lock, limit, [this] { return done_; })) return;
            std::fprintf(stderr, "FAILED: %s: the program froze\n", what.c_str());
            std::_Exit(1);
        });
    }
    ~FreezeWatch() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        ended_.notify_all();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::thread thread_;
};

// Mended fault: the dialogs read each listed file to choose its icon and
// type, on the program's main thread; a kernel file that blocks a read
// (/proc/kmsg) froze the program for good. A file without a telling name,
// a text file and a pipe are listed, each with its type, and none opened.
TEST(FileDialogKinds, EveryFileDialogListsAFolderWithoutOpeningItsFiles) {
    const TestSupport::TempDir folder;
    { std::ofstream(folder / "readings") << "CGATS.17\nNUMBER_OF_FIELDS 2\n"; }
    { std::ofstream(folder / "lamp.txt") << "380\t0.1\n"; }
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(folder / "sub");
    const QString base = QString::fromStdString(folder.path().string());

    PipeSentinel sentinel((folder / "pipe").string());
    for (const DialogCase& c : kDialogs) {
        Opens opens(folder.path().string());
        ASSERT_TRUE(opens.watching());
        const auto dialog = build(c, folder.path().string());
        dialog->show();
        const QStringList listed = c.listsFiles ? QStringList{"readings", "lamp.txt", "pipe", "sub"} : QStringList{"sub"};
        for (const QString& name : listed)
            EXPECT_TRUE(QTest::qWaitFor([&] { return listedWithType(*dialog, base + '/' + name); }, 30000))
                << c.name << " dialog: " << name.toStdString() << " never listed";
        dialog->hide();
        const std::set<std::string> opened = opens.files();
        EXPECT_TRUE(opened.empty()) << c.name << " dialog opened " << *opened.begin();
    }
    EXPECT_FALSE(sentinel.opened()) << "the pipe was opened";

    // The kinds as named: a folder, a text file by its extension, the others plain files.
    const Messages::FileNameKinds kinds;
    EXPECT_EQ(kinds.type(QFileInfo(base + "/sub")), "Folder");
    EXPECT_NE(kinds.type(QFileInfo(base + "/lamp.txt")), kinds.type(QFileInfo(base + "/readings")));
    EXPECT_FALSE(kinds.icon(QFileInfo(base + "/pipe")).isNull());
}

// Each file dialog opened on /proc, as a program run as root for an
// instrument's USB access meets it, lists it, takes a typed path there and
// closes by Escape, answering each key.
TEST(FileDialogKinds, EveryFileDialogOnProcAnswersItsKeys) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may read /proc/kmsg, the kernel file that blocks a read";
    if (!QFileInfo(QStringLiteral("/proc/kmsg")).exists()) GTEST_SKIP() << "no /proc/kmsg on this system";
    for (const DialogCase& c : kDialogs) {
        const FreezeWatch watch(std::string(c.name) + " dialog on /proc", std::chrono::seconds(60));
        const auto dialog = build(c, "/proc");
        dialog->show();
        dialog->activateWindow();
        if (c.listsFiles)
            EXPECT_TRUE(QTest::qWaitFor([&] { return listedWithType(*dialog, QStringLiteral("/proc/kmsg")); }, 30000))
                << c.name << " dialog: kmsg never listed";
        ASSERT_TRUE(TestSupport::waitForKeys(*dialog)) << c.name;
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr) << c.name;
        name->setFocus();
        name->clear();
        QTest::keyClicks(name, QStringLiteral("/proc/km"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return name->text() == QLatin1String("/proc/km"); }, 1000)) << c.name;
        ASSERT_TRUE(TestSupport::pressInDialog(*dialog, Qt::Key_Escape)) << c.name;
        // A completer's list takes the first Escape; the second closes the dialog.
        if (dialog->isVisible()) TestSupport::pressInDialog(*dialog, Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }, 1000)) << c.name << " dialog stayed open";
    }
}

}  // namespace
