// A scroll area around a dialog's controls: as large as they are where its
// room holds them, no bar shown; no larger than its room where they need
// more, with room for the bar across the one direction they pass, so that
// the other needs none.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>

#include "app/widgets/room_scroll_area.h"

namespace {

TEST(RoomScrollArea, TakesTheControlsSizeWithinItsRoomAndABarsRoomAcrossTheWayTheyPass) {
    const QSize controls(300, 200);
    struct Case {
        const char* name;
        QSize room;
        bool across, down;  // the bars expected
    };
    const Case cases[] = {
        {"room to spare", QSize(1000, 1000), false, false},
        {"too low only", QSize(1000, 120), false, true},
        {"too narrow only", QSize(180, 1000), true, false},
        {"too narrow and too low", QSize(180, 120), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(QMargins());
        auto* area = new RoomScrollArea;
        auto* inside = new QWidget;
        auto* fixed = new QWidget;
        fixed->setFixedSize(controls);
        (new QVBoxLayout(inside))->addWidget(fixed);
        inside->layout()->setContentsMargins(QMargins());
        area->setControls(inside);
        area->setRoom(c.room);
        layout->addWidget(area);
        window.show();
        // As small as its layout lets it, the area at its least size.
        window.resize(window.minimumSizeHint());
        ASSERT_TRUE(QTest::qWaitFor([&] { return area->size() == area->minimumSizeHint(); }, 5000));
        const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
        EXPECT_EQ(area->scrolls(), c.across || c.down);
        EXPECT_LE(area->width(), c.room.width());
        EXPECT_LE(area->height(), c.room.height());
        if (!c.across) EXPECT_EQ(area->width(), controls.width() + (c.down ? bar : 0));
        if (!c.down) EXPECT_EQ(area->height(), controls.height() + (c.across ? bar : 0));
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return area->horizontalScrollBar()->isVisible() == c.across &&
                   area->verticalScrollBar()->isVisible() == c.down;
        }, 5000)) << "across " << area->horizontalScrollBar()->isVisible() << ", down "
                  << area->verticalScrollBar()->isVisible();
        EXPECT_EQ(inside->size().expandedTo(controls), inside->size()) << "the controls squeezed";
    }
}

}  // namespace
