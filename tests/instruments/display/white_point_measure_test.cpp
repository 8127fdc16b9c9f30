// The white-point readings of the i1Pro family and the colorimeters, through
// the vendor SDK stand-ins.
#include <array>
#include <limits>

#include "instruments/display/white_point_measurement.h"
#include "instruments/standins.h"
#include "platform/vendor/sdk.h"
#include "white_point_support.h"

namespace {

namespace GV = GlobalVariables;
using Vendor::Sdk;
using Strings = std::vector<std::string>;

class WhitePointReading : public InstrumentTest {
protected:
    void SetUp() override {
        InstrumentTest::SetUp();
        Loaders::loadIlluminants();
        Loaders::load_CCTuv();
        GV::EmissionXYZw2 = {0, 0, 0};
        GV::EmissionCCT = 0;
        GV::i1_EmissionLumCal2 = 0;
        GV::i1_EmissionK2 = GV::i1_EmissionK10 = 0;
        GV::WhitePointCalPos = "LEFT";
    }

    // An open i1Pro (or i1Pro 3) whose readings give `spectrum`.
    void openI1(Sdk sdk, float value) {
        const int d = sim::addDevice(sdk, sdk == Sdk::I1Pro ? "i1Pro" : "i1Pro3(SA)");
        const auto family = sdk == Sdk::I1Pro ? Vendor::I1Family::Pro : Vendor::I1Family::Pro3;
        const uint64_t h = sim::handle(sdk, d);
        ASSERT_EQ(Vendor::I1::OpenDevice(family, h), 0);
        (sdk == Sdk::I1Pro ? GV::i1Pro2_Handle : GV::i1Pro3_Handle) = GV::Integer(h);
        std::array<float, 36> spectrum;
        spectrum.fill(value);
        sim::fn<void(int32_t, const float*)>(sdk, "SIM_SetSpectrum")(d, spectrum.data());
        sim::clearLog(sdk);
    }
    void openI1d3(std::array<double, 3> xyz) {
        sim::fn<void(int32_t)>(Sdk::I1d3, "SIM_SetDeviceCount")(1);
        sim::fn<void(const double*)>(Sdk::I1d3, "SIM_SetXYZ")(xyz.data());
        uint64_t h = 0;
        ASSERT_EQ(Vendor::I1d3::Initialize(), 0);
        ASSERT_EQ(Vendor::I1d3::GetDeviceHandle(0, &h), 0);
        ASSERT_EQ(Vendor::I1d3::DeviceOpen(h), 0);
        GV::i1D3_Handle = GV::Integer(h);
        sim::clearLog(Sdk::I1d3);
    }
    void startSpyder(Sdk sdk, std::array<int64_t, 3> thousandths) {
        sim::fn<void(int32_t)>(sdk, "SIM_SetStarted")(1);
        sim::fn<void(const int64_t*)>(sdk, "SIM_SetXYZ")(thousandths.data());
    }
    // A white point as a former measurement left it.
    void formerWhite() {
        GV::EmissionXYZw2 = {96, 100, 82};
        GV::EmissionCCT = 5000;
        GV::i1_EmissionLumCal2 = 90;
        GV::i1_EmissionK2 = 1.5;
        GV::i1_EmissionK10 = 2.5;
        labels.launcher->setText("WP (LEFT)\n90 cd/m2\n5000 K");
        labels.rgb[0]->setText("125 cd/m2\n6504 K");
    }
    void expectFormerWhite() {
        EXPECT_EQ(GV::EmissionXYZw2, (std::array<double, 3>{96, 100, 82}));
        EXPECT_EQ(GV::EmissionCCT, 5000);
        EXPECT_EQ(GV::i1_EmissionLumCal2, 90);
        EXPECT_EQ(labels.launcherText(), "WP (LEFT)\n90 cd/m2\n5000 K");
        EXPECT_EQ(labels.rgbText(0), "125 cd/m2\n6504 K");
        EXPECT_FALSE(GV::CalWPsuccess);
    }

    // The message texts shown since the last call.
    Strings newTexts() {
        const Strings all = messages.texts();
        Strings out(all.begin() + std::ptrdiff_t(seen_), all.end());
        seen_ = all.size();
        return out;
    }

    WhitePointLabels labels;
    std::size_t seen_ = 0;
};

const char* kDefaultLabelStart = "WP (default)\n160 cd/m2\n";

}  // namespace

TEST_F(WhitePointReading, I1ProSpectrumOfOnes) {
    // The Part's worked example: 36 values of 1.0.
    openI1(Sdk::I1Pro, 1.0f);
    GV::WP_CalReturnCode2 = 9;
    GV::WhitePatchi1Pro2_input();
    EXPECT_EQ(sim::lines(sim::log(Sdk::I1Pro)), (Strings{"TriggerMeasurement", "GetSpectrum 0"}));
    EXPECT_NEAR(GV::i1_EmissionK2, 9.35865, 5e-6);
    EXPECT_NEAR(GV::i1_EmissionK10, 8.57339, 5e-6);
    EXPECT_NEAR(GV::i1_EmissionLumCal2, 72.9806, 5e-5);
    EXPECT_NEAR(GV::i1_EmissionK2 * GV::i1_EmissionLumCal2, 683, 1e-9);
    EXPECT_NEAR(GV::EmissionXYZw2[0], 99.9722, 5e-5);
    EXPECT_EQ(GV::EmissionXYZw2[1], 100);
    EXPECT_NEAR(GV::EmissionXYZw2[2], 99.9213, 5e-5);
    EXPECT_EQ(labels.launcherText(), "WP (LEFT)\n73 cd/m2\n" + std::to_string(GV::EmissionCCT) + " K");
    EXPECT_EQ(GV::WP_CalReturnCode2, 0);
    EXPECT_TRUE(GV::CalWPsuccess);
    EXPECT_FALSE(Feedback::waitCursorShown());
}

TEST_F(WhitePointReading, I1ProDimSpectrumResetsTheWhitePoint) {
    openI1(Sdk::I1Pro3, 0.01f);
    GV::WhitePatchi1Pro3_input();
    EXPECT_EQ(messages.texts(), Strings{"WARNING: White Point Luminance is less than 1 cd/m2!\nThe luminance was set to "
                                        "160 cd/m2.\nThe CCT was set to D65."});
    EXPECT_EQ(GV::i1_EmissionLumCal2, 160);
    EXPECT_EQ(GV::i1_EmissionK2, 4.26875) << "the reset overwrites the factors of the reading";
    EXPECT_EQ(labels.launcherText().rfind(kDefaultLabelStart, 0), 0u);
    EXPECT_FALSE(GV::CalWPsuccess);
}

TEST_F(WhitePointReading, I1ProFailures) {
    struct Case {
        Sdk sdk;
        const char* function;
        int32_t status;
        const char* text;  // nullptr: no message
        GV::Integer code;
        bool reset;
    };
    const Case cases[] = {
        {Sdk::I1Pro, "TriggerMeasurement", 1, nullptr, 1, false},
        {Sdk::I1Pro, "TriggerMeasurement", 52,
         "The system cannot trigger the White Point Luminance measurement (Error code: 52).", 52, false},
        {Sdk::I1Pro, "GetSpectrum", 1, nullptr, 1, false},
        {Sdk::I1Pro, "GetSpectrum", 4, "Cannot get the White Point data from the i1Pro/i1Pro 2 (Error code: 4).", 4,
         false},
        {Sdk::I1Pro3, "GetSpectrum", 13, "Cannot get the White Point data from the i1Pro 3 (Error code: 13).", 13,
         false},
        {Sdk::I1Pro3, "TriggerMeasurement", 13,
         "WARNING: The white patch is likely too bright (Error code: 13).\nThe luminance was set to 160 cd/m2.\nThe "
         "CCT was set to D65.",
         0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.function) + " " + std::to_string(c.status));
        SetUp();
        openI1(c.sdk, 1.0f);
        sim::fault(c.sdk, c.function, "", c.status);
        formerWhite();
        std::string labelAtMessage;
        std::vector<std::string> shown;
        Messages::setHandler([&](const Messages::Request& r) {
            shown.push_back(r.text);
            labelAtMessage = labels.launcherText();
            return Messages::Answer{};
        });
        if (c.sdk == Sdk::I1Pro) GV::WhitePatchi1Pro2_input();
        else GV::WhitePatchi1Pro3_input();
        EXPECT_EQ(shown, c.text ? Strings{c.text} : Strings{});
        EXPECT_EQ(GV::WP_CalReturnCode2, c.code);
        if (c.reset) {
            EXPECT_EQ(labelAtMessage.rfind(kDefaultLabelStart, 0), 0u) << "reset before the text is shown";
            EXPECT_EQ(GV::i1_EmissionLumCal2, 160);
            EXPECT_FALSE(GV::CalWPsuccess);
        } else {
            expectFormerWhite();
            EXPECT_EQ(GV::i1_EmissionK2, 1.5);
        }
        EXPECT_FALSE(Feedback::waitCursorShown());
    }
}

TEST_F(WhitePointReading, SpyderXReadingInThousandths) {
    startSpyder(Sdk::SpyderX, {114059, 120000, 130658});
    GV::i1_EmissionK2 = 1.5;
    GV::i1_EmissionK10 = 2.5;
    GV::WP_CalReturnCode2 = 3;
    GV::WhitePatchSpyderX_input();
    EXPECT_EQ(sim::lines(sim::log(Sdk::SpyderX)), Strings{"GetXYZ"});
    EXPECT_NEAR(GV::EmissionXYZw2[0], 95.0492, 5e-5);
    EXPECT_NEAR(GV::EmissionXYZw2[2], 108.8817, 5e-5);
    EXPECT_EQ(GV::i1_EmissionLumCal2, 120);
    EXPECT_EQ(labels.launcherText(), "WP (LEFT)\n120 cd/m2\n" + std::to_string(GV::EmissionCCT) + " K");
    EXPECT_TRUE(GV::CalWPsuccess);
    EXPECT_EQ(GV::WP_CalReturnCode2, 0);
    EXPECT_EQ(GV::i1_EmissionK2, 1.5) << "a colorimeter leaves the spectral factors";
    EXPECT_EQ(GV::i1_EmissionK10, 2.5);
}

TEST_F(WhitePointReading, SpyderFailuresTellCodeAndOrigin) {
    struct Case { Sdk sdk; uint8_t result; int64_t code, origin; const char* text; };
    const Case cases[] = {
        {Sdk::SpyderX, 0, 31, 0, "Cannot get the White Point data from the SpyderX.\nError Code: 1F\nError Origin: API"},
        {Sdk::SpyderX, 0, 31, 5, "Cannot get the White Point data from the SpyderX.\nError Code: 1F\nError Origin: SYSTEM"},
        {Sdk::Spyder5, 2, 0x30005, 1, "Cannot get the White Point data from the Spyder5.\nError Code: 30005\nError Origin: SYSTEM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SetUp();
        startSpyder(c.sdk, {95000, 100000, 108000});
        sim::fn<void(uint8_t, int64_t, int64_t)>(c.sdk, "SIM_SetMeasureResult")(c.result, c.code, c.origin);
        formerWhite();
        GV::CalWPsuccess = true;
        if (c.sdk == Sdk::SpyderX) GV::WhitePatchSpyderX_input();
        else GV::WhitePatchSpyder5_input();
        EXPECT_EQ(newTexts(), Strings{c.text});
        expectFormerWhite();
        EXPECT_EQ(GV::WP_CalReturnCode2, 0);
    }
    EXPECT_EQ(sim::lines(sim::log(Sdk::Spyder5)), (Strings{"GetXYZ 120", "GetDetailedError"}));
}

TEST_F(WhitePointReading, I1DisplayProSetsItsTimesAndTellsAStatus) {
    openI1d3({114.059, 120, 130.658});
    sim::fault(Sdk::I1d3, "SetTargetLCDTime", "", 5);
    sim::fault(Sdk::I1d3, "SetIntegrationTime", "", 6);
    GV::WhitePatchi1D3_input();
    EXPECT_EQ(sim::lines(sim::log(Sdk::I1d3)),
              (Strings{"SetTargetLCDTime 0.8", "SetIntegrationTime 0.8", "MeasureXYZ"}));
    EXPECT_EQ(newTexts().size(), 1u) << "the result only: failed settings are not told";
    EXPECT_TRUE(GV::CalWPsuccess);
    EXPECT_NEAR(GV::EmissionXYZw2[0], 95.0492, 5e-5);

    SetUp();
    openI1d3({114.059, 120, 130.658});
    sim::fault(Sdk::I1d3, "MeasureXYZ", "", 9);
    formerWhite();
    GV::WhitePatchi1D3_input();
    EXPECT_EQ(newTexts(), Strings{"Cannot get the White Point data from the i1Display Pro (Error code: 9)."});
    expectFormerWhite();
    EXPECT_EQ(GV::WP_CalReturnCode2, 0);
}

TEST_F(WhitePointReading, DimAndBlackReadingsEndOnTheFloor) {
    // Y = 0.5 cd/m2, then a successful reading of three zeros (Y = 0: no division).
    for (const int64_t y : {500, 0}) {
        SetUp();
        startSpyder(Sdk::SpyderX, {y, y, y});
        GV::WhitePatchSpyderX_input();
        EXPECT_EQ(newTexts(), Strings{"WARNING: White Point Luminance is less than 1 cd/m2!\nThe luminance was "
                                            "set to 160 cd/m2.\nThe CCT was set to D65."});
        EXPECT_EQ(GV::i1_EmissionLumCal2, 160);
        EXPECT_EQ(GV::EmissionXYZw2, (std::array<double, 3>{95.049, 100, 108.882}));
        EXPECT_FALSE(GV::CalWPsuccess);
    }
}

TEST_F(WhitePointReading, MissingLibrariesAreTakenAsNoAnswer) {
    Vendor::setFolder(temp_ / "app");  // no vendor library there
    formerWhite();
    GV::WhitePatchi1Pro2_input();
    EXPECT_EQ(GV::WP_CalReturnCode2, 1) << "as an instrument that is not connected";
    for (auto* measure : {&GV::WhitePatchi1D3_input, &GV::WhitePatchSpyder5_input, &GV::WhitePatchSpyderX_input}) {
        measure();
        EXPECT_EQ(GV::WP_CalReturnCode2, 0);
    }
    EXPECT_TRUE(messages.texts().empty());
    expectFormerWhite();
    EXPECT_FALSE(Feedback::waitCursorShown());
}
