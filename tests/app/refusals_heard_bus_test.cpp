// A refusal that a form shows beside its boxes, as a screen reader hears it
// over the real accessibility bus (support/atspi_bus.h): the program on a
// desktop of its own, its keys pressed there as a keyboard presses them.
// Mended fault: a straight double quote typed into a report form's box
// (ISO 3664+ > Print report...: "ISO Report data fields"; CRI > TM-30-20
// reports...: its Source) showed the red "The straight double quote ( " )
// is not accepted!" and a reader heard only the key's echo. The box with the
// keys is described by the message as it shows, told anew at each refusal
// (a reader speaks the new description of the control with the keys), and
// the box keeps its text.
#include <gtest/gtest.h>

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/program_on_bus.h"
#include "support/atspi_states.h"
#include "support/desktop_keymap.h"
#include "support/lamps_file.h"
#include "support/lamps_home.h"
#include "support/open_dialog_on_bus.h"

using namespace TestSupport;
using namespace TestSupport::AtspiState;

namespace {

const QString kRefusal = QStringLiteral("The straight double quote ( \" ) is not accepted!");

class RefusalsHeard : public ProgramOnBus {
protected:
    void SetUp() override {
        ProgramOnBus::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        SKIP_UNLESS_XDOTOOL();
    }

    // Keys pressed on the desktop as a keyboard presses them (xdotool's key
    // names), to whatever has the keys there.
    bool pressKeys(const std::string& keys) { return pressOnDesktop(desktop_->display(), keys); }

    // The form's box of that name given the keys, as a reader gives them.
    AtspiObject keysTo(const AtspiObject& form, const char* name) {
        const AtspiObject box = inWindow(form, "text", name);
        if (box.isNull()) return box;
        const QDBusMessage grab = client_->call(box, QStringLiteral("org.a11y.atspi.Component"), QStringLiteral("GrabFocus"));
        EXPECT_EQ(grab.type(), QDBusMessage::ReplyMessage) << grab.errorMessage().toStdString();
        EXPECT_TRUE(client_->waitFor([&] { return (client_->states(box) & kFocused) != 0; }, 20s)) << name << ": no keys";
        return box;
    }

    // The refusals a reader was told of the box (its description become the message).
    int refusalsTold(const AtspiObject& box) {
        int told = 0;
        for (const AtspiEvent& e : client_->events())
            told += e.kind == QLatin1String("object:property-change:accessible-description") && e.source == box &&
                    e.any.toString() == kRefusal;
        return told;
    }

    int characters(const AtspiObject& box) {
        return client_->property(box, QStringLiteral("org.a11y.atspi.Text"), QStringLiteral("CharacterCount")).toInt();
    }

    // A quote typed into the box: told as the message shows, the text kept.
    void expectQuoteRefusedAndTold(const AtspiObject& box, int told, int length) {
        ASSERT_TRUE(pressKeys("quotedbl"));
        EXPECT_TRUE(client_->waitFor([&] { return refusalsTold(box) == told; }, 20s))
            << "refusals told: " << refusalsTold(box) << " of " << told;
        EXPECT_EQ(characters(box), length) << "the quote went in";
        EXPECT_EQ(client_->property(box, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Description")).toString(),
                  kRefusal)
            << "where-am-I reads the message while it shows";
    }

    void listen() {
        ASSERT_TRUE(client_->listen({QStringLiteral("object:property-change:accessible-description"),
                                     QStringLiteral("object:state-changed:focused"), QStringLiteral("window:")},
                                    app_));
    }
};

TEST_F(RefusalsHeard, AQuoteRefusedInTheIsoReportFormIsToldAsItsMessageShows) {
    ASSERT_NO_FATAL_FAILURE(start(/*realMessages=*/true));
    const AtspiObject iso = openWindowByLastMenuItem(QStringLiteral("ISO 3664+"));
    ASSERT_FALSE(iso.isNull());
    const AtspiObject print = inWindow(iso, "push button", "Print report...");
    ASSERT_FALSE(print.isNull());
    ASSERT_NO_FATAL_FAILURE(listen());
    QDBusPendingCall pressed = client_->pressAsync(print);  // answered once the modal form has gone
    const std::optional<AtspiObject> form =
        client_->waitForWindow(app_, QStringLiteral("dialog"), QStringLiteral("ISO Report data fields"));
    ASSERT_TRUE(form) << "the report form never showed";

    // After a typed name, then in an empty box; and again in the same box.
    const AtspiObject customer = keysTo(*form, "Customer");
    ASSERT_TRUE(std::system(("DISPLAY=" + desktop_->display() + " xdotool type --delay 50 Zoe").c_str()) == 0);
    ASSERT_TRUE(client_->waitFor([&] { return characters(customer) == 3; }, 20s));
    ASSERT_NO_FATAL_FAILURE(expectQuoteRefusedAndTold(customer, 1, 3));
    const AtspiObject location = keysTo(*form, "Test location");
    EXPECT_TRUE(client_->waitFor([&] {
        return client_->property(customer, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Description"))
            .toString()
            .isEmpty();
    }, 20s)) << "the box left, the message gone, its description goes";
    ASSERT_NO_FATAL_FAILURE(expectQuoteRefusedAndTold(location, 1, 0));
    ASSERT_NO_FATAL_FAILURE(expectQuoteRefusedAndTold(location, 2, 0));

    ASSERT_TRUE(pressKeys("Escape"));
    EXPECT_TRUE(waitForGone(*form));
    pressed.waitForFinished();
    expectNoDialog();
}

TEST_F(RefusalsHeard, AQuoteRefusedInTheTm30ReportFormIsToldAsItsMessageShows) {
    // CRI holds a lamp, so that its TM-30-20 reports open.
    std::filesystem::path lamps;
    ASSERT_NO_FATAL_FAILURE(makeLampsHome(home_.path(), lamps));
    ASSERT_TRUE(writeLampsFile(lamps / "one.txt", 1));
    ASSERT_NO_FATAL_FAILURE(start(/*realMessages=*/true));
    ASSERT_NO_FATAL_FAILURE(pressMenuItem(QStringLiteral("CRI , CQS, CRI2012, TM-30")));
    const std::optional<AtspiObject> window = client_->waitForWindow(app_, QStringLiteral("frame"), QStringLiteral("CRI"));
    ASSERT_TRUE(window) << "the CRI window never showed";
    const AtspiObject cri = *window;
    ASSERT_NO_FATAL_FAILURE(listen());
    const std::string why = openByDialog(*client_, app_, QStringLiteral("one.txt"));
    ASSERT_TRUE(why.empty()) << why;
    const AtspiObject list = inWindow(cri, "table", "Lamps");
    ASSERT_TRUE(client_->waitFor([&] { return rows(list) == 1; }, 60s)) << "the lamp never came";
    const AtspiObject reports = inWindow(cri, "push button", "TM-30-20 reports...");
    ASSERT_FALSE(reports.isNull());
    QDBusPendingCall pressed = client_->pressAsync(reports);
    const std::optional<AtspiObject> form =
        client_->waitForWindow(app_, QStringLiteral("dialog"), QStringLiteral("TM-30-20 report selector"));
    ASSERT_TRUE(form) << "the report selector never showed";

    const AtspiObject source = keysTo(*form, "Source");
    ASSERT_FALSE(source.isNull());
    const int length = characters(source);  // the ticked lamp's name, or none
    ASSERT_NO_FATAL_FAILURE(expectQuoteRefusedAndTold(source, 1, length));
    ASSERT_NO_FATAL_FAILURE(expectQuoteRefusedAndTold(source, 2, length));

    ASSERT_TRUE(pressKeys("Escape"));
    EXPECT_TRUE(waitForGone(*form));
    pressed.waitForFinished();
    expectNoDialog();
}

}  // namespace
