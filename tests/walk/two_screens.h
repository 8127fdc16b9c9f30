// Two screens side by side whose displays differ: the left one sRGB, the
// right one sRGB's primaries on a tone curve of 1.8, so that every display
// value (a patch's R'G'B', a swatch) reads otherwise on each. A window moved
// to the other screen runs its own display-change road, as a person's move does.
#pragma once
#include <lcms2.h>

#include <QEvent>
#include <QTest>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/screens.h"
#include "instruments/display/display_profile.h"
#include "support/two_screens.h"

namespace WalkSupport {

inline constexpr int kScreenWidth = 1440, kScreenHeight = 875;


// The two screens for window placement and for the display lookup (the
// app fixture gives back its one screen, the lookup is restored by useOneScreen).
inline void useTwoScreens() {
    Screens::Screen left{}, right{};
    left.availableWidth = left.width = right.availableWidth = right.width = kScreenWidth;
    left.availableHeight = right.availableHeight = kScreenHeight;
    right.left = kScreenWidth;
    left.pixelWidth = right.pixelWidth = kScreenWidth;
    left.pixelHeight = right.pixelHeight = kScreenHeight;
    Screens::setOverride(std::vector<Screens::Screen>{left, right});
    static const std::vector<DisplayProfile::Screen> screens{
        {0, 0, kScreenWidth, kScreenHeight, TestSupport::displayProfile("Walk sRGB panel", 0)},
        {kScreenWidth, 0, kScreenWidth, kScreenHeight, TestSupport::displayProfile("Walk gamma 1.8 panel", 1.8)}};
    DisplayProfile::setSource([] { return screens; });
}
inline void useOneScreen() { DisplayProfile::setSource({}); }

// The screen that holds the window's centre: 0 the left, 1 the right.
inline int screenOf(const QWidget& window) { return window.frameGeometry().center().x() >= kScreenWidth ? 1 : 0; }

// The window moved by the width of a screen to the other one, once the
// move has reached it (its move event) and, where the window waits for a
// move to come to rest before its display road runs, once `settled` holds.
inline std::string moveToOtherScreen(QWidget& window, const std::function<bool()>& settled = {}) {
    const int to = 1 - screenOf(window);
    struct Moves : QObject {
        int seen = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Move) ++seen;
            return false;
        }
    } moves;
    window.installEventFilter(&moves);
    window.move(window.x() + (to == 1 ? kScreenWidth : -kScreenWidth), window.y());
    EXPECT_TRUE(QTest::qWaitFor([&moves] { return moves.seen > 0; }, 10000)) << "the move reached the window";
    window.removeEventFilter(&moves);
    if (settled) EXPECT_TRUE(QTest::qWaitFor(settled, 10000)) << "the move came to rest";
    AppTestSupport::processEvents();
    return to == 1 ? "the right screen (tone curve 1.8)" : "the left screen (sRGB)";
}

}  // namespace WalkSupport
