// The lamp list's Selection as a screen reader reads it on the real
// accessibility bus (support/atspi_bus.h), during and after a load of
// 250,000 lamps through CRI's Open dialog: every reading request of the
// Selection (its count, through Properties as Orca reads it, each selected
// child, whether a child is selected) is answered within a tenth of a
// second of the program's own clock, while the file is parsed and its lamps
// are listed, and after the load: the CPU time its main thread used after
// the request was sent before its answer came (support/thread_time.h; the
// reading taken before the test last found no answer is a lower bound of
// the thread's time at the answer, the one taken after the send an upper
// bound of its time at the send), so that a busy machine or the test's
// thread held never fails it; the wait has a deadline that only ends it; a request to select is refused while the
// load runs, as every request that acts is, and changes nothing after it.
// The load selects the lamps it brings: after it, the Selection is the
// cells of those the list shows, the last the last lamp's.
// Mended fault: the list offered no Selection, and Orca, taking it for a
// table whose rows in view it cannot find, asked each of its 200,004
// children whether it was showing (four minutes at one flat-review key).
#include <gtest/gtest.h>

#include <signal.h>

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QString>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/atspi_bus.h"
#include "support/held_load_on_bus.h"
#include "support/lamps_file.h"
#include "support/lamps_on_bus.h"
#include "support/open_dialog_on_bus.h"
#include "support/temp_files.h"
#include "support/thread_time.h"

using namespace TestSupport;
namespace fs = std::filesystem;

namespace {

constexpr int kLamps = 250000;
constexpr std::int64_t kAnswerNs = 100'000'000;  // 0.1 s of the program's thread

class LoadSelectionOnBus : public LampsOnBus {};

TEST_F(LoadSelectionOnBus, TheListsSelectionIsAnsweredAtOnceDuringAndAfterALargeLoad) {
    ASSERT_TRUE(writeLampsFile(folder / "many.txt", kLamps));
    ProbeRun::Options options = desktop.programOptions(/*realMessages=*/true);
    options.environment.push_back(heldLoadShown());
    ProbeRun program(home.path(), options);
    client.beforeEachCall([&] { program.drain(); });
    ASSERT_TRUE(program.waitForLine("LAUNCHER", 90s)) << program.output();
    const std::optional<AtspiObject> app = client.application();
    ASSERT_TRUE(app);
    const std::optional<AtspiObject> lamps = openCrisLamps(*app);
    ASSERT_TRUE(lamps);
    const QString selection = QStringLiteral("org.a11y.atspi.Selection");
    const QString table = QStringLiteral("org.a11y.atspi.Table");
    ASSERT_TRUE(client.interfaces(*lamps).contains(selection)) << client.interfaces(*lamps).join(QLatin1Char(' ')).toStdString();
    const int columns = client.property(*lamps, table, QStringLiteral("NColumns")).toInt();
    ASSERT_GT(columns, 0);
    const auto childIndex = [&](int row, int column) { return (row + 1) * (columns + 1) + column + 1; };

    // A reader's request to the list, its answer judged on the program's
    // clock: an error reply of its own where the program worked 0.1 s or
    // more before it answered.
    const auto judged = [&](const QString& interface, const QString& member, const QVariantList& args) {
        program.drain();
        const QDBusPendingCall pending = client.callAsync(*lamps, interface, member, args);
        const std::int64_t sent = threadTime(program.pid());
        std::int64_t beforeLastLook = sent;
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        for (;;) {
            const std::int64_t before = threadTime(program.pid());
            if (pending.isFinished() || std::chrono::steady_clock::now() > deadline) break;
            beforeLastLook = before;
            std::this_thread::sleep_for(1ms);
        }
        if (!pending.isFinished()) return QDBusMessage::createError(QStringLiteral("test.NoAnswer"), QStringLiteral("none in 60 s"));
        if (sent >= 0 && beforeLastLook - sent >= kAnswerNs)
            return QDBusMessage::createError(
                QStringLiteral("test.Late"),
                QStringLiteral("answered after %1 ms of the program's work").arg((beforeLastLook - sent) / 1'000'000));
        return pending.reply();
    };

    // One reader's pass over the Selection, each answer in time; the count,
    // or why not.
    std::string why;
    const auto answered = [&](const QDBusMessage& reply, const char* what) {
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) return true;
        why = std::string(what) + ": " + reply.errorName().toStdString() + " " + reply.errorMessage().toStdString();
        return false;
    };
    const auto read = [&]() -> std::optional<int> {
        const QDBusMessage count = judged(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                                               {selection, QStringLiteral("NSelectedChildren")});
        if (!answered(count, "NSelectedChildren")) return std::nullopt;
        const int n = count.arguments().first().value<QDBusVariant>().variant().toInt();
        const QDBusMessage all = judged(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll"),
                                             {selection});
        if (!answered(all, "GetAll")) return std::nullopt;
        for (const int at : {0, n / 2, n - 1})
            if (!answered(judged(selection, QStringLiteral("GetSelectedChild"), {at}),
                          "GetSelectedChild"))
                return std::nullopt;
        for (const int child : {0, childIndex(0, 0), childIndex(kLamps - 1, columns - 1)})
            if (!answered(judged(selection, QStringLiteral("IsChildSelected"), {child}),
                          "IsChildSelected"))
                return std::nullopt;
        return n;
    };
    ASSERT_TRUE(read()) << why;

    ASSERT_TRUE(client.listen({QStringLiteral("window:")}, *app));
    ASSERT_TRUE((why = openByDialog(client, *app, QStringLiteral("many.txt"))).empty()) << why;
    // During the load, held under its Loading dialog (found among the
    // program's windows while it stays) until the test lets it go on: the
    // reader reads, and a request to select is refused.
    const std::optional<AtspiObject> loading = heldLoading(client, program, *app);
    ASSERT_TRUE(loading) << "the load never held with its Loading dialog up";
    const auto loadingGone = [&] {
        for (const AtspiObject& w : client.children(*app))
            if (w == *loading) return false;
        return true;
    };
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(read()) << why << " (read " << i << " times in the held load)";
    const QDBusMessage select = client.call(*lamps, selection, QStringLiteral("SelectChild"), {childIndex(0, 0)});
    EXPECT_EQ(select.errorName().toStdString(), "org.freedesktop.DBus.Error.AccessDenied")
        << "a request to select during the load was not refused";
    ASSERT_FALSE(loadingGone()) << "the load ended before it was let go on";
    ASSERT_TRUE(releaseLoad(program)) << "the load was not held";
    // A reader reading at each pass of its events (the client's own pace,
    // a fiftieth of a second), while the file is parsed and its lamps come,
    // to the last of them.
    const auto rows = [&] { return client.property(*lamps, table, QStringLiteral("NRows")).toInt(); };
    int readsDuringTheLoad = 5;
    bool late = false;
    ASSERT_TRUE(client.waitFor(
        [&] {
            if (rows() >= kLamps || loadingGone()) return true;
            if (!read()) {
                late = true;
                why += " (read " + std::to_string(readsDuringTheLoad) + " during the load; rows then " +
                       std::to_string(rows()) + ")";
                return true;
            }
            ++readsDuringTheLoad;
            return false;
        },
        400s))
        << "the lamps never came";
    ASSERT_FALSE(late) << why;
    ASSERT_TRUE(client.waitFor(loadingGone, 120s)) << "the load never ended";

    // After it: every lamp selected, the cells of those in view the
    // Selection (the list shows its last lamps), the last the last lamp's.
    ASSERT_EQ(rows(), kLamps);
    EXPECT_EQ(client.property(*lamps, table, QStringLiteral("NSelectedRows")).toInt(), kLamps);
    const std::optional<int> after = read();
    ASSERT_TRUE(after) << why;
    EXPECT_GT(*after, 0);
    EXPECT_EQ(*after % columns, 0) << "a selected row's cells are not all selected children";
    EXPECT_LE(*after, 100 * columns) << "more selected children than the list can show";
    const QDBusMessage last = judged(selection, QStringLiteral("GetSelectedChild"), {*after - 1});
    ASSERT_TRUE(answered(last, "the last selected child")) << why;
    const AtspiObject lastCell = AtspiClient::reference(last);
    const AtspiObject lastChild = AtspiClient::reference(client.call(
        *lamps, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetChildAtIndex"), {childIndex(kLamps - 1, columns - 1)}));
    EXPECT_FALSE(lastCell.isNull());
    EXPECT_EQ(lastCell, lastChild) << "the last selected cell is not the last lamp's last";
    const QDBusMessage heading = judged(selection, QStringLiteral("IsChildSelected"), {1});
    ASSERT_TRUE(answered(heading, "a heading")) << why;
    EXPECT_FALSE(heading.arguments().first().toBool()) << "a heading is selected";
    // A request to select changes nothing, at once.
    for (const auto& [member, args] : std::vector<std::pair<const char*, QVariantList>>{
             {"SelectChild", {childIndex(0, 0)}}, {"DeselectChild", {childIndex(1, 0)}}, {"DeselectSelectedChild", {0}},
             {"SelectAll", {}}, {"ClearSelection", {}}}) {
        const QDBusMessage reply = judged(selection, QLatin1String(member), args);
        ASSERT_TRUE(answered(reply, member)) << why;
        EXPECT_FALSE(reply.arguments().first().toBool()) << member;
    }
    const std::optional<int> unchanged = read();
    ASSERT_TRUE(unchanged) << why;
    EXPECT_EQ(*unchanged, *after);
    std::printf("Selection read %d times during the load, every answer within 0.1 s of its work\n", readsDuringTheLoad);
    program.kill(SIGTERM);
    EXPECT_TRUE(program.end(60s));
}

}  // namespace
