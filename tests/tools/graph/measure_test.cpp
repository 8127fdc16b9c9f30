// Measuring into S1 and S2 on the vendor SDK stand-ins: the road per mode
// and family with its texts, calibration when due and from its button, the
// flash reading, clearing, the key reading's side, and a window grabbed with
// two samples.
#include <QTest>

#include "graph_fixture.h"
#include "platform/number_format.h"

namespace {

namespace GV = GlobalVariables;

class GraphMeasure : public GraphTest::Fixture {
protected:
    std::vector<std::string> texts() { return messages.texts(); }
    std::string log() {
        std::array<char, 8192> buf{};
        sim<int32_t(char*, int32_t)>(sdk, "SIM_Log")(buf.data(), static_cast<int32_t>(buf.size()));
        return buf.data();
    }
};

TEST_F(GraphMeasure, EmissionReadingFillsS1) {
    connect();
    chooseMode("Emission");
    spectrum(2.0f);
    Graph& w = window();
    const int beeps = AppTestSupport::beeps();
    w.GraphGetData[0]->click();
    ASSERT_TRUE(texts().empty()) << texts().front();
    EXPECT_EQ(w.GraphText[0]->text(), "S1: Emission");
    EXPECT_EQ(GV::i1_measureMode, 0);
    EXPECT_EQ(w.data.GraphSpectrum[0][0], 2.0);
    EXPECT_EQ(w.GraphText[6]->text(), "mW /nm /m2 /sr");
    EXPECT_EQ(fillOf(w.GraphStatus[0]), 0x00FF00u);
    EXPECT_TRUE(w.GraphText[4]->text().endsWith(" K"));
    EXPECT_FALSE(w.GraphData[0]->Text().isEmpty());
    EXPECT_EQ(AppTestSupport::beeps(), beeps + 1);
    EXPECT_TRUE(pollRuns());
    EXPECT_EQ(w.lastGraph_side(), 0);  // the next key reading fills S2
    EXPECT_NE(log().find("MeasurementMode=EmissionSpot"), std::string::npos);
}

TEST_F(GraphMeasure, ReflectanceReadingsMarkTheName) {
    connect();
    GV::PrefMeasCondGraph = "M1";
    chooseMode("Reflectance");
    Graph& w = window();
    ASSERT_TRUE(w.MeasCondButton[1]->Value());
    spectrum(0.5f);
    w.GraphGetData[1]->click();
    EXPECT_EQ(w.GraphText[1]->text(), "S2: Reflectance (M1)");
    EXPECT_EQ(w.GraphSampleName[1]->Text(), "sample2-M1");
    EXPECT_TRUE(w.GraphText[5]->text().isEmpty());
    EXPECT_EQ(w.GraphText[7]->text(), "Reflectance (0-1)");
    w.MeasCondButton[2]->click();
    w.GraphGetData[1]->click();
    EXPECT_EQ(w.GraphSampleName[1]->Text(), "sample2-M2");
    chooseMode("Ambient");
    w.GraphGetData[1]->click();
    EXPECT_EQ(w.GraphSampleName[1]->Text(), "sample2");
    EXPECT_TRUE(w.GraphText[5]->text().contains("lux"));
    EXPECT_TRUE(w.GraphText[5]->text().contains("CRI "));
}

TEST_F(GraphMeasure, TwoSamplesGiveAColourDifference) {
    connect();
    chooseMode("Reflectance");
    Graph& w = window();
    spectrum(0.5f);
    w.GraphGetData[0]->click();
    EXPECT_TRUE(w.GraphData[4]->Text().isEmpty());
    spectrum(0.25f);
    w.GraphGetData[1]->click();
    // CIE94 of two neutrals is their difference of L*.
    const double dL = w.data.GraphSpaceData[0][0] - w.data.GraphSpaceData[3][0];
    EXPECT_EQ(w.GraphData[4]->Text().toStdString(), Text::formatMask(dL, "#.00"));
    w.GraphDeltaSel->setListIndex(0);
    EXPECT_EQ(w.GraphData[4]->Text().toStdString(), Text::formatMask(dL, "#.00"));
}

TEST_F(GraphMeasure, NoInstrumentShowsTheDialogAndLeavesThePoll) {
    Graph& w = window();
    messages.queue({1, {}});
    w.GraphGetData_Action(0);
    EXPECT_EQ(texts().size(), 1u);
    EXPECT_EQ(w.GraphText[0]->text(), "Sample #1 (S1)");
}

TEST_F(GraphMeasure, DueCalibrationPromptsThenMeasures) {
    connect();
    chooseMode("Ambient");
    GV::InstrumentCalRequired = true;
    Graph& w = window();
    w.GraphGetData[0]->click();
    const auto t = texts();
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t.back(), "Now position the instrument towards the AMBIENT LIGHT. Click OK when ready.");
    EXPECT_FALSE(GV::InstrumentCalRequired);
    EXPECT_EQ(w.GraphText[0]->text(), "S1: Ambient");
}

TEST_F(GraphMeasure, FlashCalibratesThenReadsAtTheNextPress) {
    connect();
    chooseMode("Flash");
    GV::InstrumentCalRequired = true;
    Graph& w = window();
    w.pushMeasureButton(0);
    ASSERT_FALSE(texts().empty());
    EXPECT_EQ(texts().back().substr(0, 40), "First close this message box, then posit");
    EXPECT_EQ(w.GraphText[0]->text(), "Sample #1 (S1)");
    EXPECT_TRUE(pollRuns());
    // No flash seen: status 14.
    fault("GetSpectrum", 14);
    w.pushMeasureButton(0);
    EXPECT_EQ(texts().back(), "A flash was not detected!");
    sim<void()>(sdk, "SIM_ClearFaults")();
    w.pushMeasureButton(0);
    EXPECT_EQ(w.GraphText[0]->text(), "S1: Flash");
    EXPECT_TRUE(w.GraphText[4]->text().contains("lux-sec"));
}

TEST_F(GraphMeasure, ReadFailureOutsideFlashGivesTheGeneralText) {
    connect();
    chooseMode("Emission");
    fault("GetSpectrum", 14);
    window().GraphGetData[0]->click();
    ASSERT_FALSE(texts().empty());
    EXPECT_NE(texts().back().find("14"), std::string::npos);
    EXPECT_NE(texts().back(), "A flash was not detected!");
    EXPECT_EQ(fillOf(window().GraphStatus[0]), 0xFF0000u);
    EXPECT_TRUE(pollRuns());
}

TEST_F(GraphMeasure, I1Pro3TriggerFailures) {
    connect("i1Pro3(LA)", true);
    chooseMode("Emission");
    const std::pair<int, std::string> cases[] = {
        {22, "Cannot trigger the i1Pro 3 Plus (Error code: 22).\nThe POLARIZER HEAD is either NOT INSTALLED or NOT LOCKED; please check."},
        {53, "Cannot trigger the i1Pro 3 Plus (Error code: 53).\nUSB power problem: Check the cable, the connections, or try another port/hub."},
        {24, "Cannot trigger the i1Pro 3 Plus (Error code: 24)."},
    };
    for (const auto& [code, text] : cases) {
        sim<void()>(sdk, "SIM_ClearFaults")();
        fault("TriggerMeasurement", code);
        const int beeps = AppTestSupport::beeps();
        window().GraphGetData[0]->click();
        ASSERT_FALSE(texts().empty());
        EXPECT_EQ(texts().back(), text);
        EXPECT_EQ(AppTestSupport::beeps(), beeps + 1);
        EXPECT_TRUE(pollRuns());
    }
}

TEST_F(GraphMeasure, I1Pro3PlusM3IsSetUpWithThePolariser) {
    connect("i1Pro3(LA)", true);
    GV::PrefMeasCondGraph = "M3";
    chooseMode("Reflectance");
    Graph& w = window();
    ASSERT_TRUE(w.MeasCondButton[3]->Value());
    spectrum(0.4f);
    w.GraphGetData[0]->click();
    EXPECT_EQ(w.GraphText[0]->text(), "S1: Reflectance (M3)");
    EXPECT_NE(log().find("ReflectanceM3Spot"), std::string::npos);
}

TEST_F(GraphMeasure, CalibrateButton) {
    connect();
    chooseMode("Reflectance");
    GV::InstrumentCalRequired = true;
    window().Calibrate->click();
    EXPECT_FALSE(GV::InstrumentCalRequired);
    EXPECT_EQ(GV::i1_measureMode, 2);
    EXPECT_TRUE(pollRuns());
}

TEST_F(GraphMeasure, RefusedSetUpCancelsTheReadingAndTheCalibration) {
    connect();
    chooseMode("Emission");
    fault("SetOption", 5);
    window().GraphGetData[0]->click();
    ASSERT_FALSE(texts().empty());
    const std::string tail = "\nThe measurement is cancelled!\nCheck the instrument connection with the 'Info' button.";
    EXPECT_EQ(texts().back().substr(texts().back().size() - tail.size()), tail);
    EXPECT_EQ(window().GraphText[0]->text(), "Sample #1 (S1)");
    EXPECT_TRUE(pollRuns());
    GV::InstrumentCalRequired = true;
    window().Calibrate->click();
    const std::string calTail = "\nCalibration cannot proceed!\nCheck the instrument connection with the 'Info' button.";
    EXPECT_EQ(texts().back().substr(texts().back().size() - calTail.size()), calTail);
    EXPECT_TRUE(GV::InstrumentCalRequired);
    EXPECT_TRUE(pollRuns());
}

TEST_F(GraphMeasure, AMissingLibraryIsReportedAndThePollRestarts) {
    connect();
    chooseMode("Emission");
    Vendor::setFolder("/nonexistent");
    window().GraphGetData[0]->click();
    ASSERT_FALSE(texts().empty());
    EXPECT_TRUE(pollRuns());
    Vendor::setFolder(VELQUOR_STANDIN_DIR);
}

TEST_F(GraphMeasure, ClearEmptiesOneSide) {
    connect();
    chooseMode("Emission");
    Graph& w = window();
    spectrum(1.0f);
    w.GraphGetData[0]->click();
    w.GraphGetData[1]->click();
    w.optionKeyDown = [] { return true; };
    w.Graph_Timer_Action();
    EXPECT_EQ(w.GraphGetData[0]->text(), "Clear");
    w.GraphGetData[0]->click();
    EXPECT_EQ(w.GraphText[0]->text(), "Sample #1 (S1)");
    EXPECT_TRUE(w.GraphData[0]->Text().isEmpty());
    EXPECT_TRUE(w.GraphText[4]->text().isEmpty());
    EXPECT_EQ(fillOf(w.GraphStatus[0]), 0xFF0000u);
    EXPECT_EQ(w.GraphText[1]->text(), "S2: Emission");
    w.optionKeyDown = [] { return false; };
    w.Graph_Timer_Action();
    EXPECT_EQ(w.GraphGetData[0]->text(), "Get Sample");
}

TEST_F(GraphMeasure, AReadingWithoutLight) {
    connect();
    chooseMode("Ambient");
    spectrum(0.0f);
    Graph& w = window();
    w.GraphGetData[0]->click();
    EXPECT_EQ(w.GraphText[0]->text(), "S1: Ambient");
    EXPECT_EQ(w.GraphText[4]->text(), ".00 lux\n- K");
    EXPECT_TRUE(w.GraphData[0]->Text().isEmpty());
    w.spCan_MouseMove(66, 0);
    EXPECT_EQ(w.GraphText[4]->text(), "380 nm\n.0000");
}

TEST_F(GraphMeasure, WindowWithTwoSamples) {
    connect();
    chooseMode("Ambient");
    Graph& w = window();
    std::array<float, 36> s1{}, s2{};
    for (int i = 0; i < 36; ++i) {
        s1[i] = 40.0f + 60.0f * i / 35.0f;
        s2[i] = 100.0f - 50.0f * i / 35.0f;
    }
    spectrum(s1);
    w.GraphGetData[0]->click();
    spectrum(s2);
    w.GraphGetData[1]->click();
    w.show();
    AppTestSupport::processEvents();
    const QImage shot = w.grab().toImage();
    if (const QByteArray out = qgetenv("GRAPH_SCREENSHOT"); !out.isEmpty()) shot.save(QString::fromLocal8Bit(out));
    // The plot: a black curve for S1, a red one for S2.
    auto countColour = [&](QRect area, QRgb colour) {
        int n = 0;
        const QImage img = w.spCan->grab().toImage();
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if ((img.pixel(x, y) & 0xFFFFFF) == colour) ++n;
        return n;
    };
    EXPECT_GT(countColour(QRect(66, 30, 334, 90), 0xFF0000), 50);
    EXPECT_GT(countColour(QRect(66, 30, 334, 90), 0x000000), 50);
    // The patches: S1 and S2 in their measured colours.
    const QImage patches = w.PatchCanvas->grab().toImage();
    EXPECT_EQ(patches.pixel(10, 40) & 0xFFFFFF, w.GraphPatchColor[0]);
    EXPECT_EQ(patches.pixel(60, 40) & 0xFFFFFF, w.GraphPatchColor[1]);
    EXPECT_NE(w.GraphPatchColor[0], 0xDADADAu);
    EXPECT_EQ(w.GraphText[0]->text(), "S1: Ambient");
    EXPECT_EQ(w.GraphText[1]->text(), "S2: Ambient");
    EXPECT_FALSE(w.GraphData[4]->Text().isEmpty());
    // Copy of the S1 L*a*b* line.
    EXPECT_EQ(w.dataCopyText(0).toStdString(), GraphModel::copyText(w.data.GraphSpaceData[0], true, ""));
}

}  // namespace
