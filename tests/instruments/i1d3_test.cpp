// i1Display Pro: opening, diffuser, calibration list and setup.
#include <iostream>
#include <optional>

#include "standins.h"
#include "support/ctype_locale.h"

namespace {

namespace GV = GlobalVariables;
using Vendor::Sdk;
using Strings = std::vector<std::string>;

const std::string kN1 =
    "The i1Display Pro Support Files folder (i1d3 Support Files) could not be found! This folder contains external "
    "calibration settings; it should be located in the main Velquor application folder.\n\n";
const std::string kN2 = "The i1Display Pro Calibration can be selected in the 'Instrument info' dialog.\n\n";
const std::string kN3 =
    "The i1Display Pro Calibration preference could not be set! The internal '__Generic CMF__' calibration was "
    "assigned.\n\n";

class I1d3 : public InstrumentTest {
protected:
    void device() { sim::fn<void(int32_t)>(Sdk::I1d3, "SIM_SetDeviceCount")(1); }
    void addCalibration(const char* name, int16_t technology, bool overlong = false) {
        sim::fn<void(const char*, int16_t, int32_t)>(Sdk::I1d3, "SIM_AddCalibration")(name, technology, overlong);
    }
    int activeCalibration() { return sim::fn<int32_t()>(Sdk::I1d3, "SIM_ActiveCalibration")(); }
    void open() {
        device();
        std::string msg;
        ASSERT_TRUE(GV::i1D3_checkDevice(msg)) << msg;
        sim::clearLog(Sdk::I1d3);
    }
    std::filesystem::path supportFolder() { return temp_ / "app" / "i1d3 Support Files"; }
    void technologyFile(const std::string& text) {
        TestSupport::writeFile(supportFolder() / "TechnologyStrings.txt", text);
    }
    // A list: two internal calibrations, the generic one second, then two by technology.
    void standardList() {
        addCalibration("Generic", -1);
        addCalibration("__Generic CMF__", 0);
        addCalibration("x", 3);
        addCalibration("y", 5);
    }
};

TEST_F(I1d3, OpensTheFirstDeviceAndRecordsIt) {
    device();
    GV::Instrument_UVfilter = "1";
    std::string msg = "kept";
    ASSERT_TRUE(GV::i1D3_checkDevice(msg));
    EXPECT_EQ(msg, "kept");
    EXPECT_EQ(GV::InstrumentNameInternal, "i1Display Pro");
    EXPECT_EQ(GV::Instrument_SN, "J0123456");
    EXPECT_EQ(GV::Instrument_UVfilter, "");
    EXPECT_EQ(static_cast<uint64_t>(GV::i1D3_Handle), sim::fn<uint64_t()>(Sdk::I1d3, "SIM_Handle")());
    EXPECT_EQ(sim::lines(sim::log(Sdk::I1d3)),
              (Strings{"Initialize", "GetToolkitVersion", "GetNumberOfDevices", "GetDeviceHandle 0", "DeviceOpen",
                       "GetSerialNumber", "SetLEDControl 3 5 1.4 128"}));
}

// Also under a Turkish locale, whose C library folds "I" to no "i": the
// utility's name is matched by ASCII letter case.
TEST_F(I1d3, ARunningTrayUtilityIsRefusedWithoutCallingTheLibrary) {
    for (const auto& [line, locale] :
         {std::pair{"/Applications/i1Profiler/i1ProfilerTray.app/Contents/MacOS/i1ProfilerTray", ""},
          std::pair{"/opt/x/I1PROFILERTRAY --background", ""},
          std::pair{"/opt/x/I1PROFILERTRAY --background", "tr_TR.UTF-8"},
          std::pair{"/opt/x/I1PROFILERTRAY --background", "tr_TR.ISO-8859-9"}}) {
        SCOPED_TRACE(std::string(line) + " " + locale);
        std::optional<TestSupport::CtypeLocale> turkish;
        if (*locale) {
            turkish.emplace(locale);
            if (!turkish->ok()) {
                std::cout << "[ SKIPPED  ] " << locale << " cannot be made here (no localedef or locale sources)\n";
                continue;
            }
        }
        std::filesystem::remove_all(temp_ / "proc");
        fakeProcess(321, line);
        device();
        GV::InstrumentType = "colorimeter";
        std::string msg = "old text\n";
        EXPECT_FALSE(GV::i1D3_checkDevice(msg));
        EXPECT_EQ(msg,
                  "The 'i1ProfilerTray' utility is presently active!\nPlease stop-it before selecting the i1Display "
                  "Pro.\n");
        EXPECT_EQ(GV::InstrumentType, "");
        EXPECT_EQ(sim::log(Sdk::I1d3), "");
    }
}

TEST_F(I1d3, EachOpeningFailureGivesItsText) {
    struct Case {
        const char* function;
        int32_t status;
        bool devicePresent;
        bool replaces;
        std::string text;
    };
    const Case cases[] = {
        {"Initialize", 7, true, false,
         "The i1Display Pro is NOT connected.\nThe i1Display Pro SDK CANNOT BE INITIALIZED (Error code: 7).\n"},
        {nullptr, 0, false, true, "SDK Version: 1.6.2.14\nNo i1Display Pro device found!"},
        {"GetDeviceHandle", -9, true, false, "Cannot get a handle for the i1Display Pro device (Error code: -9).\n"},
        {"DeviceOpen", -523, true, false, "This i1Display Pro cannot be accessed!\n(USB communication error)\n"},
        {"DeviceOpen", -1, true, false,
         "This i1Display Pro cannot be accessed!\nIt may be a custom OEM model (Error code: -1).\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        sim::reset(Sdk::I1d3);
        if (c.devicePresent) device();
        if (c.function) sim::fault(Sdk::I1d3, c.function, "", c.status);
        GV::i1D3_Handle = 0;
        std::string msg = "before\n";
        EXPECT_FALSE(GV::i1D3_checkDevice(msg));
        EXPECT_EQ(msg, c.replaces ? c.text : "before\n" + c.text);
        EXPECT_EQ(GV::InstrumentNameInternal, "");
        // A device that was not opened leaves no handle for the release to close.
        EXPECT_EQ(GV::i1D3_Handle, 0);
    }
}

TEST_F(I1d3, AnUnreadableSerialNumberStillConnects) {
    device();
    sim::fault(Sdk::I1d3, "GetSerialNumber", "", 4);
    GV::Instrument_SN = "old";
    std::string msg;
    EXPECT_TRUE(GV::i1D3_checkDevice(msg));
    EXPECT_EQ(msg, "i1Display Pro S/N request FAILED (Error code: 4).\n");
    EXPECT_EQ(GV::Instrument_SN, "");
    EXPECT_EQ(GV::InstrumentNameInternal, "i1Display Pro");
    EXPECT_EQ(sim::count(Sdk::I1d3, "SetLEDControl 3"), 1);
}

TEST_F(I1d3, DiffuserPositionIsCheckedWithAWarningLight) {
    open();
    auto setDiffuser = sim::fn<void(uint8_t)>(Sdk::I1d3, "SIM_SetDiffuser");
    setDiffuser(0);
    EXPECT_TRUE(GV::i1D3_checkDiffuser("OFF"));
    EXPECT_EQ(sim::count(Sdk::I1d3, "SetLEDControl"), 0);
    EXPECT_TRUE(messages.requests().empty());

    setDiffuser(1);
    EXPECT_TRUE(GV::i1D3_checkDiffuser("on"));
    std::string logAtWarning;
    Messages::setHandler([&](const Messages::Request&) {
        logAtWarning = sim::log(Sdk::I1d3);
        return Messages::Answer{};
    });
    EXPECT_FALSE(GV::i1D3_checkDiffuser("OFF"));
    EXPECT_EQ(sim::lines(logAtWarning, "SetLEDControl"), Strings{"SetLEDControl 1 0.1 0.15 128"});
    EXPECT_EQ(sim::lines(sim::log(Sdk::I1d3), "SetLEDControl"),
              (Strings{"SetLEDControl 1 0.1 0.15 128", "SetLEDControl 3 5 1.4 128"}));
    Messages::setHandler({});

    Messages::Recorder rec;
    setDiffuser(2);
    EXPECT_FALSE(GV::i1D3_checkDiffuser("ON"));
    EXPECT_FALSE(GV::i1D3_checkDiffuser("OFF"));
    EXPECT_EQ(rec.texts(), (Strings{"The i1Display Pro diffuser should be 'ON' for this measurement!\nPlease correct "
                                    "and restart the measurement.",
                                    "The i1Display Pro diffuser should be 'OFF' for this measurement!\nPlease correct "
                                    "and restart the measurement."}));
    sim::clearLog(Sdk::I1d3);
    EXPECT_FALSE(GV::i1D3_checkDiffuser("AUTO"));
    EXPECT_EQ(rec.texts().size(), 2u);
    EXPECT_EQ(sim::count(Sdk::I1d3, "ReadDiffuserPosition"), 1);

    sim::fault(Sdk::I1d3, "ReadDiffuserPosition", "", -5);
    EXPECT_FALSE(GV::i1D3_checkDiffuser(""));
    EXPECT_EQ(rec.requests().back().text, "The instrument is probably not connected! Please check.");
    EXPECT_EQ(GV::InstrumentNameInternal, "");
}

TEST_F(I1d3, CalibrationNamesComeFromTheEntriesAndTheTechnologyFile) {
    open();
    addCalibration("Generic", 0);
    addCalibration("Factory", -2);
    addCalibration("x", 3);
    addCalibration("y", 21);
    addCalibration("z", 22);
    addCalibration("w", 30);
    Strings names;
    std::vector<uint8_t> refs;

    // No support folder: the technology names stay empty.
    GV::i1D3_getCalsStrings(names, refs);
    EXPECT_EQ(names, (Strings{"Generic (Internal)", "Factory (Internal)", " (EDR 3)", " (EDR 21)", "(EDR 22)",
                              "(EDR 30)"}));
    ASSERT_EQ(refs.size(), 48u);
    for (int i = 0; i < 6; ++i) {
        void* ref = nullptr;
        std::memcpy(&ref, refs.data() + 8 * i, 8);
        EXPECT_EQ(ref, sim::fn<void*(int32_t)>(Sdk::I1d3, "SIM_CalibrationReference")(i));
    }

    // The folder without the file.
    std::filesystem::create_directories(supportFolder());
    GV::i1D3_getCalsStrings(names, refs);
    EXPECT_EQ(names[2], "'TechnologyStrings.txt' file not found (EDR 3)");
    EXPECT_EQ(names[4], "'TechnologyStrings.txt' file not found (EDR 22)");
    EXPECT_EQ(names[5], "(EDR 30)");
    Strings techs(22);
    GV::i1D3_getTechStrings(techs);
    EXPECT_EQ(techs.size(), 23u);
    EXPECT_EQ(techs[22], "");

    // The second field of each line; a line without a comma gives nothing.
    technologyFile("1,LED,a\r\n2,Plasma\n3,CCFL,b,c\nnocomma\n");
    GV::i1D3_getCalsStrings(names, refs);
    EXPECT_EQ(names[2], "CCFL (EDR 3)");
    techs.assign(22, "");
    GV::i1D3_getTechStrings(techs);
    EXPECT_EQ((Strings{techs[0], techs[1], techs[2], techs[3]}), (Strings{"LED", "Plasma", "CCFL", ""}));

    // Thirty lines: the list grows to 31 with an empty last element.
    std::string thirty;
    for (int i = 1; i <= 30; ++i) thirty += std::to_string(i) + ",T" + std::to_string(i) + "\n";
    technologyFile(thirty);
    techs.assign(22, "");
    GV::i1D3_getTechStrings(techs);
    ASSERT_EQ(techs.size(), 31u);
    EXPECT_EQ(techs[29], "T30");
    EXPECT_EQ(techs[30], "");
    GV::i1D3_getCalsStrings(names, refs);
    EXPECT_EQ(names[4], "T22 (EDR 22)");
}

TEST_F(I1d3, CalibrationListIsReadWithinItsBounds) {
    open();
    for (int i = 0; i < 255; ++i) addCalibration("c", 0);
    Strings names;
    std::vector<uint8_t> refs;
    GV::i1D3_getCalsStrings(names, refs);
    EXPECT_EQ(names.size(), 255u);
    EXPECT_EQ(refs.size(), 2040u);

    // A count without a list, and a name that fills its whole field.
    sim::reset(Sdk::I1d3);
    open();
    addCalibration("c", 0);
    sim::fn<void(int32_t)>(Sdk::I1d3, "SIM_SetListAddressNull")(1);
    GV::i1D3_getCalsStrings(names, refs);
    EXPECT_TRUE(names.empty());
    EXPECT_TRUE(refs.empty());
    sim::fn<void(int32_t)>(Sdk::I1d3, "SIM_SetListAddressNull")(0);
    addCalibration("", 0, true);
    GV::i1D3_getCalsStrings(names, refs);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[1], std::string(32, 'X') + " (Internal)");
}

TEST_F(I1d3, SetupAppliesThePreferredCalibrationTimesAndDisplayType) {
    open();
    standardList();
    technologyFile("1,LED\n2,Plasma\n3,CCFL\n4,WLED\n5,RGB LED\n");
    GV::Prefi1D3_CalSource = "rgb led (EDR 5)";
    GV::Prefi1D3_DisplayType = "crt";
    std::string msg = "old";
    ASSERT_TRUE(GV::i1D3_setDevice(msg));
    EXPECT_EQ(msg, "");
    EXPECT_EQ(activeCalibration(), 3);
    char path[2048] = {};
    sim::fn<int32_t(char*, int32_t)>(Sdk::I1d3, "SIM_SupportPath")(path, sizeof path);
    EXPECT_EQ(std::string(path), supportFolder().string() + "/");
    EXPECT_EQ(sim::fn<uint32_t()>(Sdk::I1d3, "SIM_MeasurementMode")(), 0u);
    EXPECT_EQ(sim::lines(sim::log(Sdk::I1d3), "Set"),
              (Strings{"SetSupportFilePath " + supportFolder().string() + "/", "SetCalibration",
                       "SetTargetLCDTime 0.8", "SetIntegrationTime 0.8", "SetMeasurementMode 0"}));

    const std::pair<const char*, uint32_t> types[] = {{"BURST", 7}, {"LCD", 1}, {"", 1}, {"OLED", 1}};
    for (const auto& [type, mode] : types) {
        GV::Prefi1D3_DisplayType = type;
        ASSERT_TRUE(GV::i1D3_setDevice(msg));
        EXPECT_EQ(msg, "");
        EXPECT_EQ(sim::fn<uint32_t()>(Sdk::I1d3, "SIM_MeasurementMode")(), mode);
        EXPECT_EQ(GV::Prefi1D3_DisplayType, mode == 7 ? "BURST" : "LCD");
    }

    GV::Prefi1D3_CalSource = "";
    ASSERT_TRUE(GV::i1D3_setDevice(msg));
    EXPECT_EQ(GV::Prefi1D3_CalSource, "CCFL (EDR 3)");
    EXPECT_EQ(activeCalibration(), 2);
    EXPECT_EQ(msg, "");
}

TEST_F(I1d3, SetupRepairsAMissingFolderAndAnUnlistedCalibration) {
    open();
    standardList();
    GV::Prefi1D3_CalSource = " (EDR 3)";  // the name without a technology file
    std::string msg;
    ASSERT_TRUE(GV::i1D3_setDevice(msg));
    EXPECT_EQ(msg, kN1 + kN2);
    EXPECT_EQ(sim::count(Sdk::I1d3, "SetSupportFilePath"), 0);
    EXPECT_EQ(activeCalibration(), 2);

    GV::Prefi1D3_CalSource = "";  // "CCFL (EDR 3)" is not listed without the file
    ASSERT_TRUE(GV::i1D3_setDevice(msg));
    EXPECT_EQ(msg, kN1 + kN2 + kN3);
    EXPECT_EQ(GV::Prefi1D3_CalSource, "__Generic CMF__ (Internal)");
    EXPECT_EQ(activeCalibration(), 1);

    technologyFile("1,LED\n");
    GV::Prefi1D3_CalSource = "Old display";
    ASSERT_TRUE(GV::i1D3_setDevice(msg));
    EXPECT_EQ(msg, kN3 + kN2);
}

TEST_F(I1d3, EveryReadBackIsCheckedAndEveryStepRuns) {
    open();
    standardList();
    technologyFile("1,LED\n2,x\n3,CCFL\n");
    sim::fn<void(const char*, double)>(Sdk::I1d3, "SIM_SetReadback")("TargetLCDTime", 0.79999);
    sim::fn<void(const char*)>(Sdk::I1d3, "SIM_SetStuck")("MeasurementMode");
    std::string msg;
    EXPECT_FALSE(GV::i1D3_setDevice(msg));
    EXPECT_EQ(msg,
              "(Fatal error!) The i1Display Pro 'Target measurement time for LCD mode' could not be set!\n"
              "(Fatal error!) The i1Display Pro 'Display type' could not be set!\n");

    sim::reset(Sdk::I1d3);
    open();
    standardList();
    sim::fn<void(const char*, double)>(Sdk::I1d3, "SIM_SetReadback")("IntegrationTime", 0.8000001);
    sim::fn<void(const char*)>(Sdk::I1d3, "SIM_SetStuck")("Calibration");
    GV::Prefi1D3_CalSource = "Generic (Internal)";
    EXPECT_FALSE(GV::i1D3_setDevice(msg));
    EXPECT_EQ(msg,
              "(Fatal error!) The i1Display Pro Calibration mode could not be set!\n"
              "(Fatal error!) The i1Display Pro 'Integration time for CRT measurements' could not be set!\n");
}

// Bounds: the support path must fit the library's 1024-byte buffer, and the
// fallback calibration must exist in the list.
TEST_F(I1d3, SetupKeepsWithinItsBuffers) {
    open();
    standardList();
    auto app = temp_ / "app";
    while (app.string().size() < 1100) app /= std::string(200, 'd');
    std::filesystem::create_directories(app / "i1d3 Support Files");
    Instruments::setApplicationFolder(app);
    GV::Prefi1D3_CalSource = "Generic (Internal)";
    std::string msg;
    EXPECT_TRUE(GV::i1D3_setDevice(msg));
    EXPECT_EQ(msg, kN1 + kN2);
    EXPECT_EQ(sim::count(Sdk::I1d3, "SetSupportFilePath"), 0);

    sim::reset(Sdk::I1d3);
    open();
    addCalibration("Only", 0);
    GV::Prefi1D3_CalSource = "Missing";
    EXPECT_FALSE(GV::i1D3_setDevice(msg));
    EXPECT_EQ(msg, kN1 + kN2 + "(Fatal error!) The i1Display Pro Calibration mode could not be set!\n");
    EXPECT_EQ(sim::count(Sdk::I1d3, "SetCalibration"), 0);
    EXPECT_EQ(GV::Prefi1D3_CalSource, "Missing");
}

TEST_F(I1d3, AMissingLibraryIsReportedNotRaised) {
    Vendor::setFolder(temp_ / "none");
    std::string msg;
    EXPECT_FALSE(GV::i1D3_checkDevice(msg));
    EXPECT_EQ(msg, "The i1Display Pro is NOT connected.\nThe vendor library 'i1d3SDK' cannot be loaded.\n");
    EXPECT_FALSE(GV::i1D3_setDevice(msg));
    EXPECT_EQ(msg, kN1 + kN2 + "(Fatal error!) The i1Display Pro Calibration mode could not be set!\n" +
                       "(Fatal error!) The vendor library 'i1d3SDK' cannot be loaded.\n");
}

}  // namespace
