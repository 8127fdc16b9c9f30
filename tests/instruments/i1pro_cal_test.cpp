// Calibration of the i1Pro family.
#include "standins.h"

namespace {

namespace GV = GlobalVariables;
using Vendor::Sdk;
using Strings = std::vector<std::string>;

const std::string kNotConnected = "The instrument is probably not connected! Please check.";
const std::string kPrompt =
    "\nRemove the AMBIENT DIFFUSER if installed. Place the instrument on its BASE (white tile). When ready, press "
    "the 'Return' or 'Enter' keys or close this message window.";
const std::string kAmbientDone = "\n\nNow mount the AMBIENT DIFFUSER on the instrument and remove its BLACK CAP. ";
const std::string kCommunication =
    "ERROR: Calibration could not be completed because of a communication problem with the instrument.\n\n"
    "You should try to reconnect the instrument by selecting 'Try to connect again...' in the launcher's "
    "instrument list.";

class I1ProCal : public InstrumentTest {
protected:
    void open(Sdk sdk, const char* type, const char* mode) {
        sim::addDevice(sdk, type);
        std::string msg;
        ASSERT_TRUE(sdk == Sdk::I1Pro ? GV::i1Pro2_checkDevice(msg) : GV::i1Pro3_checkDevice(msg)) << msg;
        sim::setOption(sdk, 0, "MeasurementMode", mode);
        sim::clearLog(sdk);
    }
    Strings calibrations(Sdk sdk) { return sim::lines(sim::log(sdk), "Calibrate"); }
    Strings modalNames() {
        Strings out;
        for (const auto& r : messages.requests())
            if (r.kind == Messages::Kind::Modal) out.push_back(r.text);
        return out;
    }
};

TEST_F(I1ProCal, ReflectanceOfAnI1Pro2CalibratesBothReflectanceModes) {
    open(Sdk::I1Pro, "i1Pro", "ReflectanceSpot");
    ASSERT_TRUE(GV::i1Pro2_Cal(true));
    EXPECT_EQ(messages.texts(), (Strings{"REFLECTANCE CALIBRATION" + kPrompt, "REFLECTANCE calibration successful!"}));
    EXPECT_EQ(beeps, (std::vector<std::size_t>{0, 1}));  // each just before its box
    EXPECT_EQ(calibrations(Sdk::I1Pro), (Strings{"Calibrate ReflectanceSpot", "Calibrate DualReflectanceSpot"}));
    EXPECT_EQ(sim::option(Sdk::I1Pro, 0, "MeasurementMode"), "ReflectanceSpot");
    EXPECT_EQ(sim::option(Sdk::I1Pro, 0, "SimulateLampRestore"), "0");
    EXPECT_FALSE(Feedback::waitCursorShown());
    EXPECT_EQ(GV::InstrumentCalRequired, true);  // the caller clears it

    // Without prompts nothing is shown; a failing second calibration does not count.
    messages.requests();
    sim::clearLog(Sdk::I1Pro);
    sim::setOption(Sdk::I1Pro, 0, "MeasurementMode", "DualReflectanceSpot");
    sim::fault(Sdk::I1Pro, "Calibrate", "ReflectanceSpot", 13);
    const auto before = messages.requests().size();
    ASSERT_TRUE(GV::i1Pro2_Cal(false));
    EXPECT_EQ(messages.requests().size(), before);
    EXPECT_EQ(calibrations(Sdk::I1Pro), (Strings{"Calibrate DualReflectanceSpot", "Calibrate ReflectanceSpot"}));
    EXPECT_EQ(sim::option(Sdk::I1Pro, 0, "MeasurementMode"), "DualReflectanceSpot");
}

TEST_F(I1ProCal, AnI1ProCalibratesOnlyItsCurrentMode) {
    sim::addDevice(Sdk::I1Pro, "i1Pro");
    sim::setOption(Sdk::I1Pro, 0, "HWRevision", "B");
    std::string msg;
    ASSERT_TRUE(GV::i1Pro2_checkDevice(msg));
    ASSERT_EQ(GV::InstrumentNameInternal, "i1Pro");
    sim::setOption(Sdk::I1Pro, 0, "MeasurementMode", "DualReflectanceSpot");
    sim::clearLog(Sdk::I1Pro);
    ASSERT_TRUE(GV::i1Pro2_Cal(true));
    EXPECT_EQ(calibrations(Sdk::I1Pro), Strings{"Calibrate DualReflectanceSpot"});
}

TEST_F(I1ProCal, AmbientAndFlashCalibrateBothAmbientModes) {
    open(Sdk::I1Pro, "i1Pro", "AmbientLightSpot");
    ASSERT_TRUE(GV::i1Pro2_Cal(true));
    EXPECT_EQ(calibrations(Sdk::I1Pro), (Strings{"Calibrate AmbientLightScan", "Calibrate AmbientLightSpot"}));
    EXPECT_EQ(messages.texts(),
              (Strings{"AMBIENT CALIBRATION" + kPrompt, "AMBIENT calibration successful!" + kAmbientDone}));
    EXPECT_EQ(beeps.size(), 2u);

    sim::clearLog(Sdk::I1Pro);
    sim::setOption(Sdk::I1Pro, 0, "MeasurementMode", "AmbientLightScan");
    ASSERT_TRUE(GV::i1Pro2_Cal(false));
    EXPECT_EQ(calibrations(Sdk::I1Pro), (Strings{"Calibrate AmbientLightSpot", "Calibrate AmbientLightScan"}));
    EXPECT_EQ(messages.texts().back(), "FLASH calibration successful!" + kAmbientDone);  // shown without prompts too
    EXPECT_EQ(beeps.size(), 2u);

    // The switch to the other mode refused: one calibration in the current mode.
    sim::clearLog(Sdk::I1Pro);
    sim::setOption(Sdk::I1Pro, 0, "MeasurementMode", "AmbientLightSpot");
    sim::fault(Sdk::I1Pro, "SetOption", "MeasurementMode=AmbientLightScan", 9);
    ASSERT_TRUE(GV::i1Pro2_Cal(true));
    EXPECT_EQ(calibrations(Sdk::I1Pro), Strings{"Calibrate AmbientLightSpot"});
}

TEST_F(I1ProCal, EachCalibrationCodeGivesItsMessage) {
    const std::string head = "The 'i1Pro/i1Pro 2 (XRGA)' calibration is NOT successful!\n\n";
    const std::pair<int32_t, std::string> cases[] = {
        {13, head + "Make sure the instrument is on its base, and retry."},
        {53, head + "There is a USB power problem; make sure your USB connection provides sufficient power. You can "
                    "also try another USB cable."},
        {54, head + "Make sure the instrument is on its base and that the white tile is visible, and retry."},
        {7, "The 'i1Pro/i1Pro 2 (XRGA)' calibration is NOT successful (Error code: 7).\n\nPlease retry."},
    };
    open(Sdk::I1Pro, "i1Pro", "ReflectanceSpot");
    for (const auto& [code, text] : cases) {
        sim::fn<void()>(Sdk::I1Pro, "SIM_ClearFaults")();
        sim::fault(Sdk::I1Pro, "Calibrate", "", code);
        beeps.clear();
        EXPECT_FALSE(GV::i1Pro2_Cal(false));
        EXPECT_EQ(messages.texts().back(), text);
        EXPECT_EQ(beeps.size(), 1u);
        EXPECT_FALSE(Feedback::waitCursorShown());
    }
    EXPECT_EQ(sim::count(Sdk::I1Pro, "SetOption SimulateLampRestore"), 0);
}

TEST_F(I1ProCal, AnInstrumentThatDoesNotAnswerGetsOnlyTheNotConnectedDialog) {
    open(Sdk::I1Pro, "i1Pro", "ReflectanceSpot");
    for (const char* function : {"GetOption", "Calibrate"})
        for (int32_t status : {1, 12, 52}) {
            SCOPED_TRACE(std::string(function) + " " + std::to_string(status));
            sim::fn<void()>(Sdk::I1Pro, "SIM_ClearFaults")();
            sim::fault(Sdk::I1Pro, function, function == std::string("GetOption") ? "MeasurementMode" : "", status);
            GV::InstrumentNameInternal = "i1Pro2";
            const auto before = messages.requests().size();
            EXPECT_FALSE(GV::i1Pro2_Cal(false));
            ASSERT_EQ(messages.requests().size(), before + 1);
            EXPECT_EQ(messages.requests().back().text, kNotConnected);
            EXPECT_EQ(GV::InstrumentNameInternal, "");
        }
}

TEST_F(I1ProCal, AnUnreadableOrUnlistedModeIsHandled) {
    open(Sdk::I1Pro, "i1Pro", "");
    EXPECT_FALSE(GV::i1Pro2_Cal(true));
    EXPECT_EQ(messages.texts().back(),
              "Calibration: Cannot read the i1Pro/i1Pro 2 'Measurement' mode (Error code: 0).\n"
              "The calibration is cancelled!\nYou can check the instrument connection by clicking on the 'Info' "
              "button.");
    EXPECT_EQ(beeps.size(), 1u);

    sim::setOption(Sdk::I1Pro, 0, "MeasurementMode", "SomeNewMode");
    const auto before = messages.requests().size();
    EXPECT_TRUE(GV::i1Pro2_Cal(true));
    EXPECT_EQ(messages.requests().size(), before);
    EXPECT_TRUE(calibrations(Sdk::I1Pro).empty());
    EXPECT_EQ(sim::option(Sdk::I1Pro, 0, "SimulateLampRestore"), "0");
}

TEST_F(I1ProCal, EmissionRunsTheWhitePointStepAndReportsItsResult) {
    open(Sdk::I1Pro, "i1Pro", "EmissionSpot");
    GV::CalWPsuccess = true;
    ASSERT_TRUE(GV::i1Pro2_Cal(true));
    EXPECT_EQ(modalNames(), (Strings{"WhitePointLocation", "WhiteCalPatch"}));
    EXPECT_EQ(messages.texts(), (Strings{"EMISSION CALIBRATION STEP-1" + kPrompt, "EMISSION calibration successful!"}));
    EXPECT_EQ(beeps, (std::vector<std::size_t>{0, 3}));

    // Measured on another display: no white patch; a white point not accepted
    // still gives True, with the warning; no beep without prompts.
    GV::WhitePointCalDisplay = 2;
    GV::CalWPsuccess = false;
    const auto before = messages.requests().size();
    ASSERT_TRUE(GV::i1Pro2_Cal(false));
    EXPECT_EQ(messages.requests().size(), before + 2);
    EXPECT_EQ(messages.requests()[before].text, "WhitePointLocation");
    EXPECT_EQ(messages.texts().back(),
              "WARNING: The basic instrument EMISSION calibration was successful but there was a serious problem "
              "with the White Point calibration!\n\nWe recommend that you redo the calibration.");
    EXPECT_EQ(beeps.size(), 2u);
}

TEST_F(I1ProCal, AFailedWhitePointEndsTheEmissionCalibration) {
    open(Sdk::I1Pro, "i1Pro", "EmissionSpot");
    GV::WP_CalReturnCode2 = 1;
    EXPECT_FALSE(GV::i1Pro2_Cal(false));
    EXPECT_EQ(messages.requests().back().text, kNotConnected);

    // The white-point windows report through the module; here they leave code 4.
    GV::WP_CalReturnCode2 = 0;
    GV::InstrumentNameInternal = "i1Pro2";
    beeps.clear();
    std::vector<std::string> shown;
    Messages::setHandler([&](const Messages::Request& r) {
        if (r.kind == Messages::Kind::Modal && r.text == "WhiteCalPatch") GV::WP_CalReturnCode2 = 4;
        if (r.kind == Messages::Kind::Message) shown.push_back(r.text);
        return Messages::Answer{};
    });
    EXPECT_FALSE(GV::i1Pro2_Cal(false));
    EXPECT_EQ(shown, Strings{kCommunication});
    EXPECT_EQ(GV::InstrumentNameInternal, "");
    EXPECT_EQ(beeps.size(), 1u);
}

// A reflectance calibration used to be reported as failed, and the
// instrument dropped, when an earlier white-point measurement had failed.
TEST_F(I1ProCal, AnOldWhitePointResultDoesNotFailAnotherMode) {
    open(Sdk::I1Pro, "i1Pro", "ReflectanceSpot");
    GV::WP_CalReturnCode2 = 4;
    EXPECT_TRUE(GV::i1Pro2_Cal(true));
    EXPECT_EQ(messages.texts().back(), "REFLECTANCE calibration successful!");
    EXPECT_EQ(GV::InstrumentNameInternal, "i1Pro2");
    EXPECT_TRUE(modalNames().empty());

    open(Sdk::I1Pro3, "i1Pro3(SA)", "AmbientLightSpot");
    EXPECT_TRUE(GV::i1Pro3_Cal(false));
    EXPECT_EQ(GV::InstrumentNameInternal, "i1Pro3(SA)");
}

TEST_F(I1ProCal, I1Pro3PolariserCheck) {
    open(Sdk::I1Pro3, "i1Pro3(SA)", "ReflectanceM3Spot");
    sim::setOption(Sdk::I1Pro3, 0, "HasPolarizer", "0");
    EXPECT_FALSE(GV::i1Pro3_Cal(true));
    EXPECT_EQ(messages.texts(), Strings{"Calibration: This instrument DOES NOT SUPPORT the M3 POLARIZER.\n"
                                        "The calibration is cancelled!\n"
                                        "Try to calibrate the instrument in the M0/M1/M2 conditions."});
    EXPECT_TRUE(calibrations(Sdk::I1Pro3).empty());

    sim::fault(Sdk::I1Pro3, "GetOption", "HasPolarizer", 12);
    EXPECT_FALSE(GV::i1Pro3_Cal(true));
    EXPECT_EQ(messages.texts().back(),
              "Calibration: Cannot check if the instrument supports the M3 POLARIZER (Error code: 12).\n"
              "The calibration is cancelled!\nTry to calibrate the instrument in the M0/M1/M2 conditions.");
    EXPECT_EQ(messages.requests().size(), 2u);  // no not-connected dialog
    EXPECT_TRUE(beeps.empty());

    // Not asked for: no query; the M3 prompt, and a missing polariser head.
    sim::reset(Sdk::I1Pro3);
    GV::i1Pro3_Handle = 0;
    open(Sdk::I1Pro3, "i1Pro3(LA)", "ReflectanceM3Spot");
    sim::fault(Sdk::I1Pro3, "Calibrate", "", 22);
    EXPECT_FALSE(GV::i1Pro3_Cal(false));
    EXPECT_EQ(sim::count(Sdk::I1Pro3, "GetOption HasPolarizer"), 0);
    const auto texts = messages.texts();
    EXPECT_EQ(texts[texts.size() - 2],
              "REFLECTANCE CALIBRATION (M3)\nMount the M3 (Polarizer) HEAD. Place the i1Pro 3 Plus on its BASE (white "
              "tile). When ready, press the 'Return' or 'Enter' keys or close this message window.");
    EXPECT_EQ(texts.back(),
              "The i1Pro 3 Plus < M3 Reflectance Spot > calibration is NOT successful (Error code: 22).\n\n"
              "The POLARIZER HEAD is either NOT INSTALLED or NOT LOCKED; please check.");
}

TEST_F(I1ProCal, I1Pro3CodesAndSuccessTexts) {
    const std::string base = "Make sure the instrument is on its base, with the white tile visible, and retry.";
    const std::pair<int32_t, std::string> codes[] = {
        {13, base},
        {24, base},
        {54, base},
        {21, "The STANDARD HEAD is either NOT INSTALLED or NOT LOCKED; please check."},
        {53, "USB power problem: Check the cable, the connections, or try another port/hub."},
        {99, "Please retry."},
    };
    open(Sdk::I1Pro3, "i1Pro3(SA)", "ReflectanceSpot");
    for (const auto& [code, advice] : codes) {
        sim::fn<void()>(Sdk::I1Pro3, "SIM_ClearFaults")();
        sim::fault(Sdk::I1Pro3, "Calibrate", "", code);
        EXPECT_FALSE(GV::i1Pro3_Cal(false));
        EXPECT_EQ(messages.texts().back(), "The i1Pro 3 < Reflectance Spot > calibration is NOT successful (Error code: " +
                                               std::to_string(code) + ").\n\n" + advice);
    }
    sim::fn<void()>(Sdk::I1Pro3, "SIM_ClearFaults")();

    struct Success {
        const char* type;
        const char* mode;
        std::string prompt;
        std::string done;
        std::size_t beeps;
    };
    const Success cases[] = {
        {"i1Pro3(SA)", "ReflectanceSpot",
         "REFLECTANCE CALIBRATION\nMount the STANDARD HEAD. Place the i1Pro 3 on its BASE (white tile). ",
         "REFLECTANCE calibration successful!", 2},
        {"i1Pro3(LA)", "ReflectanceM3Spot", "REFLECTANCE CALIBRATION (M3)\nMount the M3 (Polarizer) HEAD. Place the i1Pro 3 Plus",
         "M3 REFLECTANCE calibration successful!", 2},
        {"i1Pro3(SA)", "AmbientLightSpot",
         "AMBIENT CALIBRATION\nRemove the AMBIENT HEAD if installed. Place the i1Pro 3 on its BASE",
         "AMBIENT calibration successful!\n\nNow mount the AMBIENT HEAD on the instrument. ", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        sim::reset(Sdk::I1Pro3);
        GV::i1Pro3_Handle = 0;
        open(Sdk::I1Pro3, c.type, c.mode);
        beeps.clear();
        ASSERT_TRUE(GV::i1Pro3_Cal(false));
        const auto texts = messages.texts();
        EXPECT_EQ(texts[texts.size() - 2].rfind(c.prompt, 0), 0u) << texts[texts.size() - 2];
        EXPECT_EQ(texts.back(), c.done);
        EXPECT_EQ(beeps.size(), c.beeps);
        EXPECT_EQ(calibrations(Sdk::I1Pro3), Strings{std::string("Calibrate ") + c.mode});
    }

    // Emission: the model name of an i1Pro 3 Plus without ambient head, and
    // the communication problem without a beep.
    sim::reset(Sdk::I1Pro3);
    GV::i1Pro3_Handle = 0;
    sim::addDevice(Sdk::I1Pro3, "i1Pro3(LA)");
    sim::setOption(Sdk::I1Pro3, 0, "AvailableMeasurementModes", "EmissionSpot;ReflectanceSpot");
    std::string msg;
    ASSERT_TRUE(GV::i1Pro3_checkDevice(msg));
    ASSERT_EQ(GV::InstrumentNameInternal, "i1Pro3(LA)NoAmb");
    sim::setOption(Sdk::I1Pro3, 0, "MeasurementMode", "EmissionSpot");
    GV::WP_CalReturnCode2 = 6;
    beeps.clear();
    EXPECT_FALSE(GV::i1Pro3_Cal(false));
    const auto texts = messages.texts();
    EXPECT_EQ(texts[texts.size() - 2].rfind("EMISSION CALIBRATION STEP 1\nMount the STANDARD HEAD. Place the i1Pro 3 "
                                            "Plus on its BASE (white tile). ",
                                            0),
              0u);
    EXPECT_EQ(texts.back(), kCommunication);
    EXPECT_EQ(beeps.size(), 1u);  // the prompt's only
}

TEST_F(I1ProCal, AMissingLibraryIsTheInstrumentNotAnswering) {
    GV::InstrumentNameInternal = "i1Pro2";
    Vendor::setFolder(temp_ / "none");
    EXPECT_FALSE(GV::i1Pro2_Cal(true));
    EXPECT_EQ(messages.requests().back().text, kNotConnected);
    EXPECT_FALSE(Feedback::waitCursorShown());

    // The library gone after the prompt, at the calibration call under the
    // wait cursor: the cursor still returns.
    Vendor::setFolder(VELQUOR_STANDIN_DIR);
    open(Sdk::I1Pro3, "i1Pro3(SA)", "ReflectanceSpot");
    Messages::setHandler([&](const Messages::Request& r) {
        if (r.text.rfind("REFLECTANCE CALIBRATION", 0) == 0) Vendor::setFolder(temp_ / "none");
        return Messages::Answer{};
    });
    EXPECT_FALSE(GV::i1Pro3_Cal(false));
    EXPECT_FALSE(Feedback::waitCursorShown());
    EXPECT_EQ(GV::InstrumentNameInternal, "");
    Vendor::setFolder(VELQUOR_STANDIN_DIR);
}

}  // namespace
