// What a history's steps keep of a text: the edits joined one after another
// (seeded random replacements, some touching, overlapping or undoing the
// ones before) give back the first text from the last and the last from the
// first; a run of typed keys or of Backspaces is one range, and an edit put
// back to where it began is none; a text that is not the one the edits were
// made in is refused.
#include <gtest/gtest.h>

#include <QString>
#include <random>

#include "app/widgets/text_edits.h"

namespace {

TEST(TextEdits, JoinedEditsGiveBackTheFirstTextAndTheLast) {
    std::mt19937 r(7);
    const auto below = [&r](qsizetype n) { return qsizetype(std::uniform_int_distribution<qsizetype>(0, n)(r)); };
    const QString letters = QStringLiteral("ab\n");
    const auto some = [&](qsizetype n) {
        QString s;
        for (qsizetype i = 0; i < n; ++i) s += letters[below(letters.size() - 1)];
        return s;
    };
    for (int walk = 0; walk < 40; ++walk) {
        const QString first = some(60);
        QString now = first;
        TextEdits edits;
        for (int step = 0; step < 80; ++step) {
            SCOPED_TRACE(std::to_string(walk) + "/" + std::to_string(step));
            // Mostly next to the edit before, as typing and deleting go; now and then elsewhere.
            const qsizetype at = below(now.size()), out = std::min(below(3), now.size() - at);
            QString next = now;
            next.replace(at, out, some(below(3)));
            // Some edits come as one step, some as two joined before they join the rest.
            if (step % 3 == 0 && next.size() > 2) {
                QString later = next;
                later.remove(below(later.size() - 1), 1);
                TextEdits two = TextEdits::between(now, next);
                two.append(TextEdits::between(next, later));
                edits.append(two);
                next = later;
            } else {
                edits.append(TextEdits::between(now, next));
            }
            now = next;
            ASSERT_EQ(edits.apply(first, false), now);
            ASSERT_EQ(edits.apply(now, true), first);
            if (now != first) ASSERT_FALSE(edits.empty());
        }
    }
}

TEST(TextEdits, ARunIsOneRangeAndAnEditPutBackIsNone) {
    const QString note(100000, QLatin1Char('n'));
    TextEdits typed;
    QString now = note;
    for (int i = 0; i < 50; ++i) {
        const QString next = now.left(500 + i) + QLatin1Char('x') + now.mid(500 + i);
        typed.append(TextEdits::between(now, next));
        now = next;
    }
    TextEdits once = TextEdits::between(note, now);
    EXPECT_EQ(typed.bytes(), once.bytes()) << "fifty keys typed one after another: one range";
    EXPECT_LT(typed.bytes(), 512u) << "what was typed, not the note";
    for (int i = 0; i < 50; ++i) {
        const QString next = now.left(549 - i) + now.mid(550 - i);  // Backspace
        typed.append(TextEdits::between(now, next));
        now = next;
    }
    EXPECT_EQ(now, note);
    EXPECT_TRUE(typed.empty()) << "typed and deleted again: nothing changed";

    TextEdits e = TextEdits::between(QStringLiteral("Lamp A"), QStringLiteral("Lamp B"));
    EXPECT_EQ(e.apply(QStringLiteral("Lamp C"), true), std::nullopt) << "not the text the edit left";
    EXPECT_EQ(e.apply(QStringLiteral("Lamp"), false), std::nullopt);
    EXPECT_EQ(e.apply(QStringLiteral("Lamp B"), true), QStringLiteral("Lamp A"));
}

}  // namespace
