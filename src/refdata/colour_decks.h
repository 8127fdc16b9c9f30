// Where the colour-deck database lives. The build places the shipped file
// beside the executable; that folder is read-only once installed, so the
// program works on a copy in the "Orvanel" folder of the application-data
// folder, made on first use. When no copy can be made there, the program
// works on a copy in memory for the session. The shipped file is never
// written.
#pragma once
#include <filesystem>
#include <string>

namespace Decks {

inline constexpr const char* kDatabaseName = "ColorDecks_R2.kzq";

// Folder of the running executable.
std::filesystem::path applicationFolder();

// The XDG data home: $XDG_DATA_HOME when it is an absolute path, else
// $HOME/.local/share; empty when neither is known.
std::filesystem::path applicationDataFolder();

// The working copy dataHome/Orvanel/ColorDecks_R2.kzq. When it does not exist
// yet the shipped file is copied there (through a temporary file, so an
// interrupted copy never leaves a truncated database). A copy that cannot be
// opened, fails SQLite's quick check or lacks the tables deckInfo and
// Munsell_HVC is kept as "ColorDecks_R2.kzq.damaged" (replacing an earlier
// one) and copied again. When no copy can be made, or the shipped file is
// itself unusable, the shipped file is returned for reading; when the copy
// could not be made (no room in the folder, no permission), or a damaged copy
// was kept aside and made again, notCopied, if given, receives the warning
// that says so.
std::filesystem::path workingCopy(const std::filesystem::path& shipped, const std::filesystem::path& dataHome,
                                  std::string* notCopied = nullptr);

// A copy in memory of the shipped database, read from it opened read-only,
// for the working copy that could not be made in dataHome: its SQLite URI
// name, which Database opens for reading and writing. The same dataHome
// gives the same copy for the rest of the process, with the changes made to
// it; empty when the copy cannot be read.
std::filesystem::path sessionCopy(const std::filesystem::path& shipped, const std::filesystem::path& dataHome);

// "WARNING: The working copy of the ColorDecks database could not be made
// in "folder": reason. ..." (the shipped database is used instead).
std::string notCopiedText(const std::filesystem::path& folder, const std::string& reason);

// "WARNING: The working copy of the ColorDecks database could not be read.
// It was kept as "damaged" and made again ..."
std::string keptAsideText(const std::filesystem::path& damaged);

}  // namespace Decks

namespace GlobalVariables {

// The colour-deck database that the program opens: the working copy of the
// shipped file in the application-data folder. When that copy cannot be made
// (notCopied as for workingCopy), the session's copy in memory, which later
// calls keep to, so deck choices hold for the session without writing the
// shipped file; an unusable shipped file is named as it is.
std::filesystem::path GetColorDecks(std::string* notCopied = nullptr);

}  // namespace GlobalVariables
