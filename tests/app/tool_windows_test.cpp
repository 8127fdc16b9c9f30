#include <QWindow>
#include <functional>

#include "app/menu_items.h"
#include "app_fixture.h"
#include "fake_rgb_window.h"
#include "support/focus_keys.h"
#include "tools/cri/cri_window.h"
#include "tools/iso3664/iso3664_window.h"
#include "tools/rereradod/fc_window.h"

using namespace AppTestSupport;

namespace {

class ToolWindows : public AppTest {
protected:
    ToolWindow& open(int row) { return ToolTable::window(row); }
    ToolWindow& at(int row, int left, int top) {
        ToolWindow& w = open(row);
        w.setLeft(left);
        w.setTop(top);
        return w;
    }
};

// --- the cascade of a new tool window ---

TEST_F(ToolWindows, NewWindowStaysPutWithoutNeighboursAndRalStartsHigher) {
    ToolWindow& density = open(ToolTable::Density);
    const QRect start = density.geometry();
    density.close();  // hides it, it still pushes
    closeAllWindows();
    ToolWindow& again = open(ToolTable::Density);
    EXPECT_EQ(again.geometry().topLeft(), start.topLeft());
    closeAllWindows();
    ToolWindow& ral = open(ToolTable::RAL);
    // The RAL window is shorter; it starts 63 px above the default place.
    const int defaultTop = start.top() + (start.height() - ral.Height()) / 2;
    EXPECT_EQ(ral.Top(), defaultTop - 63);
}

TEST_F(ToolWindows, CascadeStepsAreStrictAndIndependent) {
    struct Case {
        int otherLeft, otherTop;
        int startLeft, startTop;
        int wantLeft, wantTop;
    };
    const Case cases[] = {
        {100, 500, 129, 100, 130, 100},  // 29 px apart in Left: one step right
        {100, 500, 130, 100, 130, 100},  // exactly 30: stays
        {500, 100, 100, 128, 100, 129},  // 28 px apart in Top: one step down
        {500, 100, 100, 129, 100, 129},  // exactly 29: stays
        {100, 300, 100, 100, 130, 100},  // same Left, 200 px lower: only Left moves
    };
    for (const Case& c : cases) {
        at(ToolTable::Density, c.otherLeft, c.otherTop);
        ToolWindow& graph = at(ToolTable::Graph, c.startLeft, c.startTop);
        top().SetToolPosition("Graph");
        EXPECT_EQ(graph.Left(), c.wantLeft) << c.startLeft << "," << c.startTop;
        EXPECT_EQ(graph.Top(), c.wantTop) << c.startLeft << "," << c.startTop;
    }
}

TEST_F(ToolWindows, CascadeResultDoesNotDependOnWindowOrderAndHiddenWindowsPush) {
    at(ToolTable::Munsell, 130, 129).Hide();
    at(ToolTable::Density, 100, 100);
    ToolWindow& graph = at(ToolTable::Graph, 100, 100);
    top().SetToolPosition("Graph");
    EXPECT_EQ(graph.geometry().topLeft(), QPoint(160, 158));
    // The launcher never pushes, and an unknown name moves nothing.
    top().setLeft(160);
    top().setTop(158);
    graph.setLeft(160);
    graph.setTop(158);
    top().SetToolPosition("Graph");
    top().SetToolPosition("Launcher");
    EXPECT_EQ(graph.geometry().topLeft(), QPoint(160, 158));
}

TEST_F(ToolWindows, OpenEventCascadesUnlessTheStartLayoutPlacesTheWindow) {
    at(ToolTable::Density, 0, 0);
    ToolWindow& graph = open(ToolTable::Graph);  // created at the default place
    ToolWindow& mi = open(ToolTable::MI);
    EXPECT_NE(mi.geometry().topLeft(), graph.geometry().topLeft());
    EXPECT_EQ(mi.Left(), graph.Left() + 30);
    EXPECT_EQ(mi.Top(), graph.Top() + 29);

    GlobalVariables::PrefOpenedWindows = ",Whiteness";
    ToolWindow& whiteness = open(ToolTable::Whiteness);
    EXPECT_EQ(whiteness.Left(), graph.Left()) << "listed: left for the start layout";
}

// --- the pressed-button protocol ---

TEST_F(ToolWindows, ToolsOpenShowsTheListedToolsLastInFront) {
    top().ToolsOpen("");
    top().ToolsOpen(",TopWindow");
    EXPECT_TRUE(pushed().empty());
    EXPECT_EQ(ToolTable::existing(ToolTable::Munsell), nullptr);

    top().ToolsOpen(",Munsell,CRI,Unknown,CRI");
    EXPECT_EQ(pushed(), std::vector<std::string>{"CRI"});
    EXPECT_EQ(GlobalVariables::frontmostTool(), "CRI");
    EXPECT_TRUE(ToolTable::existing(ToolTable::Munsell)->isVisible());
}

TEST_F(ToolWindows, ToolsCloseRecordsVisibleToolsBackToFrontAndHidesThem) {
    FakeRgbWindow::install();
    at(ToolTable::Munsell, 40, 120);
    at(ToolTable::CRI, 70, 149);
    at(ToolTable::Density, 300, 300).Hide();
    FakeRgbWindow& rgb = FakeRgbWindow::instance();
    rgb.Show();
    rgb.setLeft(-120);
    rgb.setTop(15);
    top().ToolsClose();
    using namespace GlobalVariables;
    EXPECT_EQ(PrefOpenedWindows, ",Munsell,CRI,Window1");
    EXPECT_EQ(PrefOpenWinLeft, ",40,70,-120");
    EXPECT_EQ(PrefOpenWinTop, ",120,149,15");
    EXPECT_TRUE(pushed().empty());
    EXPECT_FALSE(top().ToolbarMain->ToolButtonGraphics->enabled());
    EXPECT_FALSE(ToolTable::existing(ToolTable::CRI)->isVisible());

    // Bring to front: the same windows come back in the same order and places.
    top().ToolsOpen(PrefOpenedWindows);
    EXPECT_EQ(GlobalVariables::frontmostTool(), "RGB vs RGB");
    EXPECT_EQ(ToolTable::existing(ToolTable::Munsell)->Left(), 40);
    EXPECT_FALSE(ToolTable::existing(ToolTable::Density)->isVisible());

    // A second close right after the first finds nothing visible.
    top().ToolsClose();
    top().ToolsClose();
    EXPECT_EQ(PrefOpenedWindows, "");
    EXPECT_EQ(PrefOpenWinLeft, "");
}

TEST_F(ToolWindows, PushOffReleasesOthersAndStopsOtherTunes) {
    CRI& cri = static_cast<CRI&>(open(ToolTable::CRI));
    cri.CRI_TuneButton->setText("Stop tuning");
    top().toolButton(ToolTable::MI)->setPushed(true);
    top().ToolbarPushOff("CRI");
    EXPECT_EQ(cri.CRI_TuneButton->text(), "Stop tuning");
    EXPECT_EQ(pushed(), std::vector<std::string>{"CRI"});
    top().ToolbarPushOff("Density");
    EXPECT_EQ(cri.CRI_TuneButton->text(), "Tune");
    EXPECT_TRUE(pushed().empty());
    // A hidden tuning window is not touched; a never-opened one is not created.
    cri.CRI_TuneButton->setText("Stop tuning");
    cri.Hide();
    top().ToolbarPushOff("");
    EXPECT_EQ(cri.CRI_TuneButton->text(), "Stop tuning");
    EXPECT_EQ(ISO3664::existing(), nullptr);
}

TEST_F(ToolWindows, PushTopPressesTheToolInFrontByItsTitles) {
    top().Show();
    top().ToolbarPushTop();
    EXPECT_TRUE(pushed().empty());
    FC& fc = static_cast<FC&>(open(ToolTable::FC));
    top().toolButton(ToolTable::FC)->setPushed(false);
    fc.setWindowTitle("RereRadod (N.A., i1Pro 2 M2/UV-cut only!)");
    top().ToolbarPushTop();
    EXPECT_EQ(pushed(), std::vector<std::string>{"RereRadod"});
    top().toolButton(ToolTable::FC)->setPushed(false);
    fc.setWindowTitle("Something else");
    top().ToolbarPushTop();
    EXPECT_TRUE(pushed().empty());
}

TEST_F(ToolWindows, CloseBoxHidesUntilQuittingAndPressesTheToolInFront) {
    ToolWindow& munsell = open(ToolTable::Munsell);
    ToolWindow& graph = open(ToolTable::Graph);
    EXPECT_FALSE(graph.close());
    EXPECT_FALSE(graph.isVisible());
    EXPECT_FALSE(graph.isClosed());
    EXPECT_EQ(pushed(), std::vector<std::string>{"Munsell"});
    GlobalVariables::RealQuit = true;
    EXPECT_TRUE(munsell.close());
    EXPECT_TRUE(munsell.isClosed());
}

// --- Tools menu commands ---

TEST_F(ToolWindows, ToolsMenuTogglesByTheToolbarButton) {
    FakeRgbWindow::install();
    EXPECT_FALSE(app()._ToolsRGB_Action());
    EXPECT_FALSE(app()._ToolsCRI_Action());  // RGB in front, CRI created in front of it
    EXPECT_EQ(pushed(), std::vector<std::string>{"CRI"});
    FakeRgbWindow::instance().Show();
    EXPECT_FALSE(app()._ToolsCRI_Action());  // visible behind: brought forward
    EXPECT_EQ(GlobalVariables::frontmostTool(), "CRI");
    EXPECT_FALSE(app()._ToolsCRI_Action());  // in front: hidden
    EXPECT_FALSE(ToolTable::existing(ToolTable::CRI)->isVisible());
    EXPECT_EQ(pushed(), std::vector<std::string>{"RGB vs RGB"});
    EXPECT_TRUE(top().ToolbarMain->ToolButtonGraphics->enabled());
    app()._ToolsRGB_Action();
    EXPECT_FALSE(top().ToolbarMain->ToolButtonGraphics->enabled());
    EXPECT_TRUE(pushed().empty());
}

// Mended fault: on a desktop that refuses to raise a window on request
// (sway's default, and others that prevent focus stealing), a tool's button
// or its Tools menu item left the tool behind while the program counted it
// as the tool in front, so the next press hid a tool the person could not
// see. The tool in front is the one last active: a press for a tool left
// behind shows it again, and once the person has it in front a press hides it.
TEST_F(ToolWindows, APressNeverHidesAToolTheDesktopLeftBehind) {
    struct Road {
        const char* what;
        std::function<void()> press;
    };
    const Road roads[] = {
        {"the toolbar button", [this] { top().toolButton(ToolTable::CRI)->action()->trigger(); }},
        {"the Tools menu", [] { Menus::ToolsCRI()->trigger(); }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        closeAllWindows();
        ToolWindow& cri = open(ToolTable::CRI);
        ASSERT_TRUE(TestSupport::waitForActiveWindow(cri));
        ToolWindow& density = open(ToolTable::Density);
        ASSERT_TRUE(TestSupport::waitForActiveWindow(density));
        ASSERT_EQ(pushed(), std::vector<std::string>{"Density"});

        // From now on the desktop keeps CRI behind whatever the program asks.
        cri.windowHandle()->setFlag(Qt::WindowDoesNotAcceptFocus);
        road.press();
        processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &density) << "the desktop raised CRI";
        road.press();
        EXPECT_TRUE(cri.isVisible()) << "a tool the person cannot see was hidden";
        EXPECT_EQ(pushed(), std::vector<std::string>{"CRI"});

        cri.windowHandle()->setFlag(Qt::WindowDoesNotAcceptFocus, false);
        cri.activateWindow();
        ASSERT_TRUE(TestSupport::waitForActiveWindow(cri));
        road.press();
        EXPECT_FALSE(cri.isVisible()) << "the tool in front was not hidden";
        EXPECT_EQ(pushed(), std::vector<std::string>{"Density"});
    }
}

TEST_F(ToolWindows, OpenAllKeepsExistingOrderAndPutsANewRgbWindowFirst) {
    FakeRgbWindow::install();
    at(ToolTable::Graph, 300, 300);
    at(ToolTable::Density, 330, 329).Hide();
    app()._ToolsOpenAll_Action();
    std::vector<std::string> order;  // back to front
    const auto windows = WindowRegistry::instance().windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (auto* t = dynamic_cast<ToolWindow*>(*it)) order.push_back(t->tool().token);
    EXPECT_EQ(order, (std::vector<std::string>{"Window1", "Graph", "Density", "Munsell", "CRI", "FC", "ISO3664", "MI",
                                               "Whiteness", "RAL"}));
    EXPECT_EQ(pushed(), std::vector<std::string>{"RAL Design"});
    EXPECT_EQ(ToolTable::existing(ToolTable::Graph)->Left(), 300);
    EXPECT_EQ(GlobalVariables::PrefOpenedWindows, "") << "not stored";
}

TEST_F(ToolWindows, CloseAllThenBringToFrontShowsNothing) {
    open(ToolTable::MI);
    app()._ToolsCloseAll_Action();
    EXPECT_EQ(GlobalVariables::PrefOpenedWindows, ",MI");
    app()._ToolsBringToFront_Action();
    EXPECT_FALSE(ToolTable::existing(ToolTable::MI)->isVisible()) << "a hidden tool is never shown";
    EXPECT_EQ(GlobalVariables::PrefOpenedWindows, "");
}

}  // namespace
