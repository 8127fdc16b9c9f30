// The Metamerism Index computations without the window: the ambient
// illuminant of a flat light, the 5 lux edge and the summary; the
// colorimetry of the conditions in use, the corrected sample and its zero
// divisors; differences, MI (CIE15) and MI (HunterLab); CII labels; values
// that depend on an unloaded ambient; the saved selections; cross colour and
// canvas geometry; the warning texts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "colour/rendering/cie13_cri.h"
#include "colour/spectral/colorimetric_tables.h"
#include "colour/spectral/spectral_colorimetry.h"
#include "state/GlobalVariables.h"
#include "tools/mi/mi_canvas.h"
#include "tools/mi/mi_model.h"

namespace {

using namespace MiModel;
namespace GV = GlobalVariables;

Spectrum36 flat(double v) {
    Spectrum36 s;
    s.fill(v);
    return s;
}

// A data set whose sides hold flat spectra per condition.
Data sides(std::array<double, 3> ref, std::array<double, 3> sample) {
    Data d;
    for (int c = 0; c < 3; ++c) {
        d.spectrum[0][c] = flat(ref[c]);
        d.spectrum[1][c] = flat(sample[c]);
    }
    return d;
}

class MiModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        GV::GUImode = 0;
        GV::RefSampleMode = 0;
        GV::PrefRGBvsRGB_CAT = "CIECAT02";
    }
    Settings s;
};

TEST_F(MiModelTest, FlatLightBecomesAnAmbientIlluminant) {
    Data d;
    GV::spectrumVector = flat(1.0);
    ASSERT_TRUE(MI_AMBIENTcompute(d, 0));
    EXPECT_NEAR(d.AmbientPhotometric[0], 6.83 * 100 / 9.3586471387, 1e-6);
    EXPECT_NEAR(d.AmbientPhotometric[0], 72.98, 0.005);
    EXPECT_NEAR(GV::Ambient_k2[0], 9.3586471387, 1e-9);
    EXPECT_NEAR(GV::Ambient_k10[0], 8.5733880016, 1e-8);
    // The whites: 100 x (Σ x̄, Σ ȳ, Σ z̄) / Σ ȳ over the 36 samples of each observer.
    for (GV::Integer o : {GV::Integer{2}, GV::Integer{10}}) {
        const auto* t = Colour::observerTable10nm(o);
        ASSERT_NE(t, nullptr);
        double X = 0, Y = 0, Z = 0;
        for (int i = 0; i < 36; ++i) X += t->x[i], Y += t->y[i], Z += t->z[i];
        const auto& white = o == 2 ? GV::Ambient_XYZwhite2[0] : GV::Ambient_XYZwhite10[0];
        EXPECT_NEAR(white[0], 100 * X / Y, 1e-9) << o;
        EXPECT_EQ(white[1], 100) << o;
        EXPECT_NEAR(white[2], 100 * Z / Y, 1e-9) << o;
        GV::spectrumVector = flat(1.0);
        GV::spectrumCOMP("Amb-1", o, "XYZ");
        EXPECT_NEAR(GV::XYZvector[1], 100, 1e-9) << "perfect diffuser, observer " << o;
    }
    EXPECT_EQ(d.ambientSummary[0], ambientSummary(d.AmbientPhotometric[0], d.AmbientCCT[0], d.AmbientCRI[0],
                                                  d.AmbientCRIref[0]));
    EXPECT_EQ(d.ambientSummary[0].substr(0, 8), "73 lux\n5") << "E lies near 5455 K";

    // Refilling slot 1 leaves slot 0.
    const auto white0 = GV::Ambient_XYZwhite2[0];
    GV::spectrumVector = flat(2.0);
    ASSERT_TRUE(MI_AMBIENTcompute(d, 1));
    EXPECT_EQ(GV::Ambient_XYZwhite2[0], white0);
    EXPECT_NEAR(d.AmbientPhotometric[1], 2 * d.AmbientPhotometric[0], 1e-9);
}

TEST_F(MiModelTest, LightUnderFiveLuxIsRefusedAndChangesNothing) {
    Data d;
    GV::spectrumVector = flat(1.0);
    ASSERT_TRUE(MI_AMBIENTcompute(d, 0));
    const double edge = 5 / d.AmbientPhotometric[0];  // the power that gives 5 lux
    const Data before = d;
    const auto k2 = GV::Ambient_k2;
    // A light that is no finite number is no light either: an infinite one
    // showed "Inf lux" and an index of -9223372036854775808 with a green light.
    auto oneBand = [&](double v) {
        auto s = flat(1.0);
        s[20] = v;
        return s;
    };
    const std::pair<const char*, Spectrum36> refused[] = {
        {"dark", flat(0.0)},          {"under 5 lux", flat(edge * 0.999)},
        {"infinite", flat(HUGE_VAL)}, {"no number", flat(std::nan(""))},
        {"one band infinite", oneBand(HUGE_VAL)}, {"one band no number", oneBand(std::nan(""))},
        {"one band overflowing", oneBand(std::numeric_limits<double>::max())}};
    for (const auto& [what, spectrum] : refused) {
        GV::spectrumVector = spectrum;
        EXPECT_FALSE(MI_AMBIENTcompute(d, 0)) << what;
        EXPECT_EQ(d.AmbientPhotometric, before.AmbientPhotometric);
        EXPECT_EQ(d.ambientSummary, before.ambientSummary);
        EXPECT_EQ(GV::Ambient_k2, k2);
    }
    GV::spectrumVector = flat(edge * 1.001);
    EXPECT_TRUE(MI_AMBIENTcompute(d, 0));
    EXPECT_EQ(d.ambientSummary[0].substr(0, 6), "5 lux\n");
}

TEST_F(MiModelTest, SummaryLinesAndReferenceNames) {
    EXPECT_EQ(ambientSummary(512.3, 3012, 82, "3012 K"), "512 lux\n3012 K\nCRI 82 (3012 K)");
    EXPECT_EQ(ambientSummary(512.3, 3012, Colour::kNoIndex, "3012 K"), "512 lux\n3012 K\nCRI N.A. (3012 K)");
    // The CCT sentinels pass to the colour rendering index, which names its reference.
    GV::spectrumVector = flat(1.0);
    const std::pair<GV::Integer, std::string> names[] = {
        {5000, "D50"}, {4999, "4999 K"}, {6504, "D65"}, {999, "999 K"}, {100001, "D1000"}};
    for (const auto& [cct, name] : names) EXPECT_EQ(GV::CIE13CRI_5nm(cct, "Auto"), name) << cct;
}

TEST_F(MiModelTest, ConditionsInUseAndTheShownOne) {
    Data d = sides({0.2, 0.4, 0.6}, {0.2, 0.4, 0.6});
    s.selectedCondition = 1;
    MI_input(d, 0, s, {});
    MI_input(d, 1, s, {});
    for (int c = 0; c < 3; ++c) EXPECT_GT(d.MI_XYZ[1][c][0], 0) << "all three computed, condition " << c;
    GV::spectrumVector = flat(0.4);
    EXPECT_EQ(d.MI_data[0], GV::spectrumCOMP("A", 10, "L*a*b*")) << "the text of M1";
    EXPECT_EQ(d.MI_dataSMI[0], ".00");
    EXPECT_EQ(d.MI_dataMI, ".00");

    // Buttons disabled, M2 selected: only condition 2.
    s.conditionsEnabled = false;
    s.selectedCondition = 2;
    MI_input(d, 0, s, {});
    MI_input(d, 1, s, {});
    for (int c : {0, 1}) {
        EXPECT_EQ(d.MI_XYZ[1][c][0], 0);
        EXPECT_EQ(d.MI_XYZ_MC[1][c], 0);
        EXPECT_EQ(d.MI_DEvalue[c][0], 0);
        EXPECT_EQ(d.MI_value[c], 0);
    }
    EXPECT_GT(d.MI_XYZ[1][2][3], 0);

    // Disabled with none selected: every condition cleared, no text changes.
    const auto texts = d.MI_data;
    s.selectedCondition = -1;
    MI_input(d, 1, s, {});
    EXPECT_EQ(d.MI_data, texts);
    EXPECT_EQ(d.MI_XYZ[1][2][3], 0);
}

TEST_F(MiModelTest, CorrectedSampleNeedsTheReferenceAndAvoidsZeroDivisors) {
    Data d = sides({0, 0, 0}, {0.3, 0.3, 0.3});
    MI_input(d, 1, s, {});
    EXPECT_EQ(d.MI_data[4], kReferenceRequired);
    EXPECT_EQ(d.MI_Lab_MC[0][2], 0);
    EXPECT_TRUE(d.MI_dataSMI[0].empty());
    EXPECT_TRUE(d.MI_dataMI.empty());

    d.spectrum[0] = {flat(0.5), flat(0.5), flat(0.5)};
    MI_input(d, 0, s, {});
    // Flat spectra: the correction scales the sample onto the reference.
    EXPECT_NEAR(d.MI_Lab_MC[0][2], d.MI_Lab[0][2][1], 1e-9);
    EXPECT_EQ(d.MI_dataSMI[2], ".00");

    // A sample of zeros holds no spectrum: zero values, without a division, and no figures.
    d.spectrum[1] = {flat(0), flat(0), flat(0)};
    MI_input(d, 1, s, {});
    for (int k = 0; k < 3; ++k) EXPECT_EQ(d.MI_XYZ_MC[k][2], 0);
    EXPECT_EQ(d.MI_data[4], "");

    // A corrected L* from 99.95 up takes one decimal.
    Data white = sides({1, 1, 1}, {1, 1, 1});
    MI_input(white, 0, s, {});
    MI_input(white, 1, s, {});
    EXPECT_EQ(white.MI_data[4].substr(0, 8), "100.0 / ");

    // A reference computed without a sample empties the corrected field.
    Data alone = sides({0.5, 0.5, 0.5}, {0, 0, 0});
    alone.MI_data[4] = "old";
    MI_input(alone, 0, s, {});
    EXPECT_TRUE(alone.MI_data[4].empty());
}

TEST_F(MiModelTest, HunterLabIndexIsTheAdditiveCorrection) {
    Data d = sides({0.5, 0.5, 0.5}, {0.5, 0.5, 0.5});
    d.MI_data = {"x", "x", "x", "x", ""};
    // Equal differences under both illuminants: MI (HunterLab) is zero.
    const double lab[4][3] = {{50, 0, 0}, {60, 2, 2}, {52, 1, 1}, {62, 3, 3}};
    for (int col = 0; col < 4; ++col)
        for (int k = 0; k < 3; ++k) d.MI_Lab[k][2][col] = lab[col][k];
    MI_MIcompute(d, s);
    EXPECT_EQ(d.MI_dataMI, ".00");

    // CIELAB, identical under the reference illuminant: MI equals ΔE* under the test illuminant.
    for (int k = 0; k < 3; ++k) d.MI_Lab[k][2][2] = d.MI_Lab[k][2][0];
    s.formulaRow = 0;
    MI_MIcompute(d, s);
    MI_deltaE(d, s);
    EXPECT_EQ(d.MI_dataMI, d.MI_dataSMI[1]);
    EXPECT_NEAR(d.MI_value[2], std::sqrt(4 + 1 + 1), 1e-12);
}

TEST_F(MiModelTest, DifferencesWeighByTheReferenceOptionAloneAndRowOutsideGivesZero) {
    Data d = sides({0.5, 0.5, 0.5}, {0.5, 0.5, 0.5});
    d.MI_data = {"x", "x", "x", "x", ""};
    const double lab[4][3] = {{50, 40, 10}, {50, 40, 10}, {55, 20, 30}, {55, 20, 30}};
    for (int col = 0; col < 4; ++col)
        for (int k = 0; k < 3; ++k) d.MI_Lab[k][2][col] = lab[col][k];
    s.formulaRow = 1;  // CIE94
    MI_deltaE(d, s);
    const double mean = d.MI_DEvalue[2][0];
    GV::GUImode = 1;  // the RGB vs RGB window in a convert mode
    MI_deltaE(d, s);
    EXPECT_EQ(d.MI_DEvalue[2][0], mean);
    EXPECT_EQ(GV::GUImode, 1) << "left as it was";
    GV::GUImode = 0;
    GV::RefSampleMode = 1;
    MI_deltaE(d, s);
    EXPECT_NE(d.MI_DEvalue[2][0], mean) << "the reference option still weighs";
    s.formulaRow = -1;
    MI_deltaE(d, s);
    EXPECT_EQ(d.MI_DEvalue[2][0], 0);
    EXPECT_EQ(d.MI_dataSMI[0], ".00");
}

TEST_F(MiModelTest, UnloadedAmbientShowsNotAvailableAndStoresZeros) {
    Data d = sides({0.5, 0.5, 0.5}, {0.3, 0.3, 0.3});
    s.illuminant[1] = "Amb-2";
    MI_input(d, 0, s, {});
    MI_input(d, 1, s, {});
    for (int col : {1, 3})
        for (int k = 0; k < 3; ++k) EXPECT_EQ(d.MI_XYZ[k][2][col], 0);
    EXPECT_EQ(d.MI_data[1], kNotAvailable);
    EXPECT_EQ(d.MI_data[3], kNotAvailable);
    EXPECT_EQ(d.MI_data[4], kNotAvailable);
    EXPECT_NE(d.MI_dataSMI[0], kNotAvailable) << "illuminant 1 is usable";
    EXPECT_EQ(d.MI_dataSMI[1], kNotAvailable);
    EXPECT_EQ(d.MI_dataSMI[2], kNotAvailable);
    EXPECT_EQ(d.MI_dataMI, kNotAvailable);
    EXPECT_EQ(d.MI_CIIText[1], "CII: N.A.");
    EXPECT_EQ(d.MI_CIIvalue[2][1], 0);
    EXPECT_EQ(d.MI_CIIText[0].rfind("CII: ", 0), 0u);
    EXPECT_NE(d.MI_CIIText[0], "CII: N.A.");
}

TEST_F(MiModelTest, CiiLabelsByTheReferenceIlluminant) {
    struct Case {
        std::string reference, illuminant, label;
    };
    const Case cases[] = {
        {"Amb-1", "D65", "CII: N.A."},  // reference unloaded, another illuminant
        {"Amb-2", "Amb-2", "CII: N.A."},  // both the same unloaded ambient
        {"D65", "Amb-1", "CII: N.A."},  // compared illuminant unloaded
    };
    for (const Case& c : cases) {
        Data d = sides({0.5, 0.5, 0.5}, {0.3, 0.3, 0.3});
        s.ciiReference = c.reference;
        s.illuminant[0] = c.illuminant;
        MI_input(d, 0, s, {});
        EXPECT_EQ(d.MI_CIIText[0], c.label) << c.reference << " / " << c.illuminant;
        EXPECT_EQ(d.MI_CIIvalue[2][0], 0);
    }
    // A flat grey is colour constant: its CII is zero in every formula.
    Data d = sides({0.5, 0.5, 0.5}, {0.3, 0.3, 0.3});
    s.ciiReference = "D65";
    s.illuminant = {"A", "D50"};
    for (int row = 0; row < 7; ++row) {
        s.formulaRow = row;
        MI_input(d, 0, s, {});
        EXPECT_EQ(d.MI_CIIText[0], "CII: .00") << row;
    }
    // A side without data: bare labels and grey patches, stored values kept.
    d.spectrum[1] = {};
    d.MI_CIIvalue[2][2] = 7;
    MI_CIIcompute(d, 1, s, {});
    EXPECT_EQ(d.MI_CIIText[2], "CII:");
    EXPECT_EQ(d.PatchColor[2], kGrey);
    EXPECT_EQ(d.MI_CIIvalue[2][2], 7);
}

// Mended fault: a condition for which the sides held no spectrum showed
// ".00" everywhere, a perfect match of data that do not exist. Such a
// condition shows its figures empty, as a side without data does, while the
// conditions held are computed for the report and the copies.
TEST_F(MiModelTest, AConditionWithoutASpectrumShowsNoFigures) {
    const auto shownEmpty = [](const Data& d, int side) {
        return d.MI_data[2 * side].empty() && d.MI_data[2 * side + 1].empty() && d.MI_CIIText[2 * side] == "CII:" &&
               d.MI_CIIText[2 * side + 1] == "CII:" && d.PatchColor[2 * side] == kGrey &&
               d.PatchColor[2 * side + 1] == kGrey;
    };
    // Both sides only under M2, M0 shown.
    Data d = sides({0, 0, 0.5}, {0, 0, 0.3});
    s.selectedCondition = 0;
    MI_input(d, 0, s, {});
    MI_input(d, 1, s, {});
    EXPECT_TRUE(shownEmpty(d, 0));
    EXPECT_TRUE(shownEmpty(d, 1));
    EXPECT_EQ(d.MI_data[4], "");
    EXPECT_EQ(d.MI_dataSMI, (std::array<std::string, 3>{}));
    EXPECT_EQ(d.MI_dataMI, "");
    EXPECT_EQ(crossColour(d, 0), 0x000000u) << "the cross of patches without data";
    EXPECT_GT(d.MI_DEvalue[2][0], 1) << "M2 is computed all the same";
    EXPECT_GT(d.MI_DEvalue[2][1], 1);
    EXPECT_EQ(d.MI_DEvalue[0][0], 0);
    // Shown as held: M2 has its figures.
    s.selectedCondition = 2;
    MI_input(d, 0, s, {});
    MI_input(d, 1, s, {});
    EXPECT_FALSE(shownEmpty(d, 0));
    EXPECT_FALSE(shownEmpty(d, 1));
    EXPECT_NE(d.MI_dataMI, "");
    EXPECT_NE(d.MI_data[4], "");

    // The reference under every condition, the sample under M2 only, M0 shown.
    Data mixed = sides({0.5, 0.5, 0.5}, {0, 0, 0.3});
    s.selectedCondition = 0;
    MI_input(mixed, 0, s, {});
    MI_input(mixed, 1, s, {});
    EXPECT_FALSE(shownEmpty(mixed, 0)) << "the reference shows its M0";
    EXPECT_TRUE(shownEmpty(mixed, 1));
    EXPECT_EQ(mixed.MI_data[4], "");
    EXPECT_EQ(mixed.MI_dataSMI, (std::array<std::string, 3>{}));
    EXPECT_EQ(mixed.MI_dataMI, "");
    // And the other way round: the sample's corrected figures need the reference.
    Data noReference = sides({0, 0, 0.5}, {0.3, 0.3, 0.3});
    MI_input(noReference, 0, s, {});
    MI_input(noReference, 1, s, {});
    EXPECT_TRUE(shownEmpty(noReference, 0));
    EXPECT_EQ(noReference.MI_data[4], kReferenceRequired);
    EXPECT_EQ(noReference.MI_dataMI, "");
}

TEST_F(MiModelTest, CiiNoteFollowsTheAdaptation) {
    Data d;
    GV::PrefRGBvsRGB_CAT = "Bradford";
    MI_CIIcompute(d, 0, s, {});
    EXPECT_EQ(d.note, "Color Inconstancy Index. CIECAT02 recomm., Bradford selected!");
    EXPECT_EQ(d.noteColour, kRed);
    GV::PrefRGBvsRGB_CAT = "CIECAT02";
    MI_CIIcompute(d, 0, s, {});
    EXPECT_EQ(d.note, "Color Inconstancy Index. Recommended ref. illum.: D65.");
    EXPECT_EQ(d.noteColour, kBlack);
}

TEST_F(MiModelTest, ClearEmptiesTheSideAndTheCorrectedSample) {
    Data d = sides({0.5, 0.5, 0.5}, {0.3, 0.3, 0.3});
    MI_input(d, 0, s, {});
    MI_input(d, 1, s, {});
    const auto sampleXYZ = d.MI_XYZ[1][2][2];
    clearSide(d, 0, s, {});
    EXPECT_EQ(d.MI_data[4], kReferenceRequired);
    EXPECT_TRUE(d.MI_data[0].empty());
    EXPECT_TRUE(d.MI_dataSMI[0].empty());
    for (int c = 0; c < 3; ++c) EXPECT_EQ(d.MI_XYZ_MC[1][c], 0);
    EXPECT_EQ(d.MI_XYZ[1][2][2], sampleXYZ) << "the sample's columns stay";
    EXPECT_EQ(d.spectrum[0][2][0], 0);
    clearSide(d, 1, s, {});
    EXPECT_TRUE(d.MI_data[4].empty());
}

TEST_F(MiModelTest, SavedSelections) {
    struct Case {
        std::string packed;
        int observer, formula, illuminant0, illuminant1;
    };
    const Case cases[] = {
        {"110003", 1, 1, 0, 3},  {"060611", 0, 6, 6, 11}, {"101213", 1, 0, 12, 13}, {"", 0, 0, 0, 0},
        {"710003", 1, 1, 0, 3},  // an observer digit outside the buttons keeps "10 deg."
        {"06", 0, 6, 0, 0},      {"190003", 1, 1, 0, 3},  {"111503", 1, 1, 0, 3}, {"11x003", 1, 1, 0, 3},
        {"1109", 1, 1, 9, 0},
    };
    for (const Case& c : cases) {
        const SavedSelections r = readSavedSelections(c.packed);
        EXPECT_EQ((std::array<int, 4>{r.observer, r.formula, r.illuminant0, r.illuminant1}),
                  (std::array<int, 4>{c.observer, c.formula, c.illuminant0, c.illuminant1}))
            << '"' << c.packed << '"';
    }
    EXPECT_EQ(packSelections({0, 6, 6, 11}), "060611");
    EXPECT_EQ(packSelections({1, 0, 12, 13}), "101213");
}

TEST_F(MiModelTest, CrossColourFromTheMeanY) {
    Data d;
    d.MI_data = {"x", "x", "", "", ""};
    d.MI_XYZ[1][2][0] = d.MI_XYZ[1][2][1] = 5;
    EXPECT_EQ(crossColour(d, 2), kBlack) << "(5 + 5 + 75.3 + 75.3) / 4 = 40.15";
    d.MI_data = {"x", "x", "x", "x", ""};
    for (int i = 0; i < 4; ++i) d.MI_XYZ[1][2][i] = 18.4;
    EXPECT_EQ(crossColour(d, 2), kBlack) << "exactly 18.4";
    for (int i = 0; i < 4; ++i) d.MI_XYZ[1][2][i] = 10;
    EXPECT_EQ(crossColour(d, 2), 0xFFFFFFu);
    EXPECT_EQ(crossColour(d, 0), 0xFFFFFFu) << "the condition's own Y: zeros under M0";
}

TEST_F(MiModelTest, CanvasGeometry) {
    // Later quadrants overdraw: column 73 left, row 73 lower.
    const auto& p = MiCanvas::patches();
    EXPECT_EQ((std::array<int, 4>{p[0].patch, p[1].patch, p[2].patch, p[3].patch}), (std::array<int, 4>{2, 3, 0, 1}));
    EXPECT_EQ(p[2].x + p[2].w - 1, 73);
    EXPECT_EQ(p[3].y, 73);
    EXPECT_EQ(p[0].x + p[0].w - 1, 145) << "the frame stays visible";
    const auto l = MiCanvas::crossLines(147, 147);
    EXPECT_EQ(l[0].x1, 57);
    EXPECT_EQ(l[0].x2, 89);
    EXPECT_EQ(l[3].x1, 131);
    EXPECT_EQ(l[3].x2, 145);
    EXPECT_EQ(l[5].y1, 131);
}

TEST_F(MiModelTest, AmbientWarningTexts) {
    EXPECT_EQ(ambientWarning(1, "i1Pro3(SA)NoAmb", false),
              "Ambient-2 is selected but not loaded!\nOpen a file containing one (1) AMBIENT spectrum in the "
              "'Measured illuminants' section.");
    EXPECT_EQ(ambientWarning(0, "i1Pro2", true).substr(0, 60),
              "Ambient-1 is selected but not loaded!\nYou can either measure");
    EXPECT_EQ(ambientWarning(0, "", false).substr(0, 58),
              "Ambient-1 is selected but not loaded!\nIf you have an i1Pro");
}

}  // namespace
