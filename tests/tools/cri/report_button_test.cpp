// The reports button on the window: its refusals, the selector's Cancel,
// the dispatch by level with the panels built for the level, the save
// dialog's title, and a full report written at 96 dpi from a processed lamp.
#include <QImageReader>

#include "cri_fixture.h"

namespace {

using namespace GlobalVariables;
using CriTest::illuminant;

class ReportButton : public CriTest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        PrefCRI_TM3018report.clear();
        PrefCRI_RptResolution = 96;
        PrefCRI_RptShowPerf = "1";
        PrefCRI_DataSelect = "Selected rows";
        PrefCRI_RptManufacturer = PrefCRI_RptModel = PrefCRI_RptNotes = "";
    }
    // The selector answered with OK (1) or Cancel (0), then the save dialog.
    void press(int selector, const std::string& path = {}) {
        messages.queue(Messages::Answer{selector, {}, {}});
        messages.queue(Messages::Answer{0, path, {}});
        window().ReportsButton_Action();
    }
    std::vector<std::string> saveTitles() {
        std::vector<std::string> out;
        for (const auto& r : messages.requests())
            if (r.kind == Messages::Kind::SaveFile) out.push_back(r.title);
        return out;
    }
};

TEST_F(ReportButton, RefusesWithoutDataAndStopsOnCancel) {
    window().ReportsButton_Action();
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"There is no measurement data!"});
    addRow(illuminant("D65", 500));
    press(0);
    EXPECT_TRUE(window().CRI_reportCancel);
    EXPECT_TRUE(saveTitles().empty());
    EXPECT_TRUE(window().TM3018_CVGpictRPT.isNull());
}

TEST_F(ReportButton, SelectedRowsNeedARow) {
    addRow(illuminant("D65", 500));
    CRI& w = window();
    w.MeasList->setCellCheck(0, 0, false);
    w.MeasList->setSelected(0, false);
    press(1);
    EXPECT_EQ(messages.texts().back(), "Export is to be done only on selected rows but there is no row selected!");
    EXPECT_TRUE(saveTitles().empty());
    PrefCRI_DataSelect = "All rows";
    press(1);
    EXPECT_EQ(saveTitles().size(), 1u);
}

TEST_F(ReportButton, DispatchByLevelBuildsThatLevelsPanels) {
    addRow(illuminant("A", 500), "Lamp A");
    struct Case {
        const char* level;
        const char* title;
        bool full, intermediate;
    };
    for (const Case& c : {Case{"Simple", "Save a TM-30-20 Color Rendition Report - Simple report", false, false},
                          Case{"Intermediate", "Save a TM-30-20 Color Rendition Report - Intermediate report", false, true},
                          Case{"Full", "Save a TM-30-20 Color Rendition Report - Full report", true, true}}) {
        SCOPED_TRACE(c.level);
        CRI& w = window();
        w.TM3018_ChromaPictRPT = w.TM3018_BarPictRPT = w.TM3018_CVGpictRPT = QImage();
        PrefCRI_TM3018report = c.level;
        press(1);
        ASSERT_FALSE(saveTitles().empty());
        EXPECT_EQ(saveTitles().back(), c.title);
        EXPECT_FALSE(w.TM3018_CVGpictRPT.isNull());
        EXPECT_EQ(w.TM3018_ChromaPictRPT.isNull(), !c.intermediate);
        EXPECT_EQ(w.TM3018_BarPictRPT.isNull(), !c.full);
        EXPECT_EQ(PrefCRI_RptSource, "Lamp A") << "the first ticked row's name";
    }
    EXPECT_EQ(messages.requests().back().fileName,
              "Lamp A_" + QDate::currentDate().toString("yyyy-MM-dd").toStdString() + "_Full-report_96DPI");
}

TEST_F(ReportButton, AFullReportIsWritten) {
    addRow(illuminant("D65", 500));
    PrefCRI_TM3018report = "Full";
    PrefCRI_RptResolution = 150;
    const std::string path = (dir.path() / "report.png").string();
    press(1, path);
    EXPECT_TRUE(messages.texts().empty()) << (messages.texts().empty() ? "" : messages.texts()[0]);
    QImageReader reader(QString::fromStdString(path));
    const QImage img = reader.read();
    EXPECT_EQ(img.size(), QSize(1050, 1350));
    EXPECT_EQ(std::lround(img.dotsPerMeterX() * 0.0254), 150);
    EXPECT_EQ(window().TM3018_xyuvPictRPT.size(), QSize(131, 127));
    EXPECT_EQ(window().TM3018_CRIdataRPT.size(), QSize(135, 127));
    if (const char* out = std::getenv("VELQUOR_CRI_SCREENSHOT")) img.save(QString(out) + "_full_report.png");
}

}  // namespace
