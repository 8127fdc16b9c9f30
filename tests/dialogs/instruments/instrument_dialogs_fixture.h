// The instrument dialogs' fixture: the shell's fixture with the vendor SDK
// stand-ins bound and reset, the instrument globals at their start values,
// an empty application folder (no i1Display Pro support files), the screens
// a test sets, and every dialog closed after each test.
#pragma once
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <filesystem>

#include "app/app_fixture.h"
#include "dialogs/instrument_info.h"
#include "dialogs/white_point_location.h"
#include "instruments/display/display_profile.h"
#include "instruments/drivers.h"
#include "platform/vendor/binder.h"
#include "state/GlobalVariables.h"

namespace InstrumentDialogsTest {

namespace GV = GlobalVariables;
using InstrumentDialogs::InstrumentInfo;
using InstrumentDialogs::WhitePointLocation;
using Vendor::Sdk;

template <class Fn>
Fn* sim(Sdk sdk, const char* name) {
    return Vendor::bind<Fn>(sdk, name);
}
inline int count(Sdk sdk, const char* prefix) { return sim<int32_t(const char*)>(sdk, "SIM_Count")(prefix); }
inline void clearLog(Sdk sdk) { sim<void()>(sdk, "SIM_ClearLog")(); }
inline void fault(Sdk sdk, const char* function, const char* key, int32_t status, int32_t times = -1) {
    sim<void(const char*, const char*, int32_t, int32_t)>(sdk, "SIM_SetFault")(function, key, status, times);
}
inline void setOption(Sdk sdk, const char* key, const char* value) {
    sim<void(int32_t, const char*, const char*)>(sdk, "SIM_SetOption")(0, key, value);
}
inline std::string option(Sdk sdk, const char* key) {
    char out[256] = {};
    sim<int32_t(int32_t, const char*, char*, int32_t)>(sdk, "SIM_GetOption")(0, key, out, sizeof out);
    return out;
}

class InstrumentDialogTest : public AppTestSupport::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Vendor::setFolder(VELQUOR_STANDIN_DIR);
        for (Sdk s : {Sdk::I1Pro, Sdk::I1Pro3, Sdk::I1d3, Sdk::Spyder5, Sdk::SpyderX}) sim<void()>(s, "SIM_Reset")();
        GV::InstrumentType.clear();
        GV::Instrument_SN.clear();
        GV::Instrument_UVfilter.clear();
        GV::InstrumentCalRequired = false;
        GV::i1_measureMode = 0;
        GV::i1Pro2_Handle = GV::i1Pro3_Handle = GV::i1D3_Handle = 0;
        GV::Prefi1Pro2_Adaptive.clear();
        GV::Prefi1Pro3_Adaptive.clear();
        GV::Prefi1D3_CalSource.clear();
        GV::Prefi1D3_DisplayType.clear();
        GV::PrefMeasurements = "PRECISION";
        GV::PrefSpyder5_CalSource = 0;
        GV::PrefSpyderX_CalSource = 0;
        GV::WP_CalReturnCode2 = 0;
        GV::CalWPsuccess = false;
        GV::WhitePointCalDisplay = 0;
        GV::WhitePointCalPos.clear();
        std::filesystem::create_directories(dir.path() / "app");
        Instruments::setApplicationFolder(dir.path() / "app");
        DisplayProfile::setSource([this] { return screens; });
    }
    void TearDown() override {
        if (auto* w = InstrumentInfo::existing()) w->PushButton1_Action();
        if (auto* w = WhitePointLocation::existing()) w->deleteLater();
        AppTestSupport::processEvents();
        AppTest::TearDown();
        DisplayProfile::setSource({});
        Instruments::setApplicationFolder({});
        Vendor::setFolder({});
    }

    // The launcher, connected to PrefInstrument as at start, then the
    // window as its Open handler leaves it.
    InstrumentInfo& open() {
        top();
        return InstrumentInfo::instance();
    }
    static std::string row(const InstrumentInfo& w, int i) { return w.InfoLabel(i)->text().toStdString(); }
    static std::vector<std::string> rows(const InstrumentInfo& w) {
        std::vector<std::string> out;
        for (int i = 0; i < 10; ++i) out.push_back(row(w, i));
        return out;
    }
    static std::vector<std::string> popupRows(const PopupMenu* p) {
        std::vector<std::string> out;
        for (int i = 0; i < p->ListCount(); ++i) out.push_back(p->List(i).toStdString());
        return out;
    }
    // Width and alignment of a row: 125 right-aligned beside a shown pop-up, 380 centred otherwise.
    static bool besidePopup(const InstrumentInfo& w, int i) {
        const auto* l = w.InfoLabel(i);
        return l->width() == 125 && (l->alignment() & Qt::AlignRight);
    }
    static bool fullWidth(const InstrumentInfo& w, int i) {
        const auto* l = w.InfoLabel(i);
        return l->width() == 380 && (l->alignment() & Qt::AlignHCenter);
    }

    // i1Display Pro stand-in.
    void addI1d3(int calibrations = 0) {
        sim<void(int32_t)>(Sdk::I1d3, "SIM_SetDeviceCount")(1);
        static const char* const names[] = {"__Generic CMF__", "Second", "Third", "Fourth", "Fifth", "Sixth"};
        for (int i = 0; i < calibrations; ++i)
            sim<void(const char*, int16_t, int32_t)>(Sdk::I1d3, "SIM_AddCalibration")(names[i], 0, 0);
    }
    // Spyder stand-in with driver 2.10, hardware 1.3 and a serial number.
    void addSpyder(Sdk sdk) {
        const uint8_t serial[8] = {'S', 'N', '0', '0', '0', '0', '4', '2'};
        sim<void(uint8_t, uint8_t, uint8_t, uint8_t, const uint8_t*)>(sdk, "SIM_SetDevice")(2, 10, 1, 3, serial);
    }

    std::vector<DisplayProfile::Screen> screens{{0, 0, 1440, 875, std::nullopt}};
};

}  // namespace InstrumentDialogsTest
