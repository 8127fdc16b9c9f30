// One load at a time, as a client of the real accessibility bus meets it
// (support/atspi_bus.h): while CRI loads a file, its load held under its
// Loading dialog until the test lets it go on, a press of its own
// "Load...", of RAL DESIGN's "Load file..." (another window's load, through
// the shared import arrays) and of its "Save to file..." starts nothing: each
// is refused with the program's beep, no Open or Save dialog and no options
// dialog opens, the load, let go on, ends by itself and the list holds every
// lamp of the file under its own name.
// Mended faults: the nested load freed the progress the first load still
// used; RAL's load refilled the import's names, so that every later lamp
// was listed as "Spectrum-N"; the save wrote the lamps loaded so far.
#include <gtest/gtest.h>

#include <signal.h>

#include <QDBusMessage>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "support/atspi_bus.h"
#include "support/atspi_states.h"
#include "support/held_load_on_bus.h"
#include "support/open_dialog_on_bus.h"
#include "support/lamps_file.h"
#include "support/lamps_on_bus.h"
#include "support/temp_files.h"

using namespace TestSupport;
using namespace TestSupport::AtspiState;
namespace fs = std::filesystem;

namespace {

constexpr int kLamps = 300;

class BusyGuardOnBus : public LampsOnBus {
protected:
    // The program's options with the lamps' file as CRI's Open dialog gives
    // it, its load held under its Loading dialog.
    ProbeRun::Options heldLoadOfLamps() {
        EXPECT_TRUE(writeLampsFile(folder / "lamps.txt", kLamps, true));
        ProbeRun::Options options = desktop.programOptions(/*realMessages=*/false);
        options.environment.push_back("VELQUOR_PROBE_OPEN=" + (folder / "lamps.txt").string());
        options.environment.push_back(heldLoadShown());
        return options;
    }

    // CRI opened from the launcher's menu: its "Load..." (none where it never
    // showed).
    std::optional<AtspiObject> criLoadButton(const AtspiObject& app) {
        const std::optional<AtspiObject> criItem =
            client.waitForObject(app, QStringLiteral("menu item"), QStringLiteral("CRI , CQS, CRI2012, TM-30"));
        if (!criItem) return std::nullopt;
        (void)client.press(*criItem, 200ms);
        return client.waitForObject(app, QStringLiteral("push button"), QStringLiteral("Load..."));
    }

    // How often the program has beeped (-1 where it does not say).
    static int bells(ProbeRun& program) { return std::stoi(program.ask("bells", 30s).value_or("-1")); }

    // The held load let go on, until its Loading dialog has gone.
    bool loadEnds(ProbeRun& program, const AtspiObject& app, const AtspiObject& loading) {
        if (!releaseLoad(program)) return false;
        return client.waitFor([&] {
            const std::vector<AtspiObject> windows = client.children(app);
            return std::find(windows.begin(), windows.end(), loading) == windows.end();
        }, 100s);
    }
};

TEST_F(BusyGuardOnBus, PressesDuringALoadStartNoOtherLoadOrSaveAndTheListEndsWhole) {
    ASSERT_TRUE(writeLampsFile(folder / "lamps.txt", kLamps, true));
    ProbeRun::Options options = desktop.programOptions(/*realMessages=*/true);
    options.environment.push_back(heldLoadShown());
    ProbeRun program(home.path(), options);
    client.beforeEachCall([&] { program.drain(); });
    ASSERT_TRUE(program.waitForLine("LAUNCHER", 90s)) << program.output();
    const std::optional<AtspiObject> app = client.application();
    ASSERT_TRUE(app);
    ASSERT_TRUE(client.listen({QStringLiteral("window:")}, *app));
    const auto pressNamed = [&](const QString& role, const QString& name) -> std::optional<AtspiObject> {
        const std::optional<AtspiObject> o = client.waitForObject(*app, role, name);
        if (o) (void)client.press(*o, 200ms);
        return o;
    };
    ASSERT_TRUE(pressNamed(QStringLiteral("menu item"), QStringLiteral("RAL Design")));
    const std::optional<AtspiObject> ralLoad = client.waitForObject(*app, QStringLiteral("push button"),
                                                                    QStringLiteral("File/batch conversion Load file..."));
    ASSERT_TRUE(ralLoad);
    ASSERT_TRUE(pressNamed(QStringLiteral("menu item"), QStringLiteral("CRI , CQS, CRI2012, TM-30")));
    const std::optional<AtspiObject> load = client.waitForObject(*app, QStringLiteral("push button"),
                                                                 QStringLiteral("Load..."));
    ASSERT_TRUE(load);
    const AtspiObject cri = client.windowOf(*load);
    const std::optional<AtspiObject> save = client.waitForObject(cri, QStringLiteral("push button"),
                                                                 QStringLiteral("Save to file..."));
    ASSERT_TRUE(save);
    (void)client.press(*load, 200ms);

    // The lamps' file chosen in the Open dialog, as a reader chooses it.
    const std::optional<AtspiObject> files = TestSupport::shownFilesView(client, *app);
    ASSERT_TRUE(files) << "no Open dialog showing its files";
    AtspiObject open;
    const std::string why = TestSupport::chooseListedFile(client, *files, QStringLiteral("lamps.txt"), open);
    ASSERT_TRUE(why.empty()) << why;
    (void)client.press(open, 200ms);

    // The load held with its Loading dialog up until the presses are
    // refused, found among the program's windows while it stays.
    const std::optional<AtspiObject> loading = heldLoading(client, program, *app);
    ASSERT_TRUE(loading) << "the load never held with its Loading dialog up";
    const auto isUp = [&](const AtspiObject& window) {
        const std::vector<AtspiObject> windows = client.children(*app);
        return std::find(windows.begin(), windows.end(), window) != windows.end();
    };
    // Under the load: the three presses, each refused with the program's
    // beep (counted by the probe as it sounds) while the load holds.
    const int bellsBefore = bells(program);
    ASSERT_GE(bellsBefore, 0) << "the program did not say how often it beeped";
    client.clearEvents();
    for (const AtspiObject& o : {*load, *ralLoad, *save}) client.pressAsync(o);
    int rung = bellsBefore;
    EXPECT_TRUE(client.waitFor([&] { return (rung = bells(program)) >= bellsBefore + 3; }, 60s))
        << "the presses under the load were not each refused with a beep: " << rung - bellsBefore << " of 3";
    EXPECT_EQ(rung, bellsBefore + 3) << "a press under the load beeped more than once";
    ASSERT_TRUE(isUp(*loading)) << "the load ended before it was let go on";
    ASSERT_TRUE(releaseLoad(program)) << "the load was not held";
    ASSERT_TRUE(client.waitFor([&] { return !isUp(*loading); }, 100s)) << "the load never ended (a dialog opened inside it?)";
    QStringList opened;
    for (const AtspiEvent& e : client.events())
        if (e.kind == QLatin1String("window:activate") && e.source != *loading && e.source != cri)
            opened << client.name(e.source);
    EXPECT_TRUE(opened.isEmpty()) << opened.join(QLatin1String(", ")).toStdString();

    // The list: every lamp of the file, the last under its own name.
    const std::optional<AtspiObject> lamps = client.waitForObject(cri, QStringLiteral("table"), QStringLiteral("Lamps"));
    ASSERT_TRUE(lamps);
    EXPECT_EQ(client.property(*lamps, QStringLiteral("org.a11y.atspi.Table"), QStringLiteral("NRows")).toInt(), kLamps);
    for (const int row : {0, kLamps / 2, kLamps - 1}) {
        const QDBusMessage cell = client.call(*lamps, QStringLiteral("org.a11y.atspi.Table"),
                                              QStringLiteral("GetAccessibleAt"), {row, 2});
        EXPECT_EQ(client.name(AtspiClient::reference(cell)), QStringLiteral("Lamp-%1").arg(row + 1)) << row;
    }
    // Nothing saved anywhere in the home.
    for (const auto& entry : fs::recursive_directory_iterator(home.path()))
        if (entry.is_regular_file()) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name.find("-RAL") == std::string::npos && name.find("CRI") == std::string::npos)
                << entry.path();
        }
    program.kill(SIGTERM);
    EXPECT_TRUE(program.end(60s));
}

// A reader's press of the launcher's "RAL Design" answered just before a
// click on CRI's "Load..." starts a load (the probe runs no event until the
// press waits, then clicks in the pass that answers it, so that the press
// is answered as the program then was, no load running). The load is held
// under its Loading dialog; the press's action, come under it, is refused
// as it comes, with the beep, and RAL DESIGN does not open over the load.
TEST_F(BusyGuardOnBus, APressAnsweredBeforeALoadBeganIsRefusedWhenItsActionComesDuringIt) {
    ProbeRun program(home.path(), heldLoadOfLamps());
    client.beforeEachCall([&] { program.drain(); });
    ASSERT_TRUE(program.waitForLine("LAUNCHER", 90s)) << program.output();
    const std::optional<AtspiObject> app = client.application();
    ASSERT_TRUE(app);
    const std::optional<AtspiObject> load = criLoadButton(*app);
    ASSERT_TRUE(load) << "CRI's Load... never showed";
    const std::optional<AtspiObject> ralItem =
        client.waitForObject(*app, QStringLiteral("menu item"), QStringLiteral("RAL Design"));
    ASSERT_TRUE(ralItem);
    const auto ralShown = [&] {
        for (const AtspiObject& w : client.children(*app))
            if (client.roleName(w) == QLatin1String("frame") && client.name(w).startsWith(QLatin1String("RAL")))
                return true;
        return false;
    };
    ASSERT_FALSE(ralShown()) << "RAL DESIGN was open before the presses";
    const int bellsBefore = bells(program);
    ASSERT_GE(bellsBefore, 0) << "the program did not say how often it beeped";

    ASSERT_EQ(program.ask("press after requests 1 CRI:Load...", 30s), "awaiting");
    client.pressAsync(*ralItem);
    const std::optional<AtspiObject> loading = heldLoading(client, program, *app);
    ASSERT_TRUE(loading) << "the load never held with its Loading dialog up: " << program.output();
    int rung = bellsBefore;
    EXPECT_TRUE(client.waitFor([&] { return (rung = bells(program)) >= bellsBefore + 1; }, 60s))
        << "the press come under the load was not refused with a beep";
    EXPECT_EQ(rung, bellsBefore + 1);
    EXPECT_FALSE(ralShown()) << "RAL DESIGN opened over the load";
    ASSERT_TRUE(loadEnds(program, *app, *loading)) << "the load was not held or never ended";
    EXPECT_FALSE(ralShown()) << "RAL DESIGN opened after the load";
    const std::optional<AtspiObject> lamps =
        client.waitForObject(client.windowOf(*load), QStringLiteral("table"), QStringLiteral("Lamps"));
    ASSERT_TRUE(lamps);
    EXPECT_EQ(client.property(*lamps, QStringLiteral("org.a11y.atspi.Table"), QStringLiteral("NRows")).toInt(), kLamps);
    program.kill(SIGTERM);
    EXPECT_TRUE(program.end(60s));
}

// A reader's presses of CRI's "Load..." and "Close" answered in one pass
// (the probe runs no event until both wait), no load running then: the
// load the first starts is held under its Loading dialog, and the second,
// come under it, is refused with the beep; CRI stays up under its load.
// Mended fault: a press of a plain push button was the toolkit's animated
// click, whose click came a tenth of a second later from the button's own
// timer, past every check: "Close" closed CRI under its own load.
TEST_F(BusyGuardOnBus, APressAnsweredWithTheLoadsOwnIsRefusedUnderTheLoadAndTheWindowStays) {
    ProbeRun program(home.path(), heldLoadOfLamps());
    client.beforeEachCall([&] { program.drain(); });
    ASSERT_TRUE(program.waitForLine("LAUNCHER", 90s)) << program.output();
    const std::optional<AtspiObject> app = client.application();
    ASSERT_TRUE(app);
    const std::optional<AtspiObject> load = criLoadButton(*app);
    ASSERT_TRUE(load) << "CRI's Load... never showed";
    const AtspiObject cri = client.windowOf(*load);
    const std::optional<AtspiObject> close = client.waitForObject(cri, QStringLiteral("push button"), QStringLiteral("Close"));
    ASSERT_TRUE(close);
    const auto criShows = [&] { return (client.states(cri) & kShowing) != 0; };
    ASSERT_TRUE(criShows());
    const int bellsBefore = bells(program);
    ASSERT_GE(bellsBefore, 0) << "the program did not say how often it beeped";

    ASSERT_EQ(program.ask("await requests 2", 30s), "awaiting");
    client.pressAsync(*load);
    client.pressAsync(*close);
    const std::optional<AtspiObject> loading = heldLoading(client, program, *app);
    ASSERT_TRUE(loading) << "the load never held with its Loading dialog up: " << program.output();
    int rung = bellsBefore;
    EXPECT_TRUE(client.waitFor([&] { return (rung = bells(program)) >= bellsBefore + 1; }, 60s))
        << "the press come under the load was not refused with a beep";
    EXPECT_EQ(rung, bellsBefore + 1);
    EXPECT_TRUE(criShows()) << "CRI closed under its own load";
    ASSERT_TRUE(loadEnds(program, *app, *loading)) << "the load was not held or never ended";
    EXPECT_TRUE(criShows()) << "CRI closed after its load";
    program.kill(SIGTERM);
    EXPECT_TRUE(program.end(60s));
}

}  // namespace
