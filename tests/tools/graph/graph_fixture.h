// Shared set-up of the Graph window tests: the shell's fixture (private
// folders, one main screen, a message recorder), a packed control state and
// saved mode and condition chosen per test, the vendor SDK stand-ins, and
// helpers that connect an instrument and set the reading it returns.
#pragma once
#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "app/top_window.h"
#include "instruments/drivers.h"
#include "platform/vendor/binder.h"
#include "state/GlobalVariables.h"
#include "tools/graph/graph_window.h"

namespace GraphTest {

class Fixture : public AppTestSupport::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        namespace GV = GlobalVariables;
        GV::ST_GUI_Graph = "203001";
        GV::PrefMeasModeGraph.clear();
        GV::PrefMeasCondGraph.clear();
        GV::Instrument_UVfilter.clear();
        GV::i1_EmissionK2 = GV::i1_EmissionK10 = 1;
        Vendor::setFolder(VELQUOR_STANDIN_DIR);
        for (Vendor::Sdk s : {Vendor::Sdk::I1Pro, Vendor::Sdk::I1Pro3}) sim<void()>(s, "SIM_Reset")();
        GV::i1Pro2_Handle = GV::i1Pro3_Handle = 0;
        GV::InstrumentCalRequired = false;
    }
    void TearDown() override {
        AppTest::TearDown();
        GlobalVariables::InstrumentNameInternal.clear();
        Vendor::setFolder({});
    }

    template <class Fn>
    static Fn* sim(Vendor::Sdk sdk, const char* name) {
        return Vendor::bind<Fn>(sdk, name);
    }

    Graph& window() {
        Graph& w = Graph::instance();
        AppTestSupport::processEvents();
        return w;
    }

    // An instrument as the launcher reports it, without a driver behind it.
    void setInstrument(const char* name, const char* uvFilter = "0") {
        Graph& w = window();  // the launcher's checks run first and would forget a name set before
        GlobalVariables::InstrumentNameInternal = name;
        GlobalVariables::Instrument_UVfilter = uvFilter;
        w.BuildModeSelMenu();
        w.updateFlags(w.lastGraph_side(), false);
    }

    // Connects an i1Pro 2 or an i1Pro 3 (Plus) through its stand-in, calibrated recently.
    void connect(const char* type = "i1Pro", bool pro3 = false) {
        top();
        sdk = pro3 ? Vendor::Sdk::I1Pro3 : Vendor::Sdk::I1Pro;
        sim<int32_t(const char*)>(sdk, "SIM_AddDevice")(type);
        sim<void(int32_t, const char*, const char*)>(sdk, "SIM_SetOption")(0, "TimeSinceLastCalibration", "10");
        GlobalVariables::PrefInstrument = pro3 ? "i1Pro 3" : "i1Pro / i1Pro 2 (XRGA)";
        std::string msg;
        ASSERT_TRUE(pro3 ? GlobalVariables::i1Pro3_checkDevice(msg) : GlobalVariables::i1Pro2_checkDevice(msg)) << msg;
        GlobalVariables::InstrumentCalRequired = false;
        window().BuildModeSelMenu();
        window().updateFlags(window().lastGraph_side(), false);
    }
    // The 36 values the next reading returns.
    void spectrum(const std::array<float, 36>& s) { sim<void(int32_t, const float*)>(sdk, "SIM_SetSpectrum")(0, s.data()); }
    void spectrum(float value) {
        std::array<float, 36> s;
        s.fill(value);
        spectrum(s);
    }
    void fault(const char* function, int32_t status) {
        sim<void(const char*, const char*, int32_t, int32_t)>(sdk, "SIM_SetFault")(function, "", status, -1);
    }
    void chooseMode(const char* mode) {
        PopupMenu* m = window().Graph_modeSel;
        m->setListIndex(m->findText(QString::fromLatin1(mode)));
    }
    QStringList modeRows() {
        QStringList rows;
        for (int i = 0; i < window().Graph_modeSel->ListCount(); ++i) rows << window().Graph_modeSel->List(i);
        return rows;
    }
    // One reflectance reading in side 1 through a connected i1Pro 2, as the saves and the name's tests need.
    Graph& measuredInSideOne() {
        connect();
        Graph& w = window();
        chooseMode("Reflectance");
        spectrum(0.5f);
        w.GraphGetData[0]->click();
        EXPECT_EQ(messages.texts(), std::vector<std::string>{});
        return w;
    }
    bool pollRuns() { return top().TimerTools->isActive(); }
    static QRgb fillOf(OvalLight* o) { return o->fill().rgb() & 0xFFFFFF; }

    Vendor::Sdk sdk = Vendor::Sdk::I1Pro;
};

}  // namespace GraphTest
