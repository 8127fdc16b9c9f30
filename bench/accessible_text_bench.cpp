// What a screen reader asks of a long note, in a text area laid out as the
// TM-30 report selector's Notes: every character's place of a 2,000- and a
// 20,000-character note (the extent of the whole text, which the bus asks a
// character at a time), whose times should stand about as 1 to 10, the
// second well under a second; each kind of text request at the start,
// the middle and the end of a 1,000,000-character note; and on that note,
// the whole text's extent, a screen reader's flat review after Page_Up
// and the stretches within the view (as the bus asks them), the goal each
// within 0.1 s.
#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDBusMessage>
#include <QTest>
#include <QTextBlock>
#include <functional>
#include <memory>

#include "app/accessibility/accessible_text.h"
#include "app/widgets/text_area.h"
#include "bench_app.h"
#include "platform/accessibility_bus/accessibility_bus.h"
#include "support/bus_reader.h"
#include "support/flat_review.h"

namespace {

// A note as a person writes one: sentences of words and figures, lines
// and paragraphs, now and then a character beyond the basic plane.
QString note(int length) {
    static const char* const kWords[] = {"The", "lamp", "reads", "Rf", "92", "and", "Rg", "101,", "its", "CCT",
                                         "2,700", "K", "at", "Duv", "-0.002;", "measured", "twice", "on", "the",
                                         "bench."};
    QString t;
    for (int k = 0; t.size() < length; ++k) {
        t += QString::fromLatin1(kWords[k % 20]);
        t += k % 97 == 96 ? QStringLiteral("\n\n") : k % 13 == 12 ? QStringLiteral("\n") : QStringLiteral(" ");
        if (k % 211 == 0) t += QString::fromUtf8("\xF0\x9F\x98\x80 ");
    }
    return t.left(length);
}

struct NoteArea {
    QWidget host;
    TextArea* area = new TextArea(&host);
    QAccessibleTextInterface* text = nullptr;
    explicit NoteArea(int length) {
        area->setGeometry(70, 310, 316, 110);
        area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        area->setText(note(length));
        host.resize(460, 440);
        host.show();
        QCoreApplication::processEvents();
        text = QAccessible::queryAccessibleInterface(area)->textInterface();
    }
};

void BM_EveryCharactersPlaceOfANote(benchmark::State& state) {
    BenchApp::ensure();
    NoteArea note(int(state.range(0)));
    const int n = note.text->characterCount();
    for (auto _ : state) {
        QRect extent;
        for (int i = 0; i < n; ++i) extent |= note.text->characterRect(i);
        benchmark::DoNotOptimize(extent);
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_EveryCharactersPlaceOfANote)->Arg(2000)->Arg(20000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// The requests a screen reader makes, each asked at the start, the middle
// and the end of the note: a piece of each kind is asked before, at and
// after the offset.
void piecesAround(QAccessibleTextInterface& t, int at, QAccessible::TextBoundaryType type) {
    int s, e;
    benchmark::DoNotOptimize(t.textBeforeOffset(at, type, &s, &e));
    benchmark::DoNotOptimize(t.textAtOffset(at, type, &s, &e));
    benchmark::DoNotOptimize(t.textAfterOffset(at, type, &s, &e));
}
struct Request {
    const char* name;
    std::function<void(QAccessibleTextInterface&, int offset)> ask;
};
const Request kRequests[] = {
    {"character count", [](QAccessibleTextInterface& t, int) { benchmark::DoNotOptimize(t.characterCount()); }},
    {"character place", [](QAccessibleTextInterface& t, int at) { benchmark::DoNotOptimize(t.characterRect(at)); }},
    {"characters around", [](QAccessibleTextInterface& t, int at) { piecesAround(t, at, QAccessible::CharBoundary); }},
    {"words around", [](QAccessibleTextInterface& t, int at) { piecesAround(t, at, QAccessible::WordBoundary); }},
    {"sentences around", [](QAccessibleTextInterface& t, int at) { piecesAround(t, at, QAccessible::SentenceBoundary); }},
    {"lines around", [](QAccessibleTextInterface& t, int at) { piecesAround(t, at, QAccessible::LineBoundary); }},
    {"paragraphs around", [](QAccessibleTextInterface& t, int at) { piecesAround(t, at, QAccessible::ParagraphBoundary); }},
    {"the whole text", [](QAccessibleTextInterface& t, int) { benchmark::DoNotOptimize(t.text(0, -1)); }},
    {"caret and selection",
     [](QAccessibleTextInterface& t, int at) {
         t.setCursorPosition(at);
         int s, e;
         t.selection(0, &s, &e);
         benchmark::DoNotOptimize(t.cursorPosition());
     }},
    {"attributes",
     [](QAccessibleTextInterface& t, int at) {
         int s, e;
         benchmark::DoNotOptimize(t.attributes(at, &s, &e));
     }},
};

NoteArea& millionCharacterNote() {
    static std::unique_ptr<NoteArea> note;
    if (!note) note = std::make_unique<NoteArea>(1000000);
    return *note;
}

// The note scrolled to its middle, as its caret moving there would.
void showMiddle(NoteArea& note) {
    QTextCursor c = note.area->textCursor();
    c.setPosition(note.text->characterCount() / 2);
    note.area->setTextCursor(c);
    note.area->ensureCursorVisible();
    QCoreApplication::processEvents();
}

void BM_ARequestOnAMillionCharacterNote(benchmark::State& state) {
    BenchApp::ensure();
    NoteArea* note = &millionCharacterNote();
    const Request& request = kRequests[state.range(0)];
    state.SetLabel(request.name);
    const int n = note->text->characterCount();
    for (auto _ : state)
        for (int at : {0, n / 2, n - 1}) request.ask(*note->text, at);
}
BENCHMARK(BM_ARequestOnAMillionCharacterNote)
    ->DenseRange(0, int(std::size(kRequests)) - 1)
    ->Unit(benchmark::kMillisecond);

// A range's extent as a client asks it on the bus (GetRangeExtents, on the
// screen), answered by the program's layer.
QRect busExtent(QAccessibleInterface* object, int start, int end) {
    const std::optional<QDBusMessage> reply = TestSupport::busAnswer(
        TestSupport::busCall(object, AccessibilityBus::kTextInterface, "GetRangeExtents", {start, end, 0u}));
    if (!reply || reply->arguments().size() != 4) return {};
    const QList<QVariant> a = reply->arguments();
    return QRect(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt());
}

// The whole text's extent of a note as it first shows (its view laid
// out), and of a note laid out whole (scrolled through once).
void BM_TheWholeTextsExtentOfAMillionCharacterNote(benchmark::State& state) {
    BenchApp::ensure();
    NoteArea fresh(1000000);
    if (state.range(0) == 1)
        for (QTextBlock b = fresh.area->document()->begin(); b.isValid(); b = b.next())
            fresh.area->document()->documentLayout()->blockBoundingRect(b);
    state.SetLabel(state.range(0) == 1 ? "laid out whole" : "as it first shows");
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(fresh.area);
    for (auto _ : state) benchmark::DoNotOptimize(busExtent(face, 0, -1));
}
BENCHMARK(BM_TheWholeTextsExtentOfAMillionCharacterNote)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A flat review after Page_Up from the middle of the note: the requests
// Orca's flat review makes of the note, in the report selector's window.
void BM_AFlatReviewOfAMillionCharacterNote(benchmark::State& state) {
    BenchApp::ensure();
    NoteArea& note = millionCharacterNote();
    showMiddle(note);
    QTest::keyClick(note.area, Qt::Key_PageUp);
    QCoreApplication::processEvents();
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(note.area);
    const QRect window(note.host.mapToGlobal(QPoint(0, 0)), note.host.size());
    int lines = 0;
    for (auto _ : state)
        lines = TestSupport::flatReview(*note.text, [face](int s, int e) { return busExtent(face, s, e); }, window);
    state.counters["lines"] = lines;
}
BENCHMARK(BM_AFlatReviewOfAMillionCharacterNote)->Unit(benchmark::kMillisecond);

// The stretches of the note within its view (GetBoundedRanges, on the bus).
void BM_TheStretchesWithinTheViewOfAMillionCharacterNote(benchmark::State& state) {
    BenchApp::ensure();
    NoteArea& note = millionCharacterNote();
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(note.area);
    const QRect view(note.area->viewport()->mapToGlobal(QPoint(0, 0)), note.area->viewport()->size());
    for (auto _ : state)
        benchmark::DoNotOptimize(TestSupport::busAnswer(TestSupport::busCall(
            face, AccessibilityBus::kTextInterface, "GetBoundedRanges", {view.x(), view.y(), view.width(), view.height(), 0u, 0u, 0u})));
}
BENCHMARK(BM_TheStretchesWithinTheViewOfAMillionCharacterNote)->Unit(benchmark::kMillisecond);

// The stretches within a box that reaches lines out of view, on the note
// scrolled to its middle: the window's box (the view and the lines above
// it), the view with 2,000 pixels above and below it, and a box over the
// whole screen, and one from above the note's start to below its end.
void BM_TheStretchesWithinABoxBeyondTheViewOfAMillionCharacterNote(benchmark::State& state) {
    BenchApp::ensure();
    NoteArea& note = millionCharacterNote();
    showMiddle(note);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(note.area);
    const QRect view(note.area->viewport()->mapToGlobal(QPoint(0, 0)), note.area->viewport()->size());
    const QRect boxes[] = {QRect(note.host.mapToGlobal(QPoint(0, 0)), note.host.size()), view.adjusted(0, -2000, 0, 2000),
                           QRect(0, 0, 1920, 1080), view.adjusted(0, -(1 << 26), 0, 1 << 26)};
    const char* const names[] = {"the window", "the view and 2,000 pixels around", "the screen", "the whole note"};
    const QRect box = boxes[state.range(0)];
    state.SetLabel(names[state.range(0)]);
    qsizetype stretches = 0;
    for (auto _ : state) {
        const std::optional<QDBusMessage> reply = TestSupport::busAnswer(TestSupport::busCall(
            face, AccessibilityBus::kTextInterface, "GetBoundedRanges", {box.x(), box.y(), box.width(), box.height(), 0u, 0u, 0u}));
        if (!reply || reply->arguments().size() != 1) return state.SkipWithError("no answer");
        stretches = reply->arguments().first().value<QList<AccessibilityBus::TextRange>>().size();
    }
    state.counters["stretches"] = double(stretches);
}
BENCHMARK(BM_TheStretchesWithinABoxBeyondTheViewOfAMillionCharacterNote)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
