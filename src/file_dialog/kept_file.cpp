#include "file_dialog/kept_file.h"

#include <string>
#include <system_error>

#include "platform/whole_file.h"

namespace FileDialog::KeptFile {

QString write(const std::function<std::filesystem::path()>& target, const QByteArray& bytes) {
    try {
        const std::filesystem::path path = target();
        std::error_code made;
        std::filesystem::create_directories(path.parent_path(), made);
        Files::writeWhole(path, bytes.toStdString());
        return {};
    } catch (const Files::WriteError& e) {
        const std::string reason = e.reason();
        return QString::fromStdString(reason.empty() ? std::string(e.what()) : reason);
    } catch (const std::exception& e) {
        return QString::fromStdString(e.what());
    }
}

}  // namespace FileDialog::KeptFile
