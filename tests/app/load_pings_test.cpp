// A long load's first moments as the window manager meets them, on a real
// desktop (Xvfb, openbox, the accessibility bus): CRI's Open dialog opened
// in the folder of 20,000 lamps, the file chosen in its list, and Return
// pressed on the desktop's keyboard, Escape right after it; from Return the
// CRI window gets the window manager's _NET_WM_PING every 20 ms for two
// seconds, as a manager asks whether a window still answers.
// Each ping is judged on the program's own clock: the CPU time its main
// thread has used, so that a busy machine, or this test's thread held,
// never fails it. A ping is unanswered within 0.3 s where the program's
// thread worked 0.3 s or more after the ping was sent before the reply came
// (the reading taken before this test last found no reply is a lower bound
// of the thread's time at the reply; the one taken after the send an upper
// bound of its time at the send).
// The lamps are all listed afterwards: the Escape after Return, a person's
// key, waits as it did and cancels nothing.
// Mended fault: the load let no event in before its progress showed, so
// that every ping of its first second waited for that second to end.
#include <gtest/gtest.h>

#include <signal.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/atspi_bus.h"
#include "support/lamps_file.h"
#include "support/lamps_on_bus.h"
#include "support/open_dialog_on_bus.h"
#include "support/spawn_child.h"
#include "support/temp_files.h"
#include "support/thread_time.h"
#include "support/x_client.h"

using namespace TestSupport;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kLamps = 20000;
constexpr std::int64_t kAnswerNs = 300'000'000;  // 0.3 s of the program's thread
constexpr uint32_t kMark = 0x56514c50;           // in each ping, told apart from the manager's own

class LoadPingsOnDesktop : public LampsOnBus {};

TEST_F(LoadPingsOnDesktop, TheWindowAnswersTheManagersPingsFromReturnOnAndTheLampsAllCome) {
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
    ASSERT_TRUE(writeLampsFile(folder / "lamps.txt", kLamps));
    ProbeRun program(home.path(), desktop.programOptions(/*realMessages=*/true));
    client.beforeEachCall([&program] { program.drain(); });
    ASSERT_TRUE(program.waitForLine("LAUNCHER", 90s)) << program.output();
    const std::optional<AtspiObject> app = client.application();
    ASSERT_TRUE(app);
    const auto pressNamed = [&](const QString& role, const QString& name) -> std::optional<AtspiObject> {
        const std::optional<AtspiObject> o = client.waitForObject(*app, role, name);
        if (o) (void)client.press(*o, 200ms);  // a press that opens a modal dialog answers as it closes
        return o;
    };
    ASSERT_TRUE(pressNamed(QStringLiteral("menu item"), QStringLiteral("CRI , CQS, CRI2012, TM-30")));
    const std::optional<AtspiObject> lampsTable = client.waitForObject(*app, QStringLiteral("table"), QStringLiteral("Lamps"));
    ASSERT_TRUE(lampsTable);
    const AtspiObject cri = client.windowOf(*lampsTable);
    const QString criTitle = client.name(cri);
    ASSERT_TRUE(pressNamed(QStringLiteral("push button"), QStringLiteral("Load...")));

    // The file chosen in the dialog's list, Open enabled, the dialog active.
    const std::optional<AtspiObject> files = shownFilesView(client, *app);
    ASSERT_TRUE(files) << "no Open dialog showing its files";
    const AtspiObject dialog = client.windowOf(*files);
    AtspiObject openButton;
    const std::string why = chooseListedFile(client, *files, QStringLiteral("lamps.txt"), openButton);
    ASSERT_TRUE(why.empty()) << why;
    constexpr std::uint64_t kActive = 1ULL << 1;  // AT-SPI's STATE_ACTIVE
    ASSERT_TRUE(client.waitFor([&] { return (client.states(dialog) & kActive) != 0; })) << "the Open dialog never active";

    // The manager's view: the CRI window, and the replies sent to the root
    // (the server gives them to a client watching the root's own structure;
    // one watching its substructure, beside the manager, hears none).
    XClient x(desktop.display());
    ASSERT_TRUE(x.connected());
    unsigned long window = 0;
    for (const XSession::Window& w : desktop.x().stacking())
        if (QString::fromStdString(w.title) == criTitle) window = w.id;
    ASSERT_NE(window, 0u) << "the manager holds no window \"" << criTitle.toStdString() << "\"";
    const uint32_t rootMask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(x.connection(), x.root(), XCB_CW_EVENT_MASK, &rootMask);
    const xcb_atom_t protocols = x.atom("WM_PROTOCOLS"), ping = x.atom("_NET_WM_PING");

    // Return and Escape 50 ms after it, on the desktop's keyboard; the pings
    // from then on.
    const pid_t keys = spawnChild({"xdotool", "key", "--delay", "50", "Return", "Escape"},
                                  {"DISPLAY=" + desktop.display()});
    ASSERT_GT(keys, 0);
    std::vector<std::int64_t> sentAt;              // the thread's time after each send
    std::map<uint32_t, std::int64_t> answeredBy;   // a lower bound of its time at each reply
    std::int64_t beforeLastLook = -1;
    const auto look = [&] {
        const std::int64_t before = threadTime(program.pid());
        while (xcb_generic_event_t* e = xcb_poll_for_event(x.connection())) {
            const auto& m = *reinterpret_cast<const xcb_client_message_event_t*>(e);
            if ((e->response_type & ~0x80) == XCB_CLIENT_MESSAGE && m.type == protocols && m.data.data32[0] == ping &&
                m.data.data32[3] == kMark && m.data.data32[1] < sentAt.size())
                answeredBy.emplace(m.data.data32[1], beforeLastLook);
            std::free(e);
        }
        beforeLastLook = before;
    };
    const Clock::time_point start = Clock::now();
    for (Clock::time_point next = start; next < start + 2s; next += 20ms) {
        while (Clock::now() < next) {
            look();
            pollfd p{xcb_get_file_descriptor(x.connection()), POLLIN, 0};
            ::poll(&p, 1, 2);
        }
        const uint32_t serial = uint32_t(sentAt.size());
        x.tell(xcb_window_t(window), "WM_PROTOCOLS", {ping, serial, uint32_t(window), kMark, 0});
        sentAt.push_back(threadTime(program.pid()));
    }
    // Every reply waited for (the deadline only ends the wait).
    const Clock::time_point deadline = Clock::now() + 120s;
    while (answeredBy.size() < sentAt.size() && Clock::now() < deadline) {
        look();
        pollfd p{xcb_get_file_descriptor(x.connection()), POLLIN, 0};
        ::poll(&p, 1, 100);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(keys, &status, 0), keys);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "xdotool failed";

    ASSERT_EQ(answeredBy.size(), sentAt.size()) << "pings never answered";
    ASSERT_GE(sentAt.front(), 0) << "the program's thread time could not be read";
    std::int64_t longest = 0;
    std::size_t late = 0;
    for (std::size_t k = 0; k < sentAt.size(); ++k) {
        const std::int64_t waited = answeredBy[uint32_t(k)] - sentAt[k];
        longest = std::max(longest, waited);
        if (waited >= kAnswerNs) ++late;
    }
    EXPECT_EQ(late, 0u) << late << " of " << sentAt.size() << " pings waited for 0.3 s or more of the program's work, "
                        << "the longest " << longest / 1'000'000 << " ms";
    RecordProperty("pings", int(sentAt.size()));
    RecordProperty("longest_wait_ms_of_program_cpu", int(longest / 1'000'000));

    // The lamps all listed: Escape cancelled nothing.
    const auto rows = [&] {
        return client.property(*lampsTable, QStringLiteral("org.a11y.atspi.Table"), QStringLiteral("NRows")).toInt();
    };
    EXPECT_TRUE(client.waitFor([&] { return rows() == kLamps; }, 300s)) << rows() << " lamps listed";
    for (const AtspiObject& w : client.children(*app)) {
        const QString role = client.roleName(w);
        EXPECT_TRUE(role != QLatin1String("dialog") && role != QLatin1String("alert"))
            << "an unexpected " << role.toStdString() << " \"" << client.name(w).toStdString() << "\" is up";
    }
    program.kill(SIGTERM);
    EXPECT_TRUE(program.end(60s)) << "the program did not end";
}

}  // namespace
