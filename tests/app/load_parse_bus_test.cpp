// A reader's request during a large file's parse, on the real accessibility
// bus (support/atspi_bus.h): CRI holds three lamps, selected as a load
// leaves them; a file of 20,000 lamps is chosen in the Open dialog over the
// bus, its load held at its first step (VELQUOR_PROBE_LOAD=held) until the
// test lets it go on, and the reader asks there how many rows of the
// "Lamps" table are selected, again and again. The load clears the
// selection once the file is parsed, so an answer of three is one given
// before the parse ended.
// Mended fault: the whole file was parsed before the load's first step, so
// a request sent just after Return waited 1-4 s, to be answered only once
// the lamps began, the selection already cleared.
#include <gtest/gtest.h>

#include <signal.h>

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QString>
#include <cstdio>
#include <filesystem>
#include <string>

#include "support/atspi_bus.h"
#include "support/held_load_on_bus.h"
#include "support/open_dialog_on_bus.h"
#include "support/lamps_file.h"
#include "support/lamps_on_bus.h"
#include "support/temp_files.h"

using namespace TestSupport;
namespace fs = std::filesystem;

namespace {

class LoadParseOnBus : public LampsOnBus {};

TEST_F(LoadParseOnBus, AReadersRequestJustAfterReturnIsAnsweredWhileTheFileIsParsed) {
    ASSERT_TRUE(writeLampsFile(folder / "three.txt", 3));
    ProbeRun::Options options = desktop.programOptions(/*realMessages=*/true);
    options.environment.push_back(heldLoadFirstMoment());
    ProbeRun program(home.path(), options);
    ASSERT_TRUE(program.waitForLine("LAUNCHER", 90s)) << program.output();
    const std::optional<AtspiObject> app = client.application();
    ASSERT_TRUE(app);
    const auto pressNamed = [&](const QString& role, const QString& name) -> std::optional<AtspiObject> {
        const std::optional<AtspiObject> o = client.waitForObject(*app, role, name);
        if (o) (void)client.press(*o, 200ms);
        return o;
    };
    const QString table = QStringLiteral("org.a11y.atspi.Table");
    ASSERT_TRUE(pressNamed(QStringLiteral("menu item"), QStringLiteral("CRI , CQS, CRI2012, TM-30")));
    const std::optional<AtspiObject> lampsTable = client.waitForObject(*app, QStringLiteral("table"), QStringLiteral("Lamps"));
    ASSERT_TRUE(lampsTable);
    // Opens a file through the Open dialog as a reader does, until the
    // dialog has gone (the Open button's press answered as it closes).
    std::string why;
    const auto open = [&](const QString& fileName) { return (why = TestSupport::openByDialog(client, *app, fileName)).empty(); };
    const auto selected = [&] { return client.property(*lampsTable, table, QStringLiteral("NSelectedRows")).toInt(); };
    const auto rows = [&] { return client.property(*lampsTable, table, QStringLiteral("NRows")).toInt(); };

    ASSERT_TRUE(client.listen({QStringLiteral("window:")}, *app));
    ASSERT_TRUE(open(QStringLiteral("three.txt"))) << why;
    ASSERT_TRUE(program.waitForLines("HELD", 1, 120s)) << "the load of three lamps never held at its first step";
    ASSERT_TRUE(goOnWithLoad(program)) << "the load was not held";
    ASSERT_TRUE(client.waitFor([&] { return rows() == 3 && selected() == 3; }, 60s)) << "the three lamps never came, selected";
    ASSERT_TRUE(writeLampsFile(folder / "many.txt", 20000));  // first in the dialog's list
    ASSERT_TRUE(open(QStringLiteral("many.txt"))) << why;
    // The load held at its first step until the test lets it go on: a
    // reader asking again and again there is answered while the lamps are
    // still selected, before the parse ended (the parse's first step
    // came once the whole file was parsed, the selection cleared).
    ASSERT_TRUE(program.waitForLines("HELD", 2, 120s)) << "the load never held at its first step";
    int answeredInTheParse = 0;
    for (int asked = 0; asked < 5 && selected() == 3; ++asked) ++answeredInTheParse;
    EXPECT_EQ(answeredInTheParse, 5) << "requests answered while the file was parsed";
    ASSERT_TRUE(goOnWithLoad(program)) << "the load was not held";
    // The lamps that follow the parse are not this test's: the desktop's
    // end gives the load up at its next step, and the program quits.
    program.kill(SIGTERM);
    EXPECT_TRUE(program.end(60s)) << "the program did not end during the load";
}

}  // namespace
