// What a screen reader asks of a long note, in a text area laid out as the
// TM-30 report selector's Notes: every character's place of a 2,000- and a
// 20,000-character note (the extent of the whole text, which the bus asks a
// character at a time), whose times should stand about as 1 to 10, the
// second well under a second; and each kind of text request at the start,
// the middle and the end of a 1,000,000-character note, the goal each
// within 0.1 s.
#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QApplication>
#include <functional>
#include <memory>

#include "app/widgets/text_area.h"
#include "bench_app.h"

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

void BM_ARequestOnAMillionCharacterNote(benchmark::State& state) {
    BenchApp::ensure();
    static std::unique_ptr<NoteArea> note;
    if (!note) note = std::make_unique<NoteArea>(1000000);
    const Request& request = kRequests[state.range(0)];
    state.SetLabel(request.name);
    const int n = note->text->characterCount();
    for (auto _ : state)
        for (int at : {0, n / 2, n - 1}) request.ask(*note->text, at);
}
BENCHMARK(BM_ARequestOnAMillionCharacterNote)
    ->DenseRange(0, int(std::size(kRequests)) - 1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
