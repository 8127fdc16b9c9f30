// What a screen reader asks of the kit's read-outs, tick cells and marks,
// and what it hears as the keys move: a read-out says its figure in its
// name (all that Orca says of a label) and is labelled by nothing else; a
// tick cell is checkable and its action is "toggle" (the name Orca looks
// for before it says "checked"); a mark is showing only while it is lit; a
// Tab tells the box it reaches before its caret and selection, once, and
// nothing of the box it leaves; a key a box refuses tells nothing.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <memory>
#include <vector>

#include "app/desktop.h"
#include "app/accessibility/accessible_list.h"
#include "app/widgets/label.h"
#include "app/widgets/list_box.h"
#include "app/widgets/mark.h"
#include "app/widgets/number_rules.h"
#include "app/widgets/text_field.h"
#include "app/widgets/kit_support.h"
#include "support/accessibility_on.h"
#include "support/bus_reader.h"
#include "support/focus_keys.h"
#include "support/hook_scope.h"

namespace {

QAccessibleInterface* faceOf(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

// What the bus was told: each event's type and object, and its control's
// name then.
struct Told {
    QAccessible::Event type;
    QObject* object;
    QString name;
    int child;
    QString description;
};
std::vector<Told>& told() {
    static std::vector<Told> t;
    return t;
}
void record(QAccessibleEvent* event) {
    QAccessibleInterface* face = event->accessibleInterface();
    told().push_back({event->type(), event->object(), face ? face->text(QAccessible::Name) : QString(), event->child(),
                      face ? face->text(QAccessible::Description) : QString()});
}
std::vector<Told> toldOf(const QObject* object) {
    std::vector<Told> out;
    for (const Told& t : told())
        if (t.object == object) out.push_back(t);
    return out;
}

struct Form : KitTest::Form {
    void show() {
        window->resize(420, 300);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
};

// A read-out that takes the keys, beside its label: the figure ends its
// name in every state it shows and is its description, no labelled-by
// relation names it by the label's words alone, and a new figure is told as
// its new name and its new description (Orca drops a label's new name, and
// speaks the new description of the control with the keys: a figure an undo
// changed under the keys was never heard).
TEST(ScreenReaderReads, AReadOutSaysItsFigureInItsNameAndTellsItsChangeSo) {
    Form f;
    f.add(new QLabel(QStringLiteral("Reference CII:")), {10, 10, 110, 20});
    auto* readOut = f.add(new Label(QStringLiteral("2.00")), {125, 10, 60, 20});
    readOut->menu.ConstructContextualMenu = [](QMenu&, int, int) { return true; };
    readOut->setFocusPolicy(Qt::StrongFocus);
    f.show();
    QAccessibleInterface* face = faceOf(readOut);
    const struct {
        const char* figure;
        const char* name;
    } states[] = {{"2.00", "Reference CII 2.00"}, {"0.37", "Reference CII 0.37"}, {"", "Reference CII"}};
    told().clear();
    const TestSupport::AccessibilityOn on(record);
    for (const auto& s : states) {
        readOut->setText(QString::fromUtf8(s.figure));
        EXPECT_EQ(face->text(QAccessible::Name), QString::fromUtf8(s.name)) << s.figure;
        EXPECT_EQ(face->text(QAccessible::Value), QString::fromUtf8(s.figure));
        EXPECT_EQ(face->text(QAccessible::Description), QString::fromUtf8(s.figure));
        EXPECT_TRUE(face->relations(QAccessible::Label).isEmpty()) << "labelled by its caption alone, where-am-I would drop the figure";
        QAccessibleTextInterface* text = face->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(0, text->characterCount()), QString::fromUtf8(s.figure));
    }
    ASSERT_TRUE(readOut->hasFocus());
    for (const char* name : {"Reference CII 0.37", "Reference CII"}) {
        bool renamed = false;
        for (const Told& t : toldOf(readOut)) renamed |= t.type == QAccessible::NameChanged && t.name == QString::fromUtf8(name);
        EXPECT_TRUE(renamed) << name << " told";
    }
    for (const char* figure : {"0.37", ""}) {
        bool described = false;
        for (const Told& t : toldOf(readOut))
            described |= t.type == QAccessible::DescriptionChanged && t.description == QString::fromUtf8(figure);
        EXPECT_TRUE(described) << "the figure '" << figure << "' told as the description";
    }
}

// Every tick cell of a list: checkable, checked as drawn, its one action
// "toggle", which presses it as Space does (the owner's CellAction, the
// change told); other cells keep the framework's "Toggle" (selection). The
// list's focus event names the cell the table gives for that row and column.
TEST(ScreenReaderReads, ATickCellIsCheckableAndItsToggleIsThePersonsPress) {
    Form f;
    auto* list = f.add(new ListBox(3), {10, 10, 300, 120});
    list->setHeading(0, QStringLiteral("#"));
    list->setHeading(1, QStringLiteral("Name"));
    list->setHeading(2, QStringLiteral("Shown"));
    list->setColumnType(2, ListBox::TypeCheckbox);
    list->AddRow({QStringLiteral("1"), QStringLiteral("dark skin")});
    list->AddRow({QStringLiteral("2"), QStringLiteral("light skin")});
    list->setCellCheck(1, 2, true);
    std::vector<std::pair<int, int>> actions;
    list->CellAction = [&actions](int r, int c) { actions.emplace_back(r, c); };
    f.show();
    QAccessibleTableInterface* table = faceOf(list)->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->columnCount(), 3);
    for (int r = 0; r < 2; ++r) {
        QAccessibleInterface* tick = table->cellAt(r, 2);
        ASSERT_NE(tick, nullptr);
        EXPECT_TRUE(tick->state().checkable) << r;
        EXPECT_EQ(tick->state().checked != 0, list->CellCheck(r, 2)) << r;
        EXPECT_EQ(tick->text(QAccessible::Name), list->Cell(r, 0) + QLatin1Char(' ') + list->Cell(r, 1) + QStringLiteral(" Shown"));
        ASSERT_NE(tick->actionInterface(), nullptr);
        EXPECT_EQ(tick->actionInterface()->actionNames(), QStringList{AccessibleList::toggleName()}) << r;
        QAccessibleInterface* name = table->cellAt(r, 1);
        EXPECT_FALSE(name->state().checkable);
        EXPECT_EQ(name->text(QAccessible::Name), list->Cell(r, 1));
        EXPECT_NE(name->actionInterface()->actionNames(), QStringList{AccessibleList::toggleName()});
        EXPECT_EQ(name->tableCellInterface()->rowIndex(), r);
        EXPECT_EQ(name->tableCellInterface()->columnIndex(), 1);
    }
    EXPECT_EQ(table->cellAt(0, 2)->tableCellInterface()->columnHeaderCells().value(0)->text(QAccessible::Name),
              QStringLiteral("Shown"));

    told().clear();
    const TestSupport::AccessibilityOn on(record);
    QAccessibleInterface* tick = table->cellAt(0, 2);
    tick->actionInterface()->doAction(AccessibleList::toggleName());
    EXPECT_TRUE(list->CellCheck(0, 2)) << "toggled";
    EXPECT_TRUE(tick->state().checked);
    EXPECT_EQ(actions, (std::vector<std::pair<int, int>>{{0, 2}})) << "the person's toggle, CellAction after it";
    bool toldChecked = false;
    for (const Told& t : told()) toldChecked |= t.type == QAccessible::StateChanged && t.name == tick->text(QAccessible::Name);
    EXPECT_TRUE(toldChecked);

    // The focus Space's cell is told as: the same interface as cellAt.
    ASSERT_TRUE(TestSupport::giveKeys(*list));
    told().clear();
    list->setCurrentCell(1, 2);
    const Told* focus = nullptr;
    for (const Told& t : told())
        if (t.type == QAccessible::Focus && t.object == list && t.child >= 0) focus = &t;
    ASSERT_NE(focus, nullptr) << "the current cell told as the focus";
    EXPECT_EQ(faceOf(list)->child(focus->child), table->cellAt(1, 2));
    EXPECT_EQ(faceOf(list)->indexOfChild(table->cellAt(1, 2)), focus->child);
    ASSERT_TRUE(TestSupport::pressIn(*list, Qt::Key_Space));
    EXPECT_FALSE(list->CellCheck(1, 2));
    EXPECT_FALSE(table->cellAt(1, 2)->state().checked);

    // Rows removed: a cell past them says it is gone; rows added are read anew.
    const QAccessible::Id last = QAccessible::uniqueId(table->cellAt(1, 1));
    list->RemoveRow(1);
    const QAccessibleInterface* gone = QAccessible::accessibleInterface(last);
    EXPECT_TRUE(!gone || !gone->isValid());
    EXPECT_EQ(table->rowCount(), 1);
    list->AddRow({QStringLiteral("2"), QStringLiteral("blue sky")});
    EXPECT_EQ(table->cellAt(1, 1)->text(QAccessible::Name), QStringLiteral("blue sky"));
}

// A mark on the bus only while lit, named by what it marks; its lighting
// and darkening told as its showing and hiding.
TEST(ScreenReaderReads, AMarkShowsOnlyWhileLitAndSaysWhatItMarks) {
    Form f;
    auto* mark = f.add(new Mark(QStringLiteral("!"), QColor(0xFF0000), QColor(0xC0C0C0)), {10, 10, 20, 20});
    mark->setMarks(QStringLiteral("Space 1 R clipped"));
    f.show();
    told().clear();
    const TestSupport::AccessibilityOn on(record);
    QAccessibleInterface* face = faceOf(mark);
    // Its coming and going is told to a reader that has read it (a flat
    // review of the window); one that never did reads it as it comes to it.
    (void)TestSupport::busInterfaces(face);
    const struct {
        bool lit;
        QAccessible::Event told;
        QRgb colour;
    } steps[] = {{false, QAccessible::ObjectHide, 0xC0C0C0}, {true, QAccessible::ObjectShow, 0xFF0000}, {false, QAccessible::ObjectHide, 0xC0C0C0}};
    for (const auto& s : steps) {
        told().clear();
        mark->setLit(s.lit);
        EXPECT_EQ(face->state().invisible != 0, !s.lit);
        EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Space 1 R clipped"));
        EXPECT_EQ(face->text(QAccessible::Value), QStringLiteral("!"));
        EXPECT_EQ(mark->palette().color(QPalette::WindowText).rgb(), QColor(s.colour).rgb());
        const std::vector<Told> t = toldOf(mark);
        ASSERT_EQ(t.size(), 1u) << s.lit;
        EXPECT_EQ(t[0].type, s.told);
        told().clear();
        mark->setLit(s.lit);
        EXPECT_TRUE(toldOf(mark).empty()) << "the same state again tells nothing";
    }
}

// A Tab into a box: its focus is the first thing told of it, told once,
// before the caret and selection the line edit moves; the box left tells
// nothing of its selection going. Empty boxes the same.
TEST(ScreenReaderReads, ATabTellsTheBoxItReachesFirstAndOnce) {
    for (const char* text : {"2.2", ""}) {
        Form f;
        auto* first = f.add(new TextField, {10, 10, 100, 22});
        auto* gamma = f.add(new TextField, {10, 40, 100, 22});
        first->setText(QStringLiteral("75"));
        gamma->setText(QString::fromUtf8(text));
        f.show();
        ASSERT_TRUE(TestSupport::giveKeys(*first));
        first->selectAll();
        told().clear();
        const TestSupport::AccessibilityOn on(record);
        ASSERT_TRUE(TestSupport::pressTab());
        ASSERT_TRUE(gamma->hasFocus());
        (void)QTest::qWaitFor([] { return false; }, 50);  // the events of the moment run
        const std::vector<Told> t = toldOf(gamma);
        ASSERT_FALSE(t.empty()) << text;
        EXPECT_EQ(t.front().type, QAccessible::Focus) << text << ": the focus told first";
        int focuses = 0;
        for (const Told& e : t) focuses += e.type == QAccessible::Focus;
        EXPECT_EQ(focuses, 1) << text << ": told once (a later one would be the one a screen reader keeps)";
        for (const Told& e : toldOf(first))
            EXPECT_TRUE(e.type != QAccessible::TextSelectionChanged && e.type != QAccessible::TextCaretMoved)
                << text << ": the box left told its selection going";
        EXPECT_EQ(gamma->selectedText(), QString::fromUtf8(text)) << "Tab still selects the box's text";
    }
}

// A key a box refuses, over its selection or at its caret, tells nothing:
// no deletion, no insertion, no caret; the text and selection stay.
TEST(ScreenReaderReads, ARefusedKeyTellsNothing) {
    const struct {
        const char* what;
        Qt::Key key;
        const char* typed;
        bool selected;
    } keys[] = {{"x over 77", Qt::Key_X, "x", true},  {". over 77", Qt::Key_Period, ".", true},
                {"- over 77", Qt::Key_Minus, "-", true}, {"x after 77", Qt::Key_X, "x", false},
                {"Space over 77", Qt::Key_Space, " ", true}};
    const TestSupport::HookScope quiet(Desktop::setBeepHook, [] {});
    for (const auto& k : keys) {
        Form f;
        auto* box = f.add(new TextField, {10, 10, 100, 22});
        box->setEntryRules(NumberRules::wholeNumbers(0, 255));
        box->setText(QStringLiteral("77"));
        f.show();
        ASSERT_TRUE(TestSupport::giveKeys(*box));
        if (k.selected) box->selectAll();
        else box->setCursorPosition(2);
        (void)QTest::qWaitFor([] { return false; }, 20);
        told().clear();
        const TestSupport::AccessibilityOn on(record);
        QTest::keyClick(box, k.key, Qt::NoModifier);
        EXPECT_EQ(box->text(), QStringLiteral("77")) << k.what;
        EXPECT_EQ(box->selectedText(), k.selected ? QStringLiteral("77") : QString()) << k.what;
        for (const Told& t : toldOf(box)) ADD_FAILURE() << k.what << ": told " << int(t.type);
        // A key the box takes is told as ever.
        QTest::keyClick(box, Qt::Key_5, Qt::NoModifier);
        EXPECT_FALSE(toldOf(box).empty()) << k.what;
    }
}

}  // namespace
