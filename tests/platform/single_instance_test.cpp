#include "platform/single_instance.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/gui_application.h"
#include "support/temp_files.h"

namespace {

namespace fs = std::filesystem;

// One line read from a socket, up to its line feed ("" when none came in time).
std::string readLine(int fd) {
    std::string line;
    char c = 0;
    pollfd p{fd, POLLIN, 0};
    while (line.empty() || line.back() != '\n') {
        if (::poll(&p, 1, 10000) <= 0 || ::read(fd, &c, 1) != 1) return line;
        line += c;
    }
    return line;
}

void writeAll(int fd, const std::string& text) {
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return;
        done += std::size_t(n);
    }
}

sockaddr_un addressOf(const fs::path& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    return address;
}

// A running copy spoken to byte by byte, as a program of another version
// would answer: it greets each call with its display, reads the start's
// message and answers "shown" to a message it takes; else it closes.
class CopyAtTheSocket {
public:
    CopyAtTheSocket(const fs::path& path, std::string display, std::function<bool(const std::string&)> takes)
        : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        const sockaddr_un address = addressOf(path);
        if (::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd_, 4) != 0)
            return;
        thread_ = std::thread([this, display = std::move(display), takes = std::move(takes)] {
            pollfd p{fd_, POLLIN, 0};
            while (!stop_) {
                if (::poll(&p, 1, 50) <= 0) continue;
                const int call = ::accept(fd_, nullptr, nullptr);
                if (call < 0) continue;
                writeAll(call, "velquor " + display + "\n");
                const std::string message = readLine(call);
                {
                    const std::lock_guard<std::mutex> guard(mutex_);
                    messages_.push_back(message);
                }
                if (takes(message)) writeAll(call, "shown\n");
                ::close(call);
            }
        });
    }
    ~CopyAtTheSocket() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        ::close(fd_);
    }
    std::vector<std::string> messages() {
        const std::lock_guard<std::mutex> guard(mutex_);
        return messages_;
    }

private:
    int fd_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::vector<std::string> messages_;
    std::thread thread_;
};

// Mended fault: on a Wayland desktop a second start handed over and nothing
// came to the front: the message carried no activation token, without
// which the compositor raises no window. The start's token now goes with the
// message; a copy from before tokens, which takes only "front", is asked
// again without it; a token that is no single printable word is not sent.
// Where the window system may raise nothing (Wayland without the token, a
// copy through Xwayland) the start knows it, to say so.
TEST(SingleInstance, TheHandOverCarriesTheStartsActivationTokenToTheCopy) {
    TestSupport::ensureGuiApplication();
    const auto anyFront = [](const std::string& m) { return m.rfind("front", 0) == 0; };
    const auto onlyPlainFront = [](const std::string& m) { return m == "front\n"; };
    const struct {
        const char* what;
        std::optional<std::string> token;    // XDG_ACTIVATION_TOKEN of the start
        std::optional<std::string> wayland;  // WAYLAND_DISPLAY of the start
        const char* display;                 // the start's and the copy's
        bool olderCopy;
        std::vector<std::string> messages;
        bool mayNotShow;
    } cases[] = {
        {"Wayland with a token", "wl-7f3a_b.2:9", {}, "wayland-0", false, {"front wl-7f3a_b.2:9\n"}, false},
        {"Wayland without a token", {}, "wayland-0", "wayland-0", false, {"front\n"}, true},
        {"an older copy on Wayland", "tok", {}, "wayland-0", true, {"front tok\n", "front\n"}, true},
        {"a token with a blank", "a b", {}, "wayland-0", false, {"front\n"}, true},
        {"a token with a line feed", "a\nshown", {}, "wayland-0", false, {"front\n"}, true},
        {"X11", {}, {}, ":0", false, {"front\n"}, false},
        {"Xwayland with a token", "tok", "wayland-0", ":0", false, {"front tok\n"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::TempDir runtime(TestSupport::TempDir::Sockets);  // room for the socket's path
        const TestSupport::ScopedEnv runtimeFolder("XDG_RUNTIME_DIR", runtime.path().string());
        const TestSupport::ScopedEnv token("XDG_ACTIVATION_TOKEN", c.token);
        const TestSupport::ScopedEnv wayland("WAYLAND_DISPLAY", c.wayland);
        TestSupport::TempDir home;
        const QString folder = QString::fromStdString((home.path() / "Orvanel").string());
        fs::create_directories(home.path() / "Orvanel");
        CopyAtTheSocket copy(runtime.path() / SingleInstance::socketName(folder).toStdString(), c.display,
                             c.olderCopy ? std::function<bool(const std::string&)>(onlyPlainFront) : anyFront);
        SingleInstance start;
        EXPECT_EQ(start.claim(folder, QString::fromLatin1(c.display), {}), SingleInstance::Outcome::HandedOver);
        EXPECT_EQ(copy.messages(), c.messages);
        EXPECT_EQ(start.frontMayNotShow(), c.mayNotShow);
    }
}

// The running copy comes to the front at the message with a token, handing
// the token on, and at the message without one, as a start from before
// tokens sends it; it answers nothing to a line that is neither.
TEST(SingleInstance, TheRunningCopyComesToTheFrontWithTheTokenOrWithout) {
    TestSupport::ensureGuiApplication();
    TestSupport::TempDir runtime(TestSupport::TempDir::Sockets);  // room for the socket's path
    const TestSupport::ScopedEnv runtimeFolder("XDG_RUNTIME_DIR", runtime.path().string());
    TestSupport::TempDir home;
    const QString folder = QString::fromStdString((home.path() / "Orvanel").string());
    std::vector<QString> handedOver;
    SingleInstance running;
    ASSERT_EQ(running.claim(folder, QStringLiteral("wayland-0"),
                            [&handedOver](const QString& token) {
                                handedOver.push_back(token);
                                return true;
                            }),
              SingleInstance::Outcome::First);
    const fs::path socket = runtime.path() / SingleInstance::socketName(folder).toStdString();
    const struct {
        const char* message;
        std::optional<QString> token;  // handed on; none: not come to the front
    } cases[] = {
        {"front\n", QString()},
        {"front wl-7f3a_b.2:9\n", QStringLiteral("wl-7f3a_b.2:9")},
        {"front a\x01b\n", std::nullopt},
        {"front \n", std::nullopt},
        {"frontal\n", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        handedOver.clear();
        std::string greeting, answer;
        std::atomic<bool> done{false};
        std::thread start([&] {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const sockaddr_un address = addressOf(socket);
            if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
                greeting = readLine(fd);
                writeAll(fd, c.message);
                answer = readLine(fd);
            }
            ::close(fd);
            done = true;
        });
        // The server's side answers through this thread's event loop, asleep
        // until an event comes or the wake's timer (the start ends with no
        // event here); processEvents with a time alone never waits for one.
        QDeadlineTimer deadline(20000);
        QTimer wake;
        wake.setInterval(10);
        wake.start();
        while (!done && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        start.join();
        EXPECT_EQ(greeting, "velquor wayland-0\n");
        if (c.token) {
            EXPECT_EQ(answer, "shown\n");
            EXPECT_EQ(handedOver, std::vector<QString>{*c.token});
        } else {
            EXPECT_EQ(answer, "");
            EXPECT_TRUE(handedOver.empty());
        }
    }
}

// Two starts that spell one data folder differently (a trailing slash, a
// "." step, a link to it) must meet on one socket; another folder must not.
TEST(SingleInstance, TheSocketNameFollowsTheFolderNotItsSpelling) {
    TestSupport::TempDir dir;
    const auto folder = dir.path() / "Orvanel";
    std::filesystem::create_directories(folder);
    std::filesystem::create_directory_symlink(folder, dir.path() / "link");
    std::filesystem::create_directories(dir.path() / "other");
    const QString name = SingleInstance::socketName(QString::fromStdString(folder.string()));
    for (const auto& spelling : {folder.string() + "/", (dir.path() / "." / "Orvanel").string(), (dir.path() / "link").string()})
        EXPECT_EQ(SingleInstance::socketName(QString::fromStdString(spelling)), name) << spelling;
    EXPECT_NE(SingleInstance::socketName(QString::fromStdString((dir.path() / "other").string())), name);
}

// A start hands over only on the running copy's display: an X display's
// screen number and a "unix" host name the same display; another number,
// another host (an ssh forwarding) or a Wayland socket do not.
TEST(SingleInstance, TwoDisplayNamesAreOneDisplayAsXAndWaylandTellThem) {
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {":21", ":21", true},          {":21", ":21.0", true},      {"unix:21.0", ":21", true},
        {":21", ":22", false},         {":1", ":10", false},        {"localhost:10.0", ":10", false},
        {"wayland-0", "wayland-0", true}, {"wayland-0", "wayland-1", false}, {"wayland-0", ":0", false},
        {"", "", true},                {"", ":0", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SingleInstance::sameDisplay(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.same)
            << '"' << c.a << "\" and \"" << c.b << '"';
}

}  // namespace
