// Keys as the program's key handlers see them: a one-character text in the
// framework's codes. A key is known by the key pressed (Return, keypad
// Enter, the arrows), never by the control character that the desktop also
// gives for a shortcut: Ctrl+C gives code 3, the framework's Enter, and
// Ctrl+A code 1, its Home. Editing shortcuts (copy, cut, paste, select all,
// undo, redo) and other Ctrl, Alt or Meta combinations give no key text:
// they are the box's or the menus' to handle.
#pragma once
#include <QString>
#include <QStringList>

class QKeyEvent;

namespace Keys {

// The framework's codes of the keys that have one.
inline constexpr char16_t Home = 1, Enter = 3, End = 4, Backspace = 8, Tab = 9, Return = 13, Escape = 27, Left = 28,
                          Right = 29, Up = 30, Down = 31, Delete = 127;

enum class Kind {
    None,       // a modifier alone, or a key with neither a code nor a character
    Character,  // a character that typing puts into a box (typedCharacter)
    Named,      // a key with one of the codes above
    Edit,       // copy, cut, paste, select all, undo or redo
    Shortcut,   // any other key held with Ctrl, Alt or Meta
};

Kind kind(const QKeyEvent& event);

// A modifier (Shift, Ctrl, Alt, Meta, Caps Lock...) pressed alone: no key of its own.
bool isModifierAlone(const QKeyEvent& event);

// The key's text: a printable character as typed, a named key by its code;
// empty for every other kind.
QString text(const QKeyEvent& event);

// Whether typing puts the character into a box, as any text box of the
// desktop does: every character but a control (line ends and tabs too), a
// surrogate half alone and a noncharacter; format characters (the
// zero-width joiner and non-joiner, the direction marks), those of private
// use and those newer than the framework's tables are text.
bool typedCharacter(char32_t c);

// The keys that typing a text takes: its typed characters, one whole
// character (a base with its combining marks and joiners, a character beyond
// the basic plane) as one key. A paste is typed as these keys.
QStringList typedKeys(const QString& text);

// The longest start of text of at most most UTF-16 units that parts no
// character (a surrogate pair, a base and its combining marks): what a box
// with a length limit keeps of a longer text.
// Neither this nor typedKeys parts a surrogate pair where the framework's
// boundary finder reports a boundary inside one (before a character of an
// Indic, Thai, Tibetan, Myanmar or Khmer block: U+1F600 then U+0915), nor
// such a character from a mark that joins it there (U+1D400 then the virama).
QString wholeCharacters(const QString& text, qsizetype most);

// Whether place at of text lies between the two halves of a surrogate pair.
bool insidePair(const QString& text, qsizetype at);
// Place at, moved out of a surrogate pair it lies inside: to the pair's end
// where forward, else to its start. Where the framework's boundary finder
// reports a boundary inside a pair, its line edit and text edit stop a
// caret, a selection and a deletion there; the kit's text controls move them out.
qsizetype outOfPair(const QString& text, qsizetype at, bool forward);
// Where the character that begins at at ends, as the framework's line edit
// deletes it with the Delete key, but never parting one beyond the basic
// plane (inside its pair, or before a mark that joins it).
qsizetype characterEnd(const QString& text, qsizetype at);

// Return or keypad Enter, from a key text.
bool isReturnOrEnter(const QString& key);

}  // namespace Keys
