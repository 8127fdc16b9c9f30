// Preloaded into a child process (LD_PRELOAD), it keeps the program from the
// kernel's log, /proc/kmsg: as root a read of it takes the kernel's messages
// out of the log (no other reader gets them) and then waits for the next one
// for good, so a test that watches for its open must never let one through.
// Every open of that file (by its name, a relative one, or a link to it)
// fails with EACCES before it reaches the kernel, and writes the line
// "KMSG OPENED" to standard error, where the test reads it. Every other
// open goes through to the C library.
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "support/shim_calls.h"

namespace {

// Whether the path names the kernel's log; told by the names on its way
// (realpath reads links and folders, never the file).
bool kernelLog(int dirfd, const char* path) {
    if (!path) return false;
    const std::string full = ShimCalls::absolute(dirfd, path);
    char resolved[PATH_MAX];
    const char* named = ::realpath(full.c_str(), resolved) ? resolved : full.c_str();
    return std::strcmp(named, "/proc/kmsg") == 0;
}

// Said on standard error and refused, as the kernel refuses an ordinary user.
bool refusedOpen(int dirfd, const char* path, int) {
    if (!kernelLog(dirfd, path)) return false;
    static const char line[] = "KMSG OPENED\n";
    ssize_t n;
    do n = ::write(STDERR_FILENO, line, sizeof line - 1);
    while (n < 0 && errno == EINTR);
    errno = EACCES;
    return true;
}

}  // namespace

VELQUOR_OPEN_CALLS(refusedOpen)
VELQUOR_FORTIFIED_AND_STREAM_OPEN_CALLS(refusedOpen)
