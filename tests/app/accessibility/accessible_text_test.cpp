// What a screen reader asks of a text: every request of the text interface,
// at every offset of a table of texts, of every kind of box, answered at
// once and within the text. A request that does not come back fails the
// test by its own name (a watch ends the run and says which request it
// was), not the suite by its time.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>

#include "app/accessibility/accessible_text.h"
#include "app/accessibility/accessible_text_boundaries.h"
#include "app/widgets/label.h"
#include "app/widgets/text_area.h"
#include "app/widgets/text_field.h"
#include "app/widgets/kit_support.h"
#include "platform/key_codes.h"
#include "support/surrogate_pairs.h"

namespace {

using TestSupport::characterText;
using TestSupport::holdsHalfAPair;

// Ends the run, naming the request, when one takes longer than the limit.
class AnswerWatch {
public:
    AnswerWatch() : thread_([this] { watch(); }) {}
    ~AnswerWatch() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    void asking(std::string request) {
        {
            std::lock_guard lock(mutex_);
            request_ = std::move(request);
            ++count_;
        }
        changed_.notify_all();
    }

private:
    void watch() {
        std::unique_lock lock(mutex_);
        while (!done_) {
            const unsigned long long seen = count_;
            if (!changed_.wait_for(lock, std::chrono::seconds(20), [&] { return done_ || count_ != seen; })) {
                std::fprintf(stderr, "No answer within 20 s: %s\n", request_.c_str());
                std::fflush(stderr);
                std::_Exit(124);
            }
        }
    }
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string request_;
    unsigned long long count_ = 0;
    bool done_ = false;
    std::thread thread_;
};

struct Box {
    std::string kind;
    std::unique_ptr<QWidget> widget;
    std::function<void(const QString&)> put;
};

std::vector<Box> everyKindOfBox() {
    std::vector<Box> boxes;
    const auto field = [&](const char* kind, bool readOnly) {
        auto* f = new TextField;
        f->setReadOnly(readOnly);
        boxes.push_back({kind, std::unique_ptr<QWidget>(f), [f](const QString& t) { f->setText(t); }});
    };
    field("text field", false);
    field("read-only text field", true);
    const auto area = [&](const char* kind, bool readOnly) {
        auto* a = new TextArea;
        a->setReadOnly(readOnly);
        boxes.push_back({kind, std::unique_ptr<QWidget>(a), [a](const QString& t) { a->setText(t); }});
    };
    area("text area", false);
    area("read-only text area", true);
    auto* rich = new QTextEdit;
    rich->setReadOnly(true);
    boxes.push_back({"rich text", std::unique_ptr<QWidget>(rich), [rich](const QString& t) { rich->setPlainText(t); }});
    auto* readOut = new Label;
    readOut->menu.ConstructContextualMenu = [](QMenu&, int, int) { return false; };
    boxes.push_back({"read-out", std::unique_ptr<QWidget>(readOut), [readOut](const QString& t) { readOut->setText(t); }});
    for (Box& b : boxes) {
        b.widget->resize(220, 60);
        b.widget->show();
    }
    return boxes;
}

// Texts that start with no word, hold nothing, or hold characters beyond the
// basic plane before a sign that the boundary finder parts them from.
QStringList texts() {
    QStringList t{QString(),
                  QStringLiteral(".5 lamp"),
                  QStringLiteral(".6400"),
                  QStringLiteral(".34567"),
                  QStringLiteral("-2.79"),
                  QStringLiteral("-45.8"),
                  QStringLiteral(" D65"),
                  QStringLiteral("  "),
                  QStringLiteral("x"),
                  QStringLiteral("Ra 95. R9 -12.4? Yes"),
                  QStringLiteral("first line\n\nthird, .5\n")};
    for (const char32_t lead : TestSupport::kPairLeads)
        t << characterText(lead) + characterText(0x093F) + QStringLiteral(" ab") + characterText(lead);
    t << characterText(0x0915) + characterText(0x094D) + TestSupport::kEmoji;
    return t;
}

const QAccessible::TextBoundaryType kBoundaries[] = {QAccessible::CharBoundary,      QAccessible::WordBoundary,
                                                     QAccessible::SentenceBoundary,  QAccessible::ParagraphBoundary,
                                                     QAccessible::LineBoundary,      QAccessible::NoBoundary};
const char* const kBoundaryNames[] = {"character", "word", "sentence", "paragraph", "line", "whole text"};

std::string quoted(const QString& t) { return "\"" + QString(t).replace(QLatin1Char('\n'), QLatin1String("\\n")).toStdString() + "\""; }

TEST(AccessibleText, EveryRequestAtEveryOffsetIsAnsweredWithinTheText) {
    AnswerWatch watch;
    std::vector<Box> boxes = everyKindOfBox();
    int asked = 0;
    for (Box& box : boxes) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box.widget.get());
        ASSERT_NE(face, nullptr) << box.kind;
        QAccessibleTextInterface* text = face->textInterface();
        ASSERT_NE(text, nullptr) << box.kind << " offers no text interface";
        for (const QString& t : texts()) {
            box.put(t);
            const std::string where = box.kind + " holding " + quoted(t);
            watch.asking(where + ": its character count");
            const int length = text->characterCount();
            ASSERT_EQ(text->text(0, length), t.left(length)) << where;
            for (int b = 0; b < 6; ++b)
                for (int offset = -2; offset <= length + 1; ++offset) {
                    const std::string request = where + ", the " + kBoundaryNames[b] + " at " + std::to_string(offset);
                    int start[3], end[3];
                    QString answer[3];
                    watch.asking(request + " (before)");
                    answer[0] = text->textBeforeOffset(offset, kBoundaries[b], &start[0], &end[0]);
                    watch.asking(request + " (at)");
                    answer[1] = text->textAtOffset(offset, kBoundaries[b], &start[1], &end[1]);
                    watch.asking(request + " (after)");
                    answer[2] = text->textAfterOffset(offset, kBoundaries[b], &start[2], &end[2]);
                    asked += 3;
                    for (int side = 0; side < 3; ++side) {
                        const std::string which = request + " (" + (side == 0 ? "before" : side == 1 ? "at" : "after") + ")";
                        ASSERT_TRUE(0 <= start[side] && start[side] <= end[side] && end[side] <= length)
                            << which << ": " << start[side] << "-" << end[side];
                        EXPECT_EQ(answer[side], t.mid(start[side], end[side] - start[side])) << which;
                        EXPECT_FALSE(holdsHalfAPair(answer[side])) << which << ": " << quoted(answer[side]);
                    }
                    const int at = offset == -1 ? length : offset;
                    if (at < 0 || at > length) continue;
                    if (at < length) {
                        EXPECT_TRUE(start[1] <= at && at < end[1]) << request << ": the piece " << start[1] << "-" << end[1];
                    }
                    if (end[0] > start[0]) {
                        EXPECT_LE(end[0], start[1]) << request;
                    }
                    if (end[2] > start[2]) {
                        EXPECT_GE(start[2], end[1]) << request;
                    }
                }
            // The other requests, over ranges and offsets in and out of the text.
            for (int from = -1; from <= length + 1; ++from) {
                watch.asking(where + ", the text, caret, selection and place from " + std::to_string(from));
                EXPECT_EQ(text->text(from, length + 1).size(), length - std::clamp(from, 0, length)) << where;
                text->characterRect(from);
                text->setCursorPosition(from);
                const int caret = text->cursorPosition();
                EXPECT_TRUE(caret >= 0 && caret <= length) << where << ": caret " << caret;
                text->setSelection(0, from, length);
                for (int i = 0; i < text->selectionCount(); ++i) {
                    int s = -1, e = -1;
                    text->selection(i, &s, &e);
                    EXPECT_TRUE(0 <= s && s <= e && e <= length) << where << ": selection " << s << "-" << e;
                    EXPECT_FALSE(holdsHalfAPair(t.mid(s, e - s))) << where << ": selection " << s << "-" << e;
                }
                text->removeSelection(0);
                int s = -1, e = -1;
                text->attributes(from, &s, &e);
                EXPECT_TRUE(0 <= s && s <= e && e <= length) << where << ": attributes " << s << "-" << e;
                const QRect r = text->characterRect(std::clamp(from, 0, std::max(0, length - 1)));
                const int back = text->offsetAtPoint(r.center());
                EXPECT_TRUE(back >= -1 && back <= length) << where;
                text->scrollToSubstring(std::max(from, 0), length);
            }
        }
    }
    EXPECT_GT(asked, 5000);
}

// The framework's line edit never returns from this word: the box answers
// with the word's own piece, as it does for any other.
TEST(AccessibleText, AWordAtAStartThatBeginsNoWordIsItsFirstPiece) {
    const struct {
        const char* text;
        int offset;
        const char* word;
    } cases[] = {{".5 lamp", 0, "."}, {".5 lamp", 1, "5"}, {".5 lamp", 4, "lamp"}, {"-2.79", 0, "-"},
                 {"-2.79", 2, "2.79"}, {" D65", 0, " "}, {" D65", 3, "D65"}, {"D65 lamp", 8, "lamp"}};
    AnswerWatch watch;
    TextField box;
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&box)->textInterface();
    for (const auto& c : cases) {
        box.setText(QString::fromUtf8(c.text));
        watch.asking(std::string("the word at ") + std::to_string(c.offset) + " of " + c.text);
        int start = -1, end = -1;
        EXPECT_EQ(text->textAtOffset(c.offset, QAccessible::WordBoundary, &start, &end).toStdString(), c.word)
            << c.text << " at " << c.offset;
    }
    box.setText(QStringLiteral(".5 lamp"));
    watch.asking("the pieces around the start and end of .5 lamp");
    int start = -1, end = -1;
    EXPECT_EQ(text->textBeforeOffset(0, QAccessible::WordBoundary, &start, &end), QString());
    EXPECT_EQ(text->textAfterOffset(0, QAccessible::WordBoundary, &start, &end), QStringLiteral("5"));
    EXPECT_EQ(text->textAtOffset(3, QAccessible::LineBoundary, &start, &end), QStringLiteral(".5 lamp"));
    EXPECT_EQ(text->textBeforeOffset(3, QAccessible::CharBoundary, &start, &end), QStringLiteral(" "));
    EXPECT_EQ(text->textAtOffset(7, QAccessible::CharBoundary, &start, &end), QString()) << "no character at the end";
    EXPECT_EQ(text->textBeforeOffset(-1, QAccessible::CharBoundary, &start, &end), QStringLiteral("p"));
}

// A character is a whole grapheme, also where the framework's finder parts a
// pair before a sign; a text area's lines are its lines, and the piece
// before a line is the line before, not the line itself.
TEST(AccessibleText, CharactersStayWholeAndLinesAreTheAreasLines) {
    for (const char32_t lead : TestSupport::kPairLeads) {
        const QString t = characterText(lead) + characterText(0x093F) + QStringLiteral("x");
        const std::vector<int> at = AccessibleText::boundaries(t, QAccessible::CharBoundary);
        for (int b : at) EXPECT_FALSE(b == 1) << "a character boundary inside the pair of U+" << std::hex << uint(lead);
    }
    TextArea area;
    area.setText(QStringLiteral("one\ntwo\nthree"));
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&area)->textInterface();
    int start = -1, end = -1;
    EXPECT_EQ(text->textAtOffset(5, QAccessible::LineBoundary, &start, &end), QStringLiteral("two\n"));
    EXPECT_EQ(text->textBeforeOffset(5, QAccessible::LineBoundary, &start, &end), QStringLiteral("one\n"));
    EXPECT_EQ(text->textAfterOffset(5, QAccessible::LineBoundary, &start, &end), QStringLiteral("three"));
    EXPECT_EQ(text->textBeforeOffset(0, QAccessible::LineBoundary, &start, &end), QString());
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 0);
}

// A note as a person writes one, of about the length asked: sentences of
// words and figures (".5", "-2.79"), runs of blanks, line and paragraph
// breaks, now and then a character beyond the basic plane, a mark that
// joins the letter before it, a run of flags, and a word long enough to
// reach past what a request reads at first.
QString note(int length, unsigned seed) {
    std::mt19937 random(seed);
    const auto pick = [&random](int n) { return int(random() % unsigned(n)); };
    const QStringList words{QStringLiteral("lamp"), QStringLiteral("D65"), QStringLiteral(".5"), QStringLiteral("-2.79"),
                            QStringLiteral("Ra"), QStringLiteral("fidelity"), QStringLiteral("Rf"), QStringLiteral("95.")};
    QString t;
    while (t.size() < length) {
        switch (pick(20)) {
            case 0: t += QStringLiteral(". "); break;
            case 1: t += QStringLiteral("? "); break;
            case 2: t += QLatin1Char('\n'); break;
            case 3: t += QStringLiteral("\n\n"); break;
            case 4: t += QStringLiteral("   "); break;
            case 5: t += characterText(TestSupport::kPairLeads[std::size_t(pick(3))]) + characterText(0x093F); break;
            case 6: t += QStringLiteral("e") + characterText(0x0301) + characterText(0x0301); break;
            case 7: t += QString(pick(2) ? 40 : 300, QLatin1Char('w')) + QLatin1Char(' '); break;
            case 8:  // a run of flags, each two regional indicators
                for (int k = 3 + pick(5) * 2; k > 0; --k) t += characterText(char32_t(0x1F1E6 + pick(26)));
                break;
            default: t += words[pick(int(words.size()))] + QLatin1Char(' '); break;
        }
    }
    return t;
}

// The piece of the kind at, before or after an offset, from the boundaries
// of the whole text found at once.
AccessibleText::Piece wholeTextPiece(const std::vector<int>& at, int length, int offset, QAccessible::TextBoundaryType type,
                                     AccessibleText::Side side) {
    if (offset == -1) offset = length;
    if (offset < 0 || offset > length) return {std::clamp(offset, 0, length), std::clamp(offset, 0, length)};
    const int pieces = int(at.size()) - 1;
    if (pieces <= 0) return {0, 0};
    int i = offset == length ? (type == QAccessible::CharBoundary ? pieces : pieces - 1)
                             : int(std::upper_bound(at.begin(), at.end(), offset) - at.begin()) - 1;
    if (side == AccessibleText::Side::Before) --i;
    if (side == AccessibleText::Side::After) ++i;
    if (i < 0) return {0, 0};
    if (i >= pieces) return {length, length};
    return {at[std::size_t(i)], at[std::size_t(i) + 1]};
}

// A request reads the text around its offset only: whatever it reads, the
// piece it gives is the piece the boundaries of the whole text give.
TEST(AccessibleText, ThePieceReadAroundAnOffsetIsThePieceOfTheWholeText) {
    const AccessibleText::Side sides[] = {AccessibleText::Side::Before, AccessibleText::Side::At,
                                          AccessibleText::Side::After};
    for (unsigned seed : {1u, 2u, 3u}) {
        const QString t = note(1500, seed);
        const int length = int(t.size());
        for (int b = 0; b < 6; ++b) {
            const std::vector<int> at = AccessibleText::boundaries(t, kBoundaries[b]);
            int wrong = 0;
            for (int offset = -1; offset <= length && wrong < 5; ++offset)
                for (const AccessibleText::Side side : sides) {
                    const AccessibleText::Piece read = AccessibleText::piece(t, offset, kBoundaries[b], side);
                    const AccessibleText::Piece whole = wholeTextPiece(at, length, offset, kBoundaries[b], side);
                    if (read.start == whole.start && read.end == whole.end) continue;
                    ++wrong;
                    ADD_FAILURE() << "seed " << seed << ", the " << kBoundaryNames[b] << " " << int(side) << " at "
                                  << offset << ": " << read.start << "-" << read.end << ", the whole text's "
                                  << whole.start << "-" << whole.end;
                }
        }
    }
}

// Mended fault: a character's place read the whole text (TM-30's Notes:
// every character's place, as a screen reader asks it for the extent of
// the whole text, took 11 s at 20,584 characters). Every character's place
// of a text ten times as long reads about ten times as much (a hundred
// times, were each place to read the whole text), in a text area, a box
// and a read-out alike, and so do the other requests; an area's lines are
// those the widget shows, and so are the places of the characters in view
// (those out of view: accessible_text_places_test).
TEST(AccessibleText, EveryCharactersPlaceOfATextTenTimesAsLongCostsTenTimesAsMuch) {
    AnswerWatch watch;
    std::vector<Box> boxes = everyKindOfBox();
    for (Box& box : boxes) {
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(box.widget.get())->textInterface();
        ASSERT_NE(text, nullptr) << box.kind;
        long long places[2] = {0, 0}, others[2] = {0, 0};
        for (int k = 0; k < 2; ++k) {
            const int length = k == 0 ? 2000 : 20000;
            box.put(note(length, 7).left(length));
            const int n = text->characterCount();
            ASSERT_EQ(n, length) << box.kind;
            const std::string where = box.kind + " of " + std::to_string(length) + " characters";
            watch.asking(where + ": every character's place");
            long long before = AccessibleText::charactersRead();
            QRect extent;
            for (int i = 0; i < n; ++i) extent |= text->characterRect(i);
            places[k] = AccessibleText::charactersRead() - before;
            EXPECT_FALSE(extent.isEmpty()) << where;
            watch.asking(where + ": the other requests");
            before = AccessibleText::charactersRead();
            int start = 0, end = 0;
            for (int i = 0; i < n; i += 50)
                for (int b = 0; b < 5; ++b) {
                    text->textAtOffset(i, kBoundaries[b], &start, &end);
                    text->textBeforeOffset(i, kBoundaries[b], &start, &end);
                    text->textAfterOffset(i, kBoundaries[b], &start, &end);
                }
            others[k] = AccessibleText::charactersRead() - before;
        }
        EXPECT_LE(places[1], 15 * places[0]) << box.kind << ": read " << places[0] << " characters for every place of "
                                             << "2,000, " << places[1] << " of 20,000";
        EXPECT_LE(others[1], 15 * others[0]) << box.kind << ": read " << others[0] << " characters for the other "
                                             << "requests over 2,000, " << others[1] << " over 20,000";
    }

    // The places and lines of a text area are the area's own.
    TextArea area;
    area.resize(316, 110);
    area.show();
    area.setText(note(6000, 8));
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&area)->textInterface();
    std::vector<int> lineStarts;
    for (QTextBlock b = area.document()->begin(); b.isValid(); b = b.next())
        for (int i = 0; i < std::max(1, (area.document()->documentLayout()->blockBoundingRect(b), b.layout()->lineCount())); ++i)
            lineStarts.push_back(b.position() + (b.layout()->lineCount() ? b.layout()->lineAt(i).textStart() : 0));
    const QString t = text->text(0, -1);
    std::vector<int> at{0};
    for (int s : lineStarts)
        if (s > 0 && s < t.size() && !Keys::insidePair(t, s) && s != at.back()) at.push_back(s);
    at.push_back(int(t.size()));
    const std::vector<int> characters = AccessibleText::boundaries(t, QAccessible::CharBoundary);
    ASSERT_GT(at.size(), 60u) << "the area wraps the note";
    // The characters shown, by the framework's own hit test.
    const int firstShown = area.cursorForPosition(QPoint(0, 0)).block().position();
    const QTextBlock lastShown = area.cursorForPosition(QPoint(0, area.viewport()->height() - 1)).block();
    const int shownEnd = lastShown.position() + lastShown.length() - 1;
    ASSERT_GT(shownEnd - firstShown, 100);
    for (int offset = 0; offset < t.size(); offset += 3) {
        int start = 0, end = 0;
        text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
        const AccessibleText::Piece line =
            wholeTextPiece(at, int(t.size()), offset, QAccessible::LineBoundary, AccessibleText::Side::At);
        ASSERT_EQ(std::make_pair(start, end), std::make_pair(line.start, line.end)) << "the line at " << offset;
        QTextCursor c(area.document());
        c.setPosition(offset);
        const QRect shown = area.cursorRect(c);
        const QRect told = text->characterRect(offset);
        if (offset >= firstShown && offset < shownEnd && t.at(offset) != QLatin1Char('\n') &&
            std::binary_search(characters.begin(), characters.end(), offset))
            ASSERT_EQ(area.viewport()->mapToGlobal(shown.topLeft()), told.topLeft()) << "the place of " << offset;
    }
}

// A read-out's text is its value and its text; its name is what names it.
TEST(AccessibleText, AReadOutGivesItsFigureAsValueAndText) {
    KitTest::Host host;
    auto* readOut = new Label(QStringLiteral("27.5"), &host);
    readOut->setAccessibleName(QStringLiteral("ΔEoo"));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(readOut);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("ΔEoo"));
    EXPECT_EQ(face->text(QAccessible::Value), QStringLiteral("27.5"));
    readOut->setText(QStringLiteral("70.3"));
    EXPECT_EQ(face->text(QAccessible::Value), QStringLiteral("70.3"));
    EXPECT_EQ(face->textInterface()->text(0, -1), QStringLiteral("70.3"));
    auto* caption = new Label(QStringLiteral("<b>Ra</b> index"), &host);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(caption)->text(QAccessible::Name), QStringLiteral("Ra index"));
}

// A label that names a box by its mnemonic ("File &name:", as the file
// dialogs' name box is labelled) is read as it is drawn, its underlined
// letter plain and a doubled ampersand one: a screen reader said the
// ampersand. A label with no buddy draws its ampersands and reads them.
TEST(AccessibleText, ALabelWithAMnemonicReadsAsItIsDrawn) {
    KitTest::Host host;
    auto* box = new TextField(&host);
    const struct {
        const char* text;
        bool buddy;
        const char* read;
    } cases[] = {{"File &name:", true, "File name:"},
                 {"Hue && &chroma", true, "Hue & chroma"},
                 {"Black &", true, "Black "},
                 {"R&D lamps", false, "R&D lamps"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto* label = new Label(QString::fromUtf8(c.text), &host);
        if (c.buddy) label->setBuddy(box);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->text(QAccessible::Name).toStdString(), c.read);
        ASSERT_NE(face->textInterface(), nullptr);
        EXPECT_EQ(face->textInterface()->text(0, -1).toStdString(), c.read);
        EXPECT_EQ(face->textInterface()->characterCount(), int(QString::fromUtf8(c.read).size()));
    }
}

}  // namespace
