// The key texts and the cut at a length limit keep a character beyond the
// basic plane whole where the framework's boundary finder reports a boundary
// between its two halves: before a character of an Indic, Thai, Tibetan,
// Myanmar or Khmer block, after an emoji, a mathematical letter or a
// character of private use of plane 16, and keep a mark of those blocks with
// the character before it; so do the end of the character that the Delete
// key deletes and a caret's stop.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "platform/key_codes.h"
#include "support/surrogate_pairs.h"

namespace {

using TestSupport::characterText;
using TestSupport::holdsHalfAPair;

bool partsAPair(const QStringList& keys) {
    for (const QString& k : keys)
        if (holdsHalfAPair(k)) return true;
    return false;
}

// The characters before which the finder parts the pair, found by asking
// it at every code point after each of the three leads: the first of each block
// (the sign or letter it begins with), and the virama and the letter ka. A
// mark (a sign that joins the letter before it) joins the pair as it joins
// a letter of the basic plane.
const struct {
    const char* block;
    char32_t first;
    bool mark;
} kFollowers[] = {
    {"Devanagari", 0x0900, true},           {"Devanagari virama", 0x094D, true},
    {"Devanagari ka", 0x0915, false},       {"Bengali", 0x0980, false},
    {"Gurmukhi", 0x0A01, true},             {"Gujarati", 0x0A81, true},
    {"Oriya", 0x0B01, true},                {"Tamil", 0x0B82, true},
    {"Telugu", 0x0C00, true},               {"Kannada", 0x0C80, false},
    {"Malayalam", 0x0D00, true},            {"Sinhala", 0x0D81, true},
    {"Thai", 0x0E01, false},                {"Tibetan", 0x0F00, false},
    {"Myanmar", 0x1000, false},             {"Khmer", 0x1780, false},
    {"Khmer symbols", 0x19E0, false},       {"Devanagari extended", 0xA8E0, true},
    {"Myanmar extended B", 0xA9E0, false},  {"Myanmar extended A", 0xAA60, false},
    {"Sinhala archaic numbers", 0x111E1, false}, {"Tamil supplement", 0x11FC0, false},
};

TEST(KeyCodesPairs, APairBeforeTheFirstSignOfEachBlockStaysWhole) {
    for (const char32_t lead : TestSupport::kPairLeads)
        for (const auto& f : kFollowers) {
            SCOPED_TRACE(QStringLiteral("U+%1 before %2").arg(uint(lead), 0, 16).arg(f.block).toStdString());
            const QString pair = characterText(lead), sign = characterText(f.first);
            for (const QString& text : {pair + sign, sign + pair + sign, pair + pair + sign}) {
                const QStringList keys = Keys::typedKeys(text);
                EXPECT_FALSE(partsAPair(keys)) << keys.join(QLatin1Char('|')).toStdString();
                EXPECT_EQ(keys.join(QString()), text);
            }
            const QString character = f.mark ? pair + sign : pair;  // the first whole character
            EXPECT_EQ(Keys::typedKeys(pair + sign).first(), character) << "one key";
            // The limit falls between the halves: the pair goes whole.
            EXPECT_EQ(Keys::wholeCharacters(pair + sign, 1), QString());
            EXPECT_EQ(Keys::wholeCharacters(sign + pair + sign, 2), sign);
            EXPECT_EQ(Keys::wholeCharacters(pair + pair + sign, 3), pair);
            EXPECT_FALSE(holdsHalfAPair(Keys::wholeCharacters(pair + sign, 2)));
            // The Delete key's character and the caret's stops take the pair whole.
            EXPECT_EQ(Keys::characterEnd(pair + sign, 0), character.size());
            EXPECT_EQ(Keys::characterEnd(sign + pair + sign, sign.size()), sign.size() + character.size());
            EXPECT_EQ(Keys::outOfPair(pair + sign, 1, true), 2);
            EXPECT_EQ(Keys::outOfPair(pair + sign, 1, false), 0);
        }
}

// Every code point of the basic plane after each of the three: 1,645 are
// parted by the finder; none by the key texts or the cut.
TEST(KeyCodesPairs, NoCharacterAfterAPairPartsIt) {
    for (const char32_t lead : TestSupport::kPairLeads) {
        int parted = 0;
        QString first;
        for (char32_t c = 0; c <= 0xFFFF; ++c) {
            if (c >= 0xD800 && c <= 0xDFFF) continue;
            const QString text = characterText(lead) + characterText(c);
            if (partsAPair(Keys::typedKeys(text)) || !Keys::wholeCharacters(text, 1).isEmpty()) {
                if (parted++ == 0) first = QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0'));
            }
        }
        EXPECT_EQ(parted, 0) << "after U+" << std::hex << uint(lead) << ", first " << first.toStdString();
    }
}

}  // namespace
