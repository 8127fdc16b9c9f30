// The preferences file data8.kzp: finding, reading, creating and writing it.
// It carries the persistent settings of GlobalVariables between runs.
//
// Place: "Orvanel/data8.kzp" in the XDG data home ($XDG_DATA_HOME, else
// ~/.local/share); the older file of the same name in the XDG config home
// ($XDG_CONFIG_HOME, else ~/.config) is read only while no current file exists.
//
// Frame: a version line, one line `key: "value"` per key of keyRegistry(),
// a line holding one blank and an empty line. A double quote inside a value
// is written doubled ("") and read back as one. A number that is not finite
// is never written; read back it gives the key's fallback (a ranged key: the
// range's nearer end).
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Prefs {

std::filesystem::path dataHome();    // throws std::runtime_error without a home folder
std::filesystem::path configHome();  // likewise
std::filesystem::path currentFile();  // <data home>/Orvanel/data8.kzp
std::filesystem::path olderFile();    // <config home>/Orvanel/data8.kzp

// Reads the current file, or creates it with the defaults (after reading the
// older file when there is one). The settings start from their initial
// values; a key that the file lacks, that is cut short or whose value is not
// of its kind takes its first-run value (its own fallback where the registry
// names one), and one message names the file with those keys. A current file
// that holds no known key is damaged: it is kept as "data8.kzp.damaged"
// (replacing an earlier one), one message says so, and the file is created
// as on a first run. The defaults also hold in memory when the folder cannot
// be made. A file that is there but cannot be read (or no home folder) gives
// the first-run values too, and the session's saves are withheld: that file
// is never written over. True when the current file was read or created and
// written; False after a failure, whose message it shows.
bool loadTXT();

// Assigns the property of every key found in text, at the start of a line,
// in key order; a key that is missing, has no closing quote or holds a value
// not of its kind keeps its value except where the registry names a
// fallback. Returns those keys, in file order.
std::vector<std::string> parsePRF(std::string_view text);

// Writes the whole file through a unique temporary file renamed over the old one,
// making the folder when it is missing. A failure leaves the old file as it
// was, shows its message and returns False. While the session's saves are
// withheld (see loadTXT) it writes nothing and returns False; the first such
// save says why, naming the file, and the later ones say nothing.
// newFile: called right after the loader created the file (the lines do not
// depend on it).
bool saveTXT(bool newFile);

// saveTXT without a message, for an end that no one is there to answer (a
// logout, a lost display): the failure's text is given back instead (empty
// after a write, and while the saves are withheld, which need no word then).
std::string saveTXTQuietly();

// True while this session's saves are withheld: the preferences file (of the
// present home) could not be read at start, or there is no home folder.
bool savesWithheld();

// The text that saveTXT writes.
std::string preferencesText();

// First-run defaults of the persistent settings.
void setDefaults();

}  // namespace Prefs
