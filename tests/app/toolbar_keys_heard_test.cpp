// The launcher's toolbar as a screen reader meets it, over the real
// accessibility bus (support/atspi_bus.h) and with Orca itself reading it
// (support/orca_reader.h): each button shown takes the keys when a reader
// gives them and is told by its caption, a toggle as a check box, as the
// framework tells a checkable tool button (its bridge has no toggle button
// role), with its state; the disabled
// Graphics and "»", not shown where every button fits, refuse the keys and
// a press, as a click could not reach them; and Orca says each button by
// its caption (a toggle with its state) as Tab and the arrows come to it.
// Mended fault: no button of the toolbar took the keys: a reader's focus
// request was answered as not done, and Tab never came to the toolbar.
#include <gtest/gtest.h>

#include <QDBusError>
#include <QDBusMessage>
#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/atspi_bus.h"
#include "support/atspi_states.h"
#include "support/desktop_keymap.h"
#include "support/lamps_heard_by_orca.h"
#include "support/lamps_on_bus.h"
#include "support/orca_reader.h"
#include "support/x_focus.h"

using namespace TestSupport;
using namespace TestSupport::AtspiState;

namespace {

const QString kComponent = QStringLiteral("org.a11y.atspi.Component");

// The toolbar's buttons on the bus, in its order ("»", a check box, first).
std::vector<AtspiObject> toolbarButtons(AtspiClient& client, const AtspiObject& app) {
    std::vector<AtspiObject> buttons;
    client.waitFor([&] {
        const std::vector<AtspiObject> bars =
            client.find(app, [&](const AtspiObject& o) { return client.roleName(o) == QLatin1String("tool bar"); });
        buttons.clear();
        if (bars.empty()) return false;
        for (const AtspiObject& o : client.children(bars.front()))
            if (client.roleName(o).contains(QLatin1String("button")) || client.roleName(o) == QLatin1String("check box"))
                buttons.push_back(o);
        return buttons.size() >= 14;
    }, 90s);
    return buttons;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += (out.empty() ? "" : " | ") + l;
    return out;
}

class ToolbarOnBus : public LampsOnBus {};

TEST_F(ToolbarOnBus, EachButtonShownTakesTheKeysByItsNameAndWhatNoClickReachesIsRefused) {
    ProbeRun program(home.path(), desktop.programOptions(/*realMessages=*/true));
    client.beforeEachCall([&] { program.drain(); });
    ASSERT_TRUE(program.waitForLine("LAUNCHER", 90s)) << program.output();
    const std::optional<AtspiObject> app = client.application();
    ASSERT_TRUE(app);
    const std::vector<AtspiObject> buttons = toolbarButtons(client, *app);
    ASSERT_GE(buttons.size(), 14u) << "the toolbar's 13 buttons and \"More tools\"";
    const std::vector<std::string> toggles = {"RGB vs RGB", "Munsell", "CRI", "Density", "RereRadod", "Graph",
                                              "ISO 3664+", "MI", "RAL Design", "Whiteness"};
    std::vector<std::string> taken, refused;
    for (const AtspiObject& b : buttons) {
        const std::string name = client.name(b).toStdString();
        SCOPED_TRACE(name);
        const std::uint64_t states = client.states(b);
        const bool shown = (states & kShowing) != 0;
        if (std::find(toggles.begin(), toggles.end(), name) != toggles.end()) {
            EXPECT_EQ(client.roleName(b), "check box") << "not told as a toggle";
        }
        if (shown) {
            EXPECT_TRUE(states & kFocusable) << "not focusable";
        }
        const QDBusMessage grab = client.call(b, kComponent, QStringLiteral("GrabFocus"));
        if (name == "Graphics" || !shown) {
            // Disabled until RGB vs RGB is open, or not shown: no click reaches it.
            EXPECT_EQ(grab.errorName(), QDBusError::errorString(QDBusError::AccessDenied));
            EXPECT_EQ(client.states(b) & kFocused, 0u);
            EXPECT_FALSE(client.press(b, 2s)) << "a press answered as done";
            refused.push_back(name);
            continue;
        }
        EXPECT_EQ(grab.type(), QDBusMessage::ReplyMessage) << grab.errorMessage().toStdString();
        EXPECT_TRUE(!grab.arguments().isEmpty() && grab.arguments().first().toBool()) << "answered as not done";
        EXPECT_TRUE(client.waitFor([&] { return (client.states(b) & kFocused) != 0; }, 30s)) << "never took the keys";
        taken.push_back(name);
    }
    EXPECT_EQ(taken, (std::vector<std::string>{"RGB vs RGB", "Tables", "Munsell", "CRI", "Density", "RereRadod",
                                                "Graph", "ISO 3664+", "MI", "RAL Design", "Whiteness", "Help"}));
    EXPECT_EQ(refused, (std::vector<std::string>{"More tools", "Graphics"}));
    EXPECT_EQ(client.states(buttons.front()) & kFocused, 0u);
}

class ToolbarHeardByOrca : public LampsHeardByOrca {};

// Tab from the panel's Info comes to the toolbar's first button, the arrows
// along it: Orca says each by its caption, a toggle with its state.
TEST_F(ToolbarHeardByOrca, TabAndTheArrowsAreToldEachButtonByItsCaption) {
    ProbeRun program(home.path(), desktop.programOptions(/*realMessages=*/true));
    client.beforeEachCall([&] { program.drain(); });
    ASSERT_TRUE(program.waitForLine("LAUNCHER", 90s)) << program.output();
    const std::optional<AtspiObject> app = client.application();
    ASSERT_TRUE(app);
    const std::optional<AtspiObject> info = client.waitForObject(*app, QStringLiteral("push button"), QStringLiteral("Instrument Info"));
    ASSERT_TRUE(info);
    const AtspiObject window = client.windowOf(*info);
    const std::string title = client.name(window).toStdString();
    // The keys reach Orca through the window that has the X input focus;
    // the launcher's first keys are on the toolbar: Info is given them, and
    // Orca's focus follows.
    ASSERT_TRUE(client.waitFor([&] { return focusedWindowTitle(desktop.display()) == title; }, 60s))
        << "the X input focus is on " << focusedWindowTitle(desktop.display());
    ASSERT_EQ(client.call(*info, kComponent, QStringLiteral("GrabFocus")).type(), QDBusMessage::ReplyMessage);
    ASSERT_TRUE(client.waitFor([&] { return (client.states(*info) & kFocused) != 0; }, 60s));
    ASSERT_TRUE(orca->waitForFocus([](const std::string& f) { return f.find("Instrument Info") != std::string::npos; }, 60s))
        << "Orca's focus is on " << orcaFocus(orca->log());
    const struct Step {
        const char* key;
        const char* on;    // the button Orca's focus comes to
        const char* says;  // in what Orca says for it
    } steps[] = {{"Tab", "RGB vs RGB", "not checked"}, {"Right", "Tables", "Tables"}, {"Right", "Munsell", "not checked"},
                 {"End", "Help", "Help"},               {"Left", "Whiteness", "Whiteness"}};
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.key) + " to " + s.on);
        const std::size_t since = orca->log().size();
        const OrcaKeyPress press = orca->press(s.key, 60s);
        EXPECT_TRUE(press.handled) << "Orca never handled the key";
        EXPECT_TRUE(orca->waitForFocus([&](const std::string& f) { return f.find(s.on) != std::string::npos; }, 60s, since))
            << "Orca's focus is on " << orcaFocus(orca->log());
        std::vector<std::string> said;
        const bool told = client.waitFor([&] {
            said = orcaUtterances(std::string_view(orca->log()).substr(since));
            const std::string all = joined(said);
            return all.find(s.on) != std::string::npos && all.find(s.says) != std::string::npos;
        }, 60s);
        EXPECT_TRUE(told) << "Orca said: " << joined(said);
    }
}

}  // namespace
