// Where a screen reader is told a text's characters stand: each where the
// layout puts it, in view or scrolled out, in text order; the character at
// a point is the one placed there; a range's extent is the union of its
// characters' places; and each request costs the lines it asks about.
// The boxes stand as TM-30's Notes stands in its window.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QDBusMessage>
#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMetaType>
#include <QDialog>
#include <QSpinBox>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/accessibility/accessible_text.h"
#include "app/accessibility/accessible_text_boundaries.h"
#include "app/widgets/label.h"
#include "app/widgets/text_area.h"
#include "app/widgets/text_field.h"
#include "app/widgets/kit_support.h"
#include "support/bus_reader.h"
#include "support/flat_review.h"

namespace {

// A note of words, figures, lines and paragraphs, in one font (its lines
// as high as one another).
QString note(int length) {
    static const char* const kWords[] = {"The",   "lamp", "reads", "Rf",      "92",       "and",   "Rg",
                                         "101,",  "its",  "CCT",   "2,700",   "K",        "at",    "Duv",
                                         "-0.002;", "measured", "twice", "on", "the", "bench."};
    QString t;
    for (int k = 0; t.size() < length; ++k) {
        t += QString::fromLatin1(kWords[k % 20]);
        t += k % 97 == 96 ? QStringLiteral("\n\n") : k % 13 == 12 ? QStringLiteral("\n") : QStringLiteral(" ");
    }
    return t.left(length);
}

// A box in a dialog, where the TM-30 report selector has its Notes.
struct Note {
    std::unique_ptr<QWidget> window = std::make_unique<QDialog>();
    TextArea* area = nullptr;
    TextField* field = nullptr;
    QWidget* box = nullptr;
    QAccessibleInterface* face = nullptr;
    QAccessibleTextInterface* text = nullptr;

    Note(bool inAnArea, const QString& t) {
        window->resize(460, 440);
        if (inAnArea) {
            area = new TextArea(window.get());
            area->setGeometry(70, 310, 316, 110);
            area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            area->setText(t);
            box = area;
        } else {
            field = new TextField(window.get());
            field->setGeometry(70, 280, 316, 24);
            field->setMaxLength(1 << 30);
            field->setText(QString(t).replace(QLatin1Char('\n'), QLatin1Char(' ')));
            field->setCursorPosition(0);
            box = field;
        }
        window->show();
        QCoreApplication::processEvents();
        face = QAccessible::queryAccessibleInterface(box);
        text = face->textInterface();
    }
    const char* kind() const { return area ? "text area" : "text field"; }
    // Brings the character at an offset into view, as its caret moving there would.
    void showAt(int offset) {
        if (area) {
            QTextCursor c = area->textCursor();
            c.setPosition(offset);
            area->setTextCursor(c);
            area->ensureCursorVisible();
        } else {
            field->setCursorPosition(offset);
        }
        QCoreApplication::processEvents();
    }
    // Where the framework itself draws the caret before an offset in view, on the screen.
    QPoint caretShown(int offset) const {
        if (area) {
            QTextCursor c(area->document());
            c.setPosition(offset);
            return area->viewport()->mapToGlobal(area->cursorRect(c).topLeft());
        }
        return {};
    }
    // The text's box on the screen (an area's viewport).
    QRect shownBox() const {
        QWidget* w = area ? area->viewport() : box;
        return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    }
    // Every block laid out, as scrolling through the whole note would.
    void layOutAll() const {
        if (!area) return;
        for (QTextBlock b = area->document()->begin(); b.isValid(); b = b.next())
            area->document()->documentLayout()->blockBoundingRect(b);
    }
};

// A range's extent, as the kit gives it to the bus.
std::function<QRect(int, int)> extentOf(QAccessibleInterface& face) {
    return [&face](int start, int end) { return AccessibleText::rangeExtents(face, start, end).value_or(QRect()); };
}

bool before(const QRect& a, const QRect& b) { return a.top() < b.top() || (a.top() == b.top() && a.left() < b.left()); }

std::string at(const QRect& r) {
    return "(" + std::to_string(r.left()) + ", " + std::to_string(r.top()) + ") " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

const int kOffsets[] = {0, 1, 50, 500, 1000, 1500, 1999, 5000, 10000, 18000, 19999};

// Mended fault: a plain area placed the characters of lines out of view on
// lines in view, not in text order (at 20,000 characters, 0/1,000/5,000/
// 10,000/18,000 at y 269/282/269/295/282), so a reader's search by halves
// for the lines shown walked every line.
TEST(AccessibleTextPlaces, PlacesAreInTextOrderWhereTheLayoutPutsThemInViewAndScrolledOut) {
    for (const bool inAnArea : {true, false})
        for (const int length : {2000, 20000}) {
            Note n(inAnArea, note(length));
            const std::string where = std::string(n.kind()) + " of " + std::to_string(length) + " characters";
            ASSERT_EQ(n.text->characterCount(), length) << where;
            std::vector<int> offsets;
            for (int o : kOffsets)
                if (o < length && !n.text->text(o, o + 1).contains(QLatin1Char('\n'))) offsets.push_back(o);

            // As the box first shows (only the lines shown laid out): in text order, every
            // hundred-and-first character too, and the first line where it is drawn.
            QRect previous;
            for (int o = 0; o < length; o += 101) {
                const QRect r = n.text->characterRect(o);
                ASSERT_FALSE(r.isEmpty()) << where << ": no place for " << o;
                if (o > 0) {
                    EXPECT_TRUE(before(previous, r)) << where << ": " << o << " at " << at(r) << ", " << o - 101 << " at "
                                                     << at(previous);
                }
                previous = r;
            }
            if (n.area) {
                EXPECT_EQ(n.text->characterRect(0).topLeft(), n.caretShown(0)) << where;
            }
            EXPECT_TRUE(n.shownBox().contains(n.text->characterRect(0).center())) << where;
            EXPECT_FALSE(n.shownBox().intersects(n.text->characterRect(offsets.back()))) << where << ": the last is out of view";

            // Where scrolling brings each: every place moves by as much as the box
            // scrolls, and the one scrolled to stands where the framework draws it.
            n.layOutAll();
            std::vector<QRect> atTop;
            for (int o : offsets) atTop.push_back(n.text->characterRect(o));
            for (std::size_t k = 0; k < offsets.size(); ++k) {
                n.showAt(offsets[k]);
                const QRect shown = n.text->characterRect(offsets[k]);
                EXPECT_TRUE(n.shownBox().intersects(shown)) << where << ": " << offsets[k] << " at " << at(shown);
                if (n.area) {
                    EXPECT_EQ(shown.topLeft(), n.caretShown(offsets[k])) << where << ": " << offsets[k];
                } else {
                    // The framework's own hit test finds the caret before it at its left edge, after it at its right.
                    const QPoint local = n.field->mapFromGlobal(shown.topLeft());
                    const int y = n.field->height() / 2;
                    EXPECT_EQ(n.field->cursorPositionAt(QPoint(local.x(), y)), offsets[k]) << where;
                    EXPECT_EQ(n.field->cursorPositionAt(QPoint(local.x() + shown.width(), y)), offsets[k] + 1) << where;
                }
                const QPoint moved = shown.topLeft() - atTop[k].topLeft();
                for (std::size_t j = 0; j < offsets.size(); ++j)
                    EXPECT_EQ(n.text->characterRect(offsets[j]).topLeft() - atTop[j].topLeft(), moved)
                        << where << ": scrolled to " << offsets[k] << ", " << offsets[j] << " moved otherwise";
            }
        }
}

// Lines of another font's height (a mathematical letter, a Devanagari
// syllable) stand where they are drawn in view, and everything stays in
// text order out of view.
TEST(AccessibleTextPlaces, LinesOfAnotherHeightKeepTheOrderAndTheViewsPlaces) {
    QString t;
    for (int k = 0; t.size() < 20000; ++k)
        t += k % 3 == 0 ? QString::fromUtf8("lamp \xF0\x9D\x90\x80 reads\n") : k % 5 == 0 ? QString::fromUtf8("\xE0\xA4\x95\xE0\xA4\xBF Rf 92\n")
                                                                                    : QStringLiteral("the bench twice\n");
    Note n(true, t);
    for (int middle : {0, 10000}) {
        n.showAt(middle);
        QRect previous;
        for (int o = 0; o < n.text->characterCount(); o += 37) {
            const QRect r = n.text->characterRect(o);
            if (o > 0) {
                EXPECT_TRUE(before(previous, r)) << "shown at " << middle << ": " << o << " at " << at(r);
            }
            previous = r;
        }
        // The blocks shown, by the framework's own hit test.
        const QTextBlock first = n.area->cursorForPosition(QPoint(0, 0)).block();
        const QTextBlock last = n.area->cursorForPosition(QPoint(0, n.area->viewport()->height() - 1)).block();
        ASSERT_LT(first.blockNumber(), last.blockNumber());
        for (QTextBlock b = first; b.isValid() && b.blockNumber() <= last.blockNumber(); b = b.next())
            EXPECT_EQ(n.text->characterRect(b.position()).topLeft(), n.caretShown(b.position())) << "the line at " << b.position();
    }
}

// Mended fault: the character at a point was the caret position nearest
// it, the next character's for a point on a character's right half.
TEST(AccessibleTextPlaces, TheCharacterAtAPointIsTheOnePlacedThere) {
    for (const bool inAnArea : {true, false}) {
        Note n(inAnArea, note(2000));
        for (const int shownAt : {0, 1000, 1999}) {
            n.showAt(shownAt);
            const std::string where = std::string(n.kind()) + " shown at " + std::to_string(shownAt);
            const QRect box = n.shownBox();
            int inView = 0;
            for (int o = 0; o < n.text->characterCount(); ++o) {
                const QRect r = n.text->characterRect(o);
                if (!box.contains(r)) continue;
                ++inView;
                EXPECT_EQ(n.text->offsetAtPoint(r.center()), o) << where << ": " << o << " at " << at(r);
                EXPECT_EQ(n.text->offsetAtPoint(QPoint(r.right(), r.bottom())), o) << where << ": " << o << " at " << at(r);
            }
            EXPECT_GT(inView, 40) << where;
            for (const QPoint outside : {box.topLeft() - QPoint(1, 1), box.bottomRight() + QPoint(1, 1),
                                         QPoint(box.left() - 30, box.center().y())})
                EXPECT_EQ(n.text->offsetAtPoint(outside), -1) << where << ": at " << outside.x() << ", " << outside.y();
        }
    }
}

// The union of the places of the characters of start..end, each character
// asked for (its place lays out its line).
QRect unionOfPlaces(QAccessibleTextInterface& text, int start, int end) {
    const QString t = text.text(0, -1);
    const int n = int(t.size());
    if (end == -1) end = n;
    start = std::clamp(start, 0, n);
    end = std::clamp(end, 0, n);
    QRect all;
    for (int c : AccessibleText::boundaries(t, QAccessible::CharBoundary))
        if (c >= start && c < end) all |= text.characterRect(c);
    return all;
}

TEST(AccessibleTextPlaces, ARangesExtentIsTheUnionOfItsCharactersPlaces) {
    for (const bool inAnArea : {true, false})
        for (const int length : {2000, 20000}) {
            Note n(inAnArea, note(length));
            const std::string where = std::string(n.kind()) + " of " + std::to_string(length) + " characters";
            const int e = length;
            const int ranges[][2] = {{0, 1},       {0, 5},          {3, 40},        {0, 120},      {60, 300},
                                     {0, -1},      {1500, 1700},    {e - 10, e},    {e - 1, -1},   {e / 2, e / 2 + 1},
                                     {-5, 3},      {e - 3, e + 10}, {e / 3, 2 * e / 3}};
            for (const auto& r : ranges) {
                const QRect expected = unionOfPlaces(*n.text, r[0], r[1]);
                const std::optional<QRect> told = AccessibleText::rangeExtents(*n.face, r[0], r[1]);
                ASSERT_TRUE(told) << where;
                EXPECT_EQ(at(*told), at(expected)) << where << ": " << r[0] << ".." << r[1];
            }
            for (const auto& empty : {std::pair{5, 5}, std::pair{40, 3}, std::pair{e, -1}, std::pair{e + 4, e + 9}, std::pair{-9, -2}})
                EXPECT_TRUE(AccessibleText::rangeExtents(*n.face, empty.first, empty.second)->isNull())
                    << where << ": " << empty.first << ".." << empty.second;
        }
    // A read-out's range too; an object with no text of the kit's has none.
    KitTest::Host host;
    auto* readOut = new Label(QStringLiteral("Rf 92, Rg 101"), &host);
    readOut->setGeometry(10, 10, 200, 20);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(readOut);
    EXPECT_EQ(at(*AccessibleText::rangeExtents(*face, 3, 9)), at(unionOfPlaces(*face->textInterface(), 3, 9)));
    EXPECT_FALSE(AccessibleText::rangeExtents(*QAccessible::queryAccessibleInterface(&host), 0, 1));
}

// Mended fault: a flat review walked every line of the note (the places
// out of view stood in view) and a whole text's extent asked every
// character's place: at 1,000,000 characters, 129 s and 13-25 s. Each
// request reads and lays out what the lines it asks about hold: about as
// much in a note ten times as long. A field's one line is laid out once
// for as long as it shows the text, as the field lays it out itself.
TEST(AccessibleTextPlaces, EachRequestCostsTheLinesItAsksAboutNotTheText) {
    struct Request {
        const char* name;
        bool ofAField;
        std::function<void(Note&)> ask;
    };
    const Request requests[] = {
        {"the flat review", false,
         [](Note& n) {
             const QRect window(n.window->mapToGlobal(QPoint(0, 0)), n.window->size());
             // The lines within the window, and a few beyond its edges where the halves end.
             EXPECT_LE(TestSupport::flatReview(*n.text, extentOf(*n.face), window), window.height() / n.text->characterRect(0).height() + 8);
         }},
        {"the whole text's extent", true, [](Note& n) { (void)AccessibleText::rangeExtents(*n.face, 0, -1); }},
        {"a character's place at the start, middle and end", true,
         [](Note& n) {
             const int e = n.text->characterCount();
             for (int o : {0, e / 2, e - 1}) (void)n.text->characterRect(o);
         }},
        {"the extents of the middle's characters", true,
         [](Note& n) {
             const int e = n.text->characterCount();
             for (int o = e / 2; o < e / 2 + 200; ++o) (void)AccessibleText::rangeExtents(*n.face, o, o + 1);
         }},
        {"the character at points of the view", true,
         [](Note& n) {
             const QRect box = n.shownBox();
             for (int y = box.top(); y < box.bottom(); y += 5)
                 for (int x = box.left(); x < box.right(); x += 40) (void)n.text->offsetAtPoint(QPoint(x, y));
         }},
        {"the pieces around the middle", false,
         [](Note& n) {
             const int e = n.text->characterCount();
             int s = 0, t = 0;
             for (auto type : {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
                               QAccessible::LineBoundary, QAccessible::ParagraphBoundary}) {
                 n.text->textBeforeOffset(e / 2, type, &s, &t);
                 n.text->textAtOffset(e / 2, type, &s, &t);
                 n.text->textAfterOffset(e / 2, type, &s, &t);
             }
         }},
    };
    for (const Request& request : requests)
        for (const bool inAnArea : {true, false}) {
            if (!inAnArea && !request.ofAField) continue;
            long long work[2] = {0, 0};
            for (int k = 0; k < 2; ++k) {
                Note n(inAnArea, note(k == 0 ? 20000 : 200000));
                n.showAt(n.text->characterCount() / 2);  // Page_Up from the middle
                n.showAt(n.text->characterCount() / 2 - 300);
                if (!inAnArea) (void)n.text->characterRect(0);  // the field's line laid out
                const long long before = AccessibleText::charactersRead();
                request.ask(n);
                work[k] = AccessibleText::charactersRead() - before;
            }
            const std::string what = std::string(request.name) + " in a " + (inAnArea ? "text area" : "text field");
            EXPECT_LE(work[1], 2 * work[0] + 500) << what << ": " << work[0] << " characters read or laid out at 20,000, "
                                                  << work[1] << " at 200,000";
            EXPECT_LE(work[0], 40000) << what;
        }
}
// A range's extent as a client asks it on the bus (GetRangeExtents: start,
// end, the coordinates' kind), answered by the program's layer from the
// lines; -1, -1, 0, 0 for no characters, as the framework's bridge gives.
std::optional<QRect> busExtent(QAccessibleInterface* object, int start, int end, uint coordinates) {
    const std::optional<QDBusMessage> reply = TestSupport::busAnswer(
        TestSupport::busCall(object, AccessibilityBus::kTextInterface, "GetRangeExtents", {start, end, coordinates}));
    if (!reply) return std::nullopt;
    const QList<QVariant> a = reply->arguments();
    if (a.size() != 4) return QRect(-9, -9, -9, -9);
    return QRect(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt());
}

TEST(AccessibleTextPlaces, TheBusAnswersARangesExtentFromItsLines) {
    Note n(true, note(20000));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(n.window.get());
    ASSERT_EQ(window->role(), QAccessible::Dialog);
    const int e = n.text->characterCount();
    for (const auto& r : {std::pair{0, -1}, std::pair{0, 1}, std::pair{e / 2, e / 2 + 400}, std::pair{e - 5, e + 5}}) {
        const QRect expected = *AccessibleText::rangeExtents(*n.face, r.first, r.second);
        EXPECT_EQ(busExtent(n.face, r.first, r.second, 0), expected) << r.first << ".." << r.second << " on the screen";
        EXPECT_EQ(busExtent(n.face, r.first, r.second, 1), expected.translated(-window->rect().topLeft()))
            << r.first << ".." << r.second << " in the window";
    }
    EXPECT_EQ(busExtent(n.face, 0, -1, 0), unionOfPlaces(*n.text, 0, e));
    for (const auto& r : {std::pair{7, 7}, std::pair{9, 3}, std::pair{e, -1}, std::pair{e + 3, e + 8}, std::pair{-8, -3}})
        EXPECT_EQ(busExtent(n.face, r.first, r.second, 0), QRect(-1, -1, 0, 0)) << r.first << ".." << r.second;
    // What the layer does not answer goes on to the framework's bridge.
    EXPECT_FALSE(TestSupport::busAnswer(TestSupport::busCall(n.face, AccessibilityBus::kTextInterface, "GetCharacterExtents", {0, 0u})));
    // A window offers no text: the call is refused before the bridge.
    const std::optional<QDBusMessage> windowText =
        TestSupport::busAnswer(TestSupport::busCall(window, AccessibilityBus::kTextInterface, "GetRangeExtents", {0, 1, 0u}));
    ASSERT_TRUE(windowText);
    EXPECT_EQ(windowText->errorName(), QDBusError::errorString(QDBusError::UnknownInterface));
}

// The stretches of a note within a box, as every character's place says:
// the characters whose places stand in the box as it clips them (a line's
// break is no character shown), one stretch for each line.
struct Placed {
    int start, end;
    QRect place;
};
// Every character's place but the line breaks'.
std::vector<Placed> everyPlace(QAccessibleTextInterface& text) {
    const QString t = text.text(0, -1);
    const std::vector<int> at = AccessibleText::boundaries(t, QAccessible::CharBoundary);
    std::vector<Placed> places;
    for (std::size_t i = 0; i + 1 < at.size(); ++i)
        if (t.at(at[i]) != QLatin1Char('\n')) places.push_back({at[i], at[i + 1], text.characterRect(at[i])});
    return places;
}
std::vector<std::pair<int, int>> placedWithin(const std::vector<Placed>& places, const QRect& box, AccessibilityBus::Clip across,
                                              AccessibilityBus::Clip down) {
    using AccessibilityBus::Clip;
    const auto inside = [](int from, int to, int low, int high, Clip clip) {
        if (to <= low || from >= high) return false;
        if ((clip == Clip::Min || clip == Clip::Both) && from < low) return false;
        return !((clip == Clip::Max || clip == Clip::Both) && to > high);
    };
    std::vector<std::pair<int, int>> stretches;
    int lineTop = INT_MIN;
    for (const Placed& c : places) {
        const QRect& r = c.place;
        if (!inside(r.left(), r.left() + r.width(), box.left(), box.left() + box.width(), across) ||
            !inside(r.top(), r.top() + r.height(), box.top(), box.top() + box.height(), down))
            continue;
        if (stretches.empty() || r.top() != lineTop) stretches.emplace_back(c.start, c.end);
        else stretches.back().second = c.end;
        lineTop = r.top();
    }
    return stretches;
}

// Mended fault: the framework's bridge never answers GetBoundedRanges (its
// reply is of a type it has not registered), so a client waited out its
// time; the stretches within a box are those of the characters placed there.
TEST(AccessibleTextPlaces, TheStretchesWithinABoxAreTheCharactersPlacedThere) {
    using AccessibilityBus::Clip;
    for (const bool inAnArea : {true, false})
        for (const int length : {2000, 20000}) {
            Note n(inAnArea, note(length));
            n.layOutAll();  // the places stay as they are while every one is asked
            n.showAt(length / 2);
            const std::vector<Placed> places = everyPlace(*n.text);
            const QRect view = n.shownBox();
            const QRect boxes[] = {view,
                                   view.adjusted(view.width() / 3, 5, -view.width() / 4, -view.height() / 3),
                                   view.translated(0, -3 * view.height()),
                                   view.adjusted(-500, -2000, 500, 2000),
                                   QRect(view.left() + 37, view.top() + 3, 1, 1)};
            for (const QRect& box : boxes)
                for (const Clip across : {Clip::None, Clip::Min, Clip::Max, Clip::Both})
                    for (const Clip down : {Clip::None, Clip::Both}) {
                        const std::string where = std::string(n.kind()) + " of " + std::to_string(length) + ", a box " +
                                                  at(box) + ", clipped " + std::to_string(int(across)) + " across, " +
                                                  std::to_string(int(down)) + " down";
                        const std::vector<std::pair<int, int>> expected = placedWithin(places, box, across, down);
                        const std::optional<std::vector<AccessibilityBus::TextRange>> told =
                            AccessibleText::textWithin(*n.face, box, across, down);
                        ASSERT_TRUE(told) << where;
                        std::vector<std::pair<int, int>> got;
                        for (const AccessibilityBus::TextRange& r : *told) {
                            got.emplace_back(r.start, r.end);
                            EXPECT_EQ(r.text, n.text->text(r.start, r.end)) << where;
                        }
                        EXPECT_EQ(got, expected) << where;
                    }
        }
}

// A box that reaches far beyond the view, on a note not laid out whole:
// every character but the line breaks in one stretch, in text order; a
// block the area has not laid out (one line, as it counts it) whole in one
// stretch, and those around the view line by line as every place says.
// Mended fault: every block the box reached was laid out for the request,
// 0.9-2.6 s on a note of 1,000,000 characters.
TEST(AccessibleTextPlaces, TheStretchesWithinABoxBeyondTheViewCoverTheNoteLineByLineAsTheAreaCountsThem) {
    using AccessibilityBus::Clip;
    Note n(true, note(20000));
    n.showAt(10000);
    const QRect view = n.shownBox();
    const auto unlaid = [&n] {
        int blocks = 0;
        for (QTextBlock b = n.area->document()->begin(); b.isValid(); b = b.next()) blocks += b.layout()->lineCount() == 0;
        return blocks;
    };
    const int unlaidBefore = unlaid();
    ASSERT_GT(unlaidBefore, 200);
    const std::optional<std::vector<AccessibilityBus::TextRange>> told =
        AccessibleText::textWithin(*n.face, view.adjusted(0, -(1 << 24), 0, 1 << 24), Clip::Both, Clip::Both);
    // The blocks the search by halves passes, at most.
    EXPECT_GE(unlaid(), unlaidBefore - 16) << "blocks laid out for the request";
    ASSERT_TRUE(told);
    const QString text = n.text->text(0, -1);
    int next = 0, blocksWhole = 0;
    for (const AccessibilityBus::TextRange& r : *told) {
        // No character skipped but the line breaks between.
        while (next < r.start && text.at(next) == QLatin1Char('\n')) ++next;
        ASSERT_EQ(r.start, next) << "a gap before " << r.start;
        ASSERT_LT(r.start, r.end);
        EXPECT_EQ(r.text, text.mid(r.start, r.end - r.start));
        const QTextBlock b = n.area->document()->findBlock(r.start);
        if (b.layout()->lineCount() == 0) {
            EXPECT_EQ(r.start, b.position());
            EXPECT_EQ(r.end, b.position() + b.length() - 1) << "a block not laid out, in part";
            ++blocksWhole;
        }
        next = r.end;
    }
    while (next < text.size() && text.at(next) == QLatin1Char('\n')) ++next;
    EXPECT_EQ(next, text.size());
    EXPECT_GT(blocksWhole, 100);
    // The stretches within the view, as every character's place says.
    const std::vector<std::pair<int, int>> shown = placedWithin(everyPlace(*n.text), view, Clip::Both, Clip::Both);
    ASSERT_FALSE(shown.empty());
    for (const auto& [start, end] : shown)
        EXPECT_TRUE(std::any_of(told->begin(), told->end(), [&](const auto& r) { return r.start == start && r.end == end; }))
            << start << ".." << end;
}

// GetBoundedRanges as a client asks it on the bus: the stretches, (iisv)
// each; an answer, and no stretch, for a text that is none of the kit's.
TEST(AccessibleTextPlaces, TheBusAnswersTheStretchesWithinABox) {
    Note n(true, note(20000));
    n.showAt(10000);
    const QRect view = n.shownBox();
    const auto ask = [](QAccessibleInterface* object, const QRect& box, uint coordinates) {
        return TestSupport::busAnswer(TestSupport::busCall(object, AccessibilityBus::kTextInterface, "GetBoundedRanges",
                                                           {box.x(), box.y(), box.width(), box.height(), coordinates, 0u, 0u}));
    };
    const std::optional<QDBusMessage> reply = ask(n.face, view, 0);
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->arguments().size(), 1);
    const QMetaType type = reply->arguments().first().metaType();
    EXPECT_STREQ(QDBusMetaType::typeToSignature(type), "a(iisv)") << "of " << type.name();
    const QList<AccessibilityBus::TextRange> ranges = reply->arguments().first().value<QList<AccessibilityBus::TextRange>>();
    const std::vector<AccessibilityBus::TextRange> expected =
        *AccessibleText::textWithin(*n.face, view, AccessibilityBus::Clip::None, AccessibilityBus::Clip::None);
    ASSERT_EQ(std::size_t(ranges.size()), expected.size());
    EXPECT_GT(ranges.size(), 4);
    for (qsizetype i = 0; i < ranges.size(); ++i) {
        EXPECT_EQ(ranges[i].start, expected[std::size_t(i)].start);
        EXPECT_EQ(ranges[i].text, expected[std::size_t(i)].text);
    }
    // In the window's coordinates, the same.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(n.window.get());
    const std::optional<QDBusMessage> inWindow = ask(n.face, view.translated(-window->rect().topLeft()), 1);
    ASSERT_TRUE(inWindow);
    EXPECT_EQ(inWindow->arguments().first().value<QList<AccessibilityBus::TextRange>>().size(), ranges.size());

    QSpinBox framework(n.window.get());  // a text the framework answers for itself
    framework.show();
    QAccessibleInterface* spin = QAccessible::queryAccessibleInterface(&framework);
    ASSERT_TRUE(spin->textInterface());
    const std::optional<QDBusMessage> other = ask(spin, view, 0);
    ASSERT_TRUE(other) << "the framework's bridge would never answer";
    EXPECT_TRUE(other->arguments().first().value<QList<AccessibilityBus::TextRange>>().isEmpty());
}

}  // namespace
