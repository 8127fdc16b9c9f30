// The shell's fixture on the vendor SDK stand-ins with Whiteness at its
// first state (the external UV filter chosen, not yet measured), for the
// tests that measure in Whiteness among other tools.
#pragma once
#include "app/app_fixture.h"
#include "state/GlobalVariables.h"
#include "support/i1pro_standins.h"

namespace WhitenessTest {

class StandInFixture : public AppTestSupport::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        using namespace GlobalVariables;
        ST_GUI_Wh = "0";
        PrefWhUVfilter = "External";
        Wh_UVfilter.assign(2, 0.0);
        i1_measureMode = 0;
        StandIns::reset();
    }
    void TearDown() override {
        AppTest::TearDown();
        StandIns::release();
    }
};

}  // namespace WhitenessTest
