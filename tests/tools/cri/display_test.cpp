// The CRI window's number display and graphs: graded labels after a lamp,
// the cleared state, patch colours and their faults, a display-profile
// change, the pictures' contents where the graphs put them, patch clicks,
// the spectrum plot's menu and the CIELAB range buttons.
#include <QAction>
#include <QMenu>
#include <QTextDocumentFragment>

#include "cri_fixture.h"
#include "instruments/display/display_profile.h"
#include "tools/cri/cri_drawing.h"

namespace {

using CriTest::illuminant;
namespace GV = GlobalVariables;

class CriDisplay : public CriTest::Fixture {
protected:
    void TearDown() override {
        DisplayProfile::setSource({});
        Fixture::TearDown();
    }
    static QColor at(const QImage& img, int x, int y) { return QColor(img.pixel(x, y)); }
    static QColor rounded(const CRIPatches::PatchColours<15>& c, int plane, int s) {
        return QColor(DisplayColour::channel(c.RGB[plane][0][s]), DisplayColour::channel(c.RGB[plane][1][s]),
                      DisplayColour::channel(c.RGB[plane][2][s]));
    }
    static QColor colourOf(const QLabel& l) { return l.palette().color(QPalette::WindowText); }
};

TEST_F(CriDisplay, OpeningDrawsEveryPictureAtItsCanvasSize) {
    CRI& w = window();
    const std::pair<const QImage*, PictureCanvas*> pictures[] = {
        {&w.spectrumPict, w.spectrumCanvas}, {&w.CRI_LabPict, w.CRI_LabCan},     {&w.CQS_LabPict, w.CQS_LabCan},
        {&w.CRI2012_JabPict, w.CRI2012_JabCan}, {&w.CRI_PatchPict, w.CRI_PatchCan}, {&w.CQS_PatchPict, w.CQS_PatchCan},
        {&w.CRI2012_PatchPict, w.CRI2012_PatchCan}, {&w.CRI_BarPict, w.CRI_BarCan}, {&w.CQS_BarPict, w.CQS_BarCan},
        {&w.CRI2012_BarPict, w.CRI2012_BarCan}, {&w.LabCanvasBack, w.CRI_LabCan},  {&w.JabCanvasBack, w.CRI2012_JabCan}};
    for (const auto& [picture, canvas] : pictures) {
        EXPECT_EQ(picture->size(), canvas->size()) << canvas->objectName().toStdString();
        EXPECT_TRUE(canvas == w.CRI_LabCan || canvas == w.CRI2012_JabCan || canvas->hasPicture());
    }
    // Before any row: grey patches, no marks, the standard bar scale.
    EXPECT_EQ(at(w.CRI_PatchPict, 40, 30), QColor(196, 196, 196));
    EXPECT_EQ(at(w.CRI_PatchPict, 40, 80), QColor(172, 172, 172));
    EXPECT_EQ(at(w.CRI_BarPict, 22, 29), QColor(0, 0, 0)) << "frame";
    EXPECT_EQ(at(w.CRI_BarPict, 233, 229), QColor(0, 0, 0));
    EXPECT_EQ(at(w.CRI_BarPict, 100, 209), QColor(192, 192, 192)) << "grid line of 10";
    EXPECT_EQ(at(w.CRI_BarPict, 224, 228), QColor(235, 235, 235)) << "a zero Ra is only its outline on the frame";
    EXPECT_EQ(qAlpha(w.LabCanvasBack.pixel(0, 0)), 0) << "backgrounds stay transparent where nothing is drawn";
    EXPECT_EQ(QColor(w.LabCanvasBack.pixel(90, 50)), QColor(128, 128, 128)) << "b* axis";
    EXPECT_EQ(QColor(w.JabCanvasBack.pixel(36, 50)), QColor(192, 192, 192)) << "a' grid line at -40";
    EXPECT_EQ(at(w.CRI_LabPict, 90, 110), QColor(255, 0, 0)) << "every test dot on the origin";
    EXPECT_EQ(at(w.spectrumPict, 100, 110), QColor(255, 0, 0)) << "the zero test curve on the baseline";
}

TEST_F(CriDisplay, ALampIsShownGradedAndDrawn) {
    addRow(illuminant("A", 320));
    CRI& w = window();
    const CRIProcessing::ProcessedRow& p = w.processed;
    EXPECT_EQ(w.HeaderResult[0]->text(), QString::fromStdString(Text::formatMask(p.TEST_CCT, "#")) + " K");
    EXPECT_EQ(w.HeaderResult[1]->text(), "100");
    EXPECT_EQ(colourOf(*w.HeaderResult[1]), QColor(0, 0, 0));
    EXPECT_EQ(w.HeaderResult[4]->text(), QString::fromStdString(Text::formatMask(std::round(p.TM3018.Ri[99]), "-#")));
    EXPECT_TRUE(w.HeaderResult[4]->font().bold()) << "TM-30-20 Rf is always bold";
    EXPECT_EQ(w.CRI_Select[0]->Text(), "Duv");
    EXPECT_EQ(w.HeaderResult[5]->text(), QString::fromStdString(Text::formatMask(p.TEST_Duv, "-#.0000")));
    // The design-intent text of the levels the display computed.
    CRIGrading::DesignIntent cat;
    CRIGrading::TM3018_categorize(p.TM3018, cat);
    EXPECT_EQ(w.TM3018_Cat, cat);
    EXPECT_TRUE(w.TM3018_PerfArea->text().contains("#0064ff")) << w.TM3018_PerfArea->text().toStdString();
    EXPECT_EQ(QTextDocumentFragment::fromHtml(w.TM3018_PerfArea->text()).toPlainText().toStdString(),
              CRIGrading::designIntentText(cat));

    // The source patch is the plane's white adapted to D50: the display's white.
    for (int k = 0; k < 2; ++k)
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(w.CRI_RGB.RGB[k][c][14], 255, 1) << k << c;
    EXPECT_EQ(at(w.CRI_PatchPict, 330, 160), rounded(w.CRI_RGB, 0, 14));
    EXPECT_EQ(at(w.CRI_PatchPict, 40, 30), rounded(w.CRI_RGB, 0, 0)) << "TCS01 under the reference";
    EXPECT_EQ(at(w.CRI_PatchPict, 40, 80), rounded(w.CRI_RGB, 1, 0)) << "TCS01 under the lamp";
    EXPECT_NE(rounded(w.CRI_RGB, 0, 0), QColor(196, 196, 196));
    // Bars: Ra 100 reaches the top row; R1 in its reference colour.
    EXPECT_EQ(at(w.CRI_BarPict, 225, 40), QColor(254, 254, 254));
    EXPECT_EQ(at(w.CRI_BarPict, 30, 220),
              CRIDraw::truncatedColour(w.CRI_RGB.RGB[0][0][0], w.CRI_RGB.RGB[0][1][0], w.CRI_RGB.RGB[0][2][0]));
    // The a*b* plot: TCS01 under the reference as a blue dot (the lamp is its own reference).
    const auto pt = CRIPlot::labMapping(181, 201).map(p.CRI_Lab[1][1][0], p.CRI_Lab[1][2][0]);
    EXPECT_EQ(at(w.CRI_LabPict, pt->x, pt->y), QColor(255, 0, 0)) << "the test dot over the reference one";
    // The spectrum: the highest value on the top row.
    bool top = false;
    for (int x = 0; x < w.spectrumPict.width(); ++x) top |= QColor(w.spectrumPict.pixel(x, 0)) == QColor(255, 0, 0);
    EXPECT_TRUE(top);
}

TEST_F(CriDisplay, ChangingAPopupUsesItsOwnRule) {
    addRow(illuminant("D65", 500));
    CRI& w = window();
    w.processed.TM3018.Ri[100] = 88.2;  // 88: red after a refresh... below 89, blue after a change
    w.displayUpdate();
    w.CRI_Select[3]->setListIndex(19);
    EXPECT_EQ(w.HeaderResult[8]->text(), "88");
    EXPECT_EQ(colourOf(*w.HeaderResult[8]), QColor(0, 100, 255));
    w.displayUpdate();
    EXPECT_EQ(colourOf(*w.HeaderResult[8]), QColor(255, 0, 0));
    EXPECT_EQ(GV::PrefCRI_Select4, "TM-30-20 Rg");
}

TEST_F(CriDisplay, ClearingLeavesTheEmptyState) {
    addRow(illuminant("D65", 500));
    CRI& w = window();
    w.RefPatch_Name = "TCS01";
    w.deleteAllRows();
    ASSERT_EQ(w.SAMPLES_Number, 0);
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(w.HeaderResult[i]->text().isEmpty());
    EXPECT_TRUE(w.CRIresultText[0]->text().isEmpty());
    EXPECT_EQ(QTextDocumentFragment::fromHtml(w.TM3018_PerfArea->text()).toPlainText(), "P- | V- | F-");
    EXPECT_FALSE(w.TM3018_PerfArea->text().contains("#0064ff")) << "all black";
    EXPECT_TRUE(w.RefPatch_Name.empty());
    for (int s = 0; s < 15; ++s) {
        EXPECT_EQ(w.CRI_RGB.RGB[0][1][s], 196);
        EXPECT_EQ(w.CRI_RGB.RGB[1][2][s], 172);
        EXPECT_TRUE(w.CRI_RGB.Clip[1][s].empty());
    }
    EXPECT_EQ(w.TM3018_RGB.RGB[0][0][98], 196);
    EXPECT_EQ(w.processed.CRI_Ri[14], 0);
    EXPECT_EQ(w.processed.TEST_spectrum5nm[30], 0);
    EXPECT_EQ(at(w.CQS_PatchPict, 40, 30), QColor(196, 196, 196));
    EXPECT_EQ(at(w.CRI2012_PatchPict, 40, 80), QColor(172, 172, 172));
    EXPECT_EQ(w.CRI_Status->fill(), QColor(255, 0, 0));
}

TEST_F(CriDisplay, PatchColoursWithoutTransformsOrNumbersAreGreyAndMarked) {
    GV::CIE13SampleXYZ xyz{};
    const double d50[3] = {96.422, 100, 82.521};
    for (int k = 0; k < 2; ++k)
        for (int c = 0; c < 3; ++c) xyz[k][c].fill(d50[c] * (c == 1 ? 0.5 : 0.5));
    for (int k = 0; k < 2; ++k)
        for (int c = 0; c < 3; ++c) xyz[k][c][14] = d50[c];
    CRIPatches::PatchColours<15> out;
    CRIPatches::convertSet(xyz, 14, 15, Lcms::DisplayTransforms{}, out);
    for (int s = 0; s < 15; ++s) {
        EXPECT_EQ(out.RGB[1][0][s], CRIPatches::kFailedGrey);
        EXPECT_EQ(out.Clip[0][s], " ! ");
    }
    // With the window's transforms, a sample that is not a number does not
    // take the colour of the sample before it.
    CRI& w = window();
    xyz[0][0][3] = std::nan("");
    CRIPatches::convertSet(xyz, 14, 15, w.displayColour().transforms(), out);
    EXPECT_EQ(out.Clip[0][2], "");
    EXPECT_NE(out.RGB[0][0][2], CRIPatches::kFailedGrey);
    EXPECT_EQ(out.RGB[0][0][3], CRIPatches::kFailedGrey);
    EXPECT_EQ(out.RGB[0][1][3], CRIPatches::kFailedGrey);
    EXPECT_EQ(out.Clip[0][3], " ! ");
}

TEST_F(CriDisplay, OutOfGamutPatchesAreMarked) {
    CRI& w = window();
    GV::CIE13SampleXYZ xyz{};
    const double white[3] = {96.422, 100, 82.521};  // D50: no adaptation
    for (int k = 0; k < 2; ++k) {
        for (int c = 0; c < 3; ++c) xyz[k][c][14] = white[c];
        for (int c = 0; c < 3; ++c) xyz[k][c][0] = white[c] * 0.2;  // a grey
        xyz[k][0][1] = 20, xyz[k][1][1] = 60, xyz[k][2][1] = 2;   // a green far outside sRGB
    }
    CRIPatches::PatchColours<15> out;
    CRIPatches::convertSet(xyz, 14, 2, w.displayColour().transforms(), out);
    EXPECT_EQ(out.Clip[0][0], "");
    EXPECT_EQ(out.Clip[1][1], " ! ");
    EXPECT_LT(out.RGB[0][0][1], 0) << "colours are kept unclamped";
}

TEST_F(CriDisplay, AProfileChangeRedrawsAndTheSameDescriptionDoesNothing) {
    DisplayProfile::setSource([] {
        return std::vector<DisplayProfile::Screen>{
            {0, 0, 1440, 1200, std::nullopt},
            {1440, 0, 1440, 1200, LCMS2ProfileMBS::CreateSRGBProfile().SaveProfileToMemory()}};
    });
    addRow(illuminant("A", 320));
    CRI& w = window();
    ASSERT_EQ(w.displayColour().profileName(), DisplayProfile::kNotFound);
    const qint64 before = w.CRI_PatchPict.cacheKey();
    w.move(20, 20);
    EXPECT_FALSE(w.DisplayProfileChanged());
    EXPECT_EQ(w.CRI_PatchPict.cacheKey(), before) << "nothing redrawn";
    w.move(1600, 20);
    EXPECT_TRUE(w.DisplayProfileChanged());
    EXPECT_NE(w.CRI_PatchPict.cacheKey(), before) << "the patches drawn anew";
    EXPECT_TRUE(w.CQS_PatchCan->toolTip().contains(QString::fromStdString(w.displayColour().profileName())));
    EXPECT_TRUE(w.CQS_PatchCan->toolTip().endsWith("\nRendering Intent: Relative Colorimetric\nBPC: OFF"));
}

TEST_F(CriDisplay, PatchClicksShowTheSampleInTheSpectrumPlot) {
    CRI& w = window();
    EXPECT_TRUE(w.CRI_PatchCan_MouseDown(31, 21)) << "no spectrum held: taken, nothing done";
    EXPECT_TRUE(w.RefPatch_Name.empty());
    addRow(illuminant("D65", 500));
    EXPECT_FALSE(w.CRI_PatchCan_MouseDown(79, 150));
    EXPECT_EQ(w.RefPatch_Name, "TCS10");
    EXPECT_EQ(w.RefPatch_spectra[20], GV::TCS[20][9]);
    const auto y = CRIPlot::SpectrumMapping{321, 125, w.input_Yrange()}.yUnit(GV::TCS[20][9]);
    EXPECT_EQ(QColor(w.spectrumPict.pixel(CRIPlot::SpectrumMapping{321, 125, 1}.x(20), *y)), QColor(128, 128, 128));
    EXPECT_FALSE(w.CQS_PatchCan_MouseDown(319, 200));
    EXPECT_EQ(w.RefPatch_Name, "VS15");
    EXPECT_FALSE(w.CRI2012_PatchCan_MouseDown(367, 50));
    EXPECT_EQ(w.RefPatch_Name, "HL9");
    EXPECT_EQ(w.RefPatch_spectra[40], GV::HL17[40][8]);
    EXPECT_FALSE(w.CRI_PatchCan_MouseDown(50, 128));
    EXPECT_TRUE(w.RefPatch_Name.empty()) << "between the rows: the sample leaves the plot";
    // Through the canvas as the user clicks.
    w.Show();
    w.MetricMenu[0]->setListIndex(w.MetricMenu[0]->findText(CRI::kMetricCRI));
    AppTestSupport::processEvents();
    QTest::mouseClick(w.CRI_PatchCan, Qt::LeftButton, {}, QPoint(31, 21));
    EXPECT_EQ(w.RefPatch_Name, "TCS01");
}

TEST_F(CriDisplay, TheSpectrumMenuChoosesTheReference) {
    CRI& w = window();
    for (const auto& [stored, checked] : std::vector<std::pair<std::string, int>>{
             {"", 0}, {"CRI/CQS", 0}, {"TM-30-15", 1}, {"TM-30-20", 2}, {"junk", 0}}) {
        GV::PrefCRI_RefSpectrum = stored;
        QMenu menu;
        ASSERT_TRUE(w.spectrumCanvas_ConstructContextualMenu(menu, 5, 5));
        ASSERT_EQ(menu.actions().size(), 3);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(menu.actions()[i]->isChecked(), i == checked) << stored;
    }
    QMenu menu;
    w.spectrumCanvas_ConstructContextualMenu(menu, 5, 5);
    EXPECT_EQ(menu.actions()[2]->text(), "Show the TM-30-20 reference source");
    EXPECT_FALSE(w.spectrumCanvas_ContextualMenuAction(menu.actions()[2]));
    EXPECT_EQ(GV::PrefCRI_RefSpectrum, "TM-30-20");
    EXPECT_EQ(menu.actions()[1]->text(), "Show the TM-30-15 reference source");
    w.spectrumCanvas_ContextualMenuAction(menu.actions()[1]);
    EXPECT_EQ(GV::PrefCRI_RefSpectrum, "TM-30-15");
    // The plot's own normalisation of the stored text.
    for (const auto& [stored, kept] : std::vector<std::pair<std::string, std::string>>{
             {"TM-30-18", "TM-30-20"}, {"", "CRI/CQS"}, {"other", "CRI/CQS"}, {"TM-30-15", "TM-30-15"}}) {
        GV::PrefCRI_RefSpectrum = stored;
        w.Build_spectrumPict();
        EXPECT_EQ(GV::PrefCRI_RefSpectrum, kept);
    }
    EXPECT_EQ(QColor(w.spectrumPict.pixel(6, 6)).alpha(), 255);
}

TEST_F(CriDisplay, TheCielabButtonsChooseTheSamples) {
    addRow(illuminant("A", 400));
    CRI& w = window();
    const auto ring = CRIPlot::labMapping(181, 201).map(w.processed.CRI_Lab[1][1][8], w.processed.CRI_Lab[1][2][8]);
    const auto choose = [&](int i) {
        for (int j = 0; j < 3; ++j) w.CRI_LabButton[j]->setChecked(j == i);
        w.CRI_LabButton_Action(*w.CRI_LabButton[i]);
    };
    choose(1);
    EXPECT_EQ(GV::PrefCRI_CIELABgraph, 1);
    EXPECT_EQ(at(w.CRI_LabPict, ring->x, ring->y), QColor(255, 255, 255)) << "TCS09's ring, white centre";
    EXPECT_EQ(at(w.CRI_LabPict, ring->x + 2, ring->y), QColor(255, 0, 0));
    choose(0);
    EXPECT_NE(at(w.CRI_LabPict, ring->x, ring->y), QColor(255, 255, 255)) << "1 to 8: no ring";
}

TEST_F(CriDisplay, BuildersNeverThrowOnValuesThatAreNoNumbers) {
    addRow(illuminant("D65", 500));
    CRI& w = window();
    w.processed.CRI_Ri.fill(std::nan(""));
    w.processed.CQS_Qi[3] = INFINITY;
    w.processed.CRI_Lab[0][1][2] = std::nan("");
    w.processed.TEST_spectrum5nm[10] = std::nan("");
    w.processed.CRI_DeltaE[0] = std::nan("");
    EXPECT_NO_THROW(w.displayUpdate());
    EXPECT_EQ(at(w.CRI_BarPict, 30, 220), QColor(235, 235, 235)) << "no bar";
    EXPECT_EQ(w.CRIresultText[0]->text(), "NaN");
}

TEST_F(CriDisplay, TheTM30VersionChoosesTheLabelsButTheLevelsAreAlwaysKept) {
    addRow(illuminant("D65", 500));
    CRI& w = window();
    const QString intent = w.TM3018_PerfArea->text();
    GV::PrefCRI_TM30dispVer = 1;
    w.processed.TM3018.Ri[99] = 0;  // no fidelity level any more
    w.TM3018_Cat = {"x", "x", "x"};
    w.displayUpdate();
    EXPECT_EQ(w.TM3018_Cat[2], "-") << "refilled while TM-30-15 is shown";
    EXPECT_EQ(w.TM3018_PerfArea->text(), intent) << "the hidden text is left as it was";
    EXPECT_EQ(w.TM3015resultText[0]->text(),
              QString::fromStdString(Text::formatMask(std::round(w.processed.TM3015.Ri[99]), "-#")));
}

TEST_F(CriDisplay, PatchColoursAdaptByThePreferredMethod) {
    addRow(illuminant("A", 320));
    CRI& w = window();
    GV::PrefRGBvsRGB_CAT = "no such method";
    w.displayRGB();
    EXPECT_EQ(GV::PrefRGBvsRGB_CAT, "CIECAT02");
    const double cat02 = w.CRI_RGB.RGB[1][0][8];
    GV::PrefRGBvsRGB_CAT = "Bradford";
    w.displayRGB();
    EXPECT_EQ(GV::PrefRGBvsRGB_CAT, "Bradford");
    EXPECT_NE(w.CRI_RGB.RGB[1][0][8], cat02);
    GV::PrefRGBvsRGB_CAT = "CIECAT02";
}

TEST_F(CriDisplay, APictureLargerThanItsCanvasIsDrawnClipped) {
    CRI& w = window();
    w.Show();
    QImage big(2000, 1500, QImage::Format_RGB32);
    big.fill(QColor(10, 20, 30));
    w.CRI_PatchCan->setPicture(big);
    const QImage shown = w.CRI_PatchCan->grab().toImage();
    EXPECT_EQ(shown.size(), w.CRI_PatchCan->size());
    EXPECT_EQ(QColor(shown.pixel(419, 257)), QColor(10, 20, 30));
}

// Pixels of a colour inside a rectangle of a picture.
int count(const QImage& img, QRect r, QColor c) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += img.pixelColor(x, y) == c;
    return n;
}

TEST_F(CriDisplay, LabelsMarksAndTheBoldEighty) {
    CRI& w = window();
    const QColor black(0, 0, 0);
    // The bold 80 starts at x = 6, the other two-digit labels at 9.
    EXPECT_GT(count(w.CRI_BarPict, QRect(6, 64, 3, 10), black), 0) << "80";
    EXPECT_EQ(count(w.CRI_BarPict, QRect(6, 44, 3, 10), black), 0) << "90";
    // The spectrum plot: wavelength labels in the band under the baseline,
    // the legend in blue, a sample's name in black only while one is chosen.
    EXPECT_GT(count(w.spectrumPict, QRect(33, 112, 20, 11), black), 0);
    EXPECT_GT(count(w.spectrumPict, QRect(6, 1, 60, 10), QColor(0, 0, 255)), 0);
    EXPECT_EQ(count(w.spectrumPict, QRect(6, 13, 60, 9), black), 0);
    addRow(illuminant("D65", 500));
    w.CRI_PatchCan_MouseDown(31, 21);
    EXPECT_GT(count(w.spectrumPict, QRect(6, 13, 60, 9), black), 0);
    // Gamut marks: black on TCS10's light reference half, white on TCS09's.
    w.CRI_RGB.Clip[0][9] = " ! ";
    w.CRI_RGB.Clip[0][8] = " ! ";
    w.Build_CRI_PatchPict();
    EXPECT_GT(count(w.CRI_PatchPict, QRect(81, 178, 10, 11), black), 0);
    EXPECT_GT(count(w.CRI_PatchPict, QRect(33, 178, 10, 11), QColor(255, 255, 255)), 0);
    EXPECT_EQ(count(w.CRI_PatchPict, QRect(33, 223, 10, 11), QColor(255, 255, 255)), 0) << "no mark below";
}

TEST_F(CriDisplay, HueBinsTakeTheTestPlanesAdaptation) {
    addRow(illuminant("A", 320));
    CRI& w = window();
    w.displayRGB();
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(GV::XYZw2_AmbTransfer[c], w.processed.TM3018.XYZdisplay[1][c][99]) << "left at the last test white";
    for (const CRIProcessing::TM30Results* tm : {&w.processed.TM3015, &w.processed.TM3018}) {
        const auto& bins = tm == &w.processed.TM3015 ? w.TM3015_RGBbin : w.TM3018_RGBbin;
        const double white[3] = {tm->XYZdisplay[1][0][99], tm->XYZdisplay[1][1][99], tm->XYZdisplay[1][2][99]};
        CRIPatches::adaptFrom(white);
        for (int b : {0, 7, 15}) {
            const double xyz[3] = {tm->XYZbin[0][b], tm->XYZbin[1][b], tm->XYZbin[2][b]};
            double rgb[3];
            bool outside = false;
            ASSERT_TRUE(CRIPatches::convertXYZ(xyz, w.displayColour().transforms(), rgb, outside));
            for (int c = 0; c < 3; ++c) EXPECT_DOUBLE_EQ(bins[c][b], rgb[c]) << b << c;
        }
    }
}

}  // namespace
