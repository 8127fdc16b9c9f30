// A message the program shows before the print dialog, in the real program
// on a desktop of its own with a window manager (support/x_session.h), at
// 200 % on 1024 by 768 at 20 pt bold: where no printer is set up, the
// message that says so shows its whole text within the screen, wrapped,
// with no "Show Details..." to open for the rest. What a person meets is
// judged, never how long it took: the waits' deadlines only end a wait
// that would not end.
#include <gtest/gtest.h>

#include <QRect>
#include <QStringList>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/program_on_bus.h"
#include "support/desktop_keymap.h"

using namespace TestSupport;

namespace {

class MessageOnScreen : public ProgramOnBus {
protected:
    void SetUp() override {}  // the test starts its own desktop (startAt)

    // The program at 200 % on 1024 by 768, the desktop's font (qt6ct) bold.
    void startAt(int points) {
        ProgramOnBus::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        SKIP_UNLESS_XDOTOOL();
        const std::filesystem::path config = home_.path() / "config" / "qt6ct";  // the program's XDG_CONFIG_HOME
        std::filesystem::create_directories(config);
        const std::string font = std::to_string(points) + ",-1,5,75,0,0,0,0,0";
        std::ofstream(config / "qt6ct.conf") << "[Appearance]\ncustom_palette=false\n\n[Fonts]\n"
                                                "fixed=\"DejaVu Sans Mono," << font << "\"\n"
                                                "general=\"DejaVu Sans," << font << "\"\n";
        ASSERT_NO_FATAL_FAILURE(
            start(/*realMessages=*/true, {"QT_SCALE_FACTOR=2", "QT_QPA_PLATFORMTHEME=qt6ct"}));
    }
    XSession::Screen desktopScreen() const override { return {1024, 768, false, 0, 0}; }
};

// Mended fault: at 200 % on 1024 by 768 at 20 pt bold the message that no
// printer is set up showed "No printer i..." on its one line, its whole
// text behind "Show Details...", although a box as wide as the screen
// showed it whole: its text was measured wrapped at half the screen's
// width, too tall there for the screen.
TEST_F(MessageOnScreen, TheMessageThatNoPrinterIsSetUpShowsWholeAt200PercentAt20PointBold) {
    ASSERT_NO_FATAL_FAILURE(startAt(20));
    if (IsSkipped()) return;
    const AtspiObject window = openWindowByLastMenuItem(QStringLiteral("RGB vs RGB"), 2);
    ASSERT_FALSE(window.isNull());
    const std::optional<AtspiObject> item =
        client_->waitForObject(app_, QStringLiteral("menu item"), QStringLiteral("Print Graphic..."));
    ASSERT_TRUE(item) << "no Print Graphic...";
    (void)client_->pressAsync(*item);
    // The message, by its text line.
    std::optional<AtspiObject> message;
    QString said;
    ASSERT_TRUE(client_->waitFor([&] {
        for (const AtspiObject& w : client_->children(app_)) {
            const QString role = client_->roleName(w);
            if (!role.startsWith(QLatin1String("alert")) && role != QLatin1String("dialog")) continue;
            client_->find(w, [&](const AtspiObject& o) {
                const QString name = client_->name(o);
                if (client_->roleName(o) == QLatin1String("label") && name.startsWith(QLatin1String("No printer"))) {
                    message = w;
                    said = name;
                }
                return false;
            });
        }
        return message.has_value();
    }, 90s)) << "no message that there is no printer";
    EXPECT_TRUE(said.startsWith(QLatin1String("No printer is set up on this computer")) &&
                said.endsWith(QLatin1String("choose it in the print dialog.")))
        << "the message shows: " << said.toStdString();
    bool details = false;
    AtspiObject ok;
    client_->find(*message, [&](const AtspiObject& o) {
        if (client_->roleName(o) != QLatin1String("push button")) return false;
        if (client_->name(o).startsWith(QLatin1String("Show Details"))) details = true;
        if (client_->name(o) == QLatin1String("OK")) ok = o;
        return false;
    });
    EXPECT_FALSE(details) << "the rest of the text behind \"Show Details...\"";
    // Its frame within the screen, as the window system reports it.
    std::optional<QRect> screen, frame;
    EXPECT_TRUE(client_->waitFor([&] {
        screen = place("screen");
        frame = place("dialog");
        return screen && frame && !frame->isEmpty() && screen->contains(*frame);
    }, 30s)) << (frame ? std::to_string(frame->width()) + "x" + std::to_string(frame->height()) : std::string("no frame"))
             << " on " << (screen ? std::to_string(screen->width()) : std::string("no screen"));
    ASSERT_FALSE(ok.isNull()) << "no OK in the message";
    ASSERT_TRUE(client_->press(ok));
    EXPECT_TRUE(waitForGone(*message)) << "the message stayed open";
    // The print dialog comes after it; Escape closes it.
    const std::optional<AtspiObject> print =
        client_->waitForWindow(app_, QStringLiteral("dialog"), QStringLiteral("Print"), 90s);
    ASSERT_TRUE(print) << "the print dialog never came";
    EXPECT_TRUE(client_->waitFor([&] {
        pressOnDesktop(desktop_->display(), "Escape");
        return waitForGone(*print, 3s);
    }, 60s)) << "Escape did not close the print dialog";
    EXPECT_TRUE(answers());
}

}  // namespace
