// Shared set-up of the RAL DESIGN window tests: the shell's fixture (private
// folders, one main screen, a message recorder), the vendor SDK stand-ins,
// and helpers that connect an instrument and fake its faults.
#pragma once
#include <gtest/gtest.h>

#include <QTest>

#include "app/app_fixture.h"
#include "app/top_window.h"
#include "instruments/drivers.h"
#include "platform/vendor/binder.h"
#include "state/GlobalVariables.h"
#include "tools/ral/ral_window.h"

namespace RalTest {

template <class Fn>
Fn* sim(Vendor::Sdk sdk, const char* name) {
    return Vendor::bind<Fn>(sdk, name);
}

class Fixture : public AppTestSupport::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        using namespace GlobalVariables;
        InstrumentNameInternal.clear();
        Instrument_UVfilter.clear();
        Instrument_SN.clear();
        PrefRGBvsRGB_CAT = "Bradford";
        Vendor::setFolder(VELQUOR_STANDIN_DIR);
        for (Vendor::Sdk s : {Vendor::Sdk::I1Pro, Vendor::Sdk::I1Pro3}) sim<void()>(s, "SIM_Reset")();
        i1Pro2_Handle = i1Pro3_Handle = 0;
        InstrumentCalRequired = false;
        i1_measureMode = 0;
    }
    void TearDown() override {
        AppTest::TearDown();
        GlobalVariables::InstrumentNameInternal.clear();
        Vendor::setFolder({});
    }

    RAL& window() {
        RAL& w = RAL::instance();
        AppTestSupport::processEvents();
        return w;
    }

    // Connects an i1Pro 2 or an i1Pro 3 of the given type whose calibration
    // is recent, as the launcher does, with a reading of XYZ and a spectrum.
    void connect(const char* type = "i1Pro", bool pro3 = false) {
        window();
        sdk = pro3 ? Vendor::Sdk::I1Pro3 : Vendor::Sdk::I1Pro;
        sim<int32_t(const char*)>(sdk, "SIM_AddDevice")(type);
        sim<void(int32_t, const char*, const char*)>(sdk, "SIM_SetOption")(0, "TimeSinceLastCalibration", "10");
        GlobalVariables::PrefInstrument = pro3 ? "i1Pro 3" : "i1Pro / i1Pro 2 (XRGA)";
        std::string msg;
        ASSERT_TRUE(pro3 ? GlobalVariables::i1Pro3_checkDevice(msg) : GlobalVariables::i1Pro2_checkDevice(msg)) << msg;
        GlobalVariables::InstrumentCalRequired = false;
        window().updateFlags();
        reading({41.24f, 21.26f, 1.93f}, 0.5f);
    }
    void reading(std::array<float, 3> xyz, float reflectance) {
        sim<void(int32_t, const float*)>(sdk, "SIM_SetTriStimulus")(0, xyz.data());
        std::array<float, 36> s;
        s.fill(reflectance);
        sim<void(int32_t, const float*)>(sdk, "SIM_SetSpectrum")(0, s.data());
    }
    void fault(const char* function, const char* key, int32_t status, int32_t times = -1) {
        sim<void(const char*, const char*, int32_t, int32_t)>(sdk, "SIM_SetFault")(function, key, status, times);
    }
    int count(const char* prefix) { return sim<int32_t(const char*)>(sdk, "SIM_Count")(prefix); }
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
