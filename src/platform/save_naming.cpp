#include "platform/save_naming.h"

#include <filesystem>

#include "platform/message_dialogs.h"

namespace Messages {

namespace fs = std::filesystem;

std::string savedName(const SaveNaming& naming, const std::string& chosen, const std::string& filter) {
    const std::string named =
        nameWithExtension(QString::fromStdString(chosen), QString::fromStdString(filter)).toStdString();
    return naming.name ? naming.name(named, filter) : named;
}

std::vector<std::string> savedFiles(const SaveNaming& naming, const std::string& name) {
    return naming.files ? naming.files(name) : std::vector<std::string>{name};
}

std::vector<std::string> existingFiles(const std::vector<std::string>& files) {
    std::vector<std::string> existing;
    for (const std::string& f : files) {
        std::error_code ec;
        if (fs::exists(f, ec) && !fs::is_directory(f, ec)) existing.push_back(f);
    }
    return existing;
}

std::string replaceQuestion(const std::vector<std::string>& files) {
    std::string names;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (i > 0) names += i + 1 == files.size() ? " and " : ", ";
        names += fs::path(files[i]).filename().string();
    }
    return files.size() == 1 ? names + " already exists.\nDo you want to replace it?"
                             : names + " already exist.\nDo you want to replace them?";
}

}  // namespace Messages
