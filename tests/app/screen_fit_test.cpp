// A tool window on a screen smaller than itself: it takes the screen's
// available area and its content scrolls at its own size; on a screen that
// holds it again, it is whole and shows no scroll bar.
#include <QScrollArea>
#include <QScrollBar>

#include "app/window_geometry.h"
#include "app_fixture.h"

using namespace AppTestSupport;

namespace {

class ScreenFit : public AppTest {};

TEST_F(ScreenFit, FrameMovesUpOrLeftOnlyAsFarAsItNeeds) {
    const QRect area(0, 30, 1000, 700);  // a panel above
    struct Case {
        QRect frame;
        QPoint want;
    };
    const Case cases[] = {
        {{100, 100, 400, 300}, {100, 100}},   // inside: stays
        {{800, 500, 400, 300}, {600, 430}},   // past the right and bottom edges: up and left to them
        {{800, 100, 400, 300}, {600, 100}},   // only left
        {{-50, 10, 400, 300}, {0, 30}},       // before the area: onto it
        {{300, 200, 1200, 900}, {0, 30}},     // larger than the area: its top left corner
    };
    for (const Case& c : cases) EXPECT_EQ(WindowGeometry::fittedTopLeft(c.frame, area), c.want) << c.frame.x();
}

TEST_F(ScreenFit, AWindowLargerThanTheScreenScrollsItsContent) {
    ToolWindow& graph = ToolTable::window(ToolTable::Graph);
    processEvents();
    QWidget* content = graph.centralWidget();
    const QSize whole = graph.size();
    const QSize contentSize = content->size();
    QAbstractButton* lowest = nullptr;
    for (QAbstractButton* b : content->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(content) && (!lowest || b->mapTo(content, QPoint()).y() > lowest->mapTo(content, QPoint()).y()))
            lowest = b;
    ASSERT_TRUE(lowest);
    const QPoint placed = lowest->mapTo(content, QPoint());

    Screens::setOverride(std::vector<Screens::Screen>{{0, 0, 500, 400}});
    graph.keepOnScreen();
    processEvents();
    QScrollArea* scroll = graph.scrollArea();
    ASSERT_TRUE(scroll);
    EXPECT_TRUE(QRect(0, 0, 500, 400).contains(graph.frameGeometry())) << graph.frameGeometry().width();
    EXPECT_EQ(graph.frameGeometry().size(), QSize(500, 400));
    EXPECT_EQ(scroll->widget(), content);
    EXPECT_EQ(content->size(), contentSize) << "the content keeps its size";
    EXPECT_EQ(lowest->mapTo(content, QPoint()), placed) << "and its controls their places";
    scroll->ensureWidgetVisible(lowest, 0, 0);
    const QRect shown(lowest->mapTo(scroll->viewport(), QPoint()), lowest->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(shown)) << "scrolled into view";

    Screens::setOverride(std::vector<Screens::Screen>{{0, 0, 1920, 1080}});
    graph.keepOnScreen();
    processEvents();
    EXPECT_EQ(graph.size(), whole);
    EXPECT_EQ(content->size(), contentSize);
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_EQ(content->mapTo(&graph, QPoint()), scroll->mapTo(&graph, QPoint())) << "the content at its old place";
}

}  // namespace
