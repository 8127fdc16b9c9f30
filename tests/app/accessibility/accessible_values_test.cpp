// What a screen reader hears of the kit's controls beside their names: a
// slider's figure and scale as its window shows them, a pop-up's choice and
// its list, a menu button's choice, a read-out's figure (in its name, which
// is all a screen reader says of a label), a tick cell's name and tick; and each change of them, made by the keys, told to the bus by
// the event Qt's accessibility expects (seen here by an update handler, as
// the bus would see it, with what the control says at that moment).
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "app/accessibility/accessible_names.h"
#include "app/widgets/bevel_button.h"
#include "app/widgets/check_box.h"
#include "app/widgets/label.h"
#include "app/widgets/list_box.h"
#include "app/widgets/popup_menu.h"
#include "app/widgets/scroll_bar.h"
#include "app/widgets/text_field.h"
#include "app/widgets/up_down_arrows.h"
#include "app/widgets/window_history.h"
#include "app/widgets/kit_support.h"
#include "support/accessibility_on.h"
#include "support/focus_keys.h"
#include "support/menu_keys.h"

namespace {

QAccessibleInterface* faceOf(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

TEST(AccessibleValues, ASliderSaysTheFigureAndScaleItsWindowShowsAndIncreaseRaisesIt) {
    const struct {
        const char* what;
        int maximum, position;
        double offset, factor;
        double figure, minimum, most, step;
        const char* said;
    } cases[] = {
        {"a channel kept inverted (R' 200)", 255, 55, 255, -1, 200, 0, 255, 1, "200"},
        {"the sensitivity in tenths (.2)", 100, 2, 0, 0.1, 0.2, 0, 10, 0.1, "0.2"},
        {"the hue search extent from 5 (22)", 55, 17, 5, 1, 22, 5, 60, 1, "22"},
        {"a plain slider", 10, 3, 0, 1, 3, 0, 10, 1, "3"},
    };
    for (const auto& c : cases) {
        ScrollBar bar(Qt::Vertical);
        bar.setRange(0, c.maximum);
        bar.setLineStep(1);
        bar.setValue(c.position);
        bar.setShownScale(c.offset, c.factor);
        QAccessibleInterface* face = faceOf(&bar);
        QAccessibleValueInterface* value = face->valueInterface();
        ASSERT_NE(value, nullptr) << c.what;
        EXPECT_EQ(face->role(), QAccessible::Slider) << c.what;
        EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), c.figure) << c.what;
        EXPECT_DOUBLE_EQ(value->minimumValue().toDouble(), c.minimum) << c.what;
        EXPECT_DOUBLE_EQ(value->maximumValue().toDouble(), c.most) << c.what;
        EXPECT_DOUBLE_EQ(value->minimumStepSize().toDouble(), c.step) << c.what;
        EXPECT_EQ(face->text(QAccessible::Value).toStdString(), c.said) << c.what;
        QAccessibleActionInterface* actions = face->actionInterface();
        ASSERT_NE(actions, nullptr);
        actions->doAction(QAccessibleActionInterface::increaseAction());
        EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), c.figure + c.step) << c.what << ": Increase raises the figure";
        actions->doAction(QAccessibleActionInterface::decreaseAction());
        EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), c.figure) << c.what;
        value->setCurrentValue(c.most);
        EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), c.most) << c.what << ": a figure set is the figure shown";
        value->setCurrentValue(c.most + 100);
        EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), c.most) << c.what << ": held at the scale's end";
    }
}

// What the handler saw: each event with what its control said then.
struct Told {
    QAccessible::Event type;
    QObject* object;
    QString name, value, description;
    bool checked;
    QString inserted;  // a text event's inserted text
};
std::vector<Told>& told() {
    static std::vector<Told> t;
    return t;
}

// A control's value as a screen reader reads it: its value text, else the
// figure of its value interface (a spin box's).
QString valueOf(QAccessibleInterface& face) {
    const QString text = face.text(QAccessible::Value);
    if (!text.isEmpty() || !face.valueInterface()) return text;
    return QString::number(face.valueInterface()->currentValue().toDouble());
}

void record(QAccessibleEvent* event) {
    QAccessibleInterface* face = event->accessibleInterface();
    if (!face) return;
    QString inserted;
    if (event->type() == QAccessible::TextInserted) inserted = static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
    if (event->type() == QAccessible::TextUpdated) inserted = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
    told().push_back({event->type(), event->object(), face->text(QAccessible::Name), valueOf(*face),
                      face->text(QAccessible::Description), face->state().checked != 0, inserted});
}

// Listens as a screen reader does, from a start with nothing told.
struct Listening {
    Listening() { told().clear(); }
    TestSupport::AccessibilityOn on{record};
    // The first event of that type whose control says `value` (or name), if any.
    static const Told* find(QAccessible::Event type, const QString& said, bool byName = false) {
        for (const Told& t : told())
            if (t.type == type && (byName ? t.name : t.value) == said) return &t;
        return nullptr;
    }
};

using KitTest::Form;

TEST(AccessibleValues, EveryChangeMadeByTheKeysIsToldWithWhatTheControlSaysThen) {
    Form f;
    f.label(QStringLiteral("R"), {10, 10, 30, 20});
    auto* slider = f.add(new ScrollBar(Qt::Vertical), {10, 32, 20, 120});
    slider->setRange(0, 255);
    slider->setValue(55);
    slider->setShownScale(255, -1);
    slider->setFocusPolicy(Qt::StrongFocus);
    f.label(QStringLiteral("Illuminant:"), {60, 10, 70, 20});
    auto* popup = f.add(new PopupMenu, {135, 10, 100, 22});
    for (const char* row : {"D50", "D65", "A"}) popup->AddRow(QString::fromLatin1(row));
    popup->setListIndex(0);
    auto* list = f.add(new ListBox(3), {60, 60, 260, 90});
    list->setHeading(0, QStringLiteral("#"));
    list->setHeading(1, QStringLiteral("Name"));
    list->setHeading(2, QStringLiteral("Ref-M0"));
    list->setColumnType(2, ListBox::TypeCheckbox);
    list->AddRow({QStringLiteral("1"), QStringLiteral("Daylight")});
    list->AddRow({QStringLiteral("2"), QStringLiteral("Lamp")});
    // A read-out of touching labels ("Δ" "Eoo" "27.5") whose menu changes its formula.
    f.label(QStringLiteral("Δ"), {10, 170, 12, 20});
    auto* formula = f.add(new Label(QStringLiteral("Eoo")), {22, 170, 26, 20});
    auto* readOut = f.add(new Label(QStringLiteral("27.5")), {48, 170, 50, 20});
    formula->setFocusProxy(readOut);
    readOut->menu.ConstructContextualMenu = [](QMenu& m, int, int) {
        m.addAction(QStringLiteral("ΔEab"));
        m.addAction(QStringLiteral("ΔEoo"));
        return true;
    };
    readOut->menu.ContextualMenuAction = [formula, readOut](QAction* a) {
        const bool lab = a->text() == QStringLiteral("ΔEab");
        formula->setText(lab ? QStringLiteral("Eab") : QStringLiteral("Eoo"));
        readOut->setText(lab ? QStringLiteral("70.3") : QStringLiteral("27.5"));
        return true;
    };
    auto* button = f.add(new BevelButton, {120, 170, 120, 22});
    button->setMenuStyle(BevelButton::MenuAtBottom);
    for (const char* row : {"DeltaE*ab", "DeltaE*ab D50"}) button->AddRow(QString::fromLatin1(row));
    button->setMenuValue(0);
    button->setCaption(QStringLiteral("DeltaE*ab"));
    AccessibleNames::setName(button, QStringLiteral("Difference formula"));
    QObject::connect(button, &BevelButton::Action, [button] { button->setCaption(button->List(button->MenuValue())); });
    auto* tick = f.add(new CheckBox, {260, 170, 100, 22});
    tick->setText(QStringLiteral("Auto input"));
    f.label(QStringLiteral("Name:"), {10, 210, 50, 20});
    auto* box = f.add(new TextField, {65, 210, 100, 22});
    f.window->resize(400, 260);
    f.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.window.get()));
    ASSERT_EQ(faceOf(readOut)->text(QAccessible::Name), QStringLiteral("ΔEoo 27.5"));

    const Listening listening;
    ASSERT_TRUE(TestSupport::giveKeys(*slider));
    ASSERT_TRUE(TestSupport::pressIn(*slider, Qt::Key_Up));
    const Told* moved = Listening::find(QAccessible::ValueChanged, QStringLiteral("201"));
    ASSERT_NE(moved, nullptr) << "the slider's rise to 201 told";
    EXPECT_EQ(moved->object, slider);
    EXPECT_DOUBLE_EQ(faceOf(slider)->valueInterface()->currentValue().toDouble(), 201);

    ASSERT_TRUE(TestSupport::giveKeys(*popup));
    ASSERT_TRUE(TestSupport::pressIn(*popup, Qt::Key_Down));
    ASSERT_EQ(popup->currentText(), QStringLiteral("D65"));
    const Told* chosen = Listening::find(QAccessible::ValueChanged, QStringLiteral("D65"));
    ASSERT_NE(chosen, nullptr) << "the pop-up's choice told";
    EXPECT_EQ(chosen->object, popup);
    EXPECT_EQ(chosen->name, QStringLiteral("Illuminant"));

    ASSERT_TRUE(TestSupport::giveKeys(*list));
    list->setCurrentCell(0, 2);
    ASSERT_TRUE(TestSupport::pressIn(*list, Qt::Key_Space));
    ASSERT_TRUE(list->CellCheck(0, 2));
    const Told* ticked = Listening::find(QAccessible::StateChanged, QStringLiteral("1 Daylight Ref-M0"), true);
    ASSERT_NE(ticked, nullptr) << "the tick by Space told, by a cell named by its row and column";
    EXPECT_TRUE(ticked->checked);

    ASSERT_TRUE(TestSupport::giveKeys(*readOut));
    const TestSupport::MenuKeys menu = TestSupport::keysInMenu(*readOut, Qt::Key_Menu, {}, {Qt::Key_Return});
    ASSERT_TRUE(menu.opened);
    ASSERT_EQ(readOut->text(), QStringLiteral("70.3"));
    const Told* renamed = Listening::find(QAccessible::NameChanged, QStringLiteral("ΔEab 70.3"), true);
    ASSERT_NE(renamed, nullptr) << "the read-out's new formula and figure told as its name";
    EXPECT_EQ(renamed->object, readOut);
    const Told* figure = Listening::find(QAccessible::ValueChanged, QStringLiteral("70.3"));
    ASSERT_NE(figure, nullptr) << "the read-out's new figure told";
    EXPECT_EQ(figure->name, QStringLiteral("ΔEab 70.3"));
    const Told* text = Listening::find(QAccessible::TextUpdated, QStringLiteral("70.3"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->inserted, QStringLiteral("70.3"));

    ASSERT_TRUE(TestSupport::giveKeys(*button));
    ASSERT_TRUE(TestSupport::keysInMenu(*button, Qt::Key_Space, {}, {Qt::Key_Down, Qt::Key_Return}).opened);
    ASSERT_EQ(button->Caption(), QStringLiteral("DeltaE*ab D50"));
    const Told* formulaChosen = Listening::find(QAccessible::ValueChanged, QStringLiteral("DeltaE*ab D50"));
    ASSERT_NE(formulaChosen, nullptr) << "the menu button's choice told";
    EXPECT_EQ(formulaChosen->name, QStringLiteral("Difference formula"));
    EXPECT_EQ(formulaChosen->description, QStringLiteral("DeltaE*ab D50"));
    EXPECT_NE(Listening::find(QAccessible::DescriptionChanged, QStringLiteral("DeltaE*ab D50")), nullptr);

    ASSERT_TRUE(TestSupport::giveKeys(*tick));
    ASSERT_TRUE(TestSupport::pressIn(*tick, Qt::Key_Space));
    const Told* checked = Listening::find(QAccessible::StateChanged, QStringLiteral("Auto input"), true);
    ASSERT_NE(checked, nullptr);
    EXPECT_TRUE(checked->checked);

    ASSERT_TRUE(TestSupport::giveKeys(*box));
    ASSERT_TRUE(TestSupport::typeIn(*box, QStringLiteral(".5")));
    QString typed;
    for (const Told& t : told())
        if (t.object == box) typed += t.inserted;
    EXPECT_EQ(typed, QStringLiteral(".5")) << "each typed key told as text inserted";
}

// Mended fault: an undo or a redo of magnification arrows (whose figure is
// the window's, put back with the window's state, not theirs) changed the
// figure and told nothing. Each control whose figure, choice, tick or text
// the keys change tells the undo and the redo of that change as it told the
// keys', with what it says then.
TEST(AccessibleValues, EveryChangeByUndoAndRedoIsToldAsTheKeysChangeWas) {
    WindowHistory::installKeys();
    Form f;
    double magnification = 4;  // the window's own figure, which the arrows step
    auto* slider = f.add(new ScrollBar(Qt::Vertical), {10, 10, 20, 120});
    slider->setRange(0, 255);
    slider->setValue(55);
    slider->setShownScale(255, -1);
    slider->setFocusPolicy(Qt::StrongFocus);
    auto* arrows = f.add(new UpDownArrows, {40, 10, 13, 23});
    arrows->setFocusPolicy(Qt::TabFocus);
    arrows->value = [&magnification] { return UpDownArrows::Figure{magnification, 1, 64}; };
    AccessibleNames::setName(arrows, QStringLiteral("magnification"));
    auto* readOut = f.add(new Label(QStringLiteral("4")), {60, 10, 40, 20});
    readOut->setFocusPolicy(Qt::StrongFocus);
    AccessibleNames::setName(readOut, QStringLiteral("Shown magnification"));
    const auto show = [&] { readOut->setText(QString::number(magnification)); };
    QObject::connect(arrows, &UpDownArrows::Up, [&] { magnification = std::min(64.0, 2 * magnification), show(); });
    QObject::connect(arrows, &UpDownArrows::Down, [&] { magnification = std::max(1.0, magnification / 2), show(); });
    WindowHistory::of(f.window.get())
        .setWindowState([&magnification] { return QVariant(magnification); },
                        [&](const QVariant& kept) { magnification = kept.toDouble(), show(); });
    auto* popup = f.add(new PopupMenu, {120, 10, 100, 22});
    for (const char* row : {"D50", "D65", "A"}) popup->AddRow(QString::fromLatin1(row));
    popup->setListIndex(0);
    auto* tick = f.add(new CheckBox, {120, 40, 120, 22});
    tick->setText(QStringLiteral("Auto input"));
    auto* box = f.add(new TextField, {120, 70, 100, 22});
    box->setText(QStringLiteral("12"));
    f.window->resize(300, 160);
    f.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.window.get()));

    // What a control says, as a screen reader reads it: its value, or its tick.
    const auto saysNow = [](QObject* control) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        if (qobject_cast<CheckBox*>(control)) return QString::fromLatin1(face->state().checked ? "checked" : "not checked");
        return valueOf(*face);
    };
    // What an event told: a tick, the text a text event put in (its value
    // is read before the change), or the value.
    const auto said = [](const Told& t) {
        if (qobject_cast<CheckBox*>(t.object)) return QString::fromLatin1(t.checked ? "checked" : "not checked");
        return t.type == QAccessible::TextInserted || t.type == QAccessible::TextUpdated ? t.inserted : t.value;
    };
    const std::vector<QAccessible::Event> valueEvents{QAccessible::ValueChanged};
    const std::vector<QAccessible::Event> tickEvents{QAccessible::StateChanged};
    const std::vector<QAccessible::Event> textEvents{QAccessible::TextInserted, QAccessible::TextUpdated};
    const struct {
        const char* what;
        QWidget* control;
        Qt::Key key;
        const std::vector<QAccessible::Event>& events;
        const char *before, *after;
        const char* keyTold;  // what the keys' change told
    } cases[] = {{"a slider's step", slider, Qt::Key_Up, valueEvents, "200", "201", "201"},
                 {"the arrows' step of the window's figure", arrows, Qt::Key_Up, valueEvents, "4", "8", "8"},
                 {"a pop-up's choice", popup, Qt::Key_Down, valueEvents, "D50", "D65", "D65"},
                 {"a tick", tick, Qt::Key_Space, tickEvents, "not checked", "checked", "checked"},
                 {"a typed figure", box, Qt::Key_7, textEvents, "12", "127", "7"}};
    const Listening listening;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // What the latest event of the control's kind said.
        const auto toldNow = [&] {
            QString last = QStringLiteral("(nothing told)");
            for (const Told& t : told())
                if (t.object == c.control && std::find(c.events.begin(), c.events.end(), t.type) != c.events.end())
                    last = said(t);
            return last.toStdString();
        };
        ASSERT_TRUE(TestSupport::giveKeys(*c.control));
        if (c.control == box) box->setCursorPosition(2);
        ASSERT_EQ(saysNow(c.control).toStdString(), c.before);
        told().clear();
        ASSERT_TRUE(TestSupport::pressIn(*c.control, c.key));
        ASSERT_EQ(saysNow(c.control).toStdString(), c.after);
        EXPECT_EQ(toldNow(), c.keyTold) << "the keys' change told";
        told().clear();
        ASSERT_TRUE(TestSupport::pressIn(*c.control, Qt::Key_Z, Qt::ControlModifier));
        ASSERT_EQ(saysNow(c.control).toStdString(), c.before) << "undone";
        EXPECT_EQ(toldNow(), c.before) << "the undo told";
        told().clear();
        ASSERT_TRUE(TestSupport::pressIn(*c.control, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier));
        ASSERT_EQ(saysNow(c.control).toStdString(), c.after) << "redone";
        EXPECT_EQ(toldNow(), c.after) << "the redo told";
    }
}

}  // namespace
