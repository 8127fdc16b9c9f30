// The windows an action shows, as a screen reader hears them on the real
// accessibility bus (support/atspi_bus.h: the program on a private desktop
// with a window manager): each window is activated at most once, what has
// the keys at the end is activated and focused last, and the events are
// bounded by the windows shown.
// Mended fault: a start that brought back ten tool windows activated each
// about six times and the launcher five (65 window activations), Open all
// and Bring to front 60 each, so that Orca's event queue overflowed and it
// fell silent for up to a minute and a half, then named the launcher's
// button while a tool window had the keys.
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "support/atspi_bus.h"
#include "support/temp_files.h"

using namespace TestSupport;
namespace fs = std::filesystem;

namespace {

constexpr int kTools = 10;

class WindowsShownTogether : public ::testing::Test {
protected:
    void SetUp() override {
        desktop_ = std::make_unique<AtspiDesktop>();
        SKIP_OR_FAIL_UNLESS_READY(*desktop_);
        client_ = std::make_unique<AtspiClient>(*desktop_);
        ASSERT_TRUE(client_->connected());
    }
    void TearDown() override {
        if (program_) {
            program_->closeInput();
            program_->end(30s);
        }
        program_.reset();
        client_.reset();
        desktop_.reset();
    }

    // The preferences of a day that ended with the ten tool windows open,
    // cascaded as the launcher places them, the launcher below them.
    void recordTenToolWindows() {
        {
            ProbeRun made(home_.path(), {});
            ASSERT_TRUE(made.end(60s)) << made.output();
        }
        const fs::path prefs = home_.path() / "data" / "Orvanel" / "data8.kzp";
        std::string text = readFile(prefs);
        std::string ids, lefts, tops;
        int i = 0;
        for (const char* id : {"Window1", "Munsell", "CRI", "Density", "FC", "Graph", "ISO3664", "MI", "Whiteness",
                               "RAL"}) {
            ids += std::string(",") + id;
            lefts += "," + std::to_string(20 + 30 * i);
            tops += "," + std::to_string(40 + 29 * i);
            ++i;
        }
        ids += ",TopWindow";
        lefts += ",200";
        tops += ",700";
        for (const auto& [key, value] : {std::pair{"PrefOpenedWindows", ids}, {"PrefOpenWinLeft", lefts},
                                         {"PrefOpenWinTop", tops}}) {
            const std::string empty = std::string(key) + ": \"\"";
            ASSERT_NE(text.find(empty), std::string::npos) << key;
            text.replace(text.find(empty), empty.size(), std::string(key) + ": \"" + value + "\"");
        }
        writeFile(prefs, text);
    }

    // Starts the program and listens, as a reader does, from before its
    // splash ends (the start's layout comes 4 s after the splash shows).
    void startAndListen() {
        program_ = std::make_unique<ProbeRun>(home_.path(), desktop_->programOptions());
        const std::optional<AtspiObject> app = client_->application();
        ASSERT_TRUE(app) << "the program's application never came on the bus\n" << program_->output();
        app_ = *app;
        ASSERT_TRUE(client_->listen({QStringLiteral("window:"), QStringLiteral("object:state-changed:"),
                                     QStringLiteral("focus:")},
                                    app_));
        ASSERT_TRUE(program_->waitForLine("LAUNCHER", 90s)) << program_->output();
    }

    // The top-level window of that name, waited for on the bus.
    AtspiObject window(const QString& name) {
        AtspiObject found;
        client_->waitFor([&] {
            for (const AtspiObject& w : client_->children(app_))
                if (client_->name(w).startsWith(name)) found = w;
            return !found.isNull();
        });
        return found;
    }

    // The title of the window the window manager has made active.
    std::string activeTitle() const {
        const unsigned long id = desktop_->x().activeWindow();
        for (const XSession::Window& w : desktop_->x().stacking())
            if (w.id == id) return w.title;
        return {};
    }

    // Waits until `last` is the window the window manager reports active,
    // the window last activated on the bus and the one the focus last told
    // lies in, with everything the program told before it answered a later
    // question in: the state the windows' activations end in.
    void settleOn(const AtspiObject& last) {
        const auto lastOf = [this](const QString& kind) -> std::optional<AtspiObject> {
            const auto& events = client_->events();
            for (auto it = events.rbegin(); it != events.rend(); ++it)
                if (it->kind == kind) return it->source;
            return std::nullopt;
        };
        const std::string title = client_->name(last).toStdString();
        const auto onLast = [&] {
            const std::optional<AtspiObject> active = lastOf(QStringLiteral("window:activate"));
            const std::optional<AtspiObject> focus = lastOf(QStringLiteral("focus:"));
            return active && *active == last && focus && client_->windowOf(*focus) == last;
        };
        const bool settled = client_->waitFor(
            [&] {
                if (!onLast() || activeTitle().rfind(title, 0) != 0) return false;
                // The manager's activation has reached the program: what it
                // told of it comes before its answer.
                return client_->caughtUp(app_) && onLast();
            },
            60s);
        ASSERT_TRUE(settled) << "never settled on " << title << " (the manager's active window: \"" << activeTitle()
                             << "\")\n" << told();
    }

    // Each window activated at most once, the last activation and the last
    // focus `last`'s, and no more focus events than windows shown.
    void expectOneActivationEach(const AtspiObject& last, int shown) {
        std::map<AtspiObject, int> activations;
        int focus = 0;
        for (const AtspiEvent& e : client_->events()) {
            if (e.kind == QLatin1String("window:activate")) ++activations[e.source];
            if (e.kind == QLatin1String("focus:")) ++focus;
        }
        int all = 0;
        for (const auto& [w, n] : activations) {
            EXPECT_LE(n, 1) << client_->name(w).toStdString() << " activated " << n << " times";
            all += n;
        }
        EXPECT_LE(all, shown) << told();
        EXPECT_LE(focus, shown) << told();
        EXPECT_GE(activations[last], 1) << told();
    }

    // What the reader was told, a line each (for a failure's message).
    std::string told() {
        std::string out;
        for (const AtspiEvent& e : client_->events())
            if (e.kind.startsWith(QLatin1String("window:")) || e.kind == QLatin1String("focus:"))
                out += e.kind.toStdString() + " " + client_->name(client_->windowOf(e.source)).toStdString() + "\n";
        return out;
    }

    // Presses a menu item of the launcher through the bus, as a reader does.
    void pressMenuItem(const QString& name) {
        const std::optional<AtspiObject> item = client_->waitForObject(app_, QStringLiteral("menu item"), name);
        ASSERT_TRUE(item) << name.toStdString();
        ASSERT_TRUE(client_->press(*item)) << name.toStdString();
    }

    TempDir home_;
    std::unique_ptr<AtspiDesktop> desktop_;
    std::unique_ptr<AtspiClient> client_;
    std::unique_ptr<ProbeRun> program_;
    AtspiObject app_;
};

TEST_F(WindowsShownTogether, AStartThatBringsBackTenToolWindowsActivatesTheLauncherOnce) {
    ASSERT_NO_FATAL_FAILURE(recordTenToolWindows());
    ASSERT_NO_FATAL_FAILURE(startAndListen());
    const AtspiObject launcher = window(QStringLiteral("Orvanel Velquor"));
    ASSERT_FALSE(launcher.isNull());
    ASSERT_NO_FATAL_FAILURE(settleOn(launcher));
    // The listener heard the tool windows show: it listened throughout.
    EXPECT_GE(client_->count(QStringLiteral("object:state-changed:showing")), kTools) << told();
    expectOneActivationEach(launcher, kTools + 1);
}

TEST_F(WindowsShownTogether, OpenAllAndBringToFrontActivateOnlyTheToolInFront) {
    ASSERT_NO_FATAL_FAILURE(startAndListen());
    const AtspiObject launcher = window(QStringLiteral("Orvanel Velquor"));
    ASSERT_NO_FATAL_FAILURE(settleOn(launcher));

    // Open all: RAL Design comes last, in front.
    client_->clearEvents();
    ASSERT_NO_FATAL_FAILURE(pressMenuItem(QStringLiteral("Open all tool windows")));
    const AtspiObject ral = window(QStringLiteral("RAL Design"));
    ASSERT_FALSE(ral.isNull());
    ASSERT_NO_FATAL_FAILURE(settleOn(ral));
    {
        SCOPED_TRACE("Open all");
        expectOneActivationEach(ral, kTools);
    }

    // Bring to front: the tools hide and show again, the one in front last.
    client_->clearEvents();
    ASSERT_NO_FATAL_FAILURE(pressMenuItem(QStringLiteral("Bring windows to front")));
    ASSERT_NO_FATAL_FAILURE(settleOn(ral));
    {
        SCOPED_TRACE("Bring to front");
        // The window manager may hand the keys to the launcher as the tools
        // hide: that is one window more than the program shows.
        expectOneActivationEach(ral, kTools + 1);
    }
}

}  // namespace
