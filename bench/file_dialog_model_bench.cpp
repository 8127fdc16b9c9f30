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
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFileSystemModel>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "bench_app.h"
#include "file_dialog/entry_filter.h"
#include "file_dialog/folder_model.h"
#include "platform/file_name_kinds.h"

namespace {

namespace fs = std::filesystem;

struct ManyFiles {
    fs::path path;
    explicit ManyFiles(int files) {
        std::string pattern = (fs::temp_directory_path() / "velquor-model-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        static const char* const kinds[] = {".txt", ".csv", ".pdf", ".png", ".tif", ".icc"};
        for (int i = 0; i < files; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, "/lamp-%06d%s", int((long long)i * 7919 % files), kinds[i % 6]);
            const int fd = ::open((pattern + name).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            if (fd < 0) return;
            if (i % 3 == 0) (void)!::ftruncate(fd, i % 4096);
            ::close(fd);
        }
        path = pattern;
    }
    ~ManyFiles() {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
};

const fs::path& folder(int files) {
    if (files == 1000000) {
        static const ManyFiles million(1000000);
        return million.path;
    }
    static const ManyFiles some(300000);
    return some.path;
}

double threadSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The main thread's CPU and longest pass until done() holds (two minutes at
// the most), each pass waiting for the next event at most 50 ms.
struct Passes {
    double cpu = 0, longest = 0;
    void until(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (!done() && std::chrono::steady_clock::now() < end) {
            QTimer wake;
            wake.setSingleShot(true);
            wake.start(50);
            const double start = threadSeconds();
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
            const double spent = threadSeconds() - start;
            cpu += spent;
            longest = std::max(longest, spent);
        }
    }
};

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
BENCHMARK(BM_ToolkitModel)->Arg(300000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
