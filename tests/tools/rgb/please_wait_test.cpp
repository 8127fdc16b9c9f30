#include "tools/rgb/please_wait.h"
#include <gtest/gtest.h>
#include <QLabel>

TEST(RgbPleaseWait, FixedBusyWindowNamingTheItem) {
    PleaseWait w;
    EXPECT_EQ(w.windowTitle(), "Please wait...");
    EXPECT_EQ(w.minimumSize(), QSize(300, 50));
    EXPECT_EQ(w.maximumSize(), QSize(300, 50));
    EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(w.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(w.PWtext(0)->text(), "Loading:");
    EXPECT_EQ(w.PWtext(1)->text(), "database name");
    EXPECT_FALSE(w.isVisible());
    for (const char* name : {"Web", "Paints", "O'Brien Greys"}) {
        w.showItem(name);
        EXPECT_TRUE(w.isVisible()) << "shown without blocking";
        EXPECT_EQ(w.PWtext(1)->text(), name);
        EXPECT_EQ(w.PWtext(0)->text(), "Loading:");
    }
    EXPECT_EQ(w.PWtext(1)->geometry(), QRect(77, 14, 220, 20));
}
