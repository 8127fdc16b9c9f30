// Shared set-up of the Metamerism Index window tests: the shell's fixture
// (private folders, one main screen, a message recorder), fresh selections,
// the vendor SDK stand-ins, and helpers that connect an instrument, put
// spectra into a side as a reading does and load an ambient light.
#pragma once
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>
#include <sstream>

#include "app/app_fixture.h"
#include "app/top_window.h"
#include "instruments/drivers.h"
#include "platform/vendor/binder.h"
#include "state/GlobalVariables.h"
#include "tools/mi/mi_window.h"

namespace MiTest {

// A CGATS file of one emission spectrum, flat at `power`, at `step` nm.
inline std::string writeLight(const std::filesystem::path& path, double power, int step = 10, int count = 1) {
    std::ostringstream out;
    out << "CGATS.17\nNUMBER_OF_FIELDS\t" << 1 + (step == 5 ? 71 : 36) << "\nBEGIN_DATA_FORMAT\nSAMPLE_ID";
    for (int nm = 380; nm <= 730; nm += step) out << "\tnm" << nm;
    out << "\nEND_DATA_FORMAT\nNUMBER_OF_SETS\t" << count << "\nBEGIN_DATA\n";
    for (int i = 0; i < count; ++i) {
        out << i + 1;
        for (int nm = 380; nm <= 730; nm += step) out << "\t" << power;
        out << "\n";
    }
    out << "END_DATA\n";
    TestSupport::writeFile(path, out.str());
    return path.string();
}


template <class Fn>
Fn* sim(Vendor::Sdk sdk, const char* name) {
    return Vendor::bind<Fn>(sdk, name);
}

class Fixture : public AppTestSupport::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        using namespace GlobalVariables;
        ST_GUI_MI = "110003";
        PrefMeasCondMI.clear();
        PrefRGBvsRGB_CAT = "CIECAT02";
        RefSampleMode = 0;
        InstrumentNameInternal.clear();
        Instrument_UVfilter.clear();
        Instrument_SN.clear();
        Vendor::setFolder(VELQUOR_STANDIN_DIR);
        for (Vendor::Sdk s : {Vendor::Sdk::I1Pro, Vendor::Sdk::I1Pro3}) sim<void()>(s, "SIM_Reset")();
        i1Pro2_Handle = i1Pro3_Handle = 0;
        InstrumentCalRequired = false;
        i1_measureMode = 0;
    }
    void TearDown() override {
        AppTest::TearDown();
        GlobalVariables::InstrumentNameInternal.clear();
        GlobalVariables::Instrument_UVfilter.clear();
        Vendor::setFolder({});
    }

    MI& window() {
        MI& w = MI::instance();
        AppTestSupport::processEvents();
        return w;
    }

    // Connects an i1Pro 2 (or an i1Pro 3) whose calibration is recent, as
    // the launcher does; `name` then stands for the connected model.
    void connect(bool pro3 = false, const std::string& name = {}) {
        window();
        sdk = pro3 ? Vendor::Sdk::I1Pro3 : Vendor::Sdk::I1Pro;
        sim<int32_t(const char*)>(sdk, "SIM_AddDevice")(pro3 ? "i1Pro3(SA)" : "i1Pro");  // revision E: an i1Pro 2
        sim<void(int32_t, const char*, const char*)>(sdk, "SIM_SetOption")(0, "TimeSinceLastCalibration", "10");
        GlobalVariables::PrefInstrument = pro3 ? "i1Pro 3" : "i1Pro / i1Pro 2 (XRGA)";
        std::string msg;
        ASSERT_TRUE(pro3 ? GlobalVariables::i1Pro3_checkDevice(msg) : GlobalVariables::i1Pro2_checkDevice(msg)) << msg;
        if (!name.empty()) GlobalVariables::InstrumentNameInternal = name;
        GlobalVariables::InstrumentCalRequired = false;
        window().updateFlags();
    }
    void spectrum(float value) {
        std::array<float, 36> s;
        s.fill(value);
        sim<void(int32_t, const float*)>(sdk, "SIM_SetSpectrum")(0, s.data());
    }
    void fault(const char* function, const char* key, int32_t status, int32_t times = -1) {
        sim<void(const char*, const char*, int32_t, int32_t)>(sdk, "SIM_SetFault")(function, key, status, times);
    }
    bool pollRuns() { return top().TimerTools->isActive(); }
    std::vector<std::string> texts() { return messages.texts(); }

    // A side holding three spectra as a reading leaves them, computed.
    void measured(int side, double m0, double m1, double m2) {
        MI& w = window();
        w.data.spectrum[side] = {flat(m0), flat(m1), flat(m2)};
        w.data.status[side] = MiModel::kGreen;
        w.MI_input(side);
    }
    // Ambient slot holding a flat light of `power`, as a loaded file leaves it.
    void ambient(int slot, double power) {
        MI& w = window();
        GlobalVariables::spectrumVector = flat(power);
        ASSERT_TRUE(w.MI_AMBIENTcompute(slot));
        w.data.ambientStatus[slot] = MiModel::kGreen;
        w.AMBIENTstatus[slot]->setFill(QColor(0, 0xFF, 0));
    }
    static std::array<double, 36> flat(double v) {
        std::array<double, 36> s;
        s.fill(v);
        return s;
    }

    static QRect where(QWidget* control) {
        const QPoint at = control->mapTo(MI::instance().centralWidget(), QPoint(0, 0));
        return QRect(at, control->size());
    }
    static QRgb fillOf(OvalLight* o) { return o->fill().rgb() & 0xFFFFFF; }

    Vendor::Sdk sdk = Vendor::Sdk::I1Pro;
};

}  // namespace MiTest
