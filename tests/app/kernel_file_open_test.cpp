// A file that never ends chosen in an Open dialog, as a person running the
// program as root (for an instrument's USB access) meets it: "/proc/kmsg"
// typed into CRI's and MI's Open dialogs and Open pressed, on a real X
// display with a window manager and the real accessibility bus
// (platform/program_on_bus.h). It is refused at once with its reason,
// before any open or read (so that no line of the kernel's log is taken),
// the window keeps what it held, and the program answers. The program runs
// with the kernel log's guard (support/kmsg_guard_shim.cpp): an open of
// /proc/kmsg never reaches the kernel, and is said, so that it fails the
// test whoever runs it (as an ordinary user the kernel too refuses the
// open, which would then be no refusal of the file's kind).
// Mended fault: stat() calls /proc/kmsg a regular file of size 0, so the
// import went on to read it past that size, on the program's main thread,
// until read() waited for the kernel's next message: frozen for good,
// Escape and SIGTERM unanswered.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/program_on_bus.h"
#include "support/preload_shim.h"

using namespace TestSupport;

namespace {

const QString kRefusal = QStringLiteral("ERROR: File < kmsg > is a file that the system makes as it is read (under "
                                        "/proc or /sys), not a measurement file, and cannot be imported.");

class KernelFileOpen : public ProgramOnBus {
protected:
    void SetUp() override {
        if (!std::filesystem::exists("/proc/kmsg")) GTEST_SKIP() << "no /proc/kmsg on this system";
        ProgramOnBus::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        std::string why;
        guard_ = preloadShim(VELQUOR_KMSG_GUARD_SHIM, why);
        if (guard_.empty()) GTEST_SKIP() << why;
        guard_.push_back("ASAN_OPTIONS=verify_asan_link_order=0");
    }

    // The program started with the guard on its opens.
    void startGuarded() { ASSERT_NO_FATAL_FAILURE(start(/*realMessages=*/true, guard_)); }

    // Types the name into the Open dialog that is up and presses Open; the dialog goes.
    void openByTyping(const std::string& text) {
        AtspiObject open;
        ASSERT_NO_FATAL_FAILURE(typeIntoOpenDialog(text, &open));
        ASSERT_TRUE(waitForGone(open)) << "the Open dialog stayed open";
    }

    // The message that comes up next: it says why the file was refused, and
    // its OK closes it. No other dialog comes.
    void expectRefusalAndPressOk() {
        std::optional<AtspiObject> message;
        ASSERT_TRUE(client_->waitFor([&] {
            for (const AtspiObject& w : client_->children(app_)) {
                const QString role = client_->roleName(w);
                if (role.startsWith(QLatin1String("alert")) || role == QLatin1String("dialog")) message = w;
            }
            return message.has_value();
        })) << "no message came: the program is held in the file's read" << [&] {
            std::string windows;
            for (const AtspiObject& w : client_->children(app_))
                windows += client_->roleName(w).toStdString() + " \"" + client_->name(w).toStdString() + "\"; ";
            return windows + "\n" + program_->output();
        }();
        QStringList said;
        AtspiObject ok;
        client_->find(*message, [&](const AtspiObject& o) {
            said << client_->name(o);
            if (client_->roleName(o) == QLatin1String("push button") && client_->name(o) == QLatin1String("OK")) ok = o;
            return false;
        });
        EXPECT_TRUE(said.join(QLatin1Char('\n')).contains(kRefusal)) << said.join(QLatin1String(" | ")).toStdString();
        ASSERT_FALSE(ok.isNull()) << "no OK in the message";
        ASSERT_TRUE(client_->press(ok));
        ASSERT_TRUE(waitForGone(*message)) << "the message stayed open";
        expectNoDialog();
        EXPECT_TRUE(answers());
        program_->drain();
        EXPECT_EQ(program_->output().find("KMSG OPENED"), std::string::npos) << "/proc/kmsg was opened";
    }

    std::vector<std::string> guard_;
};

// CRI holds three lamps, selected as a load leaves them; "/proc/kmsg" typed
// into its Open dialog is refused, and the three lamps stay, selected.
TEST_F(KernelFileOpen, KmsgTypedIntoCrisOpenDialogIsRefusedAndTheListStaysAsItWas) {
    const std::filesystem::path documents = home_.path() / "Documents";
    std::filesystem::create_directories(documents);
    lampFile(documents, 3);
    ASSERT_NO_FATAL_FAILURE(startGuarded());
    pressMenuItem(QStringLiteral("CRI , CQS, CRI2012, TM-30"));
    const std::optional<AtspiObject> cri = client_->waitForWindow(app_, QStringLiteral("frame"), QStringLiteral("CRI"));
    ASSERT_TRUE(cri);
    const AtspiObject list = inWindow(*cri, "table", "Lamps");
    const AtspiObject load = inWindow(*cri, "push button", "Load...");
    const auto selected = [&] {
        return client_->property(list, QStringLiteral("org.a11y.atspi.Table"), QStringLiteral("NSelectedRows")).toInt();
    };
    client_->pressAsync(load);
    ASSERT_NO_FATAL_FAILURE(openByTyping("lamps.txt"));  // the dialog opens in Documents
    ASSERT_TRUE(client_->waitFor([&] { return rows(list) == 3 && selected() == 3; }, 60s))
        << "the three lamps never came, selected";

    client_->pressAsync(load);
    ASSERT_NO_FATAL_FAILURE(openByTyping("/proc/kmsg"));
    ASSERT_NO_FATAL_FAILURE(expectRefusalAndPressOk());
    EXPECT_EQ(rows(list), 3);
    EXPECT_EQ(selected(), 3);
}

// MI's reference: "/proc/kmsg" typed into its Open dialog is refused, and
// no selection of spectra comes.
TEST_F(KernelFileOpen, KmsgTypedIntoMisOpenDialogIsRefused) {
    ASSERT_NO_FATAL_FAILURE(startGuarded());
    pressMenuItem(QStringLiteral("Metamerism Index"));
    const std::optional<AtspiObject> reference =
        client_->waitForObject(app_, QStringLiteral("push button"), QStringLiteral("Load reference"));
    ASSERT_TRUE(reference);
    client_->pressAsync(*reference);
    ASSERT_NO_FATAL_FAILURE(openByTyping("/proc/kmsg"));
    ASSERT_NO_FATAL_FAILURE(expectRefusalAndPressOk());
}

}  // namespace
