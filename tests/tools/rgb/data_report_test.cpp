// The data report as text: header and mode block, the space, deck,
// difference and contrast sections and the L*C*h pad tables, over small
// views built here; the locale is pinned so the decimal mark is ".".
#include <gtest/gtest.h>

#include <QLocale>

#include "support/locale_scope.h"
#include "tools/rgb/data_report.h"

namespace {

using namespace RgbReport;

std::vector<std::string> linesOf(const std::string& t) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t e; (e = t.find('\n', from)) != std::string::npos; from = e + 1) out.push_back(t.substr(from, e - from));
    EXPECT_EQ(from, t.size()) << "every line ends with a line end";
    return out;
}

std::size_t countOf(const std::vector<std::string>& lines, const std::string& line) {
    return std::size_t(std::count(lines.begin(), lines.end(), line));
}

const std::string kRowRule = "-------- :  ------  ------  -------  ------  -------";

SpaceView spaceSide(int side) {
    SpaceView v;
    v.side = side;
    v.spaceName = side == 0 ? "sRGB" : "Adobe RGB (1998)";
    v.illuminant = 3;
    v.illuminantName = "D65";
    v.rgb = {200, 150, 100};
    v.HVC = {"5YR", "6.5", "4.2"};
    v.Lab = {65.2, -12.5, 30};
    return v;
}

// Three decks, Alpha (chips 0-3) and Gamma (chips 4-5) loaded for Convert.
struct DeckFixture {
    std::vector<std::string> names{"Alpha", "Beta", "Gamma"};
    Array2D<Integer> loaded{3, 3};
    Array2D<double> compare{4, 6}, convert{4, 6};
    std::vector<std::string> compareN{"C0 ", "C1 ", "C2 ", "C3 ", "C4 ", "C5 "};
    std::vector<std::string> convertN{"A10 ", "A11 ", "A12 ", "A15 ", "G1 ", "G2 "};
    Cells pad{}, patch{};
    RgbPad::SortTable sort{};
    DeckFixture() {
        loaded(0, 0) = 1, loaded(0, 1) = 0;
        loaded(2, 0) = 1, loaded(2, 1) = 4;
        for (std::size_t k = 0; k < 6; ++k) {
            compare(1, k) = 10 + double(k), compare(2, k) = 20, compare(3, k) = 30;
            convert(1, k) = 41.25, convert(2, k) = 21.97, convert(3, k) = 5.38;
        }
        for (auto& cell : pad) cell = {RgbPad::kNoChip, 0, 0, 0};
        pad[0] = {2, 214, 87, 45};  // centre
        pad[2] = {3, -3, 300, 12};  // +lum.
        pad[6] = {4, 1, 2, 3};      // -hue
        patch[0] = {5, 0, 0, 0};
        // Stale columns past the current ones hold older values.
        for (auto& row : sort) row.fill(-7);
        const double columns[][5] = {{3, 2.5, 5, -1, 2}, {2, 1.234, 0.5, 0.25, -1}, {4, 3, -2, 1, -370}, {3, 99, 9, 9, 9}};
        for (std::size_t c = 0; c < 4; ++c)
            for (std::size_t r = 0; r < 5; ++r) sort[r][c] = columns[c][r];
    }
    DeckView view(int side) const {
        DeckView v;
        v.side = side;
        v.mode = 1;
        v.popupRow = 0;
        v.popupText = "Alpha";
        v.deckNames = &names;
        v.loaded = &loaded;
        v.illuminant = 3;
        v.illuminantName = "D65";
        v.pad = &pad, v.patch = &patch, v.sort = &sort;
        v.compare = &compare, v.convert = &convert, v.compareN = &compareN, v.convertN = &convertN;
        v.lchPick = 2;
        v.HVC = {"", "", ""};
        v.Lab = {50, -12.5, 3};
        v.LCHab = {50, 30, 40};
        v.LCHuv = {50, 44, 120};
        return v;
    }
};

class DataReport : public ::testing::Test {
protected:
    LocaleScope locale{QLocale(QLocale::English, QLocale::UnitedStates)};
};

TEST_F(DataReport, HeaderAndModeBlocks) {
    ReportView v;
    v.version = "2.4.1";
    v.date = "2026-12-18";
    v.time = "3:04:05 AM UTC";
    v.spaces = {spaceSide(0), spaceSide(1)};
    v.spaces[1].inputMode = 1, v.spaces[1].labMode = 1, v.spaces[1].d50mode = 1;
    v.spaces[0].d50mode = 1;  // not consulted for R'G'B' entry
    v.hideCanvasMode = 1;
    v.delta.illuminantNames = {"A", "C", "D50", "D65"};
    const auto saved = linesOf(ReportGenerator(v, 0));
    ASSERT_GE(saved.size(), 10u);
    EXPECT_EQ(saved[0], "Orvanel Velquor Report      -         Version : 2.4.1");
    EXPECT_EQ(saved[0].find("2.4.1"), 48u);
    EXPECT_EQ(saved[1], "Date : 2026-12-18           -            Time : 3:04:05 AM UTC");
    EXPECT_EQ(saved[1].find('-', 17), 28u) << "the hyphen in column 29";
    EXPECT_EQ(saved[0].find('-'), 28u);
    EXPECT_EQ(saved[1].find("3:04"), 48u) << "the time from column 49";
    const std::vector<std::string> head(saved.begin() + 2, saved.begin() + 10);
    EXPECT_EQ(head, (std::vector<std::string>{"", "Compare Mode :", "Space #1 : sRGB (input : R'G'B')", "  VS ",
                                              "Space #2 : Adobe RGB (1998) (input : L*u*v* D50)", "", kRule59,
                                              kRule59}));
    EXPECT_EQ(saved[10], "Space #1 : sRGB") << "the left side first";
    EXPECT_EQ(saved.back(), kRule59);
    EXPECT_EQ(countOf(saved, "WCAG Contrast Ratios and acceptance levels"), 0u) << "canvases hidden";

    // Convert right to left, a deck on the right in list view: the printed text.
    DeckFixture f;
    v.guiMode = 2;
    v.spaceMode = {0, 2};
    v.decks[1] = f.view(1);
    v.decks[1].mode = 2;
    v.hideCanvasMode = 0;
    const std::string printed = ReportGenerator(v, 1);
    const auto p = linesOf(printed);
    EXPECT_EQ(p[0].substr(0, 48), "Orvanel Velquor Data        -         Version : ");
    EXPECT_EQ(std::vector<std::string>(p.begin() + 3, p.begin() + 7),
              (std::vector<std::string>{"Convert from :", "Deck #2 : Alpha (List view)", "Convert to:", "Space #1 : sRGB"}));
    EXPECT_EQ(p[10], "Deck #2 : Alpha") << "the right side first";
    EXPECT_LT(printed.find("Deck #2 : Alpha"), printed.find("Space #1 : sRGB\nGamma"));
    EXPECT_EQ(printed.find("L*C*h pad ("), std::string::npos) << "no pad tables in the printed text";
    EXPECT_EQ(p.back(), kRule59);
    EXPECT_NE(printed.find("WCAG Contrast Ratios"), std::string::npos);

    EXPECT_EQ(ReportGenerator(v, 0).find("L*C*h pad ("), std::string::npos) << "a source side in list view";

    // Convert left to right: the destination carries its pad tables even in
    // list view, in the saved report only.
    v.guiMode = 1;
    v.decks[1].destination = true;
    const auto l2r = linesOf(ReportGenerator(v, 1));
    EXPECT_EQ(std::vector<std::string>(l2r.begin() + 3, l2r.begin() + 7),
              (std::vector<std::string>{"Convert from :", "Space #1 : sRGB (input : R'G'B')", "Convert to:", "Deck #2 : Alpha"}));
    EXPECT_EQ(ReportGenerator(v, 1).find("L*C*h pad ("), std::string::npos);
    EXPECT_NE(ReportGenerator(v, 0).find("Deck #2 : L*C*h pad (Best_match + nearest L*C*h)"), std::string::npos);
    // A Compare-mode deck in list view has none; one in pad view has them.
    v.guiMode = 0;
    v.decks[1].destination = false;
    EXPECT_EQ(ReportGenerator(v, 0).find("L*C*h pad ("), std::string::npos);
    v.spaceMode = {0, 1};
    v.decks[1].mode = 1;
    EXPECT_NE(ReportGenerator(v, 0).find("Deck #2 : L*C*h pad (Selected_chip + nearest L*C*h)"), std::string::npos);
    EXPECT_NE(ReportGenerator(v, 0).find("Deck #2 : Alpha (L*C*h pad)"), std::string::npos);
    // A mode outside 0-2 writes no mode lines and no side section.
    v.guiMode = 7;
    const auto none = linesOf(ReportGenerator(v, 0));
    EXPECT_EQ(none[3], "");
    EXPECT_EQ(none[4], kRule59);
    EXPECT_EQ(none[6], "Color differences between the two sides :");
}

TEST_F(DataReport, SpaceSectionWithAndWithoutAReading) {
    SpaceView v = spaceSide(0);
    v.readingLabel = "120 cd/m2\n6500 K";
    v.readingLevel = 120.04;
    v.readingCCT = 6504;
    v.calibrationLuminance = 150.25;
    v.calibrationCCT = 0;
    v.rgb = {200, 150, 100};
    const auto l = linesOf(ReportSpaceData(v, 0));
    ASSERT_EQ(l.size(), 28u);
    EXPECT_EQ(l[0], "Space #1 : sRGB");
    EXPECT_EQ(l[1], "Gamma setting : single parameter");
    EXPECT_EQ(l[2], "Illuminant : D65");
    EXPECT_EQ(l[4], "Luminance      :  120.0 cd/m2 (CCT: 6504 K)");
    EXPECT_EQ(l[6], "Y and L* are relative to the calibration white Luminance for Emission measurements.");
    EXPECT_EQ(l[8], "Calibration white : 150.3 cd/m2 (CCT: 0 K)");
    EXPECT_EQ(l[10], "R'G'B'         :      200      150      100");
    EXPECT_EQ(l[11], "R'G'B'(Hex)    :  #C89664");
    EXPECT_EQ(l[12], "Munsell HVC    :  5YR 6.5/4.2");
    EXPECT_EQ(l[16], "L*a*b*         :    65.20   -12.50    30.00");
    EXPECT_EQ(l[21], "L*a*b*_in_D50  :      .00      .00      .00");
    EXPECT_EQ(l[26], kRule59);
    EXPECT_EQ(l[27], kRule59);

    // An ambient reading without CCT, the right side under D50, the printout.
    v.side = 5;
    v.readingLabel = "80 lux\n- K";
    v.readingCCT = 0;
    v.illuminant = 2;
    v.multiParameter = true;
    const auto a = linesOf(ReportSpaceData(v, 1));
    ASSERT_EQ(a.size(), 22u);
    EXPECT_EQ(a[0], "Space #2 : sRGB");
    EXPECT_EQ(a[1], "Gamma setting : multi-parameters");
    EXPECT_EQ(a[4], "Illuminance    :  120.0 lux (CCT: N.A.)");
    EXPECT_EQ(a[6], "Y is maximized for the xy values.");
    EXPECT_EQ(a[7], "The maximum Y varies for each xy position.");
    EXPECT_EQ(a[18].substr(0, 16), "-->L*C*h       :") << "no D50 rows";
    EXPECT_EQ(a[19], "");
    EXPECT_EQ(a[20], kRule48);

    // No reading: the colour rows follow the illuminant's blank line.
    v.readingLabel.clear();
    const auto n = linesOf(ReportSpaceData(v, 0));
    ASSERT_EQ(n.size(), 17u);
    EXPECT_EQ(n[4].substr(0, 16), "R'G'B'         :");
}

TEST_F(DataReport, HexPairsRoundAndStayTwoDigits) {
    const struct {
        Triple rgb;
        const char* hex;
    } cases[] = {{{5.4, 5.5, 0}, "#05 06 00"}, {{15.49, 15.5, 254.6}, "#0F 10 FF"}, {{-4, 300, 255}, "#00 FF FF"}};
    for (const auto& c : cases) {
        SpaceView v = spaceSide(0);
        v.rgb = c.rgb;
        std::string hex = c.hex;
        hex.erase(std::remove(hex.begin(), hex.end(), ' '), hex.end());
        EXPECT_EQ(linesOf(ReportSpaceData(v, 0))[5], "R'G'B'(Hex)    :  " + hex);
    }
}

TEST_F(DataReport, DeckSection) {
    DeckFixture f;
    DeckView v = f.view(0);
    v.illuminant = 2;
    v.illuminantName = "D50";
    const auto l = linesOf(ReportDeckData(v, 0));
    ASSERT_EQ(l.size(), 14u) << "no D50 rows under D50";
    EXPECT_EQ(l[0], "Deck #1 : Alpha");
    EXPECT_EQ(l[1], "Illuminant : D50");
    EXPECT_EQ(l[3], "Selected_chip  :   C2 ");
    EXPECT_EQ(l[4], "Munsell HVC    :   /");
    EXPECT_EQ(l[7], "L*a*b*         :    50.00   -12.50     3.00");
    EXPECT_EQ(l[7].substr(25, 9), "   -12.50") << "the second column of 9";
    for (std::size_t i = 5; i <= 10; ++i) EXPECT_EQ(l[i].find(':'), 15u) << l[i];
    EXPECT_EQ(l[11], "");
    EXPECT_EQ(l[12], kRule59);

    // The Convert destination with several decks: the deck of the best match.
    v = f.view(7);
    v.destination = true;
    v.popupRow = 3;  // "Selected decks (more than one)"
    v.popupText = "Selected decks (more than one)";
    v.lchPick = 4;
    f.pad[0][0] = 4;
    const auto m = linesOf(ReportDeckData(v, 1));
    ASSERT_EQ(m.size(), 21u);
    EXPECT_EQ(std::vector<std::string>(m.begin(), m.begin() + 3),
              (std::vector<std::string>{"Deck #2 : multiple decks", " - Alpha", " - Gamma"}));
    EXPECT_EQ(m[5], "Best_match     :   G1  - Gamma");
    EXPECT_EQ(m[14], "L*a*b*_in_D50  :      .00      .00      .00");
    EXPECT_EQ(m[19], kRule48);
    EXPECT_EQ(m[20], kRule48);

    // Several decks chosen while none has the loaded flag: the one line.
    f.loaded(0, 0) = f.loaded(2, 0) = 0;
    EXPECT_EQ(linesOf(ReportDeckData(v, 0))[1], "Illuminant : D65");
    f.loaded(0, 0) = f.loaded(2, 0) = 1;

    // One deck: the best match ends with its chip name; the list view always
    // names the list pick with two blanks.
    v.popupRow = 0;
    EXPECT_EQ(linesOf(ReportDeckData(v, 0))[3], "Best_match     :   G1 ");
    v.mode = 2;
    EXPECT_EQ(linesOf(ReportDeckData(v, 0))[3], "Selected_chip  :  C5 ");

    // A chip outside the list is an error, not a partial section.
    f.patch[0][0] = 99;
    EXPECT_THROW(ReportDeckData(v, 0), std::out_of_range);
}

TEST_F(DataReport, DifferenceSection) {
    DeltaView v;
    v.illuminantNames = {"A", "C", "D50", "D65", "E", "ACES", "DCI P3 Th.", "Custom"};
    v.illuminant1 = v.illuminant2 = 3;
    for (std::size_t r = 0; r < 14; ++r) v.delta[r] = {double(r) + 0.5, -1.25, 2, 0.004, -359.999};
    const auto saved = linesOf(ReportDeltaData(v, 0));
    EXPECT_EQ(saved[0], "Color differences between the two sides :");
    EXPECT_EQ(saved[1], "Neither side is considered a Reference.");
    EXPECT_EQ(saved[2], "");
    EXPECT_EQ(saved[3], "Ill-D65  :    DE*     DL*      DC*     DH*      Dh");
    EXPECT_EQ(saved[4], kRowRule);
    EXPECT_EQ(saved[5], "DE*ab    :     .50   -1.25     2.00     .00  -360.00");
    EXPECT_EQ(saved[6].substr(0, 18), "DE*uv    :    1.50");
    EXPECT_EQ(saved[7].substr(0, 18), "CIE94    :    4.50");
    EXPECT_EQ(saved[13].substr(0, 18), "         :   12.50");
    EXPECT_EQ(saved[14], "");
    EXPECT_EQ(saved[15], "Ill-D50  :    DE*     DL*      DC*     DH*      Dh");
    EXPECT_EQ(saved[17].substr(0, 18), "DE*ab    :    2.50");
    EXPECT_EQ(saved[25].substr(0, 18), "         :   13.50");
    for (std::size_t i : {5u, 6u, 7u, 8u, 9u, 10u, 13u}) EXPECT_EQ(saved[i].size(), 52u) << saved[i];
    EXPECT_EQ(saved.size(), 29u);
    EXPECT_EQ(saved[27], kRule59);

    // The printout under a shared illuminant other than D50: the common block alone.
    v.illuminant1 = v.illuminant2 = 6;
    v.guiMode = 2;
    v.space1mode = 1;
    const auto printed = linesOf(ReportDeltaData(v, 1));
    EXPECT_EQ(printed[1], "Space #2 is the Reference and Deck #1 is the Sample.");
    EXPECT_EQ(printed[3], "Ill-DCI P3 Th.:    DE*     DL*      DC*     DH*      Dh");
    EXPECT_EQ(printed.size(), 17u);
    EXPECT_EQ(printed[14], "");

    // Different illuminants: the two sentences and the D50 block only, in both reports.
    v.guiMode = 1;
    v.illuminant2 = 2;
    for (int kind : {0, 1}) {
        const auto d = linesOf(ReportDeltaData(v, kind));
        EXPECT_EQ(d[1], "Deck #1 is the Reference and Space #2 is the Sample.");
        EXPECT_EQ(d[2], "The two sides have different illuminants.");
        EXPECT_EQ(d[3], "Illuminant D50 used as a common base.");
        EXPECT_EQ(d[5], "Ill-D50  :    DE*     DL*      DC*     DH*      Dh");
        EXPECT_EQ(d.size(), 19u);
    }
    // Both on D50: the D50 block alone; a wide number pushes its row.
    v.illuminant1 = 2;
    v.guiMode = 0;
    v.refSampleMode = 1;
    v.delta[2][0] = 123456.7;
    const auto both = linesOf(ReportDeltaData(v, 1));
    EXPECT_EQ(both[1], "Deck #1 is the Reference and Space #2 is the Sample.");
    EXPECT_EQ(both[3], "Ill-D50  :    DE*     DL*      DC*     DH*      Dh");
    EXPECT_EQ(both[5].substr(0, 19), "DE*ab    :123456.70");
    EXPECT_EQ(both[5].size(), 53u);
    EXPECT_EQ(both.size(), 17u);
}

TEST_F(DataReport, WcagSection) {
    WcagView v;
    v.space1ID = 22, v.space2ID = 22;
    v.illuminant1 = v.illuminant2 = 3;
    v.ratio = {4.5, 21, 1.23456, 10, 3, 9};
    for (std::size_t i = 0; i < 6; ++i) {
        v.AA[0][i] = v.ratio[i] >= 4.5, v.AAA[0][i] = v.ratio[i] >= 7;
        v.AA[1][i] = v.ratio[i] >= 3, v.AAA[1][i] = v.ratio[i] >= 4.5;
    }
    const auto l = linesOf(ReportWCAG(v));
    EXPECT_EQ(l, (std::vector<std::string>{
                     "WCAG Contrast Ratios and acceptance levels", "",
                     "S1/S2     :   CR     Lg-AA  Lg-AAA    AA      AAA",
                     "--------- : ------  ------  ------  ------  ------",
                     "Sp1/White :   4.50    PASS    PASS    PASS    FAIL",
                     "Sp2/White :  10.00    PASS    PASS    PASS    PASS",
                     "Sp1/Black :  21.00    PASS    PASS    PASS    PASS",
                     "Sp2/Black :   3.00    PASS    FAIL    FAIL    FAIL",
                     "Sp1/Sp2   :   1.23    FAIL    FAIL    FAIL    FAIL", "", kRule59, kRule59}));

    v.space2ID = 1;
    v.illuminant2 = 2;
    const auto w = linesOf(ReportWCAG(v));
    EXPECT_EQ(w[1], "Warning: The two sides represent different RGB spaces!");
    EXPECT_EQ(w[2], "Warning: The two sides have different illuminants!");
    EXPECT_EQ(w[3], "");
    // A deck side never gives the space warning.
    v.space2mode = 1;
    v.illuminant2 = 3;
    const auto d = linesOf(ReportWCAG(v));
    EXPECT_EQ(d[1], "");
    EXPECT_EQ(d[8], "Sp1/Dk2   :   1.23    FAIL    FAIL    FAIL    FAIL");
}

TEST_F(DataReport, PadReportOfASelectedChip) {
    DeckFixture f;
    DeckView v = f.view(1);
    PadSettings p;
    p.formulaRow = 13;
    p.profileName = "Display 1";
    const auto l = linesOf(ReportLchData(v, p));
    const std::vector<std::string> heading(l.begin(), l.begin() + 9);
    EXPECT_EQ(heading, (std::vector<std::string>{"Deck #2 : L*C*h pad (Selected_chip + nearest L*C*h)",
                                                 " - Reference : Center patch of Deck #2 L*C*h pad",
                                                 " - DeltaE* (DE*) : from DE2000 with Deck #2 illuminant",
                                                 " - L*C*h : from L*a*b* with Deck #2 illuminant",
                                                 " - R'G'B' : Display profile : Display 1",
                                                 " - R'G'B' : Rendering Intent : Relative Colorimetric",
                                                 " - R'G'B' : Black Point Compensation (BPC) : OFF",
                                                 " - Warning : R'G'B' values can be clipped", ""}));
    // Table-1, Compare form: the first matching sort column gives the value.
    EXPECT_EQ(l[9], "Table-1 :    DE*      Chip_ID");
    EXPECT_EQ(l[10], "------- :  ------  -------------");
    EXPECT_EQ(l[11], "Center  :    1.23  C2 ");
    EXPECT_EQ(l[12], "(+lum.) :    2.50  C3 ");
    EXPECT_EQ(l[13], "(-lum.) :     -    N.A.");
    EXPECT_EQ(l[13].size(), 23u);
    EXPECT_EQ(l[17], "(-hue)  :    3.00  C4 ");
    EXPECT_EQ(l[18], "");
    // Table-2: the centre from the deck colour, the neighbours moved by their differences.
    EXPECT_EQ(l[19], "Table-2 :    L*      C*       h      DL*     DC*       Dh");
    EXPECT_EQ(l[20], "------- :  ------  ------  ------  ------  -------  -------");
    EXPECT_EQ(l[21], "Center  :   50.00   30.00   40.00     .50      .25    -1.00");
    EXPECT_EQ(l[22], "(+lum.) :   54.50   28.75   43.00    5.00    -1.00     2.00");
    EXPECT_EQ(l[23], "(-lum.) :     -       -       -       -        -        -");
    EXPECT_EQ(l[23].size(), 57u);
    EXPECT_EQ(l[27], "(-hue)  :   47.50   30.75 -329.00   -2.00     1.00  -370.00") << "hue not folded";
    EXPECT_EQ(l[28], "");
    // Table-3: X, Y, Z of the Compare deck, R'G'B' of the pad as stored.
    EXPECT_EQ(l[29], "Table-3 :     X       Y       Z       R'      G'      B'");
    EXPECT_EQ(l[30], "------- :  ------  ------  ------    ---     ---     ---");
    EXPECT_EQ(l[31], "Center  :   12.00   20.00   30.00    214      87      45");
    EXPECT_EQ(l[32], "(+lum.) :   13.00   20.00   30.00     -3     300      12");
    EXPECT_EQ(l[33], "(-lum.) :     -       -       -       -       -       -");
    EXPECT_EQ(l[33].size(), 55u);
    EXPECT_EQ(l[37], "(-hue)  :   14.00   20.00   30.00      1       2       3");
    EXPECT_EQ(std::vector<std::string>(l.begin() + 38, l.end()), (std::vector<std::string>{"", kRule59, kRule59}));
}

TEST_F(DataReport, PadReportOfABestMatch) {
    DeckFixture f;
    DeckView v = f.view(0);
    v.destination = true;
    PadSettings p;
    p.otherMode = 0;
    p.formulaRow = 3;
    const auto l = linesOf(ReportLchData(v, p));
    EXPECT_EQ(l[0], "Deck #1 : L*C*h pad (Best_match + nearest L*C*h)");
    EXPECT_EQ(l[1], " - Reference : Space #2");
    EXPECT_EQ(l[2], " - DeltaE* (DE*) : from DeltaE*uv with Deck #1 illuminant");
    EXPECT_EQ(l[3], " - L*C*h : from L*u*v* with Deck #1 illuminant");
    EXPECT_EQ(l[4], " - R'G'B' : Display profile : ");
    EXPECT_EQ(l[9], "Table-1 :    DE*             Chip_ID - Deck_Name");
    EXPECT_EQ(l[10], "------- :  ------  ---------------------------------------");
    EXPECT_EQ(l[11], "Center  :    1.23  A12  - Alpha");
    EXPECT_EQ(l[17], "(-hue)  :    3.00  G1  - Gamma");
    // Under DeltaE*uv the L*, C*, h come from L*C*h(uv), the space of the differences.
    EXPECT_EQ(l[21].substr(0, 33), "Center  :   50.00   44.00  120.00");
    EXPECT_EQ(l[22].substr(0, 33), "(+lum.) :   54.50   42.75  123.00");
    EXPECT_EQ(l[31], "Center  :   41.25   21.97    5.38    214      87      45") << "X, Y, Z of the Convert list";

    p.otherMode = 2;
    p.formulaRow = -1;
    const auto o = linesOf(ReportLchData(v, p));
    EXPECT_EQ(o[1], " - Reference : Deck #2");
    EXPECT_EQ(o[2], " - DeltaE* (DE*) : from  with Deck #1 illuminant");
    EXPECT_EQ(o[3], " - L*C*h : from L*a*b* with Deck #1 illuminant");
}

TEST_F(DataReport, FormulaNamesFollowTheMenuPairs) {
    const char* names[] = {"DeltaE*ab", "DeltaE*uv", "DeltaE*ab", "DeltaE*uv", "CIE94",    "CIE94-textile", "CIE94",
                           "CIE94-textile", "CMC(2:1)", "CMC(1:1)", "CMC(2:1)", "CMC(1:1)", "DE2000",   "DE2000"};
    for (Integer row = 0; row < 14; ++row) EXPECT_EQ(formulaName(row), names[row]) << row;
    EXPECT_EQ(formulaName(14), "");
    EXPECT_EQ(formulaName(-1), "");
}

TEST_F(DataReport, NumbersTakeTheSystemDecimalMark) {
    LocaleScope german{QLocale(QLocale::German, QLocale::Germany)};
    SpaceView v = spaceSide(0);
    EXPECT_EQ(linesOf(ReportSpaceData(v, 0))[10], "L*a*b*         :    65,20   -12,50    30,00");
}

}  // namespace
