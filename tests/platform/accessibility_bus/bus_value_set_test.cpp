// A value set over the real accessibility bus, as a voice-control or
// switch-access client sets it: Graph's magnification arrows take the
// powers of two their steps reach, read back as set; any other figure is
// refused with AccessDenied and one beep, and changes nothing, where the
// framework's bridge answered every set as done and left the figure as it
// was. A value of another type is refused InvalidArgs.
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

}  // namespace
