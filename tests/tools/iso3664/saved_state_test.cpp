// Packing and reading back the ISO 3664 window's remembered menu rows.
#include <gtest/gtest.h>

#include "tools/iso3664/iso3664_saved_state.h"

using namespace ISO3664Model;

TEST(ISOSavedState, DefaultRowsPackBackWithTheTestRowInFront) {
    const auto rows = restoreGUI(kDefaultGUI);
    EXPECT_EQ(rows[0][0], 12);
    EXPECT_EQ(rows[0][1], 6);
    EXPECT_EQ(rows[0][2], 0);
    EXPECT_EQ(rows[2][0], 12);
    EXPECT_EQ(rows[3][0], 9);
    EXPECT_EQ(rows[3][1], 0);
    EXPECT_EQ(rows[3][2], 0);
    EXPECT_EQ(packGUI(0, rows), "012060120601206009");
    EXPECT_EQ(packGUI(3, rows), kDefaultGUI);

    Grid<Integer, 4, 3> chosen{};
    chosen[0] = {0, 10, 3};
    chosen[1] = {5, 2, 1};
    chosen[2] = {11, 9, 2};
    chosen[3] = {7, 4, 2};  // the monitors' CRI and MI rows are not kept
    const std::string packed = packGUI(2, chosen);
    EXPECT_EQ(packed, "2" "00103" "05021" "11092" "07");
    chosen[3] = {7, 0, 0};
    EXPECT_EQ(restoreGUI(packed), chosen);
}

TEST(ISOSavedState, DamagedFieldsReadAsTheirLeadingNumberOrTheDefault) {
    struct Case {
        const char* packed;
        std::array<Integer, 3> p1;
        Integer monitorTarget;
    };
    const Case cases[] = {
        {"3ab060120601206009", {0, 6, 0}, 9},    // letters: no number, row 0
        {"31a060120601206009", {1, 6, 0}, 9},    // leading digit only
        {"399060120601206009", {12, 6, 0}, 9},   // no such target row: the default field
        {"312130120601206009", {12, 6, 0}, 9},   // CRI row 13 of 11
        {"312069120601206009", {12, 6, 0}, 9},   // MI row 9 of 4
        {"3-1060120601206009", {12, 6, 0}, 9},   // negative
        {"3120601206012060xx", {12, 6, 0}, 0},   // monitor field letters
        {"31206012060120600", {12, 6, 0}, 0},    // monitor field cut short
    };
    for (const Case& c : cases) {
        const auto rows = restoreGUI(c.packed);
        EXPECT_EQ(rows[0], c.p1) << c.packed;
        EXPECT_EQ(rows[3][0], c.monitorTarget) << c.packed;
        EXPECT_EQ(rows[1][0], 12) << c.packed;
    }
}

TEST(ISOSavedState, GridChoiceOtherThanOneIsTheSmallGrid) {
    EXPECT_EQ(gridChoice(1), 1);
    EXPECT_EQ(gridChoice(0), 0);
    EXPECT_EQ(gridChoice(2), 0);
    EXPECT_EQ(gridChoice(-1), 0);
}
