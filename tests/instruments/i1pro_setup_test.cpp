// Measurement setup and calibration status of the i1Pro family.
#include "standins.h"

namespace {

namespace GV = GlobalVariables;
using Vendor::Sdk;

class I1ProSetup : public InstrumentTest {
protected:
    // Opens one device of the SDK's family.
    void open(Sdk sdk, const char* type) {
        sim::addDevice(sdk, type);
        std::string msg;
        ASSERT_TRUE(sdk == Sdk::I1Pro ? GV::i1Pro2_checkDevice(msg) : GV::i1Pro3_checkDevice(msg)) << msg;
        sim::clearLog(sdk);
    }
    bool setup(Sdk sdk, const char* mode, const char* condition, const char* illuminant, const char* observer,
               std::string& msg) {
        return sdk == Sdk::I1Pro ? GV::i1Pro2_setDevice(mode, condition, illuminant, observer, msg)
                                 : GV::i1Pro3_setDevice(mode, condition, illuminant, observer, msg);
    }
};

TEST_F(I1ProSetup, ADeviceThatAlreadyAgreesIsOnlyRead) {
    open(Sdk::I1Pro, "i1Pro");
    sim::setOption(Sdk::I1Pro, 0, "ColorSpaceDescription.Type", "CIEXYZ");
    std::string msg = "untouched";
    ASSERT_TRUE(setup(Sdk::I1Pro, "ReflectanceSpot", "M0", "D50", "TwoDegree", msg));
    EXPECT_EQ(msg, "untouched");
    EXPECT_EQ(sim::count(Sdk::I1Pro, "GetOption"), 5);
    EXPECT_EQ(sim::count(Sdk::I1Pro, "SetOption"), 0);
    EXPECT_EQ(GV::Prefi1Pro2_Adaptive, "");  // a reflectance setup never reaches the adaptive step

    sim::setOption(Sdk::I1Pro, 0, "MeasurementMode", "EmissionSpot");
    sim::setOption(Sdk::I1Pro, 0, "ResultIndexKey", "Emissive");
    sim::setOption(Sdk::I1Pro, 0, "Colorimetric.Illumination", "Emission");
    sim::clearLog(Sdk::I1Pro);
    ASSERT_TRUE(setup(Sdk::I1Pro, "EmissionSpot", "Emissive", "Emission", "TwoDegree", msg));
    EXPECT_EQ(sim::count(Sdk::I1Pro, "GetOption"), 6);
    EXPECT_EQ(sim::count(Sdk::I1Pro, "SetOption"), 0);
}

TEST_F(I1ProSetup, WritesEachDifferingOptionInOrderAndOnlyFlashSetsRecognition) {
    open(Sdk::I1Pro, "i1Pro");
    std::string msg;
    ASSERT_TRUE(setup(Sdk::I1Pro, "AmbientLightScan", "Emissive", "Emission", "TenDegree", msg));
    EXPECT_EQ(sim::lines(sim::log(Sdk::I1Pro), "SetOption"),
              (std::vector<std::string>{"SetOption MeasurementMode=AmbientLightScan", "SetOption ResultIndexKey=Emissive",
                                        "SetOption RecognitionKey=RecognitionFlash",
                                        "SetOption Colorimetric.Illumination=Emission",
                                        "SetOption Colorimetric.Observer=TenDegree",
                                        "SetOption ColorSpaceDescription.Type=CIEXYZ"}));
    EXPECT_EQ(sim::count(Sdk::I1Pro, "GetOption AdaptiveMeasurement"), 0);

    for (const char* mode : {"EmissionSpot", "AmbientLightSpot", "DualReflectanceSpot"}) {
        sim::clearLog(Sdk::I1Pro);
        ASSERT_TRUE(setup(Sdk::I1Pro, mode, "M1", "D65", "TwoDegree", msg));
        EXPECT_EQ(sim::count(Sdk::I1Pro, "GetOption RecognitionKey"), 0) << mode;
    }

    open(Sdk::I1Pro3, "i1Pro3(SA)");
    ASSERT_TRUE(setup(Sdk::I1Pro3, "AmbientLightSpot", "Emissive", "Emission", "TwoDegree", msg));
    EXPECT_EQ(sim::count(Sdk::I1Pro3, "GetOption RecognitionKey"), 0);
    EXPECT_EQ(sim::option(Sdk::I1Pro3, 0, "MeasurementMode"), "AmbientLightSpot");
}

TEST_F(I1ProSetup, AdaptiveMeasurementFollowsThePreference) {
    struct Case {
        const char* pref;
        const char* device;
        const char* prefAfter;
        const char* written;  // nullptr: no write
    };
    const Case cases[] = {
        {"", "1", "NO", "0"},      {"maybe", "0", "NO", nullptr}, {"YES", "1", "YES", nullptr},
        {"YES", "0", "YES", "1"},  {"NO", "1", "NO", "0"},        {"YES", "", "YES", nullptr},
    };
    open(Sdk::I1Pro, "i1Pro");
    open(Sdk::I1Pro3, "i1Pro3(LA)");
    for (const auto& c : cases) {
        for (Sdk sdk : {Sdk::I1Pro, Sdk::I1Pro3}) {
            SCOPED_TRACE(std::string(c.pref) + "/" + c.device);
            std::string& pref = sdk == Sdk::I1Pro ? GV::Prefi1Pro2_Adaptive : GV::Prefi1Pro3_Adaptive;
            pref = c.pref;
            sim::setOption(sdk, 0, "AdaptiveMeasurement", c.device);
            sim::clearLog(sdk);
            std::string msg;
            ASSERT_TRUE(setup(sdk, "EmissionSpot", "Emissive", "Emission", "TwoDegree", msg));
            EXPECT_EQ(pref, c.prefAfter);
            const auto writes = sim::lines(sim::log(sdk), "SetOption AdaptiveMeasurement");
            if (c.written)
                EXPECT_EQ(writes, std::vector<std::string>{std::string("SetOption AdaptiveMeasurement=") + c.written});
            else
                EXPECT_TRUE(writes.empty());
        }
    }
}

TEST_F(I1ProSetup, AFailingStepEndsTheSetupWithItsTextAndKeepsTheEarlierSteps) {
    open(Sdk::I1Pro, "i1Pro");
    sim::fault(Sdk::I1Pro, "SetOption", "Colorimetric.Observer", 5);
    std::string msg = "old";
    EXPECT_FALSE(setup(Sdk::I1Pro, "EmissionSpot", "Emissive", "Emission", "TenDegree", msg));
    EXPECT_EQ(msg, "Cannot set the i1Pro/i1Pro 2 'Observer' (Error code: 5).");
    EXPECT_EQ(sim::option(Sdk::I1Pro, 0, "MeasurementMode"), "EmissionSpot");
    EXPECT_EQ(sim::option(Sdk::I1Pro, 0, "ResultIndexKey"), "Emissive");
    EXPECT_EQ(sim::option(Sdk::I1Pro, 0, "Colorimetric.Illumination"), "Emission");
    EXPECT_EQ(sim::count(Sdk::I1Pro, "GetOption ColorSpaceDescription.Type"), 0);

    const std::pair<const char*, std::string> pro3[] = {
        {"MeasurementMode", "Cannot read the i1Pro 3 'Measurement' mode (Error code: 12)."},
        {"AdaptiveMeasurement", "Cannot read the i1Pro 3 'Adaptive measurement' setting (Error code: 12)."},
    };
    open(Sdk::I1Pro3, "i1Pro3(SA)");
    for (const auto& [key, text] : pro3) {
        sim::fn<void()>(Sdk::I1Pro3, "SIM_ClearFaults")();
        sim::fault(Sdk::I1Pro3, "GetOption", key, 12);
        EXPECT_FALSE(setup(Sdk::I1Pro3, "EmissionSpot", "Emissive", "Emission", "TwoDegree", msg));
        EXPECT_EQ(msg, text);
    }
    sim::fn<void()>(Sdk::I1Pro3, "SIM_ClearFaults")();
    sim::setOption(Sdk::I1Pro3, 0, "ColorSpaceDescription.Type", "CIELab");
    sim::fault(Sdk::I1Pro3, "SetOption", "ColorSpaceDescription.Type", 8);
    EXPECT_FALSE(setup(Sdk::I1Pro3, "ReflectanceSpot", "M1", "D50", "TwoDegree", msg));
    EXPECT_EQ(msg, "Cannot set the i1Pro 3 'Color Space' to XYZ (Error code: 8).");
}

TEST_F(I1ProSetup, CalibrationIsDueByTimeAndCount) {
    struct Case {
        Sdk sdk;
        const char* name;
        GV::Integer mode;
        const char* seconds;
        const char* count;
        bool due;
    };
    const Case cases[] = {
        {Sdk::I1Pro, "i1Pro2", 2, "7200", "1800", false},   {Sdk::I1Pro, "i1Pro2", 2, "7201", "0", true},
        {Sdk::I1Pro, "i1Pro", 2, "3600", "0", false},       {Sdk::I1Pro, "i1Pro", 2, "3601", "0", true},
        {Sdk::I1Pro, "i1Pro2", 2, "10", "1801", true},      {Sdk::I1Pro, "i1Pro2", 2, "-1", "0", true},
        {Sdk::I1Pro, "i1Pro2", 1, "14400", "0", false},     {Sdk::I1Pro, "i1Pro2NoAmb", 1, "1801", "0", true},
        {Sdk::I1Pro, "i1Pro2NoAmb", 0, "3600", "0", false}, {Sdk::I1Pro, "i1Pro2", 7, "1", "0", true},
        {Sdk::I1Pro, "i1Pro2", 3, "3600.9", "12.7", false}, {Sdk::I1Pro3, "i1Pro3(LA)", 1, "2678400", "0", false},
        {Sdk::I1Pro3, "i1Pro3(SA)", 3, "2678401", "0", true}, {Sdk::I1Pro3, "i1Pro3(SA)NoAmb", 1, "1", "0", true},
        {Sdk::I1Pro3, "i1Pro3(SA)NoAmb", 2, "43200", "0", false},
    };
    open(Sdk::I1Pro, "i1Pro");
    open(Sdk::I1Pro3, "i1Pro3(SA)");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.mode) + " " + c.seconds + " " + c.count);
        GV::InstrumentNameInternal = c.name;
        GV::i1_measureMode = c.mode;
        sim::setOption(c.sdk, 0, "TimeSinceLastCalibration", c.seconds);
        sim::setOption(c.sdk, 0, "MeasureCount", c.count);
        GV::Integer seconds = -99, count = -99;
        EXPECT_EQ(c.sdk == Sdk::I1Pro ? GV::I1Pro2_CalStatus(seconds, count) : GV::I1Pro3_CalStatus(seconds, count),
                  c.due);
        EXPECT_EQ(seconds, static_cast<GV::Integer>(std::stod(c.seconds)));
        EXPECT_EQ(count, static_cast<GV::Integer>(std::stod(c.count)));
    }
    EXPECT_TRUE(messages.requests().empty());
}

// A failed count query used to read the time reply left in the buffer as
// the number of measurements, and so could answer "not due".
TEST_F(I1ProSetup, UnreadableValuesShowTheirMessageAndCallForACalibration) {
    open(Sdk::I1Pro, "i1Pro");
    GV::InstrumentNameInternal = "i1Pro2";
    GV::i1_measureMode = 2;
    sim::setOption(Sdk::I1Pro, 0, "TimeSinceLastCalibration", "100");
    sim::fault(Sdk::I1Pro, "GetOption", "MeasureCount", 4);
    GV::Integer seconds = 0, count = -7;
    EXPECT_TRUE(GV::I1Pro2_CalStatus(seconds, count));
    EXPECT_EQ(seconds, 100);
    EXPECT_EQ(count, 0);
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_EQ(messages.texts()[0],
              "The program cannot verify the number of measurements of the i1Pro/i1Pro 2 since last calibration.");

    open(Sdk::I1Pro3, "i1Pro3(SA)");
    sim::setOption(Sdk::I1Pro3, 0, "TimeSinceLastCalibration", "");
    count = -7;
    EXPECT_TRUE(GV::I1Pro3_CalStatus(seconds, count));
    EXPECT_EQ(count, -7);  // not written
    EXPECT_EQ(messages.texts().back(), "The program cannot verify the last calibration time of the i1Pro 3.");
}

}  // namespace
