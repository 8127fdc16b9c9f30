// A pop-up's choice made by the keys alone, or by a click on the pop-up and
// one on a row of its list, in windows whose handler of the choice takes
// the keys off a box, enables or disables controls, hides them or lays the
// window out anew: the keys are then on the pop-up, so that Ctrl+Z undoes
// the choice and Ctrl+Shift+Z makes it again.
#include <QApplication>
#include <QScrollArea>
#include <functional>

#include "app/widgets/window_history.h"
#include "support/accessibility_on.h"
#include "support/bus_reader.h"
#include "support/focus_keys.h"
#include "support/popup_choice.h"
#include "tools/cri/cri_window.h"
#include "tools/density/density_window.h"
#include "tools/graph/graph_window.h"
#include "tools/munsell/munsell_window.h"
#include "tools/rgb/window1.h"
#include "walk/cri_outside.h"
#include "walk/walk_fixture.h"

using namespace AppTestSupport;
using namespace TestSupport;

namespace {

class PopupKeys : public WalkSupport::Walk {};

// A row of the pop-up by its text, chosen by the program before the person's turn.
void startOn(PopupMenu* p, const char* row) {
    for (int r = 0; r < p->ListCount(); ++r)
        if (p->List(r) == QLatin1String(row)) return p->setListIndex(r);
    ADD_FAILURE() << "no row " << row;
}

TEST_F(PopupKeys, AChoiceByTheKeysIsUndoneByTheKeys) {
    WindowHistory::installKeys();  // as the program starts
    guard_.stop();  // it would close the lists opened here
    const struct {
        const char* popup;
        std::function<PopupMenu*()> open;
        const char* from;
        const char* to;  // the next row down
    } cases[] = {
        {"custom space Gamma", [] {
             auto& d = CustomSpace::SpaceDefine::instance();
             d.show();
             return d.gammaSel;
         }, "simple 1.8", "simple 2.2"},
        {"custom space Primaries", [] {
             auto& d = CustomSpace::SpaceDefine::instance();
             d.show();
             return d.primariesSel;
         }, "Adobe (1998)", nullptr},
        {"custom space White", [] {
             auto& d = CustomSpace::SpaceDefine::instance();
             d.show();
             return d.illuminSel;
         }, nullptr, nullptr},
        {"Munsell hue family (the neutral one disables H and C)", [] {
             Munsell& m = Munsell::instance();
             m.show();
             return m.HueMenu;
         }, "RP", "N"},
        {"Density test (enables and disables its options)", [] {
             Density& d = Density::instance();
             d.show();
             return d.D_TestSel;
         }, nullptr, nullptr},
        {"Graph mode (hides and shows the input rows)", [] {
             Graph& g = Graph::instance();
             g.show();
             return g.Graph_modeSel;
         }, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popup);
        PopupMenu* p = c.open();
        if (c.from) startOn(p, c.from);
        else p->setListIndex(0);
        const int from = p->ListIndex();
        ASSERT_GE(from, 0);
        ASSERT_LT(from + 1, p->ListCount());
        if (c.to) ASSERT_EQ(p->List(from + 1), QLatin1String(c.to));
        ASSERT_TRUE(p->isEnabled());
        ASSERT_TRUE(giveKeys(*p));
        ASSERT_NO_FATAL_FAILURE(chooseByKeys(p, 1));
        EXPECT_EQ(QApplication::focusWidget(), p) << "the keys stay on the pop-up";
        windowKey(*p, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(p->ListIndex(), from) << "Ctrl+Z";
        EXPECT_EQ(QApplication::focusWidget(), p);
        windowKey(*p, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(p->ListIndex(), from + 1) << "Ctrl+Shift+Z";
        if (auto* d = CustomSpace::SpaceDefine::existing()) d->Cancel_Action();
        closeAllWindows();
    }
}

// The mouse from a box of the window that has the keys: a click on the
// pop-up (the dialog's pop-ups take no keys by a click), a click on a row.
TEST_F(PopupKeys, AChoiceByTheMouseIsUndoneByTheKeys) {
    WindowHistory::installKeys();
    guard_.stop();
    const auto spaceDialog = [](PopupMenu* CustomSpace::SpaceDefine::*popup) {
        return [popup]() -> std::pair<PopupMenu*, QWidget*> {
            auto& d = CustomSpace::SpaceDefine::instance();
            d.show();
            return {d.*popup, d.primaryInfo[0]};
        };
    };
    const struct {
        const char* popup;
        std::function<std::pair<PopupMenu*, QWidget*>()> open;  // the pop-up and the box with the keys
        const char* from;
        const char* to;  // the row chosen; null: the next one
        bool grows = false;  // the choice puts the window's content into a scroll area
    } cases[] = {
        {"custom space Gamma", spaceDialog(&CustomSpace::SpaceDefine::gammaSel), "simple 1.8", "simple 2.2"},
        {"custom space Primaries", spaceDialog(&CustomSpace::SpaceDefine::primariesSel), "Adobe (1998)", nullptr},
        {"custom space White", spaceDialog(&CustomSpace::SpaceDefine::illuminSel), "D50", nullptr},
        {"custom space Space", spaceDialog(&CustomSpace::SpaceDefine::spaceSel), "Adobe (1998)", nullptr},
        {"custom space Gamma display", spaceDialog(&CustomSpace::SpaceDefine::gammaDisplay), "Simple", nullptr},
        {"Munsell hue family (the neutral one disables H and C)", [] {
             Munsell& m = Munsell::instance();
             m.show();
             return std::pair<PopupMenu*, QWidget*>{m.HueMenu, m.RGBbox[0]};
         }, "RP", "N"},
        {"Density test (enables and disables its options)", [] {
             Density& d = Density::instance();
             d.show();
             return std::pair<PopupMenu*, QWidget*>{d.D_TestSel, nullptr};
         }, nullptr, nullptr},
        {"CRI's lower metric, 12 lamps (the window grows into a scroll area)", [this] {
             Screens::setOverride(std::vector<Screens::Screen>{{0, 0, 1440, 620}});  // too low for both panes
             CRI& w = CRI::instance();
             TestLamps::loadCriTables();
             w.show();
             std::vector<double> kelvins;
             for (int i = 0; i < 12; ++i) kelvins.push_back(2700 + 300 * i);
             WalkSupport::dropLamps(w, WalkSupport::writeLamps(dir.path() / "lamps.txt", kelvins, 1e-13));
             return std::pair<PopupMenu*, QWidget*>{w.MetricMenu[1], nullptr};
         }, "(hide 2nd metric)", "CQS (NIST Version 9.0.3)", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popup);
        const auto [p, box] = c.open();
        if (c.from) startOn(p, c.from);
        else p->setListIndex(0);
        const int from = p->ListIndex();
        ASSERT_GE(from, 0);
        const int to = c.to ? p->findText(QLatin1String(c.to)) : from + 1;  // the named row, else the next one
        ASSERT_GE(to, 0);
        ASSERT_LT(to, p->ListCount());
        ASSERT_FALSE(p->List(to).endsWith(QLatin1String("..."))) << "a row that opens a dialog";
        if (box) {
            ASSERT_TRUE(giveKeys(*box, Qt::MouseFocusReason));
        } else {
            ASSERT_TRUE(QTest::qWaitForWindowActive(p->window()));
            if (QWidget* f = p->window()->focusWidget()) f->clearFocus();
        }
        WindowHistory::of(p).programChange();  // the window as opened
        ASSERT_NO_FATAL_FAILURE(chooseRow(p, to));
        if (c.grows) EXPECT_NE(p->window()->findChild<QScrollArea*>(QStringLiteral("contentScroll")), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), p) << "the keys are on the pop-up";
        windowKey(*p, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(p->ListIndex(), from) << "Ctrl+Z";
        EXPECT_EQ(QApplication::focusWidget(), p);
        windowKey(*p, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(p->ListIndex(), to) << "Ctrl+Shift+Z";
        if (auto* d = CustomSpace::SpaceDefine::existing()) d->Cancel_Action();
        closeAllWindows();
    }
}

// A screen reader reads the pop-up, its list and every item at each key, as
// Orca does at each focus change; the person's arrows in the open list still
// choose, and Return takes the row arrowed to.
TEST_F(PopupKeys, AReaderReadingAtEveryKeyLeavesThePersonsArrowsInAnOpenList) {
    guard_.stop();  // it would close the lists opened here
    const TestSupport::AccessibilityOn on([](QAccessibleEvent*) {});
    const struct {
        const char* popup;
        std::function<PopupMenu*()> open;
    } cases[] = {
        {"RGB vs RGB Space 1 Values format", [] {
             Window1& w = Window1::instance();
             w.Show();
             return w.Sp1XYZlist;
         }},
        {"CRI Upper pane metric", [] {
             CRI& w = CRI::instance();
             w.show();
             return w.MetricMenu[0];
         }},
    };
    for (const auto& c : cases) {
        closeAllWindows();
        PopupMenu* p = c.open();
        ASSERT_TRUE(giveKeys(*p)) << c.popup;
        const int downs = std::min(2, p->ListCount() - 1 - p->ListIndex());
        ASSERT_GT(downs, 0) << c.popup << ": a row below the choice";
        const int from = p->ListIndex();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(p);
        windowKey(*p, Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView* list = p->view();
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible() && list->hasFocus(); }, 5000)) << c.popup;
        for (int i = 1; i <= downs; ++i) {
            windowKey(*p, Qt::Key_Down);
            readAsAReaderReads(face);
            EXPECT_EQ(list->currentIndex().row(), from + i) << c.popup << ": the row arrowed to, after the reader's read";
        }
        windowKey(*p, Qt::Key_Return);
        ASSERT_TRUE(activeAgainAfterPopup(*p)) << c.popup;
        EXPECT_EQ(p->ListIndex(), from + downs) << c.popup << ": Return takes the row arrowed to";
    }
}

}  // namespace
