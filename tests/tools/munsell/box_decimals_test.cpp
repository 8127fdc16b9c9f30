// Digits typed past the decimals that an L*, a*, b*, H, V or C box shows
// are refused, through real key events: the box keeps what was typed, cut,
// never a rounding of its own rounded text; a paste of such digits is
// refused whole, and a chroma cut to its family's maximum stays there.
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "munsell_fixture.h"
#include "platform/number_text.h"
#include "support/desktop_keys.h"

namespace {

using MunsellTest::Fixture;

class MunsellDecimalsTest : public Fixture {
protected:
    // Ctrl+A, then the keys one by one, as a person types them.
    static void typeOver(TextField* box, const char* keys) {
        box->setFocus();
        TestSupport::press(*box, TestSupport::kSelectAll);
        for (const char* k = keys; *k; ++k) QTest::keyClicks(box, QString(QChar::fromLatin1(*k)));
    }
    static void pasteOver(TextField* box, const char* clip) {
        QApplication::clipboard()->setText(QString::fromLatin1(clip));
        box->setFocus();
        TestSupport::press(*box, TestSupport::kSelectAll);
        TestSupport::press(*box, TestSupport::kPaste);
    }
};

TEST_F(MunsellDecimalsTest, TypedDigitsPastTheShownDecimalsAreRefused) {
    Munsell& w = window();
    w.show();
    w.HueMenu->setListIndex(7);  // PB: chroma up to 44
    // The digits typed past the decimals that the format shows are refused;
    // the box shows what was kept, as typed, and its format when it is left.
    const struct {
        int group;  // 0 L*a*b*, 1 HVC
        int box;
        const char* keys;
        const char* typed;
        const char* shown;
    } cases[] = {
        {0, 1, "0.0049", "0.00", ".00"},   {0, 1, "0.3777", "0.37", ".37"},   {0, 1, "1.2345", "1.23", "1.23"},
        {0, 1, "12.345", "12.3", "12.3"},  {0, 1, "-1.2345", "-1.23", "-1.23"}, {0, 0, "12.345", "12.3", "12.3"},
        {0, 0, "9.999", "9.99", "9.99"},   {0, 2, "-0.3777", "-0.37", "-.37"}, {0, 2, "123.45", "123.", "123."},
        {1, 2, "0.377", "0.3", ".3"},      {1, 2, "12.35", "12.3", "12.3"},   {1, 0, "2.59", "2.5", "2.5"},
        {1, 1, "9.99", "9.9", "9.9"},      {1, 2, "44.9", "44.0", "44.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + " in group " + std::to_string(c.group) + " box " + std::to_string(c.box));
        TextField* box = c.group == 0 ? w.LabBox[c.box] : w.HVCbox[c.box];
        typeOver(box, c.keys);
        EXPECT_EQ(text(box), c.typed);
        const double value = c.group == 0 ? w.LABin[std::size_t(c.box)] : w.HVCin[std::size_t(c.box)];
        EXPECT_NEAR(value, Text::toNumber(c.shown, '.'), 1e-6) << "the value stored is the one shown";
        box->setText(QStringLiteral("5"));
        const std::string before = text(box);
        pasteOver(box, c.keys);
        EXPECT_EQ(text(box), before) << "pasted: refused";
    }
    typeOver(w.LabBox[1], "0.37");
    pasteOver(w.LabBox[1], "0.37777777777777777777");
    EXPECT_EQ(text(w.LabBox[1]), "0.37") << "refused, not run to the maximum";
    typeOver(w.HVCbox[2], "44.05");
    EXPECT_EQ(text(w.HVCbox[2]), "44.0");
    EXPECT_EQ(w.NaC_label[3]->text().toStdString(), "MAX for PB") << "typed past the maximum: cut to it";
}

}  // namespace
