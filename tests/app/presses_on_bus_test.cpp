// What a click does, a press through the accessibility bus does (a voice
// control's, a switch access's), over the real bus:
// - the launcher's tool toggles: "Toggle" opens the tool and closes it again;
// - a check box's "Toggle" is a step of its window's history, undone by the
//   window's Undo as its click is;
// - a press whose window closed before its turn came is refused with the beep;
// - a menu button's menu (RGB vs RGB's "Difference formula"): a row pressed
//   is chosen and the menu closes;
// - a pop-up's open list: a row pressed is the choice and the list closes;
//   a row of the closed list pressed changes nothing;
// - a menu bar's submenu: a row pressed runs and closes its menus.
#include <gtest/gtest.h>

#include <QDBusMessage>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/program_on_bus.h"
#include "support/atspi_states.h"

using namespace TestSupport;
using namespace TestSupport::AtspiState;

namespace {

const QString kAction = QStringLiteral("org.a11y.atspi.Action");

class PressesOnBus : public ProgramOnBus {
protected:
    // The index of the object's action of that name; -1 where it has none.
    int actionIndex(const AtspiObject& object, const QString& name) {
        const int n = client_->property(object, kAction, QStringLiteral("NActions")).toInt();
        for (int i = 0; i < n; ++i) {
            const QDBusMessage reply = client_->call(object, kAction, QStringLiteral("GetName"), {i});
            if (!reply.arguments().isEmpty() && reply.arguments().first().toString() == name) return i;
        }
        return -1;
    }
    // The object's action of that name pressed; true when answered as done.
    bool doAction(const AtspiObject& object, const QString& name) {
        const int index = actionIndex(object, name);
        EXPECT_GE(index, 0) << "no " << name.toStdString() << " action of " << client_->name(object).toStdString();
        if (index < 0) return false;
        const QDBusMessage reply = client_->call(object, kAction, QStringLiteral("DoAction"), {index});
        return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() && reply.arguments().first().toBool();
    }
    bool showing(const AtspiObject& object) { return (client_->states(object) & kShowing) != 0; }
    // The program's window of that name while it shows; null where none does.
    AtspiObject shownWindow(const QString& name) {
        for (const AtspiObject& w : client_->children(app_))
            if (client_->name(w) == name && showing(w)) return w;
        return {};
    }
    // The first object below `from` that `take` takes, waited for.
    AtspiObject firstOf(const AtspiObject& from, const std::function<bool(const AtspiObject&)>& take) {
        AtspiObject found;
        client_->waitFor([&] {
            const std::vector<AtspiObject> all = client_->find(from, take);
            if (!all.empty()) found = all.front();
            return !found.isNull();
        });
        return found;
    }
    // The row a pop-up (a combo box) shows as its choice.
    QString choiceOf(const AtspiObject& popup) {
        const QDBusMessage reply = client_->call(popup, QStringLiteral("org.a11y.atspi.Selection"),
                                                 QStringLiteral("GetSelectedChild"), {0});
        const AtspiObject chosen = AtspiClient::reference(reply);
        return chosen.isNull() ? QString() : client_->name(chosen);
    }
    // The menu a menu item opens, pressed open and waited for while it shows.
    AtspiObject openMenuOf(const AtspiObject& item) {
        EXPECT_TRUE(doAction(item, QStringLiteral("ShowMenu"))) << client_->name(item).toStdString();
        AtspiObject menu;
        EXPECT_TRUE(client_->waitFor([&] {
            const std::vector<AtspiObject> under = client_->children(item);
            menu = under.empty() ? AtspiObject{} : under.front();
            return !menu.isNull() && showing(menu);
        })) << "the menu of " << client_->name(item).toStdString() << " never showed";
        return menu;
    }
    AtspiObject rowOf(const AtspiObject& menu, const QString& name) {
        for (const AtspiObject& row : client_->children(menu))
            if (client_->name(row) == name) return row;
        ADD_FAILURE() << "no row " << name.toStdString();
        return {};
    }
    QString description(const AtspiObject& object) {
        return client_->property(object, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Description")).toString();
    }
    // RGB vs RGB, opened by its menu item.
    AtspiObject openRgb() {
        std::vector<AtspiObject> items;
        EXPECT_TRUE(client_->waitFor([&] {
            items = client_->find(app_, [&](const AtspiObject& o) {
                return client_->name(o) == QLatin1String("RGB vs RGB") && client_->roleName(o) == QLatin1String("menu item");
            });
            return items.size() >= 2;
        })) << "no RGB vs RGB menu item";
        if (items.empty() || !client_->press(items.back())) return {};
        AtspiObject window;
        EXPECT_TRUE(client_->waitFor([&] { return !(window = shownWindow(QStringLiteral("RGB vs RGB"))).isNull(); }))
            << "the RGB vs RGB window never showed";
        return window;
    }
};

// Mended fault: "Toggle" on a tool's button of the launcher's toolbar turned
// the button's look alone, and the tool neither opened nor closed.
TEST_F(PressesOnBus, TheLaunchersToggleOpensAndClosesItsToolAsItsClickDoes) {
    ASSERT_NO_FATAL_FAILURE(start());
    const AtspiObject munsell = firstOf(launcher_, [&](const AtspiObject& o) {
        return client_->name(o) == QLatin1String("Munsell") && client_->roleName(o) == QLatin1String("check box");
    });
    ASSERT_FALSE(munsell.isNull()) << "no Munsell button on the launcher's toolbar";
    ASSERT_TRUE(shownWindow(QStringLiteral("Munsell")).isNull());
    ASSERT_TRUE(doAction(munsell, QStringLiteral("Toggle")));
    EXPECT_TRUE(client_->waitFor([&] { return !shownWindow(QStringLiteral("Munsell")).isNull(); }))
        << "Toggle did not open the Munsell window";
    EXPECT_TRUE(client_->waitFor([&] { return (client_->states(munsell) & kChecked) != 0; })) << "the button not pressed";
    ASSERT_TRUE(doAction(munsell, QStringLiteral("Toggle")));
    EXPECT_TRUE(client_->waitFor([&] { return shownWindow(QStringLiteral("Munsell")).isNull(); }))
        << "Toggle again did not close the Munsell window";
    EXPECT_TRUE(client_->waitFor([&] { return (client_->states(munsell) & kChecked) == 0; })) << "the button still pressed";
    expectNoDialog();
}

// Mended fault: "Toggle" on a check box flipped its state alone, no step of
// its window's history: Undo then left the box as the reader had set it.
TEST_F(PressesOnBus, ACheckBoxsToggleIsUndoneByItsWindowsUndoAsItsClickIs) {
    ASSERT_NO_FATAL_FAILURE(start());
    const AtspiObject density = firstOf(launcher_, [&](const AtspiObject& o) {
        return client_->name(o) == QLatin1String("Density") && client_->roleName(o) == QLatin1String("check box");
    });
    ASSERT_FALSE(density.isNull()) << "no Density button on the launcher's toolbar";
    ASSERT_TRUE(client_->press(density));
    AtspiObject window;
    ASSERT_TRUE(client_->waitFor([&] { return !(window = shownWindow(QStringLiteral("Density"))).isNull(); }))
        << "the Density window never showed";
    const AtspiObject box = firstOf(window, [&](const AtspiObject& o) {
        return client_->roleName(o) == QLatin1String("check box") &&
               client_->name(o).endsWith(QLatin1String("Auto-select"));
    });
    ASSERT_FALSE(box.isNull()) << "no Auto-select check box in Density";
    const bool before = (client_->states(box) & kChecked) != 0;
    ASSERT_TRUE(doAction(box, QStringLiteral("Toggle")));
    ASSERT_TRUE(client_->waitFor([&] { return ((client_->states(box) & kChecked) != 0) != before; }))
        << "Toggle did not change the box";
    const AtspiObject edit = firstOf(window, [&](const AtspiObject& o) {
        return client_->name(o) == QLatin1String("Edit") && client_->roleName(o) == QLatin1String("menu item") &&
               client_->roleName(client_->parent(o)) == QLatin1String("menu bar");
    });
    ASSERT_FALSE(edit.isNull()) << "no Edit menu on the window's menu bar";
    const AtspiObject menu = openMenuOf(edit);
    ASSERT_FALSE(menu.isNull());
    const AtspiObject undo = rowOf(menu, QStringLiteral("Undo"));
    ASSERT_FALSE(undo.isNull());
    client_->press(undo);
    EXPECT_TRUE(client_->waitFor([&] { return ((client_->states(box) & kChecked) != 0) == before; }))
        << "Undo left the box as Toggle set it";
    expectNoDialog();
}

// Cancel pressed beside All in one pass (the probe runs no event until both
// wait): All's click closes the question, and Cancel, whose turn comes
// after, is refused with the beep, where a person could click it no more.
TEST_F(PressesOnBus, APressWhoseWindowClosedBeforeItsTurnIsRefusedWithTheBeep) {
    ASSERT_NO_FATAL_FAILURE(start(/*realMessages=*/true));
    const AtspiObject density = firstOf(launcher_, [&](const AtspiObject& o) {
        return client_->name(o) == QLatin1String("Density") && client_->roleName(o) == QLatin1String("check box");
    });
    ASSERT_FALSE(density.isNull()) << "no Density button on the launcher's toolbar";
    ASSERT_TRUE(client_->press(density));
    AtspiObject window;
    ASSERT_TRUE(client_->waitFor([&] { return !(window = shownWindow(QStringLiteral("Density"))).isNull(); }))
        << "the Density window never showed";
    const AtspiObject save = inWindow(window, "push button", "Save to file...");
    ASSERT_FALSE(save.isNull());
    const auto alerts = [&] {
        std::vector<AtspiObject> up;
        for (const AtspiObject& w : client_->children(app_))
            if (client_->roleName(w).startsWith(QLatin1String("alert")) && showing(w)) up.push_back(w);
        return up;
    };
    ASSERT_TRUE(client_->press(save));
    AtspiObject question;
    ASSERT_TRUE(client_->waitFor([&] {
        const std::vector<AtspiObject> up = alerts();
        if (!up.empty()) question = up.front();
        return !question.isNull();
    })) << "Save to file... asked nothing";
    const AtspiObject all = inWindow(question, "push button", "All");
    const AtspiObject cancel = inWindow(question, "push button", "Cancel");
    ASSERT_FALSE(all.isNull());
    ASSERT_FALSE(cancel.isNull());
    const int before = bells();
    ASSERT_GE(before, 0);
    ASSERT_EQ(program_->ask("await requests 2", 30s), "awaiting");
    client_->pressAsync(all);
    client_->pressAsync(cancel);
    // All was clicked: the question went and the message of no data came.
    ASSERT_TRUE(client_->waitFor([&] {
        const std::vector<AtspiObject> up = alerts();
        return !up.empty() && std::find(up.begin(), up.end(), question) == up.end();
    })) << "All's click did not close the question";
    int rung = before;
    EXPECT_TRUE(client_->waitFor([&] { return (rung = bells()) >= before + 1; }, 60s))
        << "Cancel, its question closed before its turn, was not refused with a beep";
    EXPECT_EQ(rung, before + 1);
}

// Mended fault: a row of a menu button's menu pressed through the bus ran
// nothing, and the menu stayed open.
TEST_F(PressesOnBus, AMenuButtonsRowPressedIsChosenAndItsMenuCloses) {
    ASSERT_NO_FATAL_FAILURE(start());
    const AtspiObject rgb = openRgb();
    ASSERT_FALSE(rgb.isNull());
    const AtspiObject formula = firstOf(rgb, [&](const AtspiObject& o) {
        return client_->name(o) == QLatin1String("Difference formula");
    });
    ASSERT_FALSE(formula.isNull());
    const QString before = description(formula);
    ASSERT_FALSE(before.isEmpty()) << "the menu button does not tell its choice";
    // A pop-up menu is no child of the application: it is found by its
    // row that takes the focus as it opens by its action.
    ASSERT_TRUE(client_->listen({QStringLiteral("object:state-changed:focused")}, app_));
    ASSERT_TRUE(doAction(formula, QStringLiteral("ShowMenu")));
    AtspiObject menu;
    ASSERT_TRUE(client_->waitFor([&] {
        for (const AtspiEvent& e : client_->events())
            if (e.detail1 == 1 && client_->roleName(e.source).contains(QLatin1String("menu item")))
                menu = client_->parent(e.source);
        return !menu.isNull();
    })) << "the menu never showed";
    // The last row, which is not the choice (the first row's formula is).
    std::vector<AtspiObject> rows = client_->children(menu);
    ASSERT_GE(rows.size(), 2u);
    const AtspiObject row = rows.back();
    const QString chosen = client_->name(row);
    ASSERT_NE(chosen, before);
    ASSERT_TRUE(client_->press(row));
    EXPECT_TRUE(client_->waitFor([&] { return !showing(menu); }))
        << "the menu stayed open";
    // The row's text keeps its tab before a white point; the caption a blank.
    EXPECT_TRUE(client_->waitFor([&] { return description(formula).simplified() == chosen.simplified(); }))
        << "the choice is " << description(formula).toStdString() << ", not " << chosen.toStdString();
    expectNoDialog();
}

// Mended fault: a row of a pop-up's open list pressed through the bus did
// nothing (the row had no action), so a voice-control or switch user could
// open the list but choose nothing in it.
TEST_F(PressesOnBus, APopupsRowPressedInItsOpenListIsTheChoiceAndTheListCloses) {
    ASSERT_NO_FATAL_FAILURE(start());
    const AtspiObject munsell = firstOf(launcher_, [&](const AtspiObject& o) {
        return client_->name(o) == QLatin1String("Munsell") && client_->roleName(o) == QLatin1String("check box");
    });
    ASSERT_FALSE(munsell.isNull());
    ASSERT_TRUE(doAction(munsell, QStringLiteral("Toggle")));
    AtspiObject window;
    ASSERT_TRUE(client_->waitFor([&] { return !(window = shownWindow(QStringLiteral("Munsell"))).isNull(); }));
    // A pop-up with a choice and another row to take.
    AtspiObject popup, list;
    ASSERT_TRUE(client_->waitFor([&] {
        for (const AtspiObject& p : client_->find(window, [&](const AtspiObject& o) {
                 return client_->roleName(o) == QLatin1String("combo box");
             })) {
            const std::vector<AtspiObject> under = client_->children(p);
            if (!under.empty() && client_->children(under.front()).size() >= 2 && !choiceOf(p).isEmpty()) {
                popup = p;
                list = under.front();
                return true;
            }
        }
        return false;
    })) << "no pop-up with a choice in the Munsell window";
    const QString before = choiceOf(popup);
    const auto otherRow = [&] {
        for (const AtspiObject& row : client_->children(list))
            if (client_->name(row) != before && !client_->name(row).isEmpty()) return row;
        return AtspiObject{};
    };

    // Closed, no person can click a row: its press changes nothing. The
    // list's opening comes after it, so once the list shows the press ran.
    const AtspiObject closedRow = otherRow();
    ASSERT_FALSE(closedRow.isNull());
    (void)client_->press(closedRow);  // refused or done as nothing, either is sound
    ASSERT_TRUE(doAction(popup, QStringLiteral("ShowMenu")));
    ASSERT_TRUE(client_->waitFor([&] { return showing(list); })) << "the list never opened";
    EXPECT_EQ(choiceOf(popup).toStdString(), before.toStdString()) << "a row of the closed list was taken";

    // Open, its rows are new items: the one pressed is taken as by a click.
    const AtspiObject row = otherRow();
    ASSERT_FALSE(row.isNull());
    const QString chosen = client_->name(row);
    ASSERT_TRUE(client_->press(row));
    EXPECT_TRUE(client_->waitFor([&] { return !showing(list); })) << "the list stayed open";
    EXPECT_TRUE(client_->waitFor([&] { return choiceOf(popup) == chosen; }))
        << "the choice is \"" << choiceOf(popup).toStdString() << "\", not \"" << chosen.toStdString() << "\"";
    expectNoDialog();
}

// Mended fault: a row of a menu bar's menu pressed through the bus ran its
// item and left the menu open over the window, the keys in it; a row of a
// submenu left both open.
TEST_F(PressesOnBus, AMenuBarsRowPressedRunsAndClosesItsMenus) {
    ASSERT_NO_FATAL_FAILURE(start());
    const AtspiObject rgb = openRgb();
    ASSERT_FALSE(rgb.isNull());
    const AtspiObject top = firstOf(rgb, [&](const AtspiObject& o) {
        return client_->name(o) == QLatin1String("RGB vs RGB") && client_->roleName(o) == QLatin1String("menu item") &&
               client_->roleName(client_->parent(o)) == QLatin1String("menu bar");
    });
    ASSERT_FALSE(top.isNull()) << "no RGB vs RGB menu on the window's menu bar";
    const AtspiObject menu = openMenuOf(top);
    ASSERT_FALSE(menu.isNull());
    const AtspiObject mode = rowOf(menu, QStringLiteral("Mode"));
    ASSERT_FALSE(mode.isNull());
    const AtspiObject submenu = openMenuOf(mode);
    ASSERT_FALSE(submenu.isNull());
    const AtspiObject convert = rowOf(submenu, QStringLiteral("Convert Left to Right"));
    ASSERT_FALSE(convert.isNull());
    ASSERT_EQ(client_->states(convert) & kChecked, 0u) << "the window starts in another mode";
    ASSERT_TRUE(client_->press(convert));
    EXPECT_TRUE(client_->waitFor([&] { return !showing(submenu) && !showing(menu); }))
        << "a menu stayed open: Mode " << showing(submenu) << ", RGB vs RGB " << showing(menu);
    // The row ran: its menu, opened again, marks its mode.
    const AtspiObject again = openMenuOf(top);
    ASSERT_FALSE(again.isNull());
    const AtspiObject modeAgain = openMenuOf(rowOf(again, QStringLiteral("Mode")));
    ASSERT_FALSE(modeAgain.isNull());
    EXPECT_TRUE(client_->waitFor([&] {
        return (client_->states(rowOf(modeAgain, QStringLiteral("Convert Left to Right"))) & kChecked) != 0;
    })) << "the row's mode was not taken";
    expectNoDialog();
}

}  // namespace
