// Shared set-up of the RAL DESIGN window tests: the shell's fixture (private
// folders, one main screen, a message recorder), the vendor SDK stand-ins,
// and helpers that connect an instrument and fake its faults.
#pragma once
#include <gtest/gtest.h>

#include <QTest>

#include "app/app_fixture.h"
#include "app/top_window.h"
#include "state/GlobalVariables.h"
#include "support/i1pro_standins.h"
#include "tools/ral/ral_window.h"

namespace RalTest {

using StandIns::sim;

class Fixture : public AppTestSupport::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        GlobalVariables::Instrument_SN.clear();
        GlobalVariables::PrefRGBvsRGB_CAT = "Bradford";
        GlobalVariables::i1_measureMode = 0;
        StandIns::reset();
    }
    void TearDown() override {
        AppTest::TearDown();
        StandIns::release();
    }

    RAL& window() {
        RAL& w = RAL::instance();
        AppTestSupport::processEvents();
        return w;
    }

    // Connects an i1Pro 2 or an i1Pro 3 of the given type, as the launcher
    // does, with a reading of XYZ and a spectrum.
    void connect(const char* type = "i1Pro", bool pro3 = false) {
        window();
        sdk = StandIns::connect(type, pro3);
        window().updateFlags();
        reading({41.24f, 21.26f, 1.93f}, 0.5f);
    }
    void reading(std::array<float, 3> xyz, float reflectance) {
        StandIns::setTriStimulus(sdk, xyz);
        StandIns::setSpectrum(sdk, reflectance);
    }
    void fault(const char* function, const char* key, int32_t status, int32_t times = -1) {
        StandIns::fault(sdk, function, key, status, times);
    }
    int count(const char* prefix) { return StandIns::count(sdk, prefix); }
    bool pollRuns() { return top().TimerTools->isActive(); }
    std::vector<std::string> cells() {
        std::vector<std::string> out;
        for (int i = 0; i < 9; ++i) out.push_back(window().RALdata[i]->text().toStdString());
        return out;
    }
    static QRgb fillOf(OvalLight* o) { return o->fill().rgb() & 0xFFFFFF; }

    Vendor::Sdk sdk = Vendor::Sdk::I1Pro;
};

}  // namespace RalTest
