// The Munsell window with the vendor SDK stand-ins: an instrument connected
// as the launcher connects it, its options, logged calls and the poll, the
// messages since a mark, and the results table.
#pragma once
#include "app/top_window.h"
#include "munsell_fixture.h"
#include "support/i1pro_standins.h"

namespace MunsellTest {

using StandIns::sim;

class Measure : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        GlobalVariables::Instrument_SN.clear();
        GlobalVariables::i1_measureMode = 0;
        StandIns::reset();
    }
    void TearDown() override {
        Fixture::TearDown();
        StandIns::release();
    }
    void connect(const char* type = "i1Pro", bool pro3 = false) {
        window();
        sdk = StandIns::connect(type, pro3);
        window().updateFlags();
        StandIns::setSpectrum(sdk, 0.5f);
    }
    int count(const char* prefix) { return StandIns::count(sdk, prefix); }
    // The messages shown since the last clearMessages().
    std::vector<std::string> texts() {
        const std::vector<std::string> all = messages.texts();
        return {all.begin() + std::ptrdiff_t(mark_), all.end()};
    }
    void clearMessages() { mark_ = messages.texts().size(); }
    std::size_t mark_ = 0;
    std::string option(const char* key) {
        char out[256] = {};
        sim<int32_t(int32_t, const char*, char*, int32_t)>(sdk, "SIM_GetOption")(0, key, out, 256);
        return out;
    }
    bool pollRuns() { return top().TimerTools->isActive(); }
    std::vector<std::string> table() {
        std::vector<std::string> out;
        for (int i = 0; i < 3; ++i) out.push_back(text(window().MunsellData[i]));
        return out;
    }
    QRgb lamp() { return window().MunsellStatus->fill().rgb() & 0xFFFFFF; }

    Vendor::Sdk sdk = Vendor::Sdk::I1Pro;
};

}  // namespace MunsellTest
