// The four display-profile folders that the preferences window opens: the
// user's and the computer's ICC folders of this desktop, the system's, and
// the "Orvanel/Display profiles" folder in the user's documents.
#pragma once
#include <filesystem>
#include <string>

namespace ProfileFolders {

// Index 0 USER ($XDG_DATA_HOME/icc), 1 LOCAL (/usr/local/share/color/icc),
// 2 SYSTEM (/usr/share/color/icc), 3 the documents' "Orvanel/Display profiles".
std::filesystem::path folder(int index);

// The folder of a button as its messages name it ("The 'USER' color
// profiles folder").
std::string subject(int index);
// The message shown when the folder of a button cannot be located.
std::string notLocatedMessage(int index);

// Creates "Orvanel" and "Display profiles" in the documents folder where
// they are missing. True when the folder exists afterwards.
bool makeOrvanelFolder();

}  // namespace ProfileFolders
