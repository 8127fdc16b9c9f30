// The bus layer's gate, asked as a client asks (support/bus_reader.h): a
// press, a value set, a selection, an edit or a copy through the bus is
// carried out only where a click or a key could make it at that moment, and
// is otherwise answered AccessDenied, beeps and changes nothing.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDBusError>
#include <QDBusVariant>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <cmath>
#include <limits>
#include <memory>

#include "app/widgets/scroll_bar.h"
#include "app/widgets/text_field.h"
#include "platform/accessibility_bus/bus_gate.h"
#include "platform/busy_work.h"
#include "support/bus_reader.h"
#include "support/hook_scope.h"

namespace {

using TestSupport::busAnswer;
using TestSupport::busCall;

// A button that counts its clicks.
struct Counted {
    explicit Counted(QWidget* parent, const char* caption) : button(new QPushButton(QString::fromLatin1(caption), parent)) {
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
    }
    QPushButton* button;
    int clicks = 0;
};

// A window of a person's: a button, a hidden one, one in a disabled group,
// a slider of 0..255, a menu bar with a closed menu; and a second window.
class Gate : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        auto* bar = new QMenuBar(&window);
        layout->setMenuBar(bar);
        QMenu* menu = bar->addMenu(QStringLiteral("Tools"));
        row = menu->addAction(QStringLiteral("Open"));
        QObject::connect(row, &QAction::triggered, [this] { ++rowsTriggered; });
        layout->addWidget(plain.button);
        layout->addWidget(hidden.button);
        layout->addWidget(group);
        auto* inner = new QVBoxLayout(group);
        inner->addWidget(grouped.button);
        layout->addWidget(&slider);
        slider.setRange(0, 255);
        slider.setValue(100);
        hidden.button->hide();
        group->setEnabled(false);
        new QVBoxLayout(&other);
        other.layout()->addWidget(elsewhere.button);
        window.show();
        other.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    }

    static QAccessibleInterface* face(QObject* o) { return QAccessible::queryAccessibleInterface(o); }
    static QAccessibleInterface* faceOf(QAction* action) {
        QAccessibleInterface* menu = face(action->associatedObjects().first());
        for (int i = 0; menu && i < menu->childCount(); ++i)
            if (menu->child(i)->object() == action) return menu->child(i);
        return nullptr;
    }

    // A press of the object's first action, as a client sends it: the answer.
    static bool press(QAccessibleInterface* object) {
        const std::optional<QDBusMessage> reply = busAnswer(busCall(object, "org.a11y.atspi.Action", "DoAction", {0}));
        return reply && reply->type() == QDBusMessage::ReplyMessage && !reply->arguments().isEmpty() &&
               reply->arguments().first().toBool();
    }
    // A press refused by the gate, with its error.
    static bool refused(QAccessibleInterface* object) {
        const std::optional<QDBusMessage> reply = busAnswer(busCall(object, "org.a11y.atspi.Action", "DoAction", {0}));
        return reply && reply->errorName() == QDBusError::errorString(QDBusError::AccessDenied);
    }
    // Every press let through so far done: the layer does presses in the
    // order they came, so once a last one, of a button no rule holds back,
    // is done (its click counted), so are they.
    void waitForEarlierPresses() {
        const int before = elsewhere.clicks;
        ASSERT_TRUE(press(face(elsewhere.button)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return elsewhere.clicks > before; }, 20000)) << "the last press was never done";
    }

    QWidget window;
    QWidget other;
    Counted plain{nullptr, "Plain"}, hidden{nullptr, "Hidden"}, grouped{nullptr, "Grouped"}, elsewhere{nullptr, "Elsewhere"};
    QWidget* group = new QWidget;
    ScrollBar slider{Qt::Horizontal};
    QAction* row = nullptr;
    int rowsTriggered = 0;
};

TEST_F(Gate, APressIsDoneOnlyWhereAClickCouldBeMade) {
    // Shown and enabled: done, as its click.
    EXPECT_TRUE(press(face(plain.button)));
    ASSERT_NO_FATAL_FAILURE(waitForEarlierPresses());
    EXPECT_EQ(plain.clicks, 1);
    // A closed menu's row, reached through its menu bar.
    EXPECT_TRUE(press(faceOf(row)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return rowsTriggered == 1; }, 20000));

    // Hidden, or in a disabled group: refused.
    EXPECT_TRUE(refused(face(hidden.button)));
    EXPECT_TRUE(refused(face(grouped.button)));

    // Under an application-modal dialog: refused in every other window,
    // done in the dialog; the menu's row too.
    {
        QDialog dialog(&window);
        dialog.setWindowModality(Qt::ApplicationModal);
        Counted inDialog(&dialog, "OK");
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_TRUE(refused(face(plain.button)));
        EXPECT_TRUE(refused(faceOf(row)));
        EXPECT_TRUE(refused(face(elsewhere.button)));
        EXPECT_TRUE(press(face(inDialog.button)));
        EXPECT_TRUE(QTest::qWaitFor([&] { return inDialog.clicks == 1; }, 20000));
    }
    // A window-modal one blocks its own window alone.
    {
        QDialog dialog(&window);
        dialog.setWindowModality(Qt::WindowModal);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_TRUE(refused(face(plain.button)));
        ASSERT_NO_FATAL_FAILURE(waitForEarlierPresses());
    }
    // While long work runs: refused everywhere but in the dialog in front.
    {
        BusyWork::Scope busy;
        EXPECT_TRUE(refused(face(plain.button)));
        EXPECT_TRUE(refused(face(elsewhere.button)));
        EXPECT_TRUE(refused(faceOf(row)));
        QDialog dialog(&window);
        dialog.setWindowModality(Qt::ApplicationModal);
        Counted cancel(&dialog, "Cancel");
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_TRUE(press(face(cancel.button)));
        EXPECT_TRUE(QTest::qWaitFor([&] { return cancel.clicks == 1; }, 20000));
    }
    ASSERT_NO_FATAL_FAILURE(waitForEarlierPresses());
    EXPECT_EQ(plain.clicks, 1);
    EXPECT_EQ(hidden.clicks, 0);
    EXPECT_EQ(grouped.clicks, 0);
    EXPECT_EQ(rowsTriggered, 1);
}

// A press let through is checked again as it is done: the control hidden
// meanwhile is not pressed, and the refusal beeps once then.
TEST_F(Gate, APressIsCheckedAgainAsItIsDone) {
    int refusals = 0;
    const TestSupport::HookScope counting(BusyWork::setRefusal, [&] { ++refusals; });
    EXPECT_TRUE(press(face(plain.button)));
    EXPECT_EQ(refusals, 0);
    plain.button->hide();
    ASSERT_NO_FATAL_FAILURE(waitForEarlierPresses());
    EXPECT_EQ(plain.clicks, 0);
    EXPECT_EQ(refusals, 1);
}

// A value set: only a finite figure within the slider's range, and only
// where a person could move it; the keys taken are held back the same way.
TEST_F(Gate, AValueIsSetOnlyWithinItsRangeWhereAPersonCouldSetIt) {
    const auto set = [&](double to) {
        return busAnswer(busCall(face(&slider), "org.freedesktop.DBus.Properties", "Set",
                                 {QStringLiteral("org.a11y.atspi.Value"), QStringLiteral("CurrentValue"),
                                  QVariant::fromValue(QDBusVariant(to))}));
    };
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    for (double wrong : {nan, inf, -inf, -1.0, 255.5, 1e300}) {
        const std::optional<QDBusMessage> reply = set(wrong);
        ASSERT_TRUE(reply) << wrong;
        EXPECT_EQ(reply->errorName(), QDBusError::errorString(QDBusError::InvalidArgs)) << wrong;
    }
    EXPECT_EQ(slider.value(), 100);
    for (double taken : {0.0, 42.0, 255.0}) {
        const std::optional<QDBusMessage> reply = set(taken);
        ASSERT_TRUE(reply) << taken;
        EXPECT_EQ(reply->type(), QDBusMessage::ReplyMessage) << taken << ": " << reply->errorMessage().toStdString();
        EXPECT_EQ(slider.value(), int(taken)) << taken;
    }
    slider.setEnabled(false);
    const std::optional<QDBusMessage> disabled = set(42.0);
    ASSERT_TRUE(disabled);
    EXPECT_EQ(disabled->errorName(), QDBusError::errorString(QDBusError::AccessDenied));
    EXPECT_EQ(slider.value(), 255);

    // Another property: read-only.
    const std::optional<QDBusMessage> name =
        busAnswer(busCall(face(plain.button), "org.freedesktop.DBus.Properties", "Set",
                          {QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Name"),
                           QVariant::fromValue(QDBusVariant(QStringLiteral("x")))}));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(plain.button->text(), QStringLiteral("Plain"));

    // The keys taken by a hidden control: refused.
    const std::optional<QDBusMessage> focus = busAnswer(busCall(face(hidden.button), "org.a11y.atspi.Component", "GrabFocus"));
    ASSERT_TRUE(focus);
    EXPECT_EQ(focus->errorName(), QDBusError::errorString(QDBusError::AccessDenied));
}

// A row selected by a client in a list under a modal dialog (a load's, as
// the list fills): refused, the list's selection as it was.
TEST_F(Gate, ARowIsSelectedOnlyWhereAPersonCouldSelectIt) {
    auto* list = new QTableWidget(3, 2, &window);
    window.layout()->addWidget(list);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }, 20000));
    const auto select = [&](int row) {
        return busAnswer(busCall(face(list), "org.a11y.atspi.Table", "AddRowSelection", {row}));
    };
    {
        QDialog dialog(&window);
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        const std::optional<QDBusMessage> reply = select(1);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->errorName(), QDBusError::errorString(QDBusError::AccessDenied));
        EXPECT_TRUE(list->selectionModel()->selectedRows().isEmpty());
    }
    EXPECT_FALSE(select(1)) << "the bridge selects it";
}

// A box whose interface offers EditableText, as a later kit's or
// framework's might (the kit's boxes offer none: they write no text): its
// edits and its text, counted.
struct EditableFace : QAccessibleWidget, QAccessibleEditableTextInterface {
    explicit EditableFace(QWidget* box) : QAccessibleWidget(box, QAccessible::EditableText) {}
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? QStringLiteral("D65") : QAccessibleWidget::text(t);
    }
    void deleteText(int, int) override { ++edits(); }
    void insertText(int, const QString&) override { ++edits(); }
    void replaceText(int, int, const QString&) override { ++edits(); }
    static int& edits() {
        static int n = 0;
        return n;
    }
};
constexpr const char* kEditableBox = "editable box";
QAccessibleInterface* editableFaces(const QString&, QObject* object) {
    return object && object->objectName() == QLatin1String(kEditableBox) ? new EditableFace(static_cast<QWidget*>(object))
                                                                          : nullptr;
}

// A text changed or copied by a client (a copy replaces what the person
// copied): only where a person could type in the box; a refusal beeps
// once. A box of the kit's offers no such change at all.
TEST_F(Gate, AnEditOrACopyIsMadeOnlyWhereAPersonCouldTypeIt) {
    static const bool installed = (QAccessible::installFactory(editableFaces), true);
    (void)installed;
    auto* box = new QWidget(&window);
    box->setObjectName(QLatin1String(kEditableBox));
    window.layout()->addWidget(box);
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->isVisible(); }, 20000));
    ASSERT_TRUE(face(box)->editableTextInterface());
    int refusals = 0;
    const TestSupport::HookScope counting(BusyWork::setRefusal, [&] { ++refusals; });
    const auto edit = [&](const char* member, const QList<QVariant>& args) {
        return busAnswer(busCall(face(box), "org.a11y.atspi.EditableText", member, args));
    };
    const std::vector<std::pair<const char*, QList<QVariant>>> edits = {
        {"SetTextContents", {QStringLiteral("A")}}, {"InsertText", {0, QStringLiteral("x"), 1}},
        {"DeleteText", {0, 3}}, {"CutText", {0, 3}}, {"PasteText", {0}}, {"CopyText", {0, 3}}};
    const auto expectRefused = [&](const char* when) {
        const int before = refusals;
        for (const auto& [member, args] : edits) {
            const std::optional<QDBusMessage> reply = edit(member, args);
            ASSERT_TRUE(reply) << member << " " << when;
            EXPECT_EQ(reply->errorName(), QDBusError::errorString(QDBusError::AccessDenied)) << member << " " << when;
        }
        EXPECT_EQ(refusals, before + int(edits.size())) << "each refusal beeps once, " << when;
    };
    {
        QDialog dialog(&window);
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        expectRefused("under a modal dialog");
    }
    group->layout()->addWidget(box);  // in the disabled group
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->isVisible(); }, 20000));
    expectRefused("in a disabled group");
    window.layout()->addWidget(box);
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->isVisible(); }, 20000));
    for (const auto& [member, args] : edits) {
        const std::optional<QDBusMessage> reply = edit(member, args);
        EXPECT_TRUE(!reply || reply->type() == QDBusMessage::ReplyMessage)
            << member << " where a person could type: " << reply->errorName().toStdString();
    }
    EXPECT_EQ(EditableFace::edits(), 0) << "the layer edits nothing itself";

    // The kit's box: every such request is refused as one it does not
    // offer, where a person could type in it too.
    auto* field = new TextField(&window);
    window.layout()->addWidget(field);
    field->setText(QStringLiteral("D65"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->isVisible(); }, 20000));
    for (const auto& [member, args] : edits) {
        const std::optional<QDBusMessage> reply =
            busAnswer(busCall(face(field), "org.a11y.atspi.EditableText", member, args));
        ASSERT_TRUE(reply) << member << ": the bridge was left to carry it out";
        EXPECT_EQ(reply->errorName(), QDBusError::errorString(QDBusError::UnknownInterface)) << member;
    }
    EXPECT_EQ(field->text(), QStringLiteral("D65"));
}

}  // namespace
