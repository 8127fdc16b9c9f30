// Test main of the RereRadod window: the GUI tests' common start, with the
// white table of the display colour loaded as at start, and nothing that
// leaves the run.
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
