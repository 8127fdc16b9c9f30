// A sample name keeps every character as typed. Its length limit keeps
// whole characters: an emoji (two UTF-16 units) at the last place the name
// allowed was cut in half, and the name was saved with "?" in its place. A
// character that does not fit is refused whole, by a key, an input method or
// a paste; one that fits is kept, and the file saves and reads back what the
// box shows. A paste keeps the invisible characters that typing keeps.
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "graph_fixture.h"
#include "state/import_arrays.h"
#include "io/cgats_reader.h"
#include "support/desktop_keys.h"
#include "support/input_method.h"
#include "support/save_dialog_typist.h"
#include "support/surrogate_pairs.h"

namespace {

using TestSupport::kEmoji;

class GraphNameBox : public GraphTest::Fixture {
protected:
    // The first name box, with a measured spectrum to save and 22 of its 23 places filled.
    TextField* nameOneShortOfTheLimit() {
        Graph& w = measuredInSideOne();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        TextField* name = w.GraphSampleName[0];
        EXPECT_EQ(name->maxLength(), 23);
        QTest::mouseClick(name, Qt::LeftButton, {}, name->rect().center());
        TestSupport::ctrlKey(name, Qt::Key_A);
        QTest::keyClicks(name, kFull);
        EXPECT_EQ(name->text(), kFull);
        return name;
    }
    // The name as shown, left by Tab, saved and read back as it is shown.
    void expectSavedAsShown(TextField* name, const QString& shown) {
        QTest::keyClick(name, Qt::Key_Tab);
        ASSERT_EQ(name->text(), shown);
        Messages::setHandler({});  // the real save dialog
        const auto file = dir.path() / "lamp.txt";
        {
            TestSupport::SaveDialogTypist typist({file.string()}, /*replace=*/true);
            window().Export->click();
            ASSERT_EQ(typist.dialogs().size(), 1u);
        }
        const std::string saved = TestSupport::readFile(file);
        EXPECT_EQ(saved.find('?'), std::string::npos) << saved;
        ASSERT_TRUE(GlobalVariables::OpenCGATS_Custom(saved, "lamp.txt", 0, {"spectrum"}, false));
        ASSERT_FALSE(GlobalVariables::Sample_NameArray.empty());
        EXPECT_EQ(QString::fromStdString(GlobalVariables::Sample_NameArray[0]), shown) << "read back as shown";
    }
    void paste(TextField* name, const QString& text) {
        QApplication::clipboard()->setText(text);
        TestSupport::ctrlKey(name, Qt::Key_V);
    }
    const QString kFull = QStringLiteral("Lamp K 0123456789 abcd");  // 22 of 23
};

TEST_F(GraphNameBox, ACharacterThatDoesNotFitIsRefusedWholeAndTheNameSavedAsShown) {
    TextField* name = nameOneShortOfTheLimit();
    ASSERT_FALSE(HasFailure());
    const auto emojiKey = [name] { QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, kEmoji, Qt::NoModifier); };
    emojiKey();
    EXPECT_EQ(name->text(), kFull) << "by a key";
    TestSupport::commit(name, kEmoji);
    EXPECT_EQ(name->text(), kFull) << "by an input method";
    paste(name, kEmoji + QStringLiteral("x"));
    EXPECT_EQ(name->text(), kFull) << "by a paste, which stops before it";
    paste(name, QStringLiteral("e\u0301"));
    EXPECT_EQ(name->text(), kFull) << "an e and its combining accent are one character";

    // One place more: the emoji fits, and the file holds the name as the box shows it.
    QTest::keyClick(name, Qt::Key_Backspace);
    emojiKey();
    const QString shown = kFull.left(21) + kEmoji;
    EXPECT_EQ(name->text(), shown);
    expectSavedAsShown(name, shown);
}

// The framework's boundary finder parts an emoji from itself before a
// Devanagari letter: the paste kept the emoji's first half in the last place
// and the file held "?" for it.
TEST_F(GraphNameBox, AnEmojiBeforeAnIndicLetterIsNeverHalved) {
    TextField* name = nameOneShortOfTheLimit();
    ASSERT_FALSE(HasFailure());
    const QString emojiKa = kEmoji + QStringLiteral("\u0915");
    paste(name, emojiKa);
    EXPECT_EQ(name->text(), kFull) << "pasted at the last place";
    // One place more: the emoji fits, the letter does not.
    QTest::keyClick(name, Qt::Key_Backspace);
    const QString shown = kFull.left(21) + kEmoji;
    TestSupport::commit(name, emojiKa);
    EXPECT_EQ(name->text(), shown) << "committed";
    QTest::keyClick(name, Qt::Key_Backspace);
    ASSERT_EQ(name->text(), kFull.left(21));
    paste(name, emojiKa);
    EXPECT_EQ(name->text(), shown) << "pasted";
    expectSavedAsShown(name, shown);
}

// A paste dropped the zero-width non-joiner and joiner and the right-to-left
// mark, which typing keeps: it takes out only line breaks, tabs (each a
// blank) and what the name refuses by key.
TEST_F(GraphNameBox, APasteKeepsEveryCharacterThatTypingKeeps) {
    Graph& w = window();
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    TextField* name = w.GraphSampleName[0];
    QTest::mouseClick(name, Qt::LeftButton, {}, name->rect().center());
    TestSupport::ctrlKey(name, Qt::Key_A);
    QApplication::clipboard()->setText(QStringLiteral("a\u200Cb\tc\u200Dd;e\u200F\r\n"));
    TestSupport::ctrlKey(name, Qt::Key_V);
    EXPECT_EQ(name->text(), QStringLiteral("a\u200Cb c\u200Dde\u200F ")) << "pasted";
    for (const char16_t mark : {u'\u200C', u'\u200D', u'\u200F'})
        QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, QString(QChar(mark)), Qt::NoModifier);
    EXPECT_EQ(name->text(), QStringLiteral("a\u200Cb c\u200Dde\u200F \u200C\u200D\u200F")) << "typed";
}

}  // namespace
