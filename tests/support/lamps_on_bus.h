// A test of the real program on a desktop of its own with the accessibility
// bus (support/atspi_bus.h), a reader's client of it, and a home whose CRI
// Open dialog opens in its folder of lamps (support/lamps_home.h): made
// before each test, which is skipped where the desktop cannot start.
#pragma once
#include <gtest/gtest.h>

#include <QRect>
#include <QVariant>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "support/atspi_bus.h"
#include "support/lamps_home.h"
#include "support/open_dialog_on_bus.h"
#include "support/temp_files.h"

namespace TestSupport {

class LampsOnBus : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_OR_FAIL_UNLESS_READY(desktop);
        ASSERT_TRUE(client.connected());
        ASSERT_NO_FATAL_FAILURE(makeLampsHome(home.path(), folder));
    }

    // Opens CRI from the launcher's menu and gives its list of lamps once it
    // is on the bus; nothing where either never came.
    std::optional<AtspiObject> openCrisLamps(const AtspiObject& app) {
        using namespace std::chrono_literals;
        const std::optional<AtspiObject> cri =
            client.waitForObject(app, QStringLiteral("menu item"), QStringLiteral("CRI , CQS, CRI2012, TM-30"));
        if (!cri) return std::nullopt;
        (void)client.press(*cri, 200ms);
        return client.waitForObject(app, QStringLiteral("table"), QStringLiteral("Lamps"));
    }

    // Starts the program on the desktop (its real messages) into `program`
    // and, once its launcher and application are up (into `app`), opens
    // CRI: its list of lamps, or nothing where any of them never came.
    std::optional<AtspiObject> startAndOpenCrisLamps(std::unique_ptr<ProbeRun>& program, AtspiObject& app) {
        using namespace std::chrono_literals;
        program = std::make_unique<ProbeRun>(home.path(), desktop.programOptions(/*realMessages=*/true));
        client.beforeEachCall([p = program.get()] { p->drain(); });
        EXPECT_TRUE(program->waitForLine("LAUNCHER", 90s)) << program->output();
        const std::optional<AtspiObject> found = client.application();
        EXPECT_TRUE(found) << "the program's application never came on the bus";
        if (!found) return std::nullopt;
        app = *found;
        return openCrisLamps(app);
    }

    // With the program started (`program`, its real messages), once its
    // launcher and application are up (into `app`), CRI's Load... pressed:
    // the Open dialog's shown view of its files (the dialog its window), or
    // nothing where any of them never came.
    std::optional<AtspiObject> openCrisLoadDialog(ProbeRun& program, AtspiObject& app) {
        using namespace std::chrono_literals;
        client.beforeEachCall([p = &program] { p->drain(); });
        EXPECT_TRUE(program.waitForLine("LAUNCHER", 90s)) << program.output();
        const std::optional<AtspiObject> found = client.application();
        if (!found) return std::nullopt;
        app = *found;
        const std::optional<AtspiObject> lamps = openCrisLamps(app);
        if (!lamps) return std::nullopt;
        const std::optional<AtspiObject> load =
            client.waitForObject(client.windowOf(*lamps), QStringLiteral("push button"), QStringLiteral("Load..."));
        if (!load) return std::nullopt;
        (void)client.press(*load, 200ms);
        return shownFilesView(client, app);
    }

    // A table's figure (NRows, NColumns) and cell on the bus.
    int tableInt(const AtspiObject& table, const char* property) {
        return client.property(table, QStringLiteral("org.a11y.atspi.Table"), QLatin1String(property)).toInt();
    }
    AtspiObject cellAt(const AtspiObject& table, int row, int column) {
        const QList<QVariant> at{row, column};
        return AtspiClient::reference(
            client.call(table, QStringLiteral("org.a11y.atspi.Table"), QStringLiteral("GetAccessibleAt"), at));
    }

    // The rows a list that shows its end shows, from the cells' places on
    // the screen, not from their states: those of its first column that
    // reach below the heading and above the bottom edge, found upwards
    // from the last row.
    std::vector<int> rowsShown(const AtspiObject& table) {
        const QRect box = client.extents(table);
        const int top = client.extents(AtspiClient::reference(client.call(table, QStringLiteral("org.a11y.atspi.Table"),
                                                                          QStringLiteral("GetColumnHeader"), {0})))
                            .bottom();
        std::vector<int> rows;
        for (int r = tableInt(table, "NRows") - 1; r >= 0; --r) {
            const QRect cell = client.extents(cellAt(table, r, 0));
            if (cell.bottom() <= top) break;
            if (cell.top() < box.bottom()) rows.insert(rows.begin(), r);
        }
        return rows;
    }

    // Waits until the list holds every one of its rows and shows the last:
    // the rows it then shows, or none where that never came.
    std::vector<int> rowsShownOnceAllCame(const AtspiObject& table, int rows) {
        std::vector<int> shown;
        const bool came = client.waitFor(
            [&] {
                if (tableInt(table, "NRows") != rows) return false;
                shown = rowsShown(table);
                return !shown.empty() && shown.back() == rows - 1;
            },
            std::chrono::seconds(300));
        return came ? shown : std::vector<int>{};
    }

    AtspiDesktop desktop;
    AtspiClient client{desktop};  // connected only where the desktop started
    TempDir home;
    std::filesystem::path folder;  // where the Open dialog opens
};

}  // namespace TestSupport
