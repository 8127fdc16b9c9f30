#include "app/overwrite_question.h"

#include <filesystem>

#include "app/desktop.h"
#include "platform/message_service.h"

namespace OverwriteQuestion {

bool mayWrite(const std::string& path, const std::string& chosen) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (path == chosen || !fs::exists(path, ec)) return true;
    Desktop::beep();
    const std::string name = fs::path(path).filename().string();
    return Messages::ask(Messages::Icon::Caution,
                         "File < " + name + " > already exists. Click 'Continue' to overwrite.", "",
                         {"Continue", "Cancel"}, 0, 1) == 0;
}

}  // namespace OverwriteQuestion
