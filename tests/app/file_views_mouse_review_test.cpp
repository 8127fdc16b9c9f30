// What the screen reader Orca says as the pointer rests over the Open
// dialog's List View of a folder of 250,000 files (support/orca_reader.h:
// Orca 43 with its mouse review on, the pointer moved on the test's
// desktop): at the view's end, over the last file it says the file; over
// the view's empty part (below the last file of the last column, or right
// of that column) it finds the view's empty part and says nothing; back
// over a file it says that file. Orca's own log names what it found at the
// point. The same over the Detail View's empty part, which a person makes
// by dragging the Name column's edge to the left: there the calls Orca made
// of the program on the bus, read by dbus-monitor, are counted too, a few
// dozen where a walk of the rows asks each of them.
// Mended fault: the view answered no object over its empty part, and Orca
// then asked each of its 250,000 children whether it held the point: silent
// 10 s the first time and minutes the next, the keys it would have taken
// reaching the program meanwhile.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDBusMessage>
#include <QRect>
#include <QString>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/atspi_bus.h"
#include "support/atspi_states.h"
#include "support/desktop_keymap.h"
#include "support/lamps_on_bus.h"
#include "support/open_dialog_on_bus.h"
#include "support/orca_reader.h"
#include "support/said_lines.h"
#include "support/spawn_child.h"
#include "support/temp_files.h"
#include "support/x_focus.h"

using namespace TestSupport;
using namespace TestSupport::AtspiState;

namespace {

constexpr int kFiles = 250000;

std::string fileName(int i) {
    char name[32];
    std::snprintf(name, sizeof name, "f%06d.txt", i);
    return name;
}

// The method calls to one application on the accessibility bus, as
// dbus-monitor logs them, and the calls of the test's own that mark where
// a span of them begins and ends (a member no interface declares: the
// program refuses it and does nothing).
class CallsToProgram {
public:
    CallsToProgram(const AtspiDesktop& desktop, const QString& service) {
        if (std::system("command -v dbus-monitor >/dev/null 2>&1") != 0) return;
        log_ = folder_.path() / "calls.log";
        const int out = ::open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (out < 0) return;
        pid_ = spawnChild({"dbus-monitor", "--address", desktop.accessibilityBus(),
                           "type='method_call',destination='" + service.toStdString() + "'"},
                          {}, {.out = out});
        ::close(out);
    }
    ~CallsToProgram() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    bool running() const { return pid_ > 0; }
    // The log's text; empty where there is none yet.
    std::string log() const {
        std::ifstream in(log_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The calls logged between the two marks, -1 until both are there.
    long long between(const std::string& from, const std::string& to) const {
        const std::string text = log();
        const std::size_t start = text.find("member=" + from), end = text.find("member=" + to);
        if (start == std::string::npos || end == std::string::npos || end < start) return -1;
        long long calls = 0;
        for (std::size_t at = text.find("\nmethod call ", start); at != std::string::npos && at < end;
             at = text.find("\nmethod call ", at + 1))
            ++calls;
        return calls - 1;  // the second mark's own
    }

private:
    TempDir folder_;
    std::filesystem::path log_;
    pid_t pid_ = -1;
};

class FileViewsMouseReview : public LampsOnBus {
protected:
    void SetUp() override {
        LampsOnBus::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        for (int i = 0; i < kFiles; ++i) {
            const int fd = ::open((folder / fileName(i)).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
            ASSERT_GE(fd, 0) << fileName(i);
            ::close(fd);
        }
        orca.emplace(desktop, OrcaSettings{.mouseReview = true});
        SKIP_OR_FAIL_UNLESS_READY(*orca);
    }

    bool movePointer(QPoint to) {
        return std::system(("DISPLAY=" + desktop.display() + " xdotool mousemove " + std::to_string(to.x()) + " " +
                            std::to_string(to.y()))
                               .c_str()) == 0;
    }

    // What Orca's mouse review found at the point, as its log names it
    // ("[filler | ]", "None"), logged after the log's first `since` bytes;
    // empty until it has.
    std::string foundAt(QPoint p, std::size_t since) {
        const std::string line = "MOUSE REVIEW: Object at (" + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ") is ";
        const std::string_view log = std::string_view(orca->log()).substr(since);
        const std::size_t at = log.find(line);
        if (at == std::string_view::npos) return {};
        const std::size_t end = log.find('\n', at);
        if (end == std::string_view::npos) return {};
        return std::string(log.substr(at + line.size(), end - at - line.size()));
    }

    // The pointer onto the file's cell, and Orca says the file.
    void expectFileSaid(const AtspiObject& files, int row) {
        const std::string name = fileName(row);
        SCOPED_TRACE(name);
        const QRect cell = client.extents(cellAt(files, row, 0));
        ASSERT_FALSE(cell.isEmpty());
        const std::size_t since = orca->log().size();
        ASSERT_TRUE(movePointer(cell.center()));
        std::vector<std::string> said;
        EXPECT_TRUE(client.waitFor(
            [&] {
                said = orcaUtterances(std::string_view(orca->log()).substr(since));
                for (const std::string& s : said)
                    if (s.rfind(name, 0) == 0) return true;
                return false;
            },
            60s))
            << "the file never said; Orca said " << joined(said) << ", found " << foundAt(cell.center(), since);
    }

    // The focus on the files and End pressed there, in the dialog of that title.
    void pressEndOn(const AtspiObject& files, const std::string& title) {
        ASSERT_EQ(client.call(files, QStringLiteral("org.a11y.atspi.Component"), QStringLiteral("GrabFocus")).type(),
                  QDBusMessage::ReplyMessage);
        ASSERT_TRUE(client.waitFor([&] { return (client.states(files) & kFocused) != 0; }, 60s));
        ASSERT_TRUE(client.waitFor([&] { return focusedWindowTitle(desktop.display()) == title; }, 60s));
        ASSERT_TRUE(pressOnDesktop(desktop.display(), "End"));
    }

    // The last file's cell once the view shows it whole.
    void waitForLastInView(const AtspiObject& files, QRect& last) {
        ASSERT_TRUE(client.waitFor(
            [&] {
                last = client.extents(cellAt(files, kFiles - 1, 0));
                return !last.isEmpty() && client.extents(files).contains(last);
            },
            60s))
            << "the last file never came into view";
    }

    // The program's refusal of a call of the test's own that only marks the
    // monitor's log; true once the log holds it.
    bool mark(CallsToProgram& calls, const AtspiObject& object, const char* member) {
        (void)client.call(object, QStringLiteral("org.a11y.atspi.Accessible"), QLatin1String(member));
        return client.waitFor([&] { return calls.log().find(std::string("member=") + member) != std::string::npos; }, 60s);
    }

    std::optional<OrcaReader> orca;
};

TEST_F(FileViewsMouseReview, OverTheListViewsEmptyPartAt250000FilesOrcaFindsItAtOnceAndGoesOnToTheFiles) {
    ProbeRun program(home.path(), desktop.programOptions(/*realMessages=*/true));
    AtspiObject app;
    const std::optional<AtspiObject> shown = openCrisLoadDialog(program, app);
    ASSERT_TRUE(shown) << "no Open dialog showing its files";
    const AtspiObject dialog = client.windowOf(*shown);
    const std::string title = client.name(dialog).toStdString();
    const std::vector<AtspiObject> buttons = client.find(
        dialog, [&](const AtspiObject& o) { return client.name(o) == QLatin1String("List View"); },
        [&](const AtspiObject& o) { return client.name(o) != QLatin1String("Files"); });
    ASSERT_FALSE(buttons.empty()) << "no List View button";
    ASSERT_TRUE(client.press(buttons.front()));
    std::optional<AtspiObject> files;
    ASSERT_TRUE(client.waitFor(
        [&] {
            files = shownFilesView(client, app);
            return files && tableInt(*files, "NColumns") == 1 && tableInt(*files, "NRows") == kFiles;
        },
        120s))
        << "the List View never showed the folder's files";
    // The keys on the files, End: the view at its end.
    ASSERT_NO_FATAL_FAILURE(pressEndOn(*files, title));
    const auto current = [&] {
        return client
            .name(AtspiClient::reference(
                client.call(*files, QStringLiteral("org.a11y.atspi.Selection"), QStringLiteral("GetSelectedChild"), {0})))
            .toStdString();
    };
    ASSERT_TRUE(client.waitFor([&] { return current() == fileName(kFiles - 1); }, 60s)) << "End never reached the last file";
    QRect last;
    ASSERT_NO_FATAL_FAILURE(waitForLastInView(*files, last));

    ASSERT_NO_FATAL_FAILURE(expectFileSaid(*files, kFiles - 1));
    // The empty part: below the last file in its column, else right of that column.
    const QRect box = client.extents(*files);
    std::optional<QPoint> empty;
    if (box.bottom() - last.bottom() > 3 * last.height()) empty = QPoint(last.center().x(), last.bottom() + last.height());
    else if (box.right() - last.right() > 3 * last.height()) empty = QPoint(last.right() + last.height(), last.center().y());
    ASSERT_TRUE(empty) << "the view shows no empty part: the last file at " << last.x() << "," << last.y() << " in "
                       << box.width() << "x" << box.height();
    const std::size_t since = orca->log().size();
    ASSERT_TRUE(movePointer(*empty));
    std::string found;
    EXPECT_TRUE(client.waitFor([&] { return !(found = foundAt(*empty, since)).empty(); }, 60s))
        << "Orca never found what is at the point";
    EXPECT_EQ(found, "[filler | ]") << "not the view's empty part";
    ASSERT_NO_FATAL_FAILURE(expectFileSaid(*files, kFiles - 2));
    program.kill(SIGTERM);
    EXPECT_TRUE(program.end(60s));
}

TEST_F(FileViewsMouseReview, OverTheDetailViewsEmptyPartBesideItsNarrowedColumnsOrcaAsksNoRowAndGoesOnToTheFiles) {
    ProbeRun program(home.path(), desktop.programOptions(/*realMessages=*/true));
    AtspiObject app;
    const std::optional<AtspiObject> shown = openCrisLoadDialog(program, app);
    ASSERT_TRUE(shown) << "no Open dialog showing its files";
    CallsToProgram calls(desktop, app.service);
    if (!calls.running()) GTEST_SKIP() << "dbus-monitor is not installed (scripts/setup.sh installs dbus)";
    const AtspiObject dialog = client.windowOf(*shown);
    const std::string title = client.name(dialog).toStdString();
    std::optional<AtspiObject> files;
    ASSERT_TRUE(client.waitFor(
        [&] {
            files = shownFilesView(client, app);
            return files && tableInt(*files, "NColumns") > 1 && tableInt(*files, "NRows") == kFiles;
        },
        120s))
        << "the Detail View never showed the folder's files";
    ASSERT_NO_FATAL_FAILURE(pressEndOn(*files, title));
    QRect last;
    ASSERT_NO_FATAL_FAILURE(waitForLastInView(*files, last));

    // The Name column's edge dragged to the left, as a person narrows it:
    // the columns then end short of the view's right side.
    const int columns = tableInt(*files, "NColumns");
    const auto heading = [&](int column) {
        return AtspiClient::reference(client.call(*files, QStringLiteral("org.a11y.atspi.Table"),
                                                  QStringLiteral("GetColumnHeader"), {column}));
    };
    const QRect name = client.extents(heading(0));
    ASSERT_FALSE(name.isEmpty()) << "no Name heading";
    const std::string drag = "DISPLAY=" + desktop.display() + " xdotool mousemove " + std::to_string(name.right() - 1) +
                             " " + std::to_string(name.center().y()) + " mousedown 1 mousemove " +
                             std::to_string(name.right() - 20) + " " + std::to_string(name.center().y()) +
                             " mousemove " + std::to_string(name.left() + 3 * name.height()) + " " +
                             std::to_string(name.center().y()) + " mouseup 1";
    ASSERT_EQ(std::system(drag.c_str()), 0);
    const QRect box = client.extents(*files);
    int end = 0;
    ASSERT_TRUE(client.waitFor(
        [&] {
            end = 0;
            for (int c = 0; c < columns; ++c)
                if (const QRect h = client.extents(heading(c)); !h.isEmpty()) end = std::max(end, h.right());
            last = client.extents(cellAt(*files, kFiles - 1, 0));
            return end > 0 && box.right() - end > 4 * last.height() && !last.isEmpty() && box.contains(last);
        },
        60s))
        << "the columns never left room beside them: they end at " << end << " in " << box.left() << ".." << box.right();
    ASSERT_NO_FATAL_FAILURE(expectFileSaid(*files, kFiles - 1));

    // Beside the last column, on the last file's line.
    const QPoint empty(end + 2 * last.height(), last.center().y());
    ASSERT_TRUE(mark(calls, *files, "MarkBeforeThePoint"));
    const std::size_t since = orca->log().size();
    ASSERT_TRUE(movePointer(empty));
    std::string found;
    EXPECT_TRUE(client.waitFor([&] { return !(found = foundAt(empty, since)).empty(); }, 60s))
        << "Orca never found what is at the point";
    EXPECT_EQ(found, "[filler | ]") << "not the view's empty part";
    ASSERT_TRUE(mark(calls, *files, "MarkAfterThePoint"));
    const long long asked = calls.between("MarkBeforeThePoint", "MarkAfterThePoint");
    EXPECT_GE(asked, 0) << "the monitor's log lost a mark";
    EXPECT_LT(asked, 2000) << "Orca went through the rows: " << asked << " calls";
    RecordProperty("calls_asked", int(asked));
    ASSERT_NO_FATAL_FAILURE(expectFileSaid(*files, kFiles - 2));
    program.kill(SIGTERM);
    EXPECT_TRUE(program.end(60s));
}

}  // namespace
