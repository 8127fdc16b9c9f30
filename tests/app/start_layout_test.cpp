#include <QMenuBar>
#include <qpa/qwindowsysteminterface.h>

#include "app/position_text.h"
#include "app_fixture.h"
#include "fake_rgb_window.h"

using namespace AppTestSupport;

namespace {

class StartLayout : public AppTest {
protected:
    void lists(const char* ids, const char* lefts, const char* tops) {
        GlobalVariables::PrefOpenedWindows = ids;
        GlobalVariables::PrefOpenWinLeft = lefts;
        GlobalVariables::PrefOpenWinTop = tops;
    }
    // Counts the arrangements by the launcher's move to (10, height + 42).
    bool arranged() { return top().Left() == 10 && top().Top() == top().Height() + 42; }
    void placeLauncher() {
        top().setLeft(500);
        top().setTop(500);
    }
    // On X11 the window manager frames a window only after it is shown:
    // a shown window's frame is reported once framed is set. A title bar
    // of 18 over a border of 2: the border as wide as the one of the
    // offscreen platform, which keeps its own frame on the screen.
    void reportFramesOnceFramed() {
        Screens::setFrameReport([this](const QWidget& w) -> std::optional<QMargins> {
            if (framed && w.isVisible()) return frame;
            return std::nullopt;
        });
    }
    const QMargins frame{2, 20, 2, 2};
    bool framed = false;
};

TEST_F(StartLayout, EmptyListsOpenNothingAndLeaveTheLauncher) {
    placeLauncher();
    top().ProgramStartLayout();
    EXPECT_EQ(WindowRegistry::instance().count(), 1);
    EXPECT_EQ(top().geometry().topLeft(), QPoint(500, 500));
}

TEST_F(StartLayout, ReopensTheListedWindowsAtTheirPlaces) {
    FakeRgbWindow::install();
    lists(",Munsell,Window1,TopWindow", ",240,10,10", ",250,200,106");
    top().ProgramStartLayout();
    ToolWindow* munsell = ToolTable::existing(ToolTable::Munsell);
    ToolWindow* rgb = ToolTable::existing(ToolTable::RGB);
    ASSERT_TRUE(munsell && rgb);
    EXPECT_EQ(munsell->geometry().topLeft(), QPoint(240, 250));
    EXPECT_EQ(rgb->geometry().topLeft(), QPoint(10, 200));
    EXPECT_TRUE(top().ToolbarMain->ToolButtonRGB->pushed());
    EXPECT_TRUE(top().ToolbarMain->ToolButtonGraphics->enabled());
    EXPECT_EQ(top().geometry().topLeft(), QPoint(10, 114)) << "106 is not greater than 113";
    EXPECT_EQ(GlobalVariables::frontmostTool(), "RGB vs RGB") << "the old stacking order";
    EXPECT_EQ(GlobalVariables::PrefOpenedWindows, ",Munsell,Window1,TopWindow") << "the lists stay";
}

// Mended fault: the saved places were checked by their top-left corners
// alone, so a window whose saved place reached past the screen was only
// pushed into a corner. A saved place fits when the window's whole frame
// does; where one does not, all windows are arranged afresh.
TEST_F(StartLayout, AWindowReachingPastTheScreenHasAllWindowsArrangedAfresh) {
    // The 1440 x 875 screen: Graph's saved place would put its lower rows below it.
    placeLauncher();
    lists(",Graph", ",1000", ",600");
    top().ProgramStartLayout();
    const ToolWindow* graph = ToolTable::existing(ToolTable::Graph);
    ASSERT_TRUE(graph);
    EXPECT_TRUE(arranged());
    EXPECT_EQ(graph->geometry().topLeft(), QPoint(10, top().Height() + 138));
    EXPECT_TRUE(QRect(0, 0, 1440, 875).contains(graph->frameGeometry()));
    EXPECT_EQ(graph->size(), graph->design().content + QSize(0, graph->menuBar()->sizeHint().height()))
        << "the size stays";
    EXPECT_FALSE(graph->scrollArea());
}

// Mended fault: the launcher opened at its saved place whatever the screen,
// so after a quit on a larger screen its last buttons and its title bar's
// buttons lay off a smaller one. The launcher's whole frame counts as a tool
// window's does, also when the window manager frames it after the show.
TEST_F(StartLayout, TheLauncherOpensWithItsWholeFrameOnTheScreen) {
    reportFramesOnceFramed();
    struct Case {
        const char* what;
        QSize screen;
        const char* lefts;
        const char* tops;
        bool arranges;
    };
    const Case cases[] = {
        // Quit on 1920 x 1080, started on 1024 x 600.
        {"on a smaller screen", {1024, 600}, ",700,500", ",300,470", true},
        // Its client fits at the saved place, its left border only once framed.
        {"framed after the show", {1440, 875}, ",100,0", ",200,114", false},
    };
    for (const Case& c : cases) {
        framed = false;
        Screens::setOverride(std::vector<Screens::Screen>{{0, 0, c.screen.width(), c.screen.height()}});
        lists(",Graph,TopWindow", c.lefts, c.tops);
        top().ProgramStartLayout();
        top().Show();  // as the splash does after the start layout
        EXPECT_EQ(arranged(), c.arranges) << c.what;
        framed = true;
        processEvents();
        const QRect area(QPoint(0, 0), c.screen);
        EXPECT_TRUE(area.contains(top().geometry().marginsAdded(frame))) << c.what;
        ASSERT_TRUE(ToolTable::existing(ToolTable::Graph));
        EXPECT_TRUE(area.contains(ToolTable::existing(ToolTable::Graph)->geometry().marginsAdded(frame))) << c.what;
        if (!c.arranges) {
            EXPECT_EQ(top().geometry().topLeft(), QPoint(2, 114)) << "moved only as far as it needs";
        }
        closeAllWindows();
    }
}

// On X11 the window manager frames a window only after it is shown: a
// window reopened without a saved place (after an unclean end) is fitted
// again once its frame is reported, so that its title bar is on the screen.
TEST_F(StartLayout, AWindowReopenedWithoutAPlaceHasItsWholeFrameOnTheScreen) {
    reportFramesOnceFramed();
    lists(",Window1", "", "");
    top().ProgramStartLayout();
    ToolWindow* rgb = ToolTable::existing(ToolTable::RGB);
    ASSERT_TRUE(rgb);
    framed = true;
    processEvents();
    EXPECT_EQ(rgb->geometry().marginsAdded(frame).topLeft(), QPoint(0, 0)) << "moved only as far as it needs";
    EXPECT_TRUE(QRect(0, 0, 1440, 875).contains(rgb->geometry().marginsAdded(frame)));
}

TEST_F(StartLayout, LauncherRules) {
    struct Case {
        const char* left;
        const char* top;
        QPoint want;
    };
    const Case cases[] = {{"-886", "113", {10, 114}}, {"-885", "114", {-885, 114}}, {"300", "115", {300, 115}}};
    // A screen to the left as well, so that every one of these places lies on it.
    Screens::setOverride(std::vector<Screens::Screen>{{-2000, 0, 4000, 1200}});
    for (const Case& c : cases) {
        lists(",Graph,TopWindow", (std::string(",100,") + c.left).c_str(), (std::string(",100,") + c.top).c_str());
        top().ProgramStartLayout();
        EXPECT_EQ(top().geometry().topLeft(), c.want) << c.left << "," << c.top;
    }
    // The launcher's entry alone is skipped, but its place still counts in the tests.
    Screens::setOverride(std::vector<Screens::Screen>{{0, 0, 1440, 875}});
    placeLauncher();
    lists(",TopWindow", ",1400", ",900");
    top().ProgramStartLayout();
    EXPECT_TRUE(arranged());
}

TEST_F(StartLayout, PositionFieldsAreReadAsLeadingNumbers) {
    // A screen around the origin: no place is moved onto it.
    Screens::setOverride(std::vector<Screens::Screen>{{-1000, -1000, 3000, 3000}});
    lists(",Munsell,CRI,Nobody,Graph,MI", ",120.9,-120.9,50,abc", ",12x,,7");
    top().ProgramStartLayout();
    EXPECT_EQ(ToolTable::existing(ToolTable::Munsell)->geometry().topLeft(), QPoint(120, 12));
    EXPECT_EQ(ToolTable::existing(ToolTable::CRI)->geometry().topLeft(), QPoint(-120, 0));
    EXPECT_EQ(ToolTable::existing(ToolTable::Graph)->geometry().topLeft(), QPoint(0, 0)) << "letters count as 0";
    EXPECT_EQ(ToolTable::existing(ToolTable::MI)->geometry().topLeft(), QPoint(0, 0)) << "missing fields count as 0";
}

TEST_F(StartLayout, RightAndBottomThresholds) {
    struct Case {
        const char* left;
        const char* top;
        bool arranges;
    };
    // One screen at Left 0, 1440 x 875 available; an identifier outside the
    // table, whose place counts in the tests without a window to fit.
    const Case cases[] = {{"1390", "875", false}, {"1391", "0", true}, {"0", "876", true}};
    for (const Case& c : cases) {
        placeLauncher();
        lists(",Nobody", (std::string(",") + c.left).c_str(), (std::string(",") + c.top).c_str());
        top().ProgramStartLayout();
        EXPECT_EQ(arranged(), c.arranges) << c.left << "," << c.top;
    }
}

TEST_F(StartLayout, TwoScreens) {
    // The second screen to the right: its right edge decides.
    Screens::setOverride(std::vector<Screens::Screen>{{0, 0, 1440, 875}, {1440, 0, 1920, 1200}});
    placeLauncher();
    lists(",Graph", ",3000", ",1000");
    top().ProgramStartLayout();
    EXPECT_TRUE(arranged()) << "1000 fits the second screen but not the main one";
    placeLauncher();
    lists(",Graph", ",2700", ",600");
    top().ProgramStartLayout();
    EXPECT_FALSE(arranged()) << "Graph's whole frame lies on the second screen";
    // The second screen to the left: negative places never trigger.
    Screens::setOverride(std::vector<Screens::Screen>{{0, 0, 1440, 875}, {-1920, 0, 1920, 1200}});
    placeLauncher();
    lists(",Graph", ",-1800", ",100");
    top().ProgramStartLayout();
    EXPECT_FALSE(arranged());
}

// A saved position beyond the integer range used to be converted with
// undefined behaviour; it is clamped and still counts as off the screen.
TEST_F(StartLayout, HugePositionsAreClamped) {
    EXPECT_EQ(PositionText::toPosition("99999999999999999999"), PositionText::kLimit);
    EXPECT_EQ(PositionText::toPosition("-1e300"), -PositionText::kLimit);
    EXPECT_EQ(PositionText::toPosition("1e999"), PositionText::kLimit);
    EXPECT_EQ(PositionText::toPosition(" 42px"), 42);
    EXPECT_EQ(PositionText::toPosition("-"), 0);
    EXPECT_EQ(PositionText::toPosition("."), 0);
    placeLauncher();
    lists(",Graph", ",99999999999999999999", ",-99999999999999999999");
    top().ProgramStartLayout();
    EXPECT_TRUE(arranged());
    EXPECT_EQ(ToolTable::existing(ToolTable::Graph)->geometry().topLeft(), QPoint(10, top().Height() + 138));
}

// Mended fault: on X11 the window manager answers the start layout's moves
// after a while, and may first report the place a window had at its show.
// A quit in between (a signal just after the splash) recorded that place,
// so the next start opened the window elsewhere than it was left.
TEST_F(StartLayout, AQuitBeforeTheWindowManagerAnsweredRecordsThePlacesAsked) {
    Screens::setOverride(std::vector<Screens::Screen>{{0, 0, 2560, 1440}});  // every saved place fits
    // The offscreen platform answers a move at once; the window manager's
    // answers are held back instead until the quit, as on X11.
    struct HoldMoves : QObject {
        bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::Move; }
    } holdMoves;
    qApp->installEventFilter(&holdMoves);
    lists(",Munsell,Graph,TopWindow", ",240,300,600", ",250,200,900");
    top().ProgramStartLayout();
    top().Show();
    qApp->removeEventFilter(&holdMoves);
    ToolWindow* munsell = ToolTable::existing(ToolTable::Munsell);
    ASSERT_TRUE(munsell && munsell->windowHandle());
    ASSERT_EQ(munsell->geometry().topLeft(), QPoint(240, 250));
    // The window manager's late report of the place of the show.
    auto report = [&](QPoint at) {
        QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
            munsell->windowHandle(), QRect(at, munsell->windowHandle()->geometry().size()));
    };
    report(QPoint(405, 233));
    ASSERT_EQ(munsell->geometry().topLeft(), QPoint(405, 233)) << "the stale report reached the window";
    top().recordForQuit();
    EXPECT_EQ(GlobalVariables::PrefOpenedWindows, ",Munsell,Graph,TopWindow");
    EXPECT_EQ(GlobalVariables::PrefOpenWinLeft.substr(0, 9), ",240,300,");
    EXPECT_EQ(GlobalVariables::PrefOpenWinTop.substr(0, 9), ",250,200,");
    // Once reported at the asked place, a later move is the person's own.
    report(QPoint(240, 250));
    report(QPoint(320, 260));
    top().recordForQuit();
    EXPECT_EQ(GlobalVariables::PrefOpenWinLeft.substr(0, 9), ",320,300,");
    EXPECT_EQ(GlobalVariables::PrefOpenWinTop.substr(0, 9), ",260,200,");
}

}  // namespace
