// The Munsell window's entry fields: the entry check with its digit modes,
// limits and caret, the three-significant-digit format, what a change of an
// R, G, B, L*, a*, b* or H, V, C field stores and shows, and the fields and
// choices of a first start and of a start with saved choices.
#include <QLocale>
#include <QTest>

#include "munsell_fixture.h"
#include "support/locale_scope.h"

namespace {

using MunsellTest::Fixture;
using Integer = GlobalVariables::Integer;

class MunsellInputTest : public Fixture {};

// Each text as typed with the caret at its end: the caret goes where the
// typing goes on in the written text, a refused character leaving it in place.
TEST_F(MunsellInputTest, EntryCheckByDigitMode) {
    Munsell& w = window();
    const struct {
        const char* typed;
        float minimum, maximum;
        Integer digits;
        const char* text;
        Integer caret, flag;
    } cases[] = {
        {"12a3", 0, 255, 0, "123", 3, 0},
        {"300", 0, 255, 0, "255.0", 5, 1},
        {"12.5", 0, 255, 0, "125", 3, 0},
        {"5.37", 0, 10, 1, "5.4", 3, 0},
        {"5.3.7", 0, 10, 1, "5.4", 3, 0},
        {"12.345", -200, 200, -1, "12.3", 4, 0},
        {"123.4", -200, 200, -1, "123.", 4, 0},
        {"-0", -200, 200, -1, "-.00", 1, 0},  // the minus stays for the digits to come
        {"0", -200, 200, -1, ".00", 0, 0},    // before the separator: "0.5" goes on as ".5"
        {"-0.0", -200, 200, -1, "-.00", 3, 0},
        {"9.995", -200, 200, -1, "9.99", 4, 0},
        {"-", -200, 200, -1, "-", 1, 0},
        {"-", -200, 200, 0, "0", 1, 0},
        {"-", 0, 200, -1, ".00", 0, 0},
        {".5", 0, 10, 1, ".5", 2, 0},
        {"05", 0, 10, 1, "5.0", 1, 0},
        {"-5", 0, 255, 0, "5", 1, 0},
        {"5-", -200, 200, -1, "5.00", 1, 0},
        {"--5", -200, 200, -1, "-5.00", 2, 0},
        {"-250", -220, 200, -1, "-220.0", 4, -1},  // after the digits of "-220.", as the box writes it
        {"1\xC3\xA9" "2", 0, 255, 0, "12", 2, 0},
        {"5,3", 0, 100, 1, "53.0", 2, 0},
    };
    for (const auto& c : cases) {
        std::string text = c.typed;
        Integer flag = 7;
        const Integer caret = w.ValidateDataIn(text, c.minimum, c.maximum, c.digits, flag, Integer(text.size()));
        EXPECT_EQ(text, c.text) << c.typed;
        EXPECT_EQ(caret, c.caret) << c.typed;
        EXPECT_EQ(flag, c.flag) << c.typed;
    }
}

TEST_F(MunsellInputTest, CommaSystemsTurnThePointIntoTheirSeparator) {
    LocaleScope comma{QLocale(QLocale::German, QLocale::Germany)};
    Munsell& w = window();
    EXPECT_EQ(w.DecSepCheck(), ",");
    for (const char* typed : {"5.37", "5,37"}) {
        std::string text = typed;
        Integer flag = 0;
        w.ValidateDataIn(text, 0, 10, 1, flag, Integer(text.size()));
        EXPECT_EQ(text, "5,4") << typed;
    }
    // A value over the limit is written back in the comma's format and
    // read as the limit, not as its digits run together.
    w.RGBbox[0]->setText("300");
    EXPECT_EQ(text(w.RGBbox[0]), "255");
    EXPECT_EQ(w.RGBin[0], 255);
    EXPECT_EQ(GlobalVariables::PrefMunsell_RGBin[0], 255);
}

TEST_F(MunsellInputTest, ThreeSignificantDigits) {
    Munsell& w = window();
    const std::pair<double, const char*> cases[] = {{9.994, "9.99"},  {9.995, "10.0"}, {99.949, "99.9"},
                                                    {99.95, "100"},   {-5, "-5.00"},   {-12.34, "-12.3"}};
    for (const auto& [x, text] : cases) EXPECT_EQ(w.CustomFormat(x, 3), text) << x;
    EXPECT_EQ(w.CustomFormat(5, 2), "");
}

TEST_F(MunsellInputTest, TypedValuesAreCheckedStoredAndConverted) {
    using namespace GlobalVariables;
    Munsell& w = window();
    // The cut value "255.0" meets the box's three-character limit.
    w.RGBbox[0]->setText("300");
    EXPECT_EQ(text(w.RGBbox[0]), "255");
    EXPECT_EQ(w.RGBin[0], 255);
    EXPECT_EQ(PrefMunsell_RGBin[0], 255);
    EXPECT_EQ(w.RGBbox[0]->cursorPosition(), 3);
    const std::string hue = text(w.HVC1out[0]);
    w.RGBbox[1]->setText("1x2");
    EXPECT_EQ(text(w.RGBbox[1]), "12");
    EXPECT_EQ(w.RGBin[1], 12);
    EXPECT_EQ(w.RGBbox[1]->cursorPosition(), 2) << "after the digits, where the caret stood";
    EXPECT_NE(text(w.HVC1out[0]), "");

    // Chroma beyond the family's limit: cut, with the hint until another change.
    w.HueMenu->setListIndex(7);  // PB
    w.HVCbox[2]->setText("50");
    EXPECT_EQ(text(w.HVCbox[2]), "44.0");
    EXPECT_EQ(w.HVCin[2], 44);
    EXPECT_EQ(PrefMunsell_HVCin[2], 44);
    EXPECT_EQ(w.NaC_label[3]->text().toStdString(), "MAX for PB");
    w.HVCbox[1]->setText("5");
    EXPECT_EQ(w.NaC_label[3]->text().toStdString(), "");
    w.HVCbox[2]->setText("44");
    EXPECT_EQ(w.NaC_label[3]->text().toStdString(), "") << "the limit itself is no cut";

    // The L*a*b* limits follow the XYZ clipping preference.
    PrefRGBvsRGB_clipXYZ = "1";
    w.LabBox[0]->setText("-5");
    EXPECT_EQ(text(w.LabBox[0]), "5.00");
    w.LabBox[1]->setText("-300");
    EXPECT_EQ(text(w.LabBox[1]), "-220.") << "the cut value, checked again as written";
    PrefRGBvsRGB_clipXYZ = "0";
    w.LabBox[0]->setText("-300");
    EXPECT_EQ(text(w.LabBox[0]), "-200.");
    w.LabBox[2]->setText("-998");
    EXPECT_EQ(w.LABin[2], -998);
    EXPECT_EQ(PrefMunsell_LABin[2], -998);
}

// The minus stays while a negative value is typed; a box left at zero
// reads ".00", never with a minus.
TEST_F(MunsellInputTest, ZeroLeftWithAMinusReadsPlain) {
    Munsell& w = window();
    for (const char* keys : {"-", "-0", "-0.0", "-.00"}) {
        TextField& box = *w.LabBox[1];
        box.setFocus(Qt::MouseFocusReason);
        box.selectAll();
        QTest::keyClicks(&box, keys);
        EXPECT_EQ(text(&box).front(), '-') << keys << ": kept while typing";
        w.LabBox_LostFocus(1);
        EXPECT_EQ(text(&box), ".00") << keys;
        EXPECT_EQ(w.LABin[1], 0) << keys;
    }
    w.LabBox[1]->setText("-.5");
    w.LabBox_LostFocus(1);
    EXPECT_EQ(text(w.LabBox[1]), "-.50") << "a negative value keeps its sign";
}

TEST_F(MunsellInputTest, FirstStartDefaults) {
    using namespace GlobalVariables;
    Munsell& w = window();
    EXPECT_EQ(w.RGBspaceList->Text().toStdString(), "sRGB");
    EXPECT_EQ(w.RGBspaceLabel->text().toStdString(), "sRGB");
    EXPECT_EQ(w.RGBspaceList->ListCount(), 25);
    EXPECT_EQ(w.RGBspaceList->List(24).toStdString(), "Custom: " + spaceIDStr[24]);
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(PrefMunsell_RGBin[std::size_t(i)], 0);
        EXPECT_LE(PrefMunsell_RGBin[std::size_t(i)], 255);
        EXPECT_EQ(w.RGBin[std::size_t(i)], PrefMunsell_RGBin[std::size_t(i)]);
    }
    EXPECT_EQ(w.illuminSel->Text().toStdString(), "C");
    EXPECT_EQ(w.illuminSel->ListCount(), 16);
    EXPECT_EQ(w.LabIllumLabel->text().toStdString(), "Illuminant: C");
    EXPECT_EQ(PrefMunsell_LABin, (std::array<double, 3>{70.8, 0, 0}));
    EXPECT_EQ(text(w.LabBox[0]), "70.8");
    EXPECT_EQ(text(w.LabBox[1]), ".00");
    EXPECT_EQ(w.HueMenu->Text().toStdString(), "YR");
    EXPECT_EQ(w.HVCin, (std::array<double, 3>{5, 6.5, 12}));
    EXPECT_EQ(text(w.HVCbox[0]), "5.0");
    EXPECT_EQ(text(w.HVCbox[1]), "6.5");
    EXPECT_EQ(text(w.HVCbox[2]), "12.0");
    EXPECT_TRUE(w.UnitsButton[0]->Value());
    EXPECT_FALSE(w.UnitsButton[1]->Value());
    for (int i : {1, 2, 3}) EXPECT_EQ(w.NaC_label[i]->text().toStdString(), "") << i;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(text(w.MunsellData[i]), "");
        EXPECT_EQ(w.MunsellData[i]->BackgroundColor(), QColor(218, 218, 218));
        EXPECT_EQ(w.LabOut[i]->BackgroundColor(), QColor(218, 218, 218));
    }
    EXPECT_EQ(w.RGBbox[0]->BackgroundColor(), QColor(247, 95, 100));
    EXPECT_EQ(w.LabBox[0]->BackgroundColor(), QColor(182, 238, 174));
    EXPECT_FALSE(w.AutoInputBox[0]->Value());
    EXPECT_EQ(w.DeltaText[0]->text(), QString(QChar(0x0394)));
    EXPECT_EQ(w.DeltaText[1]->text().toStdString(), "Eoo");
    EXPECT_EQ(w.MunsellStatus->fill(), QColor(255, 0, 0));
    // The first conversions have run.
    EXPECT_EQ(text(w.LabOut[0]), "66.0");
    EXPECT_NE(text(w.HVC2out[0]), "");
}

TEST_F(MunsellInputTest, SavedChoicesAreRestored) {
    using namespace GlobalVariables;
    PrefMunsell_RGBspace = "ProPhoto";
    PrefMunsell_RGBin = {10, 20, 30};
    PrefMunsell_Illuminant = "D65";
    PrefMunsell_LABin = {40, 10, -20};
    PrefMunsell_Hue = "PB";
    PrefMunsell_HVCin = {7.5, 4, 40};  // above the limit of the menu's first row
    PrefMunsell_MeasSpace = "L*a*b* Ill-C";
    PrefMunsell_DeltaFormula = "cielab";
    Munsell& w = window();
    EXPECT_EQ(w.RGBspaceList->Text().toStdString(), "ProPhoto");
    EXPECT_EQ(w.RGBin, (std::array<Integer, 3>{10, 20, 30}));
    EXPECT_EQ(w.LabIllumLabel->text().toStdString(), "Illuminant: D65");
    EXPECT_EQ(text(w.LabBox[2]), "-20.0");
    EXPECT_EQ(w.HueMenu->Text().toStdString(), "PB");
    EXPECT_EQ(text(w.HVCbox[2]), "40.0");
    EXPECT_EQ(w.HVCin[2], 40);
    EXPECT_TRUE(w.UnitsButton[1]->Value());
    EXPECT_EQ(w.DeltaText[1]->text().toStdString(), "Eab") << "the formula ignores letter case";
}

TEST_F(MunsellInputTest, SavedCustomRowsAndUnknownChoices) {
    using namespace GlobalVariables;
    PrefMunsell_RGBspace = "Custom: an old name";
    PrefMunsell_Illuminant = "Z99";
    PrefMunsell_LABin = {1, 2, 3};
    PrefMunsell_Hue = "Q";
    Munsell& w = window();
    EXPECT_EQ(w.RGBspaceList->ListIndex(), 24);
    EXPECT_EQ(w.illuminSel->Text().toStdString(), "C");
    EXPECT_EQ(PrefMunsell_LABin, (std::array<double, 3>{70.8, 0, 0}));
    EXPECT_EQ(w.LABin, (std::array<double, 3>{70.8, 0, 0})) << "the input converted under C";
    EXPECT_EQ(text(w.LabBox[0]), "70.8");
    EXPECT_EQ(text(w.LabBox[1]), ".00");
    EXPECT_EQ(text(w.LabBox[2]), ".00");
    EXPECT_EQ(w.HueMenu->Text().toStdString(), "YR");
}

}  // namespace
