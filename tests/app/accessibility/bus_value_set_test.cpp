// A value set by a client over the bus (support/bus_reader.h), once the
// gate lets it through: taken where the control's keys could set it, and
// then one step of the window's history that an undo takes back; refused
// with the refusal's beep where they could not, the control as it was;
// never answered as done without being done. Each kind of control that
// offers a value: the kit's slider, the arrows (a magnification's powers of
// two; arrows whose owner takes no figure), the framework's spin boxes and
// progress bar (a load's).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QDBusError>
#include <QDBusVariant>
#include <QDoubleSpinBox>
#include <QProgressBar>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "app/widgets/scroll_bar.h"
#include "app/widgets/up_down_arrows.h"
#include "app/widgets/window_history.h"
#include "platform/busy_work.h"
#include "support/bus_reader.h"
#include "support/hook_scope.h"

namespace {

using TestSupport::busAnswer;
using TestSupport::busCall;

const std::string kAccessDenied = QDBusError::errorString(QDBusError::AccessDenied).toStdString();
const std::string kInvalidArgs = QDBusError::errorString(QDBusError::InvalidArgs).toStdString();

class ValueSet : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* w : {static_cast<QWidget*>(slider), static_cast<QWidget*>(magnification),
                           static_cast<QWidget*>(stepsOnly), static_cast<QWidget*>(count), static_cast<QWidget*>(margin),
                           static_cast<QWidget*>(progress)})
            layout->addWidget(w);
        slider->setRange(0, 100);
        slider->setValue(10);
        slider->setShownScale(0, 0.1);  // shown in tenths
        magnification->value = [this] { return UpDownArrows::Figure{mag, 1, 64}; };
        magnification->take = [this](double to) {
            int exponent = 0;
            if (std::frexp(to, &exponent) != 0.5) return false;
            mag = to;
            return true;
        };
        connect(magnification, &UpDownArrows::Up, [this] { mag = std::min(64.0, mag * 2); });
        stepsOnly->value = [] { return UpDownArrows::Figure{3, 1, 10}; };
        count->setRange(0, 10);
        margin->setRange(0, 50);
        margin->setDecimals(1);
        margin->setValue(1);
        progress->setRange(0, 100);
        progress->setValue(10);
        WindowHistory::of(&window).setWindowState([this] { return QVariant(mag); },
                                                  [this](const QVariant& v) { mag = v.toDouble(); });
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    static void connect(UpDownArrows* a, void (UpDownArrows::*signal)(), std::function<void()> f) {
        QObject::connect(a, signal, a, std::move(f));
    }

    static QAccessibleInterface* face(QObject* o) { return QAccessible::queryAccessibleInterface(o); }
    static std::optional<QDBusMessage> set(QObject* o, const QVariant& to) {
        return busAnswer(busCall(face(o), "org.freedesktop.DBus.Properties", "Set",
                                 {QStringLiteral("org.a11y.atspi.Value"), QStringLiteral("CurrentValue"),
                                  QVariant::fromValue(QDBusVariant(to))}));
    }
    static std::string error(const std::optional<QDBusMessage>& reply) {
        if (!reply) return "(handed to the bridge)";
        return reply->type() == QDBusMessage::ErrorMessage ? reply->errorName().toStdString() : std::string();
    }

    QWidget window;
    ScrollBar* slider = new ScrollBar(Qt::Horizontal);
    UpDownArrows* magnification = new UpDownArrows;
    UpDownArrows* stepsOnly = new UpDownArrows;
    QSpinBox* count = new QSpinBox;
    QDoubleSpinBox* margin = new QDoubleSpinBox;
    QProgressBar* progress = new QProgressBar;
    double mag = 1;
};

TEST_F(ValueSet, AFigureTheKeysCouldSetIsTakenAndAnyOtherRefusedWithTheBeep) {
    int refusals = 0;
    const TestSupport::HookScope counting(BusyWork::setRefusal, [&] { ++refusals; });
    // What each control shows, as a reader reads it back.
    const auto shown = [](QObject* o) { return face(o)->valueInterface()->currentValue().toDouble(); };
    const struct {
        const char* what;
        QObject* control;
        double to;
        std::string error;  // empty: taken
        double after;
    } cases[] = {
        {"a slider's position", slider, 4.2, {}, 4.2},
        {"a slider's figure between positions", slider, 4.25, kAccessDenied, 4.2},
        {"a slider's end", slider, 10, {}, 10},
        {"a magnification the arrows reach", magnification, 2, {}, 2},
        {"a magnification they never reach", magnification, 3, kAccessDenied, 2},
        {"a magnification of a half step", magnification, 1.5, kAccessDenied, 2},
        {"the top magnification", magnification, 64, {}, 64},
        {"arrows that take no figure", stepsOnly, 4, kAccessDenied, 3},
        {"a whole number in a box of whole numbers", count, 7, {}, 7},
        {"a part in a box of whole numbers", count, 7.5, kInvalidArgs, 7},
        {"a figure of the box's places", margin, 2.5, {}, 2.5},
        {"a figure beyond the box's places", margin, 2.25, kAccessDenied, 2.5},
        {"a progress bar, which no key sets", progress, 50, kAccessDenied, 10},
    };
    int refused = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(error(set(c.control, c.to)), c.error) << c.what;
        EXPECT_DOUBLE_EQ(shown(c.control), c.after) << c.what;
        refused += c.error == kAccessDenied;
        EXPECT_EQ(refusals, refused) << c.what << ": each refusal beeps once, and nothing else";
    }
    EXPECT_EQ(mag, 64) << "the owner's figure is the one the arrows show";
    // A value of another type: refused, nothing changed.
    EXPECT_EQ(error(set(magnification, QStringLiteral("2"))), kInvalidArgs);
    EXPECT_EQ(error(set(slider, 5)), kInvalidArgs) << "an integer where the property is a double";
    EXPECT_DOUBLE_EQ(shown(magnification), 64);
    EXPECT_DOUBLE_EQ(shown(slider), 10);
}

TEST_F(ValueSet, AFigureTakenIsOneStepOfTheWindowsHistory) {
    WindowHistory& history = WindowHistory::of(&window);
    const std::size_t before = history.undoCount();
    // From 1 to 8 at once, which the arrows reach in three steps.
    ASSERT_EQ(error(set(magnification, 8.0)), std::string());
    ASSERT_EQ(mag, 8);
    EXPECT_EQ(history.undoCount(), before + 1);
    ASSERT_EQ(error(set(slider, 4.2)), std::string());
    EXPECT_EQ(history.undoCount(), before + 2);
    // Refused: no step.
    EXPECT_EQ(error(set(magnification, 5.0)), kAccessDenied);
    EXPECT_EQ(error(set(slider, 4.25)), kAccessDenied);
    EXPECT_EQ(history.undoCount(), before + 2);
    history.undo();
    EXPECT_EQ(slider->value(), 10);
    EXPECT_EQ(mag, 8);
    history.undo();
    EXPECT_EQ(mag, 1) << "the set is undone whole";
    history.redo();
    EXPECT_EQ(mag, 8);
}

// A disabled control, or one under a modal dialog, takes no figure (the
// gate's refusal): the arrows' owner is never asked.
TEST_F(ValueSet, ArrowsThatCannotBeUsedNowTakeNoFigure) {
    magnification->setEnabled(false);
    EXPECT_EQ(error(set(magnification, 2.0)), kAccessDenied);
    EXPECT_EQ(mag, 1);
    magnification->setEnabled(true);
    EXPECT_FALSE(magnification->setFigure(3));
    EXPECT_TRUE(magnification->setFigure(4));
    EXPECT_EQ(mag, 4);
}

}  // namespace
