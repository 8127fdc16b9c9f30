// A window's place read from the X server as it is exposed, on a real
// server with a window manager (support/x_session.h): a move the program
// asked, still waiting for the manager's answer as the window is exposed
// (the manager busy: held stopped here), is not undone. The server still
// has the window where it was then; reported so, the toolkit would hold
// that old place, and a resize asked before the answer (the toolkit asks a
// resize at the place it holds) would put the window back there. Run in a
// fresh copy of the test executable on the session's display.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <xcb/xcb.h>

#include "file_dialog/test_copy.h"
#include "platform/server_place.h"
#include "support/temp_files.h"
#include "support/x_session.h"

namespace {

constexpr const char* kChild = "VELQUOR_SERVER_PLACE_CHILD";
constexpr const char* kManager = "VELQUOR_SERVER_PLACE_MANAGER";

bool waitFor(const std::function<bool()>& done, int ms = 60000) {
    for (QDeadlineTimer deadline(ms); !done();) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

// A window's exposures, counted.
class Exposures : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Expose) ++count;
        return false;
    }
};

// Whether the process is stopped (by a signal).
bool stopped(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const auto close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'T';
}

std::string text(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

TEST(ServerPlaceInChild, AMoveAskedAndExposedBeforeTheManagerAnswersIsKeptThroughAResize) {
    if (!std::getenv(kChild)) GTEST_SKIP() << "run by ServerPlace in a copy on a display of its own";
    const pid_t manager = pid_t(std::atoi(std::getenv(kManager)));
    ASSERT_GT(manager, 0);
    int argc = 1;
    char name[] = "server_place";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ServerPlace::install();
    // A connection of the test's own, as another program of the desktop.
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    ASSERT_FALSE(xcb_connection_has_error(x));
    struct Disconnect {
        xcb_connection_t* x;
        ~Disconnect() { xcb_disconnect(x); }
    } disconnect{x};
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;

    QWidget w;
    w.setGeometry(QRect(200, 150, 320, 240));
    w.show();
    Exposures exposed;
    w.windowHandle()->installEventFilter(&exposed);
    // The window's place as the server has it.
    const auto server = [&]() -> std::optional<QRect> {
        const auto id = static_cast<xcb_window_t>(w.winId());
        std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> at(
            xcb_translate_coordinates_reply(x, xcb_translate_coordinates(x, id, screen->root, 0, 0), nullptr), &std::free);
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> size(
            xcb_get_geometry_reply(x, xcb_get_geometry(x, id), nullptr), &std::free);
        if (!at || !size) return std::nullopt;
        return QRect(at->dst_x, at->dst_y, size->width, size->height);
    };
    // Framed, placed and where the toolkit holds it.
    ASSERT_TRUE(waitFor([&] { return w.windowHandle()->isExposed() && !w.windowHandle()->frameMargins().isNull() && server() == w.geometry();
    }))
        << "the window never stood framed where the toolkit has it: the server "
        << text(server().value_or(QRect())) << ", the toolkit " << text(w.geometry());
    const QRect was = w.geometry();

    // The manager busy: what the program asks of it waits.
    struct Resume {
        pid_t pid;
        ~Resume() { ::kill(pid, SIGCONT); }
    } resume{manager};
    ASSERT_EQ(::kill(manager, SIGSTOP), 0);
    ASSERT_TRUE(waitFor([&] { return stopped(manager); })) << "the window manager never stopped";

    // A move asked, and the window exposed before its answer: covered by a
    // window of the test's own, then bared.
    const QPoint to = was.topLeft() + QPoint(60, 40);
    w.setGeometry(QRect(to, was.size()));
    const int exposures = exposed.count;
    const xcb_window_t cover = xcb_generate_id(x);
    const uint32_t overrideRedirect[] = {1};
    xcb_create_window(x, XCB_COPY_FROM_PARENT, cover, screen->root, int16_t(was.x() - 20), int16_t(was.y() - 40),
                      uint16_t(was.width() + 120), uint16_t(was.height() + 100), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_OVERRIDE_REDIRECT, overrideRedirect);
    xcb_map_window(x, cover);
    (void)server();  // a round trip: mapped
    xcb_destroy_window(x, cover);
    xcb_flush(x);
    ASSERT_TRUE(waitFor([&] { return exposed.count > exposures; })) << "the window was never exposed";
    EXPECT_EQ(server().value_or(QRect()).topLeft(), was.topLeft()) << "the move was answered meanwhile";
    // Then a resize, asked before the manager answers the move.
    const QSize larger = was.size() + QSize(80, 60);
    w.resize(larger);

    ::kill(manager, SIGCONT);
    std::optional<QRect> at;
    // Waited for where the move and the resize asked put it, not for a
    // first report of the size: the place may come in a later answer.
    const QRect asked(to, larger);
    waitFor([&] { return (at = server()) && *at == asked && w.geometry() == asked; });
    ASSERT_TRUE(at && at->size() == larger) << "the resize never came: the server " << text(at.value_or(QRect()))
                                            << ", the toolkit " << text(w.geometry());
    EXPECT_EQ(text(*at), text(QRect(to, larger))) << "asked at " << text(QRect(to, was.size())) << " from "
                                                  << text(was);
    std::fputs("KEPT THE ASKED MOVE\n", stderr);
}

TEST(ServerPlace, AMoveAskedAndExposedBeforeTheWindowManagerAnswersIsKeptThroughAResize) {
    if (std::getenv(kChild)) GTEST_SKIP() << "the copy runs only its own part";
    TestSupport::XSession session({.width = 1024, .height = 768});
    SKIP_OR_FAIL_UNLESS_READY(session);
    const pid_t manager = session.processes().at(1);
    const TestSupport::TempDir dir;
    const FolderTest::CopyEnd end = FolderTest::runTestCopy(
        "ServerPlaceInChild.*",
        {"DISPLAY=" + session.display(), "QT_QPA_PLATFORM=xcb", std::string(kChild) + "=1",
         std::string(kManager) + "=" + std::to_string(manager)},
        QString::fromStdString((dir.path() / "child.log").string()), 180000);
    ::kill(manager, SIGCONT);  // where the copy was ended while it held the manager
    ASSERT_TRUE(end.started) << "the copy could not be started";
    ASSERT_TRUE(end.ended) << "the copy was held:\n" << end.said.toStdString();
    EXPECT_TRUE(end.passed()) << end.said.toStdString();
    EXPECT_TRUE(end.said.contains(QLatin1String("KEPT THE ASKED MOVE"))) << end.said.toStdString();
}

}  // namespace
