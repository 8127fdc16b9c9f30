#include <QCloseEvent>

#include "app/end_requests.h"
#include "app/menu_items.h"
#include "app_fixture.h"
#include "state/prefs/preferences_file.h"

using namespace AppTestSupport;

namespace {

class QuitRoad : public AppTest {
protected:
    std::filesystem::path prefsFile() const { return dir.path() / "data" / "Orvanel" / "data8.kzp"; }
    Messages::Answer button(int b) {
        Messages::Answer a;
        a.button = b;
        return a;
    }
};

TEST_F(QuitRoad, LauncherAloneQuitsWithoutAQuestionAndSaves) {
    top().Show();
    GlobalVariables::PrefOpenedWindows = ",Graph";
    EXPECT_TRUE(app()._FileQuit_Action());
    EXPECT_TRUE(messages.requests().empty());
    EXPECT_FALSE(TopWindow::exists());
    EXPECT_FALSE(GlobalVariables::RealQuit) << "no question, no recording";
    EXPECT_EQ(GlobalVariables::PrefOpenedWindows, ",Graph");
    ASSERT_TRUE(std::filesystem::exists(prefsFile()));
    EXPECT_NE(readFile(prefsFile()).find("PrefOpenedWindows: \",Graph\""), std::string::npos);
}

TEST_F(QuitRoad, CancelLeavesEverythingAsItWas) {
    top().Show();
    ToolTable::window(ToolTable::Graph).Hide();  // a hidden tool window still asks
    messages.queue(button(1));
    EXPECT_TRUE(app()._FileQuit_Action());
    ASSERT_EQ(messages.requests().size(), 1u);
    const Messages::Request& q = messages.requests()[0];
    EXPECT_EQ(q.text, "Do you really want to close the program?");
    EXPECT_EQ(q.detail, "Tool data will not be saved automatically!");
    EXPECT_EQ(q.buttons, (std::vector<std::string>{"Quit", "Cancel"}));
    EXPECT_EQ(q.title, "Velquor");
    EXPECT_EQ(beeps(), 1);
    EXPECT_TRUE(TopWindow::exists());
    EXPECT_FALSE(GlobalVariables::RealQuit);
    EXPECT_NE(ToolTable::existing(ToolTable::Graph), nullptr);
    EXPECT_FALSE(std::filesystem::exists(prefsFile()));
}

TEST_F(QuitRoad, QuitRecordsTheToolsAndTheLauncherThenClosesAll) {
    top().Show();
    top().setLeft(10);
    top().setTop(106);
    ToolWindow& munsell = ToolTable::window(ToolTable::Munsell);
    munsell.setLeft(240);
    munsell.setTop(300);
    ToolTable::window(ToolTable::CRI).Hide();
    ToolWindow& mi = ToolTable::window(ToolTable::MI);
    mi.setLeft(270);
    mi.setTop(329);
    messages.queue(button(0));
    top().close();
    processEvents();
    using namespace GlobalVariables;
    EXPECT_TRUE(RealQuit);
    EXPECT_EQ(PrefOpenedWindows, ",Munsell,MI,TopWindow");
    EXPECT_EQ(PrefOpenWinLeft, ",240,270,10");
    EXPECT_EQ(PrefOpenWinTop, ",300,329,106");
    EXPECT_EQ(WindowRegistry::instance().count(), 0);
    EXPECT_FALSE(TopWindow::exists());
    for (int row = 0; row < ToolTable::kTools; ++row) EXPECT_EQ(ToolTable::existing(row), nullptr);
    EXPECT_NE(readFile(prefsFile()).find("PrefOpenWinLeft: \",240,270,10\""), std::string::npos);
}

// Mended fault: a home used on Wayland, which tells no window's place (Qt
// reports each window at its screen's corner), recorded every open window
// at 0,0, so the next start of that home on X opened all tool windows on top
// of each other at the top-left corner. Where no place is told, the quit and
// the save without the display keep the places the record had, the
// launcher's too; a tool first opened in the session takes a new window's
// place, centred on the main screen.
TEST_F(QuitRoad, WhereNoPlaceIsToldThePlacesSavedBeforeAreKept) {
    struct PlacesNotTold {
        PlacesNotTold() { Screens::setPlacesTold(false); }
        ~PlacesNotTold() { Screens::setPlacesTold(std::nullopt); }
    } wayland;
    struct Road {
        const char* what;
        void (*end)(TopWindow&);
    };
    const Road roads[] = {
        {"the quit", [](TopWindow& top) { top.close(); }},
        {"the save without the display", [](TopWindow&) { EndRequests::saveWithoutDisplay(); }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        closeAllWindows();
        using namespace GlobalVariables;
        PrefOpenedWindows = ",Munsell,CRI,TopWindow";
        PrefOpenWinLeft = ",240,270,10";
        PrefOpenWinTop = ",300,329,106";
        top().ProgramStartLayout();
        top().Show();
        ToolWindow& density = ToolTable::window(ToolTable::Density);  // new in this session
        const QPoint centred((1440 - density.width()) / 2, (875 - density.height()) / 2);
        for (QWidget* w : WindowRegistry::instance().windows()) w->setGeometry(QRect(QPoint(0, 0), w->size()));
        messages.queue(button(0));
        road.end(top());
        processEvents();
        EXPECT_EQ(PrefOpenedWindows, ",Munsell,CRI,Density,TopWindow");
        EXPECT_EQ(PrefOpenWinLeft, ",240,270," + std::to_string(centred.x()) + ",10");
        EXPECT_EQ(PrefOpenWinTop, ",300,329," + std::to_string(centred.y()) + ",106");
    }
}

// The quit road used to record the position of whatever window stood first
// after closing the others; a window that refuses to close is such a case.
TEST_F(QuitRoad, RecordsTheLaunchersOwnPosition) {
    class Stubborn : public QWidget {
    protected:
        void closeEvent(QCloseEvent* e) override { e->ignore(); }
    };
    top().Show();
    top().setLeft(33);
    top().setTop(144);
    Stubborn stubborn;
    stubborn.setGeometry(600, 500, 100, 100);
    stubborn.show();
    processEvents();
    ASSERT_EQ(WindowRegistry::instance().at(0), &stubborn);
    messages.queue(button(0));
    top().close();
    EXPECT_EQ(GlobalVariables::PrefOpenWinLeft, ",33");
    EXPECT_EQ(GlobalVariables::PrefOpenWinTop, ",144");
    WindowRegistry::instance().remove(&stubborn);
}

TEST_F(QuitRoad, SaveFailureWarnsAndStillQuits) {
    writeFile(dir.path() / "data", "a file where the data folder should be");
    top().Show();
    EXPECT_TRUE(top().close());
    const auto texts = messages.texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "WARNING: Preferences could not be saved.");
    EXPECT_EQ(messages.requests().back().buttons, std::vector<std::string>{"OK"});
    EXPECT_FALSE(TopWindow::exists());
}

// Mended fault: the quit wrote the session's settings over a preferences
// file that the start could not read. It now says so once, without the
// warning of a failed save, and leaves the file as it was.
TEST_F(QuitRoad, AfterAFileThatCouldNotBeReadItSaysOnceThatNothingIsKept) {
    std::filesystem::create_directories(prefsFile() / "keep");  // there, and root cannot read it either
    ASSERT_FALSE(Prefs::loadTXT());
    const std::size_t atStart = messages.texts().size();
    top().Show();
    EXPECT_TRUE(top().close());
    const auto texts = messages.texts();
    ASSERT_EQ(texts.size(), atStart + 1);
    EXPECT_EQ(texts.back().rfind("WARNING: This session's changes to the preferences are not kept: the preferences "
                                 "file \"" + prefsFile().string() + "\"", 0),
              0u)
        << texts.back();
    EXPECT_EQ(beeps(), 0);
    EXPECT_FALSE(TopWindow::exists());
    EXPECT_TRUE(std::filesystem::exists(prefsFile() / "keep"));
}

TEST_F(QuitRoad, AfterAFatalStartErrorItOnlyClosesAndReleases) {
    top().Show();
    ToolTable::window(ToolTable::Graph);
    GlobalVariables::RealQuit = true;
    EXPECT_TRUE(top().close());
    processEvents();
    EXPECT_TRUE(messages.requests().empty());
    EXPECT_FALSE(std::filesystem::exists(prefsFile()));
    EXPECT_EQ(ToolTable::existing(ToolTable::Graph), nullptr);
}

TEST_F(QuitRoad, MinimiseHidesAndRestoreBringsBackTheTools) {
    top().Show();
    ToolWindow& graph = ToolTable::window(ToolTable::Graph);
    graph.setLeft(123);
    top().setWindowState(Qt::WindowMinimized);
    processEvents();
    EXPECT_FALSE(graph.isVisible());
    EXPECT_EQ(GlobalVariables::PrefOpenedWindows, ",Graph");
    EXPECT_TRUE(pushed().empty()) << (pushed().empty() ? "" : pushed()[0]);
    top().setWindowState(Qt::WindowNoState);
    processEvents();
    EXPECT_TRUE(graph.isVisible());
    EXPECT_EQ(graph.Left(), 123);
    EXPECT_EQ(pushed(), std::vector<std::string>{"Graph"});
}

}  // namespace
