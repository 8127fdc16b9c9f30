// What a screen reader hears beside a control's name, held against what
// the window shows: in the launcher, every tool window and every dialog, on
// each of its pages and tabs, a slider's value is the figure in the box
// beside it, on its window's scale; a pop-up's value is its choice, selected
// in its list, its tooltip its description; a read-out's value is its text,
// a menu button's its caption; a read-out's name ends with its figure, a
// tick cell is named, says its tick and toggles by "toggle", a mark is
// showing only while lit. And
// the windows' own read-outs, menu buttons and pop-ups tell what their menus
// and the keys change.
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QTextDocument>
#include <set>
#include <utility>

#include "app/widgets/bevel_button.h"
#include "app/widgets/contextual_menu.h"
#include "app/accessibility/accessible_names.h"
#include "app/accessibility/accessible_list.h"
#include "app/widgets/label.h"
#include "app/widgets/list_box.h"
#include "app/widgets/mark.h"
#include "app/widgets/scroll_bar.h"
#include "app/widgets/text_field.h"
#include "support/accessibility_on.h"
#include "support/focus_keys.h"
#include "tools/mi/mi_window.h"
#include "tools/munsell/munsell_window.h"
#include "tools/rgb/window1.h"
#include "walk/focus_round.h"
#include "walk/walk_fixture.h"

using namespace AppTestSupport;

namespace {

// The scale each window's sliders show.
struct Scale {
    const char* window;
    const char* slider;  // "" every slider of the window
    double minimum, maximum, step;
};
const Scale kScales[] = {{"RGB vs RGB", "", 0, 255, 1},
                         {"Preferences", "LChPadScroll0", 0, 10, 0.1},
                         {"Preferences", "LChPadScroll1", 5, 60, 1}};

const Scale* scaleOf(const QWidget& window, const QWidget& slider) {
    for (const Scale& s : kScales)
        if (window.windowTitle().contains(QLatin1String(s.window)) &&
            (!*s.slider || slider.objectName() == QLatin1String(s.slider)))
            return &s;
    return nullptr;
}

QString plain(const QLabel& l) {
    if (l.textFormat() == Qt::PlainText || (l.textFormat() == Qt::AutoText && !Qt::mightBeRichText(l.text()))) return l.text();
    QTextDocument d;
    d.setHtml(l.text());
    return d.toPlainText();
}

class ControlValues : public WalkSupport::Walk {
protected:
    void lookAtShownPages(QWidget& window, const std::string& where) {
        for (QWidget* w : WalkSupport::controls(window)) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
            const std::string at = where + ": " + WalkSupport::name(w) + " \"" + face->text(QAccessible::Name).toStdString() + "\"";
            if (auto* bar = qobject_cast<ScrollBar*>(w)) lookAtSlider(window, *bar, *face, at);
            if (auto* popup = qobject_cast<QComboBox*>(w)) lookAtPopup(*popup, *face, at);
            if (auto* label = qobject_cast<Label*>(w)) {
                readOuts_.insert(seen(*label));
                EXPECT_EQ(face->text(QAccessible::Value), plain(*label)) << at;
                // Orca says a label's name alone: the figure is there, and no
                // labelled-by relation that where-am-I would say instead.
                QString figure = plain(*label).simplified();
                while (figure.endsWith(QLatin1Char(':'))) figure.chop(1);  // "FI:" before its figure comes
                if (!figure.isEmpty()) {
                    EXPECT_TRUE(face->text(QAccessible::Name).contains(figure)) << at << " shows " << figure.toStdString();
                }
                EXPECT_TRUE(face->relations(QAccessible::Label).isEmpty()) << at;
            }
            if (auto* b = qobject_cast<BevelButton*>(w); b && b->menuStyle() != BevelButton::NoMenu)
                EXPECT_EQ(face->text(QAccessible::Value), b->Caption()) << at;
            if (auto* list = qobject_cast<ListBox*>(w)) lookAtTicks(*list, *face, at);
        }
        for (Mark* mark : window.findChildren<Mark*>()) lookAtMark(*mark, where);
    }

    // A mark is on the bus only while the screen shows it lit, and says what it marks.
    void lookAtMark(Mark& mark, const std::string& where) {
        marks_.insert(seen(mark));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&mark);
        const std::string at = where + ": " + mark.marks().toStdString();
        EXPECT_FALSE(mark.marks().isEmpty()) << where << ": a mark that says nothing of what it marks";
        EXPECT_EQ(face->text(QAccessible::Name), mark.marks()) << at;
        EXPECT_EQ(face->state().invisible != 0, !mark.lit() || !mark.isVisibleTo(mark.window())) << at;
        EXPECT_EQ(mark.palette().color(QPalette::WindowText) == QColor(0xC0C0C0), !mark.lit()) << at << ": lit as drawn";
    }

    void lookAtSlider(QWidget& window, ScrollBar& bar, QAccessibleInterface& face, const std::string& at) {
        sliders_.insert(seen(bar));
        QAccessibleValueInterface* value = face.valueInterface();
        ASSERT_NE(value, nullptr) << at;
        const Scale* scale = scaleOf(window, bar);
        ASSERT_NE(scale, nullptr) << at << ": no scale known for this slider";
        EXPECT_DOUBLE_EQ(value->minimumValue().toDouble(), scale->minimum) << at;
        EXPECT_DOUBLE_EQ(value->maximumValue().toDouble(), scale->maximum) << at;
        EXPECT_DOUBLE_EQ(value->minimumStepSize().toDouble(), scale->step) << at;
        // The box that shows its figure.
        for (TextField* box : window.findChildren<TextField*>())
            if (AccessibleNames::sameAs(*box) == &bar) {
                shownBeside_.insert(seen(*box));
                EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), box->text().toDouble())
                    << at << " beside \"" << box->text().toStdString() << "\"";
            }
    }

    void lookAtPopup(QComboBox& popup, QAccessibleInterface& face, const std::string& at) {
        popups_.insert(seen(popup));
        EXPECT_EQ(face.text(QAccessible::Value), popup.currentText()) << at;
        if (!popup.toolTip().isEmpty()) EXPECT_EQ(face.text(QAccessible::Description), popup.toolTip()) << at;
        QAccessibleInterface* list = face.child(0);
        ASSERT_NE(list, nullptr) << at;
        for (int i = 0; i < list->childCount(); ++i)
            if (QAccessibleInterface* item = list->child(i))
                EXPECT_EQ(item->state().selected != 0, i == popup.currentIndex()) << at << ", row " << i;
    }

    void lookAtTicks(ListBox& list, QAccessibleInterface& face, const std::string& at) {
        QAccessibleTableInterface* table = face.tableInterface();
        ASSERT_NE(table, nullptr) << at;
        for (int r = 0; r < std::min(list.ListCount(), 4); ++r)
            for (int c = 0; c < list.ColumnCount(); ++c) {
                if (list.cellType(r, c) != ListBox::TypeCheckbox) continue;
                ticks_.insert(seen(list));
                QAccessibleInterface* cell = table->cellAt(r, c);
                ASSERT_NE(cell, nullptr) << at;
                const std::string where = at + ", cell " + std::to_string(r) + ", " + std::to_string(c);
                EXPECT_FALSE(cell->text(QAccessible::Name).trimmed().isEmpty()) << where;
                EXPECT_TRUE(cell->state().checkable) << where;
                EXPECT_EQ(cell->state().checked != 0, list.CellCheck(r, c)) << where;
                ASSERT_NE(cell->actionInterface(), nullptr) << where;
                EXPECT_EQ(cell->actionInterface()->actionNames(), QStringList{AccessibleList::toggleName()}) << where;
            }
    }

    // A control seen, by its window's title as well: a tool window is deleted
    // when closed, and a control of a later window may take the address of
    // one seen before.
    using Seen = std::pair<QString, const QWidget*>;
    static Seen seen(const QWidget& control) { return {control.window()->windowTitle(), &control}; }
    std::set<Seen> sliders_, shownBeside_, popups_, readOuts_, ticks_, marks_;
};

TEST_F(ControlValues, EverySliderPopUpReadOutAndTickSaysWhatItsWindowShows) {
    lookAtEveryWindow([this](QWidget& w) {
        onEveryPage(w, [&](const std::string& pages) { lookAtShownPages(w, w.windowTitle().toStdString() + pages); });
    });
    EXPECT_EQ(sliders_.size(), 10u) << "RGB vs RGB's eight sliders and the two of Preferences";
    EXPECT_EQ(shownBeside_.size(), 8u) << "the six R'G'B' boxes and the two of Preferences";
    EXPECT_GT(popups_.size(), 30u);
    EXPECT_GT(readOuts_.size(), 5u);
    EXPECT_FALSE(ticks_.empty());
    EXPECT_EQ(marks_.size(), 6u) << "RGB vs RGB's six clip marks";
}

// What the handler saw of the windows' controls.
struct Told {
    QAccessible::Event type;
    QObject* object;
    QString name, value, description;
};
std::vector<Told>& told() {
    static std::vector<Told> t;
    return t;
}
void record(QAccessibleEvent* event) {
    if (QAccessibleInterface* face = event->accessibleInterface())
        told().push_back({event->type(), event->object(), face->text(QAccessible::Name), face->text(QAccessible::Value),
                          face->text(QAccessible::Description)});
}
bool wasTold(QObject* object, QAccessible::Event type, const QString& name, const QString& value) {
    for (const Told& t : told())
        if (t.object == object && t.type == type && t.name == name && (value.isNull() || t.value == value)) return true;
    return false;
}

class ToldChanges : public WalkSupport::Walk {
protected:
    void SetUp() override {
        WalkSupport::Walk::SetUp();
        told().clear();
    }
};

// Munsell's ΔE read-out, its formula changed by its own menu while it keeps
// the keys: its name and figure are the new ones, and both are told.
TEST_F(ToldChanges, MunsellsDifferenceReadOutAfterItsOwnMenu) {
    Munsell& w = Munsell::instance();
    w.show();
    processEvents();
    Label* readOut = w.DeltaText[2];
    ASSERT_TRUE(TestSupport::giveKeys(*readOut));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(readOut);
    const QString before = face->text(QAccessible::Name);
    const TestSupport::AccessibilityOn on(record);
    // The other formula of the two (CIELAB the first row, CIEDE2000 the
    // second), chosen in the menu that the Menu key opens.
    const bool lab = w.DeltaText[1]->text() == QLatin1String("Eab");
    ContextualMenu::setChooser([lab](QMenu& m) { return m.actions().value(lab ? 1 : 0); });
    const bool pressed = TestSupport::pressIn(*readOut, Qt::Key_Menu);
    ContextualMenu::setChooser({});
    ASSERT_TRUE(pressed);
    const QString after = face->text(QAccessible::Name);
    ASSERT_NE(after, before) << "the formula changed";
    EXPECT_TRUE(after.endsWith(QStringLiteral("Δ") + w.DeltaText[1]->text() + QLatin1Char(' ') + readOut->text()))
        << after.toStdString();
    EXPECT_EQ(face->text(QAccessible::Value), readOut->text());
    EXPECT_TRUE(wasTold(readOut, QAccessible::NameChanged, after, {})) << "the new formula told";
    EXPECT_TRUE(readOut->hasFocus());
}

// RGB vs RGB's difference-formula button: its menu's choice is its value
// and description, and told.
TEST_F(ToldChanges, RgbDifferenceFormulaButtonAfterItsMenu) {
    Window1& w = Window1::instance();
    w.show();
    processEvents();
    BevelButton* button = w.DeltaElistBox2;
    ASSERT_TRUE(TestSupport::giveKeys(*button));
    const QString before = button->Caption();
    const TestSupport::AccessibilityOn on(record);
    // The next formula, chosen in the menu that Space opens.
    const int next = (button->MenuValue() + 1) % button->RowCount();
    ContextualMenu::setChooser([next](QMenu& m) { return m.actions().value(next); });
    const bool pressed = TestSupport::pressIn(*button, Qt::Key_Space);
    ContextualMenu::setChooser({});
    ASSERT_TRUE(pressed);
    ASSERT_NE(button->Caption(), before) << "the next formula chosen";
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
    EXPECT_EQ(face->text(QAccessible::Value), button->Caption());
    EXPECT_EQ(face->text(QAccessible::Description), button->Caption());
    EXPECT_TRUE(wasTold(button, QAccessible::ValueChanged, face->text(QAccessible::Name), button->Caption()));
    EXPECT_TRUE(wasTold(button, QAccessible::DescriptionChanged, face->text(QAccessible::Name), {}));
}

// MI's formula and reference pop-ups: the choice is their value, their
// tooltip stays their description, and a choice by the keys is told.
TEST_F(ToldChanges, MisPopUpsGiveTheirChoiceAndTellItsChange) {
    MI& w = MI::instance();
    w.show();
    processEvents();
    for (PopupMenu* popup : {w.MI_DeltaSel, w.MI_illuminCII}) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(popup);
        EXPECT_EQ(face->text(QAccessible::Value), popup->currentText());
        if (!popup->toolTip().isEmpty()) EXPECT_EQ(face->text(QAccessible::Description), popup->toolTip());
        ASSERT_TRUE(TestSupport::giveKeys(*popup));
        told().clear();
        const TestSupport::AccessibilityOn on(record);
        const Qt::Key key = popup->currentIndex() + 1 < popup->count() ? Qt::Key_Down : Qt::Key_Up;
        ASSERT_TRUE(TestSupport::pressIn(*popup, key));
        EXPECT_EQ(face->text(QAccessible::Value), popup->currentText());
        EXPECT_TRUE(wasTold(popup, QAccessible::ValueChanged, face->text(QAccessible::Name), popup->currentText()))
            << face->text(QAccessible::Name).toStdString() << " now " << popup->currentText().toStdString();
    }
}

}  // namespace
