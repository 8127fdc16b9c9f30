// The numeric fields as the user types, pastes and moves the focus: the key
// filter, the checks with their derived fields and the move to the custom
// rows, the slope fit and the hints.
#include <QTextEdit>

#include "dialog_fixture.h"

using namespace CustomSpace;
using CustomSpaceTest::beeps;

namespace {

class Entry : public CustomSpaceTest::DialogFixture {};

TEST_F(Entry, PrimariesFollowTheKeys) {
    {
        // While a template shows, the first change moves both popups; the
        // focus leaves the field only for that moment, and the text stays as typed.
        SpaceDefine& t = open("22NANANA");
        type(t.primaryInfo[0], "0.65");
        EXPECT_EQ(t.spaceSel->ListIndex(), 24);
        EXPECT_EQ(t.primariesSel->ListIndex(), 20);
        EXPECT_EQ(text(t.spaceName), "CustomRGB");
        EXPECT_EQ(text(t.primaryInfo[0]), "0.65");
        EXPECT_TRUE(t.primaryInfo[0]->hasFocus());
        t.Cancel_Action();
        settle();
    }
    SpaceDefine& d = open("99999999");  // the own Adobe primaries: R .6400 .3300, B x .1500
    EntryField* rx = d.primaryInfo[0];
    type(rx, "0.65");
    EXPECT_EQ(text(rx), "0.65");
    EXPECT_EQ(text(d.primaryInfo[2]), ".0200");  // 1 - .65 - .33
    EXPECT_EQ(beeps(), 0);

    // A fifth decimal, at the end or in the middle, is refused: the field shows four.
    type(rx, "0.6400");
    EXPECT_EQ(text(rx), "0.6400");
    type(rx, "7", 6);
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(text(rx), "0.6400");
    type(rx, "5", 2);
    EXPECT_EQ(text(rx), "0.6400");
    EXPECT_EQ(beeps(), 2);

    EntryField* bx = d.primaryInfo[6];
    type(bx, "-", 0);
    EXPECT_EQ(text(bx), "-.1500");
    type(bx, "-", 0);
    EXPECT_EQ(beeps(), 3);
    EXPECT_EQ(text(d.primaryInfo[8]), "1.0900");  // 1 - (-.15) - .06

    type(d.primaryInfo[1], "0");  // a zero being typed stays, for "-" or "." to follow
    EXPECT_EQ(text(d.primaryInfo[1]), "0");
    d.primaryInfo[4]->setFocus();  // red y 0 becomes .0001 when the field is left
    EXPECT_EQ(text(d.primaryInfo[1]), ".0001");
    type(d.primaryInfo[4], "0");  // green y may be 0
    EXPECT_EQ(text(d.primaryInfo[4]), "0");
    type(d.primaryInfo[4], "x", 1);
    EXPECT_EQ(beeps(), 4);
    key(d.primaryInfo[4], Qt::Key_Tab);
    EXPECT_EQ(text(d.primaryInfo[4]), ".0000");

    // Keys in a z field are the field's own: nothing is typed.
    const std::string z = text(d.primaryInfo[2]);
    d.primaryInfo[2]->setFocus();
    QTest::keyClick(d.primaryInfo[2], '5');
    EXPECT_EQ(text(d.primaryInfo[2]), z);
}

// A primary of 10 or more (or -10 or less) has no text within the length
// limit in its pattern, so the key that would make one is refused, and a
// paste of one is refused whole; the z follows the field's final text.
TEST_F(Entry, LargeValuesKeepTheirZInStep) {
    SpaceDefine& d = open("99999999");
    type(d.primaryInfo[3], "123.4567");  // the 2 and the 3 are refused
    EXPECT_EQ(text(d.primaryInfo[3]), "1.4567");
    EXPECT_EQ(beeps(), 2);
    EXPECT_EQ(text(d.primaryInfo[5]), "-1.1667");  // 1 - 1.4567 - .71
    type(d.primaryInfo[3], "-45.25");
    EXPECT_EQ(text(d.primaryInfo[3]), "-4.25");
    EXPECT_EQ(text(d.primaryInfo[5]), "4.5400");
    paste(d.primaryInfo[3], "123.4567");
    EXPECT_EQ(text(d.primaryInfo[3]), "-4.25");
    EXPECT_EQ(beeps(), 4);
    paste(d.primaryInfo[3], "-9.25");
    EXPECT_EQ(text(d.primaryInfo[3]), "-9.25");
    EXPECT_EQ(text(d.primaryInfo[5]), "9.5400");
}

TEST_F(Entry, PasteCutAndFocusLoss) {
    SpaceDefine& d = open("22NANANA");
    // A paste gives the number it says or is refused whole, with one beep:
    // digits past the four decimals are neither cut off nor rounded in.
    paste(d.primaryInfo[0], "0.1234");
    EXPECT_EQ(text(d.primaryInfo[0]), "0.1234");
    paste(d.primaryInfo[0], "0.123456");
    EXPECT_EQ(text(d.primaryInfo[0]), "0.1234");
    EXPECT_EQ(beeps(), 1);
    paste(d.primaryInfo[0], "abc");
    EXPECT_EQ(text(d.primaryInfo[0]), "0.1234");
    EXPECT_EQ(beeps(), 2);

    type(d.primaryInfo[3], "0.5");
    d.primaryInfo[3]->selectAll();
    QTest::keyClick(d.primaryInfo[3], Qt::Key_X, Qt::ControlModifier);  // cut
    EXPECT_EQ(QApplication::clipboard()->text(), "0.5");
    EXPECT_EQ(text(d.primaryInfo[3]), "");
    type(d.primaryInfo[3], "0.5");
    d.primaryInfo[4]->setFocus();  // leaving rewrites the text in the pattern
    EXPECT_EQ(text(d.primaryInfo[3]), ".5000");
    EXPECT_TRUE(d.Message->toPlainText().contains("Typical values: 0 to 1"));
    d.primaryInfo[1]->setFocus();
    EXPECT_TRUE(d.Message->toPlainText().contains("R: y=0 changed to y=0.0001"));
}

TEST_F(Entry, WhitePointStaysWithinZeroToOne) {
    SpaceDefine& d = open("22NANANA");  // D65
    type(d.illuminInfo[0], "1.5");
    EXPECT_EQ(text(d.illuminInfo[0]), "1") << "held at the most, in the pattern only when left";
    EXPECT_EQ(text(d.illuminInfo[1]), ".00000");
    EXPECT_EQ(text(d.illuminInfo[2]), ".00000");
    EXPECT_EQ(d.illuminSel->ListIndex(), 7);
    EXPECT_EQ(d.spaceSel->ListIndex(), 24);

    d.illuminSel->setListIndex(2);  // D50 again, then y 0.5 and x 0.7
    type(d.illuminInfo[1], "0.5");
    type(d.illuminInfo[0], "0.7");
    EXPECT_EQ(text(d.illuminInfo[1]), ".30000");
    EXPECT_EQ(text(d.illuminInfo[2]), ".00000");
    type(d.illuminInfo[0], "-", 0);
    EXPECT_EQ(beeps(), 1);
    type(d.illuminInfo[0], ".");  // over the whole text: the separator as typed, 0
    EXPECT_EQ(text(d.illuminInfo[0]), ".");
    EXPECT_EQ(text(d.illuminInfo[2]), ".70000");  // 1 - .3

    // The white's name keeps its ASCII letters and digits.
    d.illuminDesc[0]->setFocus();
    d.illuminDesc[0]->QLineEdit::setText("d-50 x!");
    d.illuminInfo[1]->setFocus();
    EXPECT_EQ(text(d.illuminDesc[0]), "d50x");
    d.spaceName->setFocus();
    d.spaceName->QLineEdit::setText("  my#  space ");
    d.illuminInfo[1]->setFocus();
    EXPECT_EQ(text(d.spaceName), "my  space");
}

TEST_F(Entry, DetailedCurveAndItsSlopeFit) {
    SpaceDefine& d = open("16NANANA");  // PAL / SECAM: the NTSC / PAL curve
    EXPECT_EQ(text(d.gammaInfo[3]), "4.500000");
    const int redraws = d.gammaRedraws;
    paste(d.gammaInfo[0], ".099");
    EXPECT_EQ(text(d.gammaInfo[3]), "4.513775");
    EXPECT_EQ(colour(d.gammaInfo[3]->BackgroundColor()), "#00ff00");
    EXPECT_EQ(d.gammaSel->ListIndex(), 10);
    EXPECT_EQ(d.spaceSel->ListIndex(), 24);
    EXPECT_GT(d.gammaRedraws, redraws);
    paste(d.gammaInfo[0], ".5");
    EXPECT_EQ(text(d.gammaInfo[3]), "-14.110205");
    EXPECT_EQ(colour(d.gammaInfo[3]->BackgroundColor()), "#ff0000");
    EXPECT_EQ(colour(d.gammaInfo[3]->TextColor()), "#ffffff");
    type(d.gammaInfo[3], "250");
    EXPECT_EQ(text(d.gammaInfo[3]), "200");
    EXPECT_EQ(colour(d.gammaInfo[3]->BackgroundColor()), "#ffffff");
    type(d.gammaInfo[0], "1.5");
    EXPECT_EQ(text(d.gammaInfo[0]), "1");
    type(d.gammaInfo[2], "abc0");  // the letters refused, the 0 taken
    EXPECT_EQ(text(d.gammaInfo[0]), "1.000000") << "left";
    EXPECT_EQ(text(d.gammaInfo[2]), "0");
    EXPECT_EQ(text(d.gammaInfo[3]), ".000000");  // no transition: no slope

    d.gammaSel->setListIndex(5);  // back to NTSC / PAL, then a gamma below 0.1 resets all
    paste(d.gammaInfo[1], ".05");
    EXPECT_EQ(text(d.gammaInfo[0]), ".099000") << "not before the field is left";
    d.gammaInfo[2]->setFocus();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(text(d.gammaInfo[i]), ".000000") << i;
    EXPECT_EQ(text(d.gammaSimpleInv), "1.950000");  // the simple gamma is left

    d.gammaSel->setListIndex(5);
    type(d.gammaInfo[3], "1", 8);  // a ninth character at the end of 4.500000
    EXPECT_EQ(beeps(), 4);         // and one for each typed letter
    EXPECT_EQ(text(d.gammaInfo[3]), "4.500000");
    d.gammaInfo[1]->clearFocus();
    d.gammaInfo[1]->setFocus();  // the gamma field puts the caret after its second character
    EXPECT_EQ(d.gammaInfo[1]->cursorPosition(), 2);
    EXPECT_TRUE(d.Message->toPlainText().startsWith("Typical 'gamma' values"));
}

// Typing a gamma leaves the rest of the curve alone: its first keys ("0",
// "0.") are below 0.1, whose reset applies only to a finished value, when
// the field is left.
TEST_F(Entry, TypedGammaKeepsTheCurve) {
    SpaceDefine& d = open("99999999");
    const auto curve = [&d](const char* name) {
        for (int r = 0; r < d.gammaSel->ListCount(); ++r)
            if (d.gammaSel->List(r) == QLatin1String(name)) return d.gammaSel->setListIndex(r);
        FAIL() << name;
    };
    const struct {
        const char* curve;
        const char* keys;
        const char* offset;
        const char* transition;
    } cases[] = {
        {"sRGB - IEC 61966-2-1", "0.45", ".055000", ".003131"},
        {"sRGB - IEC 61966-2-1", ".45", ".055000", ".003131"},
        {"Rec. 2020", "0.45", ".099297", ".018054"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.curve) + ", " + c.keys);
        curve(c.curve);
        ASSERT_EQ(text(d.gammaInfo[0]), c.offset);
        type(d.gammaInfo[1], c.keys);
        EXPECT_EQ(text(d.gammaInfo[0]), c.offset) << "while typed";
        key(d.gammaInfo[1], Qt::Key_Tab);
        EXPECT_EQ(text(d.gammaInfo[1]), ".450000");
        EXPECT_EQ(text(d.gammaInfo[0]), c.offset);
        EXPECT_EQ(text(d.gammaInfo[2]), c.transition);
        EXPECT_NE(text(d.gammaInfo[3]), ".000000") << "the slope fitted to the gamma";
    }
    // A finished 0.05 still resets all, as the field's hint says.
    curve("sRGB - IEC 61966-2-1");
    type(d.gammaInfo[1], "0.05");
    EXPECT_EQ(text(d.gammaInfo[0]), ".055000");
    EXPECT_EQ(text(d.gammaInfo[3]), "12.920000");
    key(d.gammaInfo[1], Qt::Key_Tab);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(text(d.gammaInfo[i]), ".000000") << i;
    EXPECT_FALSE(d.gammaInfo[1]->hasFocus()) << "the reset leaves the focus where it went";
}

TEST_F(Entry, SimpleGammaFromOneToTen) {
    SpaceDefine& d = open("99020101");
    EntryField* g = d.gammaSimpleInv;
    type(g, "1");  // the minimum as typed
    EXPECT_EQ(text(g), "1");
    EXPECT_EQ(text(d.gammaSimple), "1.000000");
    EXPECT_EQ(g->cursorPosition(), 1);
    QTest::keyClick(g, '2');
    EXPECT_EQ(text(g), "10");
    EXPECT_EQ(text(d.gammaSimple), ".1000000");
    EXPECT_EQ(g->cursorPosition(), 2) << "a value cut to its limit keeps the caret at its end";
    EXPECT_EQ(d.gammaSel->ListIndex(), 10);
    type(g, "0.5");
    EXPECT_EQ(text(g), "0.5") << "the least is written when the field is left";
    EXPECT_EQ(text(d.gammaSimple), "1.000000");
    type(g, "12");
    EXPECT_EQ(text(g), "10");
    d.gammaInfo[0]->setFocus();  // leaving at 10 leaves 10.00000
    EXPECT_EQ(text(g), "10.00000");
    type(g, "5");
    EXPECT_EQ(text(d.gammaSimple), ".2000000");
}

// Mended fault: Home and End moved nothing, so a digit typed after Home
// went in where the caret had been.
TEST_F(Entry, HomeAndEndMoveTheCaretAndShiftSelects) {
    SpaceDefine& d = open("99020101");
    EntryField* g = d.gammaSimpleInv;
    type(g, "1.8");
    key(g, Qt::Key_Home);
    EXPECT_EQ(g->cursorPosition(), 0);
    key(g, Qt::Key_End);
    EXPECT_EQ(g->cursorPosition(), int(text(g).size()));
    key(g, Qt::Key_Home);
    key(g, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(g->selectedText(), "1");
    QTest::keyClick(g, '2');
    EXPECT_EQ(text(g), "2.8");
    key(g, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(g->selectedText(), g->text().mid(1));
}

TEST_F(Entry, DecimalCommaFromTheLocale) {
    LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    SpaceDefine& d = open("99999999");
    EXPECT_EQ(text(d.primaryInfo[0]), ",6400");
    EXPECT_EQ(text(d.gammaSimpleInv), "1,800000");
    type(d.primaryInfo[3], "0.25");  // the point key enters the comma
    EXPECT_EQ(text(d.primaryInfo[3]), "0,25");
    EXPECT_EQ(text(d.primaryInfo[5]), ",0400");  // 1 - .25 - .71
}

}  // namespace
