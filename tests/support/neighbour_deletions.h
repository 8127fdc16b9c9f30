// Deletions beside a character beyond the basic plane whose neighbour
// begins with the same first UTF-16 unit (two emoji of one block, two
// mathematical letters, two flags, two CJK Extension B ideographs) or does
// not: each deletion of the table, by the keys, Ctrl+X and an input
// method's deletion around the caret, takes what it names and leaves the
// neighbour as it was. Texts and expectations are written out per case.
#pragma once
#include <QApplication>
#include <QInputMethodEvent>
#include <QString>
#include <QTest>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "support/desktop_keys.h"
#include "support/surrogate_pairs.h"

namespace TestSupport::NeighbourDeletions {

struct Neighbours {
    const char* name;
    QString first, second;  // the deletion takes (part of) first; second must stay whole
};

inline QString flag(char32_t a, char32_t b) { return characterText(a) + characterText(b); }

inline const std::vector<Neighbours>& neighbours() {
    static const std::vector<Neighbours> all = {
        // The same first unit.
        {"two emoji of one block", characterText(0x1F600), characterText(0x1F601)},
        {"two mathematical letters", characterText(0x1D400), characterText(0x1D401)},
        {"two flags", flag(0x1F1E9, 0x1F1EA), flag(0x1F1EB, 0x1F1F7)},
        {"two Extension B ideographs", characterText(0x20000), characterText(0x20001)},
        // Another first unit.
        {"an emoji before a mathematical letter", characterText(0x1F600), characterText(0x1D400)},
        {"a flag before an emoji", flag(0x1F1E9, 0x1F1EA), characterText(0x1F600)},
        {"an ideograph before a letter", characterText(0x20000), QStringLiteral("L")},
    };
    return all;
}

// Where the deletion starts: the caret before or after the first
// character, or the first character selected (from its start to its end).
enum class Start { BeforeFirst, AfterFirst, FirstSelected };

struct Deletion {
    const char* name;
    Start start;
    // In "<first><blank><second> lamp" (a word deletion forward takes the
    // blank after the word), else in "Lamp <first><second> x".
    bool blankBetween;
    // Takes only the last code point of the first (Backspace, as the
    // framework's line edit and text edit delete), else the first whole.
    bool lastCodePoint;
    std::function<void(QWidget&, const Neighbours&)> go;
    bool cuts = false;  // the clipboard then holds what it took
};

inline void imeDeletion(QWidget& w, int start, int length) {
    QInputMethodEvent e;
    e.setCommitString(QString(), start, length);
    QApplication::sendEvent(&w, &e);
}

inline const std::vector<Deletion>& deletions() {
    static const std::vector<Deletion> all = {
        {"Backspace after it", Start::AfterFirst, false, true,
         [](QWidget& w, const Neighbours&) { QTest::keyClick(&w, Qt::Key_Backspace); }},
        {"Delete before it", Start::BeforeFirst, false, false,
         [](QWidget& w, const Neighbours&) { QTest::keyClick(&w, Qt::Key_Delete); }},
        {"Ctrl+Backspace after it", Start::AfterFirst, false, false,
         [](QWidget& w, const Neighbours&) { QTest::keyClick(&w, Qt::Key_Backspace, Qt::ControlModifier); }},
        {"Ctrl+Delete before its word", Start::BeforeFirst, true, false,
         [](QWidget& w, const Neighbours&) { QTest::keyClick(&w, Qt::Key_Delete, Qt::ControlModifier); }},
        {"selected, Backspace", Start::FirstSelected, false, false,
         [](QWidget& w, const Neighbours&) { QTest::keyClick(&w, Qt::Key_Backspace); }},
        {"selected, Delete", Start::FirstSelected, false, false,
         [](QWidget& w, const Neighbours&) { QTest::keyClick(&w, Qt::Key_Delete); }},
        {"selected, Ctrl+X", Start::FirstSelected, false, false,
         [](QWidget& w, const Neighbours&) { ctrlKey(&w, Qt::Key_X); }, true},
        {"the input method deletes the character before the caret", Start::AfterFirst, false, false,
         [](QWidget& w, const Neighbours& n) { imeDeletion(w, -int(n.first.size()), int(n.first.size())); }},
        {"the input method deletes the character after the caret", Start::BeforeFirst, false, false,
         [](QWidget& w, const Neighbours& n) { imeDeletion(w, 0, int(n.first.size())); }},
    };
    return all;
}

struct Case {
    QString text;
    int anchor = 0, caret = 0;  // where the deletion starts
    QString expected;
};

inline Case caseOf(const Deletion& d, const Neighbours& n) {
    const QString before = d.blankBetween ? QString() : QStringLiteral("Lamp ");
    const QString after = d.blankBetween ? QStringLiteral(" ") + n.second + QStringLiteral(" lamp")
                                         : n.second + QStringLiteral(" x");
    const int from = int(before.size()), to = from + int(n.first.size());
    Case c;
    c.text = before + n.first + after;
    c.anchor = d.start == Start::AfterFirst ? to : from;
    c.caret = d.start == Start::BeforeFirst ? from : to;
    const QString kept = d.lastCodePoint ? n.first.chopped(2) : QString();
    c.expected = before + kept + (d.blankBetween ? after.mid(1) : after);
    return c;
}

inline std::string traceOf(const Deletion& d, const Neighbours& n) {
    return std::string(n.name) + ", " + d.name;
}

}  // namespace TestSupport::NeighbourDeletions
