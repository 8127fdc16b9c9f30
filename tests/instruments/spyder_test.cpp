// Spyder5 and SpyderX: opening and calibration choice.
#include "standins.h"

namespace {

namespace GV = GlobalVariables;
using Vendor::Sdk;

class Spyder : public InstrumentTest {
protected:
    void device(Sdk sdk, uint8_t dvMajor, uint8_t dvMinor, uint8_t hvMajor, uint8_t hvMinor, const char* serial8) {
        sim::fn<void(uint8_t, uint8_t, uint8_t, uint8_t, const uint8_t*)>(sdk, "SIM_SetDevice")(
            dvMajor, dvMinor, hvMajor, hvMinor, reinterpret_cast<const uint8_t*>(serial8));
    }
    int lastCalibration(Sdk sdk) { return sim::fn<int32_t()>(sdk, "SIM_LastCalibration")(); }
};

TEST_F(Spyder, OpensRecordsTheIdentityAndAppliesTheCalibration) {
    device(Sdk::Spyder5, 2, 10, 1, 3, "S5000123");
    std::string msg = "kept as passed";
    ASSERT_TRUE(GV::Spyder5_checkDevice(msg));
    EXPECT_EQ(msg, "kept as passed");
    EXPECT_EQ(GV::InstrumentNameInternal, "Spyder5");
    EXPECT_EQ(GV::Spyder5_DV, "2.10");
    EXPECT_EQ(GV::Spyder5_HV, "1.3");
    EXPECT_EQ(GV::Spyder5_SN, "S5000123");
    EXPECT_EQ(GV::Instrument_SN, "S5000123");
    EXPECT_EQ(GV::PrefSpyder5_CalSource, 2);  // 0 means none chosen: the first matrix
    EXPECT_EQ(lastCalibration(Sdk::Spyder5), 2);
    EXPECT_EQ(sim::fn<int32_t()>(Sdk::Spyder5, "SIM_LastStartOptions")(), 0x500);

    const char serial[8] = {'X', '1', '\0', '2', '3', '4', '5', '6'};
    device(Sdk::SpyderX, 0, 7, 3, 0, serial);
    ASSERT_TRUE(GV::SpyderX_checkDevice(msg));
    EXPECT_EQ(GV::InstrumentNameInternal, "SpyderX");
    EXPECT_EQ(GV::SpyderX_DV, "0.7");
    EXPECT_EQ(GV::SpyderX_HV, "3.0");
    EXPECT_EQ(GV::SpyderX_SN, std::string(serial, 8));  // all eight bytes, the zero byte too
    EXPECT_EQ(GV::PrefSpyderX_CalSource, 0);
    EXPECT_EQ(lastCalibration(Sdk::SpyderX), 0);
    EXPECT_EQ(sim::fn<int32_t()>(Sdk::SpyderX, "SIM_LastStartOptions")(), 0xA00);
}

TEST_F(Spyder, ARunningSpyderUtilityIsRefusedWithoutCallingTheLibrary) {
    fakeProcess(4242, "/applications/spyderutility.app/contents/macos/spyderutility");
    device(Sdk::SpyderX, 1, 0, 1, 0, "12345678");
    GV::InstrumentNameInternal = "SpyderX";
    std::string msg = "old";
    EXPECT_FALSE(GV::SpyderX_checkDevice(msg));
    EXPECT_EQ(msg, "The 'SpyderUtility' program is presently active!\nPlease stop-it before selecting the SpyderX.\n");
    EXPECT_EQ(GV::InstrumentNameInternal, "");
    EXPECT_EQ(sim::log(Sdk::SpyderX), "");
}

TEST_F(Spyder, StartAndCalibrationFailuresAreExplained) {
    struct Case {
        Sdk sdk;
        int32_t startCode;
        int64_t startOrigin;
        int32_t calCode;
        int64_t calOrigin;
        GV::Integer pref;
        std::string text;
    };
    const Case cases[] = {
        {Sdk::Spyder5, 0x3A0F, 0, 0, 0, 2, "The Spyder5 is NOT connected.\nError Code: 3A0F\nError Origin: API\n"},
        {Sdk::SpyderX, 0x10, 1, 0, 0, 0, "The SpyderX is NOT connected.\nError Code: 10\nError Origin: SYSTEM\n"},
        {Sdk::Spyder5, 0, 0, 0, 0, 5, "The calibration setting is invalid!\nError Code: 10002\n"},
        {Sdk::SpyderX, 0, 0, 0x1234, 2, 1,
         "The program cannot set the instrument calibration!\nError Code: 1234\nError Origin: SYSTEM\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        sim::reset(c.sdk);
        device(c.sdk, 1, 2, 3, 4, "ABCDEFGH");
        if (c.startCode) sim::fn<void(int32_t, int64_t)>(c.sdk, "SIM_SetStartError")(c.startCode, c.startOrigin);
        if (c.calCode) sim::fn<void(int32_t, int64_t)>(c.sdk, "SIM_SetCalibrationError")(c.calCode, c.calOrigin);
        (c.sdk == Sdk::Spyder5 ? GV::PrefSpyder5_CalSource : GV::PrefSpyderX_CalSource) = c.pref;
        GV::InstrumentNameInternal = "Spyder5";
        std::string msg = "old\n";
        EXPECT_FALSE(c.sdk == Sdk::Spyder5 ? GV::Spyder5_checkDevice(msg) : GV::SpyderX_checkDevice(msg));
        EXPECT_EQ(msg, c.text);
        EXPECT_EQ(GV::InstrumentNameInternal, "");
        EXPECT_EQ(sim::fn<int32_t()>(c.sdk, "SIM_IsStarted")(), c.startCode ? 0 : 1);  // not shut down here
    }
    // A calibration refused after the start keeps the identity that the start wrote.
    EXPECT_EQ(GV::SpyderX_DV, "1.2");
    EXPECT_EQ(GV::Instrument_SN, "ABCDEFGH");
}

TEST_F(Spyder, AnAlreadyStartedLibraryKeepsTheEarlierIdentity) {
    device(Sdk::Spyder5, 9, 9, 9, 9, "NEWSERIA");
    sim::fn<void(int32_t)>(Sdk::Spyder5, "SIM_SetStarted")(1);
    GV::Spyder5_DV = "2.10";
    GV::Spyder5_SN = "OLDSERIA";
    GV::Instrument_SN = "";
    GV::PrefSpyder5_CalSource = 6;
    std::string msg = "kept";
    ASSERT_TRUE(GV::Spyder5_checkDevice(msg));
    EXPECT_EQ(msg, "kept");
    EXPECT_EQ(GV::Spyder5_DV, "2.10");
    EXPECT_EQ(GV::Spyder5_SN, "OLDSERIA");
    EXPECT_EQ(GV::Instrument_SN, "");
    EXPECT_EQ(lastCalibration(Sdk::Spyder5), 6);
}

TEST_F(Spyder, AMissingLibraryIsReportedNotRaised) {
    Vendor::setFolder(temp_ / "none");
    std::string msg;
    EXPECT_FALSE(GV::Spyder5_checkDevice(msg));
    EXPECT_EQ(msg, "The Spyder5 is NOT connected.\nThe vendor library 'dccmtr' cannot be loaded.\n");
    EXPECT_EQ(msg.find("SpyderUtility"), std::string::npos);
}

}  // namespace
