// Test main of the Munsell window: nothing leaves the run (no URL is opened,
// beeps are counted), and the reference data of the window are loaded as at
// start: illuminants, working spaces and the renotation rows of the
// colour-deck database that the build places beside the test.
#include <QCoreApplication>

#include "app/app_fixture.h"
#include "app/desktop.h"
#include "munsell_fixture.h"
#include "refdata/reference_loaders.h"
#include "state/loaders.h"
#include "support/gui_test_main.h"

int main(int argc, char** argv) {
    return GuiTestMain::run(argc, argv, VELQUOR_RESOURCES_DIR, [] {
        Desktop::setOpener([](const QUrl&) { return true; });
        Desktop::setBeepHook([] { ++AppTestSupport::beeps(); });
        Loaders::loadIlluminants();
        Loaders::loadSpaces();
        Loaders::loadMunsell_HVC(MunsellTest::shippedDecks());
        MunsellTest::shippedRows() = GlobalVariables::HVC_Data;
    });
}
