// Test main of the RGB vs RGB window: nothing leaves the run (no URL is
// opened, no beep sounds), and the window's module state as the run began
// is kept for every window test to start from (run_start.h).
#include "app/desktop.h"
#include "run_start.h"
#include "support/gui_test_main.h"

int main(int argc, char** argv) {
    return GuiTestMain::run(argc, argv, VELQUOR_RESOURCES_DIR, [] {
        Desktop::setOpener([](const QUrl&) { return true; });
        Desktop::setPrinterCheck([] { return true; });  // printing as on a machine with a printer
        Desktop::setBeepHook([] {});
        RgbWindowTest::takeRunStart();
    });
}
