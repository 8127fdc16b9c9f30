// A long load's first moments as the window manager meets them, on a real
// desktop (Xvfb, openbox, the accessibility bus): CRI's Open dialog opened
// in the folder of 20,000 lamps, the file chosen in its list, and Return
// pressed on the desktop's keyboard, Escape after it in the load's first
// moment (the load held at its first step by the test's word until the
// Escape is in, support/held_load_on_bus.h); from then on, as the load runs
// its first second as any load does, the CRI window gets the window
// manager's _NET_WM_PING every 20 ms for two seconds, as a manager asks
// whether a window still answers.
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
#include "support/atspi_states.h"
#include "support/held_load_on_bus.h"
#include "support/lamps_file.h"
#include "support/lamps_on_bus.h"
#include "support/open_dialog_on_bus.h"
#include "support/spawn_child.h"
#include "support/temp_files.h"
#include "support/thread_time.h"
#include "support/x_client.h"

using namespace TestSupport;
using namespace TestSupport::AtspiState;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kLamps = 20000;
constexpr std::int64_t kAnswerNs = 300'000'000;  // 0.3 s of the program's thread
constexpr uint32_t kMark = 0x56514c50;           // in each ping, told apart from the manager's own

class LoadPingsOnDesktop : public LampsOnBus {};

// The window manager's pings to a window of the program, each judged on the
// program's thread time as above.
class Pings {
public:
    Pings(const AtspiDesktop& desktop, unsigned long window, pid_t program)
        : x_(desktop.display()), window_(window), program_(program) {
        // The replies sent to the root (the server gives them to a client
        // watching the root's own structure; one watching its substructure,
        // beside the manager, hears none).
        const uint32_t rootMask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(x_.connection(), x_.root(), XCB_CW_EVENT_MASK, &rootMask);
        protocols_ = x_.atom("WM_PROTOCOLS");
        ping_ = x_.atom("_NET_WM_PING");
    }
    bool connected() const { return x_.connected(); }

    // A ping every 20 ms until `done` says so or `span` has passed, the
    // replies read as they come; `between` runs as it waits.
    void send(std::chrono::milliseconds span, const std::function<bool()>& done = {},
              const std::function<void()>& between = {}) {
        const Clock::time_point start = Clock::now();
        for (Clock::time_point next = start; next < start + span && !(done && done()); next += 20ms) {
            while (Clock::now() < next) {
                look();
                if (between) between();
                pollfd p{xcb_get_file_descriptor(x_.connection()), POLLIN, 0};
                ::poll(&p, 1, 2);
            }
            const uint32_t serial = uint32_t(sentAt_.size());
            x_.tell(xcb_window_t(window_), "WM_PROTOCOLS", {ping_, serial, uint32_t(window_), kMark, 0});
            sentAt_.push_back(threadTime(program_));
        }
    }

    // Every reply waited for (the deadline only ends the wait), then judged:
    // none unanswered within 0.3 s of the program's work.
    void expectAllAnswered(::testing::Test& test) {
        const Clock::time_point deadline = Clock::now() + 120s;
        while (answeredBy_.size() < sentAt_.size() && Clock::now() < deadline) {
            look();
            pollfd p{xcb_get_file_descriptor(x_.connection()), POLLIN, 0};
            ::poll(&p, 1, 100);
        }
        ASSERT_EQ(answeredBy_.size(), sentAt_.size()) << "pings never answered";
        ASSERT_GE(sentAt_.front(), 0) << "the program's thread time could not be read";
        std::int64_t longest = 0;
        std::size_t late = 0;
        for (std::size_t k = 0; k < sentAt_.size(); ++k) {
            const std::int64_t waited = answeredBy_[uint32_t(k)] - sentAt_[k];
            longest = std::max(longest, waited);
            if (waited >= kAnswerNs) ++late;
        }
        EXPECT_EQ(late, 0u) << late << " of " << sentAt_.size()
                            << " pings waited for 0.3 s or more of the program's work, the longest "
                            << longest / 1'000'000 << " ms";
        test.RecordProperty("pings", int(sentAt_.size()));
        test.RecordProperty("longest_wait_ms_of_program_cpu", int(longest / 1'000'000));
    }

private:
    void look() {
        const std::int64_t before = threadTime(program_);
        while (xcb_generic_event_t* e = xcb_poll_for_event(x_.connection())) {
            const auto& m = *reinterpret_cast<const xcb_client_message_event_t*>(e);
            if ((e->response_type & ~0x80) == XCB_CLIENT_MESSAGE && m.type == protocols_ && m.data.data32[0] == ping_ &&
                m.data.data32[3] == kMark && m.data.data32[1] < sentAt_.size())
                answeredBy_.emplace(m.data.data32[1], beforeLastLook_);
            std::free(e);
        }
        beforeLastLook_ = before;
    }

    XClient x_;
    unsigned long window_;
    pid_t program_;
    xcb_atom_t protocols_ = 0, ping_ = 0;
    std::vector<std::int64_t> sentAt_;             // the thread's time after each send
    std::map<uint32_t, std::int64_t> answeredBy_;  // a lower bound of its time at each reply
    std::int64_t beforeLastLook_ = -1;
};

// The X window the manager holds of that title; 0: none.
unsigned long managedWindow(const AtspiDesktop& desktop, const QString& title) {
    for (const XSession::Window& w : desktop.x().stacking())
        if (QString::fromStdString(w.title) == title) return w.id;
    return 0;
}

TEST_F(LoadPingsOnDesktop, TheWindowAnswersTheManagersPingsFromReturnOnAndTheLampsAllCome) {
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
    ASSERT_TRUE(writeLampsFile(folder / "lamps.txt", kLamps));
    ProbeRun::Options options = desktop.programOptions(/*realMessages=*/true);
    options.environment.push_back(heldLoadFirstMoment());
    ProbeRun program(home.path(), options);
    client.beforeEachCall([&program] { program.drain(); });
    ASSERT_TRUE(program.waitForLine("LAUNCHER", 90s)) << program.output();
    const std::optional<AtspiObject> app = client.application();
    ASSERT_TRUE(app);
    const auto pressNamed = [&](const QString& role, const QString& name) -> std::optional<AtspiObject> {
        const std::optional<AtspiObject> o = client.waitForObject(*app, role, name);
        if (o) (void)client.press(*o, 200ms);  // a press that opens a modal dialog answers as it closes
        return o;
    };
    // The desktop's keyboard: true once xdotool has sent the keys (its
    // display closed, so that the server has them).
    const auto typed = [&](const std::vector<std::string>& keys) {
        std::vector<std::string> command = {"xdotool", "key"};
        command.insert(command.end(), keys.begin(), keys.end());
        const pid_t pid = spawnChild(command, {"DISPLAY=" + desktop.display()});
        int status = 0;
        return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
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
    ASSERT_TRUE(client.waitFor([&] { return (client.states(dialog) & kActive) != 0; })) << "the Open dialog never active";

    // The manager's view: the CRI window.
    const unsigned long window = managedWindow(desktop, criTitle);
    ASSERT_NE(window, 0u) << "the manager holds no window \"" << criTitle.toStdString() << "\"";
    Pings pings(desktop, window, program.pid());
    ASSERT_TRUE(pings.connected());

    // Return on the desktop's keyboard, and Escape once the load it starts
    // holds at its first step; the load then runs on, and the pings from
    // then on.
    ASSERT_TRUE(typed({"Return"})) << "xdotool failed";
    ASSERT_TRUE(program.waitForLine("HELD", 120s)) << "the load never began: " << program.output();
    ASSERT_TRUE(typed({"Escape"})) << "xdotool failed";
    ASSERT_TRUE(runOnWithLoad(program)) << "the load was not held";
    pings.send(2s);
    ASSERT_NO_FATAL_FAILURE(pings.expectAllAnswered(*this));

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

// The times a line comes in the program's output.
std::size_t linesSaid(const std::string& output, const std::string& line) {
    std::size_t n = 0;
    for (std::size_t at = 0; (at = output.find("\n" + line + "\n", at)) != std::string::npos; ++at) ++n;
    return n;
}

// The main thread's time at the first progress's show, as the probe says
// it beside "PROGRESS shown"; -1 where it said none.
std::int64_t shownAtThreadTime(const std::string& output) {
    const std::string said = "\nPROGRESS shown at thread time ";
    const std::size_t at = output.find(said);
    if (at == std::string::npos) return -1;
    std::istringstream figure(output.substr(at + said.size()));
    std::int64_t ns = -1;
    return figure >> ns ? ns : -1;
}

// MI's "Load reference" of a file of 250,000 reflectance spectra (the
// probe's answer to the Open dialog, from the press on): its reading and
// the listing of its spectra for the selection dialog are one work with one
// progress (one load's first step, "LOADING", from the press to the
// selection dialog), which shows by the time the program's thread has worked 1.3 s
// from the press (the progress's clock, a second to its show, runs at least
// as fast as the thread works; the thread's time at the show is the one the
// program read as it showed, so that this test held meanwhile, while the
// program reads on, adds nothing to it) and goes only as the listing ends; the MI
// window answers the manager's pings within 0.3 s of the program's work
// throughout, each judged as above.
// Mended fault: the listing began a progress of its own with a clock of its
// own as the reading's ended, so that a large file showed none for up to
// two seconds.
TEST_F(LoadPingsOnDesktop, MisReadingAndListingShowOneProgressFromTheFirstSecondAndTheWindowAnswers) {
    constexpr int kSpectra = 250000;
    const fs::path file = folder / "tiles.txt";
    {
        std::ofstream out(file, std::ios::binary);
        out << "CGATS.17\nNUMBER_OF_FIELDS\t37\nBEGIN_DATA_FORMAT\nSAMPLE_ID";
        for (int nm = 380; nm <= 730; nm += 10) out << "\tSPECTRAL_NM" << nm;
        out << "\nEND_DATA_FORMAT\nNUMBER_OF_SETS\t" << kSpectra << "\nBEGIN_DATA\n";
        for (int i = 0; i < kSpectra; ++i) {
            out << i + 1;
            for (int nm = 380; nm <= 730; nm += 10) out << "\t" << 0.2 + 0.005 * ((i * 37 + nm) % 100);
            out << "\n";
        }
        out << "END_DATA\n";
        ASSERT_TRUE(out.good());
    }
    ProbeRun::Options options = desktop.programOptions(/*realMessages=*/true);
    options.environment.push_back("VELQUOR_PROBE_OPEN=" + file.string());
    options.environment.push_back("VELQUOR_PROBE_PROGRESS=said");
    ProbeRun program(home.path(), options);
    client.beforeEachCall([&program] { program.drain(); });
    ASSERT_TRUE(program.waitForLine("LAUNCHER", 90s)) << program.output();
    const std::optional<AtspiObject> app = client.application();
    ASSERT_TRUE(app);
    const std::optional<AtspiObject> item =
        client.waitForObject(*app, QStringLiteral("menu item"), QStringLiteral("Metamerism Index"));
    ASSERT_TRUE(item);
    (void)client.press(*item, 200ms);
    const std::optional<AtspiObject> reference =
        client.waitForObject(*app, QStringLiteral("push button"), QStringLiteral("Load reference"));
    ASSERT_TRUE(reference);
    const QString title = client.name(client.windowOf(*reference));
    const unsigned long window = managedWindow(desktop, title);
    ASSERT_NE(window, 0u) << "the manager holds no window \"" << title.toStdString() << "\"";
    Pings pings(desktop, window, program.pid());
    ASSERT_TRUE(pings.connected());

    const std::int64_t pressed = threadTime(program.pid());  // a lower bound of the thread's time at the press
    (void)client.pressAsync(*reference);
    pings.send(300s, [&] {
        program.drain();
        return linesSaid(program.output(), "PROGRESS hidden") > 0;
    });
    ASSERT_NO_FATAL_FAILURE(pings.expectAllAnswered(*this));
    const std::optional<AtspiObject> selection =
        client.waitForWindow(*app, QStringLiteral("dialog"), QStringLiteral("MI input spectrum selection"), 300s);
    ASSERT_TRUE(selection) << "the selection dialog never came: " << program.output();
    program.drain();
    EXPECT_EQ(linesSaid(program.output(), "LOADING"), 1u) << "not one progress from the press to the dialog";
    EXPECT_EQ(linesSaid(program.output(), "PROGRESS shown"), 1u) << "not one progress from the press to the dialog";
    EXPECT_EQ(linesSaid(program.output(), "PROGRESS hidden"), 1u);
    ASSERT_GE(pressed, 0) << "the program's thread time could not be read";
    // The thread's time at the show, as the program read it then.
    const std::int64_t shownBy = shownAtThreadTime(program.output());
    ASSERT_GE(shownBy, 0) << "the program did not say its thread's time at the progress's show";
    EXPECT_LE(shownBy - pressed, 1'300'000'000) << "the progress showed after " << (shownBy - pressed) / 1'000'000
                                                << " ms of the program's work";
    RecordProperty("shown_after_ms_of_program_cpu", int((shownBy - pressed) / 1'000'000));
    (void)client.press(*client.waitForObject(*selection, QStringLiteral("push button"), QStringLiteral("Cancel")), 200ms);
    program.kill(SIGTERM);
    EXPECT_TRUE(program.end(60s)) << "the program did not end";
}

}  // namespace
