// A long load's progress as a screen reader hears it on the real
// accessibility bus (support/atspi_bus.h): CRI loads 100,000 lamps through
// its Open dialog, pressed and filled in over the bus as a reader does. The
// Loading dialog is told as it opens, before its first figure; its figures
// come at a pace a reader can speak; what else is told is bounded by the
// windows shown, not by the lamps; and a reader reading the dialog finds
// its label, its figure and its Cancel. A reader's question asked as the
// load begins, before its dialog shows, is answered at once, while the load
// runs. The pace is judged on a clock moved by the bar's moves (the probe's
// VELQUOR_PROBE_PACE), so that a busy machine changes nothing; the load is
// held by the test's word in its first moment while the question is asked
// and answered, and with its dialog up while the dialog is read
// (support/held_load_on_bus.h), then runs on as any load does.
// Mended faults: the dialog's progress told its figure 25 times a second
// (370 in a load of 16 s), so that Orca's queue overflowed and the dialog,
// its figure and its Cancel were never said; its first figure could be
// told before the dialog itself; and a question asked in the load's first
// second waited for the dialog.
#include <gtest/gtest.h>

#include <signal.h>

#include <QDBusMessage>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/atspi_bus.h"
#include "support/held_load_on_bus.h"
#include "support/open_dialog_on_bus.h"
#include "support/lamps_file.h"
#include "support/lamps_on_bus.h"
#include "support/temp_files.h"

using namespace TestSupport;
namespace fs = std::filesystem;

namespace {

constexpr int kLamps = 100000;
const QString kFigure = QStringLiteral("object:property-change:accessible-value");

// The number of the last "MOVE <n>" line of the probe's output; 0 where none.
int lastMove(const std::string& output) {
    const std::size_t at = output.rfind("MOVE ");
    return at == std::string::npos ? 0 : std::atoi(output.c_str() + at + 5);
}

class LoadProgressOnBus : public LampsOnBus {};

TEST_F(LoadProgressOnBus, ALoadOfManyLampsTellsItsDialogFirstAndItsFiguresAtAReadersPace) {
    ASSERT_TRUE(writeLampsFile(folder / "lamps.txt", kLamps));
    ProbeRun::Options options = desktop.programOptions(/*realMessages=*/true);
    options.environment.push_back("VELQUOR_PROBE_PACE=moves");
    options.environment.push_back(heldLoadFirstMoment());
    options.environment.push_back(heldLoadStepsForTheBus());
    ProbeRun program(home.path(), options);
    client.beforeEachCall([&program] { program.drain(); });  // its moves, read as they come
    ASSERT_TRUE(program.waitForLine("LAUNCHER", 90s)) << program.output();
    const std::optional<AtspiObject> app = client.application();
    ASSERT_TRUE(app);
    ASSERT_TRUE(client.listen({QStringLiteral("window:"), QStringLiteral("object:state-changed:"),
                               QStringLiteral("focus:"), kFigure},
                              *app));
    // A press that opens a modal dialog answers once the dialog closes.
    const auto pressNamed = [&](const QString& role, const QString& name) -> std::optional<AtspiObject> {
        const std::optional<AtspiObject> o = client.waitForObject(*app, role, name);
        if (o) (void)client.press(*o, 200ms);
        return o;
    };
    ASSERT_TRUE(pressNamed(QStringLiteral("menu item"), QStringLiteral("CRI , CQS, CRI2012, TM-30")));
    const std::optional<AtspiObject> load = pressNamed(QStringLiteral("push button"), QStringLiteral("Load..."));
    ASSERT_TRUE(load);
    const AtspiObject cri = client.windowOf(*load);
    // The lamps' file chosen in the dialog's list, as a reader chooses it.
    const std::optional<AtspiObject> files = TestSupport::shownFilesView(client, *app);
    ASSERT_TRUE(files) << "no Open dialog showing its files";
    AtspiObject open;
    const std::string why = TestSupport::chooseListedFile(client, *files, QStringLiteral("lamps.txt"), open);
    ASSERT_TRUE(why.empty()) << why;
    client.clearEvents();
    (void)client.press(open, 200ms);

    // As the load begins, before its dialog shows: the windows, asked for,
    // are told by the load's next step, without the dialog (it has no window
    // before it shows). The load is held there, no events run, a step taken
    // for each request, until the answer is in and the test lets it go on.
    ASSERT_TRUE(program.waitForLine("HELD", 120s)) << program.output();
    const std::vector<AtspiObject> early = client.children(*app);
    ASSERT_FALSE(early.empty()) << "no answer as the load began";

    // The Loading dialog opens, held up, and is read as a reader reads it:
    // found among the windows by its role and name while it stays.
    const std::optional<AtspiObject> dialog = showHeldLoading(client, program, *app);
    ASSERT_TRUE(dialog) << "the load never held with its Loading dialog up (had it ended?): " << program.output();
    QStringList read;
    for (const AtspiObject& o : client.find(*dialog, [](const AtspiObject&) { return true; }))
        read << client.roleName(o) + QLatin1Char(' ') + client.name(o);
    EXPECT_TRUE(read.contains(QStringLiteral("push button Cancel"))) << read.join(QLatin1String(", ")).toStdString();
    EXPECT_TRUE(read.contains(QStringLiteral("progress bar "))) << read.join(QLatin1String(", ")).toStdString();
    ASSERT_TRUE(runOnWithLoad(program)) << "the load was not held";

    // The load ends: the dialog goes, CRI has the keys again, and all the
    // program told by then is in.
    ASSERT_TRUE(client.waitFor(
        [&] {
            bool gone = false, back = false;
            for (const AtspiEvent& e : client.events()) {
                if (e.kind == QLatin1String("window:deactivate") && e.source == *dialog) gone = true;
                if (gone && e.kind == QLatin1String("focus:") && client.windowOf(e.source) == cri) back = true;
            }
            return back;
        },
        300s))
        << "the load never ended";
    ASSERT_TRUE(client.caughtUp(*app));
    program.drain();

    // The dialog's activation before its first figure; the figures at most
    // two a second of the pace's clock (a move is 40 ms of it), and its end.
    const auto& events = client.events();
    const auto activated = std::find_if(events.begin(), events.end(), [&](const AtspiEvent& e) {
        return e.kind == QLatin1String("window:activate") && e.source == *dialog;
    });
    const auto deactivated = std::find_if(events.begin(), events.end(), [&](const AtspiEvent& e) {
        return e.kind == QLatin1String("window:deactivate") && e.source == *dialog;
    });
    const auto firstFigure = std::find_if(events.begin(), events.end(), [](const AtspiEvent& e) { return e.kind == kFigure; });
    ASSERT_NE(firstFigure, events.end()) << "no figure told";
    EXPECT_LT(activated - events.begin(), firstFigure - events.begin()) << "a figure before the dialog was told";
    ASSERT_NE(deactivated, events.end());
    const int figures = client.count(kFigure);
    const int moves = lastMove(program.output());
    ASSERT_GT(moves, 25) << "the bar moved too few times to tell";
    EXPECT_LE(figures, 2 * moves * 40 / 1000 + 2) << figures << " figures in " << moves << " moves";
    // Everything else: the windows that came and went, not the lamps (CRI
    // among them, active with its Load... focused from the load's first
    // moment, left for the Loading dialog, and active again at the end).
    EXPECT_LE(int(events.size()) - figures, 110) << events.size() << " events";
    // Ended as the desktop ends it: the quit asks nothing with CRI open.
    program.kill(SIGTERM);
    EXPECT_TRUE(program.end(60s));
}

}  // namespace
