// The RGB vs RGB window's module state as the run began, taken by the test
// main before any test: every window test starts from it, as the first test
// of a run does, so that what an earlier test computed or wrote into the
// module (a side's colour in any notation, a deck's chips, the custom
// space) changes nothing of the next, in any order. A side's stored
// L*a*b* is read at full precision where its box shows it rounded: one left
// at 53.2408 by a test of the copy texts made the next test's 53.2, shown
// from its preferences, read as 53.2408.
#pragma once
#include "state/prefs/key_registry.h"
#include "tools/rgb/window_state.h"

namespace RgbWindowTest {

inline RgbWindowState::State& runStart() {
    static RgbWindowState::State state;
    return state;
}

// The preferences as every test's start has them (AppTest), the rest as it is.
inline void takeRunStart() {
    Prefs::restoreInitialValues();
    RgbWindowState::State kept;
    runStart() = RgbWindowState::live(kept);
}

inline void putRunStart() { RgbWindowState::put(runStart()); }

}  // namespace RgbWindowTest
