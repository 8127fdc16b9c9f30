// What a save writes from the name chosen in its save dialog, so that the
// dialog asks about replacing exactly those files, by their names, before it
// closes, and the save never changes the name afterwards.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Messages {

// `name`: the file a chosen path becomes with the chosen name filter, after
// a name without an extension has been given the filter's (a save that adds
// its format's extension to any other, say). `files`: the files written from
// that name, when they are others than the name itself (a set of images
// named after it). Either may be empty: the name itself, written alone.
struct SaveNaming {
    std::function<std::string(const std::string& path, const std::string& filter)> name;
    std::function<std::vector<std::string>(const std::string& path)> files;
    // False where the caller asks about replacing the file itself, later
    // (the print dialog asks as its Print is pressed): the dialog does not.
    bool asksReplace = true;
};

// The name a save writes from a chosen (typed) path and filter; with a
// filter of no extension (or none) the typed name is kept but for the
// save's own naming. Applying it to its own result changes nothing.
std::string savedName(const SaveNaming& naming, const std::string& chosen, const std::string& filter);
// The files written from that name, in the order they are written.
std::vector<std::string> savedFiles(const SaveNaming& naming, const std::string& name);
// Those of the files that exist (folders are not replaced by a save).
std::vector<std::string> existingFiles(const std::vector<std::string>& files);

// The replace question of the save dialog: "x.txt already exists.\nDo you
// want to replace it?", several files named in one question.
std::string replaceQuestion(const std::vector<std::string>& files);

}  // namespace Messages
