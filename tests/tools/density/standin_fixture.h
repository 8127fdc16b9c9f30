// The Density window on the vendor SDK stand-ins: an i1Pro 2 or i1Pro 3
// with a recent calibration connected as the launcher connects it, the
// spectrum the next reading returns, and faults of the SDK functions.
#pragma once
#include <array>

#include "app/top_window.h"
#include "density_fixture.h"
#include "instruments/drivers.h"
#include "platform/vendor/binder.h"

namespace DensityTest {

template <class Fn>
Fn* sim(Vendor::Sdk sdk, const char* name) {
    return Vendor::bind<Fn>(sdk, name);
}

class StandInFixture : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        using namespace GlobalVariables;
        InstrumentNameInternal.clear();
        Instrument_UVfilter.clear();
        Vendor::setFolder(VELQUOR_STANDIN_DIR);
        for (Vendor::Sdk s : {Vendor::Sdk::I1Pro, Vendor::Sdk::I1Pro3}) sim<void()>(s, "SIM_Reset")();
        i1Pro2_Handle = i1Pro3_Handle = 0;
        InstrumentCalRequired = false;
    }
    void TearDown() override {
        Fixture::TearDown();
        GlobalVariables::InstrumentNameInternal.clear();
        Vendor::setFolder({});
    }
    // An i1Pro 2 (or i1Pro 3) with a recent calibration, as the launcher connects it.
    void connect(bool pro3 = false, const char* pro3Type = "i1Pro3(SA)") {
        window();
        sdk = pro3 ? Vendor::Sdk::I1Pro3 : Vendor::Sdk::I1Pro;
        sim<int32_t(const char*)>(sdk, "SIM_AddDevice")(pro3 ? pro3Type : "i1Pro");
        sim<void(int32_t, const char*, const char*)>(sdk, "SIM_SetOption")(0, "TimeSinceLastCalibration", "10");
        GlobalVariables::PrefInstrument = pro3 ? "i1Pro 3" : "i1Pro / i1Pro 2 (XRGA)";
        std::string msg;
        ASSERT_TRUE(pro3 ? GlobalVariables::i1Pro3_checkDevice(msg) : GlobalVariables::i1Pro2_checkDevice(msg)) << msg;
        GlobalVariables::InstrumentCalRequired = false;
        window().updateFlags(DensityData::lastPatch(window().D_test()), true);
    }
    void spectrum(float value) {
        std::array<float, 36> s;
        s.fill(value);
        sim<void(int32_t, const float*)>(sdk, "SIM_SetSpectrum")(0, s.data());
    }
    // A printed ink: `low` in the bands of wavelength indexes (380 nm + 10 nm
    // each) it absorbs, `high` elsewhere.
    void ink(std::initializer_list<std::pair<int, int>> bands, float low, float high = 0.85f) {
        std::array<float, 36> s;
        s.fill(high);
        for (const auto& [from, to] : bands)
            for (int i = from; i <= to; ++i) s[i] = low;
        sim<void(int32_t, const float*)>(sdk, "SIM_SetSpectrum")(0, s.data());
    }
    void fault(const char* function, const char* key, int32_t status) {
        sim<void(const char*, const char*, int32_t, int32_t)>(sdk, "SIM_SetFault")(function, key, status, -1);
    }
    int count(const char* prefix) { return sim<int32_t(const char*)>(sdk, "SIM_Count")(prefix); }
    bool pollRuns() { return top().TimerTools->isActive(); }
    std::vector<std::string> texts() { return messages.texts(); }

    Vendor::Sdk sdk = Vendor::Sdk::I1Pro;
};

}  // namespace DensityTest
