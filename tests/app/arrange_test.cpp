#include "app_fixture.h"
#include "fake_rgb_window.h"

using namespace AppTestSupport;

namespace {

class Arrange : public AppTest {};

TEST_F(Arrange, CascadesTheVisibleToolsBelowTheLauncher) {
    FakeRgbWindow::install();
    app()._ToolsOpenAll_Action();
    ToolTable::window(ToolTable::Density).Hide();
    GlobalVariables::PrefOpenWinLeft = ",1";
    GlobalVariables::PrefOpenWinTop = ",2";
    App::ArrangeAllWindows();
    const int h = top().Height();
    EXPECT_EQ(top().geometry().topLeft(), QPoint(10, h + 42));
    struct Want {
        int row;
        int step;
    };
    const Want order[] = {{ToolTable::RGB, 0},   {ToolTable::Munsell, 1}, {ToolTable::CRI, 2},
                          {ToolTable::FC, 3},    {ToolTable::Graph, 4},   {ToolTable::ISO3664, 5},
                          {ToolTable::MI, 6},    {ToolTable::Whiteness, 7}, {ToolTable::RAL, 8}};
    // The cascade's places, but a window whose frame would reach below the
    // 1440 x 875 screen moves up only as far as it needs.
    for (const Want& w : order) {
        const ToolWindow* t = ToolTable::existing(w.row);
        const int frameBelow = t->frameGeometry().bottom() - t->geometry().bottom();
        const int top = std::min(h + 138 + 29 * w.step, 874 - frameBelow - t->Height() + 1);
        EXPECT_EQ(t->geometry().topLeft(), QPoint(10 + 30 * w.step, top)) << ToolTable::rows()[w.row].token;
        EXPECT_FALSE(t->scrollArea()) << ToolTable::rows()[w.row].token;
    }
    EXPECT_FALSE(ToolTable::existing(ToolTable::Density)->isVisible()) << "a hidden tool stays hidden";
    EXPECT_EQ(GlobalVariables::frontmostTool(), "RAL Design");
    EXPECT_EQ(pushed(), std::vector<std::string>{"RAL Design"});
    EXPECT_EQ(GlobalVariables::PrefOpenedWindows.find("Density"), std::string::npos);
    EXPECT_EQ(GlobalVariables::PrefOpenWinLeft, ",1") << "the position lists stay";
    EXPECT_EQ(GlobalVariables::PrefOpenWinTop, ",2");

    // A second arrangement changes nothing.
    std::vector<QRect> before;
    for (QWidget* w : WindowRegistry::instance().windows()) before.push_back(w->geometry());
    App::ArrangeAllWindows();
    std::vector<QRect> after;
    for (QWidget* w : WindowRegistry::instance().windows()) after.push_back(w->geometry());
    std::sort(before.begin(), before.end(), [](QRect a, QRect b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); });
    std::sort(after.begin(), after.end(), [](QRect a, QRect b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); });
    EXPECT_EQ(before, after);
}

TEST_F(Arrange, WithoutVisibleToolsOnlyTheLauncherMoves) {
    ToolTable::window(ToolTable::Graph).Hide();
    GlobalVariables::PrefOpenedWindows = ",Graph";
    App::ArrangeAllWindows();
    EXPECT_EQ(GlobalVariables::PrefOpenedWindows, "");
    EXPECT_EQ(top().geometry().topLeft(), QPoint(10, top().Height() + 42));
    ToolTable::window(ToolTable::MI);  // first of the fixed order when RGB vs RGB is hidden
    App::ArrangeAllWindows();
    EXPECT_EQ(ToolTable::existing(ToolTable::MI)->geometry().topLeft(), QPoint(10, top().Height() + 138));
}

TEST_F(Arrange, FitsTheRgbWindowToTheMainScreen) {
    FakeRgbWindow::install();
    FakeRgbWindow& rgb = FakeRgbWindow::instance();
    rgb.Show();
    const int h = top().Height();
    const int minW = rgb.MinWidth(), minH = rgb.MinHeight();
    const int frame = rgb.frameGeometry().width() - rgb.Width();
    struct Case {
        int screenW, screenH;
        int width, height;  // before
        int wantW, wantH;
    };
    const Case cases[] = {
        {minW + 10, 2000, 1200, 900, minW, 900},                     // too narrow: the minimum width
        {1600, 2000, 1100, 900, 1032, 900},                          // wide screen: at most 1032
        {1600, 2000, 900, 900, 900, 900},                            // narrower than 1032 stays
        {1032 + 18, 2000, 1044, 900, 1044, 900},                     // within the range: kept, even if wider
        {1032 + 18, 2000, 1100, 900, 1032 + 18 - frame, 900},        // wider than the screen: the screen's width
        {1600, 800 + h + 190, 900, 900, 900, 800},                   // the height fitted to the screen
        {1600, minH - 5 + h + 190, 900, 900, 900, minH},             // below the minimum: the minimum
    };
    for (const Case& c : cases) {
        Screens::setOverride(std::vector<Screens::Screen>{{0, 0, c.screenW, c.screenH}});
        rgb.setWidth(c.width);
        rgb.setHeight(c.height);
        App::ArrangeAllWindows();
        EXPECT_EQ(rgb.Width(), c.wantW) << c.screenW << "x" << c.screenH;
        EXPECT_EQ(rgb.Height(), c.wantH) << c.screenW << "x" << c.screenH;
    }
}

}  // namespace
