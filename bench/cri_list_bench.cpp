// Deleting rows of the CRI window's list against its size, as a person does
// it: rows selected, a right-click on the list, "Delete selected row(s)",
// with the list filled by the Load button. Each figure is the time from the
// click until the window is idle again: the first row (every row below it
// moves up and is numbered afresh), a block of the first 1,000 rows, and
// every other row of the list (the last, halving it). The goal: each below
// 0.5 s at 100,000 lamps, the cost growing no faster than the list.
#include <benchmark/benchmark.h>

#include "cri_bench_app.h"

#include <QItemSelection>
#include <QMenu>
#include <QTest>

#include "app/widgets/contextual_menu.h"
#include "app/widgets/list_box.h"

namespace {

using BenchApp::timed;

// A right-click on the list's first row shown, the menu's delete item chosen.
double deleteByMenu(CRI& w) {
    ContextualMenu::setChooser([](QMenu& menu) -> QAction* {
        for (QAction* a : menu.actions())
            if (a->text().startsWith("Delete selected row")) return a;
        return nullptr;
    });
    ListBox& l = *w.MeasList;
    const QPoint at = l.visualItemRect(l.item(l.rowAt(1), 2)).center();
    const double s = timed([&] { QTest::mouseClick(l.viewport(), Qt::RightButton, {}, at); });
    ContextualMenu::setChooser({});
    return s;
}

void BM_CRIDeleteRows(benchmark::State& state) {
    CRI& w = CriBench::windowWithOneLamp();
    const int n = static_cast<int>(state.range(0));
    if (!CriBench::loadLamps(w, n)) return state.SkipWithError("the lamps were not all loaded");
    w.show();
    ListBox& l = *w.MeasList;
    l.scrollToTop();
    double first = 0, block = 0, many = 0;
    int rounds = 0;
    for (auto _ : state) {
        l.setListIndex(0);
        const int before = l.ListCount();
        const double once = deleteByMenu(w);
        if (l.ListCount() != before - 1) return state.SkipWithError("the first row was not deleted");
        state.SetIterationTime(once);
        first += once;
        ++rounds;
    }
    l.clearSelection();
    l.selectRows(0, 999);
    const int beforeBlock = l.ListCount();
    block = deleteByMenu(w);
    if (l.ListCount() != beforeBlock - 1000) return state.SkipWithError("the block was not deleted");
    // Selected at once, as a person's Ctrl+clicks leave it (a range per row).
    QItemSelection everyOther;
    for (int r = 0; r < l.ListCount(); r += 2)
        everyOther.append(QItemSelectionRange(l.model()->index(r, 0), l.model()->index(r, l.columnCount() - 1)));
    l.selectionModel()->select(everyOther, QItemSelectionModel::ClearAndSelect);
    const int beforeMany = l.ListCount();
    many = deleteByMenu(w);
    if (l.ListCount() != beforeMany / 2) return state.SkipWithError("every other row was not deleted");
    state.counters["first_row_ms"] = first / rounds * 1e3;
    state.counters["block_1000_ms"] = block * 1e3;
    state.counters["every_other_ms"] = many * 1e3;
    BenchApp::closeForGood(w);  // the later benchmarks build their one lamp anew
}
BENCHMARK(BM_CRIDeleteRows)->Arg(10000)->Arg(100000)->Arg(250000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
