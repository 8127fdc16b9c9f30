// The folder watches this process holds open: a watch is a descriptor of
// the system's inotify.
#pragma once
#include <filesystem>
#include <system_error>

namespace FolderTest {

inline int openWatches() {
    int watches = 0;
    std::error_code ec;
    for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        std::error_code link;
        if (std::filesystem::read_symlink(fd.path(), link).string() == "anon_inode:inotify") ++watches;
    }
    return watches;
}

}  // namespace FolderTest
