// The report selector's notes take the text field's rules and the dialog's
// one history, through real key, input-method and mouse events: typed keys
// are whole characters and a shortcut types nothing, a paste keeps its line
// ends and takes tabs as blanks, a commit is typed and a preedit over a
// selection leaves it until a commit replaces it, the straight double quote
// is refused on every road with the selection kept, and Ctrl+Z steps back
// through the notes' typing runs together with the dialog's other choices
// (a seeded walk of them), the area's own undo off. The notes are the text
// OK stores.
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <random>

#include "cri_fixture.h"
#include "support/desktop_keys.h"
#include "support/focus_keys.h"
#include "support/input_method.h"
#include "tools/cri/cri_report_selector.h"
#include "walk/walk_random.h"
#include "support/surrogate_pairs.h"

namespace {

using namespace GlobalVariables;
using TestSupport::ctrlKey;

using TestSupport::kEmoji;

class Notes : public CriTest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        selectorChoices();
        d = std::make_unique<CRI_TM3018reports>(cancel, [] { return std::optional<QString>(); });
        d->show();
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
        notes = d->NotesArea;
        enter();
    }
    void TearDown() override {
        d.reset();
        Fixture::TearDown();
    }
    void enter() {
        QTest::mouseClick(notes->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        ASSERT_TRUE(notes->hasFocus());
        ctrlKey(notes, Qt::Key_End);
    }
    QString text() const { return notes->toPlainText(); }
    // The notes as OK stores them.
    QString stored() {
        d->OKbutton->click();
        return QString::fromStdString(PrefCRI_RptNotes);
    }
    void paste(const QString& pasted) {
        QApplication::clipboard()->setText(pasted);
        ctrlKey(notes, Qt::Key_V);
    }
    void select(int from, int to) {
        QTextCursor c = notes->textCursor();
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        notes->setTextCursor(c);
    }
    QString selected() const { return notes->textCursor().selectedText(); }
    // Ctrl+Z and Ctrl+Shift+Z in the dialog's widget that has the keys, once the dialog has them.
    void undo() {
        if (QWidget* keys = TestSupport::keysInWindow(*d)) ctrlKey(keys, Qt::Key_Z);
    }
    void redo() {
        if (QWidget* keys = TestSupport::keysInWindow(*d))
            TestSupport::press(*keys, {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(26)), "Ctrl+Shift+Z"});
    }
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, w->height() / 2)); }

    bool cancel = false;
    std::unique_ptr<CRI_TM3018reports> d;
    QPlainTextEdit* notes = nullptr;
};

TEST_F(Notes, TypedKeysAreWholeCharactersAndAShortcutTypesNothing) {
    QTest::keyClicks(notes, "ab");
    TestSupport::press(*notes, TestSupport::kReturn);
    QTest::keyClicks(notes, "c");
    QTest::sendKeyEvent(QTest::Click, notes, Qt::Key_unknown, kEmoji, Qt::NoModifier);
    TestSupport::press(*notes, TestSupport::kEnter);
    EXPECT_EQ(text(), "ab\nc" + kEmoji + "\n");
    QTest::keyClick(notes, Qt::Key_X, Qt::AltModifier);
    QTest::keyClick(notes, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(text(), "ab\nc" + kEmoji + "\n") << "a key held with Alt is a shortcut's";
    EXPECT_EQ(AppTestSupport::beeps(), 0);
    EXPECT_EQ(stored(), "ab\nc" + kEmoji + "\n");
}

TEST_F(Notes, APasteKeepsItsLineEndsAndEveryCharacterTypingKeeps) {
    QTest::keyClicks(notes, "x");
    paste(QStringLiteral("one\r\ntwo\tthree\u00A0\u200D\rfour"));
    EXPECT_EQ(AppTestSupport::beeps(), 0);
    ctrlKey(notes, Qt::Key_Z);
    EXPECT_EQ(text(), "x") << "the paste is one step";
    redo();
    EXPECT_EQ(stored(), QStringLiteral("xone\ntwo three\u00A0\u200D\nfour"))
        << "a tab as a blank, the no-break space and the joiner kept";
}

TEST_F(Notes, ACommitIsTypedAndAPreeditOverASelectionKeepsIt) {
    QTest::keyClicks(notes, "Lamp");
    TestSupport::composed(notes, QStringLiteral("\u00B4"), QStringLiteral("\u00E9"));
    EXPECT_EQ(text(), QStringLiteral("Lamp\u00E9"));
    select(1, 4);
    TestSupport::preedit(notes, QStringLiteral("q"));
    EXPECT_EQ(text(), QStringLiteral("Lamp\u00E9")) << "the preedit deletes nothing";
    TestSupport::preedit(notes, QString());  // ended by Escape
    EXPECT_EQ(text(), QStringLiteral("Lamp\u00E9"));
    EXPECT_EQ(selected(), "amp");
    TestSupport::preedit(notes, QStringLiteral("\uFF58"));
    TestSupport::commit(notes, QStringLiteral("x"));
    EXPECT_EQ(text(), QStringLiteral("Lx\u00E9")) << "the commit replaces the selection";
    undo();
    EXPECT_EQ(text(), QStringLiteral("Lamp\u00E9"));
    EXPECT_EQ(selected(), "amp") << "put back as it was";
    undo();
    EXPECT_EQ(text(), "") << "the keys and the committed accent are one typing run";
    redo();
    redo();
    EXPECT_EQ(stored(), QStringLiteral("Lx\u00E9"));
}

TEST_F(Notes, TheQuoteIsRefusedOnEveryRoadAndTheSelectionKept) {
    QTest::keyClicks(notes, "AB");
    select(0, 2);
    QTest::keyClick(notes, '"');
    EXPECT_EQ(selected(), "AB") << "typed";
    paste(QStringLiteral("\"\""));
    EXPECT_EQ(selected(), "AB") << "pasted";
    TestSupport::commit(notes, QStringLiteral("\""));
    EXPECT_EQ(selected(), "AB") << "committed";
    TestSupport::composed(notes, QStringLiteral("\u00A8"), QStringLiteral("\""));
    EXPECT_EQ(selected(), "AB") << "composed over the selection";
    EXPECT_EQ(text(), "AB");
    EXPECT_EQ(AppTestSupport::beeps(), 4) << "one beep each";
    EXPECT_FALSE(d->MsgLabel->isHidden());
    select(1, 1);
    paste(QStringLiteral("a\"b\"c\""));
    EXPECT_EQ(text(), "AabcB") << "the other characters go in";
    EXPECT_EQ(notes->textCursor().position(), 4);
    EXPECT_EQ(AppTestSupport::beeps(), 5) << "one beep for the paste";
    click(d->DataField[3]);
    EXPECT_TRUE(d->MsgLabel->isHidden());
    EXPECT_EQ(stored(), "AabcB");
}

TEST_F(Notes, UndoIsTheDialogsAndTheAreaKeepsNone) {
    EXPECT_FALSE(notes->isUndoRedoEnabled());
    QTest::keyClicks(notes, "abc");
    click(d->ReportStyleButton[2]);
    ASSERT_EQ(PrefCRI_TM3018report, "Full");
    click(d->DataField[3]);
    QTest::keyClicks(d->DataField[3], "X1");
    enter();
    QTest::keyClicks(notes, "d");
    undo();
    EXPECT_EQ(text(), "abc");
    undo();
    EXPECT_EQ(d->DataField[3]->text(), "");
    EXPECT_EQ(text(), "abc");
    undo();
    EXPECT_TRUE(d->ReportStyleButton[0]->isChecked());
    EXPECT_EQ(PrefCRI_TM3018report, "Simple");
    undo();
    EXPECT_EQ(text(), "") << "the first typing run whole";
    for (int i = 0; i < 4; ++i) redo();
    EXPECT_EQ(text(), "abcd");
    EXPECT_EQ(d->DataField[3]->text(), "X1");
    EXPECT_EQ(PrefCRI_TM3018report, "Full");
}

// A step of the notes keeps what its edit changed, not the notes before and
// after it: after a 100,000-character paste, each of 300 edits at other
// places (typed keys, Backspace, Delete, short pastes, a selection typed
// over), each a step, holds under a hundredth of the notes (a kilobyte);
// every undo shows the notes as they were before the edit, back to the
// empty notes, and the redos come back to the end.
TEST_F(Notes, AStepOfLongNotesKeepsWhatTheEditChanged) {
    QString notesText;
    for (int line = 0; notesText.size() < 100000; ++line)
        notesText += QStringLiteral("Lamp %1 at 3000 K, 350 lx on the viewing booth, before and after warm-up.\n").arg(line);
    notesText.truncate(100000);
    paste(notesText);
    ASSERT_EQ(text().size(), 100000);
    WindowHistory& h = WindowHistory::of(d.get());
    const std::size_t afterPaste = h.keptBytes();
    const std::size_t noteBytes = 100000 * sizeof(QChar);

    std::mt19937 r(105);
    std::vector<QString> shown{text()};
    for (int i = 0; i < 300; ++i) {
        const int at = std::uniform_int_distribution<int>(1, int(text().size()) - 2)(r);
        select(at, at);  // the caret moved: the next key starts a step of its own
        switch (i % 5) {
            case 0: QTest::keyClicks(notes, "xy"); break;
            case 1: QTest::keyClick(notes, Qt::Key_Backspace); break;
            case 2: QTest::keyClick(notes, Qt::Key_Delete); break;
            case 3: paste(QStringLiteral("two\nlines")); break;
            case 4:
                select(at, at + 2);
                QTest::keyClicks(notes, "z");
                break;
        }
        ASSERT_NE(text(), shown.back()) << "edit " << i;
        shown.push_back(text());
    }
    ASSERT_EQ(h.undoCount(), 301u);
    const std::size_t grown = h.keptBytes() - afterPaste, perStep = grown / 300;
    EXPECT_LT(perStep, noteBytes / 100) << "a step holds " << perStep << " bytes, the notes " << noteBytes;
    EXPECT_LT(perStep, 1024u);

    for (std::size_t k = shown.size() - 1; k-- > 0;) {
        undo();
        ASSERT_EQ(text(), shown[k]) << "undo to the notes after edit " << k;
    }
    undo();
    EXPECT_EQ(text(), "") << "the paste undone";
    for (int k = 0; k < 301; ++k) redo();
    EXPECT_EQ(text(), shown.back());
    EXPECT_EQ(stored(), shown.back());
}

// A seeded walk of notes edits (typed keys, line breaks, pastes, commits,
// deletions over selections) mixed with the dialog's other changes and with
// undos and redos: each undo shows a state the dialog showed before, the
// first undone to the very start, and the redos come back to the end.
TEST_F(Notes, ASeededWalkOfNotesAndChoicesUndoesAndRedoesWhole) {
    struct State {
        QString notes, model, manufacturer;
        int level = -1, dpi = -1;
        bool perf = false;
        std::string storedLevel;
        int storedDpi = 0;
        bool operator==(const State&) const = default;
    };
    const auto shownAs = [](const State& s) {
        return "notes " + WalkSupport::quoted(s.notes) + ", model " + WalkSupport::quoted(s.model) + ", manufacturer " +
               WalkSupport::quoted(s.manufacturer) + ", level " + std::to_string(s.level) + " (" + s.storedLevel +
               "), resolution " + std::to_string(s.dpi) + " (" + std::to_string(s.storedDpi) + "), performance " +
               std::to_string(s.perf);
    };
    const auto now = [this] {
        State s{text(), d->DataField[3]->text(), d->DataField[2]->text()};
        for (int i = 0; i < 3; ++i)
            if (d->ReportStyleButton[i]->isChecked()) s.level = i;
        for (int i = 0; i < 4; ++i)
            if (d->ReportDpiButton[i]->isChecked()) s.dpi = i;
        s.perf = d->ShowPerformanceBox->isChecked();
        s.storedLevel = PrefCRI_TM3018report;
        s.storedDpi = PrefCRI_RptResolution;
        return s;
    };
    const QString pastes[] = {QStringLiteral("two\nlines"), QStringLiteral("q\"uote"), kEmoji + QStringLiteral("\u0915"),
                              QStringLiteral("\t"), QStringLiteral("\"")};
    const QString typed[] = {"a", "\"", "e"};
    WalkSupport::Random r{std::mt19937_64(WalkSupport::walkSeedOf(WalkSupport::walkSeed(), "CRI notes"))};
    const State start = now();
    std::vector<State> shown{start};
    const auto wasShown = [&shown](const State& s) { return std::find(shown.begin(), shown.end(), s) != shown.end(); };
    std::vector<std::string> steps;
    for (int i = 0, n = std::max(60, WalkSupport::walkSteps()); i < n; ++i) {
        const int step = r.weighted({6, 2, 3, 2, 3, 2, 2, 1, 1, 1, 3, 1});
        if (step <= 4 && !notes->hasFocus()) enter();  // the notes' own edits go into the notes
        switch (step) {
            case 0: steps.push_back("type");
                QTest::keyClicks(notes, typed[r.below(3)]);
                break;
            case 1: steps.push_back("Return");
                TestSupport::press(*notes, TestSupport::kReturn);
                break;
            case 2: steps.push_back("paste");
                paste(pastes[r.below(5)]);
                break;
            case 3: steps.push_back("commit");
                TestSupport::composed(notes, QStringLiteral("\u00B4"), QStringLiteral("\u00E9"));
                break;
            case 4: {
                steps.push_back("select and delete");
                for (int k = 1 + r.below(3); k > 0; --k) QTest::keyClick(notes, Qt::Key_Left, Qt::ShiftModifier);
                QTest::keyClick(notes, Qt::Key_Backspace);
                break;
            }
            case 5: steps.push_back("model");
                click(d->DataField[3]);
                QTest::keyClicks(d->DataField[3], "M");
                break;
            case 6: steps.push_back("level");
                click(d->ReportStyleButton[r.below(3)]);
                break;
            case 7: steps.push_back("resolution");
                click(d->ReportDpiButton[r.below(4)]);
                break;
            case 8: steps.push_back("performance");
                click(d->ShowPerformanceBox);
                break;
            case 9: steps.push_back("reset");
                click(d->ClearButton);
                break;
            case 10: {
                const int n = 1 + r.below(3);
                steps.push_back("undo " + std::to_string(n));
                for (int k = 0; k < n; ++k) {
                    undo();
                    ASSERT_TRUE(wasShown(now())) << "an undo shows a state the dialog showed";
                }
                break;
            }
            case 11: steps.push_back("redo");
                redo();
                ASSERT_TRUE(wasShown(now())) << "a redo shows a state the dialog showed";
                break;
        }
        if (!wasShown(now())) shown.push_back(now());
    }
    SCOPED_TRACE([&] {
        std::string s;
        for (const auto& step : steps) s += step + "; ";
        return s;
    }());
    // The end: the latest step, with any undone at the walk's end redone.
    WindowHistory& h = WindowHistory::of(d.get());
    for (int k = 0; k < 2000 && h.canRedo(); ++k) {
        redo();
        ASSERT_TRUE(wasShown(now())) << "redo " << k + 1;
    }
    const State end = now();
    for (int k = 0; k < 2000 && h.canUndo(); ++k) {
        undo();
        ASSERT_TRUE(wasShown(now())) << "undo " << k + 1;
    }
    EXPECT_TRUE(now() == start) << "back to the start: " << shownAs(now()) << "\nnot " << shownAs(start);
    for (int k = 0; k < 2000 && h.canRedo(); ++k) redo();
    EXPECT_TRUE(now() == end) << "forth to the end: " << shownAs(now()) << "\nnot " << shownAs(end);
}

}  // namespace
