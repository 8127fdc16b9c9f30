// The question asked before a save replaces a file the user did not pick in
// the save dialog: the dialog confirms replacing the chosen name, but a
// save that then adds or changes the extension writes to another name,
// which may already exist.
#pragma once
#include <string>

namespace OverwriteQuestion {

// True when path may be written: it does not exist, or it is the name the
// dialog gave (chosen), or the user answers "Continue" to
// "File < name > already exists. Click 'Continue' to overwrite.".
bool mayWrite(const std::string& path, const std::string& chosen);

}  // namespace OverwriteQuestion
