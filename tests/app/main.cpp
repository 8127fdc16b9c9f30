// Test main of the shell: nothing leaves the run (URLs opened and beeps are
// recorded instead, and a printer is assumed).
#include "app/desktop.h"
#include "app_fixture.h"
#include "support/gui_test_main.h"

int main(int argc, char** argv) {
    return GuiTestMain::run(argc, argv, VELQUOR_RESOURCES_DIR, [] {
        Desktop::setOpener([](const QUrl& url) {
            AppTestSupport::openedUrls().push_back(url);
            return true;
        });
        Desktop::setBeepHook([] { ++AppTestSupport::beeps(); });
        Desktop::setPrinterCheck([] { return true; });
    });
}
