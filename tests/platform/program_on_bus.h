// The program on a desktop of its own with the real accessibility bus, its
// application found there by a client (support/atspi_bus.h), for the bus
// layer's tests.
#pragma once
#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusMessage>
#include <QRect>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/atspi_bus.h"
#include "support/atspi_states.h"
#include "support/desktop_keymap.h"
#include "support/gui_application.h"
#include "support/held_load_on_bus.h"

namespace TestSupport {

// A CGATS file of lamps: black bodies from 2700 K up (100 K apart, from
// 2700 K again after 47), from 380 to 730 nm every `step` nm at lamp-like
// levels.
inline std::string lampFile(const std::filesystem::path& folder, int count, int step = 5) {
    std::ostringstream out;
    out.precision(17);
    out << "CGATS.17\nORIGINATOR\t\"bus tests\"\nNUMBER_OF_FIELDS\t" << 1 + 350 / step + 1
        << "\nBEGIN_DATA_FORMAT\nSAMPLE_ID";
    for (int nm = 380; nm <= 730; nm += step) out << "\tSPECTRAL_NM" << nm;
    out << "\nEND_DATA_FORMAT\nNUMBER_OF_SETS\t" << count << "\nBEGIN_DATA\n";
    for (int j = 0; j < count; ++j) {
        const double kelvin = 2700 + 100.0 * (j % 47);
        out << j + 1;
        for (int nm = 380; nm <= 730; nm += step) {
            const double m = nm * 1e-9;
            out << "\t" << 1e-14 / (std::pow(m, 5) * (std::exp(1.4388e-2 / (m * kelvin)) - 1));
        }
        out << "\n";
    }
    out << "END_DATA\n";
    const std::filesystem::path file = folder / "lamps.txt";
    writeFile(file, out.str());
    return file.string();
}

// Skips a test whose keys come from the desktop's keyboard, as xdotool
// gives them, where xdotool is not installed.
#define SKIP_UNLESS_XDOTOOL()                                           \
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0)         \
    GTEST_SKIP() << "xdotool is not installed (scripts/setup.sh installs it)"

class ProgramOnBus : public ::testing::Test {
protected:
    void SetUp() override {
        ensureGuiApplication();
        desktop_ = std::make_unique<AtspiDesktop>(0ms, desktopScreen());
        SKIP_OR_FAIL_UNLESS_READY(*desktop_);
        client_ = std::make_unique<AtspiClient>(*desktop_);
        ASSERT_TRUE(client_->connected());
    }
    void TearDown() override {
        program_.reset();
        client_.reset();
        desktop_.reset();
    }

    // The desktop's screen (its size, or a mode set by xrandr).
    virtual XSession::Screen desktopScreen() const { return {}; }

    // Starts the program (with more environment) and waits for its launcher
    // on the bus.
    void start(bool realMessages = false, const std::vector<std::string>& environment = {}) {
        ProbeRun::Options options = desktop_->programOptions(realMessages);
        options.environment.insert(options.environment.end(), environment.begin(), environment.end());
        program_ = std::make_unique<ProbeRun>(home_.path(), options);
        client_->beforeEachCall([this] { program_->drain(); });
        ASSERT_TRUE(program_->waitForLine("LAUNCHER", 90s)) << program_->output();
        const std::optional<AtspiObject> app = client_->application();
        ASSERT_TRUE(app) << "the program's application never came on the bus: " << client_->whereIs(program_->pid())
                         << "\n" << program_->output();
        app_ = *app;
        ASSERT_TRUE(client_->waitFor([&] {
            for (const AtspiObject& w : client_->children(app_))
                if (client_->roleName(w) == QLatin1String("frame")) launcher_ = w;
            return !launcher_.isNull();
        })) << "no launcher frame on the bus";
    }

    // The menu item of that name, pressed over the bus.
    void pressMenuItem(const QString& name) {
        const std::optional<AtspiObject> item = client_->waitForObject(app_, QStringLiteral("menu item"), name);
        ASSERT_TRUE(item) << name.toStdString();
        ASSERT_TRUE(client_->press(*item)) << name.toStdString();
    }

    // Presses the last menu item of the name, once `count` of them are on
    // the bus (a submenu's item after the menu bar's of the same name), as a
    // reader presses it; the frame of that name once it shows.
    AtspiObject openWindowByLastMenuItem(const QString& name, std::size_t count = 1) {
        std::vector<AtspiObject> items;
        EXPECT_TRUE(client_->waitFor([&] {
            items = client_->find(app_, [&](const AtspiObject& o) {
                return client_->name(o) == name && client_->roleName(o) == QLatin1String("menu item");
            });
            return items.size() >= count;
        })) << "no menu item " << name.toStdString();
        if (items.empty() || !client_->press(items.back())) return {};
        using AtspiState::kShowing;
        AtspiObject window;
        EXPECT_TRUE(client_->waitFor([&] {
            for (const AtspiObject& w : client_->children(app_))
                if (client_->name(w) == name && client_->roleName(w) == QLatin1String("frame") &&
                    (client_->states(w) & kShowing))
                    window = w;
            return !window.isNull();
        })) << "the " << name.toStdString() << " window never showed";
        return window;
    }

    // Opens every tool window (Tools > Open all tool windows); the program's
    // windows once the ten have shown beside the launcher.
    std::vector<AtspiObject> openAllToolWindows() {
        pressMenuItem(QStringLiteral("Open all tool windows"));
        std::vector<AtspiObject> windows;
        EXPECT_TRUE(client_->waitFor([&] {
            windows = client_->children(app_);
            return windows.size() >= 11;
        }, 60s)) << "the ten tool windows did not all show";
        return windows;
    }

    // Whether the window is among the program's now.
    bool isUp(const AtspiObject& window) {
        for (const AtspiObject& w : client_->children(app_))
            if (w == window) return true;
        return false;
    }
    // True once the window (a dialog closing) is no longer the program's.
    bool waitForGone(const AtspiObject& window, std::chrono::milliseconds within = 30s) {
        return client_->waitFor([&] { return !isUp(window); }, within);
    }

    // The window of the name once it has the keys (activated since the
    // event numbered `from`, the client listening to "window:"); other
    // windows activated meanwhile (a message that there is no printer) are
    // answered with Return on the desktop's keyboard.
    bool activatedAnswering(const QString& name, std::size_t from, const AtspiObject& besides) {
        return client_->waitFor([&] {
            const auto& events = client_->events();
            for (; from < events.size(); ++from) {
                if (events[from].kind != QLatin1String("window:activate")) continue;
                const AtspiObject& w = events[from].source;
                if (client_->name(w) == name) return true;
                if (w != besides) pressOnDesktop(desktop_->display(), "Return");
            }
            return false;
        }, 90s);
    }

    // What the program's environment adds to have its first long load held
    // with its dialog up (pressForLoading) until releaseLoad()
    // (support/held_load_on_bus.h).
    static std::string heldLoad() { return heldLoadShown(); }

    // Presses a window's load button and waits for the load's Loading
    // dialog, held (heldLoad); null where it never came. The dialog is found
    // by what stays while the load is held, the program's dialog window on
    // the bus.
    AtspiObject pressForLoading(const AtspiObject& load) {
        client_->pressAsync(load);
        const std::optional<AtspiObject> loading = heldLoading(*client_, *program_, app_);
        EXPECT_TRUE(loading) << "the load never held with its Loading dialog up on the bus";
        return loading.value_or(AtspiObject{});
    }

    // Lets the held load go on (pressForLoading).
    void releaseLoad() { EXPECT_TRUE(TestSupport::releaseLoad(*program_)) << "the load was not held"; }

    // No dialog or message of the program's is up that the test did not
    // open: one is named.
    void expectNoDialog() {
        for (const AtspiObject& w : client_->children(app_)) {
            const QString role = client_->roleName(w);
            EXPECT_TRUE(role != QLatin1String("dialog") && role != QLatin1String("alert"))
                << "an unexpected " << role.toStdString() << " \"" << client_->name(w).toStdString() << "\" is up";
        }
    }

    // Where the part of the modal window in front lies, by its object name
    // ("dialog": its frame; "screen": its screen's available area), in the
    // program's units, as the probe says; nullopt where it does not show.
    std::optional<QRect> place(const std::string& name) {
        const std::optional<std::string> said = program_->ask("place " + name, 30s);
        if (!said || *said == "none") return std::nullopt;
        std::istringstream in(*said);
        int x = 0, y = 0, w = 0, h = 0;
        if (!(in >> x >> y >> w >> h)) return std::nullopt;
        return QRect(x, y, w, h);
    }

    // The program still answers a reader (its application's name).
    bool answers() { return client_->name(app_) == QLatin1String("Velquor"); }

    // The object of the role and name in the window, waited for.
    AtspiObject inWindow(const AtspiObject& window, const char* role, const char* name) {
        const std::optional<AtspiObject> found =
            client_->waitForObject(window, QLatin1String(role), QString::fromUtf8(name));
        EXPECT_TRUE(found) << "no " << role << " \"" << name << "\"";
        return found.value_or(AtspiObject{});
    }

    // The number of times the program has beeped so far (its own beep,
    // counted by the probe as it sounds).
    int bells() {
        const std::optional<std::string> n = program_->ask("bells", 30s);
        EXPECT_TRUE(n) << "the program did not say how often it beeped";
        return n ? std::stoi(*n) : -1;
    }

    // The object's place on the screen.
    QRect extents(const AtspiObject& o) { return client_->extents(o); }

    // Whether the control has the keys (its FOCUSED state on the bus).
    bool hasKeys(const AtspiObject& control) {
        using AtspiState::kFocused;
        return (client_->states(control) & kFocused) != 0;
    }

    // A dialog of the program's once one is up (the last the bus lists),
    // or nothing after `within`.
    std::optional<AtspiObject> dialogShown(std::chrono::milliseconds within = std::chrono::seconds(60)) {
        std::optional<AtspiObject> shown;
        client_->waitFor([&] {
            for (const AtspiObject& w : client_->children(app_))
                if (client_->roleName(w) == QLatin1String("dialog")) shown = w;
            return shown.has_value();
        }, within);
        return shown;
    }

    // Types the name into the Open dialog that is up, once its File name box
    // has the keys, as a person types it (on the desktop's keyboard:
    // typeOnDesktop), and presses its Open as a click does. (A Return typed
    // would be taken by the box's list of completions where that list has
    // come up meanwhile, as it does in its own time for a folder being read.)
    // The dialog (into `dialog`, where given) is gone once the press is
    // answered, or stays open where the program is held.
    void typeIntoOpenDialog(const std::string& name, AtspiObject* dialog = nullptr) {
        const std::optional<AtspiObject> open = dialogShown();
        ASSERT_TRUE(open) << "the Open dialog never showed";
        if (dialog) *dialog = *open;
        const AtspiObject box = inWindow(*open, "text", "File name");
        const AtspiObject press = inWindow(*open, "push button", "Open");
        ASSERT_TRUE(client_->waitFor([&] { return hasKeys(box); }))
            << "the box never had the keys";
        ASSERT_TRUE(typeOnDesktop(desktop_->display(), name, 5));
        const QString typed = QString::fromStdString(name);
        QString shown;
        ASSERT_TRUE(client_->waitFor([&] { return (shown = textOf(box)) == typed; }))
            << "the box never showed " << name << ", but \"" << shown.toStdString() << "\"";
        client_->pressAsync(press);
    }

    // The whole text a text box shows.
    QString textOf(const AtspiObject& box) {
        const QDBusMessage text =
            client_->call(box, QStringLiteral("org.a11y.atspi.Text"), QStringLiteral("GetText"), {0, -1});
        return text.arguments().isEmpty() ? QString() : text.arguments().first().toString();
    }

    int rows(const AtspiObject& table) {
        return client_->property(table, QStringLiteral("org.a11y.atspi.Table"), QStringLiteral("NRows")).toInt();
    }

    // A Table request about one cell, answered with `expected`.
    void expectCellAnswer(const AtspiObject& table, const char* member, int row, int column, const QVariant& expected) {
        const QDBusMessage reply =
            client_->call(table, QStringLiteral("org.a11y.atspi.Table"), QLatin1String(member), {row, column});
        ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage)
            << member << "(" << row << ", " << column << "): " << reply.errorName().toStdString() << " "
            << reply.errorMessage().toStdString();
        ASSERT_FALSE(reply.arguments().isEmpty()) << member;
        EXPECT_EQ(reply.arguments().first().toString().toStdString(), expected.toString().toStdString())
            << member << "(" << row << ", " << column << ")";
        EXPECT_TRUE(answers()) << "the program no longer answers after " << member;
    }
    // The requests that read a cell, where the table holds none.
    void expectNoCellAnswers(const AtspiObject& table, int row, int column) {
        expectCellAnswer(table, "IsSelected", row, column, false);
        expectCellAnswer(table, "GetRowExtentAt", row, column, 1);
        expectCellAnswer(table, "GetColumnExtentAt", row, column, 1);
    }

    TempDir home_;
    std::unique_ptr<AtspiDesktop> desktop_;
    std::unique_ptr<AtspiClient> client_;
    std::unique_ptr<ProbeRun> program_;
    AtspiObject app_;
    AtspiObject launcher_;
};

}  // namespace TestSupport
