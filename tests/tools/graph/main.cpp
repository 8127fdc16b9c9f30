// Test main of the Graph window: nothing leaves the run (no URL is opened,
// beeps are counted) and the illuminant and CCT tables are loaded once.
#include "app/app_fixture.h"
#include "app/desktop.h"
#include "state/loaders.h"
#include "support/gui_test_main.h"

int main(int argc, char** argv) {
    return GuiTestMain::run(argc, argv, VELQUOR_RESOURCES_DIR, [] {
        Desktop::setOpener([](const QUrl&) { return true; });
        Desktop::setBeepHook([] { ++AppTestSupport::beeps(); });
        Loaders::loadIlluminants();
        Loaders::load_CCTuv();
    });
}
