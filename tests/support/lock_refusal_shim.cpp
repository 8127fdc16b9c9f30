// Preloaded into a child process (LD_PRELOAD), it makes the file system
// under VELQUOR_LOCKS_REFUSED_UNDER refuse locks as an NFS home does whose
// lock manager does not run: record locks (fcntl) and flock on files there
// fail with ENOLCK. Under VELQUOR_NO_NEW_FILES_UNDER it takes no new file or
// folder, as a full home or one over its quota: making one fails with
// ENOSPC, while the files there open as they are. Every other call goes
// through to the C library.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "support/shim_calls.h"

namespace {

bool refusedThere(int fd) {
    const char* folder = std::getenv("VELQUOR_LOCKS_REFUSED_UNDER");
    if (!folder || !*folder) return false;
    char link[64];
    char path[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, path, sizeof path - 1);
    if (n <= 0) return false;
    path[n] = '\0';
    return std::strncmp(path, folder, std::strlen(folder)) == 0;
}

bool isLock(int command) {
    return command == F_SETLK || command == F_SETLKW || command == F_GETLK || command == F_OFD_SETLK ||
           command == F_OFD_SETLKW || command == F_OFD_GETLK;
}

int passOn(int fd, int command, void* argument) {
    if (isLock(command) && refusedThere(fd)) {
        errno = ENOLCK;
        return -1;
    }
    using Fcntl = int (*)(int, int, ...);
    static const Fcntl real = reinterpret_cast<Fcntl>(::dlsym(RTLD_NEXT, "fcntl"));
    return real(fd, command, argument);
}

// A file or folder that would be made under the full folder.
bool newRefused(int dirfd, const char* path) {
    const char* folder = std::getenv("VELQUOR_NO_NEW_FILES_UNDER");
    if (!folder || !*folder || !path) return false;
    const std::string full = ShimCalls::absolute(dirfd, path);
    struct stat entry {};
    return full.compare(0, std::strlen(folder), folder) == 0 && ::stat(full.c_str(), &entry) != 0;
}

using ShimCalls::real;

int refuseNew() {
    errno = ENOSPC;
    return -1;
}

// An open that would make a file under the full folder.
bool refusedOpen(int dirfd, const char* path, int flags) {
    if (!(flags & O_CREAT) || !newRefused(dirfd, path)) return false;
    errno = ENOSPC;
    return true;
}

}  // namespace

VELQUOR_OPEN_CALLS(refusedOpen)

extern "C" int creat(const char* path, mode_t mode) { return open(path, O_CREAT | O_WRONLY | O_TRUNC, mode); }
extern "C" int creat64(const char* path, mode_t mode) { return open(path, O_CREAT | O_WRONLY | O_TRUNC, mode); }

extern "C" int mkdir(const char* path, mode_t mode) {
    return newRefused(AT_FDCWD, path) ? refuseNew() : real<int(const char*, mode_t)>("mkdir")(path, mode);
}

// The C library makes a unique file without the calls above.
extern "C" int mkstemp(char* pattern) {
    return newRefused(AT_FDCWD, pattern) ? refuseNew() : real<int(char*)>("mkstemp")(pattern);
}
extern "C" int mkstemp64(char* pattern) {
    return newRefused(AT_FDCWD, pattern) ? refuseNew() : real<int(char*)>("mkstemp64")(pattern);
}
extern "C" int mkostemp(char* pattern, int flags) {
    return newRefused(AT_FDCWD, pattern) ? refuseNew() : real<int(char*, int)>("mkostemp")(pattern, flags);
}
extern "C" int mkostemp64(char* pattern, int flags) {
    return newRefused(AT_FDCWD, pattern) ? refuseNew() : real<int(char*, int)>("mkostemp64")(pattern, flags);
}

// The C library reads the third argument as a pointer whatever the command.
extern "C" int fcntl(int fd, int command, ...) {
    va_list arguments;
    va_start(arguments, command);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    return passOn(fd, command, argument);
}

// The same call under its large-file name.
extern "C" int fcntl64(int fd, int command, ...) __attribute__((alias("fcntl")));

extern "C" int flock(int fd, int operation) {
    if (refusedThere(fd)) {
        errno = ENOLCK;
        return -1;
    }
    using Flock = int (*)(int, int);
    static const Flock real = reinterpret_cast<Flock>(::dlsym(RTLD_NEXT, "flock"));
    return real(fd, operation);
}
