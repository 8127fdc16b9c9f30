// The custom space's pure model: the white-point test, the space code, the
// matrices, the slope fit, the per-key edit, the checks' member steps, the
// name cleaning, the template tables and the commit.
#include <gtest/gtest.h>

#include <cmath>

#include "colour/rgb_spaces.h"
#include "custom_space_fixture.h"
#include "refdata/custom_space_code.h"
#include "tools/customspace/entry_rules.h"
#include "tools/customspace/point_in_triangle.h"
#include "tools/customspace/space_commit.h"
#include "tools/customspace/space_templates.h"

using namespace CustomSpace;
using GlobalVariables::Mat3;

namespace {

TEST(PointInTriangle, PublishedCasesAgainstRec709LikePrimaries) {
    struct Case { double x, y; int code; };
    const Case cases[] = {
        {0.3127, 0.3290, 1}, {0.3457, 0.3585, 1},           // D65, D50 inside
        {0.7, 0.3, 0}, {0.2, 0.5, 0},                        // outside the box; above the green-blue edge
        {0.64, 0.33, 2}, {0.30, 0.60, 2}, {0.15, 0.06, 2},   // each primary
        {0.47, 0.465, 2}, {0.47, 0.465000001, 0},            // on the red-green edge, just above it
        {0.395, 0.1951, 1}, {0.395, 0.1949, 0},              // either side of the blue-red edge
    };
    for (const Case& c : cases)
        EXPECT_EQ(PointInTriangle(0.64, 0.30, 0.15, 0.33, 0.60, 0.06, c.x, c.y), c.code) << c.x << ", " << c.y;
}

TEST(PointInTriangle, PrimariesOnOneVerticalLine) {
    EXPECT_EQ(PointInTriangle(0.3, 0.3, 0.3, 0.1, 0.5, 0.3, 0.3, 0.1), 3);
    EXPECT_EQ(PointInTriangle(0.3, 0.3, 0.3, 0.1, 0.5, 0.3, 0.3, 0.5), 3);
    EXPECT_EQ(PointInTriangle(0.3, 0.3, 0.3, 0.1, 0.5, 0.3, 0.3, 0.55), 0);
    EXPECT_EQ(PointInTriangle(0.3, 0.3, 0.3, 0.1, 0.5, 0.3, 0.31, 0.3), 0);
}

// A vertical edge is judged against the edge itself, whichever vertices share it.
TEST(PointInTriangle, TrianglesWithAVerticalEdge) {
    struct Tri { double x1, x2, x3, y1, y2, y3; };
    // The vertical edge at x = 0.6 runs from y 0.2 to 0.6; the third vertex is (0.2, 0.3).
    const Tri tris[] = {{0.6, 0.6, 0.2, 0.2, 0.6, 0.3}, {0.2, 0.6, 0.6, 0.3, 0.2, 0.6}, {0.6, 0.2, 0.6, 0.6, 0.3, 0.2}};
    for (const Tri& t : tris) {
        EXPECT_EQ(PointInTriangle(t.x1, t.x2, t.x3, t.y1, t.y2, t.y3, 0.6, 0.4), 2);   // on the vertical edge
        EXPECT_EQ(PointInTriangle(t.x1, t.x2, t.x3, t.y1, t.y2, t.y3, 0.55, 0.4), 1);  // just left of it, inside
        EXPECT_EQ(PointInTriangle(t.x1, t.x2, t.x3, t.y1, t.y2, t.y3, 0.4, 0.5), 0);   // above the upper edge
        EXPECT_EQ(PointInTriangle(t.x1, t.x2, t.x3, t.y1, t.y2, t.y3, 0.4, 0.3), 1);   // well inside
        EXPECT_EQ(PointInTriangle(t.x1, t.x2, t.x3, t.y1, t.y2, t.y3, 0.4, 0.2), 0);   // below the lower edge
    }
    EXPECT_EQ(PointInTriangle(0.6, 0.6, 0.2, 0.2, 0.6, 0.3, std::nan(""), 0.4), 0);
}

TEST(SpaceCode, GeneratedFromThePopupRows) {
    EXPECT_EQ(SpaceCodeGen(24, 2, 1, 1), "99020101");
    EXPECT_EQ(SpaceCodeGen(24, 7, 20, 10), "99999999");
    EXPECT_EQ(SpaceCodeGen(24, 0, 19, 9), "99001909");
    EXPECT_EQ(SpaceCodeGen(22, 7, 20, 10), "22NANANA");
    EXPECT_EQ(SpaceCodeGen(0, 3, 1, 1), "00NANANA");
}

TEST(SpaceCode, ValidatedBeforeItIndexesATable) {
    using CustomSpaceCode::decode;
    struct Case { const char* code; int space, white, primaries, gamma; };
    const Case cases[] = {
        {"99020101", 99, 2, 1, 1},  {"99999999", 99, 99, 99, 99}, {"99001909", 99, 0, 19, 9},
        {"22NANANA", 22, -1, -1, -1}, {"22990000", -1, -1, -1, -1}, {"24NANANA", -1, -1, -1, -1},
        {"99080101", 99, -1, 1, 1}, {"99022111", 99, 2, -1, -1},  {"9902010", -1, -1, -1, -1},
        {"99-20101", 99, -1, 1, 1}, {"990701 1", 99, 7, 1, -1},
    };
    for (const Case& c : cases) {
        const auto f = decode(c.code);
        EXPECT_EQ(f.space, c.space) << c.code;
        EXPECT_EQ(f.white, c.white) << c.code;
        EXPECT_EQ(f.primaries, c.primaries) << c.code;
        EXPECT_EQ(f.gamma, c.gamma) << c.code;
    }
    // What the editor opens with: the loader's fallback is the sRGB template,
    // a bad component field the custom row of its table.
    using CustomSpaceCode::effectiveCode;
    EXPECT_EQ(effectiveCode("99020101", true), "99020101");
    EXPECT_EQ(effectiveCode("99020101", false), "22NANANA");
    EXPECT_EQ(effectiveCode("24NANANA", true), "22NANANA");
    EXPECT_EQ(effectiveCode("99080101", true), "22NANANA");
    EXPECT_EQ(effectiveCode("99022111", true), "99029999");
    EXPECT_EQ(effectiveCode("99072010", true), "99999999");
    EXPECT_EQ(effectiveCode("05NANANA", true), "05NANANA");
}

TEST(SpaceMatrices, SRGBFromItsPrimariesAndD65) {
    const Mat3 prim = {{{0.64, 0.33, 0.03}, {0.30, 0.60, 0.10}, {0.15, 0.06, 0.79}}};
    Mat3 toXYZ{}, toRGB{};
    ASSERT_TRUE(CustomSpaceCode::ownSpaceMatrices(prim, {0.3127, 0.3290, 0.3583}, toXYZ, toRGB));
    const Mat3 xyz = {{{0.4124, 0.3576, 0.1805}, {0.2126, 0.7152, 0.0722}, {0.0193, 0.1192, 0.9505}}};
    const Mat3 rgb = {{{3.2410, -1.5374, -0.4986}, {-0.9692, 1.8760, 0.0416}, {0.0556, -0.2040, 1.0570}}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(toXYZ[i][j], xyz[i][j], 1e-4);
            EXPECT_NEAR(toRGB[i][j], rgb[i][j], 1e-3);
        }
    // A white with y <= 0 and primaries on one line give no matrices.
    EXPECT_FALSE(CustomSpaceCode::ownSpaceMatrices(prim, {0.3, 0.0, 0.7}, toXYZ, toRGB));
    EXPECT_FALSE(CustomSpaceCode::ownSpaceMatrices(prim, {0.3, -0.1, 0.8}, toXYZ, toRGB));
    const Mat3 line = {{{0.2, 0.2, 0.6}, {0.3, 0.3, 0.4}, {0.4, 0.4, 0.2}}};
    EXPECT_FALSE(CustomSpaceCode::ownSpaceMatrices(line, {0.3127, 0.3290, 0.3583}, toXYZ, toRGB));
}

TEST(SlopeFit, SuggestsTheSlopeWhereBothPartsMeet) {
    const Numbers n{'.'};
    struct Case { double g, t, a, s0; const char* text; SlopeFit::Look look; };
    const Case cases[] = {
        {0.416667, 0.003131, 0.055, 12.92, "12.919918", SlopeFit::Green},  // sRGB as its fields show it
        {0.45, 0.018, 0.099, 4.5, "4.513775", SlopeFit::Green},            // NTSC / PAL
        {0.45, 0.018, 0.5, 4.5, "-14.110205", SlopeFit::Red},
        {0.45, 0.001, 0.5, 4.5, "-432.9975", SlopeFit::Red},
        {0.9, 0.001, 0.9, 4.5, "-896.2090", SlopeFit::Red},
        {1.0, 0.0001, 1.0, 4.5, "-9998.00", SlopeFit::Red},
        {0.45, 0.000001, 0, 4.5, "200.000000", SlopeFit::Green},            // capped
        {1.0, 0.003131, 0.055, 4.5, "-16.511273", SlopeFit::Red},
        {0.45, 0.018, 0.099, 4.513775, "4.513775", SlopeFit::Keep},
        {0.45, 0, 0.099, 5, ".000000", SlopeFit::Green},                   // no transition: no slope
    };
    for (const Case& c : cases) {
        const SlopeFit f = optimizeSlope(c.g, c.t, c.a, c.s0, n);
        EXPECT_TRUE(f.write) << c.text;
        EXPECT_EQ(f.text, c.text);
        EXPECT_EQ(f.look, c.look) << c.text;
    }
    EXPECT_FALSE(optimizeSlope(0, 0.018, 0.099, 4.5, n).write);
    EXPECT_FALSE(optimizeSlope(0.45, 0, 0.099, 0, n).write);
    EXPECT_EQ(optimizeSlope(0.416667, 0.003131, 0.055, 12.92, Numbers{','}).text, "12,919918");
}

// A typed key judged with the text and caret as it leaves them.
TEST(TypedKey, JudgedAsItLeavesTheField) {
    const Numbers n{'.'};
    struct Case {
        Member m; int index; const char* typed; int caret;
        bool taken; const char* result; int resultCaret; bool beep;
    };
    const Case cases[] = {
        {Member::Primary, 0, ".64001", 6, false, "", 0, true},       // a fifth decimal
        {Member::Primary, 0, "0.56400", 3, false, "", 0, true},      // also in the middle
        {Member::Primary, 0, "..6400", 2, false, "", 0, false},      // a mark just after the field's own
        {Member::Primary, 0, ".6.400", 3, false, "", 0, true},
        {Member::Primary, 0, ".", 1, true, ".", 1, false},           // as typed
        {Member::Primary, 0, "-", 1, true, "-", 1, false},
        {Member::Primary, 0, "-.1500", 1, true, "-.1500", 1, false},
        {Member::Primary, 0, ".1-500", 3, false, "", 0, true},
        {Member::Primary, 0, "--.1500", 1, false, "", 0, true},
        {Member::Primary, 0, "0.6a400", 4, false, "", 0, true},
        {Member::Primary, 0, "79", 2, false, "", 0, true},           // 10 or more has no text within the limit
        {Member::Primary, 0, "-12", 3, false, "", 0, true},
        {Member::Primary, 0, "00.6400", 1, false, "", 0, true},      // past the length limit
        {Member::Primary, 1, "0,5", 2, true, "0.5", 2, false},       // either mark key enters the system's
        {Member::White, 0, "-.31270", 1, false, "", 0, true},
        {Member::White, 0, ".312786", 7, false, "", 0, true},
        {Member::White, 0, "1.5", 3, true, "1", 1, false},           // held at the most, plainly
        {Member::White, 1, "1", 1, true, "1", 1, false},             // the most as typed
        {Member::Gamma, 3, "250", 3, true, "200", 3, false},
        {Member::Gamma, 3, "4.5000001", 9, false, "", 0, true},
        {Member::Gamma, 1, "0.05", 4, true, "0.05", 4, false},       // a gamma below 0.1 waits for the field to be left
        {Member::Simple, 0, "10.000000", 2, true, "10.00000", 2, false},  // zeros pushed past the decimals
        {Member::Simple, 0, "10.000001", 9, false, "", 0, true},
        {Member::Simple, 0, "12", 2, true, "10", 2, false},
        {Member::Simple, 0, "0.5", 3, true, "0.5", 3, false},        // below the least: more digits may follow
    };
    for (const Case& c : cases) {
        std::string text = c.typed;
        int caret = c.caret;
        const Typed t = acceptTyped(c.m, c.index, text, caret, n);
        const std::string label = std::string(c.typed) + " caret " + std::to_string(c.caret);
        EXPECT_EQ(t.taken, c.taken) << label;
        EXPECT_EQ(t.beep, c.beep) << label;
        if (c.taken) {
            EXPECT_EQ(text, c.result) << label;
            EXPECT_EQ(caret, c.resultCaret) << label;
        }
    }
    // On a system whose mark is ",", a typed "." enters ",".
    std::string typed = "5.";
    int caret = 2;
    EXPECT_TRUE(acceptTyped(Member::Primary, 0, typed, caret, Numbers{','}).taken);
    EXPECT_EQ(typed, "5,");
}

// The text a field is left with: its bounds and the group's pattern.
TEST(TypedKey, TheFieldLeftInItsPattern) {
    const Numbers n{'.'};
    const struct {
        Member m; int index; const char* typed; const char* left;
    } cases[] = {
        {Member::Primary, 0, "0.65", ".6500"}, {Member::Primary, 1, "0", ".0001"}, {Member::Primary, 4, "0", ".0000"},
        {Member::White, 0, "1", "1.00000"},    {Member::White, 1, ".", ".00000"},  {Member::Gamma, 1, ".05", ".000000"},
        {Member::Gamma, 1, "0.45", ".450000"}, {Member::Gamma, 3, "200", "200.000000"},
        {Member::Simple, 0, "0.5", "1.000000"}, {Member::Simple, 0, "10", "10.00000"}, {Member::Simple, 0, "", "1.000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(finishedText(c.m, c.index, c.typed, n), c.left) << c.typed;
}

TEST(MemberSteps, BoundsAndDerivedValues) {
    // White: z follows, x + y above 1 lowers the other, the bounds write 0 or 1.
    MemberStep w = whiteStep(0, 0.7, 0.3, 0.5, 0.2);
    EXPECT_EQ(w.writes.size(), 2u);
    EXPECT_NEAR(w.writes[0].value, 0.3, 1e-12);  // y := 1 - x
    EXPECT_EQ(w.writes[1].value, 0);
    w = whiteStep(1, 1.5, 0.3, 0.5, 0.2);
    EXPECT_EQ(w.value, 1);
    w = whiteStep(0, 0.3, 0.3, 0.3, 0.4);
    ASSERT_EQ(w.writes.size(), 1u);
    EXPECT_NEAR(w.writes[0].value, 0.4, 1e-12);
    // Primaries: only the red y is kept away from 0.
    MemberStep p = primaryStep(1, 0, 0.64);
    EXPECT_EQ(p.value, 0.0001);
    EXPECT_EQ(p.writes.front().index, 1);
    EXPECT_NEAR(p.writes.back().value, 1 - 0.0001 - 0.64, 1e-12);
    p = primaryStep(4, 0, 0.3);
    EXPECT_EQ(p.value, 0);
    EXPECT_EQ(p.writes.size(), 1u);
    EXPECT_EQ(primaryStep(5, 0.2, 0).writes.size(), 0u);
    // Tone curve: a gamma below 0.1 resets all four; the slope is held to 0-200.
    MemberStep g = gammaStep(1, 0.05);
    EXPECT_EQ(g.value, 0);
    EXPECT_EQ(g.writes.size(), 4u);
    EXPECT_TRUE(g.slopeBlackOnWhite);
    EXPECT_EQ(gammaStep(1, 0.1).writes.size(), 0u);
    EXPECT_EQ(gammaStep(3, 250).value, 200);
    EXPECT_FALSE(gammaStep(3, 4.5).runFit);
    EXPECT_TRUE(gammaStep(0, 0.099).runFit);
    // Simple gamma 1 to 10.
    EXPECT_EQ(simpleStep(12).value, 10);
    EXPECT_EQ(simpleStep(0.5).value, 1);
    EXPECT_EQ(simpleStep(2.5).writes.size(), 1u);
    // Length limits.
    const Numbers n{'.'};
    EXPECT_EQ(lengthLimit(Member::Primary, "-.0770", n), 7);
    EXPECT_EQ(lengthLimit(Member::Primary, "-", n), 7);
    EXPECT_EQ(lengthLimit(Member::Primary, ".6400", n), 6);
    EXPECT_EQ(lengthLimit(Member::Gamma, "12.920000", n), 9);
    EXPECT_EQ(lengthLimit(Member::Gamma, "200.000000", n), 10);
    EXPECT_EQ(lengthLimit(Member::Gamma, "9.9999999", n), 9);  // rounded to six decimals first
}

TEST(Names, CleanedWhenTheFieldIsLeft) {
    EXPECT_EQ(cleanWhiteName("d-50 x!"), "d50x");
    EXPECT_EQ(cleanWhiteName(" -!"), "Custom");
    EXPECT_EQ(cleanWhiteName("ABCDEFGH"), "ABCDEF");
    EXPECT_EQ(cleanSpaceName("  My  (wide)_space-1.0  "), "My  (wide)_space-1.0");
    EXPECT_EQ(cleanSpaceName("#* caf\xC3\xA9 x"), "caf x");
    EXPECT_EQ(cleanSpaceName("##  "), "CustomRGB");
    EXPECT_EQ(cleanSpaceName("\xC3\xA9 \xC3\xA9"), "CustomRGB");
}

class Model : public CustomSpaceTest::Fixture {};

TEST_F(Model, TemplateTablesFromTheInstalledSpace) {
    using namespace GlobalVariables;
    SpaceTemplates t;
    loadSpaceDef(t, "99020101");
    EXPECT_EQ(t.spaceStr[24], "Adobe D50 g18");
    EXPECT_EQ(t.space_illum[24], 2);
    EXPECT_EQ(t.spacePrimary[24], 1);
    EXPECT_EQ(t.spaceGamma[24], 1);
    EXPECT_EQ(illuminantID, 7);
    EXPECT_EQ(t.spaceStr[3], "Best RGB");
    EXPECT_EQ(t.primaryStr[20], "Custom...");
    EXPECT_EQ(t.primary[20][0][0], static_cast<double>(0.64f));  // widened single precision
    EXPECT_EQ(t.gammaParam[9][1], 0.416666666666667);
    EXPECT_EQ(t.gammaParam[3][4], 1 / 2.6);
    loadSpaceDef(t, "22NANANA");
    EXPECT_EQ(t.spacePrimary[24], 12);
    EXPECT_EQ(t.space_illum[24], 3);
    EXPECT_EQ(t.spaceGamma[24], 9);
    loadSpaceDef(t, "99999999");
    EXPECT_EQ(t.space_illum[24], 7);
    EXPECT_EQ(t.spacePrimary[24], 20);
    EXPECT_EQ(t.spaceGamma[24], 10);
}

ShownSpace shownSRGB() {
    ShownSpace s;
    s.name = "  mine ";
    s.whiteRow = 2;
    s.whiteText = {"Mine", "typed"};
    s.white = {0.3127, 0.3290, 0.3583};
    s.primaries = {{{0.64, 0.33, 0.03}, {0.30, 0.60, 0.10}, {0.15, 0.06, 0.79}}};
    s.detailed = {0.055, 0.416667, 0.003131, -0.5};
    s.simple = 0.4545455;
    return s;
}

TEST_F(Model, CommitOfAnOwnSpaceWithATableWhite) {
    using namespace GlobalVariables;
    ASSERT_TRUE(transferSpaceData("99020101", shownSRGB()));
    EXPECT_EQ(spaceIDStr[24], "  mine ");
    EXPECT_EQ(Custom_SpaceName, "  mine ");
    EXPECT_EQ(illuminantIDStr[7], illuminantIDStr[2]);  // row 7 a copy of row 2
    EXPECT_EQ(illuminant[7], illuminant[2]);
    EXPECT_EQ(Custom_Illuminant, illuminant[2]);
    EXPECT_EQ(spaceIlluminant[24], 2);
    EXPECT_EQ(primaries[24][0][0], 0.64f);
    EXPECT_EQ(Custom_primaries[0][0], 0.64);
    EXPECT_NEAR(RGBtoXYZ[24][0][0], 0.4124, 1e-4);  // from the shown white, not D50
    EXPECT_NEAR(XYZtoRGB[24][0][0], 3.2410, 1e-3);
    EXPECT_EQ(GlobalVariables::gamma[24][3], 0);     // a negative slope is stored as 0
    EXPECT_EQ(Custom_gamma[3], 0);
    EXPECT_EQ(Custom_gamma[4], 0.4545455);
}

TEST_F(Model, CommitOfAnOwnWhiteAndOfATemplate) {
    using namespace GlobalVariables;
    ASSERT_TRUE(transferSpaceData("99999999", shownSRGB()));
    EXPECT_EQ(spaceIlluminant[24], 7);
    EXPECT_EQ(illuminantIDStr[7][0], "Mine");
    EXPECT_EQ(illuminant[7][1], 0.3290);

    ShownSpace ignored = shownSRGB();
    ignored.whiteRow = 3;
    ASSERT_TRUE(transferSpaceData("22NANANA", ignored));
    EXPECT_EQ(spaceIDStr[24], "sRGB");
    EXPECT_EQ(Custom_SpaceName, "sRGB");
    EXPECT_EQ(RGBtoXYZ[24], RGBtoXYZ[22]);
    EXPECT_EQ(XYZtoRGB[24], XYZtoRGB[22]);
    EXPECT_EQ(GlobalVariables::gamma[24], GlobalVariables::gamma[22]);
    EXPECT_EQ(Custom_primaries[1][1], static_cast<double>(primaries[22][1][1]));
    EXPECT_EQ(spaceIlluminant[24], 3);
    EXPECT_EQ(illuminant[7], illuminant[3]);
}

// A space that cannot give matrices used to be half written.
TEST_F(Model, FailedCommitChangesNothing) {
    using namespace GlobalVariables;
    const auto name = spaceIDStr[24];
    const auto m = RGBtoXYZ[24];
    const auto white = illuminant[7];
    ShownSpace s = shownSRGB();
    s.primaries = {{{0.2, 0.2, 0.6}, {0.3, 0.3, 0.4}, {0.4, 0.4, 0.2}}};
    EXPECT_EQ(checkOwnSpace(s), SpaceProblem::Singular);
    EXPECT_FALSE(transferSpaceData("99999999", s));
    s = shownSRGB();
    s.white[1] = 0;
    EXPECT_EQ(checkOwnSpace(s), SpaceProblem::WhiteY);
    EXPECT_FALSE(transferSpaceData("99999999", s));
    EXPECT_EQ(spaceIDStr[24], name);
    EXPECT_EQ(RGBtoXYZ[24], m);
    EXPECT_EQ(illuminant[7], white);
    EXPECT_EQ(Custom_SpaceName, "Adobe D50 g18");
}

}  // namespace
