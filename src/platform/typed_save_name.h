// What a name typed into the save dialog gives in the folder the dialog
// shows, before the save's own naming: a file there, a folder to go into, or
// a refusal with its reason. The dialog reads the typed name through this
// alone, so that Qt's own readings of it (several quoted names, a name
// filter, a resource path) never decide which file is written.
#pragma once
#include <QString>
#include <string>
#include <vector>

namespace Messages {

struct TypedTarget {
    enum class Kind { Nothing, File, Folder, Refused };
    Kind kind = Kind::Nothing;
    QString path;    // File: the absolute path named; Folder: the folder to show
    QString reason;  // Refused: the message saying why
};

// The typed name in folder: one name wrapped in quotation marks stands
// without them; "~" is the home folder; any other name not beginning with
// "/" (one beginning with ":" too) lies in folder. Refused: blanks only,
// quotation marks inside the name, "*" or "?", and a name ending in "/" that
// names no folder. Nothing: an empty name.
TypedTarget typedTarget(const QString& typed, const QString& folder);

// Why the files a save writes (absolute paths, the final ones) cannot be
// written as files: a folder that does not exist, a name too long for a
// file, a folder of that name, a named pipe, device or socket of that name
// (told without opening it); empty when they can.
QString unwritableReason(const std::vector<std::string>& files);

}  // namespace Messages
