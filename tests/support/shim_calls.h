// What the tests' preloaded shims (LD_PRELOAD) share: the C library's own
// call behind one they stand in for, a path made absolute as the kernel
// reads it, and the C library's calls that open a file by its name, each
// asking the shim first whether to refuse it.
#pragma once
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <string>

namespace ShimCalls {

template <class Fn>
Fn* real(const char* name) {
    return reinterpret_cast<Fn*>(::dlsym(RTLD_NEXT, name));
}

// The path as an absolute one, from the folder of dirfd (or the working folder).
inline std::string absolute(int dirfd, const char* path) {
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

}  // namespace ShimCalls

// Opening a file: the mode argument is there only where O_CREAT asks for one.
#define VELQUOR_MODE_ARGUMENT(flags)                                       \
    mode_t mode = 0;                                                       \
    if ((flags) & (O_CREAT | O_TMPFILE)) {                                 \
        va_list arguments;                                                 \
        va_start(arguments, flags);                                        \
        mode = va_arg(arguments, mode_t);                                  \
        va_end(arguments);                                                 \
    }

// open, open64, openat and openat64, each refused where refused(dirfd,
// path, flags) says so (it sets errno and gives true), else passed on.
#define VELQUOR_OPEN_CALLS(refused)                                                            \
    extern "C" int open(const char* path, int flags, ...) {                                     \
        VELQUOR_MODE_ARGUMENT(flags)                                                            \
        if (refused(AT_FDCWD, path, flags)) return -1;                                          \
        return ShimCalls::real<int(const char*, int, ...)>("open")(path, flags, mode);          \
    }                                                                                           \
    extern "C" int open64(const char* path, int flags, ...) {                                   \
        VELQUOR_MODE_ARGUMENT(flags)                                                            \
        if (refused(AT_FDCWD, path, flags)) return -1;                                          \
        return ShimCalls::real<int(const char*, int, ...)>("open64")(path, flags, mode);        \
    }                                                                                           \
    extern "C" int openat(int dirfd, const char* path, int flags, ...) {                        \
        VELQUOR_MODE_ARGUMENT(flags)                                                            \
        if (refused(dirfd, path, flags)) return -1;                                             \
        return ShimCalls::real<int(int, const char*, int, ...)>("openat")(dirfd, path, flags, mode);   \
    }                                                                                           \
    extern "C" int openat64(int dirfd, const char* path, int flags, ...) {                      \
        VELQUOR_MODE_ARGUMENT(flags)                                                            \
        if (refused(dirfd, path, flags)) return -1;                                             \
        return ShimCalls::real<int(int, const char*, int, ...)>("openat64")(dirfd, path, flags, mode); \
    }

// The same shim's refusals for the other calls that open a file by its
// name: the fortified forms a build with _FORTIFY_SOURCE calls (passed to
// the calls above), and fopen and fopen64, whose open inside the C library
// goes round them.
#define VELQUOR_FORTIFIED_AND_STREAM_OPEN_CALLS(refused)                                                      \
    extern "C" int __open_2(const char* path, int flags) { return open(path, flags); }                         \
    extern "C" int __open64_2(const char* path, int flags) { return open64(path, flags); }                     \
    extern "C" int __openat_2(int dirfd, const char* path, int flags) { return openat(dirfd, path, flags); }   \
    extern "C" int __openat64_2(int dirfd, const char* path, int flags) { return openat64(dirfd, path, flags); } \
    extern "C" FILE* fopen(const char* path, const char* how) {                                                \
        if (refused(AT_FDCWD, path, 0)) return nullptr;                                                        \
        return ShimCalls::real<FILE*(const char*, const char*)>("fopen")(path, how);                           \
    }                                                                                                          \
    extern "C" FILE* fopen64(const char* path, const char* how) {                                              \
        if (refused(AT_FDCWD, path, 0)) return nullptr;                                                        \
        return ShimCalls::real<FILE*(const char*, const char*)>("fopen64")(path, how);                         \
    }
