// The Density window on the vendor SDK stand-ins: an i1Pro 2 or i1Pro 3
// with a recent calibration connected as the launcher connects it, the
// spectrum the next reading returns, and faults of the SDK functions.
#pragma once
#include <array>

#include "app/top_window.h"
#include "density_fixture.h"
#include "instruments/drivers.h"
#include "platform/vendor/binder.h"
#include "support/i1pro_standins.h"

namespace DensityTest {

using StandIns::sim;

class StandInFixture : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        StandIns::reset();
    }
    void TearDown() override {
        Fixture::TearDown();
        StandIns::release();
    }
    // An i1Pro 2 (or i1Pro 3) with a recent calibration, as the launcher connects it.
    void connect(bool pro3 = false, const char* pro3Type = "i1Pro3(SA)") {
        window();
        sdk = StandIns::connect(pro3 ? pro3Type : "i1Pro", pro3);
        window().updateFlags(DensityData::lastPatch(window().D_test()), true);
    }
    void spectrum(float value) { StandIns::setSpectrum(sdk, value); }
    // A printed ink: `low` in the bands of wavelength indexes (380 nm + 10 nm
    // each) it absorbs, `high` elsewhere.
    void ink(std::initializer_list<std::pair<int, int>> bands, float low, float high = 0.85f) {
        std::array<float, 36> s;
        s.fill(high);
        for (const auto& [from, to] : bands)
            for (int i = from; i <= to; ++i) s[i] = low;
        StandIns::setSpectrum(sdk, s);
    }
    void fault(const char* function, const char* key, int32_t status) { StandIns::fault(sdk, function, key, status); }
    int count(const char* prefix) { return StandIns::count(sdk, prefix); }
    bool pollRuns() { return top().TimerTools->isActive(); }
    std::vector<std::string> texts() { return messages.texts(); }

    Vendor::Sdk sdk = Vendor::Sdk::I1Pro;
};

}  // namespace DensityTest
