// The CRI window's history against the size of its list: a key typed in the
// shown lamp's name cell, its undo (Ctrl+Z) and its redo (Ctrl+Shift+Z), by
// key events into the open cell editor, with the list filled by the Load
// button. Each figure is the time until the window is idle again; the goal
// is the same cost within a factor of 3 at 12 and at 100,000 lamps.
#include <benchmark/benchmark.h>

#include "cri_bench_app.h"

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "app/widgets/list_box.h"
#include "app/widgets/text_field.h"
#include "platform/message_service.h"
#include "support/desktop_keys.h"
#include "support/temp_files.h"

namespace {

// The last lamp's name cell clicked open in the active window.
TextField* openLastName(CRI& w) {
    w.show();
    QApplication::setActiveWindow(&w);
    if (!QTest::qWaitForWindowActive(&w)) return nullptr;
    ListBox& l = *w.MeasList;
    const int row = l.ListCount() - 1;
    l.scrollToBottom();
    for (int i = 0; i < 2 && !l.isEditing(); ++i)
        QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, l.visualItemRect(l.item(row, 2)).center());
    return l.activeEditor();
}

using BenchApp::timed;

void BM_CRINameKeyUndoRedo(benchmark::State& state) {
    CRI& w = CriBench::windowWithOneLamp();
    const int n = static_cast<int>(state.range(0));
    if (!CriBench::loadLamps(w, n)) return state.SkipWithError("the lamps were not all loaded");
    TextField* e = openLastName(w);
    if (!e) return state.SkipWithError("no name editor opened");
    ListBox& l = *w.MeasList;
    const int row = n - 1;
    const QString name = l.Cell(row, 2);
    const TestSupport::Keystroke redo{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(26)),
                                      "Ctrl+Shift+Z"};
    double key = 0, undo = 0, again = 0;
    for (auto _ : state) {
        QTest::keyClick(e, Qt::Key_End);  // the name opens selected whole: the key goes at its end
        const double k = timed([&] { QTest::keyClick(e, Qt::Key_X); });
        const bool typed = l.Cell(row, 2) == name + "x";
        const double u = timed([&] { TestSupport::ctrlKey(e, Qt::Key_Z); });
        const bool undone = l.Cell(row, 2) == name;
        const double r = timed([&] { TestSupport::press(*e, redo); });
        const bool redone = l.Cell(row, 2) == name + "x";
        // Undone again, so that every round starts from the same name and history.
        TestSupport::ctrlKey(e, Qt::Key_Z);
        QCoreApplication::processEvents();
        if (!typed || !undone || !redone) return state.SkipWithError("the key, undo or redo did not reach the name");
        state.SetIterationTime(k + u + r);
        key += k;
        undo += u;
        again += r;
    }
    BenchApp::keyUndoRedoCounters(state, key, undo, again);
    BenchApp::closeForGood(w);  // the later benchmarks build their one lamp anew
}
BENCHMARK(BM_CRINameKeyUndoRedo)->Arg(12)->Arg(100000)->Iterations(100)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
