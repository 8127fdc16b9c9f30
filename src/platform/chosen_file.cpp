#include "platform/chosen_file.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace Files {
namespace {

using Why = ReadRefused::Why;

ReadRefused systemRefusal(Why why, const char* action, int number) {
    return ReadRefused(why, number, std::string("cannot be ") + action + ": " + std::strerror(number));
}

// A folder carries the system's number for it, as a read of it gives.
ReadRefused notRegular(mode_t mode) {
    return ReadRefused(Why::NotRegular, S_ISDIR(mode) ? EISDIR : 0, "is not a regular file");
}

ReadRefused tooLarge(std::int64_t limit) {
    return ReadRefused(Why::TooLarge, 0, "is larger than " + std::to_string(limit) + " bytes");
}

constexpr std::uint32_t kConfigFsMagic = 0x62656570;  // configfs, not in the kernel's header

// The file systems whose files the kernel makes as they are read: their
// sizes (0, 4096) are no lengths, and some files wait for the system's
// next event (/proc/kmsg, a trace pipe). No measurement file lives there.
bool kernelMade(std::uint32_t type) {
    switch (type) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case SECURITYFS_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
    case BPF_FS_MAGIC:
    case PSTOREFS_MAGIC:
    case EFIVARFS_MAGIC:
    case BINFMTFS_MAGIC:
    case kConfigFsMagic:
        return true;
    default:
        return false;
    }
}

ReadRefused systemFile() { return ReadRefused(Why::SystemFile, 0, "is a file that the system makes as it is read"); }

}  // namespace

ChosenFile::ChosenFile(const std::filesystem::path& path, std::int64_t limit) : limit_(limit) {
    // The kind first, from the name: a named pipe's or a device's open may
    // wait, or act on the device; a kernel file is not even opened.
    struct stat named {};
    if (::stat(path.c_str(), &named) != 0) throw systemRefusal(Why::CannotOpen, "opened", errno);
    if (!S_ISREG(named.st_mode)) throw notRegular(named.st_mode);
    struct statfs system {};
    if (::statfs(path.c_str(), &system) == 0 && kernelMade(static_cast<std::uint32_t>(system.f_type))) throw systemFile();
    // Opened without waiting, and judged again by what was opened (the
    // name may have changed hands since).
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) throw systemRefusal(Why::CannotOpen, "opened", errno);
    const auto refuse = [this](const ReadRefused& why) {
        ::close(fd_);
        throw why;
    };
    struct stat opened {};
    if (::fstat(fd_, &opened) != 0 || ::fstatfs(fd_, &system) != 0) refuse(systemRefusal(Why::CannotRead, "read", errno));
    if (!S_ISREG(opened.st_mode)) refuse(notRegular(opened.st_mode));
    if (kernelMade(static_cast<std::uint32_t>(system.f_type))) refuse(systemFile());
    if (opened.st_size > limit) refuse(tooLarge(limit));
    size_ = std::uint64_t(opened.st_size);
}

ChosenFile::~ChosenFile() {
    if (fd_ >= 0) ::close(fd_);
}

void ChosenFile::read(const Take& take, const Between& between) {
    char piece[kPiece];
    readInto([&piece](std::size_t) { return piece; },
             [&piece, &take](std::size_t got) { take(std::string_view(piece, got)); }, between);
}

void ChosenFile::readInto(const Room& room, const Took& took, const Between& between) {
    std::uint64_t done = 0;
    for (;;) {
        if (between) between(done, size_);
        const ssize_t n = ::read(fd_, room(kPiece), kPiece);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            throw ReadRefused(Why::NoAnswer, errno, "does not answer a read at once");
        if (n < 0) throw systemRefusal(Why::CannotRead, "read", errno);
        if (n == 0) return;
        done += std::uint64_t(n);
        if (done > std::uint64_t(limit_)) throw tooLarge(limit_);
        took(std::size_t(n));
    }
}

std::string ChosenFile::readAll(const Between& between) {
    std::string bytes;
    bytes.reserve(std::size_t(size_));
    read([&bytes](std::string_view piece) { bytes.append(piece); }, between);
    return bytes;
}

}  // namespace Files
