// The program's file dialog on a share that answers late (a look at any of
// its paths taking 60 or 100 ms, as a far NFS, SMB or sshfs server), 2,000
// files listed while it still answered at once: the longest the main thread
// stood still (by the wall clock, the gap between two runs of a 10 ms
// timer) through each road a person takes there: Down, Page Down, End and
// Home in the Detail View, a sort by each column, the List View switched
// to and the same keys there, Escape. The share is the tests' shim
// (tests/support/held_share_shim.cpp), preloaded:
//   LD_LIBRARY_PATH=build/tests LD_PRELOAD=libheld_share_shim.so
//     build/bench/velquor_bench --benchmark_filter=SlowShare
// (one line),
// without it the case says so and measures nothing.
#include <dlfcn.h>
#include <stdlib.h>

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <functional>
#include <string>

#include "bench_app.h"
#include "file_dialog/detail_view.h"
#include "file_dialog/file_dialog.h"
#include "file_dialog/folder_model.h"
#include "file_dialog/list_view.h"
#include "file_dialog_folders.h"
#include "support/paint_count.h"

namespace {

using Paints = TestSupport::PaintCount;

// Runs the events until done() holds (two minutes at the most).
void until(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 120000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void key(QWidget& w, Qt::Key k) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier), release(QEvent::KeyRelease, k, Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
    QApplication::sendEvent(&w, &release);
}

void BM_FileDialogOnSlowShare(benchmark::State& state) {
    auto* late = static_cast<std::atomic<int>*>(::dlsym(RTLD_DEFAULT, "velquorShareLateMs"));
    if (!late) return state.SkipWithError("run with the tests' held_share_shim preloaded (LD_PRELOAD), as its head says");
    static const FileDialogBench::ManyFiles share(2000);
    if (share.path.empty()) return state.SkipWithError("the folder of files could not be made");
    // Before any listing's thread reads it.
    ::setenv("VELQUOR_SHARE", share.path.c_str(), 1);
    BenchApp::ensure();
    const QString where = QString::fromStdString(share.path.string());
    for (auto _ : state) {
        late->store(0);
        FileDialog::Setup setup;
        setup.folder = where;
        FileDialog::Dialog dialog(setup);
        dialog.resize(900, 700);
        auto* detail = dialog.findChild<FileDialog::DetailView*>();
        auto* list = dialog.findChild<FileDialog::ListView*>();
        auto* listButton = dialog.findChild<QAbstractButton*>(QStringLiteral("listModeButton"));
        auto* detailButton = dialog.findChild<QAbstractButton*>(QStringLiteral("detailModeButton"));
        if (!detail || !list || !listButton || !detailButton) return state.SkipWithError("the dialog has not its views");
        Paints inDetail(*detail->viewport()), inList(*list->viewport());
        detailButton->click();
        dialog.show();
        until([&] { return dialog.model().complete() && inDetail.count > 0; });
        detail->setCurrentIndex(dialog.model().index(0, 0));
        late->store(int(state.range(0)));

        qint64 last = 0, longest = 0;
        QElapsedTimer clock;
        clock.start();
        QTimer ping;
        QObject::connect(&ping, &QTimer::timeout, [&] {
            longest = std::max(longest, clock.elapsed() - last);
            last = clock.elapsed();
        });
        ping.start(10);
        qint64 worst = 0;
        const auto road = [&](const char* name, Paints& paints, QWidget& view, const std::function<void()>& act) {
            const int before = paints.count;
            last = clock.elapsed();
            longest = 0;
            act();
            const qint64 done = clock.elapsed();
            until([&] { return view.isVisible() && paints.count > before && clock.elapsed() - done > 30; });
            longest = std::max(longest, clock.elapsed() - last);
            state.counters[std::string(name) + "_longest_ms"] = double(longest);
            worst = std::max(worst, longest);
        };
        const auto keys = [&](const char* in, QAbstractItemView& view, Paints& paints) {
            view.setFocus();
            for (const auto& [k, name] : {std::pair{Qt::Key_Down, "down"}, std::pair{Qt::Key_PageDown, "pagedown"},
                                          std::pair{Qt::Key_End, "end"}, std::pair{Qt::Key_Home, "home"}})
                road((std::string(in) + "_" + name).c_str(), paints, view, [&] { key(view, k); });
        };
        keys("detail", *detail, inDetail);
        QHeaderView* heading = detail->horizontalHeader();
        for (const auto& [column, name] : {std::pair{1, "sort_size"}, std::pair{2, "sort_type"},
                                           std::pair{3, "sort_date"}, std::pair{0, "sort_name"}})
            road(name, inDetail, *detail, [&, column = column] {
                const QPoint at(heading->sectionViewportPosition(column) + heading->sectionSize(column) / 2,
                                heading->height() / 2);
                QTest::mouseClick(heading->viewport(), Qt::LeftButton, {}, at);
            });
        road("list_view", inList, *list, [&] { listButton->click(); });
        keys("list", *list, inList);
        last = clock.elapsed();
        longest = 0;
        key(*list, Qt::Key_Escape);
        until([&] { return !dialog.isVisible(); });
        longest = std::max(longest, clock.elapsed() - last);
        state.counters["escape_longest_ms"] = double(longest);
        state.counters["longest_ms"] = double(std::max(worst, longest));
        late->store(0);
    }
}

}  // namespace

BENCHMARK(BM_FileDialogOnSlowShare)->Arg(60)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);
