// A new user's walk: every launcher menu item, then every tool window's
// buttons and pop-up rows, with every question answered by its default and
// every file dialog cancelled. Nothing may crash, say that it is not
// available, or open a modal window outside the message service.
#include <iostream>

#include "walk/walk_fixture.h"

using namespace AppTestSupport;
using WalkSupport::Walk;

namespace {

TEST_F(Walk, EveryMenuItemEveryToolButtonAndPopup) {
    top().show();
    processEvents();
    triggerEveryMenuItem();
    closeAllWindows();
    walkEveryToolWindow();
    EXPECT_TRUE(stray_.empty()) << "modal windows outside the message service: " << stray_.front();
    if (qEnvironmentVariableIsSet("VELQUOR_WALK_LOG"))
        for (const std::string& line : log_) std::cout << line << "\n";
}

}  // namespace
