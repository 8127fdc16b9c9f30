// The pieces of a text that a client asks for by an offset: the text at,
// before or after it of a boundary kind (GetTextAtOffset,
// GetTextBeforeOffset, GetTextAfterOffset) and the character there
// (GetCharacterAtOffset), of every object that offers a text, answered by
// the layer from one provider (the kit's, which reads the pieces of its
// own texts and of the toolkit's alike), never by the framework's bridge.
//
// The bridge hands these requests to the object's own text interface. The
// toolkit's spin boxes (the print dialog's Copies and Pages from and to,
// the printer Properties' margins) answer them through the framework's
// general boundary walk, which at the text's end (or -1) for a word or a
// sentence steps on from a boundary it has no next of for ever: the
// program spun, answered nothing else and ended on no signal but a kill.
// And the bridge answers the character at an offset with the first byte
// of its local 8-bit form, not the character. So each such request is
// answered here: the AT-SPI boundary kinds as the bridge reads them (a
// character 0; a word 1 and 2; a sentence 3 and 4; a line 5 and 6), any
// other kind refused with InvalidArgs; a text the provider does not read,
// or where none is offered, refused with NotSupported. Every offset is
// answered, -1 as the end, and one outside the text with no characters;
// the character at an offset is the code point there (a pair whole from
// either half), also within a character of several (a mark, a joiner, a
// flag's second half), 0 where there is none.
#pragma once
#include <QAccessible>
#include <QDBusMessage>
#include <functional>
#include <optional>

#include "platform/accessibility_bus/accessibility_bus.h"
#include "platform/accessibility_bus/bus_request.h"

namespace AccessibilityBus {

// Which piece is asked for: the one before the offset's, the offset's, or
// the one after it.
enum class PieceSide { Before, At, After };

// The piece of an object's text on that side of an offset, of the kind;
// nothing where the object has no text the provider reads.
using TextPieces =
    std::function<std::optional<TextRange>(QAccessibleInterface&, int offset, QAccessible::TextBoundaryType, PieceSide)>;
void offerTextPieces(TextPieces pieces);

// The answer to such a request; nothing for any other call.
std::optional<QDBusMessage> textPieceAnswer(const Request& request);

}  // namespace AccessibilityBus
