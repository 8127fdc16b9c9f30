// Whole-file writes: a file is replaced by its complete new contents or not
// at all. The bytes go to a temporary file of their own beside the target
// (its name carries the writer's process id and a random part, so two
// running copies of the program never share one), which is then renamed
// over the target. A file replaced keeps its permission bits.
#pragma once
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Files {

// A failed whole-file write: what failed, on which path, and the system's
// error number.
struct WriteError : std::runtime_error {
    WriteError(const std::string& what, int number, std::string said = {})
        : std::runtime_error(what), number(number), said(std::move(said)) {}
    // The system's words for the error number ("No space left on device"),
    // or the write's own reason where it refused the target itself; empty
    // without either.
    std::string reason() const;
    int number;
    std::string said;
};

// What a name that exists is where it is neither a regular file nor a
// folder (through any symbolic links): "a named pipe", "a device" or "a
// socket", which a write would wait on or feed and a rename over it would
// replace; empty for a regular file, a folder or a name that does not exist.
// Told from the name's status alone: nothing is opened.
std::string specialFileKind(const std::filesystem::path& target);
// The reason a write refuses such a name ("It is a named pipe, not a
// file"); empty where it is none.
std::string specialFileReason(const std::filesystem::path& target);

// Writes bytes to target through a unique temporary file in target's folder
// (which must exist) and renames it over target. A target that is a named
// pipe, a device or a socket is refused before anything is written (its
// reason: specialFileReason); a symbolic link to a regular file is replaced
// by the file. On failure the target is as it was, the temporary file is
// gone and WriteError is thrown. After a
// successful write, temporary files of target left behind by writers that
// no longer run (a killed save) are removed.
void writeWhole(const std::filesystem::path& target, std::string_view bytes);

// Told the target of each whole-file write that succeeded (the save
// dialogs remember its folder); one listener, replaced by the next call.
void onWritten(std::function<void(const std::filesystem::path&)> told);

}  // namespace Files
