#include "app/shared_services.h"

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

void setLayoutValues(Integer shift) {
    SM_CYshift = shift;
    slidPosX = 23;
    slidDX = 57;
    slidPosY = 150 - 6 * shift;
    sep = 555;
    dispPosX = 68;
    dispPosY = 400 - 7 * shift;
    dispDX = 57;
    dispDY = 41 - shift;
}

void OpenHelpManual() {
    const std::filesystem::path manual = Desktop::applicationFolder() / "Velquor_Help.pdf";
    std::error_code ec;
    if (std::filesystem::is_regular_file(manual, ec)) {
        Desktop::openOrSay(manual, {"The Velquor Help file", "PDF files", "the manual", "PDF viewer"});
        return;
    }
    Messages::show(
        "The Velquor Help file cannot be found!\n\nPlease check that the \"Velquor_Help.pdf\" file is located in the "
        "Velquor application folder.");
}

}  // namespace GlobalVariables
