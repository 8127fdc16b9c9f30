#include "platform/key_codes.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QTextBoundaryFinder>

namespace Keys {
namespace {

// The code of a named key, or 0.
char16_t namedCode(int key) {
    switch (key) {
        case Qt::Key_Home: return Home;
        case Qt::Key_Enter: return Enter;
        case Qt::Key_End: return End;
        case Qt::Key_Backspace: return Backspace;
        case Qt::Key_Tab: return Tab;
        case Qt::Key_Return: return Return;
        case Qt::Key_Escape: return Escape;
        case Qt::Key_Left: return Left;
        case Qt::Key_Right: return Right;
        case Qt::Key_Up: return Up;
        case Qt::Key_Down: return Down;
        case Qt::Key_Delete: return Delete;
        default: return 0;
    }
}

bool isModifier(int key) {
    switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
        case Qt::Key_AltGr:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_ScrollLock:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R:
        case Qt::Key_Mode_switch:
        case Qt::Key_unknown: return true;
        default: return false;
    }
}

}  // namespace

bool insidePair(const QString& text, qsizetype at) {
    return at > 0 && at < text.size() && text[at - 1].isHighSurrogate() && text[at].isLowSurrogate();
}

namespace {

// Whether a boundary the framework's finder reports at at ends a character.
// Before a character of an Indic, Thai, Tibetan, Myanmar or Khmer block the
// finder breaks at every unit after a character beyond the basic plane:
// inside its pair, and before a mark that joins it (a virama, a vowel sign).
// There the follower is judged as it is after a letter of the basic plane.
bool endsCharacter(const QString& text, qsizetype at) {
    if (insidePair(text, at)) return false;
    if (at < 2 || at >= text.size() || !text[at - 1].isLowSurrogate() || !text[at - 2].isHighSurrogate()) return true;
    const qsizetype follower = text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
    QTextBoundaryFinder afterALetter(QTextBoundaryFinder::Grapheme, QLatin1Char('a') + text.mid(at, follower));
    afterALetter.setPosition(1);
    return afterALetter.isAtBoundary();
}

}  // namespace

qsizetype outOfPair(const QString& text, qsizetype at, bool forward) {
    return insidePair(text, at) ? at + (forward ? 1 : -1) : at;
}

qsizetype characterEnd(const QString& text, qsizetype at) {
    if (at >= text.size()) return text.size();
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(at);
    qsizetype end = characters.toNextBoundary();
    while (end > 0 && !endsCharacter(text, end)) end = characters.toNextBoundary();
    return end < 0 ? text.size() : end;
}

bool isModifierAlone(const QKeyEvent& event) { return isModifier(event.key()); }

Kind kind(const QKeyEvent& event) {
    // A character that the desktop knows by no key of the framework's (an
    // emoji, a character of another script) still types it.
    const bool unknownKey = event.key() == Qt::Key_unknown || event.key() == 0;
    if (isModifier(event.key()) && !(unknownKey && !event.text().isEmpty())) return Kind::None;
    for (const auto edit : {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::SelectAll,
                            QKeySequence::Undo, QKeySequence::Redo})
        if (event.matches(edit)) return Kind::Edit;
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return Kind::Shortcut;
    if (namedCode(event.key()) != 0) return Kind::Named;
    const QString t = event.text();
    const QList<uint> one = t.toUcs4();
    return one.size() == 1 && typedCharacter(one[0]) ? Kind::Character : Kind::None;
}

// By what the code point is, never by the framework's character tables,
// which know no character newer than their Unicode version (U+1FA77, of
// Unicode 15, reads there as unassigned): the C0 and C1 controls, the
// surrogate halves, the 66 noncharacters and what lies past U+10FFFF are no
// text; every other code point is.
bool typedCharacter(char32_t c) {
    const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    const bool half = c >= 0xD800 && c <= 0xDFFF;
    const bool noncharacter = (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
    return !control && !half && !noncharacter && c <= 0x10FFFF;
}

QString text(const QKeyEvent& event) {
    switch (kind(event)) {
        case Kind::Named: return QString(QChar(namedCode(event.key())));
        case Kind::Character: return event.text();
        default: return {};
    }
}

QStringList typedKeys(const QString& text) {
    QString typed;
    typed.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        if (typedCharacter(c)) typed += text.mid(i, pair ? 2 : 1);
        if (pair) ++i;
    }
    QStringList keys;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, typed);
    qsizetype from = 0;
    for (qsizetype to = characters.toNextBoundary(); to > 0; to = characters.toNextBoundary()) {
        if (!endsCharacter(typed, to)) continue;  // the finder's boundary inside a character
        keys << typed.mid(from, to - from);
        from = to;
    }
    return keys;
}

QString wholeCharacters(const QString& text, qsizetype most) {
    if (text.size() <= most) return text;
    if (most <= 0) return {};
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(most);
    qsizetype start = characters.isAtBoundary() ? most : characters.toPreviousBoundary();
    while (start > 0 && !endsCharacter(text, start)) start = characters.toPreviousBoundary();
    return text.left(std::max<qsizetype>(start, 0));
}

bool isReturnOrEnter(const QString& key) { return key == QChar(Return) || key == QChar(Enter); }

}  // namespace Keys
