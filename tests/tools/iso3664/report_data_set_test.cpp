#include <gtest/gtest.h>

#include <QLocale>

#include "state/GlobalVariables.h"
#include "state/version.h"
#include "tools/iso3664/iso3664_evaluation.h"
#include "tools/iso3664/iso3664_report_cells.h"
#include "tools/iso3664/iso3664_report_data_set.h"

namespace {

namespace GV = GlobalVariables;

TEST(ISOdataSet, OneRecordCursor) {
    ISOdataSet d;
    EXPECT_FALSE(d.Eof());
    EXPECT_FALSE(d.NextRecord());
    EXPECT_TRUE(d.Eof());
    d.NextRecord();
    EXPECT_TRUE(d.Eof());
    d.Run();
    EXPECT_FALSE(d.Eof());
    for (std::int64_t i : {0, 1, -1}) EXPECT_FALSE(d.Field(i).has_value());
    EXPECT_EQ(d.Type("FormDate"), 0);
    EXPECT_EQ(d.Type("VersionInfo"), 0);
    EXPECT_EQ(d.Type("nothing"), 0);
}

TEST(ISOdataSet, FormTextsFollowTheirCaptionsAndUnknownNamesAreNil) {
    GV::PrefISO_RptLampUse = "1500";
    GV::PrefISO_RptCustomer.clear();
    GV::PrefISO_RptNomWP = "  D50 ";
    GV::PrefISO_RptResolution = "2560x1440 / 10 bit";
    ISOdataSet d;
    d.NextRecord();  // answers do not depend on the cursor
    EXPECT_EQ(d.Field("FormLampUse"), "Lamps usage (hours): 1500");
    EXPECT_EQ(d.Field("FormCustomer"), "Customer: ");
    EXPECT_EQ(d.Field("FormWhitePoint"), "Nominal White Point:   D50 ");
    EXPECT_EQ(d.Field("FormResolution"), "Res. / Color Depth: 2560x1440 / 10 bit");
    EXPECT_EQ(d.Field("VersionInfo"), "Orvanel Velquor Version " + std::string(Build::versionString));
    EXPECT_FALSE(d.Field("").has_value());
    EXPECT_FALSE(d.Field("FormDateField").has_value());
    GV::PrefISO_RptLampUse.clear();
    GV::PrefISO_RptNomWP.clear();
    GV::PrefISO_RptResolution.clear();
}

TEST(ISOdataSet, DateLineFromOneClockReading) {
    const QDateTime when(QDate(2010, 3, 24), QTime(23, 22, 55));
    ISOdataSet::setClock([when] { return when; });
    ISOdataSet d;
    // The test run's C locale writes a 24-hour long time.
    if (QLocale::system().name() == "C") EXPECT_EQ(d.Field("FormDate"), "Date / Time: 2010-03-24 / 23:22:55");
    else EXPECT_EQ(d.Field("FormDate")->rfind("Date / Time: 2010-03-24 / ", 0), 0u);
    EXPECT_EQ(d.Field("FormDate")->find("UTC"), std::string::npos) << "no zone name";
    ISOdataSet::setClock({});
}

TEST(ISOdataSet, InstrumentLines) {
    struct Case {
        const char *internal, *filter, *chosen, *serial, *line;
    } cases[] = {
        {"i1Pro3(SA)NoAmb", "1", "i1Pro 3", "123456", "Measuring instrument: i1Pro 3 (XRGA) (S/N: 123456)"},
        {"i1Pro3(LA)", "0", "i1Pro 3", "123456", "Measuring instrument: i1Pro 3 Plus (XRGA) (S/N: 123456)"},
        {"i1Pro2", "1", "x", "123456", "Measuring instrument: i1Pro 2 (XRGA) (S/N: 123456, Filter: UVcut)"},
        {"i1ProNoAmb", "0", "x", "123456", "Measuring instrument: i1Pro (XRGA) (S/N: 123456, Filter: no)"},
        {"i1Pro", "", "x", "123456", "Measuring instrument: i1Pro (XRGA) (S/N: 123456, Filter: )"},
        {"i1Display Pro", "1", "i1Display Pro", "123456",
         "Measuring instrument: i1Display Pro (S/N: 123456, Filter: )"},
        {"", "", "SpyderX", "", "Measuring instrument: SpyderX (S/N: , Filter: )"},
    };
    for (const Case& c : cases) {
        GV::InstrumentNameInternal = c.internal;
        GV::Instrument_UVfilter = c.filter;
        GV::PrefInstrument = c.chosen;
        GV::Instrument_SN = c.serial;
        EXPECT_EQ(ISOdataSet().Field("FormInstrument"), c.line) << c.internal;
    }
    GV::InstrumentNameInternal.clear();
    GV::Instrument_UVfilter.clear();
    GV::PrefInstrument.clear();
    GV::Instrument_SN.clear();
}

TEST(ISOCells, CellsAndVerdictsShareOneFailFlag) {
    using namespace ISOCells;
    FillState s;
    Reports::ReportLabel a("a"), b("b"), c("c"), pf("pf");
    b.BackColor = kGrey;
    measuredByCode(s, a, 2, "5003 K");
    EXPECT_EQ(a.BackColor, kPassColour) << "code 2 passes like 1";
    EXPECT_FALSE(s.cellFailed);
    notAvailable(b);
    EXPECT_EQ(b.Text, "N.A.");
    EXPECT_EQ(b.BackColor, kGrey);
    verdict(s, pf, true, true);
    EXPECT_EQ(pf.Text, "PASS");
    EXPECT_EQ(pf.BackColor, kWarningColour);

    measuredByLimit(s, c, false, "89%");
    EXPECT_EQ(c.BackColor, kFailColour);
    EXPECT_TRUE(s.cellFailed);
    verdict(s, pf, false, true);
    EXPECT_EQ(pf.Text, "FAIL") << "a failed cell wins over the warning and the missing data";
    EXPECT_EQ(pf.BackColor, kFailColour);
    EXPECT_FALSE(s.cellFailed) << "the verdict clears the flag for the next section";
    verdict(s, pf, false);
    EXPECT_EQ(pf.Text, "N.A.");
    EXPECT_EQ(pf.BackColor, kGrey);

    // A value that is no number: its cell and its section are "N.A.", never PASS.
    Reports::ReportLabel d("d");
    measuredByCode(s, a, ISO3664Model::kPass, "5003 K");
    measuredByCode(s, d, ISO3664Model::kNotAvailable, "");
    EXPECT_EQ(d.Text, "N.A.");
    EXPECT_EQ(d.BackColor, kGrey);
    verdict(s, pf, true);
    EXPECT_EQ(pf.Text, "N.A.");
    EXPECT_EQ(pf.BackColor, kGrey);
    measuredByCode(s, d, ISO3664Model::kNotAvailable, "");
    measuredByCode(s, c, ISO3664Model::kFail, "");
    verdict(s, pf, true);
    EXPECT_EQ(pf.Text, "FAIL") << "a failure still fails";
    verdict(s, pf, true);
    EXPECT_EQ(pf.Text, "PASS") << "both flags cleared";

    referenceCell(s, a, "100%");
    EXPECT_EQ(a.BackColor, kPassColour);
    Reports::ReportLabel n1("n1"), n2("n2");
    n2.Text = "Note2:";
    referenceNote(n1, &n2, false, true, "Note: The reference is the brightest value");
    EXPECT_EQ(n1.Text, "Note: The reference is the brightest value");
    EXPECT_EQ(n2.Text, "");
    referenceNote(n1, nullptr, false, false, "x");
    EXPECT_EQ(n1.Text, "");
    referenceNote(n1, nullptr, true, true, "x");
    EXPECT_EQ(n1.Text, "");
}

}  // namespace
