// RGB vs RGB as a screen reader hears it over the real accessibility bus
// (support/atspi_bus.h): the program on a desktop of its own, a reader
// that was there before the change and one started after it.
// - The clip marks of a colour outside Space 2 (Convert mode, Adobe (1998)
//   to sRGB, 0/255/0 by Space 1's sliders): the reader there before hears
//   Space 2 R and B light and go dark again, though it never asked about
//   them; a reader started while they are lit reads exactly those two as
//   showing. A reader that read them dark hears each lighting and
//   darkening as every state it keeps of them: showing and visible.
// - A box's menu opened by the keys (Menu, Shift+F10) tells its first row
//   as the focus at once; opened by a right-click, no row has it until Down.
// - A slider's menu opened by the keys (Menu, Shift+F10) is the kit's, on
//   its first row; a row chosen from it is a step of the window's history,
//   which Ctrl+Z undoes with the steps before it kept.
// - A deck neighbour chosen with the keys on it: its new name comes as the
//   text of the name change, which is what Orca speaks for the control with
//   the keys (the framework's bridge put the object's reference there, and
//   Orca said nothing), and the chip chosen as its new description.
#include <gtest/gtest.h>

#include <QDBusVariant>
#include <QRect>
#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

#include "platform/program_on_bus.h"
#include "support/atspi_states.h"

using namespace TestSupport;
using namespace TestSupport::AtspiState;

namespace {

// Keys pressed on the desktop as a keyboard presses them (xdotool's key
// names), to whatever has the keys there.
bool pressKeys(const AtspiDesktop& desktop, const std::string& keys) { return pressOnDesktop(desktop.display(), keys); }

class RgbOnBus : public ProgramOnBus {
protected:
    void SetUp() override {
        ProgramOnBus::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(start());
        // The tool opened by its menu item (RGB vs RGB > RGB vs RGB), pressed
        // as a reader presses it.
        window_ = openWindowByLastMenuItem(QStringLiteral("RGB vs RGB"), 2);
        ASSERT_FALSE(window_.isNull());
    }

    // The first object of the role and name in the window, waited for; the
    // walk stops there, so that no object after it is asked about (a reader
    // that asked about a mark would have heard of it).
    AtspiObject control(AtspiClient& client, const char* role, const QString& name) {
        AtspiObject found;
        client.waitFor([&] {
            client.find(window_, [&](const AtspiObject& o) {
                if (found.isNull() && client.name(o) == name && client.roleName(o) == QLatin1String(role)) found = o;
                return false;
            }, [&](const AtspiObject&) { return found.isNull(); });
            return !found.isNull();
        }, 30s);
        EXPECT_FALSE(found.isNull()) << role << " " << name.toStdString();
        return found;
    }

    // The slider's figure set as a reader sets it (the person's step).
    void slide(const QString& name, double figure) {
        const AtspiObject slider = control(*client_, "slider", name);
        const QDBusMessage reply =
            client_->call(slider, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"),
                          {QStringLiteral("org.a11y.atspi.Value"), QStringLiteral("CurrentValue"),
                           QVariant::fromValue(QDBusVariant(figure))});
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << name.toStdString() << ": " << reply.errorMessage().toStdString();
    }
    void colour(double r, double g, double b) {
        slide(QStringLiteral("Space 1 R"), r);
        slide(QStringLiteral("Space 1 G"), g);
        slide(QStringLiteral("Space 1 B"), b);
    }

    // The marks a client reads as showing, by name.
    std::set<QString> litMarks(AtspiClient& client) {
        std::set<QString> lit;
        for (const AtspiObject& o : client.find(window_, [&](const AtspiObject& o) {
                 return client.name(o).endsWith(QLatin1String(" clipped")) && (client.states(o) & kShowing);
             }))
            lit.insert(client.name(o));
        return lit;
    }

    // The changes of a state (1: lit, 0: dark) the reader received of marks, by name.
    std::set<std::pair<QString, int>> markChangesHeard(const char* state = "showing") {
        std::set<std::pair<QString, int>> heard;
        for (const AtspiEvent& e : client_->events())
            if (e.kind == QLatin1String("object:state-changed:") + QLatin1String(state))
                if (const QString n = client_->name(e.source); n.endsWith(QLatin1String(" clipped")))
                    heard.insert({n, e.detail1});
        return heard;
    }

    // Where the object stands on the screen.
    QRect screenBox(const AtspiObject& object) { return client_->extents(object); }

    // The menu items that the reader heard take the focus, in order.
    std::vector<AtspiObject> rowsFocused() {
        std::vector<AtspiObject> rows;
        for (const AtspiEvent& e : client_->events())
            if (e.kind == QLatin1String("object:state-changed:focused") && e.detail1 == 1 &&
                client_->roleName(e.source).contains(QLatin1String("menu item")))
                rows.push_back(e.source);
        return rows;
    }

    // The menus (no rows, no menu bar) the reader heard show, in order.
    std::vector<AtspiObject> shownMenus() {
        std::vector<AtspiObject> menus;
        for (const AtspiEvent& e : client_->events())
            if (e.kind == QLatin1String("object:state-changed:showing") && e.detail1 == 1)
                if (const QString role = client_->roleName(e.source);
                    role.endsWith(QLatin1String("menu")) && role != QLatin1String("menu item"))
                    menus.push_back(e.source);
        return menus;
    }

    AtspiObject window_;
};

TEST_F(RgbOnBus, ClipMarksLitWhileAReaderRunsAreHeardAndALaterReaderReadsTheLitOnes) {
    ASSERT_TRUE(client_->press(control(*client_, "push button", QStringLiteral("Compare mode"))));
    ASSERT_FALSE(control(*client_, "push button", QStringLiteral("Convert mode")).isNull());

    // The reader there before, which has read no mark: no reader has heard
    // of them.
    ASSERT_TRUE(client_->listen({QStringLiteral("object:state-changed:")}, app_));
    // It hears the keys come to Space 1's R slider: the program tells it
    // what changes from then on.
    const AtspiObject slider = control(*client_, "slider", QStringLiteral("Space 1 R"));
    ASSERT_EQ(client_->call(slider, QStringLiteral("org.a11y.atspi.Component"), QStringLiteral("GrabFocus")).type(),
              QDBusMessage::ReplyMessage);
    ASSERT_TRUE(client_->waitFor([&] {
        for (const AtspiEvent& e : client_->events())
            if (e.kind == QLatin1String("object:state-changed:focused") && e.source == slider && e.detail1 == 1) return true;
        return false;
    }, 20s)) << "the reader never heard the focus";
    colour(128, 128, 128);  // inside both spaces: every mark dark
    client_->clearEvents();
    colour(0, 255, 0);
    const std::set<std::pair<QString, int>> lit = {{QStringLiteral("Space 2 R clipped"), 1},
                                                   {QStringLiteral("Space 2 B clipped"), 1}};
    EXPECT_TRUE(client_->waitFor([&] {
        const auto heard = markChangesHeard();
        return std::includes(heard.begin(), heard.end(), lit.begin(), lit.end());
    }, 20s)) << "the lighting of Space 2 R and B was never heard" << [&] {
        std::string all;
        for (const AtspiEvent& e : client_->events())
            all += " [" + e.kind.toStdString() + " " + client_->name(e.source).toStdString() + " " + std::to_string(e.detail1) + "]";
        for (const char* n : {"Space 2 R clipped", "Space 2 G clipped", "Space 2 B clipped"})
            all += " {" + std::string(n) + " " + std::to_string(litMarks(*client_).count(QLatin1String(n))) + "}";
        return all;
    }();

    // A reader started now reads the lit marks alone.
    AtspiClient later(*desktop_);
    ASSERT_TRUE(later.connected());
    EXPECT_EQ(litMarks(later), (std::set<QString>{QStringLiteral("Space 2 R clipped"), QStringLiteral("Space 2 B clipped")}));

    colour(128, 128, 128);  // inside both spaces
    const std::set<std::pair<QString, int>> dark = {{QStringLiteral("Space 2 R clipped"), 0},
                                                    {QStringLiteral("Space 2 B clipped"), 0}};
    EXPECT_TRUE(client_->waitFor([&] {
        const auto heard = markChangesHeard();
        return std::includes(heard.begin(), heard.end(), dark.begin(), dark.end());
    }, 20s)) << "their going dark was never heard";
    EXPECT_TRUE(litMarks(later).empty());
}

// Mended fault: a reader that had read a mark dark (its flat review of the
// window) kept it "not visible" once it lit, since only its showing was
// told, and never read it again. Its lighting and its darkening are told
// as showing and visible both.
TEST_F(RgbOnBus, AMarkAReaderReadDarkIsToldLitAndDarkAgainAsShowingAndVisible) {
    ASSERT_TRUE(client_->press(control(*client_, "push button", QStringLiteral("Compare mode"))));
    ASSERT_FALSE(control(*client_, "push button", QStringLiteral("Convert mode")).isNull());
    colour(128, 128, 128);  // inside both spaces: every mark dark
    const QString r = QStringLiteral("Space 2 R clipped"), b = QStringLiteral("Space 2 B clipped");
    // The reader reads the window as a review does: every mark, by its states.
    std::vector<AtspiObject> marks;
    ASSERT_TRUE(client_->waitFor([&] {
        marks = client_->find(window_, [&](const AtspiObject& o) { return client_->name(o).endsWith(QLatin1String(" clipped")); });
        return std::all_of(marks.begin(), marks.end(), [&](const AtspiObject& o) { return (client_->states(o) & (kShowing | kVisible)) == 0; }) &&
               std::count_if(marks.begin(), marks.end(), [&](const AtspiObject& o) { return client_->name(o) == r || client_->name(o) == b; }) == 2;
    }, 20s)) << "the marks were not all there and dark";
    ASSERT_TRUE(client_->listen({QStringLiteral("object:state-changed:")}, app_));
    const auto heardAll = [&](int lit) {
        return client_->waitFor([&] {
            for (const char* state : {"showing", "visible"}) {
                const auto heard = markChangesHeard(state);
                if (!heard.count({r, lit}) || !heard.count({b, lit})) return false;
            }
            return true;
        }, 20s);
    };
    const auto told = [&] {
        std::string all;
        for (const AtspiEvent& e : client_->events())
            all += " [" + e.kind.toStdString() + " " + client_->name(e.source).toStdString() + " " + std::to_string(e.detail1) + "]";
        return all;
    };
    colour(0, 255, 0);
    EXPECT_TRUE(heardAll(1)) << "Space 2 R and B lit, not told as showing and visible:" << told();
    for (const AtspiObject& o : marks)
        if (client_->name(o) == r || client_->name(o) == b)
            EXPECT_EQ(client_->states(o) & (kShowing | kVisible), kShowing | kVisible) << client_->name(o).toStdString();
    client_->clearEvents();
    colour(128, 128, 128);
    EXPECT_TRUE(heardAll(0)) << "their going dark not told as showing and visible:" << told();
}

// Mended fault: a box's menu opened by the Menu key or Shift+F10 showed
// with no row active, and a reader said nothing of it (where-am-I still
// named the box). Its first row takes the focus as it opens, and the reader
// hears it; a right-click's menu has no row active, as on the desktop, and
// Down comes to that first row.
TEST_F(RgbOnBus, AMenuOpenedByTheKeysTellsItsFirstRowAndOneByTheMouseNone) {
    SKIP_UNLESS_XDOTOOL();
    AtspiObject box;
    ASSERT_TRUE(client_->waitFor([&] {
        client_->find(window_, [&](const AtspiObject& o) {
            const QString n = client_->name(o);
            if (box.isNull() && n.startsWith(QLatin1String("Space 1 L*")) && n.endsWith(QLatin1String(" L*")) &&
                client_->roleName(o) == QLatin1String("text"))
                box = o;
            return false;
        }, [&](const AtspiObject&) { return box.isNull(); });
        return !box.isNull();
    }, 30s)) << "no Space 1 L* box";
    ASSERT_TRUE(client_->listen({QStringLiteral("object:state-changed:")}, app_));
    const auto keysOnBox = [&] {
        const QDBusMessage grab = client_->call(box, QStringLiteral("org.a11y.atspi.Component"), QStringLiteral("GrabFocus"));
        ASSERT_EQ(grab.type(), QDBusMessage::ReplyMessage) << grab.errorMessage().toStdString();
        ASSERT_TRUE(client_->waitFor([&] { return (client_->states(box) & kFocused) != 0; }, 20s)) << "the keys never came to the box";
    };
    // The first row of the menu that holds `row`.
    const auto firstRowOf = [&](const AtspiObject& row) {
        const std::vector<AtspiObject> rows = client_->children(client_->parent(row));
        return rows.empty() ? AtspiObject{} : rows.front();
    };
    for (const char* keys : {"Menu", "shift+F10"}) {
        SCOPED_TRACE(keys);
        ASSERT_NO_FATAL_FAILURE(keysOnBox());
        client_->clearEvents();
        ASSERT_TRUE(pressKeys(*desktop_, keys));
        ASSERT_TRUE(client_->waitFor([&] { return !rowsFocused().empty(); }, 20s)) << "no row of the menu was told";
        const AtspiObject told = rowsFocused().front();
        EXPECT_EQ(told, firstRowOf(told)) << "told " << client_->name(told).toStdString();
        EXPECT_FALSE(client_->name(told).isEmpty());
        ASSERT_TRUE(pressKeys(*desktop_, "Escape"));
        ASSERT_TRUE(client_->waitFor([&] { return (client_->states(box) & kFocused) != 0; }, 20s)) << "the keys never came back";
    }

    // A right-click: the menu shows, and Down is what tells its first row.
    ASSERT_NO_FATAL_FAILURE(keysOnBox());
    const QRect at = screenBox(box);
    ASSERT_FALSE(at.isEmpty());
    client_->clearEvents();
    ASSERT_EQ(std::system(("DISPLAY=" + desktop_->display() + " xdotool mousemove " + std::to_string(at.center().x()) +
                           " " + std::to_string(at.center().y()) + " click 3")
                              .c_str()),
              0);
    // A pop-up menu is no child of the application: it is found as it
    // tells its showing.
    AtspiObject menu;
    ASSERT_TRUE(client_->waitFor([&] {
        for (const AtspiObject& e : shownMenus()) menu = e;
        return !menu.isNull();
    }, 20s)) << "the right-click's menu never showed";
    const std::vector<AtspiObject> rows = client_->children(menu);
    ASSERT_FALSE(rows.empty());
    for (const AtspiObject& row : rows)
        EXPECT_EQ(client_->states(row) & (kFocused | kSelected), 0u) << client_->name(row).toStdString() << " active";
    EXPECT_TRUE(rowsFocused().empty()) << "a row was told under the pointer's menu";
    ASSERT_TRUE(pressKeys(*desktop_, "Down"));
    ASSERT_TRUE(client_->waitFor([&] { return !rowsFocused().empty(); }, 20s)) << "Down told no row";
    EXPECT_EQ(rowsFocused().front(), rows.front());
    ASSERT_TRUE(pressKeys(*desktop_, "Escape"));
    ASSERT_TRUE(client_->waitFor([&] { return (client_->states(menu) & kShowing) == 0; }, 20s)) << "the menu never closed";
}

TEST_F(RgbOnBus, ADeckNeighbourChosenWithTheKeysOnItTellsItsNewNameAsText) {
    SKIP_UNLESS_XDOTOOL();
    // Space 2 becomes a colour deck (CSS Named Colours, its pad shown) by its
    // menu, shown as a reader shows it (the press waits for the menu to
    // close: its answer is not awaited), its row chosen by the keys.
    const AtspiObject side = control(*client_, "button menu", QStringLiteral("Space #2"));
    ASSERT_FALSE(side.isNull());
    ASSERT_TRUE(client_->listen({QStringLiteral("object:state-changed:focused"), QStringLiteral("object:property-change:")},
                                app_));
    (void)client_->call(side, QStringLiteral("org.a11y.atspi.Action"), QStringLiteral("DoAction"), {0}, 1s);
    ASSERT_TRUE(client_->waitFor([&] {
        for (const AtspiEvent& e : client_->events())
            if (e.detail1 == 1 && client_->name(e.source) == QLatin1String("Space #2") &&
                client_->roleName(e.source).contains(QLatin1String("menu item")))
                return true;
        return false;
    }, 20s)) << "the menu's row never had the keys";
    ASSERT_TRUE(pressKeys(*desktop_, "Down Return"));
    std::optional<AtspiObject> lighter;
    ASSERT_TRUE(client_->waitFor([&] {
        for (const AtspiObject& o : client_->find(window_, [&](const AtspiObject& o) {
                 return client_->name(o).startsWith(QLatin1String("Space 2 lighter: ")) && (client_->states(o) & kShowing);
             }))
            lighter = o;
        return lighter.has_value();
    }, 30s)) << "no lighter neighbour on the pad";

    // The keys go to the neighbour as a person brings them there (from the
    // view's last radio button, Tab Tab: "more saturated", then "lighter"),
    // then Space chooses it.
    const AtspiObject list = control(*client_, "radio button", QStringLiteral("Space 2 List"));
    const QDBusMessage grab = client_->call(list, QStringLiteral("org.a11y.atspi.Component"), QStringLiteral("GrabFocus"));
    ASSERT_EQ(grab.type(), QDBusMessage::ReplyMessage) << grab.errorMessage().toStdString();
    ASSERT_TRUE(client_->waitFor([&] { return (client_->states(list) & kFocused) != 0; }, 20s)) << "the keys never came";
    ASSERT_TRUE(pressKeys(*desktop_, "Tab Tab"));
    ASSERT_TRUE(client_->waitFor([&] { return (client_->states(*lighter) & kFocused) != 0; }, 20s))
        << "the keys never came to the neighbour";
    const QString before = client_->name(*lighter);
    client_->clearEvents();
    ASSERT_TRUE(pressKeys(*desktop_, "space"));
    std::optional<AtspiEvent> renamed;
    EXPECT_TRUE(client_->waitFor([&] {
        for (const AtspiEvent& e : client_->events())
            if (e.kind == QLatin1String("object:property-change:accessible-name") && e.source == *lighter) renamed = e;
        return renamed && client_->name(*lighter) != before;
    }, 20s)) << "the neighbour's new name was never told";
    ASSERT_TRUE(renamed);
    EXPECT_EQ(renamed->any.typeId(), QMetaType::QString) << "the new name comes as text, not as a reference";
    EXPECT_EQ(renamed->any.toString(), client_->name(*lighter));
    EXPECT_TRUE(renamed->any.toString().startsWith(QLatin1String("Space 2 lighter: ")));
    // The chip chosen is said as the side's "Name:" shows it: the neighbour
    // with the keys is described by it (a reader speaks the new
    // description of the control with the keys).
    const QString chosen = QStringLiteral("Name: ") + before.mid(before.indexOf(QLatin1String(": ")) + 2);
    std::optional<AtspiEvent> described;
    EXPECT_TRUE(client_->waitFor([&] {
        for (const AtspiEvent& e : client_->events())
            if (e.kind == QLatin1String("object:property-change:accessible-description") && e.source == *lighter)
                described = e;
        return described.has_value();
    }, 20s)) << "the chip chosen was never told";
    ASSERT_TRUE(described);
    EXPECT_EQ(described->any.toString(), chosen);
}

// Mended fault: the sliders kept the framework's scroll-bar menu: the Menu
// key opened it with no row active, a reader silent; Shift+F10 opened
// nothing; "Bottom" chosen from it moved the slider outside the window's
// history and wiped the steps before it (Ctrl+Z: still 0). The kit's menu
// tells its first row, "Top", as it opens by either key, and Ctrl+Z undoes
// its row, then the key steps before it, one by one.
TEST_F(RgbOnBus, ASlidersMenuByTheKeysTellsItsFirstRowAndCtrlZUndoesItsRow) {
    SKIP_UNLESS_XDOTOOL();
    const AtspiObject slider = control(*client_, "slider", QStringLiteral("Space 1 G"));
    ASSERT_FALSE(slider.isNull());
    const auto figure = [&] {
        return client_->property(slider, QStringLiteral("org.a11y.atspi.Value"), QStringLiteral("CurrentValue")).toDouble();
    };
    const auto comesTo = [&](double expected) { return client_->waitFor([&] { return figure() == expected; }, 20s); };
    ASSERT_TRUE(client_->listen({QStringLiteral("object:state-changed:")}, app_));
    const QDBusMessage grab = client_->call(slider, QStringLiteral("org.a11y.atspi.Component"), QStringLiteral("GrabFocus"));
    ASSERT_EQ(grab.type(), QDBusMessage::ReplyMessage) << grab.errorMessage().toStdString();
    ASSERT_TRUE(client_->waitFor([&] { return (client_->states(slider) & kFocused) != 0; }, 20s)) << "the keys never came";
    ASSERT_TRUE(pressKeys(*desktop_, "Home"));
    ASSERT_TRUE(comesTo(255)) << figure();
    ASSERT_TRUE(pressKeys(*desktop_, "Page_Down Page_Down"));
    ASSERT_TRUE(comesTo(235)) << figure();

    for (const char* keys : {"shift+F10", "Menu"}) {
        SCOPED_TRACE(keys);
        client_->clearEvents();
        ASSERT_TRUE(pressKeys(*desktop_, keys));
        ASSERT_TRUE(client_->waitFor([&] { return !rowsFocused().empty(); }, 20s)) << "no row of the menu was told";
        const AtspiObject told = rowsFocused().front();
        EXPECT_EQ(client_->name(told), "Top");
        const std::vector<AtspiObject> rows = client_->children(client_->parent(told));
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(told, rows.front()) << "the first row";
        if (std::string(keys) == "Menu") break;  // its row is chosen below
        ASSERT_TRUE(pressKeys(*desktop_, "Escape"));
        ASSERT_TRUE(client_->waitFor([&] { return (client_->states(slider) & kFocused) != 0; }, 20s)) << "the keys never came back";
        EXPECT_EQ(figure(), 235) << "Escape changes nothing";
    }
    ASSERT_TRUE(pressKeys(*desktop_, "Down Return"));  // "Bottom"
    ASSERT_TRUE(comesTo(0)) << figure();
    ASSERT_TRUE(client_->waitFor([&] { return (client_->states(slider) & kFocused) != 0; }, 20s)) << "the keys never came back";
    for (const double before : {235.0, 245.0, 255.0}) {
        ASSERT_TRUE(pressKeys(*desktop_, "ctrl+z"));
        EXPECT_TRUE(comesTo(before)) << "Ctrl+Z gave " << figure() << ", not " << before;
    }
}

}  // namespace
