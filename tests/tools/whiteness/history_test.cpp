// The Whiteness window's one history through real mouse events and the Edit
// menu: a change of the UV-excluded reading that erases the paper read with
// the filter is undone with that reading, its results, lamp and curve, and
// the filter controls of the external filter.
#include <QApplication>
#include <QTest>

#include "support/edit_menu.h"
#include "support/pointer_park.h"
#include "whiteness_fixture.h"

namespace {

namespace GV = GlobalVariables;

class WhitenessHistory : public WhitenessTestSupport::WindowTest {
protected:
    void TearDown() override {
        TestSupport::parkPointer();
        WhitenessTestSupport::WindowTest::TearDown();
    }
};

struct Held {
    std::array<bool, 3> present;
    QColor lamp;
    QString brightness, fluorescence;
    bool nameEnabled, curveEnabled, curveShown, filterShown;
    double filterBrightness;
    bool operator==(const Held&) const = default;
};

Held held(const Whiteness& w) {
    return {w.inputPresent, w.WhStatus[2]->fill(), w.WhData[6]->Text(), w.WhData[8]->Text(),
            w.WhBackField->isEnabled(), w.WhShowBox[2]->isEnabled(), w.WhShowBox[2]->Value(),
            w.WhShowColor[5]->isVisibleTo(&w), w.results.brightness[1]};
}

TEST_F(WhitenessHistory, AnErasingFilterChoiceIsUndoneWithTheReading) {
    Whiteness& w = paper(flat(80), flat(75));
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // An instrument with both readings, as the launcher reports it once the window stands.
    GV::InstrumentNameInternal = "i1Pro2";
    GV::Instrument_UVfilter = "0";
    w.updateFlags(0, true);
    ASSERT_TRUE(w.WhFilterButton[1]->isEnabled());
    const Held before = held(w);
    ASSERT_TRUE(before.present[2]);
    RadioButton* m2 = w.WhFilterButton[1];
    QTest::mouseClick(m2, Qt::LeftButton, {}, QPoint(6, m2->height() / 2));  // "Continue": the reading goes
    ASSERT_TRUE(m2->Value());
    const Held after = held(w);
    ASSERT_FALSE(after.present[2]);
    ASSERT_NE(after, before);

    TestSupport::chooseFromEditMenu(w, "EditUndo");
    EXPECT_TRUE(w.WhFilterButton[0]->Value());
    EXPECT_EQ(held(w), before);
}

}  // namespace
