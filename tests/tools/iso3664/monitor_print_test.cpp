// "Print report..." on the colour-monitor test: the page of the chosen grid
// printed to a PDF file after the report form, the page setup and the print
// dialog; nothing measured gives the no-data message and no dialog.
#include <QFile>

#include "iso_fixture.h"
#include "tools/iso3664/iso3664_print.h"

namespace {

namespace GV = GlobalVariables;

class ISOMonitorPrint : public IsoTest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        GV::PrefViewCondISO = "Color monitors";
        pdf = (dir.path() / "report.pdf").string();
        ISOPrint::setPdfFile(pdf);
        ISOPrint::setAppKitVersion([] { return 0.0; });
    }
    void TearDown() override {
        ISOPrint::setPdfFile(std::nullopt);
        ISOPrint::setAppKitVersion({});
        Fixture::TearDown();
    }
    // The report form, the page setup (cancelled) and the print dialog (accepted).
    void answerDialogs() {
        messages.queue({1});
        messages.queue({0});
        messages.queue({1});
    }
    std::vector<std::string> modals() const {
        std::vector<std::string> out;
        for (const auto& r : messages.requests())
            if (r.kind == Messages::Kind::Modal) out.push_back(r.text);
        return out;
    }
    // The pages of the written PDF.
    int pages() const {
        QFile f(QString::fromStdString(pdf));
        if (!f.open(QIODevice::ReadOnly)) return -1;
        const QByteArray bytes = f.readAll();
        return static_cast<int>(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                                bytes.count("/Type /Page/") + bytes.count("/Type /Page "));
    }
    std::string pdf;
};

TEST_F(ISOMonitorPrint, EachGridPrintsItsPage) {
    for (const int grid : {0, 1}) {
        ISO3664& w = window();
        w.ISO_gridSel[static_cast<std::size_t>(grid)]->setValue(true);
        ASSERT_EQ(GV::PrefISO_GridSelect, grid);
        w.store.status3x3_Bright[1][2] = true;
        w.store.status5x5_Bright[2][7] = true;
        std::filesystem::remove(pdf);
        answerDialogs();
        w.SaveImage->click();
        EXPECT_TRUE(messages.texts().empty()) << (messages.texts().empty() ? "" : messages.texts().back());
        EXPECT_EQ(pages(), 1) << "grid " << grid;
        EXPECT_EQ(ISOPrint::lastResolution(), 600);
    }
    EXPECT_EQ(modals().size(), 6u);
}

TEST_F(ISOMonitorPrint, NothingMeasuredGivesTheNoDataMessage) {
    ISO3664& w = window();
    w.store.status5x5_Tone = {true, true};  // tonality alone is no data
    for (const int grid : {0, 1}) {
        GV::PrefISO_GridSelect = grid;
        grid == 0 ? w.ISO_printMon3x3() : w.ISO_printMon5x5();
    }
    EXPECT_EQ(messages.texts(), (std::vector<std::string>(2, ISOPrint::kNoData)));
    EXPECT_TRUE(modals().empty());
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

}  // namespace
