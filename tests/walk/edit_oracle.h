// What a key may leave in a box, judged against a plain line edit given the
// same text, caret and selection (the platform's own meaning of the key): a
// deletion leaves exactly what the plain edit leaves, its caret where the
// plain edit's is, or the text unchanged (refused); a typed key leaves the
// key inserted as the plain edit would (a decimal mark as the system's), or
// the text unchanged (refused; a selection typed over may go with the
// refused key), or in a number box the typed text with characters taken out
// and none added (a minus not in front, a further separator, digits past
// the decimals), a minus typed at the start in front of the whole text, or
// a value held at one of the box's limits. Anything else,
// such as the box's format written while the person types, is a fault.
#pragma once
#include <QLineEdit>
#include <QTest>
#include <cmath>
#include <optional>
#include <string>

#include "platform/number_format.h"
#include "platform/number_text.h"
#include "walk/number_box_table.h"
#include "walk/walk_keys.h"
#include "walk/walk_random.h"

namespace WalkSupport {

// Where the caret and the selection stand before a key.
struct Caret {
    QString text;
    int caret = 0, selStart = 0, selLength = 0;
};

inline Caret caretOf(const QLineEdit& e) {
    Caret c{e.text(), e.cursorPosition(), e.cursorPosition(), 0};
    if (e.hasSelectedText()) {
        c.selStart = e.selectionStart();
        c.selLength = int(e.selectedText().size());
    }
    return c;
}

// A plain line edit's text and caret after the key from c.
inline Caret platformEdit(const Caret& c, const Keystroke& k) {
    static QLineEdit* plain = new QLineEdit;  // never shown; lives with the run
    plain->setMaxLength(32767);
    plain->setText(c.text);
    if (c.selLength > 0) {
        if (c.caret == c.selStart) plain->setSelection(c.selStart + c.selLength, -c.selLength);
        else plain->setSelection(c.selStart, c.selLength);
    } else {
        plain->setCursorPosition(c.caret);
    }
    QTest::sendKeyEvent(QTest::Click, plain, k.key, k.text, k.modifiers);
    return caretOf(*plain);
}

// The fault of a deletion from c that left the box e, or empty; a name left
// blank may take its default.
inline std::string deletionFault(const QLineEdit& e, const Caret& c, const Keystroke& k, bool number) {
    const Caret wanted = platformEdit(c, k);
    const QString now = e.text();
    if (now == c.text) return {};
    if (wanted.text.trimmed().isEmpty() && !number) return {};
    if (now != wanted.text) return std::string(k.name) + " left " + quoted(now) + ", wanted " + quoted(wanted.text);
    if (e.cursorPosition() != wanted.caret)
        return "the caret stands at " + std::to_string(e.cursorPosition()) + " after " + k.name + ", wanted " +
               std::to_string(wanted.caret);
    return {};
}

// A whole number text in the system's mark: a sign, digits, one mark.
inline bool isNumber(const QString& s) {
    const QChar mark = QChar(Text::systemDecimalSeparator());
    int i = 0, digits = 0;
    if (i < s.size() && s[i] == '-') ++i;
    for (; i < s.size() && s[i].isDigit(); ++i) ++digits;
    if (i < s.size() && s[i] == mark)
        for (++i; i < s.size() && s[i].isDigit(); ++i) ++digits;
    return i == s.size() && digits > 0;
}

// True when shorter is longer with some of its characters left out.
inline bool shortens(const QString& longer, const QString& shorter) {
    int i = 0;
    for (const QChar c : longer)
        if (i < shorter.size() && shorter[i] == c) ++i;
    return i == shorter.size() && shorter.size() < longer.size();
}

// The fault of one typed character from c that left the box e, or empty.
// limits: the number box's, when it is one.
inline std::string typingFault(const QLineEdit& e, const Caret& c, QChar typed, std::optional<Limits> limits) {
    const QString now = e.text();
    if (now == c.text) return {};  // refused
    const Caret wanted = platformEdit(c, {Qt::Key(typed.toUpper().unicode()), typed.isUpper() ? Qt::ShiftModifier : Qt::NoModifier,
                                          QString(typed), "typed"});
    if (now == wanted.text) return {};
    if (!limits && wanted.text.trimmed().isEmpty()) return {};  // a name left blank may take its default
    if (c.selLength > 0) {  // the selection typed over, the key dropped (a name left blank may take its default)
        const QString dropped = platformEdit(c, kDelete).text;
        if (now == dropped || (!limits && dropped.trimmed().isEmpty())) return {};
    }
    const QChar mark = QChar(Text::systemDecimalSeparator());
    if ((typed == '.' || typed == ',') && typed != mark) {  // a decimal mark typed as the system's
        Caret asMark = platformEdit(c, {Qt::Key(mark.unicode()), Qt::NoModifier, QString(mark), "typed"});
        if (now == asMark.text) return {};
    }
    if (limits) {
        // What cannot belong to the number taken out (a minus not in front,
        // a further separator, digits past the decimals): nothing added.
        if (shortens(wanted.text, now)) return {};
        // A minus typed at the start puts the sign in front of the whole text.
        if (typed == '-' && c.selStart == 0 && now == "-" + c.text) return {};
    }
    if (limits && isNumber(now)) {  // held at a limit
        const double v = Text::toNumber(now.toStdString(), Text::systemDecimalSeparator());
        if (v == limits->minimum || v == limits->maximum) return {};
    }
    const std::string where = c.selLength > 0 ? " with " + quoted(c.text.mid(c.selStart, c.selLength)) + " selected"
                                              : " at " + std::to_string(c.caret);
    return "typing " + quoted(QString(typed)) + " into " + quoted(c.text) + where + " left " + quoted(now) + ", wanted " +
           quoted(wanted.text) + " (as typed) or the text unchanged";
}

}  // namespace WalkSupport
