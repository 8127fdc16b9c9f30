// The result display in the window: the table of cases run on each data
// set with the other set holding different values, the options read from
// the controls, and the trap test with a reference as drawn.
#include <QSignalBlocker>
#include <cstdlib>

#include "density_fixture.h"
#include "display_cases.h"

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

class DensityDisplayGrab : public DensityTest::Fixture {};

// Measurement #1 of the trap test stored, its reference grabbed through the
// window, then measurement #3 shown against it.
TEST_F(DensityDisplayGrab, TrapWithItsReferenceAsDrawn) {
    Density& w = window();
    chooseTest(2);  // recomputes the test from its spectra: load after it
    DensityData::DensityDataSet& set = w.D_data;
    load(set);
    set.PAPERmeasured = true;
    w.showPaperOval();
    set.TRAPin[0] = set.TRAPin[6];
    set.TRAPout[0] = set.TRAPout[6];
    set.TRAPoutStr[0] = set.TRAPoutStr[6];
    set.testStatus[2][0] = set.testStatus[2][kMeas] = {true, true, true, true};
    w.D_measNum_Action(0);
    ASSERT_TRUE(w.D_grabRefButton->isEnabled());
    w.D_grabRefButton->click();
    ASSERT_TRUE(set.RefGrabStatus[2]);
    ASSERT_TRUE(w.D_showRef->Value());
    w.D_measNum[kMeas]->setValue(true);
    AppTestSupport::processEvents();

    EXPECT_EQ(w.D_listbox->Cell(1, 1), QStringLiteral(".08 (.08)"));
    EXPECT_EQ(w.D_listbox->Cell(1, 3), QStringLiteral("1.40 (1.38)"));
    EXPECT_EQ(w.D_listbox->Cell(0, 4), QStringLiteral("1.35 (1.33)"));
    EXPECT_EQ(w.densityData[0]->Text(), QStringLiteral("85.3%  (82.1%)"));
    EXPECT_EQ(w.densityData[1]->Text(), QStringLiteral("M/C blue  (M/C blue)"));

    const QImage image = w.centralWidget()->grab().toImage();
    if (const char* path = std::getenv("VELQUOR_DENSITY_SHOT")) image.save(QString::fromLocal8Bit(path));
    // The oval of the second ink's channel M lit green; the others hidden.
    const QPoint m = where(w.densityStatus[1]).center();
    EXPECT_EQ(image.pixel(m) & 0xFFFFFF, DensityData::kGreen);
    const QPoint c = where(w.densityStatus[0]).center();
    EXPECT_NE(image.pixel(c) & 0xFFFFFF, DensityData::kGreen);
    // The list shows text in the reference columns: dark pixels in the cell.
    const QRect list = where(w.D_listbox);
    int dark = 0;
    for (int x = list.left() + 40; x < list.left() + 130; ++x)
        for (int y = list.top() + 20; y < list.top() + 45; ++y) dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    EXPECT_GT(dark, 20);
}

}  // namespace
