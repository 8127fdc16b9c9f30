// Reads of a file that the person chose or placed (an import, a dropped
// file, the preferences, a pairs file), so that no such read can hold the
// program. Only a regular file is opened: never a named pipe or a device,
// whose open may wait or act, nor a file that the kernel makes as it is read
// (/proc, /sys and their kin: its reported size is no length, and a read may
// wait for the system's next event, as /proc/kmsg's does, which stat() calls
// a regular file of size 0). The file is opened and read without waiting, a
// read that would wait refused at once; it is read in pieces, with the
// caller's step between them (a load's progress, whose Cancel and the
// program's end stop the read there), and one that grows past its limit
// while it is read is refused as a file above the limit is before it. A
// regular file of a real file system answers at once: only a file system
// that itself hangs (a network share gone) could still hold a read.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Files {

// Why a chosen file was not read; what() says it in words that follow the
// file's name ("is not a regular file", "cannot be opened: Permission denied").
struct ReadRefused : std::runtime_error {
    enum class Why {
        CannotOpen,  // missing, or not opened (number: the system's error)
        NotRegular,  // a folder, a named pipe, a device, a socket
        SystemFile,  // made by the kernel as it is read (/proc, /sys, ...)
        NoAnswer,    // a read would wait for data
        TooLarge,    // above the limit, before the read or while it grew
        CannotRead,  // a read failed (number: the system's error)
    };
    ReadRefused(Why why, int number, const std::string& what) : std::runtime_error(what), why(why), number(number) {}
    Why why;
    int number;  // the system's error number (a folder's EISDIR), 0 where none
};

class ChosenFile {
public:
    // Each piece read, in order.
    using Take = std::function<void(std::string_view piece)>;
    // Between two pieces, and before the first: `done` of the `size` the
    // file reported when it was opened (done may pass it: a file growing).
    // It may throw to give the read up (the exception passes through).
    using Between = std::function<void(std::uint64_t done, std::uint64_t size)>;

    // The bytes read between two steps.
    static constexpr std::size_t kPiece = std::size_t(1) << 16;

    // Opens the file at path (symbolic links followed) for reading, or
    // throws ReadRefused: not found or not opened, no regular file, a file
    // of the kernel's, or larger than limit bytes.
    ChosenFile(const std::filesystem::path& path, std::int64_t limit);
    ~ChosenFile();
    ChosenFile(const ChosenFile&) = delete;
    ChosenFile& operator=(const ChosenFile&) = delete;

    // The size the file reported when it was opened.
    std::uint64_t size() const { return size_; }

    // Reads the rest of the file: each piece to take, between before the
    // first and after each. Throws ReadRefused (NoAnswer, TooLarge,
    // CannotRead) or what between threw.
    void read(const Take& take, const Between& between = {});
    // Where the reader puts a piece itself, so that bytes kept as they are
    // read are not copied again: room(n) gives memory for up to n bytes,
    // took(got) says that the read put got (1 to n) bytes there.
    using Room = std::function<char*(std::size_t most)>;
    using Took = std::function<void(std::size_t got)>;
    // read(), each piece read into room's memory.
    void readInto(const Room& room, const Took& took, const Between& between = {});
    // The whole rest of the file, read by read().
    std::string readAll(const Between& between = {});

private:
    int fd_ = -1;
    std::int64_t limit_ = 0;
    std::uint64_t size_ = 0;
};

}  // namespace Files
