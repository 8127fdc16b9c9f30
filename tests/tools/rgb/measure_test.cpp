// Measuring into a side on the vendor stand-ins: the measure buttons' roads
// for each instrument (set-up, due calibration, prompts, failure texts), the
// poll restored on every way out, and the reading taken into the boxes.
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "colour/xyz_conversions.h"
#include "instruments/instrument_panel.h"
#include "measure_fixture.h"
#include "platform/number_format.h"

namespace {

using RgbWindowTest::MeasureFixture;
namespace GV = GlobalVariables;
using sim::Sdk;

class RgbMeasureRoad : public MeasureFixture {};

// L* of a relative luminance Y (white 100).
double lightness(double Y) {
    const double t = Y / 100;
    return t > 216.0 / 24389 ? 116 * std::cbrt(t) - 16 : 24389.0 / 27 * t;
}

// A value as a box shows it once its validation has rewritten the written
// text to three significant digits.
std::string boxText(double v) {
    const double a = std::abs(v);
    return Text::formatMask(v, a < 9.995 ? "-#.00" : a < 99.95 ? "-#.0" : "-#");
}

TEST_F(RgbMeasureRoad, NoInstrumentShowsOnlyTheNotConnectedDialog) {
    openSides(false);
    top().setTimerToolsMode(1);
    window().measure(2);
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].text, "The instrument is probably not connected! Please check.");
    EXPECT_EQ(top().timerToolsMode(), 1) << "the poll is not touched";
    window().calibrate(1);
    EXPECT_EQ(top().timerToolsMode(), 1);
}

TEST_F(RgbMeasureRoad, Pro2ReflectanceSetsUpDualModeUnderTheSideWhiteAndGoes) {
    openSides(false);
    connectPro(Sdk::I1Pro, "i1Pro2", "i1Pro");
    selectMode(0, "Reflectance");
    ASSERT_TRUE(window().MeasCondButtonSp1[0]->Value());
    setTriStimulus(Sdk::I1Pro, 20.f, 18.f, 15.f);
    const int conversions = window().conversionCount();
    top().setTimerToolsMode(0);
    window().RGB_get[2]->click();
    ASSERT_TRUE(texts().empty()) << texts().front();
    EXPECT_EQ(sim::option(Sdk::I1Pro, 0, "MeasurementMode"), "DualReflectanceSpot");
    EXPECT_EQ(sim::option(Sdk::I1Pro, 0, "ResultIndexKey"), "M0");
    EXPECT_EQ(sim::option(Sdk::I1Pro, 0, "Colorimetric.Illumination"), "D65");
    EXPECT_EQ(GV::i1_measureMode, 2);
    EXPECT_EQ(sim::count(Sdk::I1Pro, "TriggerMeasurement"), 1);
    EXPECT_EQ(window().LabBox[0]->text().toStdString(), boxText(lightness(18)));
    EXPECT_GT(window().conversionCount(), conversions) << "Measure-and-GO! converts";
    EXPECT_EQ(GV::i1_EmissionLum2temp[0], 0);
    EXPECT_TRUE(pollRuns());
    // "Measure" takes the reading without GO.
    const int before = window().conversionCount();
    setTriStimulus(Sdk::I1Pro, 30.f, 30.f, 30.f);
    window().RGB_get[0]->click();
    EXPECT_EQ(window().conversionCount(), before);
    EXPECT_EQ(window().LabBox[0]->text().toStdString(), boxText(lightness(30)));
    EXPECT_EQ(GV::GObutton[0], 1) << "the boxes' own handling armed GO";
}

TEST_F(RgbMeasureRoad, ReflectanceIntoAcesWithoutD50IsRefusedBeforeTheInstrument) {
    openSides(true);
    connectPro(Sdk::I1Pro, "i1Pro2", "i1Pro");
    GV::space2ID = 0;
    for (GV::Integer i = 0; i < GV::Integer(GV::spaceIlluminant.size()); ++i)
        if (GV::spaceIlluminant[std::size_t(i)] == 5) GV::space2ID = i;
    ASSERT_EQ(GV::spaceIlluminant[std::size_t(GV::space2ID)], 5) << "an ACES space";
    selectMode(1, "Reflectance");
    window().measure(3);
    EXPECT_EQ(texts(), std::vector<std::string>{"This illuminant is not supported directly. Please select the 'L*a*b* / "
                                                "L*u*v* in D50' checkbox in Space #2 and retry."});
    EXPECT_EQ(sim::count(Sdk::I1Pro, "TriggerMeasurement"), 0);
    EXPECT_TRUE(pollRuns());
    // An emission reading into the same side is made.
    GV::i1_EmissionLumCal2 = 100;
    selectMode(1, "Emission");
    setTriStimulus(Sdk::I1Pro, 50.f, 50.f, 50.f);
    window().measure(1);
    EXPECT_EQ(sim::option(Sdk::I1Pro, 0, "Colorimetric.Illumination"), "Emission");
    EXPECT_EQ(sim::count(Sdk::I1Pro, "TriggerMeasurement"), 1);
}

TEST_F(RgbMeasureRoad, FlashWithADueCalibrationPromptsThenTheNextPressMeasures) {
    openSides(false);
    connectPro(Sdk::I1Pro, "i1Pro2", "i1Pro");
    selectMode(0, "Flash");
    EXPECT_TRUE(window().RGB_get[0]->isHidden());
    GV::InstrumentCalRequired = true;
    GV::i1_EmissionLumCal2 = 100;
    setTriStimulus(Sdk::I1Pro, 40.f, 42.f, 45.f);
    window().pushMeasureButton(2);
    EXPECT_EQ(texts().back(),
              "First close this message box, then position the instrument towards the FLASH source. Press and hold "
              "the i1Pro key when ready.");
    EXPECT_EQ(sim::count(Sdk::I1Pro, "TriggerMeasurement"), 0);
    EXPECT_FALSE(GV::InstrumentCalRequired);
    EXPECT_TRUE(pollRuns());
    const int beeps = beepCount;
    window().pushMeasureButton(2);
    EXPECT_EQ(sim::count(Sdk::I1Pro, "TriggerMeasurement"), 1);
    EXPECT_EQ(beepCount, beeps + 2) << "before the trigger and after the reading";
    EXPECT_DOUBLE_EQ(GV::i1_EmissionLum2temp[0], 42.0);
    // Read status 14 in flash mode: no flash; in another mode the generic text.
    sim::fault(Sdk::I1Pro, "GetTriStimulus", "", 14);
    window().pushMeasureButton(2);
    EXPECT_EQ(texts().back(), "A flash was not detected!");
    selectMode(0, "Emission");
    window().measure(0);
    EXPECT_EQ(texts().back(), "Cannot get tristimulus data from the instrument (Error code: 14).");
    EXPECT_TRUE(pollRuns());
}

TEST_F(RgbMeasureRoad, TriggerFailures) {
    openSides(false);
    connectPro(Sdk::I1Pro3, "i1Pro3(SA)", "i1Pro3(SA)", "");
    selectMode(0, "Ambient");
    sim::fault(Sdk::I1Pro3, "TriggerMeasurement", "", 23, 1);
    window().measure(0);
    EXPECT_EQ(texts().back(), "The AMBIENT HEAD is either NOT INSTALLED or NOT LOCKED; please fix before redoing the "
                              "measurement (Error code: 23).");
    sim::fault(Sdk::I1Pro3, "TriggerMeasurement", "", 7, 1);
    window().measure(0);
    EXPECT_EQ(texts().back(), "Cannot initiate the measurement (Error code: 7).");
    sim::fault(Sdk::I1Pro3, "TriggerMeasurement", "", 1, 1);
    window().measure(0);
    EXPECT_EQ(messages.requests().back().text, "The instrument is probably not connected! Please check.");
    EXPECT_TRUE(pollRuns());
}

TEST_F(RgbMeasureRoad, AnUnboundLibraryIsNamedAndTheMeasurementCancelled) {
    openSides(false);
    connectSpyder(Sdk::SpyderX);
    GV::SpyderX_LastCalDate = now;
    Vendor::setFolder(std::filesystem::temp_directory_path() / "velquor-no-vendor-libraries");
    window().measure(0);
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_NE(texts()[0].find("dcxmtr"), std::string::npos) << texts()[0];
    EXPECT_NE(texts()[0].find("The measurement is cancelled!"), std::string::npos);
    EXPECT_TRUE(pollRuns());
}

TEST_F(RgbMeasureRoad, ColorimeterCalibrationAgeAndWhitePointWarning) {
    openSides(false);
    connectSpyder(Sdk::Spyder5);
    GV::i1_EmissionLumCal2 = 100;
    const int64_t xyz[3] = {12345, 23456, 34567};
    sim::fn<void(const int64_t*)>(Sdk::Spyder5, "SIM_SetXYZ")(xyz);
    GV::Spyder5_LastCalDate = now - std::chrono::seconds(1800);
    window().measure(0);
    EXPECT_EQ(modals("WhitePointLocation"), 0) << "exactly 1800 s old is kept";
    EXPECT_DOUBLE_EQ(GV::i1_EmissionLum2temp[0], 23.456) << "thousandths";
    GV::Spyder5_LastCalDate = now - std::chrono::seconds(1800) - std::chrono::milliseconds(1);
    GV::CalWPsuccess = false;  // the white patch was not measured
    window().measure(0);
    EXPECT_EQ(modals("WhitePointLocation"), 1);
    EXPECT_EQ(modals("WhiteCalPatch"), 1);
    const auto t = texts();
    ASSERT_GE(t.size(), 2u);
    EXPECT_EQ(t[t.size() - 2],
              "EMISSION calibration: Place the Spyder5 on the white patch which will appear after you close this "
              "message box.");
    EXPECT_EQ(t.back(),
              "WARNING: The basic instrument EMISSION calibration was successful but there was a serious problem with "
              "the White Point calibration!\nWe recommend that you redo the calibration AFTER the next "
              "measurement.\n\nNow place the instrument on the display area to be measured and click OK when ready.");
    EXPECT_EQ(GV::Spyder5_LastCalDate, now);
    EXPECT_EQ(sim::count(Sdk::Spyder5, "GetXYZ 120"), 2) << "the reading still follows";
    GV::PrefMeasurements = "PRECISION";
    window().measure(0);
    EXPECT_EQ(sim::count(Sdk::Spyder5, "GetXYZ 300"), 1);
    // A failed reading: hexadecimal code and origin.
    sim::fn<void(uint8_t, int64_t, int64_t)>(Sdk::Spyder5, "SIM_SetMeasureResult")(0, 0x1A2B, 1);
    window().measure(0);
    EXPECT_EQ(texts().back().rfind("Cannot get the XYZ data from the Spyder5.\nError Code: ", 0), 0u) << texts().back();
    EXPECT_NE(texts().back().find("1A2B"), std::string::npos) << texts().back();
    EXPECT_NE(texts().back().find("Error Origin: SYSTEM"), std::string::npos);
}

TEST_F(RgbMeasureRoad, I1d3AmbientOnSide2ReadsYxyAndNeverCalibrates) {
    openSides(true);
    connectI1d3();
    selectMode(1, "Ambient");
    sim::fn<void(uint8_t)>(Sdk::I1d3, "SIM_SetDiffuser")(1);
    GV::InstrumentCalRequired = true;
    const double reading[3] = {500, 0.3127, 0.3290};  // Y, x, y
    sim::fn<void(const double*)>(Sdk::I1d3, "SIM_SetXYZ")(reading);
    sim::clearLog(Sdk::I1d3);
    window().measure(1);
    ASSERT_TRUE(texts().empty()) << texts().front();
    EXPECT_EQ(sim::lines(sim::log(Sdk::I1d3), "Set"),
              (std::vector<std::string>{"SetTargetLCDTime 0.2", "SetIntegrationTime 0.2"}));
    EXPECT_EQ(sim::count(Sdk::I1d3, "MeasureAmbient"), 1);
    EXPECT_TRUE(GV::InstrumentCalRequired) << "ambient never calibrates";
    EXPECT_EQ(modals("WhitePointLocation"), 0);
    EXPECT_DOUBLE_EQ(GV::xyYvector[2], 500);
    EXPECT_EQ(GV::i1_EmissionMode[1], 11);
    EXPECT_DOUBLE_EQ(GV::i1_EmissionLum2temp[1], 500);
    EXPECT_NEAR(double(GV::i1_EmissionCCT2temp[1]), 6504, 3);
    EXPECT_EQ(window().focusWidget(), window().LabBox[3]);
    // Emission under PRECISION on a CRT: a due calibration first, 1.0 s.
    selectMode(1, "Emission");
    sim::fn<void(uint8_t)>(Sdk::I1d3, "SIM_SetDiffuser")(0);
    GV::PrefMeasurements = "PRECISION";
    GV::Prefi1D3_DisplayType = "CRT";
    GV::CalWPsuccess = true;
    GV::i1_EmissionLumCal2 = 100;
    sim::clearLog(Sdk::I1d3);
    window().measure(1);
    EXPECT_EQ(modals("WhitePointLocation"), 1);
    EXPECT_FALSE(GV::InstrumentCalRequired);
    EXPECT_EQ(GV::i1D3_LastCalDate, now);
    EXPECT_EQ(sim::lines(sim::log(Sdk::I1d3), "Set"),
              (std::vector<std::string>{"SetTargetLCDTime 1", "SetIntegrationTime 1"}));
    EXPECT_EQ(sim::count(Sdk::I1d3, "MeasureXYZ"), 1);
}

TEST_F(RgbMeasureRoad, ReadingIntoASide) {
    openSides(true);
    connectSpyder(Sdk::SpyderX);
    GV::SpyderX_LastCalDate = now;
    Window1& w = window();
    // Emission: Y 80 with a white of 160 enters as Y 50; 80 is staged.
    GV::i1_EmissionLumCal2 = 160;
    GV::i1_measureMode = 0;
    GV::XYZvector = {76.03, 80, 87.1, 0};
    ASSERT_TRUE(w.i1_input(1, 3));
    EXPECT_EQ(w.LabBox[3]->text().toStdString(), boxText(lightness(50)));
    EXPECT_DOUBLE_EQ(GV::i1_EmissionLum2temp[1], 80);
    EXPECT_EQ(GV::i1_EmissionMode[1], 10);
    EXPECT_EQ(w.focusWidget(), w.LabBox[3]);
    // Ambient: two levels of one light give the same boxes.
    GV::i1_measureMode = 1;
    GV::XYZvector = {95.047 * 3, 100 * 3, 108.883 * 3, 0};
    ASSERT_TRUE(w.i1_input(0, 3));
    const QString low[3] = {w.LabBox[0]->text(), w.LabBox[1]->text(), w.LabBox[2]->text()};
    EXPECT_NEAR(*std::max_element(GV::RGBvector.begin(), GV::RGBvector.begin() + 3), 255, 1e-9);
    GV::XYZvector = {95.047 * 40, 100 * 40, 108.883 * 40, 0};
    ASSERT_TRUE(w.i1_input(0, 3));
    for (int k = 0; k < 3; ++k) EXPECT_EQ(w.LabBox[k]->text(), low[k]);
    EXPECT_DOUBLE_EQ(GV::i1_EmissionLum2temp[0], 4000);
    // Nothing to scale by: refused, the boxes untouched.
    GV::i1_measureMode = 1;
    GV::XYZvector = {0, 0, 0, 0};
    EXPECT_FALSE(w.i1_input(0, 3));
    EXPECT_EQ(texts().back(), "The reading is too dark.");
    GV::i1_measureMode = 0;
    GV::i1_EmissionLumCal2 = 0;
    GV::XYZvector = {10, 10, 10, 0};
    EXPECT_FALSE(w.i1_input(0, 3));
    EXPECT_EQ(texts().back(), "The display white has not been measured.");
    for (int k = 0; k < 3; ++k) EXPECT_EQ(w.LabBox[k]->text(), low[k]);
    // A LabMode other than 0 or 1 writes nothing but still ends the road.
    GV::LabMode[0] = 7;
    GV::i1_measureMode = 2;
    GV::XYZvector = {10, 10, 10, 0};
    ASSERT_TRUE(w.i1_input(0, 3));
    for (int k = 0; k < 3; ++k) EXPECT_EQ(w.LabBox[k]->text(), low[k]);
    EXPECT_EQ(w.focusWidget(), w.LabBox[0]);
    // A flash reading enters unscaled and stages its raw Y with mode 13.
    GV::LabMode[0] = 0;
    GV::i1_measureMode = 3;
    GV::XYZvector = {9, 10, 11, 0};
    ASSERT_TRUE(w.i1_input(0, 3));
    EXPECT_EQ(GV::i1_EmissionMode[0], 13);
    EXPECT_DOUBLE_EQ(GV::i1_EmissionLum2temp[0], 10);
    EXPECT_EQ(w.LabBox[0]->text().toStdString(), boxText(lightness(10)));
}

}  // namespace

namespace {

class RgbCalibrate : public RgbWindowTest::MeasureFixture {};

TEST_F(RgbCalibrate, ButtonsCalibrateForTheSideOrSayWhyNot) {
    openSides(true);
    Window1& w = window();
    // i1Display Pro in Ambient: nothing to calibrate, the poll stays off.
    connectI1d3();
    selectMode(1, "Ambient");
    GV::InstrumentCalRequired = true;
    top().setTimerToolsMode(2);
    w.Calibrate[1]->click();
    EXPECT_EQ(texts().back(), "The i1Display Pro requires NO CALIBRATION in AMBIENT mode!");
    EXPECT_EQ(top().timerToolsMode(), 0);
    EXPECT_TRUE(GV::InstrumentCalRequired);
    EXPECT_FALSE(GV::i1D3_LastCalDate.has_value());
    // A Spyder: the white-point windows, the short texts, the date of the press.
    connectSpyder(Sdk::SpyderX);
    GV::InstrumentCalRequired = true;
    GV::CalWPsuccess = true;
    w.Calibrate[0]->click();
    EXPECT_EQ(modals("WhitePointLocation"), 1);
    EXPECT_EQ(texts().back(), "EMISSION calibration successful!");
    EXPECT_EQ(GV::SpyderX_LastCalDate, now);
    EXPECT_FALSE(GV::InstrumentCalRequired);
    GV::CalWPsuccess = false;
    GV::WhitePointCalDisplay = 2;  // measured on another display: no white-patch window
    w.Calibrate[0]->click();
    EXPECT_EQ(modals("WhiteCalPatch"), 1);
    EXPECT_EQ(texts().back(), "WARNING: The basic instrument EMISSION calibration was successful but there was a "
                              "serious problem with the White Point calibration!\nWe recommend that you redo the "
                              "calibration.");
    EXPECT_TRUE(pollRuns());
}

TEST_F(RgbCalibrate, SpectrophotometerSetUpUnderD50AndItsRefusal) {
    openSides(true);
    Window1& w = window();
    connectPro(Sdk::I1Pro, "i1Pro2", "i1Pro");
    selectMode(1, "Reflectance");
    QTest::mouseClick(w.MeasCondButtonSp2[1], Qt::LeftButton);
    GV::i1_measureMode = 0;
    const int calibrations = sim::count(Sdk::I1Pro, "Calibrate");
    w.Calibrate[1]->click();
    EXPECT_EQ(sim::option(Sdk::I1Pro, 0, "MeasurementMode"), "DualReflectanceSpot");
    EXPECT_EQ(sim::option(Sdk::I1Pro, 0, "ResultIndexKey"), "M1");
    EXPECT_EQ(sim::option(Sdk::I1Pro, 0, "Colorimetric.Illumination"), "D50");
    EXPECT_EQ(GV::i1_measureMode, 2);
    EXPECT_GT(sim::count(Sdk::I1Pro, "Calibrate"), calibrations);
    EXPECT_TRUE(pollRuns());
    const int after = sim::count(Sdk::I1Pro, "Calibrate");
    // A refused set-up calibrates nothing and keeps the measure mode.
    sim::fault(Sdk::I1Pro, "SetOption", "", 9);
    selectMode(1, "Emission");
    w.Calibrate[1]->click();
    EXPECT_NE(texts().back().find("\nCalibration cannot proceed!\nCheck the instrument connection with the 'Info' "
                                  "button."),
              std::string::npos)
        << texts().back();
    EXPECT_EQ(GV::i1_measureMode, 2);
    EXPECT_EQ(sim::count(Sdk::I1Pro, "Calibrate"), after);
    EXPECT_TRUE(pollRuns());
}

}  // namespace

namespace {

class RgbKeyPoll : public RgbWindowTest::MeasureFixture {};

TEST_F(RgbKeyPoll, TheInstrumentKeyMeasuresIntoTheNextSideAndAlternates) {
    openSides(true);
    Window1& w = window();
    connectPro(Sdk::I1Pro, "i1Pro2", "i1Pro");
    selectMode(0, "Reflectance");
    selectMode(1, "Flash");  // hidden buttons: the poll's press still measures
    ASSERT_EQ(w.InputSideNext(), 0) << "the instrument change keeps the next side";
    auto* panel = Instruments::InstrumentPanel::current();
    ASSERT_NE(panel, nullptr);
    setTriStimulus(Sdk::I1Pro, 20.f, 18.f, 15.f);
    sim::pressButton(Sdk::I1Pro, 0);
    panel->TimerTools_Action();
    ASSERT_TRUE(texts().empty()) << texts().front();
    EXPECT_EQ(sim::count(Sdk::I1Pro, "GetTriStimulus"), 1);
    EXPECT_EQ(w.LabBox[0]->text().toStdString(), boxText(lightness(18)));
    EXPECT_EQ(w.InputSideNext(), 1);
    EXPECT_FALSE(w.nextRGB_flag[1]->isHidden());
    EXPECT_FALSE(w.RGB_i1getText[1]->isHidden()) << "the flash side shows the key label";
    sim::pressButton(Sdk::I1Pro, 0);
    panel->TimerTools_Action();
    EXPECT_EQ(sim::count(Sdk::I1Pro, "GetTriStimulus"), 2);
    EXPECT_DOUBLE_EQ(GV::i1_EmissionLum2temp[1], 18) << "the flash reading went into side 2";
    EXPECT_EQ(w.InputSideNext(), 0);
}

}  // namespace
