// Preloaded into a child process (LD_PRELOAD), it keeps the program from the
// kernel's log, /proc/kmsg: as root a read of it takes the kernel's messages
// out of the log (no other reader gets them) and then waits for the next one
// for good, so a test that watches for its open must never let one through.
// Every open of that file (by its name, a relative one, or a link to it)
// fails with EACCES before it reaches the kernel, and writes the line
// "KMSG OPENED" to standard error, where the test reads it. Every other
// open goes through to the C library.
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <string>

namespace {

// The path as an absolute one, from the folder of dirfd (or the working folder).
std::string absolute(int dirfd, const char* path) {
    if (path[0] == '/') return path;
    char base[PATH_MAX] = {};
    if (dirfd == AT_FDCWD) {
        if (!::getcwd(base, sizeof base)) return path;
    } else {
        char link[64];
        std::snprintf(link, sizeof link, "/proc/self/fd/%d", dirfd);
        if (::readlink(link, base, sizeof base - 1) <= 0) return path;
    }
    return std::string(base) + "/" + path;
}

// Whether the path names the kernel's log; told by the names on its way
// (realpath reads links and folders, never the file).
bool kernelLog(int dirfd, const char* path) {
    if (!path) return false;
    const std::string full = absolute(dirfd, path);
    char resolved[PATH_MAX];
    const char* named = ::realpath(full.c_str(), resolved) ? resolved : full.c_str();
    return std::strcmp(named, "/proc/kmsg") == 0;
}

int refused() {
    static const char line[] = "KMSG OPENED\n";
    ssize_t n;
    do n = ::write(STDERR_FILENO, line, sizeof line - 1);
    while (n < 0 && errno == EINTR);
    errno = EACCES;
    return -1;
}

template <class Fn>
Fn* real(const char* name) {
    return reinterpret_cast<Fn*>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

// Opening a file: the mode argument is there only where O_CREAT asks for one.
#define VELQUOR_MODE_ARGUMENT(flags)                                       \
    mode_t mode = 0;                                                       \
    if ((flags) & (O_CREAT | O_TMPFILE)) {                                 \
        va_list arguments;                                                 \
        va_start(arguments, flags);                                        \
        mode = va_arg(arguments, mode_t);                                  \
        va_end(arguments);                                                 \
    }

extern "C" int open(const char* path, int flags, ...) {
    VELQUOR_MODE_ARGUMENT(flags)
    if (kernelLog(AT_FDCWD, path)) return refused();
    return real<int(const char*, int, ...)>("open")(path, flags, mode);
}
extern "C" int open64(const char* path, int flags, ...) {
    VELQUOR_MODE_ARGUMENT(flags)
    if (kernelLog(AT_FDCWD, path)) return refused();
    return real<int(const char*, int, ...)>("open64")(path, flags, mode);
}
extern "C" int openat(int dirfd, const char* path, int flags, ...) {
    VELQUOR_MODE_ARGUMENT(flags)
    if (kernelLog(dirfd, path)) return refused();
    return real<int(int, const char*, int, ...)>("openat")(dirfd, path, flags, mode);
}
extern "C" int openat64(int dirfd, const char* path, int flags, ...) {
    VELQUOR_MODE_ARGUMENT(flags)
    if (kernelLog(dirfd, path)) return refused();
    return real<int(int, const char*, int, ...)>("openat64")(dirfd, path, flags, mode);
}
#undef VELQUOR_MODE_ARGUMENT

// The fortified forms a build with _FORTIFY_SOURCE calls.
extern "C" int __open_2(const char* path, int flags) { return open(path, flags); }
extern "C" int __open64_2(const char* path, int flags) { return open64(path, flags); }
extern "C" int __openat_2(int dirfd, const char* path, int flags) { return openat(dirfd, path, flags); }
extern "C" int __openat64_2(int dirfd, const char* path, int flags) { return openat64(dirfd, path, flags); }

extern "C" FILE* fopen(const char* path, const char* how) {
    if (kernelLog(AT_FDCWD, path)) return refused(), nullptr;
    return real<FILE*(const char*, const char*)>("fopen")(path, how);
}
extern "C" FILE* fopen64(const char* path, const char* how) {
    if (kernelLog(AT_FDCWD, path)) return refused(), nullptr;
    return real<FILE*(const char*, const char*)>("fopen64")(path, how);
}
