// The bus layer as a screen reader meets it: the program on a private
// desktop with the real AT-SPI bus, the framework's bridge behind the
// layer, and a client that walks its tree, calls its methods and counts the
// events it receives (support/atspi_bus.h).
#include <gtest/gtest.h>

#include <QDBusMessage>
#include <cmath>
#include <cstdio>

#include "platform/program_on_bus.h"

using namespace TestSupport;

namespace {

TEST_F(ProgramOnBus, AReaderWalksTheTreeAndHearsAWindowOpenedByAPress) {
    ASSERT_NO_FATAL_FAILURE(start());
    // The tree as a reader walks it: the launcher's menu bar and its tools.
    const std::vector<AtspiObject> items = client_->find(launcher_, [&](const AtspiObject& o) {
        return client_->roleName(o) == QLatin1String("menu item");
    });
    EXPECT_GE(items.size(), 6u);
    EXPECT_TRUE(client_->interfaces(launcher_).contains(QStringLiteral("org.a11y.atspi.Component")));

    ASSERT_TRUE(client_->listen({QStringLiteral("window:"), QStringLiteral("object:state-changed:"),
                                 QStringLiteral("focus:")},
                                app_));
    pressMenuItem(QStringLiteral("Density"));
    std::optional<AtspiObject> density;
    ASSERT_TRUE(client_->waitFor([&] {
        for (const AtspiObject& w : client_->children(app_))
            if (client_->name(w) == QLatin1String("Density")) density = w;
        return density && client_->count(QStringLiteral("window:activate"), *density) > 0;
    })) << "the Density window was never activated on the bus";
    // Its state change to active comes beside its activation, in either
    // order: waited for among all the events heard since the press.
    EXPECT_TRUE(client_->waitFor(
        [&] { return client_->count(QStringLiteral("object:state-changed:active"), *density) > 0; }))
        << "the Density window's state never changed to active on the bus";
    const std::size_t shown = client_->events().size();
    EXPECT_EQ(client_->windowOf(*density), *density);
    EXPECT_EQ(client_->roleName(*density), QLatin1String("frame"));
    EXPECT_EQ(client_->role(*density), 23u);  // ATSPI_ROLE_FRAME
    EXPECT_EQ(client_->count(QStringLiteral("window:activate"), launcher_, shown) +
                  client_->count(QStringLiteral("window:activate"), *density, shown),
              client_->count(QStringLiteral("window:activate"), std::nullopt, shown));
    EXPECT_TRUE(answers());
}

// A Table request about a cell of a list that holds no object there: CRI's
// empty lamp list at (0, 0), and one row past the end of a list of 24 lamps
// (a reader that read the row count just before a row went).
TEST_F(ProgramOnBus, CellRequestsWhereAListHoldsNoCellAreAnswered) {
    const std::string lamps = lampFile(home_.path(), 24);
    ASSERT_NO_FATAL_FAILURE(start(false, {"VELQUOR_PROBE_OPEN=" + lamps}));
    pressMenuItem(QStringLiteral("CRI , CQS, CRI2012, TM-30"));
    const std::optional<AtspiObject> cri = client_->waitForWindow(app_, QStringLiteral("frame"), QStringLiteral("CRI"));
    ASSERT_TRUE(cri);
    const AtspiObject list = inWindow(*cri, "table", "Lamps");
    ASSERT_EQ(rows(list), 0);
    ASSERT_NO_FATAL_FAILURE(expectNoCellAnswers(list, 0, 0));

    client_->pressAsync(inWindow(*cri, "push button", "Load..."));
    ASSERT_TRUE(client_->waitFor([&] { return rows(list) == 24; }, 90s)) << program_->output();
    ASSERT_NO_FATAL_FAILURE(expectNoCellAnswers(list, 24, 0));
    // Inside the list the framework's bridge answers from the cell.
    ASSERT_NO_FATAL_FAILURE(expectCellAnswer(list, "GetRowExtentAt", 23, 2, 1));
    const QDBusMessage selected =
        client_->call(list, QStringLiteral("org.a11y.atspi.Table"), QStringLiteral("IsRowSelected"), {23});
    ASSERT_FALSE(selected.arguments().isEmpty());
    ASSERT_NO_FATAL_FAILURE(expectCellAnswer(list, "IsSelected", 23, 2, selected.arguments().first()));
}

// The same on the Open dialog's hidden list of files, a table of one
// column that holds no cell: it opens on an empty Documents folder.
TEST_F(ProgramOnBus, CellRequestsOnTheOpenDialogsHiddenListAreAnswered) {
    std::filesystem::create_directories(home_.path() / "Documents");
    ASSERT_NO_FATAL_FAILURE(start(true));
    pressMenuItem(QStringLiteral("CRI , CQS, CRI2012, TM-30"));
    const std::optional<AtspiObject> cri = client_->waitForWindow(app_, QStringLiteral("frame"), QStringLiteral("CRI"));
    ASSERT_TRUE(cri);
    client_->pressAsync(inWindow(*cri, "push button", "Load..."));
    const std::optional<AtspiObject> open = client_->waitForWindow(
        app_, QStringLiteral("dialog"), QStringLiteral("Open a File which contains one or more AMBIENT spectrum(s)"));
    ASSERT_TRUE(open) << "the Open dialog never showed";
    const AtspiObject files = inWindow(*open, "table", "Files");
    ASSERT_EQ(client_->property(files, QStringLiteral("org.a11y.atspi.Table"), QStringLiteral("NColumns")).toInt(), 1);
    ASSERT_EQ(client_->property(files, QStringLiteral("org.a11y.atspi.Table"), QStringLiteral("NRows")).toInt(), 0);
    ASSERT_NO_FATAL_FAILURE(expectNoCellAnswers(files, 0, 0));
    client_->pressAsync(inWindow(*open, "push button", "Cancel"));
    EXPECT_TRUE(waitForGone(*open)) << "the Open dialog did not close";
    expectNoDialog();
}

// The layer's record of the objects a reader has heard of holds those that
// are alive: a dialog opened, read by a reader and closed 500 times (each
// time new objects, gone with it, of which the framework tells no end)
// leaves it no larger than twice what it held after the first 50 cycles,
// and a few more.
TEST_F(ProgramOnBus, TheRecordOfObjectsHeardOfHoldsThoseAlive) {
    ASSERT_NO_FATAL_FAILURE(start(true));
    const AtspiObject about = inWindow(launcher_, "menu item", "About Velquor...");
    const auto heard = [&] {
        const std::optional<std::string> n = program_->ask("heard", 30s);
        EXPECT_TRUE(n) << "the program did not say how many objects it has heard of";
        return n ? std::stoul(*n) : 0ul;
    };
    unsigned long early = 0;
    for (int cycle = 1; cycle <= 500; ++cycle) {
        client_->pressAsync(about);
        const std::optional<AtspiObject> dialog =
            client_->waitForWindow(app_, QStringLiteral("dialog"), QStringLiteral("About Velquor"));
        ASSERT_TRUE(dialog) << "cycle " << cycle;
        AtspiObject ok;
        client_->find(*dialog, [&](const AtspiObject& o) {
            (void)client_->states(o);
            if (client_->roleName(o) == QLatin1String("push button") && client_->name(o) == QLatin1String("OK")) ok = o;
            return false;
        });
        ASSERT_FALSE(ok.isNull()) << "cycle " << cycle;
        client_->pressAsync(ok);
        ASSERT_TRUE(waitForGone(*dialog)) << "cycle " << cycle << ": the dialog did not close";
        if (cycle == 50) early = heard();
    }
    expectNoDialog();
    const unsigned long late = heard();
    EXPECT_LE(late, 2 * early + 64) << "after 50 cycles " << early << " objects, after 500 " << late;
    std::printf("objects heard of: %lu after 50 cycles, %lu after 500\n", early, late);
}

// A press through the bus is answered at once, as a key's press is: the
// press of "Define custom RGB..." is answered while its dialog is open (the
// framework's bridge answered once the dialog had closed, the reader
// waiting meanwhile), and the dialog opens.
TEST_F(ProgramOnBus, APressIsAnsweredBeforeTheDialogItOpensCloses) {
    ASSERT_NO_FATAL_FAILURE(start(true));
    pressMenuItem(QStringLiteral("Show window"));  // RGB vs RGB > Show window
    ASSERT_TRUE(client_->waitForWindow(app_, QStringLiteral("frame"), QStringLiteral("RGB vs RGB")));
    const AtspiObject define = inWindow(launcher_, "menu item", "Define custom RGB...");
    const QDBusMessage reply =
        client_->call(define, QStringLiteral("org.a11y.atspi.Action"), QStringLiteral("DoAction"), {0}, 20s);
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage)
        << "the press was not answered: " << reply.errorName().toStdString();
    ASSERT_FALSE(reply.arguments().isEmpty());
    EXPECT_TRUE(reply.arguments().first().toBool());
    const std::optional<AtspiObject> dialog =
        client_->waitForWindow(app_, QStringLiteral("dialog"), QStringLiteral("Custom RGB space"));
    ASSERT_TRUE(dialog) << "the press opened no dialog";
    EXPECT_TRUE(answers());
    client_->pressAsync(inWindow(*dialog, "push button", "Cancel"));
    EXPECT_TRUE(waitForGone(*dialog)) << "the dialog did not close";
    expectNoDialog();
}

// The facts of the framework's bridge that the layer rests on hold for the
// Qt it runs on: the layer is placed before the bridge (no warning at start,
// and the pop-ups offer their Selection over the real bus), and the layer's
// copy of the bridge's interface rule gives, for every object of every
// window, the list the bridge itself answers over the bus (for an object
// that offers a Selection, the layer's answer is that list and the
// Selection).
TEST_F(ProgramOnBus, TheFactsOfTheBridgeTheLayerRestsOnHold) {
    ASSERT_NO_FATAL_FAILURE(start());
    const std::vector<AtspiObject> windows = openAllToolWindows();
    ASSERT_GE(windows.size(), 11u);
    const QString selection = QStringLiteral("org.a11y.atspi.Selection");
    int offering = 0, compared = 0;
    for (const AtspiObject& window : windows) {
        std::vector<AtspiObject> objects = client_->find(
            window, [](const AtspiObject&) { return true; },
            [&](const AtspiObject& o) {
                // A table's first cell stands for its cells; the menus,
                // which every window shares, are read in the launcher.
                if (client_->interfaces(o).contains(QStringLiteral("org.a11y.atspi.Table"))) return false;
                return window == launcher_ || client_->roleName(o) != QLatin1String("menu bar");
            });
        for (const AtspiObject& o : std::vector<AtspiObject>(objects))
            if (client_->interfaces(o).contains(QStringLiteral("org.a11y.atspi.Table"))) {
                const AtspiObject cell = AtspiClient::reference(
                    client_->call(o, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetChildAtIndex"), {0}));
                if (!cell.isNull()) objects.push_back(cell);
            }
        for (const AtspiObject& o : objects) {
            QStringList bus = client_->interfaces(o);
            const std::optional<std::string> copy = program_->ask("interfaces " + o.path.toStdString(), 30s);
            ASSERT_TRUE(copy) << "the program did not answer for " << o.text();
            const QStringList rule = QString::fromStdString(*copy).split(QLatin1Char(','), Qt::SkipEmptyParts);
            if (bus.removeAll(selection) > 0) ++offering;
            EXPECT_EQ(bus.join(QLatin1Char(',')).toStdString(), rule.join(QLatin1Char(',')).toStdString())
                << client_->roleName(o).toStdString() << " \"" << client_->name(o).toStdString() << "\" in "
                << client_->name(window).toStdString();
            ++compared;
        }
    }
    EXPECT_GT(offering, 0) << "no object offers a Selection: the layer is not before the bridge";
    EXPECT_GT(compared, 500);
    program_->drain();
    EXPECT_EQ(program_->output().find("AT-SPI bridge"), std::string::npos) << program_->output();
}

}  // namespace
