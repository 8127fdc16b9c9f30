// Requests over the real accessibility bus that no click or key could make
// at that moment: presses of a hidden control, of a disabled one, of a
// window's controls and of the launcher's menu under a modal dialog (a
// load's Open dialog, an import's selection) and during a load, and a copy
// to the clipboard from a box under a modal dialog. Each is refused with
// AccessDenied, beeps once, as a person's refused request does, and
// changes nothing; the dialog's own controls still act.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "platform/program_on_bus.h"
#include "support/atspi_states.h"
#include "support/x_client.h"

using namespace TestSupport;
using namespace TestSupport::AtspiState;

namespace {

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
    const std::optional<AtspiObject> density = client_->waitForObject(launcher_, QStringLiteral("menu item"), QStringLiteral("Density"));
    ASSERT_TRUE(density);
    const int bellsBefore = bells();
    EXPECT_EQ(refusal(load), kAccessDenied);
    EXPECT_EQ(refusal(*density), kAccessDenied);
    EXPECT_EQ(bells(), bellsBefore + 2) << "each refused press beeps once";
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

// During a load of lamps, under its Loading dialog (held there until the
// test lets it go on): CRI's Load... and Save to file... and the launcher's
// menu are refused, each with one beep, and the list ends whole.
TEST_F(GateOnBus, DuringALoadNoOtherLoadOrSaveStartsAndEachRefusalBeeps) {
    constexpr int kLamps = 300;
    const std::string lamps = lampFile(home_.path(), kLamps, 10);
    ASSERT_NO_FATAL_FAILURE(start(false, {"VELQUOR_PROBE_OPEN=" + lamps, heldLoad()}));
    pressMenuItem(QStringLiteral("CRI , CQS, CRI2012, TM-30"));
    const std::optional<AtspiObject> cri = client_->waitForWindow(app_, QStringLiteral("frame"), QStringLiteral("CRI"));
    ASSERT_TRUE(cri);
    const AtspiObject list = inWindow(*cri, "table", "Lamps");
    const AtspiObject load = inWindow(*cri, "push button", "Load...");
    const AtspiObject save = inWindow(*cri, "push button", "Save to file...");
    const std::optional<AtspiObject> density =
        client_->waitForObject(launcher_, QStringLiteral("menu item"), QStringLiteral("Density"));
    ASSERT_TRUE(density);
    const AtspiObject loading = pressForLoading(load);
    ASSERT_FALSE(loading.isNull());
    const int bellsBefore = bells();
    for (const AtspiObject& o : {load, save, *density}) EXPECT_EQ(refusal(o), kAccessDenied) << client_->name(o).toStdString();
    EXPECT_EQ(bells(), bellsBefore + 3) << "each refused press beeps once";
    // Still loading: the load's own bell at its end, after its dialog, is
    // not among those counted.
    ASSERT_TRUE(isUp(loading)) << "the load ended before it was let go on";
    releaseLoad();
    ASSERT_TRUE(waitForGone(loading, 100s)) << "the load never ended";
    EXPECT_EQ(rows(list), kLamps) << "the list is not whole";
    expectNoDialog();
    EXPECT_TRUE(answers());
}

// Under a modal dialog every call that acts on a control of the window it
// holds is refused, not only those the framework's bridge is known to carry
// out: a copy to the clipboard (which would replace what a person copied
// in another program; the kit's boxes offer no such copy at all), a
// choice in a pop-up, a scroll, a size. Each refused call of what the
// control offers beeps once; once the dialog has closed they go on.
TEST_F(GateOnBus, UnderAModalDialogEveryCallThatActsIsRefusedAndTheClipboardKept) {
    XClient x(desktop_->display());
    ASSERT_TRUE(x.connected());
    // Copied in another program before the program started (a copy the
    // program made later would be the newer).
    ASSERT_TRUE(x.own("CLIPBOARD", {{"UTF8_STRING", "copied in another program"}}));
    ASSERT_NO_FATAL_FAILURE(start(true));
    const AtspiObject rgb = openWindowByLastMenuItem(QStringLiteral("RGB vs RGB"), 2);
    ASSERT_FALSE(rgb.isNull());
    const QString text = QStringLiteral("org.a11y.atspi.Text");
    const QString selection = QStringLiteral("org.a11y.atspi.Selection");
    const QString component = QStringLiteral("org.a11y.atspi.Component");
    // A shown box with some text, and a shown pop-up.
    AtspiObject box, popup;
    int length = 0;
    client_->find(rgb, [&](const AtspiObject& o) {
        if (!(client_->states(o) & kShowing)) return false;
        const QStringList interfaces = client_->interfaces(o);
        if (popup.isNull() && interfaces.contains(selection)) popup = o;
        if (box.isNull() && client_->roleName(o) == QLatin1String("text") && interfaces.contains(text)) {
            length = client_->property(o, text, QStringLiteral("CharacterCount")).toInt();
            if (length > 0) box = o;
        }
        return false;
    }, [&](const AtspiObject& o) { return client_->roleName(o) != QLatin1String("table"); });
    ASSERT_FALSE(box.isNull()) << "RGB vs RGB shows no box with text";
    ASSERT_FALSE(popup.isNull()) << "RGB vs RGB shows no pop-up";
    struct Act {
        const AtspiObject& object;
        QString interface;
        const char* member;
        QVariantList args;
    };
    const std::vector<Act> acts = {
        {box, component, "ScrollTo", {0u}},
        {box, component, "SetSize", {10, 10}},
        {box, text, "ScrollSubstringTo", {0, 1, 0u}},
        {popup, selection, "SelectChild", {0}},
        {popup, selection, "ClearSelection", {}},
    };

    client_->pressAsync(inWindow(launcher_, "menu item", "Define custom RGB..."));
    const std::optional<AtspiObject> dialog =
        client_->waitForWindow(app_, QStringLiteral("dialog"), QStringLiteral("Custom RGB space"));
    ASSERT_TRUE(dialog) << "the Custom RGB space dialog never showed";
    const int bellsBefore = bells();
    const QDBusMessage copy =
        client_->call(box, QStringLiteral("org.a11y.atspi.EditableText"), QStringLiteral("CopyText"), {0, length});
    EXPECT_EQ(copy.type(), QDBusMessage::ErrorMessage) << "the copy under the dialog was answered";
    EXPECT_EQ(x.owner("CLIPBOARD"), x.window()) << "the refused copy took the clipboard";
    for (const Act& a : acts)
        EXPECT_EQ(client_->call(a.object, a.interface, QLatin1String(a.member), a.args).errorName(), kAccessDenied)
            << a.member << " under the dialog";
    EXPECT_EQ(bells(), bellsBefore + int(acts.size())) << "each refused call did not beep once";
    ASSERT_TRUE(client_->press(inWindow(*dialog, "push button", "Cancel")));
    EXPECT_TRUE(waitForGone(*dialog)) << "the dialog did not close";

    for (const Act& a : acts)
        EXPECT_NE(client_->call(a.object, a.interface, QLatin1String(a.member), a.args).errorName(), kAccessDenied)
            << a.member << " with no dialog";
    EXPECT_EQ(x.owner("CLIPBOARD"), x.window());
    expectNoDialog();
    EXPECT_TRUE(answers());
}

}  // namespace
