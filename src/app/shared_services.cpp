#include "app/shared_services.h"

#include <QUrl>
#include <filesystem>

#include "app/desktop.h"
#include "platform/message_service.h"
#include "state/GlobalVariables.h"

namespace GlobalVariables {

Integer SystemMetrics() {
    SM_MinHsize = 792;
    SM_MinVsize = 554;
    SM_CYshift = 0;
    return 0;
}

void OpenHelpManual() {
    const std::filesystem::path manual = Desktop::applicationFolder() / "Velquor_Help.pdf";
    std::error_code ec;
    if (std::filesystem::is_regular_file(manual, ec)) {
        Desktop::openUrl(QUrl::fromLocalFile(QString::fromStdString(manual.string())));
        return;
    }
    Messages::show(
        "The Velquor Help file cannot be found!\n\nPlease check that the \"Velquor_Help.pdf\" file is located in the "
        "Velquor application folder.");
}

}  // namespace GlobalVariables
