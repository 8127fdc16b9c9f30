// What a screen reader reads of a text box, a text area and a read-out:
// their text interface on the accessibility bus, answered here for every
// line edit, every plain or rich text area and every kit label, whatever
// the text holds. The framework's own line edit walks back past the text's
// start for a word asked at a character that starts none (".5", "-2.79",
// a leading blank) and never returns; its text areas give the piece at an
// offset when asked for the one before or after it.
//
// The pieces asked for are those of accessible_text_boundaries.h, read
// from the text around the offset. The interfaces read and move the caret
// and the selection (kept out of surrogate pairs) and give the characters'
// places; they write no text: a box's text changes only by the roads its
// rules judge.
#pragma once
#include <QAccessible>
#include <QString>

class QObject;

namespace AccessibleText {

// The interface for a line edit, a text area or a kit label (nullptr for
// any other object); the factory of accessible_interfaces asks it.
QAccessibleInterface* interfaceFor(const QString& className, QObject* object);

}  // namespace AccessibleText
