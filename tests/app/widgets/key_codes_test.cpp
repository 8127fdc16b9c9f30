// Keys by the key: the shared key texts of key events, the text field's and
// the list editor's key handlers fed from them (a shortcut's control
// character never stands for Return, Enter or Home), pastes typed key by
// key, and undo and redo in a box that rewrites its text while checking it,
// with the Edit menu's Undo and Clear, and in a list's cell editor.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <algorithm>

#include "app/menu_bar.h"
#include "app/widgets/list_box.h"
#include "app/widgets/text_field.h"
#include "kit_support.h"
#include "platform/key_codes.h"
#include "support/desktop_keys.h"
#include "support/paste_work.h"

namespace {

using KitTest::Host;

QString keyOf(int key, Qt::KeyboardModifiers mods, const QString& text) {
    QKeyEvent e(QEvent::KeyPress, key, mods, text);
    return Keys::text(e);
}

TEST(KeyCodes, KeysAreKnownByTheKeyNotByAControlCharacter) {
    const struct {
        int key;
        Qt::KeyboardModifiers mods;
        QString text, want;
    } cases[] = {
        {Qt::Key_Return, Qt::NoModifier, "\r", QString(QChar(13))},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", QString(QChar(3))},
        {Qt::Key_C, Qt::ControlModifier, QString(QChar(3)), ""},  // the desktop's text of Ctrl+C is code 3
        {Qt::Key_A, Qt::ControlModifier, QString(QChar(1)), ""},
        {Qt::Key_V, Qt::ControlModifier, QString(QChar(22)), ""},
        {Qt::Key_X, Qt::ControlModifier, QString(QChar(24)), ""},
        {Qt::Key_Z, Qt::ControlModifier, QString(QChar(26)), ""},
        {Qt::Key_M, Qt::ControlModifier, QString(QChar(13)), ""},  // Ctrl+M: no Return
        {Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(18)), ""},
        {Qt::Key_5, Qt::AltModifier, "5", ""},
        {Qt::Key_Tab, Qt::NoModifier, "\t", QString(QChar(9))},
        {Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)), QString(QChar(27))},
        {Qt::Key_Left, Qt::NoModifier, "", QString(QChar(28))},
        {Qt::Key_Down, Qt::ShiftModifier, "", QString(QChar(31))},
        {Qt::Key_Home, Qt::NoModifier, "", QString(QChar(1))},
        {Qt::Key_Backspace, Qt::NoModifier, "\b", QString(QChar(8))},
        {Qt::Key_Delete, Qt::NoModifier, QString(QChar(127)), QString(QChar(127))},
        {Qt::Key_A, Qt::NoModifier, "a", "a"},
        {Qt::Key_A, Qt::ShiftModifier, "A", "A"},
        {Qt::Key_5, Qt::KeypadModifier, "5", "5"},
        {Qt::Key_Shift, Qt::ShiftModifier, "", ""},
        {Qt::Key_F5, Qt::NoModifier, "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(keyOf(c.key, c.mods, c.text), c.want) << c.key << " " << c.mods.toInt();
    EXPECT_TRUE(Keys::isReturnOrEnter(QString(QChar(13))));
    EXPECT_TRUE(Keys::isReturnOrEnter(QString(QChar(3))));
    EXPECT_FALSE(Keys::isReturnOrEnter(QStringLiteral("3")));
    EXPECT_EQ(Keys::typedKeys(QStringLiteral("1\t2\n\u00E9")), (QStringList{"1", "2", QString(QChar(0xE9))}));
    EXPECT_EQ(Keys::typedKeys(QString::fromUtf8("a\xF0\x9F\x99\x82")).size(), 2) << "one key beyond the basic plane";
}

// Every character that typing keeps is a typed key, the invisible ones too
// (they were dropped from a paste): the zero-width non-joiner and joiner,
// the direction marks, a character of private use; a base and its combining
// marks, or an emoji joined to another, are one whole key.
TEST(KeyCodes, TypedKeysAreWholeCharactersThatTypingKeeps) {
    EXPECT_EQ(Keys::typedKeys(QStringLiteral("a\u200Cb\u200F\uE000")),
              (QStringList{"a\u200C", "b", "\u200F", "\uE000"}));
    EXPECT_EQ(Keys::typedKeys(QStringLiteral("e\u0301x")), (QStringList{"e\u0301", "x"}));
    EXPECT_EQ(Keys::typedKeys(QStringLiteral("\U0001F468\u200D\U0001F469!")),
              (QStringList{"\U0001F468\u200D\U0001F469", "!"}));
    EXPECT_EQ(Keys::typedKeys(QStringLiteral("\u0007\u0085\u001B")), QStringList{}) << "control characters";
    for (const QString& t : {QStringLiteral("\u200D"), QStringLiteral("\u200F"), QStringLiteral("\U0001F600")})
        EXPECT_EQ(keyOf(Qt::Key_unknown, Qt::NoModifier, t), t) << "a character the desktop knows by no key";
    EXPECT_EQ(keyOf(Qt::Key_unknown, Qt::NoModifier, ""), "");
    EXPECT_EQ(Keys::wholeCharacters(QStringLiteral("ab\U0001F600"), 3), "ab");
    EXPECT_EQ(Keys::wholeCharacters(QStringLiteral("abe\u0301"), 3), "ab");
    EXPECT_EQ(Keys::wholeCharacters(QStringLiteral("abc"), 3), "abc");
}

// A box with a three-character limit whose check keeps digits only, as the R'G'B' boxes do.
struct DigitBox : TextField {
    explicit DigitBox(QWidget* parent) : TextField(parent) {
        setLimitText(3);
        connect(this, &TextField::TextChange, this, [this] {
            QString digits;
            for (QChar c : text())
                if (c.isDigit()) digits += c;
            setText(digits);
        });
    }
};

TEST(KeyCodes, TextFieldKeyDownSeesKeysAndTheBoxKeepsItsShortcuts) {
    Host host;
    TextField t(&host);
    t.show();
    QStringList seen;
    t.KeyDown = [&](const QString& key) {
        seen << key;
        return false;
    };
    QTest::keyClicks(&t, "12");
    TestSupport::ctrlKey(&t, Qt::Key_A);
    EXPECT_EQ(t.selectedText(), "12") << "Ctrl+A selects all";
    TestSupport::ctrlKey(&t, Qt::Key_C);
    EXPECT_EQ(QApplication::clipboard()->text(), "12");
    TestSupport::ctrlKey(&t, Qt::Key_X);
    EXPECT_EQ(t.text(), "");
    TestSupport::ctrlKey(&t, Qt::Key_Z);
    EXPECT_EQ(t.text(), "12") << "Ctrl+Z undoes the cut";
    QTest::keyClick(&t, Qt::Key_Return);
    QTest::keyClick(&t, Qt::Key_Enter, Qt::KeypadModifier);
    // The cut deletes its selection as the Delete key does; no shortcut gives its control character.
    EXPECT_EQ(seen, (QStringList{"1", "2", QString(QChar(127)), QString(QChar(13)), QString(QChar(3))}));
}

TEST(KeyCodes, APasteIsTypedKeyByKey) {
    Host host;
    DigitBox typed(&host), pasted(&host), menu(&host);
    for (const char* text : {"0.25", "12.34", "7a9", "1\n2"}) {
        SCOPED_TRACE(text);
        for (TextField* t : {static_cast<TextField*>(&typed), static_cast<TextField*>(&pasted),
                             static_cast<TextField*>(&menu)})
            t->setText("9");
        typed.selectAll();
        QTest::keyClicks(&typed, QString::fromLatin1(text).remove('\n'));
        QApplication::clipboard()->setText(QString::fromLatin1(text));
        pasted.selectAll();
        TestSupport::ctrlKey(&pasted, Qt::Key_V);
        menu.selectAll();
        QMetaObject::invokeMethod(&menu, "paste");  // as the Edit menu calls it
        EXPECT_EQ(pasted.text(), typed.text());
        EXPECT_EQ(menu.text(), typed.text());
    }
    EXPECT_EQ(typed.text(), "12");
    pasted.setReadOnly(true);
    TestSupport::ctrlKey(&pasted, Qt::Key_V);
    EXPECT_EQ(pasted.text(), "12") << "a read-only box takes no paste";
}

// A paste of 10,000 characters gives what typing them gives, at once: the
// refusing box runs its check a few times, not for every refused key (which
// may recompute a whole window), and a box that takes every key shows the
// text without laying it out after each one (that took seconds), its
// KeyDown hearing each kind of key once.
TEST(KeyCodes, ALongPasteIsTypedAtOnce) {
    Host host;
    DigitBox typed(&host), pasted(&host);
    int checks = 0;
    QObject::connect(&pasted, &TextField::TextChange, &pasted, [&checks] { ++checks; });
    QString mixed;
    for (int k = 0; k < 10000; ++k) mixed += k % 5 == 4 ? QChar(u'0' + k % 10) : QChar(u'a' + k % 26);
    for (const QString& text : {QString(10000, 'x'), mixed}) {
        SCOPED_TRACE(text.left(8).toStdString());
        typed.setText("9");
        pasted.setText("9");
        typed.selectAll();
        QTest::keyClicks(&typed, text);
        QApplication::clipboard()->setText(text);
        pasted.selectAll();
        checks = 0;
        TestSupport::ctrlKey(&pasted, Qt::Key_V);
        EXPECT_EQ(pasted.text(), typed.text());
        EXPECT_LE(checks, 100) << "refused keys are not typed again and again";
    }
    EXPECT_EQ(pasted.text(), "494");

    TextField name(&host);
    QApplication::clipboard()->setText(mixed);
    {
        const TestSupport::PasteWork work(name);
        TestSupport::ctrlKey(&name, Qt::Key_V);
        EXPECT_LE(work.shownLayouts(), 1) << "10,000 characters laid out shown once";
        EXPECT_EQ(work.keyPasses(), 28) << "each kind of key heard once: 26 letters and 2 digits";
    }
    EXPECT_EQ(name.text(), mixed);
    EXPECT_EQ(name.echoMode(), QLineEdit::Normal);
    TestSupport::ctrlKey(&name, Qt::Key_Z);
    EXPECT_EQ(name.text(), "") << "the paste is one step";
}

// The field shown with the keys, in its active window.
void giveKeys(QWidget& host, TextField& t) {
    t.show();
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    t.setFocus();
}

// The box tells its focus handlers whether the person entered or left it:
// Tab, Backtab, a click and a new window's first focus enter it; a menu, a
// popup or another window takes the focus and gives it back without the
// person leaving; a focus that code gives is no entry.
TEST(KeyCodes, ABoxTellsWhetherThePersonEnteredOrLeftIt) {
    Host host;
    TextField a(&host), b(&host);
    a.move(0, 0);
    b.move(0, 40);
    QStringList seen;
    for (TextField* t : {&a, &b}) {
        const QString name = t == &a ? "a" : "b";
        QObject::connect(t, &TextField::GotFocus, t, [&seen, t, name] {
            seen << name + (t->personEntered() ? " entered" : " back");
        });
        QObject::connect(t, &TextField::LostFocus, t, [&seen, t, name] {
            seen << name + (t->personLeft() ? " left" : " away");
        });
    }
    a.show();
    b.show();
    ASSERT_NO_FATAL_FAILURE(giveKeys(host, a));
    seen.clear();
    QTest::keyClick(&a, Qt::Key_Tab);
    QTest::keyClick(&b, Qt::Key_Backtab);
    QTest::mouseClick(&b, Qt::LeftButton, {}, b.rect().center());
    EXPECT_EQ(seen, (QStringList{"a left", "b entered", "b left", "a entered", "a left", "b entered"}));

    seen.clear();
    QMenu menu;
    menu.addAction(QStringLiteral("x"));
    menu.popup(host.mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(menu.isVisible());
    menu.close();
    EXPECT_EQ(seen, (QStringList{"b away", "b back"})) << "a popup";

    seen.clear();
    Host other;
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    EXPECT_EQ(seen, (QStringList{"b away", "b back"})) << "another window";

    seen.clear();
    a.setFocus();
    EXPECT_EQ(seen, (QStringList{"b left", "a back"})) << "a focus given by code";

    Host fresh;
    TextField first(&fresh);
    bool entered = false;
    QObject::connect(&first, &TextField::GotFocus, &first, [&] { entered = first.personEntered(); });
    first.show();
    fresh.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fresh));
    ASSERT_TRUE(first.hasFocus());
    EXPECT_TRUE(entered) << "a new window's first focus";
}

// A list of one row whose third column is an editable name, as the CRI list's.
ListBox& nameList(QWidget& host) {
    auto* list = new ListBox(3, &host);
    list->setGeometry(0, 0, 185, 120);
    list->setColumnType(2, ListBox::TypeEditable);
    list->AddRow({"", "1", "Ambient-1"});
    list->show();
    host.activateWindow();
    return *list;
}

TEST(KeyCodes, ListEditorKeepsItsShortcutsAndTypesAPaste) {
    Host host;
    ListBox& list = nameList(host);
    QStringList seen;
    list.CellKeyDown = [&](int, int, const QString& key) {
        seen << key;
        return key == "/";  // refused, as the CRI names refuse it
    };
    list.EditCell(0, 2);
    ASSERT_TRUE(list.isEditing());
    QLineEdit* e = list.activeEditor();
    TestSupport::ctrlKey(e, Qt::Key_C);
    EXPECT_TRUE(list.isEditing()) << "Ctrl+C is no Enter";
    EXPECT_EQ(QApplication::clipboard()->text(), "Ambient-1");
    QApplication::clipboard()->setText("a/b");
    TestSupport::ctrlKey(e, Qt::Key_V);
    EXPECT_EQ(e->text(), "ab");
    EXPECT_EQ(seen, (QStringList{"a", "/", "b"}));
    QTest::keyClick(e, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(seen.back(), QString(QChar(3)));
}

// A box that rounds what is typed to two decimals rewrites its text on each
// keystroke, which clears the framework's own history: Ctrl+Z still steps
// back through the person's edits, as in any text box.
TEST(KeyCodes, UndoAndRedoStepThroughEditsOfABoxThatRewritesItsText) {
    Host host;
    TextField t(&host);
    t.show();
    t.setFocus();
    QObject::connect(&t, &TextField::TextChange, &t, [&t] {
        const QString typed = t.text();
        const qsizetype dot = typed.indexOf('.');
        QString shown = typed;
        if (typed.isEmpty()) shown = QStringLiteral("0.00");
        else if (dot >= 0 && typed.size() - dot > 3) shown = QString::number(typed.toDouble(), 'f', 2);
        if (shown != typed) {
            t.setText(shown);
            t.setCursorPosition(int(shown.size()));
        }
    });
    const auto undo = [&] { TestSupport::ctrlKey(&t, Qt::Key_Z); };
    const QKeySequence redoKeys = QKeySequence::keyBindings(QKeySequence::Redo).value(0);
    ASSERT_FALSE(redoKeys.isEmpty());
    const auto redo = [&] {
        const QKeyCombination k = redoKeys[0];
        TestSupport::press(t, {k.key(), k.keyboardModifiers(), QString(QChar(k.key() - Qt::Key_A + 1)), "redo"});
    };

    t.setText("1.50");
    QTest::keyClick(&t, Qt::Key_End);
    QTest::keyClicks(&t, "7");
    ASSERT_EQ(t.text(), "1.51") << "the box rounds the third decimal";
    undo();
    EXPECT_EQ(t.text(), "1.50");
    redo();
    EXPECT_EQ(t.text(), "1.51");

    t.selectAll();
    QTest::keyClicks(&t, "2.25");
    EXPECT_EQ(t.text(), "2.25");
    t.selectAll();
    TestSupport::ctrlKey(&t, Qt::Key_X);
    EXPECT_EQ(QApplication::clipboard()->text(), "2.25");
    EXPECT_EQ(t.text(), "0.00");
    undo();
    EXPECT_EQ(t.text(), "2.25") << "the cut is undone";
    undo();
    EXPECT_EQ(t.text(), "1.51") << "the typed run is one step";
    undo();
    EXPECT_EQ(t.text(), "1.50");
    undo();
    EXPECT_EQ(t.text(), "1.50") << "nothing before the code's write";

    // The Edit menu's command reaches the box by its slot's name.
    QTest::keyClicks(&t, "9");
    QMetaObject::invokeMethod(&t, "undo");
    EXPECT_EQ(t.text(), "1.50");

    // A write from code starts the history anew; a read-only box keeps its text.
    QTest::keyClicks(&t, "3");
    t.setText("4.00");
    undo();
    EXPECT_EQ(t.text(), "4.00");
    t.selectAll();
    QTest::keyClicks(&t, "6");
    t.setReadOnly(true);
    undo();
    EXPECT_EQ(t.text(), "6");
}

// A box that keeps two decimals: a key its check writes back to the same
// text ("." typed after the "2" of "2.00") moves the caret on, and the run of
// typing goes on through it as one undo step. Edit > Clear is one edit of
// the history, which Edit > Undo steps back through.
TEST(KeyCodes, ARunOfTypedKeysIsOneStepAndEditClearIsOneEdit) {
    Host host;
    TextField t(&host);
    ASSERT_NO_FATAL_FAILURE(giveKeys(host, t));
    QObject::connect(&t, &TextField::TextChange, &t, [&t] {
        QString s = t.text();
        const int caret = t.cursorPosition();
        s.replace(QStringLiteral(".."), QStringLiteral("."));
        s = s.isEmpty() ? QStringLiteral("0.00") : s.contains('.') ? s.left(s.indexOf('.') + 3) : s + ".00";
        if (s == t.text()) return;
        t.setText(s);
        t.setCursorPosition(std::min(caret, int(s.size())));
    });
    const auto menu = [](const char* item) { MenuBar1::instance().item(QString::fromLatin1(item))->trigger(); };
    t.setText("1.50");
    t.selectAll();
    QStringList shown;
    for (const char* key : {"2", ".", "5"}) {
        QTest::keyClicks(&t, key);
        shown << t.text();
    }
    ASSERT_EQ(shown, (QStringList{"2.00", "2.00", "2.50"}));
    TestSupport::ctrlKey(&t, Qt::Key_Z);
    EXPECT_EQ(t.text(), "1.50") << "the typed 2.5 is one step";
    TestSupport::press(t, {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(26)), "Ctrl+Shift+Z"});
    EXPECT_EQ(t.text(), "2.50");

    ASSERT_EQ(QApplication::focusWidget(), &t);
    t.selectAll();
    menu("EditClear");
    EXPECT_EQ(t.text(), "0.00") << "the box checks the cleared text";
    menu("EditUndo");
    EXPECT_EQ(t.text(), "2.50") << "Edit > Undo: the text before the Clear";
    menu("EditUndo");
    EXPECT_EQ(t.text(), "1.50");
    t.redo();
    t.redo();
    EXPECT_EQ(t.text(), "0.00");

    // Without a selection Clear removes the character after the caret, as Delete does.
    t.setCursorPosition(3);
    menu("EditClear");
    EXPECT_EQ(t.text(), "0.0");
    t.undo();
    EXPECT_EQ(t.text(), "0.00");
    t.setReadOnly(true);
    t.selectAll();
    menu("EditClear");
    EXPECT_EQ(t.text(), "0.00") << "a read-only box keeps its text";
}

// A name box whose check takes a comma out and gives an emptied name its
// default, selected: typing ",pk" over "lamp" reads "pk" and is one step back
// to "lamp", though the check selected the default between the keys. A
// caret or selection the person moves starts a new step, and after a write
// from code the next edit steps back to the written text and no further.
TEST(KeyCodes, ARunOfTypedKeysGoesOnThroughASelectionTheCheckMade) {
    Host host;
    TextField t(&host);
    ASSERT_NO_FATAL_FAILURE(giveKeys(host, t));
    QObject::connect(&t, &TextField::TextChange, &t, [&t] {
        QString s = t.text();
        int caret = t.cursorPosition();
        if (s.contains(',')) {
            s.remove(',');
            --caret;
        }
        if (s.isEmpty()) {
            t.setText(QStringLiteral("sample2"));
            t.selectAll();
        } else if (s != t.text()) {
            t.setText(s);
            t.setCursorPosition(std::max(0, caret));
        }
    });
    const auto undo = [&] { TestSupport::ctrlKey(&t, Qt::Key_Z); };
    const auto redo = [&] {
        TestSupport::press(t, {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(26)), "Ctrl+Shift+Z"});
    };
    const auto typeOver = [&](const char* keys) {
        TestSupport::ctrlKey(&t, Qt::Key_A);
        QTest::keyClicks(&t, keys);
    };
    t.setText("sample2");
    typeOver("lamp");
    typeOver(",pk");
    ASSERT_EQ(t.text(), "pk");
    undo();
    EXPECT_EQ(t.text(), "lamp") << "the typed \",pk\" is one step";
    undo();
    EXPECT_EQ(t.text(), "sample2");
    redo();
    redo();
    EXPECT_EQ(t.text(), "pk");

    // The person's own selection or caret ends the run.
    QTest::keyClick(&t, Qt::Key_End);
    QTest::keyClicks(&t, "ab");
    QTest::keyClick(&t, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClicks(&t, "c");
    QTest::keyClick(&t, Qt::Key_Home);
    QTest::keyClicks(&t, "d");
    ASSERT_EQ(t.text(), "dpkac");
    undo();
    EXPECT_EQ(t.text(), "pkac");
    undo();
    EXPECT_EQ(t.text(), "pkab");
    undo();
    EXPECT_EQ(t.text(), "pk");

    // A write from code: the next edit steps back to the written text, and
    // no further.
    t.setText("walk76");
    typeOver(",pk");
    ASSERT_EQ(t.text(), "pk");
    undo();
    EXPECT_EQ(t.text(), "walk76");
    undo();
    EXPECT_EQ(t.text(), "walk76") << "the history starts at the write";
    redo();
    EXPECT_EQ(t.text(), "pk");
}

// A cell is edited in the kit's text field: Ctrl+Z and Ctrl+Shift+Z step
// through the edits even where the owner rewrote the cell (an emptied name
// gets its default back), and the cell follows each step.
TEST(KeyCodes, UndoAndRedoInAListCellThatTheOwnerRewrites) {
    Host host;
    ListBox& list = nameList(host);
    list.CellTextChange = [&](int row, int column) {
        if (list.Cell(row, column).isEmpty()) list.setCell(row, column, "Ambient-1");
    };
    list.EditCell(0, 2);
    ASSERT_TRUE(list.isEditing());
    QLineEdit* e = list.activeEditor();
    EXPECT_TRUE(qobject_cast<TextField*>(e)) << "the kit's text field edits the cell";
    QTest::keyClicks(e, "Lamp");
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    ASSERT_EQ(list.Cell(0, 2), "Ambient-1") << "the owner put the default back";
    TestSupport::ctrlKey(e, Qt::Key_Z);
    EXPECT_EQ(e->text(), "Lamp");
    EXPECT_EQ(list.Cell(0, 2), "Lamp") << "the cell follows the undo";
    TestSupport::ctrlKey(e, Qt::Key_Z);
    EXPECT_EQ(list.Cell(0, 2), "Ambient-1");
    TestSupport::press(*e, {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(26)), "Ctrl+Shift+Z"});
    EXPECT_EQ(list.Cell(0, 2), "Lamp");
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_FALSE(list.isEditing());
    EXPECT_EQ(list.Cell(0, 2), "Lamp");
}

}  // namespace
