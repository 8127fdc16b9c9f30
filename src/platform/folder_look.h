// A look at whether a path is a folder that may hold (a share whose server
// no longer answers), made on a thread of its own and waited for a short
// while: a local disk answers well within it. Where it has not answered by
// then the caller goes on without its answer, the look let go, so that a
// start folder on such a share (the folder last read from) holds neither
// the main thread nor a dialog's opening.
#pragma once
#include <QString>
#include <optional>
#include <string>

namespace Files {

// The longest a dialog's caller or opening waits for a look at its start folder.
inline constexpr int kStartFolderLookMs = 500;

// Whether path (the system's bytes) is a folder, links followed: asked
// at once, on the calling thread.
bool isFolder(const std::string& path);

// Whether folder is a folder, looked at on a thread of its own and waited
// for ms at the most: none where the look did not answer by then, and at
// once where a look at it is still out unanswered.
std::optional<bool> folderThereWithin(const QString& folder, int ms);

// Whether folder is known to be none: its look answered within
// kStartFolderLookMs that it is no folder. A look that did not answer
// leaves it taken for one (the file dialog shows it once it answers).
bool knownNoFolder(const QString& folder);

}  // namespace Files
