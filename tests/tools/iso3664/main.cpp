// Test main of the ISO 3664 tool: nothing leaves the run (beeps are
// counted), and the illuminants and the CCT table are loaded once.
#include "app/app_fixture.h"
#include "app/desktop.h"
#include "state/loaders.h"
#include "support/gui_test_main.h"

int main(int argc, char** argv) {
    return GuiTestMain::run(argc, argv, VELQUOR_RESOURCES_DIR, [] {
        Desktop::setOpener([](const QUrl&) { return true; });
        Desktop::setPrinterCheck([] { return true; });  // printing as on a machine with a printer
        Desktop::setBeepHook([] { ++AppTestSupport::beeps(); });
        Loaders::loadIlluminants();
        Loaders::load_CCTuv();
    });
}
