// Calls whose arguments are not of their method's types, sent over the real
// accessibility bus to the program (the framework's bridge behind its
// layer): each is answered InvalidArgs (or, for a property's Set called as a
// method, UnknownMethod) and changes nothing, where the bridge would convert
// the arguments and carry the call out as another; and every call is
// answered, the registry's Set of the application's id among them.
#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusVariant>
#include <limits>

#include "platform/program_on_bus.h"

using namespace TestSupport;

namespace {

const QString kAction = QStringLiteral("org.a11y.atspi.Action");
const QString kValue = QStringLiteral("org.a11y.atspi.Value");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kInvalidArgs = QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs");

class SignaturesOnBus : public ProgramOnBus {
protected:
    void SetUp() override {
        ProgramOnBus::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(start());
        const AtspiObject rgb = openWindowByLastMenuItem(QStringLiteral("RGB vs RGB"), 2);
        ASSERT_FALSE(rgb.isNull());
        slider_ = inWindow(rgb, "slider", "Space 1 R");
        ASSERT_FALSE(slider_.isNull());
    }

    double value() { return client_->property(slider_, kValue, QStringLiteral("CurrentValue")).toDouble(); }
    QDBusMessage set(const QVariant& to) {
        return client_->call(slider_, kProperties, QStringLiteral("Set"),
                             {kValue, QStringLiteral("CurrentValue"), QVariant::fromValue(QDBusVariant(to))});
    }

    AtspiObject slider_;
};

// The slider's first action raises it a step; a press whose index is of
// another type would read as that first action.
TEST_F(SignaturesOnBus, APressOfWrongTypesIsAnsweredInvalidArgsAndDoesNothing) {
    ASSERT_EQ(set(100.0).type(), QDBusMessage::ReplyMessage);
    ASSERT_EQ(value(), 100.0);
    const std::vector<std::pair<const char*, QVariantList>> wrong = {
        {"a string", {QStringLiteral("x")}},
        {"a bool", {false}},
        {"a double", {0.0}},
        {"an unsigned", {0u}},
        {"an array", {QVariant::fromValue(QList<int>{0})}},
        {"a variant", {QVariant::fromValue(QDBusVariant(0))}},
        {"two indexes", {0, 0}},
        {"none", {}},
    };
    for (const auto& [what, args] : wrong) {
        const QDBusMessage reply = client_->call(slider_, kAction, QStringLiteral("DoAction"), args);
        EXPECT_EQ(reply.errorName(), kInvalidArgs) << what << ": " << reply.errorMessage().toStdString();
    }
    // A press of the right type is done after every one before it.
    ASSERT_TRUE(client_->press(slider_));
    ASSERT_TRUE(client_->waitFor([&] { return value() != 100.0; }, 20s)) << "the right press was never done";
    EXPECT_EQ(value(), 101.0) << "a wrong-typed press was done as well";
    EXPECT_TRUE(answers());
}

TEST_F(SignaturesOnBus, AValueIsSetOnlyFromAFiniteFigureWithinTheSlidersRange) {
    ASSERT_EQ(set(100.0).type(), QDBusMessage::ReplyMessage);
    const double most = client_->property(slider_, kValue, QStringLiteral("MaximumValue")).toDouble();
    const double least = client_->property(slider_, kValue, QStringLiteral("MinimumValue")).toDouble();
    ASSERT_LT(least, most);
    const std::vector<std::pair<const char*, QVariant>> wrong = {
        {"a string", QStringLiteral("abc")},
        {"a bool", true},
        {"an integer", 42},
        {"NaN", std::numeric_limits<double>::quiet_NaN()},
        {"infinity", std::numeric_limits<double>::infinity()},
        {"below the range", least - 1},
        {"above the range", most + 1},
    };
    for (const auto& [what, to] : wrong) {
        const QDBusMessage reply = set(to);
        EXPECT_EQ(reply.errorName(), kInvalidArgs) << what << ": " << reply.errorMessage().toStdString();
        EXPECT_EQ(value(), 100.0) << what;
    }
    // The Set without its value, and the Set taken as a method of the Value.
    EXPECT_EQ(client_->call(slider_, kProperties, QStringLiteral("Set"), {kValue, QStringLiteral("CurrentValue")}).errorName(),
              kInvalidArgs);
    for (const QVariantList& args : {QVariantList{QVariant::fromValue(QDBusVariant(42.0))},
                                     QVariantList{kValue, QStringLiteral("CurrentValue"), QVariant::fromValue(QDBusVariant(42.0))}})
        EXPECT_EQ(client_->call(slider_, kValue, QStringLiteral("SetCurrentValue"), args).errorName(),
                  QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"));
    EXPECT_EQ(value(), 100.0);
    EXPECT_TRUE(answers()) << "the program ended";
    // A figure within the range is set.
    EXPECT_EQ(set(42.0).type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(value(), 42.0);
}

// The registry sets the application's id; a client that sets it hears back
// within its time.
TEST_F(SignaturesOnBus, ASetOfTheApplicationsIdIsAnswered) {
    const QString application = QStringLiteral("org.a11y.atspi.Application");
    const QVariant id = client_->property(app_, application, QStringLiteral("Id"));
    ASSERT_TRUE(id.isValid());
    const QDBusMessage reply = client_->call(app_, kProperties, QStringLiteral("Set"),
                                             {application, QStringLiteral("Id"), QVariant::fromValue(QDBusVariant(id.toInt()))},
                                             5s);
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorName().toStdString();
    EXPECT_EQ(client_->property(app_, application, QStringLiteral("Id")).toInt(), id.toInt());
    const QDBusMessage wrong = client_->call(app_, kProperties, QStringLiteral("Set"),
                                             {application, QStringLiteral("Id"), QVariant::fromValue(QDBusVariant(QStringLiteral("x")))},
                                             5s);
    EXPECT_EQ(wrong.errorName(), kInvalidArgs);
    EXPECT_EQ(client_->property(app_, application, QStringLiteral("Id")).toInt(), id.toInt());
}

}  // namespace
