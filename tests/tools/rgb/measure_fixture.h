// The RGB vs RGB window measuring on the vendor SDK stand-ins: every
// instrument global reset, the stand-ins bound, a fixed clock for the
// calibration dates, and helpers that connect an instrument and open a
// side's L*a*b* input.
#pragma once
#include <optional>

#include "app/top_window.h"
#include "controller_fixture.h"
#include "instruments/drivers.h"
#include "instruments/feedback.h"
#include "instruments/standins.h"
#include "state/loaders.h"
#include "support/hook_scope.h"
#include "tools/rgb/measure_setup.h"

namespace RgbWindowTest {

class MeasureFixture : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        using namespace GlobalVariables;
        Vendor::setFolder(VELQUOR_STANDIN_DIR);
        for (auto s : {sim::Sdk::I1Pro, sim::Sdk::I1Pro3, sim::Sdk::I1d3, sim::Sdk::Spyder5, sim::Sdk::SpyderX})
            sim::reset(s);
        InstrumentNameInternal.clear();
        InstrumentType.clear();
        Instrument_UVfilter.clear();
        InstrumentCalRequired = false;
        i1Pro2_Handle = i1Pro3_Handle = i1D3_Handle = 0;
        i1_measureMode = 0;
        PrefInstrument.clear();
        PrefMeasurements.clear();
        Prefi1D3_DisplayType.clear();
        PrefMeasModeSp1 = PrefMeasModeSp2 = "Reflectance";
        PrefMeasCondSp1.clear();
        PrefMeasCondSp2.clear();
        i1D3_LastCalDate.reset();
        Spyder5_LastCalDate.reset();
        SpyderX_LastCalDate.reset();
        i1_EmissionLumCal2 = 0;
        CalWPsuccess = false;
        WhitePointCalDisplay = 0;
        D50mode = {0, 0, 0};
        LabMode = {0, 0, 0};
        Instruments::setWhitePointWindows({}, {});
        Loaders::load_CCTuv();
        RgbMeasure::setClock([this] { return now; });
        top();  // the launcher installs its own beep first
        beep_.emplace(Feedback::setBeepHook, [this] { ++beepCount; });
    }
    void TearDown() override {
        beep_.reset();  // the launcher's beep again
        RgbMeasure::setClock({});
        GlobalVariables::InstrumentNameInternal.clear();
        GlobalVariables::InstrumentType.clear();
        Vendor::setFolder({});
        ControllerFixture::TearDown();
    }

    // Opens side 1 (and side 2) for L*a*b* input, as the user ticks the boxes.
    void openSides(bool both) {
        Window1& w = window();
        w.Show();
        w.Sp1LabIn->setValue(true);
        if (both) w.Sp2LabIn->setValue(true);
    }
    // The connected instrument as the launcher's panel leaves it, and the
    // window's menus rebuilt for it.
    void connectPro(sim::Sdk sdk, const char* device, const char* type, const char* uv = "0") {
        sim::addDevice(sdk, type);
        sim::setOption(sdk, 0, "TimeSinceLastCalibration", "10");
        GlobalVariables::PrefInstrument = sdk == sim::Sdk::I1Pro3 ? "i1Pro 3" : "i1Pro / i1Pro 2 (XRGA)";
        std::string msg;
        ASSERT_TRUE(sdk == sim::Sdk::I1Pro3 ? GlobalVariables::i1Pro3_checkDevice(msg)
                                            : GlobalVariables::i1Pro2_checkDevice(msg))
            << msg;
        finishConnect(device, "spectrocolorimeter", uv);
    }
    void connectI1d3() {
        sim::fn<void(int32_t)>(sim::Sdk::I1d3, "SIM_SetDeviceCount")(1);
        std::string msg;
        ASSERT_TRUE(GlobalVariables::i1D3_checkDevice(msg)) << msg;
        GlobalVariables::PrefInstrument = "i1Display Pro";
        finishConnect("i1Display Pro", "colorimeter", "");
    }
    void connectSpyder(sim::Sdk sdk) {
        const bool five = sdk == sim::Sdk::Spyder5;
        sim::fn<void(uint8_t, uint8_t, uint8_t, uint8_t, const uint8_t*)>(sdk, "SIM_SetDevice")(
            1, 0, 1, 0, reinterpret_cast<const uint8_t*>("S0000001"));
        std::string msg;
        ASSERT_TRUE(five ? GlobalVariables::Spyder5_checkDevice(msg) : GlobalVariables::SpyderX_checkDevice(msg)) << msg;
        GlobalVariables::PrefInstrument = five ? "Spyder5" : "SpyderX";
        finishConnect(five ? "Spyder5" : "SpyderX", "colorimeter", "");
    }
    void finishConnect(const char* device, const char* type, const char* uv) {
        using namespace GlobalVariables;
        InstrumentNameInternal = device;
        InstrumentType = type;
        Instrument_UVfilter = uv;
        InstrumentCalRequired = false;
        Window1& w = window();
        w.BuildModeSelMenu(0);
        w.BuildModeSelMenu(1);
        w.updateFlags(w.InputSideNext() == 0 ? 1 : 0, false);
    }
    void selectMode(int side, const char* mode) {
        PopupMenu& m = *window().RGB_modeSel[side];
        for (int r = 0; r < m.ListCount(); ++r)
            if (m.List(r) == QLatin1String(mode)) return m.setListIndex(r);
        ADD_FAILURE() << "no mode " << mode;
    }
    void setTriStimulus(sim::Sdk sdk, float x, float y, float z) {
        const float xyz[3] = {x, y, z};
        sim::fn<void(int32_t, const float*)>(sdk, "SIM_SetTriStimulus")(0, xyz);
    }
    bool pollRuns() { return top().timerToolsMode() == 2; }
    std::vector<std::string> texts() const { return messages.texts(); }
    int modals(const char* name) const {
        int n = 0;
        for (const auto& r : messages.requests()) n += r.kind == Messages::Kind::Modal && r.text == name;
        return n;
    }

    RgbMeasure::Clock::time_point now = RgbMeasure::Clock::now();
    int beepCount = 0;
    std::optional<TestSupport::HookScope<std::function<void()>>> beep_;
};

}  // namespace RgbWindowTest
