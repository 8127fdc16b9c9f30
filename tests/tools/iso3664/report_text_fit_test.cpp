// Every text of the printed ISO 3664 pages fits its box on the rendered
// page, measured with the font the label is drawn in: the booth page with
// the longest texts its fill can produce (CCT 999 and 100001 K, negative
// indices, "SI min: 100", grade E, references that are not D50) and long
// form texts, and both monitor pages with long form texts.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include "iso_fixture.h"
#include "state/GlobalVariables.h"
#include "tools/iso3664/iso3664_monitor_report_fill.h"
#include "tools/iso3664/iso3664_report_data_set.h"
#include "tools/iso3664/iso3664_report_full.h"
#include "tools/iso3664/iso3664_report_full_fill.h"

namespace {

namespace GV = GlobalVariables;
using ISO3664Model::BoothPosition;
using Reports::ReportLabel;

// Every form text, as a print production lab fills it in.
const std::pair<std::string*, const char*> kForms[] = {
    {&GV::PrefISO_RptCustLoc, "Druckerei Beispiel GmbH / Print production lab, Musterstadt"},
    {&GV::PrefISO_RptCustomer, "Druckerei Beispiel GmbH & Co. KG, Abteilung Qualitätssicherung"},
    {&GV::PrefISO_RptGraphCard, "NVIDIA GeForce RTX 4070 Ti SUPER 16 GB, driver 550.54"},
    {&GV::PrefISO_RptLampDesc, "4 × JUST Normlicht ProfiLite 5000 K, 58 W, colour class 5000+"},
    {&GV::PrefISO_RptLampUse, "1250 (replaced 2024-03-15)"},
    {&GV::PrefISO_RptLightbooth, "JUST Normlicht ColorCommunicator 2 Pro XL, SN 4471-09"},
    {&GV::PrefISO_RptLocation, "Print production lab, Building 4, Room 2.17, Musterstadt"},
    {&GV::PrefISO_RptMonitor, "EIZO ColorEdge CG2700X, 27 in, SN 24837711"},
    {&GV::PrefISO_RptNomWP, "D50 (5003 K, x 0.3457, y 0.3585)"},
    {&GV::PrefISO_RptOS, "Ubuntu 24.04.1 LTS (Noble Numbat), kernel 6.8"},
    {&GV::PrefISO_RptProfile, "CG2700X_D50_L160_G22_2024-05-02.icc"},
    {&GV::PrefISO_RptResolution, "3840 × 2160 / 10 bit per channel"},
    {&GV::PrefISO_RptUserName, "Dr. Maximiliane Mustermann-Beispielfrau, Colour Management"},
};

class ReportTextFit : public IsoTest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        for (const auto& [field, text] : kForms) {
            saved.push_back(*field);
            *field = text;
        }
        ISOdataSet::setClock([] { return QDateTime(QDate(2010, 12, 24), QTime(23, 22, 55)); });
    }
    void TearDown() override {
        ISOdataSet::setClock({});
        for (std::size_t i = 0; i < saved.size(); ++i) *kForms[i].first = saved[i];
        Fixture::TearDown();
    }

    // The report run and printed on a letter page at `dpi`.
    QImage render(ISOLayout::LaidOutReport& report, int dpi) {
        QImage page(static_cast<int>(8.5 * dpi), 11 * dpi, QImage::Format_RGB32);
        page.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
        page.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
        page.fill(Qt::white);
        ISOdataSet data;
        EXPECT_TRUE(report.Run(&data, page));
        QPainter g(&page);
        report.Document().Print(g);
        return page;
    }

    // The labels whose drawn text reaches out of their box, or was cut.
    static std::vector<std::string> outOfTheirBoxes(const ISOLayout::LaidOutReport& report, const QImage& page) {
        std::vector<std::string> out;
        const Reports::ReportDocument& doc = report.Document();
        for (const auto& item : doc.pages.at(0).items) {
            const auto* label = dynamic_cast<const ReportLabel*>(item.control.get());
            if (!label || label->Text.empty()) continue;
            Reports::Placement p = doc.placementOn(&page);
            p.x = item.x, p.y = item.y;
            const Reports::FittedLine drawn = label->drawnText(p, &page);
            const QFontMetricsF m(drawn.font, &page);
            const QRectF ink = m.boundingRect(drawn.text);
            const double need = std::max(m.horizontalAdvance(drawn.text), ink.right()) - std::min(0.0, ink.left());
            const QRectF box = label->deviceBox(p);
            if (need > box.width() + 0.01 || m.height() > box.height() + 0.01 ||
                drawn.text != QString::fromStdString(label->Text))
                out.push_back(label->Name() + " \"" + drawn.text.toStdString() + "\" needs " +
                              std::to_string(need) + " of " + std::to_string(box.width()));
        }
        return out;
    }

    // With ISO_REPORT_PNG_DIR set, the page as a picture and the report as a PDF there, to look at.
    void keep(const QImage& page, const char* name, const ISOLayout::LaidOutReport* report = nullptr) {
        const char* dir = std::getenv("ISO_REPORT_PNG_DIR");
        if (!dir) return;
        page.save(QString::fromUtf8(dir) + "/" + name + ".png");
        if (!report) return;
        QPdfWriter pdf(QString::fromUtf8(dir) + "/" + name + ".pdf");
        pdf.setResolution(600);
        pdf.setPageSize(QPageSize(QPageSize::Letter));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter g(&pdf);
        report->Document().Print(g);
    }

    std::vector<std::string> saved;
};

BoothPosition measured(double lux, int cct, double ra, double minR, const char* grade, double mi) {
    BoothPosition b;
    b.testStatus = true;
    b.Bright = lux;
    b.BrightNorm = 100;
    b.CCT = cct;
    b.uv1976 = {0.2092, 0.4881, -0.0312, 0.0291, -0.0427};
    b.CRI = {ra, minR, 100, 100, 100, 100, 100, 100, 100};
    b.MI = grade;
    b.MIdata = {mi, 0, 0, 0, 0, 0};
    b.PFcode = {0, 0, 0, 0};
    return b;
}

TEST_F(ReportTextFit, BoothPageWithItsLongestTextsAtPrinterResolutions) {
    ISO3664Model::Store store;
    // Out-of-table temperatures, negative and full indices, the worst grade, a bright booth.
    const BoothPosition positions[9] = {
        measured(12345, 100001, -44, -123, "E", 12.34), measured(999, 999, 100, 100, "E", 3.5),
        measured(2000, 5003, -5, -100, "D", 0.75),       measured(500, 100001, 92, 88, "A", 0.1),
        measured(88888, 999, 100, 100, "E", 999.99),     measured(2000, 6504, -100, -10, "B", 0.45),
        measured(1, 2856, 9, 1, "C", 0.99),              measured(100000, 100001, 100, 100, "E", 10),
        measured(2100, 999, -1, -1, "E", 1.01)};
    for (int test = 0; test < 3; ++test) {
        auto& row = store.booth[static_cast<std::size_t>(test)];
        for (std::size_t i = 0; i < 9; ++i) row[i] = positions[i];
        row[3].testStatus = false;  // one position not measured: "N.A."
    }
    for (int test = 0; test < 3; ++test) {
        for (const auto& [target, cri, mi] : {std::tuple{"5000 K", "Auto", "D75"}, {"2856 K", "4700 K", "D65"}}) {
            ISOFullReport::Input in;
            in.store = &store;
            in.test = test;
            in.targetText = target;
            in.criText = cri;
            in.miText = mi;
            ISO3664reportFull report;
            ISOFullReport::Fill fill;
            ISOFullReport::fillAll(report, in, fill);
            ASSERT_EQ(report.label("ChromaRefCCT").Text, std::string("CCT ref.: ") + target + " (NOT D50 as per ISO 3664)");
            ASSERT_EQ(report.label("SI_UL").Text, "SI min: 100");
            for (const int dpi : {300, 600}) {
                const QImage page = render(report, dpi);
                if (test == 0 && dpi == 300) keep(page, (std::string("booth_") + cri).c_str(), &report);
                EXPECT_EQ(outOfTheirBoxes(report, page), std::vector<std::string>{})
                    << "test " << test << ", " << target << " / " << cri << " / " << mi << " at " << dpi << " dpi";
            }
        }
    }
}

TEST_F(ReportTextFit, MonitorPagesWithLongFormTexts) {
    ISO3664Model::Store store;
    ISO3664reportMon3x3 mon3;
    MonitorReportFill::fill3x3(mon3, store, "5000 K");
    QImage page = render(mon3, 300);
    keep(page, "monitor3x3");
    EXPECT_EQ(outOfTheirBoxes(mon3, page), std::vector<std::string>{});
    ISO3664reportMon5x5 mon5;
    MonitorReportFill::fill5x5(mon5, store, "5000 K");
    page = render(mon5, 300);
    keep(page, "monitor5x5");
    EXPECT_EQ(outOfTheirBoxes(mon5, page), std::vector<std::string>{});
}

// A text too long to read at half its size is cut with an ellipsis inside its box.
TEST_F(ReportTextFit, AnOverlongFormTextIsCutInsideItsBox) {
    GV::PrefISO_RptLocation = std::string(20, ' ') + "Room " + std::string(200, 'W');
    ISO3664reportFull report;
    const QImage page = render(report, 300);
    const Reports::ReportDocument& doc = report.Document();
    for (const auto& item : doc.pages.at(0).items) {
        if (item.control->Name() != "FormLocationField") continue;
        const auto& label = static_cast<const ReportLabel&>(*item.control);
        Reports::Placement p = doc.placementOn(&page);
        p.x = item.x, p.y = item.y;
        const Reports::FittedLine drawn = label.drawnText(p, &page);
        EXPECT_TRUE(drawn.text.startsWith("Test location: ")) << drawn.text.toStdString();
        EXPECT_TRUE(drawn.text.endsWith(QChar(0x2026))) << drawn.text.toStdString();
        const QFontMetricsF m(drawn.font, &page);
        EXPECT_LE(m.horizontalAdvance(drawn.text), label.deviceBox(p).width());
        const double designPixels = std::lround(12 * 300 / 96.0);
        EXPECT_NEAR(drawn.font.pointSizeF() * 300 / 72, designPixels * Reports::kMinTextScale, 0.01)
            << "drawn at half its size, not smaller";
        return;
    }
    FAIL() << "no location field on the page";
}

}  // namespace
