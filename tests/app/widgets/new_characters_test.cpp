// Characters newer than the framework's character tables (Unicode 15's
// pink heart, shaking face and wireless, which Qt 6.4 reads as unassigned)
// and characters beyond the basic plane before an Indic sign (where the
// framework's boundary finder parts their surrogate pair), over every road
// of the text field and the text area: typing, a paste, an input method's
// commit, at no limit, below a limit and at it (a length limit, the field's
// typing limit), and deletion by every key. Every road keeps each character
// whole: it goes in whole, is refused whole, or goes out whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QInputMethodEvent>
#include <QTest>
#include <QTextCursor>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/widgets/text_area.h"
#include "app/widgets/text_field.h"
#include "kit_support.h"
#include "support/desktop_keys.h"
#include "support/input_method.h"
#include "support/surrogate_pairs.h"

namespace {

using TestSupport::characterText;
using TestSupport::holdsHalfAPair;

const QString kPinkHeart = characterText(0x1FA77), kShakingFace = characterText(0x1FAE8),
              kWireless = characterText(0x1F6DC);
const QString kKa = characterText(0x0915), kVirama = characterText(0x094D);

// A text as whole characters: the keys a keyboard or an emoji picker types it by.
const struct Case {
    const char* name;
    QStringList keys;
} kCases[] = {
    {"pink heart", {kPinkHeart}},
    {"shaking face", {kShakingFace}},
    {"wireless", {kWireless}},
    {"pink heart, blank, pink", {kPinkHeart, " ", "p", "i", "n", "k"}},
    {"pink heart before ka", {kPinkHeart, kKa}},
    {"emoji before ka", {TestSupport::kEmoji, kKa}},
    {"mathematical letter with virama", {characterText(0x1D400) + kVirama}},
    {"private use of plane 16 before ka", {characterText(0x10FFFD), kKa}},
};

// The one and the other kit control, driven alike.
struct Control {
    virtual ~Control() = default;
    virtual QWidget& widget() = 0;
    virtual QString text() const = 0;
    virtual int caret() const = 0;
    virtual void put(const QString& text, int caret) = 0;
    // Places left for typing: a length limit, or the field's typing limit; 0 none.
    virtual void limit(int places, bool typingLimit) = 0;
    virtual void clear() = 0;  // Edit > Clear
};

struct Field : Control {
    TextField box;
    explicit Field(QWidget& host) : box(&host) { box.setGeometry(10, 10, 300, 24); }
    QWidget& widget() override { return box; }
    QString text() const override { return box.Text(); }
    int caret() const override { return box.cursorPosition(); }
    void put(const QString& text, int caret) override {
        box.setText(text);
        box.setCursorPosition(caret);
    }
    void limit(int places, bool typingLimit) override {
        box.setLimitText(typingLimit ? 0 : places);
        box.setTypingLimit(typingLimit ? places : 0);
    }
    void clear() override { box.del(); }
};

struct Area : Control {
    TextArea area;
    explicit Area(QWidget& host) : area(&host) { area.setGeometry(10, 40, 300, 80); }
    QWidget& widget() override { return area; }
    QString text() const override { return area.Text(); }
    int caret() const override { return area.cursorPosition(); }
    void put(const QString& text, int caret) override {
        area.setText(text);
        area.setCursorPosition(caret);
    }
    void limit(int places, bool) override { area.setLimitText(places); }
    void clear() override { area.del(); }
};

// Keys as an emoji picker or a keyboard without a key of the framework's gives them.
void typeKey(QWidget& w, const QString& key) { QTest::sendKeyEvent(QTest::Click, &w, Qt::Key_unknown, key, Qt::NoModifier); }

void paste(QWidget& w, const QString& text) {
    QApplication::clipboard()->setText(text);
    TestSupport::press(w, TestSupport::kPaste);
}

// The keys that go in with room places left (none: no limit): typed, each
// that fits; pasted or committed, up to the first that does not.
QString fitting(const QStringList& keys, std::optional<int> room, bool stopsAtFirst) {
    QString in;
    for (const QString& k : keys) {
        if (room && in.size() + k.size() > *room) {
            if (stopsAtFirst) break;
            continue;
        }
        in += k;
    }
    return in;
}

struct Roads : ::testing::Test {
    KitTest::Host host;
    Field field{host};
    Area area{host};
    Control* controls[2] = {&field, &area};

    void SetUp() override {
        for (Control* c : controls) c->widget().show();
    }
};

const QString kBefore = QStringLiteral("Lamp ");

// No limit, a limit the text fits, a limit one place short of the first
// character (a pair's low half), and a full box; the field's typing limit alike.
TEST_F(Roads, TypingPastingAndCommittingKeepEveryCharacterWholeAtAndBelowEachLimit) {
    enum Road { Typed, Pasted, Committed };
    const char* const roadNames[] = {"typed", "pasted", "committed"};
    for (Control* c : controls)
        for (const bool typingLimit : {false, true}) {
            if (typingLimit && c == &area) continue;  // the area has no typing limit
            for (const Case& k : kCases) {
                const QString whole = k.keys.join(QString());
                const std::optional<int> rooms[] = {std::nullopt, int(whole.size()) + 3, int(k.keys[0].size()) - 1, 0};
                for (const std::optional<int> room : rooms)
                    for (const Road road : {Typed, Pasted, Committed}) {
                        const int places = room ? int(kBefore.size()) + *room : 0;
                        SCOPED_TRACE(std::string(c->widget().metaObject()->className()) + ", " + k.name + ", " +
                                     roadNames[road] + (typingLimit ? ", typing limit " : ", length limit ") +
                                     std::to_string(places));
                        c->limit(0, false);
                        c->widget().setFocus();
                        c->put(kBefore, int(kBefore.size()));
                        c->limit(places, typingLimit);
                        if (road == Typed)
                            for (const QString& key : k.keys) typeKey(c->widget(), key);
                        else if (road == Pasted) paste(c->widget(), whole);
                        else TestSupport::commit(&c->widget(), whole);
                        const QString in = fitting(k.keys, room, road != Typed);
                        EXPECT_EQ(c->text().toStdString(), (kBefore + in).toStdString());
                        EXPECT_FALSE(holdsHalfAPair(c->text()));
                        EXPECT_EQ(c->caret(), int(kBefore.size() + in.size()));
                    }
            }
        }
}

// A character key held with Alt or Meta (which the line edit types, the
// area takes for a shortcut's) at the last place, one short of the
// character: it goes in whole or not at all.
TEST_F(Roads, AKeyHeldWithAltOrMetaAtTheLastPlaceIsRefusedWhole) {
    for (Control* c : controls)
        for (const QString& character : {kPinkHeart, TestSupport::kEmoji})
            for (const Qt::KeyboardModifier m : {Qt::AltModifier, Qt::MetaModifier}) {
                SCOPED_TRACE(std::string(c->widget().metaObject()->className()) + ", " +
                             QKeySequence(m).toString().toStdString());
                c->limit(0, false);
                c->widget().setFocus();
                c->put(kBefore, int(kBefore.size()));
                c->limit(int(kBefore.size()) + 1, false);
                QTest::sendKeyEvent(QTest::Click, &c->widget(), Qt::Key_unknown, character, m);
                EXPECT_EQ(c->text().toStdString(), kBefore.toStdString());
            }
}

// "🩷 pink" pasted after "Lamp " in a box without a limit, and the three
// characters typed by keys, each of them one step of the window's history.
TEST_F(Roads, APasteAfterAWordKeepsTheNewCharacterAndUndoTakesItOutWhole) {
    for (Control* c : controls) {
        SCOPED_TRACE(c->widget().metaObject()->className());
        c->limit(0, false);
        c->widget().setFocus();
        c->put(kBefore, int(kBefore.size()));
        paste(c->widget(), kPinkHeart + QStringLiteral(" pink"));
        EXPECT_EQ(c->text().toStdString(), (kBefore + kPinkHeart + QStringLiteral(" pink")).toStdString());
        for (const QString& k : {kShakingFace, kWireless}) typeKey(c->widget(), k);
        EXPECT_EQ(c->text().toStdString(),
                  (kBefore + kPinkHeart + QStringLiteral(" pink") + kShakingFace + kWireless).toStdString());
        TestSupport::ctrlKey(&c->widget(), Qt::Key_Z);
        EXPECT_EQ(c->text().toStdString(), (kBefore + kPinkHeart + QStringLiteral(" pink")).toStdString())
            << "the typed run";
        TestSupport::ctrlKey(&c->widget(), Qt::Key_Z);
        EXPECT_EQ(c->text().toStdString(), kBefore.toStdString()) << "the paste";
    }
}

// Backspace and Delete with every set of Ctrl, Shift, Alt and Meta, and
// every other key the desktop deletes by (a word's, to the line's end, the
// whole line's), the input method's deletions and Edit > Clear, with the
// caret before the character, after it and after the text's last character.
TEST_F(Roads, NoDeletionTakesHalfACharacter) {
    struct Deletion {
        std::string name;
        std::function<void(Control&)> go;
    };
    std::vector<Deletion> deletions;
    const Qt::KeyboardModifier mods[] = {Qt::ControlModifier, Qt::ShiftModifier, Qt::AltModifier, Qt::MetaModifier};
    for (const Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete})
        for (int set = 0; set < 16; ++set) {
            Qt::KeyboardModifiers m;
            std::string name;
            for (int i = 0; i < 4; ++i)
                if (set & (1 << i)) {
                    m |= mods[i];
                    name += QKeySequence(mods[i]).toString().toStdString();
                }
            name += key == Qt::Key_Backspace ? "Backspace" : "Delete";
            deletions.push_back({name, [key, m](Control& c) { QTest::keyClick(&c.widget(), key, m); }});
        }
    for (const auto standard : {QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord,
                                QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine})
        for (const QKeySequence& s : QKeySequence::keyBindings(standard))
            deletions.push_back({s.toString().toStdString(), [k = s[0]](Control& c) {
                                     QTest::keyClick(&c.widget(), k.key(), k.keyboardModifiers());
                                 }});
    for (const int from : {-1, 1}) {
        deletions.push_back({"the input method's deletion at " + std::to_string(from), [from](Control& c) {
                                 QInputMethodEvent e;
                                 e.setCommitString(QString(), from < 0 ? -1 : 0, 1);
                                 QApplication::sendEvent(&c.widget(), &e);
                             }});
    }
    deletions.push_back({"Edit > Clear", [](Control& c) { c.clear(); }});

    for (Control* c : controls)
        for (const Case& k : kCases) {
            const QString lead = k.keys[0];
            if (lead.size() < 2) continue;
            const QString text = k.keys.join(QString()) + QStringLiteral(" Lamp");
            for (const int caret : {0, 2, int(k.keys.join(QString()).size())})
                for (const Deletion& d : deletions) {
                    SCOPED_TRACE(std::string(c->widget().metaObject()->className()) + ", " + k.name + ", caret " +
                                 std::to_string(caret) + ", " + d.name);
                    QApplication::clipboard()->clear();
                    c->limit(0, false);
                    c->widget().setFocus();
                    c->put(text, caret);
                    d.go(*c);
                    EXPECT_FALSE(holdsHalfAPair(c->text())) << c->text().toStdString();
                    EXPECT_FALSE(holdsHalfAPair(QApplication::clipboard()->text()));
                }
        }
}

// The text field's own word deletion that does not move (Ctrl+Shift+Backspace
// at its start) takes the character after the caret, as it does a letter:
// the whole character, never its first half.
TEST_F(Roads, CtrlShiftBackspaceAtTheFieldsStartTakesTheWholeCharacter) {
    for (const QString& lead : {TestSupport::kEmoji, characterText(0x1D400), kPinkHeart}) {
        field.widget().setFocus();
        field.put(lead + kKa + QStringLiteral(" Lamp"), 0);
        QTest::keyClick(&field.box, Qt::Key_Backspace, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(field.text().toStdString(), (kKa + QStringLiteral(" Lamp")).toStdString());
        field.put(QStringLiteral("a") + kKa + QStringLiteral(" Lamp"), 0);
        QTest::keyClick(&field.box, Qt::Key_Backspace, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(field.text().toStdString(), (kKa + QStringLiteral(" Lamp")).toStdString()) << "as a letter";
    }
}

}  // namespace
