// The keys of the Open dialog's Back, Forward and Parent Directory buttons
// as a screen reader gets them on the real accessibility bus
// (support/atspi_bus.h): GetKeyBinding of each button's press, "Alt+Left",
// "Alt+Right" and "Alt+Up", as the toolkit's dialog told them (CRI's
// Load..., gone up twice and back once so that each can be pressed).
// Mended fault: each told "".
#include <gtest/gtest.h>

#include <signal.h>

#include <QDBusMessage>
#include <chrono>
#include <memory>
#include <optional>

#include "support/atspi_bus.h"
#include "support/atspi_states.h"
#include "support/lamps_on_bus.h"
#include "support/open_dialog_on_bus.h"

using namespace TestSupport;
using namespace TestSupport::AtspiState;

namespace {

using namespace std::chrono_literals;

class FileDialogKeysOnBus : public LampsOnBus {
protected:
    QString keyBinding(const AtspiObject& button) {
        const QDBusMessage reply =
            client.call(button, QStringLiteral("org.a11y.atspi.Action"), QStringLiteral("GetKeyBinding"), {0});
        return reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0).toString()
                                                          : QStringLiteral("(error %1)").arg(reply.errorName());
    }
};

TEST_F(FileDialogKeysOnBus, BackForwardAndParentDirectoryTellTheirKeys) {
    std::unique_ptr<ProbeRun> program;
    AtspiObject app;
    ASSERT_TRUE(startAndOpenCrisLamps(program, app));
    const std::optional<AtspiObject> load = client.waitForObject(app, QStringLiteral("push button"), QStringLiteral("Load..."));
    ASSERT_TRUE(load);
    (void)client.press(*load, 200ms);
    const std::optional<AtspiObject> files = shownFilesView(client, app);
    ASSERT_TRUE(files) << "no Open dialog";
    const AtspiObject dialog = client.windowOf(*files);
    const auto buttonNamed = [&](const char* name) {
        return client.waitForObject(dialog, QStringLiteral("push button"), QLatin1String(name));
    };
    const std::optional<AtspiObject> parent = buttonNamed("Parent Directory");
    ASSERT_TRUE(parent);
    ASSERT_TRUE(client.press(*parent));
    ASSERT_TRUE(client.press(*parent));
    const std::optional<AtspiObject> back = buttonNamed("Back");
    const std::optional<AtspiObject> forward = buttonNamed("Forward");
    ASSERT_TRUE(back && forward);
    ASSERT_TRUE(client.press(*back));
    ASSERT_TRUE(client.waitFor([&] { return (client.states(*forward) & kEnabled) && (client.states(*back) & kEnabled); }))
        << "Back and Forward never both enabled";
    EXPECT_EQ(keyBinding(*back), QStringLiteral("Alt+Left"));
    EXPECT_EQ(keyBinding(*forward), QStringLiteral("Alt+Right"));
    EXPECT_EQ(keyBinding(*parent), QStringLiteral("Alt+Up"));
    program->kill(SIGTERM);
    EXPECT_TRUE(program->end(60s));
}

}  // namespace
