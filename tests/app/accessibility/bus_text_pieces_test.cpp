// The pieces of a text a client asks for by an offset, asked as it asks
// them (support/bus_reader.h): the text at, before and after an offset of
// each AT-SPI boundary kind and the character there, of the toolkit's spin
// boxes and of the kit's text field alike, answered by the bus layer from
// the kit's boundaries, within the text, at every offset; a kind AT-SPI
// does not have refused.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QDBusError>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>
#include <climits>
#include <optional>
#include <string>

#include "app/widgets/text_field.h"
#include "support/bus_reader.h"
#include "support/surrogate_pairs.h"

namespace {

using TestSupport::busAnswer;
using TestSupport::busCall;

constexpr const char* kText = "org.a11y.atspi.Text";

class TextPieces : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        copies->setRange(1, 999);
        margin->setSuffix(QStringLiteral("mm"));
        margin->setValue(3.53);
        field->setText(QStringLiteral("\u00e9t\u00e9 ") + TestSupport::characterText(0x1D11E) + QStringLiteral(" Ra 95. R9"));
        for (QWidget* w : {static_cast<QWidget*>(copies), static_cast<QWidget*>(margin), static_cast<QWidget*>(field)})
            layout->addWidget(w);
        window.show();
    }
    static QAccessibleInterface* face(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }
    static QString textOf(QWidget* w) { return face(w)->textInterface()->text(0, face(w)->textInterface()->characterCount()); }

    QWidget window;
    QSpinBox* copies = new QSpinBox;
    QDoubleSpinBox* margin = new QDoubleSpinBox;
    TextField* field = new TextField;
};

// A piece's answer: its text, start and end; nothing where there was none.
struct Piece {
    QString text;
    int start = -1, end = -1;
};
std::optional<Piece> pieceOf(QWidget* w, const char* member, int offset, uint kind) {
    const std::optional<QDBusMessage> reply = busAnswer(busCall(QAccessible::queryAccessibleInterface(w), kText, member, {offset, kind}));
    if (!reply || reply->type() != QDBusMessage::ReplyMessage || reply->arguments().size() != 3) return std::nullopt;
    const QList<QVariant> a = reply->arguments();
    return Piece{a[0].toString(), a[1].toInt(), a[2].toInt()};
}

// Mended fault: a word or a sentence asked at the end of a spin box's text
// (or -1) was never answered (the framework's walk never ended).
TEST_F(TextPieces, EveryKindAtEveryOffsetIsAnsweredWithinTheTextOfSpinBoxesAndFields) {
    for (QWidget* w : {static_cast<QWidget*>(copies), static_cast<QWidget*>(margin), static_cast<QWidget*>(field)}) {
        const QString t = textOf(w);
        const int n = int(t.size());
        ASSERT_GT(n, 0);
        for (uint kind = 0; kind <= 6; ++kind)
            for (const int offset : {INT_MIN, -2, -1, 0, n / 2, n - 1, n, n + 1, INT_MAX})
                for (const char* member : {"GetTextAtOffset", "GetTextBeforeOffset", "GetTextAfterOffset"}) {
                    const std::string where = t.toStdString() + ": " + member + " of kind " + std::to_string(kind) +
                                              " at " + std::to_string(offset);
                    const std::optional<Piece> p = pieceOf(w, member, offset, kind);
                    ASSERT_TRUE(p) << where << ": no answer";
                    ASSERT_TRUE(0 <= p->start && p->start <= p->end && p->end <= n) << where << ": " << p->start << "-" << p->end;
                    EXPECT_EQ(p->text, t.mid(p->start, p->end - p->start)) << where;
                }
    }
    // The kinds as the bridge reads them: a word's start and end alike, a
    // sentence's, a line's; at the end (-1 too) the last piece, as at the
    // last character; no character at the end.
    const QString t = textOf(field);
    const int n = int(t.size());
    for (const uint kind : {1u, 2u, 3u, 4u})
        for (const int offset : {-1, n, n - 1}) {
            const std::optional<Piece> p = pieceOf(field, "GetTextAtOffset", offset, kind);
            ASSERT_TRUE(p);
            EXPECT_EQ(p->text, QStringLiteral("R9")) << "the last word or sentence, of kind " << kind << " at " << offset;
        }
    const std::optional<Piece> sentence = pieceOf(field, "GetTextAtOffset", 0, 3);
    ASSERT_TRUE(sentence);
    EXPECT_EQ(sentence->text, t.left(n - 2)) << "the first sentence";
    for (const uint kind : {5u, 6u}) {
        const std::optional<Piece> p = pieceOf(field, "GetTextAtOffset", -1, kind);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->text, t) << "the line, of kind " << kind;
    }
    const std::optional<Piece> word = pieceOf(field, "GetTextAtOffset", 1, 1);
    ASSERT_TRUE(word);
    EXPECT_EQ(word->text, QStringLiteral("\u00e9t\u00e9"));
    const std::optional<Piece> lastCharacter = pieceOf(field, "GetTextAtOffset", -1, 0);
    ASSERT_TRUE(lastCharacter);
    EXPECT_EQ(lastCharacter->start, n);
    EXPECT_TRUE(lastCharacter->text.isEmpty());
    const std::optional<Piece> wordAtMarginsEnd = pieceOf(margin, "GetTextAtOffset", -1, 1);
    ASSERT_TRUE(wordAtMarginsEnd);
    EXPECT_EQ(wordAtMarginsEnd->text, QStringLiteral("3.53mm"));
}

// A kind AT-SPI has not is refused; the character at an offset is its code
// point (mended fault: the first byte of its local 8-bit form, "é" -61),
// a pair's whole, 0 at and past the end.
TEST_F(TextPieces, AnUnknownKindIsRefusedAndTheCharacterAtAnOffsetIsItsCodePoint) {
    for (const uint kind : {7u, 99u, 0xFFFFFFFFu}) {
        const std::optional<QDBusMessage> reply =
            busAnswer(busCall(face(margin), kText, "GetTextAtOffset", {QVariant(-1), QVariant(kind)}));
        ASSERT_TRUE(reply) << kind;
        EXPECT_EQ(reply->errorName().toStdString(), QDBusError::errorString(QDBusError::InvalidArgs).toStdString()) << kind;
    }
    const int n = int(textOf(field).size());
    struct Case {
        int offset;
        int character;
    };
    for (const Case c : {Case{0, 0xE9}, Case{1, 't'}, Case{4, 0x1D11E}, Case{5, 0x1D11E}, Case{n - 1, '9'}, Case{n, 0},
                         Case{n + 1, 0}, Case{-1, 0}, Case{INT_MIN, 0}}) {
        const std::optional<QDBusMessage> reply = busAnswer(busCall(face(field), kText, "GetCharacterAtOffset", {c.offset}));
        ASSERT_TRUE(reply && !reply->arguments().isEmpty()) << c.offset;
        EXPECT_EQ(reply->arguments().first().toInt(), c.character) << "at " << c.offset;
    }
    const std::optional<QDBusMessage> reply = busAnswer(busCall(face(copies), kText, "GetCharacterAtOffset", {0}));
    ASSERT_TRUE(reply && !reply->arguments().isEmpty());
    EXPECT_EQ(reply->arguments().first().toInt(), int('1'));
}

// The character at an offset within a character of several code points is
// the code point there, not the first of them (mended fault: a mark, a
// flag's second half, a joiner and what it joins, a skin tone were each
// answered as the character they belong to: "e" for the accent of "e\u0301").
TEST_F(TextPieces, TheCharacterAtAnOffsetWithinACharacterOfSeveralCodePointsIsTheOneThere) {
    using TestSupport::characterText;
    field->setText(QStringLiteral("e\u0301") + characterText(0x1F1EB) + characterText(0x1F1F7) + characterText(0x1F469) +
                   QChar(0x200D) + characterText(0x1F4BB) + characterText(0x1F44D) + characterText(0x1F3FD));
    struct Case {
        int offset;
        int character;
    };
    for (const Case c : {Case{0, 'e'}, Case{1, 0x301}, Case{2, 0x1F1EB}, Case{3, 0x1F1EB}, Case{4, 0x1F1F7},
                         Case{5, 0x1F1F7}, Case{6, 0x1F469}, Case{8, 0x200D}, Case{9, 0x1F4BB}, Case{10, 0x1F4BB},
                         Case{11, 0x1F44D}, Case{13, 0x1F3FD}, Case{14, 0x1F3FD}, Case{15, 0}}) {
        const std::optional<QDBusMessage> reply = busAnswer(busCall(face(field), kText, "GetCharacterAtOffset", {c.offset}));
        ASSERT_TRUE(reply && !reply->arguments().isEmpty()) << c.offset;
        EXPECT_EQ(reply->arguments().first().toInt(), c.character) << "at " << c.offset;
    }
}

}  // namespace

