// The states a window opens in, as the preferences restore them: first
// opened, each RGB vs RGB side taking L*a*b* or L*u*v* entry, and with an
// instrument connected (the vendor SDK stand-ins; StandIns::release() ends it).
#pragma once
#include <functional>
#include <vector>

#include "state/preferences.h"
#include "walk/standin_readings.h"

namespace WalkSupport {

struct OpenState {
    const char* name;
    std::function<void()> set;  // after the initial values are restored
};

inline const std::vector<OpenState>& openStates() {
    using namespace GlobalVariables;
    static const std::vector<OpenState> states = {
        {"first opened", [] {}},
        {"side 1 taking L*a*b*", [] { PrefLabInputSp1 = 1; }},
        {"side 2 taking L*u*v*",
         [] {
             PrefLabInputSp2 = 1;
             PrefRGBvsRGB_LabMenuSp2 = 1;
         }},
        {"an instrument connected", [] { connectStandIn(); }},
    };
    return states;
}

}  // namespace WalkSupport
