// Names that are no regular file, made in a folder for a test of a save: a
// named pipe with no reader (a write to it waits for one for good), a
// socket, a device (the null device's numbers, made only where the test may
// make one: as root) and a symbolic link to the pipe. The folder should be
// a TempDir of Sockets, whose short path a socket's name needs.
#pragma once
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace TestSupport {

struct SpecialFile {
    std::string kind;  // as the program names it: "a named pipe", "a socket", "a device"
    std::filesystem::path path;
    mode_t type;  // S_IFIFO, S_IFSOCK, S_IFCHR: what it must stay
};

inline std::vector<SpecialFile> makeSpecialFiles(const std::filesystem::path& folder, const std::string& name) {
    std::vector<SpecialFile> made;
    const std::filesystem::path pipe = folder / ("pipe-" + name);
    if (::mkfifo(pipe.c_str(), 0666) == 0) made.push_back({"a named pipe", pipe, S_IFIFO});
    const std::filesystem::path socket = folder / ("socket-" + name);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socket.native().size() < sizeof address.sun_path) {
        std::strcpy(address.sun_path, socket.c_str());
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            made.push_back({"a socket", socket, S_IFSOCK});
        if (fd >= 0) ::close(fd);
    }
    const std::filesystem::path device = folder / ("device-" + name);
    if (::geteuid() == 0 && ::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        made.push_back({"a device", device, S_IFCHR});
    const std::filesystem::path link = folder / name;
    std::error_code ec;
    std::filesystem::create_symlink(pipe, link, ec);
    if (!ec) made.push_back({"a named pipe", link, S_IFIFO});
    return made;
}

// What the name is now, through any link (0 where it is gone).
inline mode_t typeOf(const std::filesystem::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

}  // namespace TestSupport
