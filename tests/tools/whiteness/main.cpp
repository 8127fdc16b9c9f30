// Test main of the Whiteness window: nothing leaves the run (beeps are
// counted) and the illuminant table is loaded as at start.
#include "app/app_fixture.h"
#include "app/desktop.h"
#include "state/loaders.h"
#include "support/gui_test_main.h"

int main(int argc, char** argv) {
    return GuiTestMain::run(argc, argv, VELQUOR_RESOURCES_DIR, [] {
        Desktop::setOpener([](const QUrl&) { return true; });
        Desktop::setBeepHook([] { ++AppTestSupport::beeps(); });
        Loaders::loadIlluminants();
    });
}
