// What a deletion leaves in the dialog's number fields, and what an undo
// gives back of the fields that the undone edit's check wrote: through real
// keys, as the person edits.
#include <QTest>

#include "dialog_fixture.h"
#include "field_keys.h"

using namespace CustomSpace;
using namespace CustomSpaceTest;
using TestSupport::press;

namespace {

class FieldDeletion : public DialogFixture {
protected:
    static void key(QWidget* f, Qt::Key k) { QTest::keyClick(f, k); }
    // A click in the field, End, BackSpace and a digit.
    static void replaceLastDigit(EntryField* f, QChar digit) {
        QTest::mouseClick(f, Qt::LeftButton);
        key(f, Qt::Key_End);
        key(f, Qt::Key_Backspace);
        EXPECT_EQ(f->cursorPosition(), f->text().size()) << "the caret stays where the deletion was";
        typeKeys(f, QString(digit));
    }
    static std::vector<std::string> texts(const SpaceDefine& d) {
        std::vector<std::string> all;
        for (const QLineEdit* f : d.findChildren<QLineEdit*>()) all.push_back(str(f));
        return all;
    }
    // The whole text replaced by typing, then Tab.
    static void enter(EntryField* f, const char* typed) {
        clickAndSelectAll(f);
        typeKeys(f, QString::fromLatin1(typed));
        press(*f, TestSupport::kTab);
    }
    SpaceDefine& openSrgbCurve() {
        SpaceDefine& d = open("99999999");
        selectByName(d.gammaSel, "sRGB - IEC 61966-2-1");
        return d;
    }
    // The row of the first simple curve.
    static int simpleRow(const SpaceDefine& d) {
        int row = 0;
        while (row < kCustomGammaRow && d.tables.gammaParam[std::size_t(row)][0] != 0) ++row;
        return row;
    }
};

// End, BackSpace and a digit replace the last digit in every field of the
// four groups: no "0" comes in front, and no other field is forced.
TEST_F(FieldDeletion, BackSpaceAndADigitReplaceTheLastDigitInEveryField) {
    SpaceDefine& d = openSrgbCurve();
    std::vector<EntryField*> fields{d.illuminInfo[0], d.illuminInfo[1]};
    for (int i : {0, 1, 3, 4, 6, 7}) fields.push_back(d.primaryInfo[std::size_t(i)]);
    for (EntryField* f : d.gammaInfo) fields.push_back(f);
    for (EntryField* f : fields) {
        SCOPED_TRACE(f->objectName().toStdString() + "(" + std::to_string(f->index()) + ") " + str(f));
        const std::string before = str(f);
        ASSERT_FALSE(before.empty());
        const char last = before.back();
        const QChar digit = last == '1' ? QChar('2') : QChar('1');
        replaceLastDigit(f, digit);
        EXPECT_EQ(str(f), before.substr(0, before.size() - 1) + char(digit.unicode()));
        press(*f, TestSupport::kTab);
    }
    // The white point's other coordinate keeps its value: .31271 with y .32900 is no forced y.
    EXPECT_NE(str(d.illuminInfo[1]), ".00000");
}

// The simple gamma: what a deletion leaves stays as it stands, a digit typed
// after it is taken, and the minimum is applied when the field is left; a
// text the field keeps is one its own check keeps.
TEST_F(FieldDeletion, TheSimpleGammaKeepsWhatADeletionLeaves) {
    SpaceDefine& d = open("99999999");
    CustomSpace::selectRow(d.gammaSel, simpleRow(d));
    EntryField* g = d.gammaSimpleInv;
    clickAndSelectAll(g);
    typeKeys(g, "2.6");
    ASSERT_EQ(str(g), "2.6");
    for (int i = 0; i < 3; ++i) key(g, Qt::Key_Backspace);
    EXPECT_EQ(str(g), "") << "no minimum is written while the person edits";
    typeKeys(g, "4");
    EXPECT_EQ(str(g), "4");
    press(*g, TestSupport::kTab);
    EXPECT_EQ(str(g), "4.000000");
    EXPECT_EQ(str(d.gammaSimple), ".2500000");

    clickAndSelectAll(g);
    key(g, Qt::Key_Backspace);
    press(*g, TestSupport::kTab);
    EXPECT_EQ(str(g), "1.000000") << "the minimum, when the field is left";

    clickAndSelectAll(g);
    typeKeys(g, "1");
    press(*g, TestSupport::kTab);
    QTest::mouseClick(g, Qt::LeftButton);
    key(g, Qt::Key_Home);
    key(g, Qt::Key_Right);
    typeKeys(g, "0");
    EXPECT_EQ(str(g), "10.00000") << "10 within the field's 8 characters, as typing it gives";
    EXPECT_LE(g->text().size(), 8);
}

// A deletion that would join digits past a field's largest value is refused.
TEST_F(FieldDeletion, ADeletionPastTheLargestValueIsRefused) {
    SpaceDefine& d = openSrgbCurve();
    EntryField* x = d.illuminInfo[0];
    const std::string before = str(x);
    QTest::mouseClick(x, Qt::LeftButton);
    key(x, Qt::Key_Home);
    key(x, Qt::Key_Delete);  // the separator of ".31270"
    EXPECT_EQ(str(x), before);
    EntryField* slope = d.gammaInfo[3];
    const std::string slopeBefore = str(slope);  // 12.920000
    QTest::mouseClick(slope, Qt::LeftButton);
    key(slope, Qt::Key_Home);
    key(slope, Qt::Key_Right);
    key(slope, Qt::Key_Right);
    key(slope, Qt::Key_Delete);
    EXPECT_EQ(str(slope), slopeBefore) << "1292 is past 200";
}

// Ctrl+BackSpace and Ctrl+Delete remove the word they remove, as BackSpace
// does: what they leave stays as it stands, a digit typed after it is
// taken, and one that joins digits past a field's largest value is refused.
TEST_F(FieldDeletion, WordDeletionsAreDeletions) {
    SpaceDefine& d = open("99999999");
    EntryField *x = d.illuminInfo[0], *y = d.illuminInfo[1];
    enter(x, ".31273");
    const std::string yBefore = str(y);
    QTest::mouseClick(x, Qt::LeftButton);
    key(x, Qt::Key_Home);
    QTest::keyClick(x, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(str(x), ".31273") << "31273 is past 1";
    EXPECT_EQ(str(y), yBefore);

    // Entered, End, Ctrl+BackSpace, a digit, Tab.
    const struct {
        const char *where, *entered, *shown, *left, *digit, *typed, *finished;
    } cases[] = {
        {"red x", ".68", ".6800", ".", "7", ".7", ".7000"},
        {"simple gamma", "2.6", "2.600000", "2.", "5", "2.5", "2.500000"},
    };
    CustomSpace::selectRow(d.gammaSel, simpleRow(d));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        EntryField* f = c.where[0] == 'r' ? d.primaryInfo[0] : d.gammaSimpleInv;
        enter(f, c.entered);
        ASSERT_EQ(str(f), c.shown);
        QTest::mouseClick(f, Qt::LeftButton);
        key(f, Qt::Key_End);
        QTest::keyClick(f, Qt::Key_Backspace, Qt::ControlModifier);
        EXPECT_EQ(str(f), c.left);
        typeKeys(f, c.digit);
        EXPECT_EQ(str(f), c.typed);
        press(*f, TestSupport::kTab);
        EXPECT_EQ(str(f), c.finished);
    }
}

// The same where typing leaves the caret, without End: the word goes, the
// digits typed after it are taken one by one, and the fields the dialog
// derives follow each key.
TEST_F(FieldDeletion, WordDeletionsWhereTypingLeavesTheCaret) {
    SpaceDefine& d = open("99999999");  // red .6400 .3300
    CustomSpace::selectRow(d.gammaSel, simpleRow(d));
    const struct {
        const char *where, *typed, *left, *digits, *shown, *derived, *finished;
    } cases[] = {
        {"white x", ".31273", ".", "3456", ".3456", ".29591", ".34560"},  // white z: 1 - .3456 - .35849
        {"simple gamma", "2.600000", "2.", "55", "2.55", ".3921569", "2.550000"},
        {"red x", ".6800", ".", "75", ".75", "-.0800", ".7500"},  // red z
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const char w = c.where[0];
        EntryField* f = w == 'w' ? d.illuminInfo[0] : w == 's' ? d.gammaSimpleInv : d.primaryInfo[0];
        EntryField* derived = w == 'w' ? d.illuminInfo[2] : w == 's' ? d.gammaSimple : d.primaryInfo[2];
        clickAndSelectAll(f);
        typeKeys(f, c.typed);
        ASSERT_EQ(str(f), c.typed);
        QTest::keyClick(f, Qt::Key_Backspace, Qt::ControlModifier);
        EXPECT_EQ(str(f), c.left);
        typeKeys(f, c.digits);
        EXPECT_EQ(str(f), c.shown);
        EXPECT_EQ(str(derived), c.derived);
        press(*f, TestSupport::kTab);
        EXPECT_EQ(str(f), c.finished);
    }
    // At the front, Ctrl+Delete would join the digits past 1: refused, y as it was.
    EntryField *x = d.illuminInfo[0], *y = d.illuminInfo[1];
    clickAndSelectAll(x);
    typeKeys(x, ".31273");
    const std::string yBefore = str(y);
    key(x, Qt::Key_Home);
    beeps() = 0;
    QTest::keyClick(x, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(str(x), ".31273");
    EXPECT_EQ(str(y), yBefore);
    EXPECT_EQ(beeps(), 1);
}

// A deletion takes no length rewrite: "200.000000" without its "2" stays
// "00.000000" until the field is left (found by the edit walk).
TEST_F(FieldDeletion, ADeletionTakesNoLengthRewrite) {
    SpaceDefine& d = openSrgbCurve();
    EntryField* slope = d.gammaInfo[3];
    enter(slope, "200");
    ASSERT_EQ(str(slope), "200.000000");
    QTest::mouseClick(slope, Qt::LeftButton);
    key(slope, Qt::Key_Home);
    key(slope, Qt::Key_Delete);
    EXPECT_EQ(str(slope), "00.000000");
    press(*slope, TestSupport::kTab);
    EXPECT_EQ(str(slope), ".000000");
}

// Undo gives back every field that the undone edit's check wrote, and redo
// writes them again: a y that forces x.
TEST_F(FieldDeletion, UndoGivesBackTheWhiteThatATypedYForced) {
    SpaceDefine& d = open("99999999");
    EntryField *x = d.illuminInfo[0], *y = d.illuminInfo[1];
    enter(x, ".34567");
    enter(y, ".35849");
    const std::vector<std::string> before = texts(d);
    clickAndSelectAll(y);
    typeKeys(y, ".9");
    EXPECT_EQ(str(x), ".10000");
    const std::vector<std::string> after = texts(d);
    press(*y, kUndo);
    EXPECT_EQ(str(y), ".35849");
    EXPECT_EQ(str(x), ".34567");
    EXPECT_EQ(texts(d), before) << "z and every other field as they stood";
    press(*y, kRedo);
    EXPECT_EQ(texts(d), after);
}

// One history for the dialog: edits in other fields come between, and
// Ctrl+Z from any field undoes them in order, back to the start, every field
// as it stood; Ctrl+Shift+Z goes forth again to the end.
TEST_F(FieldDeletion, OneHistoryForTheDialogInOrderFromAnyField) {
    SpaceDefine& d = open("99999999");
    EntryField *x = d.illuminInfo[0], *y = d.illuminInfo[1], *red = d.primaryInfo[0], *slope = d.gammaInfo[3];
    enter(x, ".34567");
    enter(y, ".35849");
    const std::vector<std::string> start = texts(d);
    clickAndSelectAll(y);
    typeKeys(y, ".9");
    ASSERT_EQ(str(x), ".10000");
    press(*y, TestSupport::kTab);
    const std::vector<std::string> afterY = texts(d);
    enter(red, ".65");
    enter(slope, "13");
    const std::vector<std::string> end = texts(d);
    QTest::mouseClick(red, Qt::LeftButton);
    press(*red, kUndo);  // the slope
    press(*red, kUndo);  // red x
    EXPECT_EQ(texts(d), afterY);
    press(*red, kUndo);  // y, from another field
    EXPECT_EQ(str(y), ".35849");
    EXPECT_EQ(str(x), ".34567") << "the x that y forced comes back";
    EXPECT_EQ(texts(d), start);
    press(*red, kRedo);
    EXPECT_EQ(texts(d), afterY);
    press(*red, kRedo);
    press(*red, kRedo);
    EXPECT_EQ(texts(d), end);
    EXPECT_EQ(str(slope), "13.000000") << "the typed slope";
}

// A gamma below 0.1 resets the curve when it is left; undo gives the curve back.
TEST_F(FieldDeletion, UndoGivesBackTheCurveThatALeftGammaReset) {
    SpaceDefine& d = openSrgbCurve();
    const std::vector<std::string> before = texts(d);
    EntryField* g = d.gammaInfo[1];
    enter(g, "0");
    EXPECT_EQ(str(d.gammaInfo[0]), ".000000");
    EXPECT_EQ(str(d.gammaInfo[3]), ".000000");
    QTest::mouseClick(g, Qt::LeftButton);
    press(*g, kUndo);
    EXPECT_EQ(str(g), ".416667");
    EXPECT_EQ(texts(d), before) << "offset, transition and slope back";
}

// A typed slope that a later offset refits comes back with the offset's undo.
TEST_F(FieldDeletion, UndoGivesBackATypedSlopeThatAnOffsetRefitted) {
    SpaceDefine& d = openSrgbCurve();
    EntryField *offset = d.gammaInfo[0], *slope = d.gammaInfo[3];
    enter(slope, "13");
    ASSERT_EQ(str(slope), "13.000000");
    enter(offset, ".06");
    ASSERT_NE(str(slope), "13.000000");
    QTest::mouseClick(offset, Qt::LeftButton);
    press(*offset, kUndo);
    EXPECT_EQ(str(offset), ".055000");
    EXPECT_EQ(str(slope), "13.000000") << "the typed slope, not a new fit";
}

// A suggested (red) slope comes back after an edit of it is undone.
TEST_F(FieldDeletion, UndoGivesBackASuggestedSlope) {
    SpaceDefine& d = openSrgbCurve();
    EntryField *g = d.gammaInfo[1], *slope = d.gammaInfo[3];
    clickAndSelectAll(g);
    typeKeys(g, "1");
    const std::string suggested = str(slope);
    ASSERT_EQ(suggested.substr(0, 1), "-");
    const QColor red = slope->BackgroundColor();
    QTest::mouseClick(slope, Qt::LeftButton);
    key(slope, Qt::Key_End);
    key(slope, Qt::Key_Backspace);  // the slope's text is full: a deletion edits it
    ASSERT_NE(str(slope), suggested);
    press(*slope, kUndo);
    EXPECT_EQ(str(slope), suggested);
    EXPECT_EQ(slope->BackgroundColor(), red) << "with the suggestion's look";
}

}  // namespace
