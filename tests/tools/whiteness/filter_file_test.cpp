// The UV-filter spectrum file: the three header variants and their line
// counts, the values under "-0.00000" with "." on every system, the saved
// name, and the refusals of a spectrum that cannot be a filter.
#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <limits>

#include "support/locale_scope.h"
#include "support/text_lines.h"
#include "tools/whiteness/whiteness_filter_file.h"

using namespace WhitenessFilterFile;

namespace {

using TestSupport::textLines;

Snapshot sample() {
    Snapshot s;
    s.filter.fill(0.5);
    s.filter[0] = 0.89733;
    s.filter[1] = 1;
    s.filter[2] = 0.063664;
    s.filter[3] = -0.0123;
    s.filter[4] = 1.0234567;
    s.filter[5] = -0.000001;
    s.origin.version = "9.9";
    s.origin.date = "2026-12-18";
    s.origin.time = "04:05:06";
    return s;
}

const char* const kImportant = "# IMPORTANT: An instrument with a UVcut filter CANNOT be used to measure fluorescence";

}  // namespace

// Twenty lines: the Part's nineteen and the declaration of LGOROWLENGTH,
// which CGATS.17 does not define; the source and the name are one quoted string each.
TEST(WhitenessFilterFile, WithoutInstrumentTwentyLines) {
    Snapshot s = sample();
    s.origin.instrument = {"i1Pro2", "x", "4711", "1"};  // not named: the spectrum was not measured in this run
    const std::vector<std::string> l = textLines(build(s, "\n"));
    ASSERT_EQ(l.size(), 20u);
    const std::vector<std::string> head = {"CGATS.17",
                                           "ORIGINATOR\t\"Orvanel Velquor, version 9.9\"",
                                           "KEYWORD\t\"LGOROWLENGTH\"",
                                           "LGOROWLENGTH\t1",
                                           "CREATED \t\"2026-12-18\"  # Time: 04:05:06",
                                           "INSTRUMENTATION \t\"Unknown\"",
                                           "#",
                                           "# This file contains the spectrum of a UV filter, in transmission",
                                           "#",
                                           "MEASUREMENT_SOURCE\t\"Measurement_type:RelativeTransmission\"",
                                           "KEYWORD\t\"SAMPLE_ID\"",
                                           "KEYWORD\t\"SAMPLE_NAME\"",
                                           "NUMBER_OF_FIELDS\t38",
                                           "BEGIN_DATA_FORMAT "};
    EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + 14), head);
    std::string names = "SAMPLE_ID\tSAMPLE_NAME";
    for (int nm = 380; nm <= 730; nm += 10) names += "\tnm" + std::to_string(nm);
    EXPECT_EQ(l[14], names);
    EXPECT_EQ(l[15], "END_DATA_FORMAT");
    EXPECT_EQ(l[16], "NUMBER_OF_SETS\t1");
    EXPECT_EQ(l[17], "BEGIN_DATA");
    EXPECT_EQ(l[18].substr(0, 78), "1\t\"UV-filter\"\t0.89733\t1.00000\t0.06366\t-0.01230\t1.02346\t0.00000\t0.50000\t0.50000");
    EXPECT_EQ(l[19], "END_DATA");
}

TEST(WhitenessFilterFile, MeasuredFilterNamesTheInstrumentAndItsFilter) {
    struct Case {
        WhitenessReport::Instrument instrument;
        std::size_t count;
        const char* name;
        const char* word;
        std::vector<std::string> notes;
    };
    const char* const uvcut = "# The instrument has a UVcut filter. In such a case, the filter spectrum should be precise "
                              "even if the white backing is fluorescent.";
    const char* const none = "# The instrument has no UVcut filter. In such a case, in order to obtain a precise filter "
                             "spectrum, the white backing shall not be fluorescent.";
    const char* const undefined = "# The instrument has an 'undefined' filter. Just in case there is no UVcut filter, "
                                  "make sure the white backing is not fluorescent.";
    const Case cases[] = {
        {{"i1Pro2", "x", "4711", "1"}, 26, "i1Pro 2 (XRGA)", "UVcut", {uvcut, kImportant}},
        {{"i1Pro2", "x", "4711", "0"}, 25, "i1Pro 2 (XRGA)", "no", {none}},
        {{"i1Pro3(LA)", "x", "4711", ""}, 25, "i1Pro 3 Plus (XRGA)", "no", {none}},
        {{"", "SpyderX", "", ""}, 26, "SpyderX", "", {undefined, kImportant}},
    };
    for (const Case& c : cases) {
        Snapshot s = sample();
        s.fromInstrument = true;
        s.origin.instrument = c.instrument;
        const std::vector<std::string> l = textLines(build(s, "\n"));
        ASSERT_EQ(l.size(), c.count) << c.name;
        EXPECT_EQ(l[5], std::string("INSTRUMENTATION \t\"") + c.name + "\"");
        EXPECT_EQ(l[6], "# Instrument Serial Number: \t\"" + c.instrument.serial + "\"");
        EXPECT_EQ(l[7], std::string("# Instrument filter: \t\"") + c.word + "\"");
        EXPECT_EQ(l[8], "#");
        EXPECT_EQ(l[9], "# This file contains the spectrum of a UV filter, in transmission, computed with Velquor "
                        "Whiteness tools");
        for (std::size_t k = 0; k < c.notes.size(); ++k) EXPECT_EQ(l[11 + k], c.notes[k]) << c.name;
        EXPECT_EQ(l[11 + c.notes.size()], "# Note: The derived filter transmission has no relation with the white "
                                          "backing spectrum");
        EXPECT_EQ(l[12 + c.notes.size()], "#");
        EXPECT_EQ(l[13 + c.notes.size()], "MEASUREMENT_SOURCE\t\"Measurement_type:RelativeTransmission\"");
    }
}

TEST(WhitenessFilterFile, ValuesKeepThePointOnACommaSystem) {
    LocaleScope comma(QLocale(QLocale::German, QLocale::Germany));
    const std::vector<std::string> l = textLines(build(sample(), "\n"));
    EXPECT_EQ(l[18].substr(0, 37), "1\t\"UV-filter\"\t0.89733\t1.00000\t0.06366");
}

TEST(WhitenessFilterFile, SavedNameEndsInTxt) {
    EXPECT_EQ(txtTarget("/d/Filter A"), "/d/Filter A.txt");
    EXPECT_EQ(txtTarget("/d/Filter A.TXT"), "/d/Filter A.TXT");
    EXPECT_EQ(txtTarget("/d/notes.bak"), "/d/notes.bak.txt");
    EXPECT_EQ(txtTarget("/d/a.txt"), "/d/a.txt");
}

TEST(WhitenessFilterFile, SpectraThatCannotBeAFilterAreRefused) {
    std::array<double, 36> ok;
    ok.fill(0.9);
    ok[35] = 1.5;
    EXPECT_EQ(unusable(ok, "f.txt"), std::nullopt) << "1.5 is still a ratio";
    struct Case {
        std::size_t band;
        double value;
        const char* reason;
    };
    const Case cases[] = {{0, 0.0, "is zero or less"},
                          {3, -0.01, "is zero or less"},
                          {35, std::numeric_limits<double>::quiet_NaN(), "is not a number"},
                          {10, std::numeric_limits<double>::infinity(), "is not a number"},
                          {20, 89.7, "is above 1.5 (the file may hold percentages)"}};
    for (const Case& c : cases) {
        std::array<double, 36> f = ok;
        f[c.band] = c.value;
        EXPECT_EQ(unusable(f, "f.txt"), "The file < f.txt > cannot be used as a UV filter: its value at " +
                                            std::to_string(380 + 10 * c.band) + " nm " + c.reason +
                                            ".\nThe UV filter in use is kept.");
    }
}
