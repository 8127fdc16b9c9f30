// Test helpers for files and the environment: a temporary folder removed at
// the end, an environment variable set for one scope, and whole-file text.
// A run that ends early (an abort, a kill at its time limit) leaves nothing
// behind either: a sweeper, a process of its own, removes what it had made.
#pragma once
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace TestSupport {

namespace detail {
// Never destroyed, like the lists below: a TempDir held by a static (made
// at a test's first need) is removed after the other statics have gone.
inline std::mutex& liveFoldersLock() {
    static auto* m = new std::mutex;
    return *m;
}
// The folders of the TempDirs alive, with the process that made each (a
// forked child holds its parent's too, which are not its own).
inline std::map<std::filesystem::path, pid_t>& liveFolders() {
    static auto* folders = new std::map<std::filesystem::path, pid_t>;
    return *folders;
}
// Removes a folder and all it holds, also when a test took away its
// permissions (of the folders inside it too).
inline void removeFolder(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ec);
    if (fs::remove_all(folder, ec) != static_cast<std::uintmax_t>(-1) && !ec) return;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_directory(ec) && !it->is_symlink(ec))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(folder, ec);
}

// The end of a sweeper's pipe that this process writes to (-1 while none
// runs), and the process whose sweeper it is: a forked child tells its
// parent's sweeper, unless it starts one of its own.
struct SweeperPipe {
    int fd = -1;
    pid_t owner = 0;
};
inline SweeperPipe& sweeperPipe() {
    static SweeperPipe pipe;
    return pipe;
}

// Tells the sweeper a folder made ('+') or removed ('-'): one record, the
// mark, the path and a null byte, written whole (a pipe takes up to
// PIPE_BUF bytes at once) so that the processes sharing the pipe (this one's
// forked children) never mix theirs.
inline void tellSweeper(char mark, const std::filesystem::path& folder) {
    const int fd = sweeperPipe().fd;
    if (fd < 0) return;
    std::string record = mark + folder.native();
    record.push_back('\0');
    if (record.size() > PIPE_BUF) return;
    ssize_t n;
    do n = ::write(fd, record.data(), record.size());
    while (n < 0 && errno == EINTR);
}

// Whether the process has ended (gone, or a zombie that nobody reaped yet):
// by then the children it asked to end with it have been sent their signal.
inline bool ended(pid_t process) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", int(process));
    std::ifstream stat(path);
    std::string line;
    if (!std::getline(stat, line)) return true;
    const std::size_t close = line.rfind(')');
    return close == std::string::npos || close + 2 >= line.size() || line[close + 2] == 'Z' || line[close + 2] == 'X';
}

// The sweeper's whole life: it reads the records until every copy of the
// pipe's other end has closed (this run has ended, however it ended), then,
// once the run has ended, removes the folders made and not removed; and
// again a moment later, for what a child killed with the run was writing
// as it went.
[[noreturn]] inline void sweep(int records, pid_t run) {
    std::set<std::filesystem::path> made;
    std::string pending;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(records, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        pending.append(buffer, std::size_t(n));
        for (std::size_t end; (end = pending.find('\0')) != std::string::npos; pending.erase(0, end + 1)) {
            const std::filesystem::path folder = pending.substr(1, end - 1);
            if (pending[0] == '+') made.insert(folder);
            else made.erase(folder);
        }
    }
    for (int i = 0; i < 500 && !ended(run); ++i) ::usleep(20000);
    for (const std::filesystem::path& folder : made) removeFolder(folder);
    ::sleep(1);
    for (const std::filesystem::path& folder : made) removeFolder(folder);
    ::_exit(0);
}
}  // namespace detail

// Starts this process's sweeper (once; the run's main does, through its
// RunHome, while the process has no other thread). It is no child of the
// run, in a session of its own, holding none of the run's files: a kill of
// the run's process group or a wait for the run's children meets it not,
// and the output the test runner reads closes with the run.
inline void startSweeper() {
    detail::SweeperPipe& current = detail::sweeperPipe();
    if (current.fd >= 0 && current.owner == ::getpid()) return;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return;
    const pid_t run = ::getpid();
    const pid_t middle = ::fork();
    if (middle == 0) {
        if (::fork() == 0) {
            ::setsid();
            if (::chdir("/") != 0) ::_exit(1);
            for (const int signal : {SIGINT, SIGHUP, SIGTERM, SIGQUIT, SIGPIPE}) ::signal(signal, SIG_IGN);
            const int null = ::open("/dev/null", O_RDWR);
            for (const int fd : {0, 1, 2}) ::dup2(null, fd);
            ::dup2(fds[0], 3);
            ::close_range(4, ~0U, 0);
            detail::sweep(3, run);
        }
        ::_exit(0);
    }
    ::close(fds[0]);
    if (middle < 0) {
        ::close(fds[1]);
        return;
    }
    ::waitpid(middle, nullptr, 0);
    if (current.fd >= 0) ::close(current.fd);  // the parent's
    current = {fds[1], ::getpid()};
}

namespace detail {

// The runtime folders made for homes (runtimeFolderOf), by home, with the
// process that made each.
struct RuntimeFolder {
    std::filesystem::path folder;
    pid_t maker;
};
// Never destroyed, so that a TempDir that outlives the other statics finds
// it; those whose home was no TempDir go as the process ends.
inline std::map<std::filesystem::path, RuntimeFolder>& runtimeFolders() {
    static auto* folders = [] {
        auto* made = new std::map<std::filesystem::path, RuntimeFolder>;
        std::atexit([] {
            for (const auto& [home, r] : runtimeFolders())
                if (r.maker == ::getpid()) {
                    removeFolder(r.folder);
                    tellSweeper('-', r.folder);
                }
        });
        return made;
    }();
    return *folders;
}

// Removes the runtime folders made for the home and for homes inside it.
inline void removeRuntimeFoldersIn(const std::filesystem::path& home) {
    const std::lock_guard<std::mutex> lock(liveFoldersLock());
    auto& folders = runtimeFolders();
    for (auto it = folders.begin(); it != folders.end();) {
        const auto [end, _] = std::mismatch(home.begin(), home.end(), it->first.begin(), it->first.end());
        if (end != home.end() || it->second.maker != ::getpid()) {
            ++it;
            continue;
        }
        removeFolder(it->second.folder);
        tellSweeper('-', it->second.folder);
        it = folders.erase(it);
    }
}
}  // namespace detail

// The places a test's temporary folder may go, in turn: the temporary
// folder (TMPDIR, as given, also where it is no folder: its reason is told),
// then /tmp, /var/tmp and /dev/shm, each once.
inline std::vector<std::filesystem::path> temporaryPlaces() {
    namespace fs = std::filesystem;
    std::vector<fs::path> places;
    const char* tmpdir = std::getenv("TMPDIR");
    places.push_back(tmpdir && *tmpdir ? fs::path(tmpdir) : fs::path("/tmp"));
    for (const char* p : {"/tmp", "/var/tmp", "/dev/shm"})
        if (std::find_if(places.begin(), places.end(), [p](const fs::path& q) {
                std::error_code e;
                return q == p || fs::equivalent(q, p, e);
            }) == places.end())
            places.push_back(p);
    return places;
}

// What another program asks of a folder a test hands to it.
struct FolderNeed {
    std::size_t longest = 0;      // bytes in its path at most (0: any length)
    bool printableAscii = false;  // nothing beyond printable ASCII (a program reading it as Latin-1)
    // A ':' is refused always: a search path parts at it, and the AT-SPI
    // bus launcher turns it into '_' as it names its socket, which then
    // lies in a folder that does not exist.
};

// Why the folder does not take what is asked of it; "" when it does. It is
// written to, as a test will (a folder made there and removed), so that a
// read-only or full file system, or one the user may not write, says so.
inline std::string whyFolderRefuses(const std::filesystem::path& folder, const FolderNeed& need) {
    const std::string& path = folder.native();
    if (path.empty() || path.front() != '/') return "is no absolute path";
    if (path.find(':') != std::string::npos) return "holds a ':'";
    if (need.printableAscii)
        for (const unsigned char c : path)
            if (c < 0x20 || c > 0x7e) return "holds a character beyond printable ASCII";
    if (need.longest && path.size() > need.longest)
        return "is " + std::to_string(path.size()) + " bytes long, over " + std::to_string(need.longest);
    std::string probe = (folder / ".velquor-probe-XXXXXX").string();
    if (!::mkdtemp(probe.data())) return std::string("cannot be written: ") + strerror(errno);
    ::rmdir(probe.c_str());
    return {};
}

// The first of the places that takes what is asked; where none does, an
// error that gives each place's reason.
inline std::filesystem::path firstFolderTaking(const std::vector<std::filesystem::path>& places,
                                               const FolderNeed& need, const std::string& use) {
    std::string reasons;
    for (const std::filesystem::path& place : places) {
        const std::string why = whyFolderRefuses(place, need);
        if (why.empty()) return place;
        reasons += "\n  " + place.string() + " " + why;
    }
    throw std::runtime_error("no folder takes " + use + ":" + reasons);
}

// A local socket's path holds at most 107 bytes. A folder for sockets (and
// for a few folders below it, "velquor-<uid>" and the program's socket name
// of 40 characters in it, or the AT-SPI bus's "at-spi/bus_<display>")
// goes to the first temporary place whose path is short enough and holds
// no ':', so that a long TMPDIR, or one named for a CI job ("build:42"),
// leaves the sockets room and a name their programs take.
inline std::filesystem::path socketsBase() {
    return firstFolderTaking(temporaryPlaces(), {.longest = 28}, "the tests' sockets");
}

// A temporary folder for a path that a program reads as Latin-1 or parts
// at colons (Qt's platform options, such as the offscreen platform's
// configuration file): the first temporary place whose path is printable
// ASCII without a colon.
inline std::filesystem::path plainTempBase() {
    return firstFolderTaking(temporaryPlaces(), {.printableAscii = true}, "a path read as Latin-1");
}

// A fresh folder under the system's temporary folder, removed at the end
// (also when a test took away its permissions). One for sockets goes under
// socketsBase() instead.
class TempDir {
public:
    enum Use { Files, Sockets };
    explicit TempDir(Use use = Files)
        : TempDir(use == Sockets ? socketsBase() : std::filesystem::temp_directory_path()) {}
    // One in the folder given (a place that runs programs, program_places.h).
    explicit TempDir(const std::filesystem::path& under) {
        std::string pattern = (under / "velquor-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp " + pattern + ": " + strerror(errno));
        path_ = pattern;
        detail::tellSweeper('+', path_);
        const std::lock_guard<std::mutex> lock(detail::liveFoldersLock());
        detail::liveFolders().emplace(path_, ::getpid());
    }
    ~TempDir() {
        detail::removeFolder(path_);
        detail::tellSweeper('-', path_);
        detail::removeRuntimeFoldersIn(path_);
        const std::lock_guard<std::mutex> lock(detail::liveFoldersLock());
        detail::liveFolders().erase(path_);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// The runtime folder (XDG_RUNTIME_DIR, where the program's hand-over socket
// lies) of a home that a test starts the program on: a private folder for
// sockets, the same for every start on that home, made at its first use and
// removed with the home's TempDir (or as the run ends).
inline std::filesystem::path runtimeFolderOf(const std::filesystem::path& home) {
    {
        const std::lock_guard<std::mutex> lock(detail::liveFoldersLock());
        const auto it = detail::runtimeFolders().find(home);
        if (it != detail::runtimeFolders().end()) return it->second.folder;
    }
    std::string pattern = (socketsBase() / "velquor-rt-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp " + pattern + ": " + strerror(errno));
    detail::tellSweeper('+', pattern);
    const std::lock_guard<std::mutex> lock(detail::liveFoldersLock());
    detail::runtimeFolders().emplace(home, detail::RuntimeFolder{pattern, ::getpid()});
    return pattern;
}

// Sets (or, with no value, clears) an environment variable while it lives.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_.c_str(), old_->c_str(), 1);
        else unsetenv(name_.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

inline std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Removes the folders of every TempDir that this process made and that is
// still alive: for a process that ends without running destructors (a check
// in a fresh process).
inline void removeLiveTempDirs() {
    const std::lock_guard<std::mutex> lock(detail::liveFoldersLock());
    for (auto it = detail::liveFolders().begin(); it != detail::liveFolders().end();) {
        if (it->second != ::getpid()) {
            ++it;
            continue;
        }
        detail::removeFolder(it->first);
        detail::tellSweeper('-', it->first);
        it = detail::liveFolders().erase(it);
    }
    for (auto it = detail::runtimeFolders().begin(); it != detail::runtimeFolders().end();) {
        if (it->second.maker != ::getpid()) {
            ++it;
            continue;
        }
        detail::removeFolder(it->second.folder);
        detail::tellSweeper('-', it->second.folder);
        it = detail::runtimeFolders().erase(it);
    }
}

// Writes the whole text, making the folder first. Every step is checked: a
// folder that cannot be made or a file that cannot be written whole (a full
// disk, no permission) fails the test with the path and the system's reason,
// so that it is never taken for the program's failure to read the file.
// Returns whether the file was written.
inline bool writeFile(const std::filesystem::path& p, const std::string& text) {
    const auto failed = [&p](const std::string& what, int error) {
        ADD_FAILURE() << "the test's file " << p.string() << " could not be written: " << what << ": "
                      << std::generic_category().message(error);
        return false;
    };
    std::error_code ec;
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    if (ec) return failed("making its folder " + p.parent_path().string(), ec.value());
    const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return failed("open", errno);
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : EIO;
            ::close(fd);
            return failed("write after " + std::to_string(done) + " of " + std::to_string(text.size()) + " bytes",
                          error);
        }
        done += std::size_t(n);
    }
    if (::close(fd) != 0) return failed("close", errno);
    return true;
}

}  // namespace TestSupport
