// Preloaded into a child process (LD_PRELOAD), it watches the opens of one
// name, VELQUOR_WATCHED_OPEN (an absolute path, as the program names it):
// each writes the line "OPENED" to standard error, where the test reads it,
// and goes on. Where VELQUOR_SWAPPED_IN names another file, the first open
// of the name renames that file onto it first: the name changes hands
// between the program's look at it (stat and statfs, which open nothing)
// and its open, as another program may make it do. Every other open goes
// through to the C library (or to the next shim preloaded).
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>

#include "support/shim_calls.h"

namespace {

void say() {
    static const char line[] = "OPENED\n";
    ssize_t n;
    do n = ::write(STDERR_FILENO, line, sizeof line - 1);
    while (n < 0 && errno == EINTR);
}

// Never refuses: notes the open of the watched name, and swaps its file at the first.
bool watched(int dirfd, const char* path, int) {
    const char* name = std::getenv("VELQUOR_WATCHED_OPEN");
    if (!path || !name || !*name || ShimCalls::absolute(dirfd, path) != name) return false;
    static std::atomic<bool> swapped{false};
    const char* other = std::getenv("VELQUOR_SWAPPED_IN");
    const int saved = errno;
    if (other && *other && !swapped.exchange(true)) ::rename(other, name);
    say();
    errno = saved;
    return false;
}

}  // namespace

VELQUOR_OPEN_CALLS(watched)
VELQUOR_FORTIFIED_AND_STREAM_OPEN_CALLS(watched)
