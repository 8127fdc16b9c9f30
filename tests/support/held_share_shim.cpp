// Preloaded into a child process (LD_PRELOAD), it makes the folder
// VELQUOR_SHARE names (and everything under it) a share whose server may
// stop answering or answer late, as an NFS, SMB or sshfs server that goes
// away or is far: every look at a path there (stat, lstat, statx, access,
// opendir, by an absolute path or one from a folder's descriptor), and
// every write there (mkdir, rename, unlink, rmdir), waits
// velquorShareLateMs milliseconds, and while velquorShareStopped is set it
// waits until it is cleared (a look alone while velquorShareLooksStopped is). The process reads and sets these by dlsym; it
// also reads how many looks the main thread made there while the share was
// late or stopped
// (velquorShareMainLooks), the path of the first (velquorShareFirstMainLook),
// how many looks are held now (velquorShareHeldNow) and whether the main
// thread is held in one (velquorShareMainHeldNow). Every other call
// goes straight through to the C library.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "support/shim_calls.h"

extern "C" {
std::atomic<int> velquorShareStopped{0};
std::atomic<int> velquorShareLateMs{0};
std::atomic<int> velquorShareMainLooks{0};
std::atomic<int> velquorShareHeldNow{0};
std::atomic<int> velquorShareMainHeldNow{0};
// Set: the share answers the writes asked of it but holds every look (as
// velquorShareStopped does), so that a write's answer comes before any
// listing that would show it.
std::atomic<int> velquorShareLooksStopped{0};
// Set: a rename there that asks not to replace is refused as NFS, SMB and
// many FUSE shares refuse it (EINVAL), as they cannot be asked so.
std::atomic<int> velquorShareNoReplaceRefused{0};
char velquorShareFirstMainLook[4096] = {};
}

namespace {

bool onShare(const std::string& path) {
    const char* share = std::getenv("VELQUOR_SHARE");
    if (!share || !*share) return false;
    const size_t n = std::strlen(share);
    return path.compare(0, n, share) == 0 && (path.size() == n || path[n] == '/');
}

// The look at path waits as the share answers: late, or not while stopped.
// (A path may be null or empty with AT_EMPTY_PATH: a look at the descriptor.)
__attribute__((noinline)) void look(int dirfd, const char* path, bool write = false) {
    if (!path || !*path) return;
    const auto holds = [write] { return velquorShareStopped.load() || (!write && velquorShareLooksStopped.load()); };
    const int late = velquorShareLateMs.load(), stopped = holds();
    // A share that answers at once: the look goes through, uncounted.
    if (late == 0 && stopped == 0) return;
    const std::string whole = ShimCalls::absolute(dirfd, path);
    if (!onShare(whole)) return;
    const bool main = ::syscall(SYS_gettid) == ::getpid();
    if (main && velquorShareMainLooks.fetch_add(1) == 0)
        std::strncpy(velquorShareFirstMainLook, whole.c_str(), sizeof velquorShareFirstMainLook - 1);
    ++velquorShareHeldNow;
    if (main) ++velquorShareMainHeldNow;
    if (late > 0) ::usleep(useconds_t(late) * 1000);
    while (holds()) ::usleep(2000);
    if (main) --velquorShareMainHeldNow;
    --velquorShareHeldNow;
}

}  // namespace

extern "C" int stat(const char* path, struct stat* st) {
    look(AT_FDCWD, path);
    return ShimCalls::real<int(const char*, struct stat*)>("stat")(path, st);
}
extern "C" int stat64(const char* path, struct stat64* st) {
    look(AT_FDCWD, path);
    return ShimCalls::real<int(const char*, struct stat64*)>("stat64")(path, st);
}
extern "C" int lstat(const char* path, struct stat* st) {
    look(AT_FDCWD, path);
    return ShimCalls::real<int(const char*, struct stat*)>("lstat")(path, st);
}
extern "C" int lstat64(const char* path, struct stat64* st) {
    look(AT_FDCWD, path);
    return ShimCalls::real<int(const char*, struct stat64*)>("lstat64")(path, st);
}
extern "C" int fstatat(int dirfd, const char* path, struct stat* st, int flags) {
    look(dirfd, path);
    return ShimCalls::real<int(int, const char*, struct stat*, int)>("fstatat")(dirfd, path, st, flags);
}
extern "C" int fstatat64(int dirfd, const char* path, struct stat64* st, int flags) {
    look(dirfd, path);
    return ShimCalls::real<int(int, const char*, struct stat64*, int)>("fstatat64")(dirfd, path, st, flags);
}
extern "C" int statx(int dirfd, const char* path, int flags, unsigned int mask, struct statx* st) {
    look(dirfd, path);
    return ShimCalls::real<int(int, const char*, int, unsigned int, struct statx*)>("statx")(dirfd, path, flags, mask, st);
}
extern "C" int access(const char* path, int how) {
    look(AT_FDCWD, path);
    return ShimCalls::real<int(const char*, int)>("access")(path, how);
}
extern "C" int faccessat(int dirfd, const char* path, int how, int flags) {
    look(dirfd, path);
    return ShimCalls::real<int(int, const char*, int, int)>("faccessat")(dirfd, path, how, flags);
}
extern "C" DIR* opendir(const char* path) {
    look(AT_FDCWD, path);
    return ShimCalls::real<DIR*(const char*)>("opendir")(path);
}

// The writes a file dialog asks of a share (a folder made, an entry renamed
// or deleted) wait as its looks do.
extern "C" int mkdir(const char* path, mode_t mode) {
    look(AT_FDCWD, path, true);
    return ShimCalls::real<int(const char*, mode_t)>("mkdir")(path, mode);
}
extern "C" int mkdirat(int dirfd, const char* path, mode_t mode) {
    look(dirfd, path, true);
    return ShimCalls::real<int(int, const char*, mode_t)>("mkdirat")(dirfd, path, mode);
}
extern "C" int rmdir(const char* path) {
    look(AT_FDCWD, path, true);
    return ShimCalls::real<int(const char*)>("rmdir")(path);
}
extern "C" int unlink(const char* path) {
    look(AT_FDCWD, path, true);
    return ShimCalls::real<int(const char*)>("unlink")(path);
}
extern "C" int unlinkat(int dirfd, const char* path, int flags) {
    look(dirfd, path, true);
    return ShimCalls::real<int(int, const char*, int)>("unlinkat")(dirfd, path, flags);
}
extern "C" int rename(const char* from, const char* to) {
    look(AT_FDCWD, from, true);
    return ShimCalls::real<int(const char*, const char*)>("rename")(from, to);
}
extern "C" int renameat(int fromfd, const char* from, int tofd, const char* to) {
    look(fromfd, from, true);
    return ShimCalls::real<int(int, const char*, int, const char*)>("renameat")(fromfd, from, tofd, to);
}
extern "C" int renameat2(int fromfd, const char* from, int tofd, const char* to, unsigned int flags) {
    look(fromfd, from, true);
    if ((flags & RENAME_NOREPLACE) && velquorShareNoReplaceRefused.load() && onShare(ShimCalls::absolute(fromfd, from))) {
        errno = EINVAL;
        return -1;
    }
    return ShimCalls::real<int(int, const char*, int, const char*, unsigned int)>("renameat2")(fromfd, from, tofd, to, flags);
}
