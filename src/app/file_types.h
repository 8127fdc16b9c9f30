// The program's file types for its open and save dialogs and drop targets.
// A filter names types by their display names joined by ";"; Qt's dialogs
// get the matching name filters.
#pragma once
#include <string>
#include <vector>

struct FileType {
    std::string displayName;
    std::string extension;  // with its dot; empty for "All Files"
    std::string macType;    // four characters
    std::string macCreator;
    std::string mimeType;   // empty for every type
    bool imported = true;   // a kind of file the program uses but does not own
};

namespace FileTypes {

const FileType& Text();
const FileType& BMP();
const FileType& JPG();
const FileType& PNG();
const FileType& ICC();
const FileType& ICM();
const FileType& AllFiles();
const FileType& CSV();
const FileType& TIF();
const FileType& XML();

// The ten types in creation order.
const std::vector<FileType>& list();

// The ten display names in creation order joined by ";".
std::string All();

// Qt name filters for a ";"-joined list of display names, one per type
// ("text (*.txt)", "All Files (*)"), joined by ";;"; unknown names are skipped.
std::string qtFilter(const std::string& displayNames);

}  // namespace FileTypes
