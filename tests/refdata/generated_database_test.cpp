// The shipped colour-deck database, opened the way the program opens it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <string>

#include "csv_tables.h"
#include "support/ctype_locale.h"
#include "platform/message_service.h"
#include "refdata/deck_database.h"
#include "refdata/reference_loaders.h"
#include "refdata_support.h"
#include "state/GlobalVariables.h"

using namespace GlobalVariables;
using namespace refdata_test;

namespace {

const std::filesystem::path kShipped = VELQUOR_SHIPPED_DECKS;

struct Deck {
    std::int64_t rowID, deckID, chips;
    std::string name, illum;
    bool d1 = false, d2 = false, c1 = false, c2 = false;
};

std::vector<Deck> readDecks(Decks::Database& db) {
    std::vector<Deck> decks;
    Decks::Statement q(db, "SELECT rowID, deckID, deck_name, illum_name, chip_number FROM deckInfo");
    while (q.step())
        decks.push_back({q.columnInt(0), q.columnInt(1), q.columnInt(4), q.columnText(2), q.columnText(3)});
    EXPECT_FALSE(q.failed());
    const char* flags[4] = {"D1_default", "D2_default", "D1_ConLoad", "D2_ConLoad"};
    for (int f = 0; f < 4; ++f) {
        Decks::Statement s(db, std::string("SELECT rowID, ") + flags[f] + " FROM deckInfo");
        for (std::size_t i = 0; s.step(); ++i) {
            bool v = s.columnInt(1) != 0;
            (f == 0 ? decks[i].d1 : f == 1 ? decks[i].d2 : f == 2 ? decks[i].c1 : decks[i].c2) = v;
        }
        EXPECT_FALSE(s.failed());
    }
    return decks;
}

struct Chip {
    double X, Y, Z;
};

std::map<std::string, Chip> readChips(Decks::Database& db, std::int64_t deckID, std::int64_t* count = nullptr) {
    std::map<std::string, Chip> chips;
    Decks::Statement q(db, "SELECT rowID, X ,Y, Z, chip_code FROM Deck" + std::to_string(deckID));
    std::int64_t n = 0, expectRowID = 1;
    while (q.step()) {
        EXPECT_EQ(q.columnDouble(0), static_cast<double>(expectRowID++));
        chips[q.columnText(4)] = {q.columnDouble(1), q.columnDouble(2), q.columnDouble(3)};
        ++n;
    }
    EXPECT_FALSE(q.failed()) << deckID;
    if (count) *count = n;
    return chips;
}

const Deck* deckNamed(const std::vector<Deck>& decks, const std::string& name) {
    for (const Deck& d : decks)
        if (d.name == name) return &d;
    return nullptr;
}

// Made again, twice, and under a Turkish locale (whose C library folds "I"
// to no "i"): the same bytes as the shipped file, header and all.
TEST(GeneratedDatabase, IsReproducible) {
    TempDir dir;
    std::vector<std::pair<std::string, std::string>> runs = {{"a.kzq", ""}, {"b.kzq", ""}};
    if (const std::string locales = TestSupport::localeFolder("tr_TR.UTF-8"); !locales.empty())
        runs.push_back({"tr.kzq", "LOCPATH=\"" + locales + "\" LANG=tr_TR.UTF-8 LC_ALL=tr_TR.UTF-8 "});
    else
        std::cout << "[ SKIPPED  ] tr_TR.UTF-8 cannot be made here (no localedef or locale sources)\n";
    for (const auto& [name, environment] : runs) {
        const std::string cmd = environment + "\"" + VELQUOR_PYTHON + "\" \"" + VELQUOR_DECK_GENERATOR + "\" \"" +
                                VELQUOR_DATA_DIR + "\" \"" + (dir / name).string() + "\"";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
    const std::string shipped = readFile(kShipped);
    EXPECT_GT(shipped.size(), 10000u);
    for (const auto& [name, environment] : runs) EXPECT_TRUE(readFile(dir / name) == shipped) << name;
}

TEST(GeneratedDatabase, DeckTablesKeepTheirInvariants) {
    Decks::Database db(kShipped);
    ASSERT_TRUE(db.ok());
    const std::vector<Deck> decks = readDecks(db);
    ASSERT_GE(decks.size(), 1u);
    ASSERT_LE(decks.size(), 10u);
    int d1 = 0, d2 = 0, c1 = 0, c2 = 0;
    std::set<std::string> names;
    for (std::size_t i = 0; i < decks.size(); ++i) {
        const Deck& d = decks[i];
        EXPECT_EQ(d.rowID, static_cast<std::int64_t>(i) + 1);
        EXPECT_TRUE(names.insert(d.name).second) << d.name;
        EXPECT_TRUE(d.illum == "A" || d.illum == "C" || d.illum == "D50" || d.illum == "D65") << d.illum;
        d1 += d.d1;
        d2 += d.d2;
        c1 += d.c1;
        c2 += d.c2;
        std::int64_t n = 0;
        for (const auto& [code, chip] : readChips(db, d.deckID, &n)) {
            EXPECT_FALSE(code.empty());
            EXPECT_TRUE(std::isfinite(chip.X) && std::isfinite(chip.Y) && std::isfinite(chip.Z)) << code;
            EXPECT_GE(chip.Y, 0) << code;
            EXPECT_LE(chip.Y, 100.0 + 1e-9) << code;
        }
        EXPECT_EQ(n, d.chips) << d.name;
    }
    EXPECT_EQ(d1, 1);
    EXPECT_EQ(d2, 1);
    EXPECT_GE(c1, 1);
    EXPECT_GE(c2, 1);

    // The loaders read it as the program does.
    Messages::Recorder messages;
    ASSERT_TRUE(Loaders::loadDeckNames(kShipped));
    ASSERT_EQ(DeckNames.size(), decks.size());
    for (std::size_t i = 0; i < decks.size(); ++i) EXPECT_EQ(DeckNames[i], decks[i].name);
    EXPECT_TRUE(messages.texts().empty());
}

TEST(GeneratedDatabase, MunsellAndCssChips) {
    Decks::Database db(kShipped);
    const std::vector<Deck> decks = readDecks(db);

    const Deck* munsell = deckNamed(decks, "Munsell Renotation (real)");
    ASSERT_NE(munsell, nullptr);
    EXPECT_EQ(munsell->illum, "C");
    auto chips = readChips(db, munsell->deckID);
    EXPECT_EQ(chips.size(), 2734u);
    // 5R 5/2: x 0.3392, y 0.3192, Y 19.77 of magnesium oxide, times 0.975.
    ASSERT_TRUE(chips.count("5R 5/2"));
    const Chip c = chips["5R 5/2"];
    EXPECT_NEAR(c.Y, 19.77 * 0.975, 1e-12);
    EXPECT_NEAR(c.X / (c.X + c.Y + c.Z), 0.3392, 1e-12);
    EXPECT_NEAR(c.Y / (c.X + c.Y + c.Z), 0.3192, 1e-12);
    EXPECT_TRUE(chips.count("5R 4/14"));

    const Deck* css = deckNamed(decks, "CSS Named Colours");
    ASSERT_NE(css, nullptr);
    EXPECT_EQ(css->illum, "D65");
    chips = readChips(db, css->deckID);
    EXPECT_EQ(chips.size(), 148u);
    // IEC 61966-2-1: white D65 (95.05, 100, 108.90), red primary (41.24, 21.26, 1.93).
    EXPECT_NEAR(chips["white"].X, 95.05, 0.01);
    EXPECT_NEAR(chips["white"].Y, 100.0, 1e-9);
    EXPECT_NEAR(chips["white"].Z, 108.89, 0.01);
    EXPECT_NEAR(chips["red"].X, 41.24, 0.01);
    EXPECT_NEAR(chips["red"].Y, 21.26, 0.01);
    EXPECT_NEAR(chips["red"].Z, 1.93, 0.01);
    EXPECT_EQ(chips["black"].Y, 0.0);
    // 128 is above the linear segment: ((128/255 + 0.055) / 1.055)^2.4 = 0.2158605.
    EXPECT_NEAR(chips["gray"].Y, 21.58605, 1e-4);
}

// XYZ of the reflectance decks, computed here independently of the generator:
// D65 and the CIE 1931 2° functions at 5 nm, 380-780 nm, k = 100 / Σ S ȳ.
TEST(GeneratedDatabase, ReflectanceDecksUnderD65) {
    const Tables::CsvTable& cmf = Tables::cie1931_2deg_cmf_5nm;
    const Tables::CsvTable& ill = Tables::cie_std_illuminants_A_D50_D55_D65_D75_spd_5nm;
    const int d65 = ill.column("D65");
    auto rowAt = [](const Tables::CsvTable& t, int nm) {
        for (int r = 0; r < t.rows; ++r)
            if (t.at(r, 0) == nm) return r;
        return -1;
    };
    double w[81][3], k = 0;
    for (int j = 0; j < 81; ++j) {
        const int nm = 380 + 5 * j;
        const double s = ill.at(rowAt(ill, nm), d65);
        for (int c = 0; c < 3; ++c) w[j][c] = s * cmf.at(rowAt(cmf, nm), 1 + c);
        k += w[j][1];
    }
    k = 100 / k;
    double X = 0, Y = 0, Z = 0;
    for (auto& wj : w) X += k * wj[0], Y += k * wj[1], Z += k * wj[2];
    EXPECT_NEAR(X / (X + Y + Z), 0.31272, 5e-6);  // published D65 white, 2°
    EXPECT_NEAR(Y / (X + Y + Z), 0.32903, 5e-6);

    Decks::Database db(kShipped);
    const std::vector<Deck> decks = readDecks(db);
    struct Set { const char* deck; const Tables::CsvTable* table; std::size_t samples; };
    const Set sets[] = {{"CIE 13.3 Test Colour Samples", &Tables::cie133_tcs01_14_5nm, 14},
                        {"IES TM-30-18 CES", &Tables::iestm30_18_ces01_99_5nm, 99},
                        {"NIST CQS 9.0 Samples", &Tables::nist_cqs90_vs1_15_5nm, 15},
                        {"Memory Colour Objects (MCRI)", &Tables::mcri_objects_5nm, 10}};
    for (const Set& s : sets) {
        const Deck* d = deckNamed(decks, s.deck);
        ASSERT_NE(d, nullptr) << s.deck;
        EXPECT_EQ(d->illum, "D65");
        auto chips = readChips(db, d->deckID);
        ASSERT_EQ(chips.size(), s.samples) << s.deck;
        for (int col = 1; col < s.table->cols; ++col) {
            const std::string code = s.table->header[col];
            ASSERT_TRUE(chips.count(code)) << code;
            double x = 0, y = 0, z = 0;
            for (int j = 0; j < 81; ++j) {
                const double r = s.table->at(rowAt(*s.table, 380 + 5 * j), col);
                x += k * w[j][0] * r, y += k * w[j][1] * r, z += k * w[j][2] * r;
            }
            EXPECT_NEAR(chips[code].X, x, 1e-9) << code;
            EXPECT_NEAR(chips[code].Y, y, 1e-9) << code;
            EXPECT_NEAR(chips[code].Z, z, 1e-9) << code;
        }
    }
}

double lightnessOfValue(double V) {
    const double Y = V * (1.1914 + V * (-0.22533 + V * (0.23352 + V * (-0.020484 + V * 0.00081939))));
    return 116 * std::cbrt(Y / 100) - 16;
}

TEST(GeneratedDatabase, MunsellTableLayout) {
    Messages::Recorder messages;
    ASSERT_TRUE(Loaders::loadMunsell_HVC(kShipped));
    const Array2D<double>& d = HVC_Data;
    ASSERT_EQ(d.cols(), 4753u);

    // Value groups 0.2 ... 9 in ascending order, a neutral row before each of
    // the groups 1 to 9 and a final neutral row of value 10.
    const double groups[] = {0.2, 0.4, 0.6, 0.8, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const std::size_t sizes[] = {120, 175, 212, 255, 297, 379, 449, 493, 525, 529, 492, 450, 367};
    std::size_t i = 0;
    for (int g = 0; g < 13; ++g) {
        if (groups[g] >= 1) {
            ASSERT_EQ(d(6, i), 0) << "neutral before value " << groups[g] << " at " << i;
            EXPECT_EQ(d(5, i), groups[g]);
            EXPECT_EQ(d(4, i), -1);
            EXPECT_EQ(d(1, i), 0);
            EXPECT_EQ(d(2, i), 0);
            EXPECT_NEAR(d(0, i), lightnessOfValue(groups[g]), 1e-4);
            ++i;
        }
        const std::size_t start = i;
        while (i < d.cols() && d(6, i) > 0 && d(5, i) == groups[g]) {
            EXPECT_GE(d(4, i), 0);
            EXPECT_LE(d(4, i), 9);
            for (int f = 0; f < 7; ++f) EXPECT_TRUE(std::isfinite(d(f, i)));
            ++i;
        }
        EXPECT_EQ(i - start, sizes[g]) << "group of value " << groups[g];
    }
    ASSERT_EQ(i, d.cols() - 1);
    EXPECT_EQ(d(5, i), 10);
    EXPECT_EQ(d(6, i), 0);
    EXPECT_NEAR(d(0, i), 100.0, 1e-3);
    EXPECT_EQ(d(6, 762), 0);  // the first neutral follows the 762 rows of values 0.2-0.8

    // 5R 5/2: the published CIELAB of the renotation set under C.
    bool found = false;
    for (std::size_t r = 0; r < d.cols(); ++r)
        if (d(3, r) == 5 && d(4, r) == 0 && d(5, r) == 5 && d(6, r) == 2) {
            EXPECT_EQ(d(0, r), 51.0083);
            EXPECT_EQ(d(1, r), 7.8619);
            EXPECT_EQ(d(2, r), 3.7346);
            found = true;
        }
    EXPECT_TRUE(found);
    EXPECT_TRUE(messages.texts().empty());
}

}  // namespace
