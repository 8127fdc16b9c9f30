// The kit's rule that names every control a screen reader reaches by Tab:
// from the label its window places beside it, with its group, read through
// the control's accessible interface as the accessibility bus reads it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "app/accessibility/accessible_names.h"
#include "app/widgets/bevel_button.h"
#include "app/widgets/list_box.h"
#include "app/widgets/popup_menu.h"
#include "app/widgets/radio_button.h"
#include "app/widgets/scroll_bar.h"
#include "app/widgets/text_field.h"
#include "support/focus_keys.h"

namespace {

QString nameOf(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); }
QString valueOf(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Value); }

// A window of the kit's controls and plain labels at fixed places; shown
// once its controls stand, as a tool window or dialog is.
struct Form {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QLabel* label(const QString& text, QRect r, QWidget* parent = nullptr) {
        auto* l = new QLabel(text, parent ? parent : window.get());
        l->setGeometry(r);
        return l;
    }
    template <class T>
    T* control(QRect r, QWidget* parent = nullptr) {
        auto* c = new T(parent ? parent : window.get());
        c->setGeometry(r);
        return c;
    }
    TextField* box(QRect r, QWidget* parent = nullptr) { return control<TextField>(r, parent); }
    void show() {
        window->resize(600, 400);
        window->show();
        QApplication::processEvents();
    }
};

TEST(AccessibleNames, ALabelBesideABoxNamesItAndBecomesItsBuddy) {
    Form f;
    QLabel* name = f.label(QStringLiteral("Name:"), {10, 10, 60, 20});
    TextField* left = f.box({75, 10, 100, 20});
    f.label(QStringLiteral("Hue"), {200, 10, 40, 20});
    TextField* above = f.box({200, 32, 40, 20});
    TextField* under = f.box({300, 100, 40, 20});
    f.label(QStringLiteral("kg"), {300, 122, 40, 20});
    f.label(QStringLiteral("A note under the box, too long to name it"), {400, 122, 190, 20});
    TextField* noted = f.box({400, 100, 100, 20});
    f.show();
    EXPECT_EQ(nameOf(left), "Name") << "the closing colon is no part of the name";
    EXPECT_EQ(name->buddy(), left) << "the label's buddy carries the labelled-by relation on the bus";
    EXPECT_EQ(nameOf(above), "Hue");
    EXPECT_EQ(nameOf(under), "kg") << "a short label below names the box";
    EXPECT_EQ(nameOf(noted), "") << "a long text below a box is a note, not its name";
}

TEST(AccessibleNames, AGridOfBoxesIsNamedByItsRowsAndColumns) {
    Form f;
    const char* rows[2] = {"L*a*b*:", "L*C*h:"};
    const char* columns[3] = {"M0", "M1", "M2"};
    TextField* cells[2][3];
    for (int c = 0; c < 3; ++c) f.label(QString::fromLatin1(columns[c]), {100 + 90 * c, 10, 85, 20});
    for (int r = 0; r < 2; ++r) {
        f.label(QString::fromLatin1(rows[r]), {10, 35 + 25 * r, 80, 20});
        for (int c = 0; c < 3; ++c) cells[r][c] = f.box({100 + 90 * c, 35 + 25 * r, 85, 20});
    }
    f.show();
    EXPECT_EQ(nameOf(cells[0][0]), "L*a*b* M0");
    EXPECT_EQ(nameOf(cells[0][2]), "L*a*b* M2");
    EXPECT_EQ(nameOf(cells[1][1]), "L*C*h M1");
}

TEST(AccessibleNames, TouchingLabelsReadAsOneAndNothingNamesAcrossAControlOrAFigure) {
    Form f;
    f.label(QStringLiteral("Δ"), {10, 10, 12, 20});
    f.label(QStringLiteral("E"), {22, 10, 14, 20});
    TextField* delta = f.box({40, 10, 50, 20});
    f.label(QStringLiteral("R"), {150, 10, 40, 20});
    auto* slider = new ScrollBar(Qt::Vertical, f.window.get());
    slider->setGeometry(150, 32, 20, 100);
    slider->setFocusPolicy(Qt::StrongFocus);
    TextField* shown = f.box({150, 140, 40, 20});  // under the slider, no label of its own
    f.label(QStringLiteral("Result:"), {250, 10, 60, 20});
    f.label(QStringLiteral("12"), {312, 10, 30, 20});  // a read-out between
    TextField* far = f.box({345, 10, 60, 20});
    f.show();
    EXPECT_EQ(nameOf(delta), "ΔE");
    EXPECT_EQ(nameOf(slider), "R");
    EXPECT_EQ(nameOf(shown), "") << "the slider between stands for the label above it";
    EXPECT_EQ(nameOf(far), "") << "the label names the figure beside it, not the box past it";
    AccessibleNames::setSameAs(shown, slider);
    AccessibleNames::nameControls(*f.window);
    EXPECT_EQ(nameOf(shown), "R") << "a box that shows the slider's value is named as the slider";
    EXPECT_EQ(AccessibleNames::sameAs(*shown), slider);
}

// A page's controls before its layout gives them room stand folded, of a
// height below nought, each then above and below the other: the naming
// steps past a column's like boxes and past touching labels once each.
TEST(AccessibleNames, ControlsNotLaidOutYetAreNamedWithoutGoingRoundThem) {
    Form f;
    auto* low = f.control<QDoubleSpinBox>({100, 80, 40, 20});  // as the page setup's margins
    auto* high = f.control<QDoubleSpinBox>({100, 60, 40, 20});
    f.label(QStringLiteral("L"), {20, 200, 2, 20});  // two narrow labels, one over the other
    f.label(QStringLiteral("R"), {20, 200, 2, 20});
    TextField* under = f.box({20, 222, 40, 20});
    f.show();
    // As a layout folds them (the toolkit keeps the height it is given).
    low->setGeometry(QRect(QPoint(100, 29), QPoint(140, 13)));
    high->setGeometry(QRect(QPoint(100, 20), QPoint(140, 3)));
    ASSERT_LT(low->height(), 0) << "the toolkit no longer keeps a folded height: the case is gone";
    AccessibleNames::nameControls(*f.window);  // returns
    EXPECT_EQ(nameOf(low), "") << "no label stands by the column";
    EXPECT_EQ(nameOf(high), "");
    EXPECT_EQ(nameOf(under), "RL") << "each label read once";
}

TEST(AccessibleNames, GroupsBeginTheNamesOfTheirControls) {
    Form f;
    auto* side = f.control<QWidget>({0, 0, 300, 200});
    AccessibleNames::setGroup(side, QStringLiteral("Space 1"));
    f.label(QStringLiteral("R"), {10, 10, 40, 20}, side);
    TextField* r = f.box({10, 32, 40, 20}, side);
    auto* box = new QGroupBox(QStringLiteral("Illuminant"), side);
    box->setGeometry(60, 60, 200, 100);
    TextField* lone = f.box({10, 20, 60, 20}, box);  // no label: the group alone names it
    f.label(QStringLiteral("Illuminant:"), {10, 50, 70, 20}, box);
    TextField* repeated = f.box({85, 50, 60, 20}, box);
    auto* button = new QPushButton(QStringLiteral("&More..."), box);
    button->setGeometry(150, 20, 40, 20);
    auto* plain = new QGroupBox(QStringLiteral("Shown"), f.window.get());
    plain->setGeometry(300, 200, 200, 100);
    AccessibleNames::setGroup(plain, QString());
    f.label(QStringLiteral("Width:"), {10, 20, 50, 20}, plain);
    TextField* width = f.box({65, 20, 50, 20}, plain);
    f.show();
    EXPECT_EQ(nameOf(r), "Space 1 R");
    EXPECT_EQ(nameOf(lone), "Space 1 Illuminant");
    EXPECT_EQ(nameOf(repeated), "Space 1 Illuminant") << "a name that begins with its group is not doubled";
    EXPECT_EQ(nameOf(button), "Space 1 Illuminant More...");
    EXPECT_EQ(nameOf(width), "Width") << "an empty group takes the title box's place";
}

TEST(AccessibleNames, APopUpIsNamedByItsLabelAndItsChoiceStaysItsValue) {
    Form f;
    f.label(QStringLiteral("From:"), {10, 10, 40, 20});
    auto* from = f.control<PopupMenu>({55, 10, 100, 20});
    f.label(QStringLiteral("To:"), {170, 10, 30, 20});
    auto* to = f.control<PopupMenu>({205, 10, 100, 20});
    for (PopupMenu* p : {from, to})
        for (const char* row : {"D50", "D65"}) p->AddRow(QString::fromLatin1(row));
    from->setListIndex(1);
    to->setListIndex(1);
    auto* unnamed = f.control<PopupMenu>({10, 100, 100, 20});
    unnamed->AddRow(QStringLiteral("A"));
    unnamed->setListIndex(0);
    f.show();
    EXPECT_EQ(nameOf(from), "From");
    EXPECT_EQ(nameOf(to), "To");
    EXPECT_EQ(valueOf(from), "D65");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(to)->text(QAccessible::Description), "")
        << "the choice is its value and its Selection (accessible_choices_test), never its description";
    EXPECT_EQ(QAccessible::queryAccessibleInterface(from)->childCount(), 1) << "its list stays its child";
    EXPECT_EQ(nameOf(unnamed), "A") << "a pop-up that nothing names keeps its choice as its name";
}

TEST(AccessibleNames, TheWindowsNameFollowsAChoiceAndANameSetDirectlyStays) {
    Form f;
    auto* format = f.control<PopupMenu>({10, 10, 80, 20});
    for (const char* row : {"XYZ", "xyY"}) format->AddRow(QString::fromLatin1(row));
    format->setListIndex(0);
    TextField* x = f.box({100, 10, 50, 20});
    AccessibleNames::setName(x, [format] { return format->Text() + QStringLiteral(" first"); });
    TextField* own = f.box({100, 50, 50, 20});
    own->setAccessibleName(QStringLiteral("Set by hand"));
    f.show();
    EXPECT_EQ(nameOf(x), "XYZ first");
    format->setListIndex(1);
    ASSERT_TRUE(TestSupport::giveKeys(*x, Qt::OtherFocusReason));  // taking the keys names it anew
    EXPECT_EQ(nameOf(x), "xyY first");
    EXPECT_EQ(nameOf(own), "Set by hand");
    EXPECT_EQ(AccessibleNames::nameOf(*own), "") << "the rule finds no label for it";
}

// Mended fault: the names and the labels' buddies stayed those of the
// state the window first showed (a label moved over another control kept
// naming the first one, for the whole run). Each change the window makes
// names its controls again, once its events have run.
TEST(AccessibleNames, NamesAndBuddiesFollowWhatTheWindowMovesShowsHidesAndRelabels) {
    Form f;
    QLabel* r = f.label(QStringLiteral("R"), {10, 10, 20, 20});
    QLabel* g = f.label(QStringLiteral("G"), {60, 10, 20, 20});
    auto slider = [&f](int x) {
        auto* s = new ScrollBar(Qt::Vertical, f.window.get());
        s->setGeometry(x, 32, 20, 100);
        s->setFocusPolicy(Qt::StrongFocus);
        return s;
    };
    ScrollBar* left = slider(10);
    ScrollBar* right = slider(60);
    TextField* shown = f.box({10, 170, 40, 20});  // shows the left slider's value
    AccessibleNames::setSameAs(shown, left);
    f.label(QStringLiteral("Rb"), {10, 148, 20, 20});
    TextField* later = f.box({200, 32, 60, 20});
    later->hide();
    f.label(QStringLiteral("Later:"), {140, 32, 55, 20});
    f.show();
    const auto settles = [](const std::function<bool()>& done) { return QTest::qWaitFor(done, 5000); };
    EXPECT_EQ(nameOf(left), "R");
    EXPECT_EQ(nameOf(shown), "R") << "named as the slider whose value it shows";
    EXPECT_EQ(r->buddy(), left);
    // The window swaps the letters over the sliders.
    r->move(60, 10);
    g->move(10, 10);
    EXPECT_TRUE(settles([&] { return nameOf(left) == "G" && nameOf(right) == "R"; })) << nameOf(left).toStdString();
    EXPECT_EQ(g->buddy(), left) << "the buddy follows the label's place";
    EXPECT_EQ(r->buddy(), right);
    g->setText(QStringLiteral("Green"));
    EXPECT_TRUE(settles([&] { return nameOf(left) == "Green"; })) << nameOf(left).toStdString();
    // The slider hides: the box has its own label then, and the slider's again after.
    left->hide();
    EXPECT_TRUE(settles([&] { return nameOf(shown) == "Rb"; })) << nameOf(shown).toStdString();
    left->show();
    EXPECT_TRUE(settles([&] { return nameOf(shown) == "Green"; })) << nameOf(shown).toStdString();
    later->show();
    EXPECT_TRUE(settles([&] { return nameOf(later) == "Later"; })) << "a control shown late is named as it shows";
}

// A screen reader says a label's name alone: the figure ends it, and is
// its description (a new one is spoken where the keys are).
TEST(AccessibleNames, AReadOutThatTakesTheKeysIsNamedByItsCaptionAndTheFigureItShows) {
    Form f;
    f.label(QStringLiteral("CRI Ra:"), {10, 10, 60, 20});
    QLabel* value = f.label(QStringLiteral("83"), {72, 10, 40, 20});
    value->setFocusPolicy(Qt::StrongFocus);
    TextField* other = f.box({10, 100, 60, 20});
    f.show();
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(value);
    EXPECT_EQ(face->text(QAccessible::Name), "CRI Ra 83");
    EXPECT_EQ(face->text(QAccessible::Description), "83");
    ASSERT_TRUE(TestSupport::giveKeys(*other, Qt::OtherFocusReason));
    value->setText(QStringLiteral("91"));
    value->setFocus();
    EXPECT_EQ(face->text(QAccessible::Name), "CRI Ra 91") << "read again as it takes the keys";
    EXPECT_EQ(face->text(QAccessible::Description), "91");
}

TEST(AccessibleNames, ACellsEditorIsNamedByItsListAndItsColumn) {
    Form f;
    auto* list = new ListBox(3, f.window.get());
    list->setGeometry(10, 10, 300, 150);
    for (int c = 0; c < 3; ++c) list->setHeading(c, QStringList{"", "CCT", "Name"}[c]);
    list->setColumnType(2, ListBox::TypeEditable);
    list->AddRow({"", "2856", "Ambient-1"});
    AccessibleNames::setName(list, QStringLiteral("Lamps"));
    f.show();
    f.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window.get()));
    EXPECT_EQ(nameOf(list), "Lamps") << "a list is named by its caption";
    list->EditCell(0, 2);
    QApplication::processEvents();
    ASSERT_NE(list->activeEditor(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), list->activeEditor());
    EXPECT_EQ(nameOf(list->activeEditor()), "Lamps Name");
}

// Mended fault: the kit's radio buttons (which keep their sets themselves,
// not auto-exclusive) and its sticky buttons read as check boxes. Each kind
// of the kit's buttons is what it shows, with its state and its action.
TEST(AccessibleNames, TheKitsButtonsReadAsWhatTheyAreAndActAsPressed) {
    Form f;
    auto* full = f.control<RadioButton>({10, 10, 80, 20});
    full->setText(QStringLiteral("&Full"));
    auto* simple = f.control<RadioButton>({10, 40, 80, 20});
    simple->setText(QStringLiteral("Simple"));
    auto* menu = f.control<BevelButton>({120, 10, 80, 20});
    menu->setCaption(QStringLiteral("Space #1"));
    menu->setMenuStyle(BevelButton::MenuAtBottom);
    menu->AddRow(QStringLiteral("Copy"));
    auto* sticky = f.control<BevelButton>({120, 40, 80, 20});
    sticky->setCaption(QStringLiteral("Hold"));
    sticky->setButtonType(BevelButton::Sticky);
    auto* push = f.control<BevelButton>({120, 70, 80, 20});
    push->setCaption(QStringLiteral("GO !"));
    full->setValue(true);
    f.show();
    const struct {
        QWidget* button;
        QAccessible::Role role;
        bool checkable;
        QString name;
    } cases[] = {
        {full, QAccessible::RadioButton, true, QStringLiteral("Full")},
        {menu, QAccessible::ButtonMenu, false, QStringLiteral("Space #1")},
        {sticky, QAccessible::Button, true, QStringLiteral("Hold")},
        {push, QAccessible::Button, false, QStringLiteral("GO !")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(c.button);
        EXPECT_EQ(face->role(), c.role);
        EXPECT_EQ(bool(face->state().checkable), c.checkable);
        EXPECT_EQ(face->text(QAccessible::Name), c.name);
    }
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(full)->state().checked);
    // The screen reader's press turns the other radio button on, as a click.
    QAccessibleInterface* other = QAccessible::queryAccessibleInterface(simple);
    ASSERT_NE(other->actionInterface(), nullptr);
    other->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(simple->isChecked());
    EXPECT_FALSE(full->isChecked());
    EXPECT_TRUE(other->state().checked);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(menu)->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::showMenuAction()));
}

}  // namespace
