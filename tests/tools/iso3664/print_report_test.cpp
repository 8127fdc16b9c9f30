#include <gtest/gtest.h>

#include <QFile>
#include <filesystem>
#include <fstream>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>

#include "app/page_setup.h"
#include "iso_fixture.h"
#include "state/GlobalVariables.h"
#include "support/file_opens.h"
#include "support/file_size_limit.h"
#include "support/modal_closer.h"
#include "support/qt_warnings.h"
#include "tools/iso3664/iso3664_print.h"
#include "tools/iso3664/iso3664_report_data_set.h"
#include "tools/iso3664/iso3664_report_form.h"
#include "tools/iso3664/iso3664_report_full.h"

namespace {

namespace GV = GlobalVariables;

class ISOPrintReport : public IsoTest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        GV::PrinterSettings.clear();
        pdf = (dir.path() / "report.pdf").string();
        ISOPrint::setPdfFile(pdf);
    }
    void TearDown() override {
        Desktop::setPrinterCheck([] { return true; });
        ISOPrint::setPdfFile(std::nullopt);
        ISOPrint::setAppKitVersion({});
        GV::PrinterSettings.clear();
        Fixture::TearDown();
    }
    TopWindow& top() { return TopWindow::instance(); }
    std::vector<std::string> modals() const {
        std::vector<std::string> out;
        for (const auto& r : messages.requests())
            if (r.kind == Messages::Kind::Modal) out.push_back(r.text);
        return out;
    }
    int pdfPages() const {
        QFile f(QString::fromStdString(pdf));
        if (!f.open(QIODevice::ReadOnly)) return -1;
        const QByteArray bytes = f.readAll();
        return static_cast<int>(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "));
    }
    void measureCentre() { load(write("d50.txt", IsoTest::illuminant("D50", 2000))); }
    std::string pdf;
};

TEST_F(ISOPrintReport, NothingMeasuredShowsTheFormThenOnlyTheMessage) {
    ISO3664& w = window();
    w.store.booth[1][0].testStatus = true;  // another test's data does not count
    messages.queue({QDialog::Accepted});    // the form
    w.SaveImage->click();
    EXPECT_EQ(modals(), (std::vector<std::string>{"ISO_FormPrint"}));
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{"There is no data to print!\nPlease make at least one measurement."}));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));
    EXPECT_TRUE(top().TimerTools->isActive());
    EXPECT_FALSE(ISOReportForm::exists(ISOReportForm::Kind::Print)) << "the form is gone once its show ends";
}

TEST_F(ISOPrintReport, MeasuredTestPrintsOnePageThroughBothDialogs) {
    measureCentre();
    messages.queue({QDialog::Accepted});  // the form
    messages.queue({QDialog::Accepted});  // page setup
    messages.queue({QDialog::Accepted});  // print
    const std::size_t before = messages.texts().size();
    window().SaveImage->click();
    EXPECT_EQ(modals(), (std::vector<std::string>{"ISO_FormPrint", "PageSetup", "Print"}));
    EXPECT_EQ(messages.texts().size(), before) << "no message on the way";
    EXPECT_EQ(pdfPages(), 1);
    EXPECT_FALSE(GV::PrinterSettings.empty()) << "the accepted page setup is kept for the run";
    EXPECT_EQ(ISOPrint::lastResolution(), 600) << "no AppKit here: the oldest system's 600 dpi";
    EXPECT_TRUE(top().TimerTools->isActive());
}

// Mended fault: without a printer Qt's page setup dialog, which cannot serve
// the PDF writer, warned on stderr and showed nothing useful. The page setup
// says so as File > Page Setup... does, and the print dialog follows.
TEST_F(ISOPrintReport, WithoutAPrinterThePageSetupSaysSoAndPrintingGoesOn) {
    Desktop::setPrinterCheck([] { return false; });
    measureCentre();
    messages.queue({QDialog::Accepted});  // the form
    messages.queue({0});                  // the message
    messages.queue({QDialog::Accepted});  // print
    window().SaveImage->click();
    EXPECT_EQ(modals(), (std::vector<std::string>{"ISO_FormPrint", "Print"}));
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{PageSetup::kNoPrinterText}));
    EXPECT_EQ(pdfPages(), 1);

    // The real dialogs, each closed as it opens: no Qt warning on the way;
    // the print dialog is the program's, its file lists judged by name.
    Messages::setHandler({});
    const TestSupport::QtWarnings warnings;
    std::vector<bool> byName;
    const TestSupport::ModalCloser closer([&byName](QWidget& shown) {
        if (qobject_cast<QPrintDialog*>(&shown)) byName.push_back(TestSupport::listsFilesByName(shown));
    });
    window().ISO_printFull();
    EXPECT_EQ(TestSupport::QtWarnings::ofTheProgram(), std::vector<std::string>{});
    EXPECT_EQ(closer.titles().size(), 2u) << "the message, then the print dialog";
    EXPECT_EQ(byName, std::vector<bool>{true}) << "the print dialog's file box judges files by name";
}

// Mended fault: a report printed to a PDF file on a full disk left a cut
// file in place of the old one, without a word. The page is made whole
// before the file is written: the failure is told with the system's reason
// and the old file stays as it was; then a print that fits replaces it.
TEST_F(ISOPrintReport, APrintToAFileThatCannotBeWrittenSaysWhyAndKeepsTheOldFile) {
    measureCentre();
    {
        std::ofstream old(pdf, std::ios::binary);
        old << "the old report";
    }
    auto printReport = [this] {
        messages.queue({QDialog::Accepted});  // the form
        messages.queue({QDialog::Accepted});  // page setup
        messages.queue({QDialog::Accepted});  // print
        window().SaveImage->click();
    };
    const std::size_t before = messages.texts().size();
    {
        const TestSupport::FileSizeLimit limit(4096);
        printReport();
    }
    ASSERT_EQ(messages.texts().size(), before + 1);
    EXPECT_EQ(messages.texts().back(),
              "(EM-35) The < report.pdf > file may be opened in another program, or set as read-only, or hidden.\n"
              "The data was NOT saved!\nReason: File too large");
    QFile kept(QString::fromStdString(pdf));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("the old report"));
    kept.close();
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_NE(entry.path().extension(), ".tmp") << "a temporary file left: " << entry.path();

    printReport();
    EXPECT_EQ(messages.texts().size(), before + 1) << "no message for a print that fits";
    EXPECT_EQ(pdfPages(), 1);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_TRUE(kept.readAll().trimmed().endsWith("%%EOF")) << "a whole PDF";
}

TEST_F(ISOPrintReport, ResolutionByAppKitVersionAndCancelledDialogs) {
    measureCentre();
    GV::PrinterSettings = "pageSize=A4;orientation=landscape;margins=10.00,10.00,10.00,10.00";
    for (auto [version, dpi] : {std::pair{1138.0, 600}, {1139.0, 300}, {0.0, 600}}) {
        ISOPrint::setAppKitVersion([v = version] { return v; });
        messages.queue({0});  // page setup cancelled: the road goes on
        messages.queue({0});  // print cancelled: nothing, silently
        window().ISO_printFull();
        EXPECT_EQ(ISOPrint::lastResolution(), dpi) << version;
    }
    EXPECT_EQ(modals(), (std::vector<std::string>{"PageSetup", "Print", "PageSetup", "Print", "PageSetup", "Print"}));
    EXPECT_EQ(GV::PrinterSettings, "pageSize=A4;orientation=landscape;margins=10.00,10.00,10.00,10.00");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));
    for (const std::string& t : messages.texts()) EXPECT_EQ(t.find("print"), std::string::npos) << t;
}

TEST_F(ISOPrintReport, AnExceptionInAFillStepGivesOneMessageAndNoDialog) {
    ISOPrint::Job job;
    job.build = [] { return std::make_unique<ISO3664reportFull>(); };
    job.hasData = [] { return true; };
    job.fill = [](ISOLayout::LaidOutReport& r) { r.label("NoSuchCell").Text = "x"; };
    ISOPrint::print(job);
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_EQ(messages.texts()[0].rfind("(Exception error) An Exception error occured when printing the file.\n"
                                        "The report has no control NoSuchCell.",
                                        0),
              0u)
        << messages.texts()[0];
    EXPECT_NE(messages.texts()[0].find("\nPlease contact Orvanel for help."), std::string::npos);
    EXPECT_TRUE(modals().empty());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));
}

TEST_F(ISOPrintReport, ARunThatRendersNothingIsTold) {
    ISOPrint::Job job;
    job.build = [] { return std::make_unique<ISOLayout::LaidOutReport>(); };  // no body, no group
    job.hasData = [] { return true; };
    job.fill = [](ISOLayout::LaidOutReport&) {};
    messages.queue({QDialog::Accepted});
    messages.queue({QDialog::Accepted});
    ISOPrint::print(job);
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{"The report could not be printed."}));
}

// The filled page rendered at 100 dpi: cells, verdicts and texts at their inch positions.
TEST_F(ISOPrintReport, RenderedPageShowsCellsAtTheirPlaces) {
    measureCentre();
    ISO3664& w = window();
    ISO3664reportFull report;
    ISOFullReport::Fill fill;
    ISOFullReport::fillAll(report, w.fullReportInput(), fill);
    ISOdataSet::setClock([] { return QDateTime(QDate(2010, 3, 24), QTime(23, 22, 55)); });
    ISOdataSet data;
    const int dpi = 100;
    QImage page(850, 1100, QImage::Format_RGB32);
    page.setDotsPerMeterX(3937);
    page.setDotsPerMeterY(3937);
    page.fill(Qt::white);
    ASSERT_TRUE(report.Run(&data, page));
    ISOdataSet::setClock({});
    QPainter g(&page);
    report.Document().Print(g);
    g.end();
    page.save(QString::fromStdString((dir.path() / "page.png").string()));
    if (const char* keep = std::getenv("ISO_REPORT_PNG")) page.save(QString::fromUtf8(keep));

    const double body = 1.25;  // the body starts under the 1.25 in header
    auto at = [&](double x, double y) { return page.pixelColor(int(x * dpi), int(y * dpi)); };
    const QColor pass(0x82, 0xFF, 0x82), grey(0xC0, 0xC0, 0xC0);
    EXPECT_EQ(at(1.72, body + 1.22), pass) << "BrightCenter";
    EXPECT_EQ(at(1.12, body + 0.62), grey) << "BrightUL, not measured";
    EXPECT_EQ(at(5.26, body + 1.22), pass) << "BrightUnifCenter";
    EXPECT_EQ(at(5.26, body + 2.49), grey) << "BrightUnifPF: N.A. with one position";
    EXPECT_EQ(at(1.12, body + 4.71), pass) << "ChromaCenter";
    EXPECT_EQ(at(1.12, body + 5.98), pass) << "ChromaPF";
    EXPECT_EQ(at(0.21, body + 7.36), grey) << "RectangleShape1";
    EXPECT_EQ(at(7.68, body + 0.11), grey) << "RectangleShape2";
    // Text ink inside the title box and the date field's box, none beside the grid.
    auto ink = [&](double x0, double y0, double x1, double y1) {
        int n = 0;
        for (int y = int(y0 * dpi); y < int(y1 * dpi); ++y)
            for (int x = int(x0 * dpi); x < int(x1 * dpi); ++x) n += page.pixelColor(x, y).lightness() < 80;
        return n;
    };
    EXPECT_GT(ink(0.53, 0.77, 7.28, 1.15), 200) << "ReportTitle";
    EXPECT_GT(ink(4.70, body + 8.25, 7.70, body + 8.45), 50) << "FormDateField";
    EXPECT_EQ(ink(2.90, body + 0.60, 4.40, body + 2.35), 0) << "between the two upper grids";
}

}  // namespace
