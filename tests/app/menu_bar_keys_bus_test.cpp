// The menu bar's keyboard mode as a screen reader meets it over the real
// accessibility bus (support/atspi_bus.h), the keys pressed on the desktop's
// keyboard: Escape out of a menu its Alt key opened leaves the keys on its
// title, which the bus reports focused, and tells as it comes; Right moves
// them to the next title; a second Escape gives them back to the control
// that had them; Alt alone gives the keys to the first title, told as
// it takes them. Mended faults (app/widgets/keyed_menu_bar.h): the title
// with the keys was drawn as nothing, so what the bus reported focused no
// person could see; and Alt alone gave the keys to "File" untold, a reader
// silent until the next arrow key.
#include <gtest/gtest.h>

#include <QDBusMessage>
#include <QString>

#include "platform/program_on_bus.h"
#include "support/atspi_states.h"
#include "support/desktop_keymap.h"

using namespace TestSupport;
using namespace TestSupport::AtspiState;

namespace {

class MenuBarKeysOnBus : public ProgramOnBus {
protected:
    void SetUp() override {
        ProgramOnBus::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        SKIP_UNLESS_XDOTOOL();
    }
    bool focused(const AtspiObject& o) { return (client_->states(o) & kFocused) != 0; }
    // The launcher's menu bar title of that name.
    AtspiObject title(const QString& name) {
        AtspiObject found;
        client_->waitFor([&] {
            const std::vector<AtspiObject> all = client_->find(launcher_, [&](const AtspiObject& o) {
                return client_->name(o) == name && client_->roleName(o) == QLatin1String("menu item") &&
                       client_->roleName(client_->parent(o)) == QLatin1String("menu bar");
            });
            if (!all.empty()) found = all.front();
            return !found.isNull();
        });
        return found;
    }
    // Whether the reader was told the object took the keys since event `from`.
    bool toldFocused(const AtspiObject& o, std::size_t from) {
        const std::vector<AtspiEvent>& events = client_->events();
        for (std::size_t i = from; i < events.size(); ++i)
            if (events[i].kind == QLatin1String("object:state-changed:focused") && events[i].detail1 == 1 &&
                events[i].source == o)
                return true;
        return false;
    }
};

TEST_F(MenuBarKeysOnBus, TheTitleLeftWithTheKeysAfterEscapeIsTheOneReportedFocused) {
    ASSERT_NO_FATAL_FAILURE(start());
    // The control that has the keys as the launcher opens, the launcher
    // the desktop's active window (the one its keyboard goes to).
    ASSERT_TRUE(client_->waitFor([&] { return (client_->states(launcher_) & kActive) != 0; }, 60s))
        << "the launcher never became the active window";
    AtspiObject info;
    ASSERT_TRUE(client_->waitFor([&] {
        const std::vector<AtspiObject> all = client_->find(launcher_, [&](const AtspiObject& o) {
            const QString role = client_->roleName(o);
            return o != launcher_ && role != QLatin1String("menu item") && role != QLatin1String("menu bar") && focused(o);
        });
        if (!all.empty()) info = all.front();
        return !info.isNull();
    }, 60s)) << "no control of the launcher has the keys";
    const AtspiObject tools = title(QStringLiteral("Tools"));
    const AtspiObject help = title(QStringLiteral("Help"));
    const AtspiObject file = title(QStringLiteral("File"));
    ASSERT_FALSE(tools.isNull() || help.isNull() || file.isNull()) << "no Tools or Help title on the launcher's menu bar";
    ASSERT_TRUE(client_->listen({QStringLiteral("object:state-changed:focused"), QStringLiteral("window:")}, app_));

    std::size_t from = client_->events().size();
    ASSERT_TRUE(pressOnDesktop(desktop_->display(), "alt+t"));
    ASSERT_TRUE(client_->waitFor([&] {
        const std::vector<AtspiObject> under = client_->children(tools);
        return !under.empty() && (client_->states(under.front()) & kShowing) != 0;
    }, 30s)) << "Alt+T opened no Tools menu";
    ASSERT_TRUE(client_->caughtUp(app_));
    // The open menu's row is what has the keys, not the title over it.
    EXPECT_FALSE(toldFocused(tools, from)) << "the Tools title told as having the keys while its menu is open";
    from = client_->events().size();
    ASSERT_TRUE(pressOnDesktop(desktop_->display(), "Escape"));
    EXPECT_TRUE(client_->waitFor([&] {
        const std::vector<AtspiObject> under = client_->children(tools);
        return focused(tools) && !focused(info) && (under.empty() || (client_->states(under.front()) & kShowing) == 0);
    }, 30s)) << "after Escape the Tools title is not reported as having the keys";
    EXPECT_TRUE(client_->waitFor([&] { return toldFocused(tools, from); }, 30s)) << "the reader was not told of the Tools title";

    from = client_->events().size();
    ASSERT_TRUE(pressOnDesktop(desktop_->display(), "Right"));
    EXPECT_TRUE(client_->waitFor([&] { return focused(help) && !focused(tools); }, 30s)) << "Right did not move to Help";
    EXPECT_TRUE(client_->waitFor([&] { return toldFocused(help, from); }, 30s)) << "the reader was not told of Help";

    ASSERT_TRUE(pressOnDesktop(desktop_->display(), "Escape"));
    EXPECT_TRUE(client_->waitFor([&] { return focused(info) && !focused(help); }, 30s))
        << "the second Escape did not give the keys back to the control";

    // Alt alone: the bar takes the keys on its first title, told as it does.
    ASSERT_TRUE(client_->caughtUp(app_));
    from = client_->events().size();
    ASSERT_TRUE(pressOnDesktop(desktop_->display(), "alt"));
    EXPECT_TRUE(client_->waitFor([&] { return focused(file) && !focused(info); }, 30s)) << "Alt alone did not reach File";
    EXPECT_TRUE(client_->waitFor([&] { return toldFocused(file, from); }, 30s)) << "the reader was not told of File";
    ASSERT_TRUE(pressOnDesktop(desktop_->display(), "Escape"));
    EXPECT_TRUE(client_->waitFor([&] { return focused(info) && !focused(file); }, 30s))
        << "Escape did not give the keys back to the control";
}

}  // namespace
