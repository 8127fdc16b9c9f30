#include "file_dialog/folder_reading.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <QFile>
#include <cerrno>
#include <cstring>

namespace FileDialog {
namespace {

qint64 millisecondsOf(const struct stat& st) {
    return qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
}

FolderEntry::Kind kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return FolderEntry::Kind::Folder;
    if (S_ISREG(mode)) return FolderEntry::Kind::File;
    return FolderEntry::Kind::System;
}

}  // namespace

FolderReading::FolderReading(const QString& folder) {
    const QByteArray path = QFile::encodeName(folder);
    dir_ = opendir(path.constData());
    if (!dir_) failure_ = QString::fromLocal8Bit(std::strerror(errno));
}

FolderReading::~FolderReading() { close(); }

void FolderReading::close() {
    if (dir_) closedir(dir_);
    dir_ = nullptr;
}

std::vector<FolderEntry> FolderReading::next(size_t most) {
    std::vector<FolderEntry> read;
    if (!dir_) return read;
    read.reserve(most);
    const int fd = dirfd(dir_);
    while (read.size() < most) {
        errno = 0;
        const dirent* d = readdir(dir_);
        if (!d) {
            close();
            break;
        }
        if (std::strcmp(d->d_name, ".") == 0 || std::strcmp(d->d_name, "..") == 0) continue;
        FolderEntry entry;
        entry.name = QFile::decodeName(d->d_name);
        struct stat st {};
        if (fstatat(fd, d->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
            // Gone between the listing and the look: as the next look will say.
            continue;
        }
        if (S_ISLNK(st.st_mode)) {
            entry.link = true;
            if (fstatat(fd, d->d_name, &st, 0) != 0) {
                entry.kind = FolderEntry::Kind::BrokenLink;
                read.push_back(std::move(entry));
                continue;
            }
        }
        entry.kind = kindOf(st.st_mode);
        entry.size = entry.kind == FolderEntry::Kind::Folder ? 0 : qint64(st.st_size);
        entry.modified = millisecondsOf(st);
        read.push_back(std::move(entry));
    }
    return read;
}

}  // namespace FileDialog
