#include "platform/accessibility_bus/bus_text_pieces.h"

#include <QDBusError>
#include <QVariantList>

namespace AccessibilityBus {

namespace {

TextPieces& pieces() {
    static TextPieces p;
    return p;
}

struct Asked {
    const char* method;
    PieceSide side;
    bool character;  // the character at the offset, not a piece of a kind
};
constexpr Asked kAsked[] = {
    {"GetTextAtOffset", PieceSide::At, false},
    {"GetTextBeforeOffset", PieceSide::Before, false},
    {"GetTextAfterOffset", PieceSide::After, false},
    {"GetCharacterAtOffset", PieceSide::At, true},
};

// AT-SPI's boundary kinds (AtspiTextBoundaryType) as the framework's
// bridge reads them: a word's or a sentence's start and end alike, a
// line's too.
std::optional<QAccessible::TextBoundaryType> boundaryOf(uint kind) {
    switch (kind) {
        case 0: return QAccessible::CharBoundary;
        case 1:
        case 2: return QAccessible::WordBoundary;
        case 3:
        case 4: return QAccessible::SentenceBoundary;
        case 5:
        case 6: return QAccessible::LineBoundary;
        default: return std::nullopt;
    }
}

// The code point at an offset of a text, given the character (a grapheme)
// that holds it, which begins at `start`: the one the offset names, not the
// grapheme's first (a mark, a joiner, a flag's second half, a skin tone
// each its own), a surrogate pair whole from either half; 0 for none.
int codePointAt(const QString& character, int start, int offset) {
    const qsizetype i = qsizetype(offset) - start;
    if (i < 0 || i >= character.size()) return 0;
    const QChar c = character.at(i);
    if (c.isLowSurrogate() && i > 0 && character.at(i - 1).isHighSurrogate())
        return int(QChar::surrogateToUcs4(character.at(i - 1), c));
    if (c.isHighSurrogate() && i + 1 < character.size() && character.at(i + 1).isLowSurrogate())
        return int(QChar::surrogateToUcs4(c, character.at(i + 1)));
    return c.unicode();
}

}  // namespace

void offerTextPieces(TextPieces p) { pieces() = std::move(p); }

std::optional<QDBusMessage> textPieceAnswer(const Request& r) {
    if (r.kind != CallKind::Method || r.leaf != QLatin1String("Text")) return std::nullopt;
    const Asked* asked = nullptr;
    for (const Asked& a : kAsked)
        if (r.name == QLatin1String(a.method)) asked = &a;
    if (!asked) return std::nullopt;
    const QDBusMessage& call = r.call;
    // The arguments are of the method's types (bus_signatures): the offset,
    // and for a piece its kind.
    const int offset = r.arguments[0].toInt();
    std::optional<QAccessible::TextBoundaryType> kind = QAccessible::CharBoundary;
    if (!asked->character) kind = boundaryOf(r.arguments[1].toUInt());
    if (!kind)
        return call.createErrorReply(QDBusError::InvalidArgs,
                                     QStringLiteral("no text boundary of kind %1").arg(r.arguments[1].toUInt()));
    std::optional<TextRange> piece;
    if (pieces()) piece = pieces()(*r.object, offset, *kind, asked->side);
    if (!piece)
        return call.createErrorReply(QDBusError::NotSupported, QStringLiteral("the object's text is not read here"));
    if (asked->character) return call.createReply(QVariant(codePointAt(piece->text, piece->start, offset)));
    return call.createReply(QVariantList{piece->text, piece->start, piece->end});
}

}  // namespace AccessibilityBus
