// Preloaded into a child process (LD_PRELOAD), it makes the file system
// under VELQUOR_LOCKS_REFUSED_UNDER refuse locks as an NFS home does whose
// lock manager does not run: record locks (fcntl) and flock on files there
// fail with ENOLCK; every other call goes through to the C library.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

}  // namespace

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
