// The report pictures' geometry and texts with the worked values: picture
// and page sizes at the four resolutions, the shift charts' frames, ranges,
// scale and value labels with "nan", the fidelity charts' geometry, the
// chromaticity texts of an equal-energy source, the full page's places and
// the suggested file names.
#include <gtest/gtest.h>

#include <cmath>

#include "state/GlobalVariables.h"
#include "tools/cri/cri_report_geometry.h"
#include "tools/cri/cri_report_pages.h"

namespace {

using namespace TM30Report;

TEST(ReportGeometry, PictureSizesAtTheFourResolutions) {
    struct Case {
        int r;
        PageSize simple, intermediate, full;
        int shiftW, shiftH, binH, barW, barH, specW, specH, xyuvW, criW, dataH;
    };
    for (const Case& c : {Case{96, {312, 348}, {660, 348}, {672, 864}, 324, 144, 156, 624, 192, 300, 139, 84, 86, 81},
                          Case{150, {487, 543}, {1031, 543}, {1050, 1350}, 506, 225, 243, 975, 300, 468, 217, 131, 135, 127},
                          Case{300, {975, 1087}, {2062, 1087}, {2100, 2700}, 1012, 450, 487, 1950, 600, 937, 435, 262, 270, 255},
                          Case{600, {1950, 2175}, {4125, 2175}, {4200, 5400}, 2025, 900, 975, 3900, 1200, 1875, 870, 525, 540, 510}}) {
        SCOPED_TRACE(c.r);
        const auto same = [](PageSize a, PageSize b) { return a.W == b.W && a.H == b.H; };
        EXPECT_TRUE(same(pageSize(Level::Simple, c.r), c.simple));
        EXPECT_TRUE(same(pageSize(Level::Intermediate, c.r), c.intermediate));
        EXPECT_TRUE(same(pageSize(Level::Full, c.r), c.full));
        const ShiftGeometry shift{c.r};
        EXPECT_EQ(shift.W(), c.shiftW);
        EXPECT_EQ(shift.H(), c.shiftH);
        const FidelityGeometry bin{c.r, Fidelity::ByBin}, bar{c.r, Fidelity::BySample};
        EXPECT_EQ(bin.W(), c.shiftW);
        EXPECT_EQ(bin.H(), c.binH);
        EXPECT_EQ(bar.W(), c.barW);
        EXPECT_EQ(bar.H(), c.barH);
        const SpectrumGeometry spec{c.r, 1};
        EXPECT_EQ(spec.W(), c.specW);
        EXPECT_EQ(spec.H(), c.specH);
        EXPECT_EQ(pixels(0.875, c.r), c.xyuvW);
        EXPECT_EQ(pixels(0.9, c.r), c.criW);
        EXPECT_EQ(pixels(0.85, c.r), c.dataH);
    }
}

TEST(ReportGeometry, PerResolutionTablesAndOtherResolutions) {
    EXPECT_EQ(sizeFor(96, kChartText), 8.7);
    EXPECT_EQ(sizeFor(600, kPen), 3);
    EXPECT_EQ(sizeFor(150, kPen), 0.75);
    EXPECT_FALSE(resolutionColumn(72).has_value());
    EXPECT_EQ(sizeFor(72, kPen), 0.75) << "any other resolution: the 150 dpi sizes";
    EXPECT_EQ(sizeFor(0, kChartText), 13);
}

TEST(ReportGeometry, ShiftChartFrameAndZeroLine) {
    const ShiftGeometry g150{150, 80};
    EXPECT_DOUBLE_EQ(g150.a(), 75);
    EXPECT_DOUBLE_EQ(g150.d(), 17.25);
    EXPECT_DOUBLE_EQ(g150.frameWidth(), 429.5);
    EXPECT_DOUBLE_EQ(g150.frameHeight(), 190.5);
    EXPECT_DOUBLE_EQ(g150.binWidth(), 26.78125);
    for (const double range : {8.0, 80.0, 120.0, 1.6}) EXPECT_DOUBLE_EQ((ShiftGeometry{150, range}.y0()), 112);
    const ShiftGeometry g96{96, 80};
    EXPECT_NEAR(g96.binWidth(), 17.1275, 1e-9);
    EXPECT_DOUBLE_EQ(g96.y0(), 71.5);
    EXPECT_DOUBLE_EQ(g96.levelY(0), g96.d());
    EXPECT_DOUBLE_EQ(g96.levelY(8), g96.bottom());
}

TEST(ReportGeometry, ShiftChartRanges) {
    struct Case {
        Shift kind;
        int preference;
        double largest, range;
    };
    for (const Case& c : {Case{Shift::Chroma, 0, 75, 80}, Case{Shift::Chroma, 12, 75, 24}, Case{Shift::Chroma, 60, 1, 120},
                          Case{Shift::Chroma, 100, 4.4, 8}, Case{Shift::Chroma, 100, 4.6, 16},
                          Case{Shift::Chroma, 100, 20.4, 40}, Case{Shift::Chroma, 100, 20.6, 80},
                          Case{Shift::Chroma, 100, 40.6, 120}, Case{Shift::Chroma, 100, 75, 120},
                          Case{Shift::Chroma, 5, -4.6, 16}, Case{Shift::Chroma, 100, NAN, 8},
                          Case{Shift::Hue, 0, 3, 1.6}, Case{Shift::Hue, 8, 3, 1.6}, Case{Shift::Hue, 16, 0, 3.2},
                          Case{Shift::Hue, 100, 0.044, 0.8}, Case{Shift::Hue, 100, 0.46, 1.6},
                          Case{Shift::Hue, 100, 0.86, 2.4}, Case{Shift::Hue, 100, 1.26, 3.2},
                          Case{Shift::Hue, 100, 9, 3.2}}) {
        SCOPED_TRACE(::testing::Message() << int(c.kind) << " " << c.preference << " " << c.largest);
        std::array<double, 16> v{};
        v[3] = c.largest;
        EXPECT_NEAR(shiftRange(c.kind, c.preference, v), c.range, 1e-12);
    }
    // Hue: 0.44 rad is ±0.4.
    std::array<double, 16> hue{};
    hue[0] = 0.44;
    EXPECT_NEAR(shiftRange(Shift::Hue, 100, hue), 0.8, 1e-12);
}

TEST(ReportGeometry, ShiftChartLabels) {
    const ShiftGeometry g{150, 80};
    const char* expected[] = {"40%", "30%", "20%", "10%", "0%", "-10%", "-20%", "-30%", "-40%"};
    for (int k = 0; k <= 8; ++k) EXPECT_EQ(shiftScaleLabel(Shift::Chroma, g.levelValue(k)), expected[k]);
    EXPECT_EQ(shiftScaleLabel(Shift::Hue, ShiftGeometry{150, 1.6}.levelValue(2)), ".4");
    struct Case {
        Shift kind;
        double v;
        const char* text;
    };
    for (const Case& c : {Case{Shift::Chroma, 9.94, "9.9%"}, Case{Shift::Chroma, 9.95, "10%"},
                          Case{Shift::Chroma, -9.95, "-10%"}, Case{Shift::Chroma, -3.4, "-3.4%"},
                          Case{Shift::Chroma, 25.4, "25%"}, Case{Shift::Chroma, NAN, "nan"},
                          Case{Shift::Hue, -0.5, "-.50"}, Case{Shift::Hue, 1.234, "1.23"}, Case{Shift::Hue, NAN, "nan"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(shiftValueLabel(c.kind, c.v), c.text);
    }
    EXPECT_EQ(nanRule("NaN%"), "nan");
    EXPECT_EQ(nanRule("-Inf%"), "-Inf%");
}

TEST(ReportGeometry, ShiftValueLabelsStandOffTheBarEnds) {
    const ShiftGeometry g{96, 80};
    const double t = 20, gap = 0.02 * g.H();
    EXPECT_DOUBLE_EQ(g.valueLabelY(0, true, t), g.y0() - t / 2 - gap);
    EXPECT_DOUBLE_EQ(g.valueLabelY(10, false, t), g.y0() - 10 * g.c() - t / 2 - gap);
    EXPECT_DOUBLE_EQ(g.valueLabelY(-3.25, false, t), g.y0() + 3.25 * g.c() + t / 2 + gap);
    EXPECT_DOUBLE_EQ(g.valueLabelY(0, false, t), g.y0() - t / 2 - gap);
}

TEST(ReportGeometry, FidelityChartsWorkedValues) {
    const FidelityGeometry bin96{96, Fidelity::ByBin};
    EXPECT_DOUBLE_EQ(bin96.a(), 48);
    EXPECT_NEAR(bin96.u(), 10.944, 1e-12);
    EXPECT_NEAR(bin96.frameWidth(), 275.04, 1e-9);
    EXPECT_NEAR(bin96.frameHeight(), 134.112, 1e-9);
    EXPECT_NEAR(bin96.slot(), 17.1275, 1e-9);
    EXPECT_NEAR(bin96.y0(), 144.056, 1e-9);
    EXPECT_NEAR(10 * bin96.c(), 12.1011, 5e-5);
    const FidelityGeometry bin150{150, Fidelity::ByBin};
    EXPECT_DOUBLE_EQ(bin150.slot(), 26.78125);
    EXPECT_NEAR(bin150.y0(), 224.9, 1e-9);
    const FidelityGeometry bar96{96, Fidelity::BySample};
    EXPECT_NEAR(bar96.a(), 38.4, 1e-12);
    EXPECT_NEAR(bar96.u(), 8.64, 1e-12);
    EXPECT_NEAR(bar96.frameWidth(), 584.64, 1e-9);
    EXPECT_NEAR(bar96.frameHeight(), 147.36, 1e-9);
    EXPECT_NEAR(bar96.slot(), 5.8954, 5e-5);
    EXPECT_NEAR(bar96.c(), 1.4636, 5e-5);
    EXPECT_DOUBLE_EQ(bar96.y0(), 155);
    EXPECT_NEAR(bar96.u() + (bar96.H() - bar96.d() - bar96.u()) / 2, 82.32, 1e-9);
}

TEST(ReportGeometry, FidelityAndSampleLabels) {
    EXPECT_EQ(binFidelityLabel(87.4), "87");
    EXPECT_EQ(binFidelityLabel(87.6), "88");
    EXPECT_EQ(binFidelityLabel(100), "100");
    EXPECT_EQ(binFidelityLabel(NAN), "nan");
    EXPECT_EQ(sampleLabel(0), "CES01");
    EXPECT_EQ(sampleLabel(3), "CES04");
    EXPECT_EQ(sampleLabel(9), "CES10");
    EXPECT_EQ(sampleLabel(96), "CES97");
}

TEST(ReportGeometry, SpectrumPanelScale) {
    const SpectrumGeometry g{96, 2};
    EXPECT_DOUBLE_EQ(g.x(750), g.xr());
    EXPECT_DOUBLE_EQ(g.x(380), g.ml() + 30 * g.kx());
    EXPECT_DOUBLE_EQ(g.y(0), g.yb());
    EXPECT_DOUBLE_EQ(g.y(2), g.mt());
    EXPECT_NEAR(g.P(), g.H() - 0.44 * 96 - 1, 1e-9);
}

TEST(ReportGeometry, ChromaticityOfAnEqualEnergySource) {
    const auto texts = chromaticityTexts(100, 100, 100);
    EXPECT_EQ(texts[0], ".3333");
    EXPECT_EQ(texts[1], ".3333");
    EXPECT_EQ(texts[2], ".2105");
    EXPECT_EQ(texts[3], ".4737");
    EXPECT_EQ(GlobalVariables::XYZvector[1], 100);
    EXPECT_NEAR(GlobalVariables::LuvPvector[1], 4.0 / 19, 1e-12);
    EXPECT_NEAR(panelBaseline(0, 96), 15.36, 1e-12);
    EXPECT_NEAR(panelBaseline(3, 96), 72.96, 1e-12);
}

TEST(ReportGeometry, FullPagePlacesAt96Dpi) {
    const DataPanelPlaces places = dataPanelPlaces(96, 672, 864, 84, 86);
    EXPECT_NEAR(places.xyuvX, 451.12, 1e-9);
    EXPECT_NEAR(places.criX, 561.04, 1e-9);
    EXPECT_NEAR(places.y, 751.2, 1e-9);
    const BinNumbers bins = binNumbers(3.875, 324, 96);
    EXPECT_NEAR(bins.binWidth, 17.1275, 1e-9);
    EXPECT_NEAR(bins.numberX(1), 378.51, 5e-3);
    EXPECT_NEAR(bins.numberX(10), 530.26, 5e-3);
    EXPECT_NEAR(bins.captionCentre(), 509.02, 5e-3);
}

TEST(ReportGeometry, TextsOfThePages) {
    EXPECT_EQ(identification("A", "B"), "A / B");
    EXPECT_EQ(identification("", "B"), "B");
    EXPECT_EQ(identification("A", ""), "A");
    EXPECT_EQ(identification("", ""), "");
    EXPECT_EQ(footerText("2.4.1 (build 311)"), "Created with Orvanel Velquor - Version 2.4.1");
    EXPECT_EQ(footerText("2.4.1"), "Created with Orvanel Velquor - Version 2.4.1");
    EXPECT_EQ(footerText("Velquor 0.1.0"), "Created with Orvanel Velquor - Version 0.1.0");
}

TEST(ReportGeometry, SuggestedFileNames) {
    EXPECT_EQ(suggestedName("Lamp 1", "2024-03-05", "_Intermediate-report_", 300),
              "Lamp 1_2024-03-05_Intermediate-report_300DPI");
    EXPECT_EQ(suggestedName("", "2024-03-05", "_Full-report_", 600), "_2024-03-05_Full-report_600DPI");
    EXPECT_EQ(suggestedName("a/b\\c\td\ne", "2024-03-05", "_Simple-report_", 96), "a_b_c_d_e_2024-03-05_Simple-report_96DPI");
}

}  // namespace
