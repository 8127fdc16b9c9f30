// Every caption of the ISO 3664 window fits its control with the fonts the
// set-up installs, in every test's panel and with the longest texts that its
// list and labels can hold.
#include "support/caption_fit.h"
#include "tools/iso3664/iso3664_processing.h"

#include "iso_fixture.h"

namespace {

using ISOCaptions = IsoTest::Fixture;

TEST_F(ISOCaptions, ListColumnsAndLabelsHoldTheirLongestTexts) {
    ISO3664& w = window();
    for (int k = 0; k < 8; ++k) {
        // The eight sample names, an index of three digits with its sign, a verdict.
        w.ISO_CRI_list->setCell(k, 0, QString::fromUtf8(ISO3664Model::kCRISampleNames[static_cast<std::size_t>(k)].data()));
        w.ISO_CRI_list->setCell(k, 1, QStringLiteral("-100"));
        w.ISO_CRI_list->setCell(k, 2, QStringLiteral("F"));
    }
    for (QLabel* l : w.ISOunifText) l->setText(QStringLiteral("100%"));
    CaptionFit::Checker checker;
    for (int test = 0; test < w.ISO_testSel->ListCount(); ++test) {
        w.ISO_testSel->setListIndex(test);
        AppTestSupport::processEvents();
        checker.check(w);
    }
    EXPECT_TRUE(checker.misfits().empty()) << checker.report();
}

}  // namespace
