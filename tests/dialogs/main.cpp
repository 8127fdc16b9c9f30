// Test main of the reference table dialogs: the illuminant and space tables
// loaded once, nothing leaving the run.
#include "app/app_fixture.h"
#include "app/desktop.h"
#include "refdata/reference_loaders.h"
#include "support/gui_test_main.h"

int main(int argc, char** argv) {
    return GuiTestMain::run(argc, argv, VELQUOR_RESOURCES_DIR, [] {
        Desktop::setOpener([](const QUrl&) { return true; });
        Desktop::setBeepHook([] { ++AppTestSupport::beeps(); });
        Loaders::loadIlluminants();
        Loaders::loadSpaces();
    });
}
