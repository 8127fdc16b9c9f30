// The TM-30 report options' notes and the dialog's history against the
// notes' length: a key typed in the middle of the notes (a step of its own,
// the caret moved there first), its undo (Ctrl+Z) and its redo
// (Ctrl+Shift+Z), by key events, in notes of 1,000, 100,000 and 1,000,000
// characters, with the bytes the history holds after the rounds. Each figure
// is the time until the dialog is idle again; the goal is an undo and a redo
// under 20 ms at a million characters (about 55 ms each, and 4 MB of history
// a round, when a step kept the whole notes before and after).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <memory>

#include "bench_app.h"
#include "app/widgets/text_area.h"
#include "app/widgets/window_history.h"
#include "support/desktop_keys.h"
#include "tools/cri/cri_report_selector.h"

namespace {

using BenchApp::timed;

void BM_NotesKeyUndoRedo(benchmark::State& state) {
    BenchApp::ensure();
    GlobalVariables::PrefCRI_TM3018report = "Simple";
    GlobalVariables::PrefCRI_RptResolution = 150;
    GlobalVariables::PrefCRI_RptNotes.clear();
    bool cancel = false;
    auto d = std::make_unique<CRI_TM3018reports>(cancel, [] { return std::optional<QString>(); });
    d->show();
    QApplication::setActiveWindow(d.get());
    if (!QTest::qWaitForWindowActive(d.get())) return state.SkipWithError("the dialog did not open");
    TextArea& notes = *d->NotesArea;
    notes.setFocus();
    const int n = static_cast<int>(state.range(0));
    QString text;
    for (int line = 0; text.size() < n; ++line) text += QStringLiteral("Lamp %1 at 3000 K on the viewing booth.\n").arg(line);
    text.truncate(n);
    QApplication::clipboard()->setText(text);
    TestSupport::press(notes, TestSupport::kPaste);
    if (notes.Text().size() != n) return state.SkipWithError("the notes were not pasted whole");
    const TestSupport::Keystroke redo{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(26)),
                                      "Ctrl+Shift+Z"};
    WindowHistory& h = WindowHistory::of(d.get());
    double key = 0, undo = 0, again = 0;
    int round = 0;
    for (auto _ : state) {
        notes.setCursorPosition(n / 2 + round++ % 100);  // a step of its own, past the last round's
        const double k = timed([&] { QTest::keyClick(&notes, Qt::Key_X); });
        const bool typed = notes.Text().size() == n + round;
        const double u = timed([&] { TestSupport::ctrlKey(&notes, Qt::Key_Z); });
        const bool undone = notes.Text().size() == n + round - 1;
        const double r = timed([&] { TestSupport::press(notes, redo); });
        const bool redone = notes.Text().size() == n + round;
        if (!typed || !undone || !redone) return state.SkipWithError("the key, undo or redo did not reach the notes");
        state.SetIterationTime(k + u + r);
        key += k;
        undo += u;
        again += r;
    }
    BenchApp::keyUndoRedoCounters(state, key, undo, again);
    state.counters["history_kB"] = double(h.keptBytes()) / 1024;
}
BENCHMARK(BM_NotesKeyUndoRedo)->Arg(1000)->Arg(100000)->Arg(1000000)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
