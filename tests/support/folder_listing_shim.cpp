// Preloaded into a child process (LD_PRELOAD), it makes one folder's listing
// hang as a folder on a server that no longer answers does, and another's
// refused as an unreadable folder's is to an ordinary user (root reads every
// folder): every opendir of the folder VELQUOR_HUNG_FOLDER names (by that
// exact path) writes the line "HUNG FOLDER OPENED" to standard error and
// then never returns; every opendir of VELQUOR_REFUSED_FOLDER fails with
// EACCES. Every other opendir goes through to the C library. A test in the
// process reads how many listings it holds by the shim's
// velquorHungFolderHeld (dlsym).
#include <dirent.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "support/shim_calls.h"

extern "C" {
std::atomic<int> velquorHungFolderHeld{0};
}

namespace {

void hangOn(const char* path) {
    const char* hung = std::getenv("VELQUOR_HUNG_FOLDER");
    if (!path || !hung || !*hung || std::strcmp(path, hung) != 0) return;
    static const char line[] = "HUNG FOLDER OPENED\n";
    ssize_t n;
    do n = ::write(STDERR_FILENO, line, sizeof line - 1);
    while (n < 0 && errno == EINTR);
    ++velquorHungFolderHeld;
    for (;;) ::pause();
}

}  // namespace

extern "C" DIR* opendir(const char* path) {
    hangOn(path);
    const char* refused = std::getenv("VELQUOR_REFUSED_FOLDER");
    // opendir's path is never null (the system's header says so).
    if (refused && *refused && std::strcmp(path, refused) == 0) {
        errno = EACCES;
        return nullptr;
    }
    return ShimCalls::real<DIR*(const char*)>("opendir")(path);
}
