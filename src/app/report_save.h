// The save road of every text report and export: the report text is built,
// the user names the file in a save dialog, and the bytes are written whole
// through a temporary file renamed over the old one, so a failed save leaves
// the old file as it was. Failures are told with the shared texts: EM-34 a
// file that is not writeable, EM-36 a file that cannot be created, EM-35 an
// input-output error while writing (with the system's reason), EM-39 any
// other exception.
#pragma once
#include <QDateTime>
#include <functional>
#include <string>

#include "platform/whole_file.h"

namespace ReportSave {

// Refused: the file was not writeable or could not be created (EM-34, EM-36);
// Failed: writing broke off (EM-35) or another exception (EM-39).
enum class Outcome { Saved, Cancelled, Refused, Failed };

// "(EM-nn) The < name > file may be opened in another program, or set as
// read-only, or hidden." and "The data was NOT saved!" on the next line.
std::string fileErrorText(const std::string& number, const std::string& displayName);
// The EM-39 text.
std::string unknownExceptionText();

// A line end, "Reason: " and the system's reason for a failed write ("No
// space left on device"), to follow a message's own text; empty when the
// system gave no reason.
std::string reasonLine(const Files::WriteError& error);
// The same for a save refused before writing, when the refusal has a reason
// of its own: the name is a named pipe, a device or a socket ("It is a named
// pipe, not a file"), or the file, or the folder of a new one, lies on a
// file system mounted read-only ("Read-only file system"); else empty.
std::string refusalLine(const std::string& path);

// The same for every refusal before writing, as a print tells it: the
// system's error for the write that the refusal saves the user from (the
// file or its folder not writeable, "Permission denied"; a folder that is
// missing, "No such file or directory"; a read-only file system), or that
// the name is a pipe, device or socket; empty where the system would let
// the file be written.
std::string deniedLine(const std::string& path);

// The caller's texts for a file that is not writeable (EM-34) or cannot be
// created (EM-36): refusalText(number, display name).
using RefusalText = std::function<std::string(const std::string&, const std::string&)>;
// The reason line that follows a refusal: refusalLine or deniedLine.
using RefusalReason = std::string (*)(const std::string& path);

// Builds the text (before the dialog), asks for the file with the proposed
// name and the Qt filter, and writes it. Every failure is shown.
Outcome save(const std::function<std::string()>& build, const std::string& proposedName, const std::string& filter,
             const RefusalText& refusalText = fileErrorText);

// The writing step alone, for a chosen path. A named pipe, device or socket
// of the name is refused (EM-34, with its reason) before it is opened.
Outcome write(const std::string& path, const std::string& text);
Outcome write(const std::string& path, const std::string& text, const RefusalText& refusalText,
              RefusalReason reason = refusalLine);

// Whether a file may be written at path: an existing plain file that is not
// read-only, or a new name in a folder that takes files (never a named pipe,
// a device or a socket).
bool writableTarget(const std::string& path);

// The Date and Time of every report and file header from one reading of
// the clock: the date as YYYY-MM-DD, the time of day in the system's long
// form with hours, minutes and seconds but without the zone name.
struct Stamp {
    std::string date;
    std::string time;
};
Stamp now();
Stamp stampOf(const QDateTime& when);
// The time of day alone, in that form.
std::string timeOfDay(const QTime& time);

}  // namespace ReportSave
