// The Whiteness window's texts as a user reads them: the range message with
// one ampersand, and every caption whole inside its control with the fonts
// the set-up installs, the "w/filter:" caption clear of its field.
#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "state/GlobalVariables.h"
#include "support/caption_fit.h"
#include "tools/whiteness/whiteness_window.h"

namespace {

class WhTexts : public AppTestSupport::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        using namespace GlobalVariables;
        ST_GUI_Wh = "0";
        PrefWhUVfilter = "External";
        Wh_filterName.clear();
        Wh_UVfilter.assign(2, 0.0);
        InstrumentNameInternal = "i1Pro2";  // offers both UV-filter choices
        Instrument_UVfilter = "0";
    }
    void TearDown() override {
        GlobalVariables::InstrumentNameInternal.clear();
        GlobalVariables::Instrument_UVfilter.clear();
        AppTest::TearDown();
    }
    Whiteness& window() {
        Whiteness& w = Whiteness::instance();
        w.show();
        AppTestSupport::processEvents();
        return w;
    }
};

TEST_F(WhTexts, RangeMessageShowsOneAmpersand) {
    Whiteness& w = window();
    w.inputPresent[1] = true;
    w.results.CIE = {30.0, 88.0, 95.5};
    w.results.tint = {-5.0, 0.5, 2.0};
    w.results.message = {"Whit. && Tint Out-of-Range", "", ""};
    w.WhiteFormSel->setListIndex(1);
    w.WhiteFormSel->setListIndex(0);
    EXPECT_EQ(w.WhMsgText[0]->text().toStdString(), "Whit. & Tint Out-of-Range");
}

TEST_F(WhTexts, EveryCaptionFitsWithEitherFilterChoice) {
    Whiteness& w = window();
    w.WhMsgText[0]->setText(QStringLiteral("Whit. & Tint Out-of-Range"));
    CaptionFit::Checker checker;
    checker.check(w);
    w.WhFilterButton[1]->setValue(true);
    AppTestSupport::processEvents();
    checker.check(w);
    EXPECT_TRUE(checker.misfits().empty()) << checker.report();

    // The right-aligned "w/filter:" starts right of the brightness field before it.
    QLabel& caption = *w.WhText[3];
    const int textLeft = caption.x() + caption.contentsRect().right() + 1 -
                         QFontMetrics(caption.font()).horizontalAdvance(caption.text());
    EXPECT_GT(textLeft, w.WhData[5]->geometry().right()) << "the caption overlaps its field";
}

}  // namespace
