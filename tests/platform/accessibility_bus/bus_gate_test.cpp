// Presses over the real accessibility bus that no click or key could make at
// that moment: of a hidden control, of a disabled one, of a window's
// controls and of the launcher's menu under a modal dialog (a load's Open
// dialog, an import's selection). Each is refused
// with AccessDenied and changes nothing; the dialog's own controls still
// act.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "platform/program_on_bus.h"

using namespace TestSupport;

namespace {

constexpr std::uint64_t kChecked = std::uint64_t(1) << 4;    // ATSPI_STATE_CHECKED
constexpr std::uint64_t kEnabled = std::uint64_t(1) << 8;    // ATSPI_STATE_ENABLED
constexpr std::uint64_t kShowing = std::uint64_t(1) << 25;   // ATSPI_STATE_SHOWING
const QString kAccessDenied = QStringLiteral("org.freedesktop.DBus.Error.AccessDenied");

class GateOnBus : public ProgramOnBus {
protected:
    // A press as a client sends it; the error it was refused with, empty
    // where it was taken.
    QString refusal(const AtspiObject& object) {
        const QDBusMessage reply =
            client_->call(object, QStringLiteral("org.a11y.atspi.Action"), QStringLiteral("DoAction"), {0});
        return reply.type() == QDBusMessage::ErrorMessage ? reply.errorName() : QString();
    }
    int dialogs() {
        int n = 0;
        for (const AtspiObject& w : client_->children(app_)) n += client_->roleName(w) == QLatin1String("dialog");
        return n;
    }
};

TEST_F(GateOnBus, APressNoPersonCouldMakeIsRefusedAndChangesNothing) {
    std::filesystem::create_directories(home_.path() / "Documents");
    ASSERT_NO_FATAL_FAILURE(start(true));
    pressMenuItem(QStringLiteral("CRI , CQS, CRI2012, TM-30"));
    const std::optional<AtspiObject> cri = client_->waitForWindow(app_, QStringLiteral("frame"), QStringLiteral("CRI"));
    ASSERT_TRUE(cri);

    // The TM-30 version's choices are hidden with their page: no person
    // reaches them.
    const std::vector<AtspiObject> radios = client_->find(
        *cri,
        [&](const AtspiObject& o) {
            return client_->name(o) == QLatin1String("TM-30 version") && client_->roleName(o) == QLatin1String("radio button");
        },
        [&](const AtspiObject& o) { return client_->roleName(o) != QLatin1String("table"); });
    ASSERT_EQ(radios.size(), 2u) << "the TM-30 version's two choices";
    std::vector<std::uint64_t> checked;
    for (const AtspiObject& radio : radios) {
        const std::uint64_t before = client_->states(radio);
        ASSERT_FALSE(before & kShowing) << "a TM-30 version choice is shown: the test needs it hidden";
        checked.push_back(before & kChecked);
        EXPECT_EQ(refusal(radio), kAccessDenied);
    }
    // Without an instrument, Calibrate is disabled.
    const AtspiObject calibrate = inWindow(*cri, "push button", "Calibrate");
    ASSERT_FALSE(client_->states(calibrate) & kEnabled) << "Calibrate is enabled: the test needs it disabled";
    EXPECT_EQ(refusal(calibrate), kAccessDenied);

    // Under the Open dialog of a load: CRI's own Load... and the launcher's
    // menu are refused; the dialog's Cancel acts.
    const AtspiObject load = inWindow(*cri, "push button", "Load...");
    client_->pressAsync(load);
    const std::optional<AtspiObject> open = client_->waitForWindow(
        app_, QStringLiteral("dialog"), QStringLiteral("Open a File which contains one or more AMBIENT spectrum(s)"));
    ASSERT_TRUE(open) << "the Open dialog never showed";
    // Every press let through before Load... has been done by now: the
    // hidden choices are as they were.
    for (std::size_t i = 0; i < radios.size(); ++i)
        EXPECT_EQ(client_->states(radios[i]) & kChecked, checked[i]) << "a hidden choice changed";
    EXPECT_EQ(refusal(load), kAccessDenied);
    const std::optional<AtspiObject> density = client_->waitForObject(launcher_, QStringLiteral("menu item"), QStringLiteral("Density"));
    ASSERT_TRUE(density);
    EXPECT_EQ(refusal(*density), kAccessDenied);
    EXPECT_EQ(dialogs(), 1) << "a second dialog opened under the first";
    ASSERT_TRUE(client_->press(inWindow(*open, "push button", "Cancel")));
    EXPECT_TRUE(waitForGone(*open)) << "the Open dialog did not close";
    expectNoDialog();
    for (const AtspiObject& w : client_->children(app_))
        EXPECT_NE(client_->name(w), QLatin1String("Density")) << "the refused menu item opened its window";
    EXPECT_TRUE(answers());
}

// A CGATS file of three reflectance spectra at 10 nm.
std::string spectraFile(const std::filesystem::path& folder) {
    std::ostringstream out;
    out << "CGATS.17\nNUMBER_OF_FIELDS\t37\nBEGIN_DATA_FORMAT\nSAMPLE_ID";
    for (int nm = 380; nm <= 730; nm += 10) out << "\tSPECTRAL_NM" << nm;
    out << "\nEND_DATA_FORMAT\nNUMBER_OF_SETS\t3\nBEGIN_DATA\n";
    for (int i = 0; i < 3; ++i) {
        out << i + 1;
        for (int nm = 380; nm <= 730; nm += 10) out << "\t" << 0.2 * (i + 1);
        out << "\n";
    }
    out << "END_DATA\n";
    const std::filesystem::path file = folder / "spectra.txt";
    writeFile(file, out.str());
    return file.string();
}

// While MI's selection of an import's spectra waits for the person, the
// window's Load... buttons and the launcher's menu are refused: no second
// import starts over the first.
TEST_F(GateOnBus, UnderAnImportsSelectionNoOtherLoadStarts) {
    const std::string spectra = spectraFile(home_.path());
    ASSERT_NO_FATAL_FAILURE(start(true));
    pressMenuItem(QStringLiteral("Metamerism Index"));
    const std::optional<AtspiObject> reference =
        client_->waitForObject(app_, QStringLiteral("push button"), QStringLiteral("Load reference"));
    ASSERT_TRUE(reference);
    const AtspiObject sample = inWindow(client_->windowOf(*reference), "push button", "Load sample");
    client_->pressAsync(*reference);
    // The file's name typed in the Open dialog's box: its name alone (the
    // dialog opens in the home, where it lies), as a letter beyond ASCII in
    // the temporary folder's path would hang on the keyboard map of
    // xdotool's typing.
    ASSERT_NO_FATAL_FAILURE(typeIntoOpenDialog(std::filesystem::path(spectra).filename().string()));
    const std::optional<AtspiObject> selection =
        client_->waitForWindow(app_, QStringLiteral("dialog"), QStringLiteral("MI input spectrum selection"));
    ASSERT_TRUE(selection) << "the selection never showed";
    EXPECT_EQ(refusal(sample), kAccessDenied);
    EXPECT_EQ(refusal(*reference), kAccessDenied);
    const std::optional<AtspiObject> density =
        client_->waitForObject(launcher_, QStringLiteral("menu item"), QStringLiteral("Density"));
    ASSERT_TRUE(density);
    EXPECT_EQ(refusal(*density), kAccessDenied);
    EXPECT_EQ(dialogs(), 1) << "a second dialog opened over the selection";
    ASSERT_TRUE(client_->press(inWindow(*selection, "push button", "Cancel")));
    EXPECT_TRUE(waitForGone(*selection)) << "the selection did not close";
    expectNoDialog();
    EXPECT_TRUE(answers());
}

// During a load of many lamps, under its Loading dialog: CRI's Load... and
// Save to file... and the launcher's menu are refused, and the list ends
// whole.
TEST_F(GateOnBus, DuringALoadNoOtherLoadOrSaveStarts) {
    constexpr int kLamps = 30000;
    const std::string lamps = lampFile(home_.path(), kLamps, 10);
    ASSERT_NO_FATAL_FAILURE(start(false, {"VELQUOR_PROBE_OPEN=" + lamps}));
    ASSERT_TRUE(client_->listen({QStringLiteral("window:")}, app_));
    pressMenuItem(QStringLiteral("CRI , CQS, CRI2012, TM-30"));
    const std::optional<AtspiObject> cri = client_->waitForWindow(app_, QStringLiteral("frame"), QStringLiteral("CRI"));
    ASSERT_TRUE(cri);
    const AtspiObject list = inWindow(*cri, "table", "Lamps");
    const AtspiObject load = inWindow(*cri, "push button", "Load...");
    const AtspiObject save = inWindow(*cri, "push button", "Save to file...");
    const std::optional<AtspiObject> density =
        client_->waitForObject(launcher_, QStringLiteral("menu item"), QStringLiteral("Density"));
    ASSERT_TRUE(density);
    client_->clearEvents();
    client_->pressAsync(load);
    std::optional<AtspiObject> loading;
    ASSERT_TRUE(client_->waitFor([&] {
        for (const AtspiEvent& e : client_->events())
            if (e.kind == QLatin1String("window:activate") && client_->name(e.source) == QLatin1String("Loading"))
                loading = e.source;
        return loading.has_value();
    }, 120s)) << "the Loading dialog never came";
    for (const AtspiObject& o : {load, save, *density}) EXPECT_EQ(refusal(o), kAccessDenied) << client_->name(o).toStdString();
    const std::vector<AtspiObject> windows = client_->children(app_);
    ASSERT_NE(std::find(windows.begin(), windows.end(), *loading), windows.end())
        << "the load ended before the presses: the test needs a longer one";
    ASSERT_TRUE(client_->waitFor([&] {
        const std::vector<AtspiObject> now = client_->children(app_);
        return std::find(now.begin(), now.end(), *loading) == now.end();
    }, 100s)) << "the load never ended";
    EXPECT_EQ(rows(list), kLamps) << "the list is not whole";
    expectNoDialog();
    EXPECT_TRUE(answers());
}

}  // namespace
