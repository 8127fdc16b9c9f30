// What a screen reader reads of a text box, a text area and a read-out:
// their text interface on the accessibility bus, answered here for every
// line edit, every plain or rich text area and every kit label, whatever
// the text holds. The framework's own line edit walks back past the text's
// start for a word asked at a character that starts none (".5", "-2.79",
// a leading blank) and never returns; its text areas give the piece at an
// offset when asked for the one before or after it, and place a plain
// area's characters out of view where they do not lie.
//
// The pieces asked for are those of accessible_text_boundaries.h, read
// from the text around the offset; the places of characters, a range's
// extent and the character at a point are those of
// accessible_text_places.h, worked out from the lines involved, and so
// are the stretches of a text within a box on the screen. The
// interfaces read and move the caret and the selection (kept out of
// surrogate pairs); they write no text: a box's text changes only by the
// roads its rules judge.
#pragma once
#include <QAccessible>
#include <QRect>
#include <QString>
#include <optional>
#include <vector>

#include "platform/accessibility_bus/accessibility_bus.h"
#include "platform/accessibility_bus/bus_text_pieces.h"

class QObject;

namespace AccessibleText {

// The interfaces of a line edit, a plain or a rich text area and a kit
// label (nullptr for any other object): makers of the factory table of
// accessible_interfaces.
QAccessibleInterface* lineEditInterface(QObject* object);
QAccessibleInterface* plainTextEditInterface(QObject* object);
QAccessibleInterface* textEditInterface(QObject* object);
QAccessibleInterface* labelInterface(QObject* object);

// The extent on the screen of the characters start..end (end -1: the
// text's end; clamped into the text, never parting a surrogate pair) of a
// text this kit answers for: the union of their places, from the lines
// they lie on; an empty rectangle for no characters (end before start
// too). Nothing for any other object.
std::optional<QRect> rangeExtents(QAccessibleInterface& object, int start, int end);

// The stretches of such a text whose characters stand within a box on the
// screen, one for each line, in text order, as the box clips those partly
// outside it across and down; nothing for any other object.
std::optional<std::vector<AccessibilityBus::TextRange>> textWithin(QAccessibleInterface& object, const QRect& box,
                                                                   AccessibilityBus::Clip across, AccessibilityBus::Clip down);

// The piece of an object's text at, before or after an offset, of the
// boundary kind (accessible_text_boundaries.h): of a text this kit answers
// for, as its interface gives it; of any other text interface (the
// toolkit's spin boxes, whose own walk never ends at the text's end for a
// word), from the text it holds, read once; nothing where the object has
// no text.
std::optional<AccessibilityBus::TextRange> textPiece(QAccessibleInterface& object, int offset,
                                                     QAccessible::TextBoundaryType type, AccessibilityBus::PieceSide side);

}  // namespace AccessibleText
