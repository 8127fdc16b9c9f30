// The file dialogs' folder model on a folder of 300,000 and of 1,000,000
// files (temporary ones, made once for the run): the program's own model,
// listing on a thread of its own, beside the toolkit's file model (which the
// toolkit's dialogs show; the program's kept-key sort of it went with them,
// so the head before's figures come from its own build), without views.
// Each case measures the main thread: its CPU in all and its longest pass
// (one handling of the events that came), from the start until the folder
// is listed whole; then a sort by each column both ways, a filter typed
// ("*.txt") and a completion typed key by key ("lamp-00012"), each until
// its answer is shown; and the memory the process grew by as it listed.
// And a shown folder of 100 files whose names come and go, as a build's or
// a logger's temporary files do: the main thread's CPU and longest pass
// while 10,000 or 50,000 files are made and removed, and what the process
// grew by meanwhile. And a folder of 20,000 files of which 12,000 are
// removed at once, until the model shows the rest.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>

#include "bench_app.h"
#include "file_dialog_folders.h"
#include "file_dialog/entry_filter.h"
#include "file_dialog/folder_model.h"
#include "platform/file_name_kinds.h"

namespace {

using FileDialogBench::folder;
using FileDialogBench::Passes;
using FileDialogBench::residentMiB;
using FileDialogBench::threadSeconds;

void report(benchmark::State& state, const Passes& p, const char* what) {
    state.counters[std::string(what) + "_cpu_ms"] = p.cpu * 1e3;
    state.counters[std::string(what) + "_longest_pass_ms"] = p.longest * 1e3;
}

void BM_FolderModel(benchmark::State& state) {
    BenchApp::ensure();
    const int files = int(state.range(0));
    if (folder(files).empty()) return state.SkipWithError("the folder of files could not be made");
    const QString where = QString::fromStdString(folder(files).string());
    for (auto _ : state) {
        const double before = residentMiB();
        auto model = std::make_unique<FileDialog::FolderModel>();
        Passes listing;
        model->setFolder(where);
        listing.until([&] { return model->complete(); });
        state.counters["grown_MiB"] = residentMiB() - before;
        report(state, listing, "listing");
        Passes sorting;
        for (int column : {1, 2, 3, 0})
            for (const Qt::SortOrder order : {Qt::DescendingOrder, Qt::AscendingOrder}) {
                const quint64 listings = model->work().listings;
                const bool newColumn = column != model->sortColumn();
                model->sort(column, order);
                sorting.until([&] { return !newColumn || model->work().listings > listings; });
            }
        report(state, sorting, "sorts");
        Passes filtering;
        const quint64 listings = model->work().listings;
        model->setFilter(FileDialog::EntryFilter({QStringLiteral("*.txt")}, false, false));
        filtering.until([&] { return model->work().listings > listings; });
        report(state, filtering, "filter");
        Passes completing;
        const QString typed = QStringLiteral("lamp-00012");
        for (qsizetype n = 1; n <= typed.size(); ++n) {
            const double start = threadSeconds();
            benchmark::DoNotOptimize(model->completions(typed.left(n), 1000));
            const double spent = threadSeconds() - start;
            completing.cpu += spent;
            completing.longest = std::max(completing.longest, spent);
        }
        report(state, completing, "completion");
        model.reset();
    }
}

double heapMiB() {
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

// Batches of 500 files of new 215-byte names made in a shown folder of 100
// and removed, each batch until the model shows it, then until it shows it
// gone: the main thread measured over its passes (the files' making and
// removal on it left out).
void BM_FolderModelComingAndGoing(benchmark::State& state) {
    BenchApp::ensure();
    const int made = int(state.range(0));
    constexpr int kKept = 100, kBatch = 500;
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/velquor-churn-bench-XXXXXX"));
    if (!dir.isValid()) return state.SkipWithError("the folder could not be made");
    const auto make = [&](const QString& name) {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::WriteOnly);
    };
    for (int i = 0; i < kKept; ++i)
        if (!make(QStringLiteral("m-%1.txt").arg(i, 3, 10, QLatin1Char('0')))) return state.SkipWithError("no file");
    const auto nameOf = [](int batch, int file) {
        return QStringLiteral("%1-%2-%3-").arg(file % 2 ? QLatin1Char('z') : QLatin1Char('a')).arg(batch).arg(file).leftJustified(215, QLatin1Char('x'));
    };
    for (auto _ : state) {
        auto model = std::make_unique<FileDialog::FolderModel>();
        Passes listing;
        model->setFolder(dir.path());
        listing.until([&] { return model->complete() && model->rowCount() == kKept; });
        const double resident = residentMiB(), heap = heapMiB();
        const quint64 listings = model->work().listings;
        Passes churn;
        for (int batch = 0; batch < made / kBatch; ++batch) {
            for (int file = 0; file < kBatch; ++file) make(nameOf(batch, file));
            churn.until([&] { return model->rowCount() == kKept + kBatch; });
            for (int file = 0; file < kBatch; ++file) QFile::remove(dir.filePath(nameOf(batch, file)));
            churn.until([&] { return model->rowCount() == kKept; });
        }
        report(state, churn, "churn");
        state.counters["listings"] = double(model->work().listings - listings);
        state.counters["grown_MiB"] = residentMiB() - resident;
        state.counters["heap_grown_MiB"] = heapMiB() - heap;
        model.reset();
    }
}

// A shown folder of 20,000 files of which 12,000 are removed at once (a
// build's clean, an archive's files taken out): the main thread measured
// until the model shows what is left, its longest pass the stand-still a
// person would meet as the listing lets the gone entries go.
void BM_FolderModelMostRemoved(benchmark::State& state) {
    BenchApp::ensure();
    constexpr int kFiles = 100000, kRemoved = 60000;
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/velquor-removed-bench-XXXXXX"));
    if (!dir.isValid()) return state.SkipWithError("the folder could not be made");
    const auto nameOf = [](int i) { return QStringLiteral("lamp-%1.txt").arg(i, 6, 10, QLatin1Char('0')); };
    for (auto _ : state) {
        for (int i = 0; i < kFiles; ++i)
            if (QFile f(dir.filePath(nameOf(i))); !f.open(QIODevice::WriteOnly)) return state.SkipWithError("no file");
        auto model = std::make_unique<FileDialog::FolderModel>();
        Passes listing;
        model->setFolder(dir.path());
        listing.until([&] { return model->complete() && model->rowCount() == kFiles; });
        for (int i = 0; i < kRemoved; ++i) QFile::remove(dir.filePath(nameOf(int(qint64(i) * kFiles / kRemoved))));
        Passes removed;
        removed.until([&] { return model->rowCount() == kFiles - kRemoved; });
        report(state, removed, "removal");
        for (int i = 0; i < kFiles; ++i) QFile::remove(dir.filePath(nameOf(i)));
        model.reset();
    }
}

// The toolkit's model of the same folder with the program's kinds, without
// a view.
void BM_ToolkitModel(benchmark::State& state) {
    BenchApp::ensure();
    const int files = int(state.range(0));
    if (folder(files).empty()) return state.SkipWithError("the folder of files could not be made");
    const QString where = QString::fromStdString(folder(files).string());
    for (auto _ : state) {
        const double before = residentMiB();
        auto model = std::make_unique<QFileSystemModel>();
        model->setIconProvider(&Messages::FileNameKinds::shared());
        model->setFilter(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::AllDirs);
        bool loaded = false;
        QObject::connect(model.get(), &QFileSystemModel::directoryLoaded, [&] { loaded = true; });
        Passes listing;
        const QModelIndex root = model->setRootPath(where);
        listing.until([&] { return loaded && model->rowCount(root) >= files; });
        state.counters["grown_MiB"] = residentMiB() - before;
        report(state, listing, "listing");
        Passes sorting;
        for (int column : {1, 2, 3, 0})
            for (const Qt::SortOrder order : {Qt::DescendingOrder, Qt::AscendingOrder}) {
                const double start = threadSeconds();
                model->sort(column, order);
                const double spent = threadSeconds() - start;
                sorting.cpu += spent;
                sorting.longest = std::max(sorting.longest, spent);
            }
        report(state, sorting, "sorts");
        Passes filtering;
        {
            const double start = threadSeconds();
            model->setNameFilterDisables(false);
            model->setNameFilters({QStringLiteral("*.txt")});
            filtering.cpu = filtering.longest = threadSeconds() - start;
            filtering.until([&] { return true; });
        }
        report(state, filtering, "filter");
        model.reset();
    }
}

}  // namespace

BENCHMARK(BM_FolderModel)->Arg(300000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FolderModelComingAndGoing)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FolderModelMostRemoved)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ToolkitModel)->Arg(300000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
