// A value set over the real accessibility bus, as a voice-control or
// switch-access client sets it: Graph's magnification arrows take the
// powers of two their steps reach, read back as set; any other figure is
// refused with AccessDenied and one beep, and changes nothing, where the
// framework's bridge answered every set as done and left the figure as it
// was. A value of another type is refused InvalidArgs.
// RGB vs RGB's "Space 1 R" slider set where no click or key could move it,
// during a load of CRI's held in its first moment (no dialog up yet) and
// under the Custom RGB space dialog, is refused with AccessDenied and one
// beep each time and stays as it was; once both have gone it takes the
// same figure.
#include <gtest/gtest.h>

#include <QDBusVariant>

#include "platform/program_on_bus.h"

using namespace TestSupport;

namespace {

const QString kValue = QStringLiteral("org.a11y.atspi.Value");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

class ValueSetOnBus : public ProgramOnBus {
protected:
    double value(const AtspiObject& o) { return client_->property(o, kValue, QStringLiteral("CurrentValue")).toDouble(); }
    // The error a set was refused with; empty where it was taken.
    std::string set(const AtspiObject& o, const QVariant& to) {
        const QDBusMessage reply = client_->call(o, kProperties, QStringLiteral("Set"),
                                                 {kValue, QStringLiteral("CurrentValue"), QVariant::fromValue(QDBusVariant(to))});
        return reply.type() == QDBusMessage::ErrorMessage ? reply.errorName().toStdString() : std::string();
    }
};

TEST_F(ValueSetOnBus, GraphsMagnificationsTakeThePowersOfTwoTheirArrowsReachAndRefuseTheRest) {
    ASSERT_NO_FATAL_FAILURE(start());
    const AtspiObject graph = openWindowByLastMenuItem(QStringLiteral("Graph"));
    ASSERT_FALSE(graph.isNull());
    for (const char* name : {"S1 magnification", "S2 magnification"}) {
        const AtspiObject box = inWindow(graph, "spin box", name);
        ASSERT_FALSE(box.isNull()) << name;
        ASSERT_EQ(value(box), 1.0) << name;
        EXPECT_EQ(set(box, 2.0), "") << name;
        EXPECT_EQ(value(box), 2.0) << name << ": the set is read back";
        const int bellsBefore = bells();
        for (double never : {3.0, 1.5}) {
            EXPECT_EQ(set(box, never), "org.freedesktop.DBus.Error.AccessDenied") << name << " " << never;
            EXPECT_EQ(value(box), 2.0) << name << " " << never;
        }
        EXPECT_EQ(bells(), bellsBefore + 2) << name << ": each refusal beeps once";
        EXPECT_EQ(set(box, 64.0), "") << name;
        EXPECT_EQ(value(box), 64.0) << name;
        EXPECT_EQ(set(box, 128.0), "org.freedesktop.DBus.Error.InvalidArgs") << name << ": beyond the range";
        EXPECT_EQ(set(box, QStringLiteral("2")), "org.freedesktop.DBus.Error.InvalidArgs") << name << ": a text";
        EXPECT_EQ(value(box), 64.0) << name;
    }
    expectNoDialog();
    EXPECT_TRUE(answers());
}

TEST_F(ValueSetOnBus, ASliderSetDuringALoadOrUnderAModalDialogIsRefusedWithOneBeepAndStays) {
    ASSERT_NO_FATAL_FAILURE(start(true, {"VELQUOR_PROBE_OPEN=" + lampFile(home_.path(), 20), heldLoadFirstMoment()}));
    const AtspiObject rgb = openWindowByLastMenuItem(QStringLiteral("RGB vs RGB"), 2);
    ASSERT_FALSE(rgb.isNull());
    const AtspiObject slider = inWindow(rgb, "slider", "Space 1 R");
    ASSERT_FALSE(slider.isNull());
    const double was = value(slider);
    ASSERT_NE(was, 7.0);
    ASSERT_NE(was, 9.0);
    const auto expectRefused = [&](double to, const char* when) {
        const int bellsBefore = bells();
        EXPECT_EQ(set(slider, to), "org.freedesktop.DBus.Error.AccessDenied") << when;
        EXPECT_EQ(value(slider), was) << when;
        EXPECT_EQ(bells(), bellsBefore + 1) << when << ": the refusal did not beep once";
    };

    pressMenuItem(QStringLiteral("CRI , CQS, CRI2012, TM-30"));
    const std::optional<AtspiObject> cri = client_->waitForWindow(app_, QStringLiteral("frame"), QStringLiteral("CRI"));
    ASSERT_TRUE(cri) << "CRI never showed";
    const AtspiObject lamps = inWindow(*cri, "table", "Lamps");
    client_->pressAsync(inWindow(*cri, "push button", "Load..."));
    ASSERT_TRUE(program_->waitForLine("HELD", 60s)) << "the load never began: " << program_->output();
    expectRefused(7.0, "during the load");
    ASSERT_TRUE(goOnWithLoad(*program_)) << "the load was not held";
    ASSERT_TRUE(client_->waitFor([&] { return rows(lamps) == 20; }, 120s)) << "the load never ended";

    client_->pressAsync(inWindow(launcher_, "menu item", "Define custom RGB..."));
    const std::optional<AtspiObject> dialog =
        client_->waitForWindow(app_, QStringLiteral("dialog"), QStringLiteral("Custom RGB space"));
    ASSERT_TRUE(dialog) << "the Custom RGB space dialog never showed";
    expectRefused(9.0, "under the dialog");
    ASSERT_TRUE(client_->press(inWindow(*dialog, "push button", "Cancel")));
    ASSERT_TRUE(waitForGone(*dialog)) << "the dialog did not close";

    EXPECT_EQ(set(slider, 9.0), "") << "with no load and no dialog";
    EXPECT_EQ(value(slider), 9.0);
    expectNoDialog();
    EXPECT_TRUE(answers());
}

}  // namespace
