// Shared set-up of the Density window tests: the shell's fixture (private
// folders, one main screen, a message recorder), a packed control state and
// n factor chosen per test, and helpers that connect an instrument or that mark patches measured as a reading does.
#pragma once
#include <gtest/gtest.h>

#include <QTest>

#include "app/app_fixture.h"
#include "state/GlobalVariables.h"
#include "tools/density/density_window.h"

namespace DensityTest {

class Fixture : public AppTestSupport::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        GlobalVariables::ST_GUI_D = "03001001000000";
        GlobalVariables::ST_nFactor = 1.7;
    }

    // A spectrophotometer with a button connected, as the launcher reports it.
    void connectSpectro(const char* name = "i1Pro2") {
        GlobalVariables::InstrumentNameInternal = name;
        window().updateFlags(DensityData::lastPatch(window().D_test()), true);
    }

    Density& window() {
        Density& w = Density::instance();
        AppTestSupport::processEvents();
        return w;
    }

    // Chooses a test as the user does.
    void chooseTest(int test) { window().D_TestSel->setListIndex(test); }

    // Patch p of measurement m of the current test measured in the active set,
    // the measurement complete when every patch is in.
    void measure(int m, std::initializer_list<int> patchList) {
        Density& w = window();
        auto& flags = w.active().testStatus[w.D_test()][m];
        for (int p : patchList) flags[p] = true;
        bool all = true;
        for (int p = 0; p < DensityData::patchCount(w.D_test()); ++p) all = all && flags[p];
        flags[DensityData::kCompleteFlag] = all;
    }

    // The position of a control in the window's content area.
    static QRect where(QWidget* control) {
        Density& w = Density::instance();
        const QPoint at = control->mapTo(w.centralWidget(), QPoint(0, 0));
        return QRect(at, control->size());
    }

    static QRgb fillOf(OvalLight* o) { return o->fill().rgb() & 0xFFFFFF; }
};

}  // namespace DensityTest
