#include "platform/whole_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/random.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <system_error>

#include "platform/lasting.h"
#include "platform/text_utilities.h"

namespace fs = std::filesystem;

namespace Files {
namespace {

constexpr const char* kSuffix = ".tmp";

WriteError systemError(const std::string& action, const fs::path& p, int err) {
    return WriteError(action + " \"" + p.string() + "\": " + std::strerror(err), err);
}

std::uint64_t randomPart() {
    std::uint64_t r = 0;
    if (::getrandom(&r, sizeof r, GRND_NONBLOCK) == static_cast<ssize_t>(sizeof r)) return r;
    // No entropy yet: the clock and a counter still differ between attempts.
    static std::atomic<std::uint64_t> counter{0};
    const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return now * 0x9E3779B97F4A7C15ull + ++counter;
}

// The start of target's temporary names: its file name, cut so that a whole
// temporary name (".", a process id, "-", 16 digits, ".tmp") still fits the
// 255 bytes a file name may have when the target's own name nearly does.
std::string temporaryStem(const fs::path& target) {
    constexpr std::size_t kLongestSuffix = 1 + 10 + 1 + 16 + 4;
    return Text::cutUtf8(target.filename().string(), 255 - kLongestSuffix);
}

// "<stem>.<pid>-<16 hex digits>.tmp"
std::string temporaryName(const fs::path& target) {
    char hex[17];
    const std::uint64_t r = randomPart();
    for (int i = 0; i < 16; ++i) hex[i] = "0123456789abcdef"[(r >> (60 - 4 * i)) & 0xF];
    hex[16] = '\0';
    return temporaryStem(target) + "." + std::to_string(::getpid()) + "-" + hex + kSuffix;
}

// The process id in a temporary name of target; 0 for the fixed name of
// earlier builds; -1 when name is not one of target's temporary files.
long ownerOf(const fs::path& target, const std::string& name) {
    if (name == target.filename().string() + kSuffix) return 0;
    const std::string base = temporaryStem(target);
    const std::size_t suffix = std::strlen(kSuffix);
    if (name.size() < base.size() + 1 + suffix || name.compare(0, base.size() + 1, base + ".") != 0 ||
        name.compare(name.size() - suffix, suffix, kSuffix) != 0)
        return -1;
    const std::string_view middle(name.data() + base.size() + 1, name.size() - base.size() - 1 - suffix);
    const std::size_t dash = middle.find('-');
    if (dash == std::string_view::npos || middle.size() - dash - 1 != 16) return -1;
    for (char c : middle.substr(dash + 1))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return -1;
    long pid = 0;
    const auto r = std::from_chars(middle.data(), middle.data() + dash, pid);
    if (r.ec != std::errc() || r.ptr != middle.data() + dash || pid <= 0) return -1;
    return pid;
}

fs::path folderOf(const fs::path& target) {
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

bool running(long pid) {
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// Removes the temporary files of target whose writer no longer runs. Files
// of this process and of other running processes may be saves in progress.
void removeStrays(const fs::path& target) {
    std::error_code ec;
    fs::directory_iterator it(folderOf(target), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const long pid = ownerOf(target, name);
        if (pid < 0 || pid == ::getpid() || (pid > 0 && running(pid))) continue;
        std::error_code ignored;
        if (!it->is_directory(ignored)) ::unlink(it->path().c_str());
    }
}

// Creates a new temporary file beside target, of mode; a name that exists
// already is never reused.
int createTemporary(const fs::path& target, fs::path& tmp, mode_t mode) {
    for (int attempt = 0;; ++attempt) {
        tmp = folderOf(target) / temporaryName(target);
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) return fd;
        if (errno != EEXIST || attempt >= 16) throw systemError("Cannot create", tmp, errno);
    }
}

// Heard by every write, the preferences' at an exit without the event
// loop's end too, whenever the listener came: it lasts.
std::function<void(const fs::path&)>& written() {
    static Lasting<std::function<void(const fs::path&)>> told;
    return *told;
}

}  // namespace

std::string WriteError::reason() const {
    if (!said.empty()) return said;
    return number != 0 ? std::strerror(number) : std::string();
}

std::string specialFileKind(const fs::path& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0 || S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)) return {};
    if (S_ISFIFO(st.st_mode)) return "a named pipe";
    if (S_ISSOCK(st.st_mode)) return "a socket";
    return "a device";  // a character or block device, the only kinds left
}

std::string specialFileReason(const fs::path& target) {
    const std::string kind = specialFileKind(target);
    return kind.empty() ? std::string() : "It is " + kind + ", not a file";
}

void writeWhole(const fs::path& target, std::string_view bytes) {
    // A pipe would take the place of the file in the rename; nothing of it
    // is opened.
    if (const std::string why = specialFileReason(target); !why.empty())
        throw WriteError("Cannot replace \"" + target.string() + "\": " + why, 0, why);
    // A file replaced keeps its permission bits, which its temporary file
    // has from the start: the new bytes are never open to more readers.
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    fs::path tmp;
    const int fd = createTemporary(target, tmp, replacing ? 0600 : 0644);
    if (replacing) ::fchmod(fd, old.st_mode & 0777);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int err = n < 0 ? errno : EIO;
            ::close(fd);
            ::unlink(tmp.c_str());
            throw systemError("Cannot write", tmp, err);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        throw systemError("Cannot write", tmp, err);
    }
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        throw systemError("Cannot write", tmp, err);
    }
    if (::rename(tmp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        throw systemError("Cannot replace", target, err);
    }
    // Make the rename itself durable; a failure here loses nothing.
    if (const int dir = ::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    removeStrays(target);
    if (written()) written()(target);
}

void onWritten(std::function<void(const fs::path&)> told) { written() = std::move(told); }

}  // namespace Files
