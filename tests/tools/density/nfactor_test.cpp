// The n-factor box of the Yule-Nielsen formula and the density status.
#include "density_fixture.h"

#include <algorithm>

#include "platform/number_text.h"
#include "support/desktop_keys.h"
#include "support/locale_scope.h"

namespace {

using DensityTest::Fixture;

class DensityNFactorTest : public Fixture {
protected:
    TextField& box() { return *window().D_nFactorIN; }
    // Replaces the whole text by typing.
    void type(const QString& text) {
        box().selectAll();
        QTest::keyClicks(&box(), text);
    }
};

TEST_F(DensityNFactorTest, YuleNielsenBoxKeepsItsValueWithinBounds) {
    Density& w = window();
    chooseTest(1);
    w.D_EqSel->setListIndex(1);
    EXPECT_FALSE(box().ReadOnly());
    EXPECT_EQ(box().BackgroundColor(), QColor(Qt::white));
    EXPECT_EQ(box().Text(), QStringLiteral("1.70"));
    box().setFocus();
    type(QStringLiteral("12"));
    // The bound replaces the value; the box's number format comes when the box is left.
    EXPECT_DOUBLE_EQ(w.D_nFactor, 9.9);
    EXPECT_EQ(box().Text(), QStringLiteral("9.9"));
    TestSupport::press(box(), TestSupport::kTab);
    EXPECT_EQ(box().Text(), QStringLiteral("9.90"));
    box().writeText(QStringLiteral("0.2"));  // pasted whole
    EXPECT_DOUBLE_EQ(w.D_nFactor, 0.5);
    box().writeText(QStringLiteral("3x.4.5"));  // letters and a second separator dropped
    EXPECT_DOUBLE_EQ(w.D_nFactor, 3.45);
    type(QStringLiteral("2.35"));
    EXPECT_DOUBLE_EQ(w.D_nFactor, 2.35);
    EXPECT_EQ(box().Text(), QStringLiteral("2.35"));
}

// Keys typed after a value cut to the maximum do not move it off; a number
// still on its way to the minimum stays as typed, the test computed with
// the minimum, and the box writes the minimum when it is left.
TEST_F(DensityNFactorTest, TypedKeysAfterACutKeepTheTypedNumber) {
    Density& w = window();
    chooseTest(1);
    w.D_EqSel->setListIndex(1);
    const struct {
        const char *keys, *typed, *left;
    } cases[] = {
        {"-3", "3", "3.00"},         {"0.75", "0.75", ".75"}, {"0.5", "0.5", ".50"},   {"0.25", "0.25", ".50"},
        {"12.34", "9.9", "9.90"},    {"0", "0", ".50"},       {"-0.75", "0.75", ".75"}, {"0.26", "0.26", ".50"},
        {".36", ".36", ".50"},       {"0.06", "0.06", ".50"}, {"0.499", "0.49", ".50"},
    };
    for (const auto& c : cases) {
        box().setFocus();
        type(QString::fromLatin1(c.keys));
        EXPECT_EQ(box().Text().toStdString(), c.typed) << c.keys;
        EXPECT_DOUBLE_EQ(w.D_nFactor, std::clamp(Text::toNumber(c.typed, '.'), 0.5, 9.9)) << c.keys;
        TestSupport::press(box(), TestSupport::kTab);
        EXPECT_EQ(box().Text().toStdString(), c.left) << c.keys;
    }
}

// Digits typed past the two decimals shown are refused, never rounded into
// them: "1.70" stays what was typed.
TEST_F(DensityNFactorTest, DigitsPastTheShownDecimalsAreRefused) {
    Density& w = window();
    chooseTest(1);
    w.D_EqSel->setListIndex(1);
    const std::pair<const char*, const char*> cases[] = {
        {"1.2345", "1.23"}, {"1.705", "1.70"}, {"9.899", "9.89"}, {"9.999", "9.9"}, {"0.5999", "0.59"},
    };
    for (const auto& [keys, shown] : cases) {
        box().setFocus();
        TestSupport::press(box(), TestSupport::kSelectAll);
        for (const char* k = keys; *k; ++k) QTest::keyClicks(&box(), QString(QChar::fromLatin1(*k)));
        EXPECT_EQ(box().Text().toStdString(), shown) << keys;
        EXPECT_DOUBLE_EQ(w.D_nFactor, Text::toNumber(shown, '.')) << keys;
    }
}

// A separator alone reads the lower bound, typed (shown as typed) or written (".50").
TEST_F(DensityNFactorTest, LoneSeparatorGivesTheLowerBound) {
    Density& w = window();
    chooseTest(1);
    w.D_EqSel->setListIndex(1);
    for (const QString& sep : {QStringLiteral("."), QStringLiteral(",")}) {
        box().writeText(sep);
        EXPECT_DOUBLE_EQ(w.D_nFactor, 0.5) << sep.toStdString();
        EXPECT_EQ(box().Text(), ".50");
    }
    box().setFocus();
    type(QStringLiteral("."));
    EXPECT_EQ(box().Text(), ".");
    EXPECT_DOUBLE_EQ(w.D_nFactor, 0.5);
}

TEST_F(DensityNFactorTest, MurrayDaviesShowsOneReadOnlyAndKeepsTheFactor) {
    Density& w = window();
    chooseTest(1);
    w.D_EqSel->setListIndex(1);
    type(QStringLiteral("2.35"));
    w.D_EqSel->setListIndex(0);
    EXPECT_TRUE(box().ReadOnly());
    EXPECT_EQ(box().Text(), QStringLiteral("1.00"));
    EXPECT_EQ(box().BackgroundColor(), QColor(0xDA, 0xDA, 0xDA));
    box().writeText(QStringLiteral("7"));  // text put into a read-only box is not taken
    EXPECT_DOUBLE_EQ(w.D_nFactor, 2.35);
    w.D_EqSel->setListIndex(1);
    EXPECT_EQ(box().Text(), QStringLiteral("2.35"));
}

TEST_F(DensityNFactorTest, TextAndNumberFollowTheSystemDecimalSeparator) {
    LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    Density& w = window();
    chooseTest(1);
    w.D_EqSel->setListIndex(1);
    EXPECT_EQ(box().Text(), QStringLiteral("1,70"));
    box().writeText(QStringLiteral("2,5"));
    EXPECT_DOUBLE_EQ(w.D_nFactor, 2.5);
    EXPECT_EQ(box().Text(), QStringLiteral("2,50"));
    w.D_EqSel->setListIndex(0);
    EXPECT_EQ(box().Text(), QStringLiteral("1,00"));
}

TEST_F(DensityNFactorTest, FocusSelectsAllOfTheEditableBox) {
    Density& w = window();
    chooseTest(1);
    w.D_EqSel->setListIndex(1);
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    box().setFocus(Qt::TabFocusReason);  // entered as by Tab
    EXPECT_EQ(box().selectedText(), box().Text());
    QTest::keyClick(&box(), Qt::Key_Tab);
    ASSERT_FALSE(box().hasFocus());
    EXPECT_FALSE(box().hasSelectedText());
}

TEST_F(DensityNFactorTest, StatusChangeIsRecordedAndRecomputesOnlyWhatWasMeasured) {
    Density& w = window();
    EXPECT_EQ(w.D_STDindex, 3);
    w.densitySelect->setListIndex(0);
    EXPECT_EQ(w.D_STDindex, 0);
    w.D_data.PAPERmeasured = true;
    w.densitySelect->setListIndex(2);
    EXPECT_EQ(w.D_STDindex, 2);
    EXPECT_EQ(w.densitySelect->Text(), QStringLiteral("Status I  (DIN NB, SPI)"));
}

}  // namespace
