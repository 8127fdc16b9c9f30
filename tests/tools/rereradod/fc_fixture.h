// Shared set-up of the RereRadod window tests: the shell's fixture (private
// folders, one main screen, a message recorder), fresh RereRadod
// preferences, the vendor SDK stand-ins, and helpers that connect an
// instrument and put spectra into a side as a reading does.
#pragma once
#include <gtest/gtest.h>

#include <QTest>

#include "app/app_fixture.h"
#include "app/top_window.h"
#include "instruments/drivers.h"
#include "platform/vendor/binder.h"
#include "support/i1pro_standins.h"
#include "state/GlobalVariables.h"
#include "tools/rereradod/fc_window.h"

namespace FcTest {

using StandIns::sim;

class Fixture : public AppTestSupport::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        using namespace GlobalVariables;
        PrefFC_Formula.clear();
        PrefFC_Observer = 0;
        Instrument_SN.clear();
        i1_measureMode = 0;
        StandIns::reset();
    }
    void TearDown() override {
        AppTest::TearDown();
        StandIns::release();
    }

    FC& window() {
        FC& w = FC::instance();
        AppTestSupport::processEvents();
        return w;
    }

    // Connects an i1Pro 2 (or an i1Pro 3) whose calibration is recent, as the launcher does.
    void connect(bool pro3 = false) {
        window();
        sdk = StandIns::connect(pro3 ? "i1Pro3(SA)" : "i1Pro", pro3);  // revision E: an i1Pro 2
        window().updateFlags();
    }
    void spectrum(float value) { StandIns::setSpectrum(sdk, value); }
    void fault(const char* function, const char* key, int32_t status, int32_t times = -1) {
        StandIns::fault(sdk, function, key, status, times);
    }
    bool pollRuns() { return top().TimerTools->isActive(); }

    // A side holding spectra as a reading leaves them, shown.
    void measured(int side, const std::array<double, 36>& m0, const std::array<double, 36>& m1,
                  const std::array<double, 36>& m2) {
        FC& w = window();
        w.data.spectrum[3 * side] = m0;
        w.data.spectrum[3 * side + 1] = m1;
        w.data.spectrum[3 * side + 2] = m2;
        w.FC_input(side);
        w.FC_status[side]->setFill(QColor(0, 0xFF, 0));
        w.data.measured[side] = true;
    }
    static std::array<double, 36> flat(double v) {
        std::array<double, 36> s;
        s.fill(v);
        return s;
    }

    static QRect where(QWidget* control) {
        const QPoint at = control->mapTo(FC::instance().centralWidget(), QPoint(0, 0));
        return QRect(at, control->size());
    }
    static QRgb fillOf(OvalLight* o) { return o->fill().rgb() & 0xFFFFFF; }

    Vendor::Sdk sdk = Vendor::Sdk::I1Pro;
};

}  // namespace FcTest
