// The file dialogs' two views over the program's folder model, on a folder
// of 300,000 and of 1,000,000 files (temporary ones, made once for the
// run), beside the head before's dialog (the toolkit's, as the program
// builds it there) on the same folder in the same run. Each case measures
// the main thread's longest pass (one handling of the events that came, a
// stand-still a person meets) and its CPU in all: the folder typed + Return
// (the views shown, the folder listed anew in them) until it has come in
// whole and is laid out; each column sorted both ways by its heading, each
// until its order is shown; a file type's filter ("*.txt") and a completion
// typed key by key ("lamp-00012"); the List View switched to, End and Home
// there, the Detail View switched back to, End and Home; and the memory
// the process grew by as it listed.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "bench_app.h"
#include "file_dialog/detail_view.h"
#include "file_dialog/entry_filter.h"
#include "file_dialog/folder_model.h"
#include "file_dialog/list_view.h"
#include "platform/message_dialogs.h"

namespace {

namespace fs = std::filesystem;

struct ManyFiles {
    fs::path path;
    explicit ManyFiles(int files) {
        std::string pattern = (fs::temp_directory_path() / "velquor-views-bench-XXXXXX").string();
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

// The main thread's CPU and longest pass: a step done on it, and the passes
// until done() holds (two minutes at the most), each waiting for the next
// event at most 50 ms.
struct Passes {
    double cpu = 0, longest = 0;
    std::function<int()> rows;  // where set: the rows shown at the longest pass
    int rowsAtLongest = -1;
    void step(const std::function<void()>& step) {
        const double start = threadSeconds();
        step();
        add(threadSeconds() - start);
    }
    void until(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (!done() && std::chrono::steady_clock::now() < end) pass();
        // What the views had put off to their next pass.
        for (int i = 0; i < 3; ++i) {
            QTimer::singleShot(0, [] {});
            pass();
        }
    }
    void pass() {
        QTimer wake;
        wake.setSingleShot(true);
        wake.start(50);
        const double start = threadSeconds();
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        add(threadSeconds() - start);
    }
    void add(double spent) {
        cpu += spent;
        if (spent > longest && rows) rowsAtLongest = rows();
        longest = std::max(longest, spent);
    }
};

void report(benchmark::State& state, const Passes& p, const char* what) {
    state.counters[std::string(what) + "_cpu_ms"] = p.cpu * 1e3;
    state.counters[std::string(what) + "_longest_pass_ms"] = p.longest * 1e3;
}

// Whether a view has laid out and can place its last row.
bool laidOut(const QAbstractItemView& view, int rows, int column) {
    return rows == 0 || view.visualRect(view.model()->index(rows - 1, column, view.rootIndex())).isValid();
}

void key(QWidget& view, Qt::Key k) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier), release(QEvent::KeyRelease, k, Qt::NoModifier);
    QApplication::sendEvent(&view, &press);
    QApplication::sendEvent(&view, &release);
}

// The program's views as its dialog holds them: one model, one selection,
// a stacked widget of the List and the Detail View.
struct Views {
    QWidget window;
    FileDialog::FolderModel model;
    QItemSelectionModel selection{&model};
    QStackedWidget* pages = new QStackedWidget;
    FileDialog::ListView* list = new FileDialog::ListView;
    FileDialog::DetailView* detail = new FileDialog::DetailView;
    Views() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(pages);
        pages->addWidget(list);
        pages->addWidget(detail);
        for (QAbstractItemView* v : {static_cast<QAbstractItemView*>(list), static_cast<QAbstractItemView*>(detail)}) {
            v->setModel(&model);
            v->setSelectionModel(&selection);
        }
        pages->setCurrentWidget(detail);
        window.resize(900, 600);
        window.show();
    }
};

void BM_FileDialogViews(benchmark::State& state) {
    BenchApp::ensure();
    const int files = int(state.range(0));
    if (folder(files).empty()) return state.SkipWithError("the folder of files could not be made");
    const QString where = QString::fromStdString(folder(files).string());
    for (auto _ : state) {
        auto views = std::make_unique<Views>();
        FileDialog::FolderModel& model = views->model;
        model.setFolder(QDir::tempPath());
        Passes opening;
        opening.until([&] { return model.complete(); });
        const double before = residentMiB();
        Passes listing;
        listing.rows = [&] { return model.rowCount(); };
        listing.step([&] { model.setFolder(where); });
        state.counters["typed_return_step_ms"] = listing.longest * 1e3;
        listing.until([&] { return model.complete() && laidOut(*views->detail, model.rowCount(), 0); });
        state.counters["grown_MiB"] = residentMiB() - before;
        state.counters["rows"] = model.rowCount();
        report(state, listing, "typed_return");
        state.counters["typed_return_longest_pass_at_rows"] = listing.rowsAtLongest;
        Passes sorting;
        QHeaderView* heading = views->detail->horizontalHeader();
        for (int column : {1, 2, 3, 0})
            for (int click = 0; click < 2; ++click) {
                const quint64 listings = model.work().listings;
                const bool newColumn = column != model.sortColumn();
                sorting.step([&] {
                    const QPoint at(heading->sectionViewportPosition(column) + heading->sectionSize(column) / 2,
                                    heading->height() / 2);
                    QTest::mouseClick(heading->viewport(), Qt::LeftButton, {}, at);
                });
                sorting.until([&] { return !newColumn || model.work().listings > listings; });
            }
        report(state, sorting, "sorts");
        Passes filtering;
        const quint64 listings = model.work().listings;
        filtering.step([&] { model.setFilter(FileDialog::EntryFilter({QStringLiteral("*.txt")}, false, false)); });
        filtering.until([&] { return model.work().listings > listings; });
        report(state, filtering, "filter");
        Passes completing;
        const QString typed = QStringLiteral("lamp-00012");
        for (qsizetype n = 1; n <= typed.size(); ++n)
            completing.step([&] { benchmark::DoNotOptimize(model.completions(typed.left(n), 1000)); });
        report(state, completing, "completion");
        Passes switching;
        for (QAbstractItemView* v : {static_cast<QAbstractItemView*>(views->list), static_cast<QAbstractItemView*>(views->detail)}) {
            switching.step([&] { views->pages->setCurrentWidget(v); });
            switching.until([&] { return laidOut(*v, model.rowCount(), 0); });
            v->setFocus();
            for (const Qt::Key k : {Qt::Key_End, Qt::Key_Home}) {
                switching.step([&] { key(*v, k); });
                switching.until([] { return true; });
            }
        }
        report(state, switching, "switches");
        views.reset();
    }
}

// The head before's dialog: the toolkit's, as the program builds it, on the
// same folder, the same moments.
void BM_HeadBeforesDialog(benchmark::State& state) {
    BenchApp::ensure();
    const int files = int(state.range(0));
    if (folder(files).empty()) return state.SkipWithError("the folder of files could not be made");
    const QString where = QString::fromStdString(folder(files).string());
    for (auto _ : state) {
        Messages::Request r;
        r.kind = Messages::Kind::OpenFile;
        r.title = "Open";
        r.directory = QDir::tempPath().toStdString();
        std::unique_ptr<QFileDialog> dialog = Messages::buildOpenDialog(r);
        dialog->setViewMode(QFileDialog::Detail);
        dialog->show();
        auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
        if (!tree || !list) return state.SkipWithError("the toolkit's dialog has not its views");
        QAbstractItemModel* model = tree->model();
        const auto rows = [&] { return model->rowCount(tree->rootIndex()); };
        Passes opening;
        opening.until([] { return true; });
        const double before = residentMiB();
        Passes listing;
        listing.step([&] { dialog->setDirectory(where); });
        listing.until([&] { return rows() >= files && laidOut(*tree, rows(), 0); });
        state.counters["grown_MiB"] = residentMiB() - before;
        state.counters["rows"] = rows();
        report(state, listing, "typed_return");
        Passes sorting;
        QHeaderView* heading = tree->header();
        for (int column : {1, 2, 3, 0})
            for (int click = 0; click < 2; ++click) {
                sorting.step([&] {
                    const QPoint at(heading->sectionViewportPosition(column) + heading->sectionSize(column) / 2,
                                    heading->height() / 2);
                    QTest::mouseClick(heading->viewport(), Qt::LeftButton, {}, at);
                });
                sorting.until([] { return true; });
            }
        report(state, sorting, "sorts");
        Passes filtering;
        filtering.step([&] { dialog->setNameFilter(QStringLiteral("Text (*.txt)")); });
        filtering.until([] { return true; });
        report(state, filtering, "filter");
        Passes switching;
        for (const auto mode : {QFileDialog::List, QFileDialog::Detail}) {
            QAbstractItemView* v = mode == QFileDialog::List ? static_cast<QAbstractItemView*>(list) : tree;
            switching.step([&] { dialog->setViewMode(mode); });
            switching.until([&] { return laidOut(*v, rows(), 0); });
            v->setFocus();
            for (const Qt::Key k : {Qt::Key_End, Qt::Key_Home}) {
                switching.step([&] { key(*v, k); });
                switching.until([] { return true; });
            }
        }
        report(state, switching, "switches");
        dialog->reject();
    }
}

}  // namespace

BENCHMARK(BM_FileDialogViews)->Arg(300000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_HeadBeforesDialog)->Arg(300000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
