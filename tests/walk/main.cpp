// Test main of the walk through the whole program: one App, every tool and
// dialog installed, nothing leaving the run (URLs opened and beeps are
// recorded instead).
#include "app/app_fixture.h"
#include "app/desktop.h"
#include "support/gui_test_main.h"

int main(int argc, char** argv) {
    return GuiTestMain::run(argc, argv, VELQUOR_RESOURCES_DIR, [] {
        Desktop::setOpener([](const QUrl& url) {
            AppTestSupport::openedUrls().push_back(url);
            return true;
        });
        Desktop::setBeepHook([] { ++AppTestSupport::beeps(); });
    });
}
