// The Whiteness window as the graph, image and published-value tests start
// it: the first-run choices (formula row 0, the external filter, the built-in
// filter at open), the start-up graph font, and paper readings taken in.
#pragma once
#include <array>

#include "app/app_fixture.h"
#include "state/GlobalVariables.h"
#include "state/app_state.h"
#include "state/work_vectors.h"
#include "tools/whiteness/whiteness_window.h"

namespace WhitenessTestSupport {

class WindowTest : public AppTestSupport::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        namespace GV = GlobalVariables;
        GV::ST_GUI_Wh = "0";
        GV::PrefWhUVfilter = "External";
        GV::Wh_filterName.clear();
        GV::Wh_UVfilter.assign(2, 0.0);  // the built-in filter at open
        GV::fontGrScale = "Arial";
        GV::FS_GrScale = 11;
        GV::FW_GrScale = false;
    }
    Whiteness& window() {
        Whiteness& w = Whiteness::instance();
        AppTestSupport::processEvents();
        return w;
    }
    // A paper reading taken in as input 1 (full) and as input 2 (UV-excluded),
    // the latter read through the built-in external filter, which the input divides out.
    Whiteness& paper(const std::array<double, 36>& full, const std::array<double, 36>& uvExcluded) {
        Whiteness& w = window();
        GlobalVariables::spectrumVector = full;
        w.Wh_input(1);
        for (std::size_t j = 0; j < 36; ++j)
            GlobalVariables::spectrumVector[j] = uvExcluded[j] * Whiteness::kDefaultFilter[j];
        w.Wh_input(2);
        return w;
    }
    static std::array<double, 36> flat(double v) {
        std::array<double, 36> s;
        s.fill(v);
        return s;
    }
};

}  // namespace WhitenessTestSupport
