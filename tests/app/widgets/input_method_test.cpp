// The text field and an input method's events: a preedit shown over a
// selection keeps the box as it was until a commit the box takes replaces
// it, and then the commit is one step with the typing; the input method's
// replacement of the text around the caret is done as the line edit does
// it; a commit longer than the box's limit stops where a paste stops.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

#include "app/widgets/number_rules.h"
#include "app/widgets/text_field.h"
#include "app/widgets/window_history.h"
#include "kit_support.h"
#include "support/focus_keys.h"
#include "support/input_method.h"

namespace {

using KitTest::Host;
using TestSupport::commit;
using TestSupport::preedit;

struct Box {
    QString text;
    int selStart, selLength, caret;
    bool operator==(const Box&) const = default;
};

void PrintTo(const Box& b, std::ostream* os) {
    *os << "\"" << b.text.toStdString() << "\" selection " << b.selStart << "+" << b.selLength << " caret " << b.caret;
}

Box boxOf(const TextField& t) { return {t.Text(), t.SelStart(), t.SelLength(), t.cursorPosition()}; }

// While a preedit is up the caret stands in it: the box's text and selection.
Box keptOf(const TextField& t) { return {t.Text(), t.SelStart(), t.SelLength(), -1}; }

Box boxOf(const QLineEdit& e) {
    return {e.text(), e.hasSelectedText() ? int(e.selectionStart()) : e.cursorPosition(), int(e.selectedText().size()),
            e.cursorPosition()};
}

// A box with the keys in its shown window, its text (a text field's written
// as the program writes it) and selection set.
template <class Edit>
void put(Edit& box, const QString& text, int selStart, int selLength) {
    box.setText(text);
    box.show();
    ASSERT_TRUE(TestSupport::giveKeys(box, Qt::OtherFocusReason));
    if (selLength > 0) box.setSelection(selStart, selLength);
    else box.setCursorPosition(selStart);
}

TEST(TextFieldInputMethod, APreeditOverASelectionKeepsTheBoxUntilACommitTheBoxTakes) {
    Host host;
    TextField box(&host);
    box.setGeometry(10, 10, 120, 24);
    put(box, "145", 0, 3);
    QSignalSpy change(&box, &TextField::TextChange);
    const QImage before = KitTest::grab(box);
    preedit(&box, QStringLiteral("\uFF51"));
    EXPECT_EQ(keptOf(box), (Box{"145", 0, 3, -1})) << "the text and its selection as they were";
    EXPECT_EQ(change.count(), 0);
    EXPECT_NE(KitTest::grab(box), before) << "the preedit is shown";
    preedit(&box, QStringLiteral("\uFF51\u3042"));
    EXPECT_EQ(keptOf(box), (Box{"145", 0, 3, -1}));
    commit(&box, QStringLiteral("\u304F\u3042"));
    EXPECT_EQ(boxOf(box), (Box{"\u304F\u3042", 2, 0, 2})) << "the commit typed over the selection";
    EXPECT_EQ(change.count(), 2) << "one change per character, as typed";
    box.undo();
    EXPECT_EQ(boxOf(box), (Box{"145", 0, 3, 3})) << "the selection's replacement undone whole";

    // A number box refuses a letter over a selection: the preedit's end leaves it as it was.
    box.setEntryRules(NumberRules::wholeNumbers(0, 255));
    put(box, "145", 0, 3);
    change.clear();
    preedit(&box, QStringLiteral("q"));
    commit(&box, QStringLiteral("q"));
    EXPECT_EQ(boxOf(box), (Box{"145", 0, 3, 3}));
    EXPECT_EQ(change.count(), 0);
    preedit(&box, QStringLiteral("\u00B4"));
    preedit(&box, QString());  // Escape
    EXPECT_EQ(boxOf(box), (Box{"145", 0, 3, 3}));
    preedit(&box, QStringLiteral("\uFF16\uFF17"));
    commit(&box, QStringLiteral("\uFF16\uFF17"));
    EXPECT_EQ(boxOf(box), (Box{"145", 0, 3, 3})) << "full-width digits refused whole";
    EXPECT_EQ(change.count(), 0);
}

// The ways a preedit ends other than by the input method: each leaves the
// box as the same act does without a preedit.
TEST(TextFieldInputMethod, AKeyAClickOrAWriteDuringAPreeditActsOnTheBoxAsItWas) {
    Host host;
    TextField box(&host), plain(&host);
    for (TextField* t : {&box, &plain}) t->setGeometry(10, t == &box ? 10 : 40, 120, 24);
    const std::function<void(TextField&)> acts[] = {
        [](TextField& t) { QTest::keyClick(&t, Qt::Key_Backspace); },
        [](TextField& t) { QTest::keyClick(&t, Qt::Key_Left, Qt::ShiftModifier); },
        [](TextField& t) { QTest::mouseClick(&t, Qt::LeftButton, {}, QPoint(4, t.height() / 2)); },
        [](TextField& t) { t.setText("7"); },
    };
    int n = 0;
    for (const auto& act : acts) {
        SCOPED_TRACE(n++);
        put(plain, "Keep me", 5, 2);
        act(plain);
        const Box acted = boxOf(plain);
        QTest::sendKeyEvent(QTest::Click, &plain, Qt::Key(0), QStringLiteral("\u00E9"), Qt::NoModifier);
        const Box typed = boxOf(plain);
        put(box, "Keep me", 5, 2);
        preedit(&box, QStringLiteral("\u00B4"));
        act(box);
        EXPECT_EQ(boxOf(box), acted);
        commit(&box, QStringLiteral("\u00E9"));
        EXPECT_EQ(boxOf(box), typed) << "a later commit typed where the box stands";
    }
}

// An empty commit with a replacement range (an input method's "delete
// surrounding text"), or a commit replacing text around the caret, with or
// without a selection: what a plain line edit does with the same event.
TEST(TextFieldInputMethod, TheInputMethodsReplacementAroundTheCaretIsTheLineEdits) {
    struct Case {
        int selStart, selLength;  // selLength 0: the caret at selStart
        const char* committed;
        int start, length;
    };
    const Case cases[] = {
        {4, 0, "", -2, 2}, {4, 0, "", -3, 1}, {2, 0, "", 1, 2}, {1, 0, "", -3, 2}, {3, 0, "X", -1, 1},
        {1, 2, "X", -1, 1}, {2, 2, "", 0, 1}, {2, 2, "", 1, 1}, {1, 4, "", -1, 1}, {5, 0, "YZ", -5, 3},
    };
    Host host;
    TextField box(&host);
    QLineEdit line(&host);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.selStart) + "+" + std::to_string(c.selLength) + " \"" + c.committed + "\" " +
                     std::to_string(c.start) + "," + std::to_string(c.length));
        const auto replace = [&c](auto& e) {
            put(e, "abcdef", c.selStart, c.selLength);
            QInputMethodEvent event;
            event.setCommitString(QString::fromUtf8(c.committed), c.start, c.length);
            QApplication::sendEvent(&e, &event);
            return boxOf(e);
        };
        EXPECT_EQ(replace(box), replace(line));
    }

    // A deletion that the box's limits refuse is refused whole, commit and all.
    box.setEntryRules(NumberRules::wholeNumbers(0, 255));
    for (const char* committed : {"", "1"}) {
        put(box, "99.9", 3, 0);
        QInputMethodEvent joins;
        joins.setCommitString(QString::fromLatin1(committed), -1, 1);  // "999": past 255 whatever follows
        QApplication::sendEvent(&box, &joins);
        EXPECT_EQ(boxOf(box), (Box{"99.9", 3, 0, 3})) << committed;
    }
    // A commit that the box refuses after the deletion leaves the deleted text too.
    put(box, "12", 2, 0);
    QInputMethodEvent refused;
    refused.setCommitString(QStringLiteral("q"), -1, 1);
    QApplication::sendEvent(&box, &refused);
    EXPECT_EQ(boxOf(box), (Box{"12", 2, 0, 2}));
}

// A commit stops before the first character that does not fit the length
// whole, as a paste does: none after it is typed.
TEST(TextFieldInputMethod, ACommitLongerThanTheLimitStopsAtTheFirstCharacterThatDoesNotFit) {
    Host host;
    TextField box(&host), pasted(&host);
    const QString text = QStringLiteral("d\U0001F600e");  // the emoji takes two places
    for (TextField* t : {&box, &pasted}) {
        t->setLimitText(5);
        put(*t, "abc", 3, 0);
    }
    commit(&box, text);
    QApplication::clipboard()->setText(text);
    pasted.paste();
    EXPECT_EQ(box.Text(), "abcd");
    EXPECT_EQ(pasted.Text(), "abcd");
}

}  // namespace
