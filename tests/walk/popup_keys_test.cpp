// A pop-up's choice made and undone by the keys alone, in windows whose
// handler of the choice takes the keys off a box, enables or disables
// controls, or hides them: the keys stay on the pop-up, so that Ctrl+Z
// undoes the choice and Ctrl+Shift+Z makes it again.
#include <QApplication>
#include <functional>

#include "app/widgets/window_history.h"
#include "support/focus_keys.h"
#include "support/popup_choice.h"
#include "tools/density/density_window.h"
#include "tools/graph/graph_window.h"
#include "tools/munsell/munsell_window.h"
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

}  // namespace
