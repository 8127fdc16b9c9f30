// The next-input flag of the widget kit: release tolerance, clicks and lock border.
#include <gtest/gtest.h>

#include <QTest>

#include "app/widgets/next_input_flag.h"
#include "kit_support.h"

namespace {

TEST(NextInputFlag, ReleaseCountsUpToOnePixelOutside) {
    KitTest::Host host;
    NextInputFlag flag(&host);
    flag.setGeometry(10, 10, 13, 13);
    struct Case { int x, y; bool hits; };
    for (const Case c : {Case{-1, 5, true}, Case{5, -1, true}, Case{14, 14, true}, Case{-2, 5, false},
                         Case{5, -2, false}, Case{15, 5, false}})
        EXPECT_EQ(flag.releaseHits(c.x, c.y), c.hits) << c.x << "," << c.y;
}

TEST(NextInputFlag, LeftClickRaisesClickedAndContextualClickOnlyContextClicked) {
    KitTest::Host host;
    NextInputFlag flag(&host);
    flag.setGeometry(10, 10, 13, 13);
    flag.show();
    int clicks = 0, contexts = 0;
    flag.Clicked = [&] { ++clicks; };
    flag.ContextClicked = [&] { ++contexts; };
    QTest::mouseClick(&flag, Qt::LeftButton, {}, QPoint(6, 6));
    QTest::mouseClick(&flag, Qt::RightButton, {}, QPoint(6, 6));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(contexts, 1);
    // A press whose release ends two pixels outside is no click.
    QTest::mousePress(&flag, Qt::LeftButton, {}, QPoint(6, 6));
    QTest::mouseRelease(&flag, Qt::LeftButton, {}, QPoint(-2, 6));
    EXPECT_EQ(clicks, 1);
}

TEST(NextInputFlag, BorderShowsTheLock) {
    NextInputFlag flag;
    EXPECT_FALSE(flag.showsLock());
    EXPECT_EQ(flag.border().rgb() & 0xFFFFFF, NextInputFlag::kUnlocked);
    EXPECT_EQ(flag.fill().rgb() & 0xFFFFFF, NextInputFlag::kFill);
    flag.showLock(true);
    EXPECT_TRUE(flag.showsLock());
    EXPECT_EQ(flag.border().rgb() & 0xFFFFFF, NextInputFlag::kLocked);
}

}  // namespace
