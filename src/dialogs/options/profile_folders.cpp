#include "dialogs/options/profile_folders.h"

#include <QDir>
#include <QStandardPaths>
#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

namespace ProfileFolders {

namespace {

fs::path dataHome() {
    if (const char* d = std::getenv("XDG_DATA_HOME"); d && *d) return fs::path(d);
    return fs::path(QDir::homePath().toStdString()) / ".local" / "share";
}

}  // namespace

fs::path folder(int index) {
    switch (index) {
    case 0: return dataHome() / "icc";
    case 1: return "/usr/local/share/color/icc";
    case 2: return "/usr/share/color/icc";
    case 3: {
        const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        return fs::path(docs.toStdString()) / "Orvanel" / "Display profiles";
    }
    default: return {};
    }
}

std::string subject(int index) {
    switch (index) {
    case 0: return "The 'USER' color profiles folder";
    case 1: return "The 'LOCAL' color profiles folder";
    case 2: return "The 'SYSTEM' color profiles folder";
    case 3: return "The Orvanel 'Display profiles' folder";
    default: return {};
    }
}

std::string notLocatedMessage(int index) {
    const std::string s = subject(index);
    return s.empty() ? s : s + " could not be located!";
}

bool makeOrvanelFolder() {
    const fs::path f = folder(3);
    std::error_code ec;
    fs::create_directories(f, ec);
    return fs::is_directory(f, ec);
}

}  // namespace ProfileFolders
