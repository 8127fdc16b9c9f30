// The print dialog in the real program, on a desktop of its own (a real X
// display with a window manager and the accessibility bus), driven by the
// keys as a person types them (xdotool) and watched as a screen reader
// watches it: RGB vs RGB > Print Graphic..., the printer's message if there
// is none, then the toolkit's print dialog.
// - "/proc/km" typed into its Output file box: the box's list shows kmsg,
//   Escape closes the list, then the dialog.
// - Its "..." opens the program's save dialog; "/proc" and Return there:
//   its list shows kmsg, Escape closes it, then the print dialog.
// - A named pipe with no reader typed into the box, and Print: refused with
//   its reason; the program answers the next key.
// - Every Text request a reader may send, to every box of the dialog with
//   its options shown, of its printer Properties and of its "..." chooser:
//   each answered, the program alive.
// - At 200 % and 48 pt, its bottom on the screen once the window manager's
//   frame has come.
// - Under fcitx5, a path typed into its Output file box at
//   30 ms a key with the box's list of matches up: the box holds it whole,
//   every key went through the input method. The list is a pop-up that
//   takes the keyboard; where the toolkit made it the window with the keys,
//   the input method's module let go of the box and the list handed each
//   key typed meanwhile to the box past the input method (a dead key or a
//   word being composed then lost).
// No open of the kernel's log (/proc/kmsg) ever reaches the kernel: the
// program runs with a shim that refuses it and says so (as root a read of
// it would take the kernel's messages and then wait for good; mended
// fault: the box's listing and the toolkit's chooser read it to tell its
// kind, and the program froze in the read). The shim refuses it whoever
// runs the tests, so that they run, and catch an open, as an ordinary user
// too. What a person meets is judged, never how long it took: each key is
// answered (its window goes, the next key is taken), on a busy or paused
// machine too; the waits' deadlines only end a wait that would not end.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "platform/program_on_bus.h"
#include "support/atspi_states.h"
#include "support/open_dialog_on_bus.h"
#include "support/desktop_keymap.h"
#include "support/input_method_desktop.h"
#include "support/preload_shim.h"
#include "support/special_files.h"

using namespace TestSupport;
using namespace TestSupport::AtspiState;

namespace {

class PrintDialogOnDesktop : public ProgramOnBus {
protected:
    void SetUp() override {
        ProgramOnBus::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        SKIP_UNLESS_XDOTOOL();
        std::string why;
        std::vector<std::string> environment = preloadShim(VELQUOR_KMSG_GUARD_SHIM, why);
        if (environment.empty()) GTEST_SKIP() << why;
        environment.push_back("ASAN_OPTIONS=verify_asan_link_order=0");
        ASSERT_NO_FATAL_FAILURE(beforeStart());
        if (IsSkipped()) return;
        for (const std::string& setting : settings()) environment.push_back(setting);
        ASSERT_NO_FATAL_FAILURE(start(/*realMessages=*/true, environment));
        ASSERT_TRUE(client_->listen({QStringLiteral("window:")}, app_));
        window_ = openWindowByLastMenuItem(QStringLiteral("RGB vs RGB"), 2);
        ASSERT_FALSE(window_.isNull());
    }

    // What runs on the desktop before the program starts (an input method).
    virtual void beforeStart() {}
    // The program's further environment (its scale, its desktop's fonts),
    // its files written before it starts.
    virtual std::vector<std::string> settings() { return {}; }

    // Keys pressed on the desktop as a keyboard presses them (xdotool's key
    // names), to the window that has the keys; text typed likewise.
    bool keys(const std::string& names) { return pressOnDesktop(desktop_->display(), names); }
    bool type(const std::string& text) { return typeOnDesktop(desktop_->display(), text, 20); }

    // The window of the role and name once it has the keys (activated since
    // the event numbered `from`).
    std::optional<AtspiObject> activated(const QString& role, const QString& name, std::size_t from) {
        std::optional<AtspiObject> found;
        client_->waitFor([&] {
            const auto& events = client_->events();
            for (std::size_t i = from; i < events.size(); ++i)
                if (events[i].kind == QLatin1String("window:activate") && client_->roleName(events[i].source) == role &&
                    client_->name(events[i].source) == name)
                    found = events[i].source;
            return found.has_value();
        }, 60s);
        return found;
    }

    // The print dialog of Print Graphic..., once it has the keys: the
    // message that there is no printer (or the page setup, where there is
    // one) answered with Return on the way.
    AtspiObject openPrintDialog() {
        std::vector<AtspiObject> items;
        EXPECT_TRUE(client_->waitFor([&] {
            items = client_->find(app_, [&](const AtspiObject& o) {
                return client_->name(o) == QLatin1String("Print Graphic...") &&
                       client_->roleName(o) == QLatin1String("menu item");
            });
            return !items.empty();
        })) << "no Print Graphic... item";
        if (items.empty()) return {};
        std::size_t from = client_->events().size();
        (void)client_->pressAsync(items.back());
        std::optional<AtspiObject> print;
        EXPECT_TRUE(client_->waitFor([&] {
            const auto& events = client_->events();
            for (; from < events.size(); ++from) {
                if (events[from].kind != QLatin1String("window:activate")) continue;
                const AtspiObject& w = events[from].source;
                if (client_->roleName(w) == QLatin1String("dialog") && client_->name(w) == QLatin1String("Print")) {
                    print = w;
                    return true;
                }
                if (w != window_) keys("Return");  // the message, or the page setup, before it
            }
            return false;
        }, 90s)) << "the print dialog never had the keys";
        return print.value_or(AtspiObject{});
    }

    // Presses the key and waits for the window to go: whether it went.
    bool closedBy(const std::string& key, const AtspiObject& window) { return keys(key) && waitForGone(window); }

    // The lines the command writes (fixed words and numbers only).
    static std::string output(const std::string& command) {
        std::string out;
        if (FILE* f = ::popen((command + " 2>/dev/null").c_str(), "r")) {
            char buffer[4096];
            for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) out.append(buffer, n);
            ::pclose(f);
        }
        return out;
    }

    // How many pop-up windows of the program show, as the X server has them
    // (the box's completer's list is one; the accessibility bus does not
    // carry a pop-up's list).
    int shownPopups() {
        const std::string display = "DISPLAY=" + desktop_->display() + " ";
        std::istringstream ids(output(display + "xdotool search --onlyvisible --pid " + std::to_string(program_->pid())));
        int popups = 0;
        for (std::string id; ids >> id;)
            if (output(display + "xwininfo -id " + id).find("Override Redirect State: yes") != std::string::npos) ++popups;
        return popups;
    }

    // The dialog's name box (the print dialog's Output file box) once it
    // shows the text typed (the keys are handled in turn, late on a busy
    // machine).
    void boxShows(const AtspiObject& dialog, const std::string& typed,
                  const QString& name = QStringLiteral("Printer Output file")) {
        const std::optional<AtspiObject> box = client_->waitForObject(dialog, QStringLiteral("text"), name);
        ASSERT_TRUE(box) << "no box " << name.toStdString();
        QString shown;
        EXPECT_TRUE(client_->waitFor([&] {
            const QDBusMessage text =
                client_->call(*box, QStringLiteral("org.a11y.atspi.Text"), QStringLiteral("GetText"), {0, -1});
            shown = text.arguments().isEmpty() ? QString() : text.arguments().first().toString();
            return shown == QString::fromStdString(typed);
        }, 60s)) << "the box never showed " << typed << ", but \"" << shown.toStdString() << "\"";
    }

    // The box's completer's list once it shows the matches of the whole
    // name typed (the folder listed, each entry's kind judged), then Escape
    // until it is gone (the dialog keeps the keys).
    void listShownThenEscaped(const AtspiObject& dialog, const std::string& typed,
                              const QString& name = QStringLiteral("Printer Output file")) {
        ASSERT_NO_FATAL_FAILURE(boxShows(dialog, typed, name));
        ASSERT_TRUE(client_->waitFor([&] { return shownPopups() == 1; }, 60s))
            << "the box's list never showed the matches of " << typed;
        ASSERT_TRUE(keys("Escape"));
        EXPECT_TRUE(client_->waitFor([&] { return shownPopups() == 0; })) << "Escape did not close the box's list";
    }

    bool kernelLogOpened() {
        program_->drain();
        return program_->output().find("KMSG OPENED") != std::string::npos;
    }

    // Every Text request a reader may send to each box (each object with a
    // text) of the window: each piece of each boundary kind at -1, 0, the
    // end and past it, the character, its place and attributes there, the
    // text, extents and the stretches of ranges to and past the ends, the
    // offset at points on and off the box, and the caret and selection
    // moved to those places (as the keys can); each answered (an error is an
    // answer), and a box's last word at the end as at its last character.
    // The boxes found: their count.
    int askEveryText(const AtspiObject& window, const std::string& what) {
        const QString kText = QStringLiteral("org.a11y.atspi.Text");
        const std::vector<AtspiObject> boxes =
            client_->find(window, [&](const AtspiObject& o) { return client_->interfaces(o).contains(kText); });
        for (const AtspiObject& box : boxes) {
            const QString name = client_->name(box);
            const int n = client_->property(box, kText, QStringLiteral("CharacterCount")).toInt();
            const std::string where = what + ", " + client_->roleName(box).toStdString() + " \"" +
                                      name.toStdString() + "\" of " + std::to_string(n) + " characters";
            bool answered = true;
            const auto ask = [&](const char* member, const QVariantList& args) {
                if (!answered) return QDBusMessage();
                const QDBusMessage reply = client_->call(box, kText, QLatin1String(member), args, 20s);
                const QString error = reply.errorName();
                if (reply.type() != QDBusMessage::ReplyMessage &&
                    (error.endsWith(QLatin1String("NoReply")) || error.endsWith(QLatin1String("ServiceUnknown")) ||
                     error.endsWith(QLatin1String("Disconnected")))) {
                    ADD_FAILURE() << member << " on " << where << " with " << args.size() << " arguments ("
                                  << (args.isEmpty() ? 0 : args[0].toInt()) << ", "
                                  << (args.size() < 2 ? 0 : args[1].toInt()) << "): " << error.toStdString();
                    answered = false;
                }
                return reply;
            };
            for (const int at : {-1, 0, n, n + 1}) {
                for (uint kind = 0; kind <= 6; ++kind)
                    for (const char* m : {"GetTextAtOffset", "GetTextBeforeOffset", "GetTextAfterOffset"})
                        ask(m, {at, kind});
                ask("GetStringAtOffset", {at, 1u});
                ask("GetCharacterAtOffset", {at});
                for (uint coordinates : {0u, 1u}) ask("GetCharacterExtents", {at, coordinates});
                ask("GetAttributes", {at});
                ask("GetAttributeRun", {at, true});
                ask("GetAttributeValue", {at, QStringLiteral("fg-color")});
                ask("GetSelection", {at});
                for (const int to : {-1, 0, n, n + 1}) {
                    ask("GetText", {at, to});
                    for (uint coordinates : {0u, 1u}) ask("GetRangeExtents", {at, to, coordinates});
                }
            }
            const QRect r = extents(box);
            for (const QPoint p : {r.center(), r.topLeft(), QPoint(-1, -1)})
                for (uint coordinates : {0u, 1u}) {
                    ask("GetOffsetAtPoint", {p.x(), p.y(), coordinates});
                    ask("GetBoundedRanges", {p.x(), p.y(), r.width(), r.height(), coordinates, 0u, 0u});
                }
            for (const char* m : {"GetNSelections", "GetDefaultAttributes", "GetDefaultAttributeSet"}) ask(m, {});
            for (const int at : {-1, 0, n, n + 1}) {
                ask("SetCaretOffset", {at});
                ask("SetSelection", {0, 0, at});
            }
            ask("RemoveSelection", {0});
            if (!answered) return int(boxes.size());
            // The last word is read at the end as at the last character
            // (Ctrl+Left from End asks there).
            if (n > 0) {
                const QList<QVariant> atEnd = ask("GetTextAtOffset", {-1, 1u}).arguments();
                const QList<QVariant> atLast = ask("GetTextAtOffset", {n - 1, 1u}).arguments();
                EXPECT_EQ(atEnd.size(), 3) << where;
                if (atEnd.size() == 3 && atLast.size() == 3) {
                    EXPECT_EQ(atEnd[0].toString().toStdString(), atLast[0].toString().toStdString()) << where;
                }
            }
            EXPECT_TRUE(answers()) << "the program no longer answers after the requests to " << where;
        }
        return int(boxes.size());
    }

    // The boxes of the role in the window.
    std::vector<AtspiObject> ofRole(const AtspiObject& window, const char* role) {
        return client_->find(window, [&](const AtspiObject& o) { return client_->roleName(o) == QLatin1String(role); });
    }

    AtspiObject window_;
};

TEST_F(PrintDialogOnDesktop, TheOutputBoxOnProcAnswersEscapeAndOpensNoKernelFile) {
    if (!std::filesystem::exists("/proc/kmsg")) GTEST_SKIP() << "no /proc/kmsg on this system";
    const AtspiObject print = openPrintDialog();
    ASSERT_FALSE(print.isNull());
    ASSERT_TRUE(keys("alt+f ctrl+a"));
    ASSERT_TRUE(type("/proc/km"));
    ASSERT_NO_FATAL_FAILURE(listShownThenEscaped(print, "/proc/km"));
    ASSERT_TRUE(closedBy("Escape", print)) << "Escape did not close the print dialog";
    EXPECT_FALSE(kernelLogOpened()) << "the box's listing opened /proc/kmsg";
    EXPECT_TRUE(answers());
}

TEST_F(PrintDialogOnDesktop, TheChooserOnProcAnswersEscapeAndOpensNoKernelFile) {
    if (!std::filesystem::exists("/proc/kmsg")) GTEST_SKIP() << "no /proc/kmsg on this system";
    const AtspiObject print = openPrintDialog();
    ASSERT_FALSE(print.isNull());
    const std::optional<AtspiObject> chooser = client_->waitForObject(print, QStringLiteral("push button"), QStringLiteral("Printer ..."));
    ASSERT_TRUE(chooser) << "no \"...\" in the print dialog";
    const std::size_t from = client_->events().size();
    (void)client_->pressAsync(*chooser);
    const std::optional<AtspiObject> save = activated(QStringLiteral("dialog"), QStringLiteral("Print To File ..."), from);
    ASSERT_TRUE(save) << "the chooser never had the keys";
    ASSERT_TRUE(keys("ctrl+a"));
    ASSERT_TRUE(type("/proc"));
    // Its name box's list shows the folder's match; Escape closes it, Return goes into /proc.
    ASSERT_NO_FATAL_FAILURE(listShownThenEscaped(*save, "/proc", QStringLiteral("File name")));
    ASSERT_TRUE(keys("Return"));
    const std::optional<AtspiObject> files = shownFilesView(*client_, app_);
    ASSERT_TRUE(files) << "the chooser shows no files";
    EXPECT_TRUE(client_->waitFor([&] {
        for (const AtspiObject& item : client_->children(*files))
            if (client_->name(item) == QLatin1String("kmsg")) return true;
        return false;
    }, 60s)) << "the chooser never listed /proc/kmsg";
    // Where the name box's list came again, it takes the first Escape.
    if (shownPopups() > 0) {
        ASSERT_TRUE(keys("Escape"));
        ASSERT_TRUE(client_->waitFor([&] { return shownPopups() == 0; })) << "Escape did not close the name's list";
    }
    ASSERT_TRUE(closedBy("Escape", *save)) << "Escape did not close the chooser";
    ASSERT_TRUE(activated(QStringLiteral("dialog"), QStringLiteral("Print"), from)) << "the print dialog lost the keys";
    ASSERT_TRUE(closedBy("Escape", print)) << "Escape did not close the print dialog";
    EXPECT_FALSE(kernelLogOpened()) << "the chooser opened /proc/kmsg";
    EXPECT_TRUE(answers());
}

TEST_F(PrintDialogOnDesktop, APrintToAPipeIsRefusedWithItsReasonAndTheNextKeyIsAnswered) {
    const TempDir folder;
    const std::filesystem::path pipe = folder / "out.pdf";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
    const AtspiObject print = openPrintDialog();
    ASSERT_FALSE(print.isNull());
    ASSERT_TRUE(keys("alt+f ctrl+a"));
    ASSERT_TRUE(type(pipe.string()));
    ASSERT_NO_FATAL_FAILURE(boxShows(print, pipe.string()));
    // Print pressed (the box's list, open or not, takes no press of it).
    const std::optional<AtspiObject> printButton = client_->waitForObject(print, QStringLiteral("push button"), QStringLiteral("Print"));
    ASSERT_TRUE(printButton);
    std::size_t from = client_->events().size();
    (void)client_->pressAsync(*printButton);
    const std::optional<AtspiObject> refusal = activated(QStringLiteral("alert message"), QStringLiteral("Print"), from);
    bool said = false;
    if (refusal)
        for (const AtspiObject& o : client_->find(*refusal, [](const AtspiObject&) { return true; }))
            said = said || client_->name(o) == QLatin1String("\"out.pdf\" is a named pipe, not a file.\n"
                                                             "Please type another name for the file.");
    if (!refusal) {
        // The print waits on the pipe: a reader lets it go on, so that the program can end.
        const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (reader >= 0) ::close(reader);
    }
    ASSERT_TRUE(refusal) << "no refusal came: the print waits on the pipe";
    EXPECT_TRUE(said) << "the refusal does not say why";
    from = client_->events().size();
    ASSERT_TRUE(closedBy("Return", *refusal)) << "Return did not close the refusal";
    ASSERT_TRUE(activated(QStringLiteral("dialog"), QStringLiteral("Print"), from)) << "the print dialog lost the keys";
    ASSERT_TRUE(closedBy("Escape", print)) << "the next key was not answered";
    EXPECT_EQ(typeOf(pipe), mode_t(S_IFIFO)) << "the pipe was replaced";
    EXPECT_TRUE(answers());
}

// Mended fault: a word or a sentence asked at the end of a spin box's text
// (-1 too: Copies, Pages from and to, a margin's "3.53mm" at 6), as Orca
// asks for Ctrl+Left after End, was never answered: the toolkit's spin
// boxes answered it by the framework's own walk, which never ended; the
// program spun, answered nothing else and ended on no signal but a kill.
TEST_F(PrintDialogOnDesktop, EveryTextRequestToItsBoxesItsPropertiesAndItsChooserIsAnswered) {
    const AtspiObject print = openPrintDialog();
    ASSERT_FALSE(print.isNull());
    std::optional<AtspiObject> options;
    ASSERT_TRUE(client_->waitFor([&] {
        for (const AtspiObject& b : ofRole(print, "push button"))
            if (client_->name(b).startsWith(QLatin1String("Options"))) options = b;
        return options.has_value();
    })) << "no Options button";
    ASSERT_TRUE(client_->press(*options));
    EXPECT_GE(ofRole(print, "spin box").size(), 3u) << "Copies, Pages from and to";
    EXPECT_GE(askEveryText(print, "the print dialog"), 4);
    ASSERT_TRUE(answers()) << "the print dialog's boxes left the program held";

    // Its printer Properties: the margins among their boxes.
    const std::optional<AtspiObject> propertiesButton =
        client_->waitForObject(print, QStringLiteral("push button"), QStringLiteral("Printer Properties"));
    ASSERT_TRUE(propertiesButton);
    std::set<AtspiObject> before;
    for (const AtspiObject& w : client_->children(app_)) before.insert(w);
    (void)client_->pressAsync(*propertiesButton);
    AtspiObject properties;
    ASSERT_TRUE(client_->waitFor([&] {
        for (const AtspiObject& w : client_->children(app_))
            if (!before.count(w) && client_->roleName(w) == QLatin1String("dialog")) properties = w;
        return !properties.isNull();
    }, 60s)) << "the Properties never showed";
    EXPECT_GE(ofRole(properties, "spin box").size(), 4u) << "the four margins";
    EXPECT_GE(askEveryText(properties, "the Properties"), 4);
    ASSERT_TRUE(answers()) << "the Properties' boxes left the program held";
    const std::optional<AtspiObject> cancel =
        client_->waitForObject(properties, QStringLiteral("push button"), QStringLiteral("Cancel"));
    ASSERT_TRUE(cancel);
    (void)client_->pressAsync(*cancel);
    // The dialog keeps its Properties, hidden.
    ASSERT_TRUE(client_->waitFor([&] { return !isUp(properties) || !(client_->states(properties) & kShowing); }))
        << "Cancel did not close the Properties";

    // Its "..." chooser, the program's save dialog.
    const std::optional<AtspiObject> chooser =
        client_->waitForObject(print, QStringLiteral("push button"), QStringLiteral("Printer ..."));
    ASSERT_TRUE(chooser);
    const std::size_t from = client_->events().size();
    (void)client_->pressAsync(*chooser);
    const std::optional<AtspiObject> save = activated(QStringLiteral("dialog"), QStringLiteral("Print To File ..."), from);
    ASSERT_TRUE(save) << "the chooser never had the keys";
    EXPECT_GE(askEveryText(*save, "the chooser"), 1);
    ASSERT_TRUE(answers()) << "the chooser's boxes left the program held";
    ASSERT_TRUE(closedBy("Escape", *save)) << "Escape did not close the chooser";
    ASSERT_TRUE(activated(QStringLiteral("dialog"), QStringLiteral("Print"), from)) << "the print dialog lost the keys";
    ASSERT_TRUE(closedBy("Escape", print)) << "Escape did not close the print dialog";
    EXPECT_TRUE(answers());
}

}  // namespace

namespace {

// The program at 200 % under a desktop whose font is 48 pt (qt6ct), on the
// desktop's 1280 by 1024 (640 by 512 as the program measures): its print
// dialog, without its options, needs more than the screen's height.
class LargePrintDialogOnDesktop : public PrintDialogOnDesktop {
protected:
    std::vector<std::string> settings() override {
        const std::filesystem::path config = home_.path() / "config" / "qt6ct";  // the program's XDG_CONFIG_HOME
        std::filesystem::create_directories(config);
        std::ofstream(config / "qt6ct.conf") << "[Appearance]\ncustom_palette=false\n\n[Fonts]\n"
                                                "fixed=\"DejaVu Sans Mono,48,-1,5,50,0,0,0,0,0\"\n"
                                                "general=\"DejaVu Sans,48,-1,5,50,0,0,0,0,0\"\n";
        return {"QT_SCALE_FACTOR=2", "QT_QPA_PLATFORMTHEME=qt6ct"};
    }
};

// The print dialog with an input method on the desktop, fcitx5 or ibus.
class PrintDialogInputMethod : public PrintDialogOnDesktop,
                               public ::testing::WithParamInterface<InputMethodDesktop::Method> {
protected:
    void beforeStart() override {
        inputMethod_ = std::make_unique<InputMethodDesktop>(*desktop_, InputMethodDesktop::Engine::Keyboard, GetParam());
        SKIP_OR_FAIL_UNLESS_READY(*inputMethod_);
    }
    std::vector<std::string> settings() override { return inputMethod_->programEnvironment(); }
    void TearDown() override {
        PrintDialogOnDesktop::TearDown();
        inputMethod_.reset();
    }

    // Whether the input method has the box with the keys: a context taken
    // up for each window that had the keys, and focused.
    bool inputMethodHasTheBox() {
        const std::string program = InputMethodDesktop::programName(program_->pid());
        const std::optional<std::string> windows = program_->ask("keyed windows", 30s);
        return windows && !windows->empty() && windows->find_first_not_of("0123456789") == std::string::npos &&
               inputMethod_->takenUpFor(program, std::stoi(*windows)) && inputMethod_->focused(program);
    }

    std::unique_ptr<InputMethodDesktop> inputMethod_;
};

}  // namespace

TEST_P(PrintDialogInputMethod, APathTypedWithTheOutputBoxsListUpIsHeldWholeAndGoesThroughTheInputMethod) {
    const TempDir folder;
    for (const char* name : {"Monitor_Wei\u00df_1.pdf", "Monitor_Wei\u00df_2.pdf", "Monitor_Wei\u00df_3.pdf"})
        writeFile(folder / name, "x");
    const AtspiObject print = openPrintDialog();
    ASSERT_FALSE(print.isNull());
    ASSERT_TRUE(keys("alt+f ctrl+a"));
    ASSERT_TRUE(client_->waitFor([&] { return inputMethodHasTheBox(); }, 60s))
        << "the input method never had the Output file box: " << inputMethod_->contexts() << inputMethod_->log();
    // The folder's path, then a name that every file of it matches: the
    // list comes up at the folder's "/" and stays up to the end.
    const std::string typed = (folder / "Monitor_Wei\u00df_").string();
    const int before = inputMethod_->keysSeen();
    ASSERT_TRUE(typeOnDesktop(desktop_->display(), typed, 30));
    ASSERT_NO_FATAL_FAILURE(boxShows(print, typed));
    EXPECT_TRUE(client_->waitFor([&] { return shownPopups() == 1; }, 60s)) << "the box's list never showed the matches";
    const int given = 2 * int(QString::fromStdString(typed).size());
    EXPECT_TRUE(client_->waitFor([&] { return inputMethod_->keysSeen() - before >= given; }, 60s))
        << "not every key went through the input method: " << inputMethod_->keysSeen() - before << " of " << given
        << " given; " << inputMethod_->contexts() << inputMethod_->log();
    ASSERT_TRUE(keys("Escape"));
    EXPECT_TRUE(client_->waitFor([&] { return shownPopups() == 0; })) << "Escape did not close the box's list";
    ASSERT_TRUE(closedBy("Escape", print)) << "Escape did not close the print dialog";
    EXPECT_TRUE(answers());
}

INSTANTIATE_TEST_SUITE_P(, PrintDialogInputMethod, ::testing::Values(InputMethodDesktop::Method::Fcitx5),
                         [](const auto& info) {
                             return info.param == InputMethodDesktop::Method::IBus ? std::string("IBus")
                                                                                   : std::string("Fcitx5");
                         });

// Mended fault: the dialog's fit, as it first showed, left room for no
// frame (the window manager gives it only once the window shows): the
// dialog took the screen's whole height, and the frame's title then
// pushed its bottom edge, Print and Cancel among it, below the screen.
TEST_F(LargePrintDialogOnDesktop, ItsBottomLiesOnTheScreenOnceItsFrameComes) {
    const AtspiObject print = openPrintDialog();
    ASSERT_FALSE(print.isNull());
    std::optional<AtspiObject> cancel;
    ASSERT_TRUE(client_->waitFor([&] {
        for (const AtspiObject& b : ofRole(print, "push button"))
            if (client_->name(b) == QLatin1String("Cancel")) cancel = b;
        return cancel.has_value();
    })) << "no Cancel button";
    const int screen = 1024 / 2;  // the desktop's height as the program at 200 % measures it
    QRect dialog, button;
    EXPECT_TRUE(client_->waitFor([&] {
        dialog = client_->extents(print), button = client_->extents(*cancel);
        return !dialog.isEmpty() && dialog.top() > 0 && dialog.y() + dialog.height() <= screen &&
               button.y() + button.height() <= screen;
    }, 30s)) << "the dialog at " << dialog.y() << ".." << dialog.y() + dialog.height() << ", Cancel at " << button.y()
             << ".." << button.y() + button.height() << ", of the screen's " << screen;
    EXPECT_GT(dialog.height(), screen * 3 / 4) << "the fonts no longer make the dialog as high as the screen";
    EXPECT_TRUE(closedBy("Escape", print));
}
