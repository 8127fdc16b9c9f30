// The instrument texts that follow from the instrument's answers alone, and
// the one settings table that both instrument windows and the white-point
// screens read.
#include <gtest/gtest.h>

#include "dialogs/instrument_info_texts.h"
#include "instruments/instrument_settings.h"

namespace {

namespace T = InstrumentInfoTexts;
namespace S = InstrumentSettings;

TEST(InstrumentInfoTexts, CalibrationAgeRoundsMinutesWithoutCarrying) {
    const std::string head = "Time && Meas. since last cal.: ";
    const struct {
        long long seconds;
        const char* age;
    } cases[] = {
        {0, "0 minute "},          {29, "0 minute "},           {119, "2 minutes "},
        {600, "10 minutes "},      {3600, "60 minutes "},        {3601, "1 hour 0 minute "},
        {5000, "1 hour 23 minutes "}, {7199, "1 hour 60 minutes "}, {7200, "2 hours 0 minute "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(T::calibrationAge(c.seconds, "12"), head + c.age + " / 12 meas.") << c.seconds;
    EXPECT_EQ(T::calibrationAge(-1, "12"), head + "N.A. / N.A.");
    EXPECT_EQ(T::calibrationAge(600, "N.A."), head + "10 minutes  / N.A. meas.");
}

TEST(InstrumentInfoTexts, CapabilitiesAndUvNotes) {
    EXPECT_EQ(T::capability("1"), "YES");
    EXPECT_EQ(T::capability("0"), "NO");
    for (const char* v : {"", "2", " 1", "1 ", "yes"}) EXPECT_EQ(T::capability(v), std::string("N.A./") + v);

    EXPECT_EQ(T::uvFilterNote("i1Pro2", "1"), " / M2 only");
    EXPECT_EQ(T::uvFilterNote("i1Pro2NoAmb", "0"), "");
    EXPECT_EQ(T::uvFilterNote("i1Pro", "0"), " / UV filter: NO");
    EXPECT_EQ(T::uvFilterNote("i1ProNoAmb", "1"), " / UV filter: YES");
    EXPECT_EQ(T::uvFilterNote("i1Pro", ""), " / UV filter: undefined");
    EXPECT_EQ(T::uvFilterNote("i1Pro3(SA)", "1"), "");

    ASSERT_NE(T::i1Model("i1Pro3(LA)NoAmb", true), nullptr);
    EXPECT_STREQ(T::i1Model("i1Pro3(LA)NoAmb", true)->model, "i1Pro 3 Plus");
    EXPECT_STREQ(T::i1Model("i1Pro3(LA)NoAmb", true)->typeRow,
                 "Instrument type: SPECTROCOLORIMETER (NO ambient adapter)");
    EXPECT_EQ(T::i1Model("i1Pro2", true), nullptr) << "another family's name";
    EXPECT_EQ(T::i1Model("i1Pro3(SA)", false), nullptr);
}

TEST(InstrumentSettings, DisplayTypesSpeedsMatricesAndWarnings) {
    EXPECT_EQ(S::displayTypeRowOfMode(0), 0);
    EXPECT_EQ(S::displayTypeRowOfMode(1), 1);
    EXPECT_EQ(S::displayTypeRowOfMode(7), 2);
    EXPECT_EQ(S::displayTypeRowOfMode(2), 1) << "any other mode: LCD";
    EXPECT_EQ(S::displayTypeRowOfMode(3), 1);
    EXPECT_EQ(S::displayTypes()[2].mode, 7);
    EXPECT_STREQ(S::displayTypes()[2].stored, "BURST");
    EXPECT_EQ(S::displayTypeRowOfStored("BURST"), 2);
    EXPECT_EQ(S::displayTypeRowOfStored(""), -1);

    EXPECT_EQ(S::speedRowOfStored("SPEED"), 1);
    for (const char* v : {"PRECISION", "", "FAST"}) EXPECT_EQ(S::speedRowOfStored(v), 0) << v;
    EXPECT_EQ(S::adaptiveRowOfStored("YES"), 0);
    EXPECT_EQ(S::adaptiveRowOfStored(""), 1);

    EXPECT_EQ(S::matrixRowOfValue(S::Spyder::Spyder5, 6), 2);
    EXPECT_EQ(S::matrixRowOfValue(S::Spyder::Spyder5, 3), -1);
    EXPECT_EQ(S::matrixLine(S::Spyder::Spyder5, 7), "(Cal. matrix : Wide gamut LCD w/CCFL2 backlight)");
    EXPECT_EQ(S::matrixLine(S::Spyder::Spyder5, 5), "");
    EXPECT_EQ(S::matrixLine(S::Spyder::SpyderX, 3), "(Cal. matrix : GB LED)");

    EXPECT_EQ(S::fastWarning("CRT", "FAST"),
              "It is not recommended to measure a CRT display with the i1Display Pro and a FAST 'Measurement speed'!");
    EXPECT_EQ(S::fastWarning("PLASMA/CRT (Burst mode)", "FAST"),
              "It is not recommended to measure a PLASMA/CRT display with the i1Display Pro and a FAST 'Measurement "
              "speed'!");
    EXPECT_EQ(S::fastWarning("LCD", "FAST"), "");
    EXPECT_EQ(S::fastWarning("CRT", "SLOW (more precise)"), "");
    EXPECT_EQ(S::fastWarning("CRT", ""), "");
}

}  // namespace
