// While the person types and corrects a number field, it shows exactly what
// was typed (a value past the field's most held there, plainly) and the
// values the dialog derives follow every key; the group's pattern is written
// only when the editing ends: the field left by Tab or a click, or Return.
// Corrections are made where typing leaves the caret, as a person makes them.
#include <QTest>

#include "dialog_fixture.h"
#include "field_keys.h"

using namespace CustomSpace;
using namespace CustomSpaceTest;
using TestSupport::press;

namespace {

class FieldEditingEnd : public DialogFixture {
protected:
    // Each character as its key; '\b' is BackSpace.
    static void keys(QWidget* f, const char* typed) {
        for (const char* c = typed; *c; ++c) {
            if (*c == '\b') QTest::keyClick(f, Qt::Key_Backspace);
            else typeKeys(f, QString(QLatin1Char(*c)));
        }
    }
    SpaceDefine& openSrgbCurve() {
        SpaceDefine& d = open("99999999");
        selectByName(d.gammaSel, "sRGB - IEC 61966-2-1");
        return d;
    }
};

TEST_F(FieldEditingEnd, TheFieldShowsWhatWasTypedAndItsPatternOnlyWhenLeft) {
    enum class End { Tab, Click, Return };
    const struct {
        const char* field;
        const char* keys;
        const char* shown;    // after the keys
        const char* derived;  // the field the dialog computes from it, after the keys
        const char* left;     // when the editing ends
        End end;
    } cases[] = {
        {"white x", "1.5", "1", ".00000", "1.00000", End::Tab},  // white y
        {"white x", "1.5\b.3", ".3", ".00000", ".30000", End::Click},  // the y that x 1 forced stays
        {"white x", ".31273\b\b5", ".3125", ".35849", ".31250", End::Return},
        {"R x", "0.65\b\b7", "0.7", "-.0300", ".7000", End::Tab},  // red z: 1 - .7 - .33
        {"R y", "0", "0", ".3600", ".0001", End::Click},          // a zero being typed: .0001 when left
        {"slope", "250", "200", "", "200.000000", End::Tab},
        {"slope", "250\b\b5", "25", "", "25.000000", End::Return},
        {"simple gamma", "12", "10", ".1000000", "10.00000", End::Tab},  // the exponent
        {"simple gamma", "12\b\b5", "5", ".2000000", "5.000000", End::Click},
        {"simple gamma", "0.5", "0.5", "1.000000", "1.000000", End::Return},
        {"simple gamma", "2.6\b5", "2.5", ".4000000", "2.500000", End::Tab},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + ", typed " + c.keys);
        SpaceDefine& d = open("99999999");  // red .6400 .3300, white D50
        EntryField* f = fieldNamed(d, c.field);
        EntryField* derived = f == d.illuminInfo[0]                              ? d.illuminInfo[1]
                              : f == d.primaryInfo[0] || f == d.primaryInfo[1] ? d.primaryInfo[2]
                                                                                : d.gammaSimple;
        clickAndSelectAll(f);
        keys(f, c.keys);
        EXPECT_EQ(str(f), c.shown);
        if (*c.derived) EXPECT_EQ(str(derived), c.derived);
        switch (c.end) {
            case End::Tab: press(*f, TestSupport::kTab); break;
            case End::Click: QTest::mouseClick(d.illuminInfo[0] == f ? d.primaryInfo[3] : d.illuminInfo[0], Qt::LeftButton); break;
            case End::Return: press(*f, TestSupport::kReturn); break;
        }
        EXPECT_EQ(str(f), c.left);
        d.Cancel_Action();
        settle();
    }
}

// A gamma below 0.1 resets the curve when its editing ends, not while typed.
TEST_F(FieldEditingEnd, AGammaBelowAPointOneResetsTheCurveWhenLeft) {
    SpaceDefine& d = openSrgbCurve();
    EntryField* g = fieldNamed(d, "gamma");
    clickAndSelectAll(g);
    keys(g, "0.45\b\b05");
    EXPECT_EQ(str(g), "0.05");
    EXPECT_EQ(str(d.gammaInfo[0]), ".055000") << "the curve while typed";
    press(*g, TestSupport::kTab);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(str(d.gammaInfo[i]), ".000000") << i;
}

// Leaving a field that holds the program's text (a negative slope the fit
// suggests, which no key could type) writes nothing and beeps not.
TEST_F(FieldEditingEnd, LeavingTheProgramsTextBeepsNot) {
    SpaceDefine& d = openSrgbCurve();
    const struct {
        int field;
        const char* typed;
    } curve[] = {{0, ".5"}, {1, ".45"}, {2, ".001"}};
    for (const auto& c : curve) {
        clickAndSelectAll(d.gammaInfo[c.field]);
        typeKeys(d.gammaInfo[c.field], c.typed);
        press(*d.gammaInfo[c.field], TestSupport::kTab);
    }
    ASSERT_EQ(str(d.gammaInfo[3]), "-432.9975");
    beeps() = 0;
    QTest::mouseClick(d.gammaInfo[3], Qt::LeftButton);
    press(*d.gammaInfo[3], TestSupport::kTab);
    EXPECT_EQ(str(d.gammaInfo[3]), "-432.9975");
    EXPECT_EQ(beeps(), 0);
}

}  // namespace
