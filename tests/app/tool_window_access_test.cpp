// The accessor of a once-per-run tool window never hands out a missing
// window: a construction that fails passes its error on and leaves nothing
// behind, and the next reference builds the window anew.
#include <stdexcept>

#include "app_fixture.h"

namespace {

using AppTestSupport::AppTest;

struct FailingWindow : ToolWindow {
    static inline bool fail = true;
    FailingWindow() : ToolWindow(ToolTable::Density, QStringLiteral("Density"), Design{QSize(300, 200), false, false}) {
        if (fail) throw std::runtime_error("a control could not be created");
    }
};

class ToolWindowAccess : public AppTest {};

TEST_F(ToolWindowAccess, AFailedConstructionPassesOnAndTheNextReferenceBuildsAgain) {
    top();
    const auto registered = WindowRegistry::instance().windows().size();
    QPointer<FailingWindow> slot;
    FailingWindow::fail = true;
    EXPECT_THROW(ToolWindow::access(slot), std::runtime_error);
    EXPECT_TRUE(slot.isNull());
    EXPECT_EQ(ToolWindow::existing(slot), nullptr);
    EXPECT_EQ(WindowRegistry::instance().windows().size(), registered) << "the failed one left nothing registered";
    FailingWindow::fail = false;
    FailingWindow& w = ToolWindow::access(slot);
    EXPECT_EQ(&w, slot.data());
    EXPECT_EQ(&ToolWindow::access(slot), &w) << "later references return the same window";
    GlobalVariables::RealQuit = true;
    w.close();
    GlobalVariables::RealQuit = false;
}

}  // namespace
