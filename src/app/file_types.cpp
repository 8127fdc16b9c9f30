#include "app/file_types.h"

#include <sstream>

namespace FileTypes {

const std::vector<FileType>& list() {
    static const std::vector<FileType> types = {
        {"text", ".txt", "TEXT", "????", "", true},
        {"image/bmp", ".bmp", "BMPf", "????", "", true},
        {"image/jpg", ".jpg", "JPEG", "????", "", true},
        {"image/png", ".png", "PNGf", "????", "", true},
        {"ICC profile/ICC", ".icc", ".ICC", "????", "", true},
        {"ICC profile/ICM", ".icm", ".ICM", "????", "", true},
        {"All Files", "", "????", "????", "", true},
        {"text/CSV", ".csv", ".CSV", "????", "", true},
        {"image/tif", ".tif", "TIFF", "????", "", true},
        {"XML", ".xml", ".xml", "????", "", true},
    };
    return types;
}

const FileType& Text() { return list()[0]; }
const FileType& BMP() { return list()[1]; }
const FileType& JPG() { return list()[2]; }
const FileType& PNG() { return list()[3]; }
const FileType& ICC() { return list()[4]; }
const FileType& ICM() { return list()[5]; }
const FileType& AllFiles() { return list()[6]; }
const FileType& CSV() { return list()[7]; }
const FileType& TIF() { return list()[8]; }
const FileType& XML() { return list()[9]; }

std::string All() {
    std::string out;
    for (const FileType& t : list()) {
        if (!out.empty()) out += ';';
        out += t.displayName;
    }
    return out;
}

std::string qtFilter(const std::string& displayNames) {
    std::string out;
    std::istringstream in(displayNames);
    std::string name;
    while (std::getline(in, name, ';')) {
        for (const FileType& t : list()) {
            if (t.displayName != name) continue;
            if (!out.empty()) out += ";;";
            out += t.displayName + " (" + (t.extension.empty() ? std::string("*") : "*" + t.extension) + ")";
        }
    }
    return out;
}

}  // namespace FileTypes
