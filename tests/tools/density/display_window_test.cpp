// The result display in the window: the table of cases run on each data
// set with the other set holding different values, the options read from
// the controls, and the trap test read from the stand-in instrument with a
// reference, as drawn.
#include <QSignalBlocker>
#include <cstdlib>

#include "display_cases.h"
#include "standin_fixture.h"
#include "tools/density/density_text.h"

namespace {

using namespace DisplayCases;

class DensityDisplayWindow : public DensityTest::Fixture, public ::testing::WithParamInterface<bool> {
protected:
    // The options of a case set on the controls without running their handlers.
    static void setControls(Density& w, const DensityDisplay::Options& o) {
        std::vector<QObject*> controls = {w.D_showAvg, w.D_showRef, w.densityShowAll, w.D_EqSel};
        for (int i = 0; i < 2; ++i) controls.push_back(w.densityFilterMode[i]), controls.push_back(w.D_WBASEsel[i]);
        for (int c = 0; c < 4; ++c) controls.push_back(w.D_CMYKsel[c]);
        std::vector<std::unique_ptr<QSignalBlocker>> blockers;
        for (QObject* control : controls) blockers.push_back(std::make_unique<QSignalBlocker>(control));
        w.D_showAvg->setValue(o.showAvg);
        w.D_showRef->setValue(o.showRef);
        w.densityFilterMode[o.autoChannel ? 0 : 1]->setValue(true);
        w.densityShowAll->setValue(o.showAll);
        for (int c = 0; c < 4; ++c) w.D_CMYKsel[c]->setValue(o.manual[c]);
        w.D_WBASEsel[0]->setValue(o.absolute);
        w.D_WBASEsel[1]->setValue(o.paperBase);
        if (o.test == 1) w.D_EqSel->setListIndex(o.formula);
        w.D_meas = o.meas;
        w.i1_densityValid = o.densityValid;
        w.lastDensityStatus = o.lastStatus;
    }

    static std::array<std::string, 5> row(Density& w, int r) {
        std::array<std::string, 5> cells;
        for (int c = 0; c < 5; ++c) cells[c] = w.D_listbox->Cell(r, c).toStdString();
        return cells;
    }
};

TEST_P(DensityDisplayWindow, EveryCaseOnItsDataSet) {
    const bool m3 = GetParam();
    Density& w = window();
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        chooseTest(c.test);
        w.DM3_mode = m3;
        load(m3 ? w.DM3_data : w.D_data);
        load(m3 ? w.D_data : w.DM3_data, 2);  // the set the display must not read
        prepare(w.D_data, c);
        prepare(w.DM3_data, c);
        const DensityDisplay::Options o = options(c);
        setControls(w, o);
        const DensityDisplay::Options read = w.displayOptions();
        EXPECT_EQ(read.showAll, o.showAll);
        EXPECT_EQ(read.autoChannel, o.autoChannel);
        EXPECT_EQ(read.manual, o.manual);
        if (c.test == 1) {
            EXPECT_EQ(read.formula, o.formula);
        }
        for (int r = 0; r < 4; ++r)
            for (int col = 1; col < 5; ++col) w.D_listbox->setCell(r, col, QStringLiteral("~"));
        for (int i = 0; i < 4; ++i) w.densityData[i]->setText(QStringLiteral("~"));

        w.redisplay();
        for (int r = 0; r < 4; ++r) EXPECT_EQ(rowText(row(w, r)), c.rows[r]) << "row " << r;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(w.densityData[i]->Text().toStdString(), c.texts[i]) << "text " << i;
        EXPECT_EQ(w.lastDensityStatus, c.channel);
        for (int j = 0; j < 4; ++j) EXPECT_EQ(w.densityStatus[j]->isHidden(), j != c.channel) << j;
        EXPECT_EQ(fillOf(w.densityStatus[c.channel]), c.green ? DensityData::kGreen : DensityData::kRed);
        EXPECT_EQ(w.D_listbox->horizontalHeaderItem(0)->text(), c.avg ? QStringLiteral("Avg.") : QStringLiteral("#3"));
        EXPECT_EQ(w.D_listbox->font().italic(), c.avg);
        EXPECT_EQ(w.densityData[3]->font().italic(), c.avg);
        EXPECT_EQ(w.D_measText[0]->font().italic(), c.avg);
    }
    w.DM3_mode = false;
}

INSTANTIATE_TEST_SUITE_P(BothDataSets, DensityDisplayWindow, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? std::string("M3") : std::string("M0M1M2"); });

class DensityDisplayGrab : public DensityTest::StandInFixture {};

// The trap test read from the stand-in instrument: the paper, measurement #1
// taken and grabbed as the reference, then measurement #3 shown against it.
TEST_F(DensityDisplayGrab, TrapWithItsReferenceAsDrawn) {
    connect();
    Density& w = window();
    chooseTest(2);
    ASSERT_TRUE(w.densityFilterMode[0]->Value());
    spectrum(0.85f);
    w.densityPaperGet->click();
    const std::pair<int, int> green{12, 20}, red{22, 32};  // 500-580 nm, 600-700 nm
    auto readTrap = [&](float depth) {
        ink({green, red}, depth);  // magenta over cyan
        w.densityGet[0]->click();
        ink({green}, depth);  // the second ink, magenta
        w.densityGet[1]->click();
        ink({red}, depth + 0.02f);  // the first ink, cyan
        w.densityGet[2]->click();
    };
    readTrap(0.05f);
    ASSERT_TRUE(texts().empty()) << texts().front();
    ASSERT_TRUE(w.D_grabRefButton->isEnabled());
    w.D_grabRefButton->click();
    ASSERT_TRUE(w.D_showRef->Value());
    w.D_measNum[kMeas]->setValue(true);
    readTrap(0.08f);
    ASSERT_TRUE(texts().empty()) << texts().front();
    AppTestSupport::processEvents();

    const DensityData::DensityDataSet& set = w.D_data;
    ASSERT_TRUE(set.testStatus[2][kMeas][3]);
    EXPECT_EQ(set.TRAPoutStr[kMeas], "M/C blue");
    using namespace DensityText;
    const auto q = [](const std::string& s) { return QString::fromStdString(s); };
    EXPECT_EQ(w.densityData[0]->Text(), q(percent(set.TRAPout[kMeas]) + textSuffix(percent(set.TRAPout[6]))));
    EXPECT_EQ(w.densityData[1]->Text(), QStringLiteral("M/C blue  (M/C blue)"));
    EXPECT_NE(set.TRAPin[kMeas][1][1], set.TRAPin[6][1][1]);
    EXPECT_EQ(w.D_listbox->Cell(1, 3), q(density(set.TRAPin[kMeas][1][1]) + cellSuffix(density(set.TRAPin[6][1][1]))));
    EXPECT_EQ(w.D_listbox->Cell(0, 1), q(density(set.paper[0]) + cellSuffix(density(set.paperRef[2][0]))));
    EXPECT_EQ(w.D_listbox->Cell(0, 4), q(density(set.TRAPin[kMeas][2][0]) + cellSuffix(density(set.TRAPin[6][2][0]))));

    const QImage image = w.centralWidget()->grab().toImage();
    if (const char* path = std::getenv("VELQUOR_DENSITY_SHOT")) image.save(QString::fromLocal8Bit(path));
    // The oval of the second ink's channel M lit green; that of C hidden.
    EXPECT_EQ(image.pixel(where(w.densityStatus[1]).center()) & 0xFFFFFF, DensityData::kGreen);
    EXPECT_NE(image.pixel(where(w.densityStatus[0]).center()) & 0xFFFFFF, DensityData::kGreen);
    // The list draws its texts: dark pixels in the cells of row C.
    const QRect list = where(w.D_listbox);
    int dark = 0;
    for (int x = list.left() + 40; x < list.right(); ++x)
        for (int y = list.top() + 20; y < list.top() + 45; ++y) dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    EXPECT_GT(dark, 40);
}

}  // namespace
