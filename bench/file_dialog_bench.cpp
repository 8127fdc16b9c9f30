// A file dialog opened on a folder of 100,000 files (a temporary one, made
// once for the run): the time from its show until its listing holds every
// file with its kind, sorted and laid out, and the main thread's CPU time
// in it. The toolkit's Open dialog with the program's kinds provider (the tables it keeps
// for the run already filled, as at a second opening; "cold": a provider of
// its own whose tables start empty, as at the run's first opening) beside
// the same dialog of the toolkit with its default provider, each in its
// Detail View ("list": the program's in its List View). The goal: the
// program's no slower than the toolkit's.
// "Typed": the dialog opened on an empty folder, the folder of files typed
// into its name box key by key and Return pressed (to the box's list of
// completions where that list is up, as a key goes), as a person takes the
// dialog there: the time and the main thread's CPU from the Return until
// the listing holds every file, laid out, and the dialog has gone quiet (three event
// passes in a row with next to nothing to do), beside the opening's; the
// CPU of the typing before it; and the longest pass of either, a
// stand-still the person meets. A run still busy after two minutes stops
// there, its figures the two minutes'. The same typed into a folder of
// 300,000 files, in each view, where the listing comes in many batches.
// "Switched": once the folder typed has come in whole in the Detail View,
// the person switches to the List View by its button, presses End and Home
// there, switches back to the Detail View and presses End and Home, and
// once more to the List View and back: the main thread's CPU of each
// moment until the dialog is quiet again, and its longest pass.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListView>
#include <QToolButton>
#include <QTest>
#include <QTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "bench_app.h"
#include "platform/file_name_kinds.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFiles = 100000;
constexpr int kMoreFiles = 300000;

// The folder of measurement files, of the kinds a person keeps beside each
// other; removed when the program ends.
struct ManyFiles {
    fs::path path;
    explicit ManyFiles(int files) {
        std::string pattern = (fs::temp_directory_path() / "velquor-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        static const char* const kinds[] = {".txt", ".csv", ".pdf", ".png", ".tif", ".icc"};
        for (int i = 0; i < files; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, "/lamp-%06d%s", i, kinds[i % 6]);
            const int fd = ::open((pattern + name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (fd < 0) return;
            ::close(fd);
        }
        path = pattern;
    }
    ~ManyFiles() {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
};

// Each made once for the run, when a case first needs it.
const fs::path& folder(int files = kFiles) {
    if (files == kMoreFiles) {
        static const ManyFiles more(kMoreFiles);
        return more.path;
    }
    static const ManyFiles many(kFiles);
    return many.path;
}

double threadSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Waits for the next event (50 ms at most) and handles what came, so that
// the wait for the listing spends none of the main thread's CPU measured.
void awaitEvents() {
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(50);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// Whether the dialog's List View, where it shows, has laid out its last
// file (asking lays out what the view had put off to its next pass).
bool laidOut(QFileDialog& dialog, int rows) {
    auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
    return !list || !list->isVisible() || list->visualRect(list->model()->index(rows - 1, 0, list->rootIndex())).isValid();
}

enum class Provider { Program, ProgramCold, ProgramList, Toolkit };

// In the view the dialog shows by default, its "Detail View" (the one the
// dialogs' settings remember is taken back from them), or its "List View".
std::unique_ptr<QFileDialog> dialogOn(const QString& where, Provider provider) {
    std::unique_ptr<QFileDialog> dialog;
    if (provider == Provider::Toolkit) {
        dialog = std::make_unique<QFileDialog>(nullptr, QStringLiteral("Open"), where);
        dialog->setOption(QFileDialog::DontUseNativeDialog);
    } else {
        // The toolkit's dialog with the program's kinds (the program's own
        // dialog, src/file_dialog, is measured on its own).
        dialog = std::make_unique<QFileDialog>(nullptr, QStringLiteral("Open"), where);
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        dialog->setIconProvider(&Messages::FileNameKinds::shared());
    }
    dialog->setViewMode(provider == Provider::ProgramList ? QFileDialog::List : QFileDialog::Detail);
    return dialog;
}

void BM_FileDialogOn100000Files(benchmark::State& state, Provider provider) {
    BenchApp::ensure();
    if (folder().empty()) return state.SkipWithError("the folder of files could not be made");
    const QString where = QString::fromStdString(folder().string());
    double cpu = 0;
    for (auto _ : state) {
        std::unique_ptr<Messages::FileNameKinds> fresh;
        const auto dialog = dialogOn(where, provider);
        if (provider == Provider::ProgramCold) {
            fresh = std::make_unique<Messages::FileNameKinds>();
            dialog->setIconProvider(fresh.get());
        }
        QFileSystemModel* model = dialog->findChild<QFileSystemModel*>();
        if (!model) return state.SkipWithError("the dialog has no file list");
        bool loaded = false, sorted = false;
        QObject::connect(model, &QFileSystemModel::directoryLoaded, [&](const QString& path) { loaded |= path == where; });
        // The model sorts the folder once rows have come in, on an event of its own.
        QObject::connect(model, &QAbstractItemModel::rowsInserted, [&] { sorted = false; });
        QObject::connect(model, &QAbstractItemModel::layoutChanged, [&] { sorted = true; });
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = threadSeconds();
        dialog->show();
        const auto deadline = start + std::chrono::minutes(2);
        while (!(loaded && sorted && model->rowCount(model->index(where)) == kFiles && laidOut(*dialog, kFiles))) {
            if (std::chrono::steady_clock::now() > deadline) return state.SkipWithError("the folder was never listed");
            awaitEvents();
        }
        cpu += threadSeconds() - cpuStart;
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        dialog->hide();
    }
    state.counters["main_cpu_ms"] = benchmark::Counter(cpu * 1e3, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_FileDialogOn100000Files, program, Provider::Program)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FileDialogOn100000Files, program_cold, Provider::ProgramCold)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FileDialogOn100000Files, program_list, Provider::ProgramList)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FileDialogOn100000Files, toolkit, Provider::Toolkit)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Shows the dialog with the keys in its name box; the widget each key goes
// to is the box, or its list of completions while that is up.
void showForKeys(QFileDialog& dialog, QLineEdit* box) {
    dialog.show();
    dialog.activateWindow();
    box->setFocus();
    QCoreApplication::processEvents();
}
QWidget* keysTo(QLineEdit* box) {
    QWidget* popup = QApplication::activePopupWidget();
    return popup ? popup : box;
}

void typedTo(benchmark::State& state, Provider provider, int files) {
    BenchApp::ensure();
    if (folder(files).empty()) return state.SkipWithError("the folder of files could not be made");
    const QString where = QString::fromStdString(folder(files).string());
    std::string empty = (fs::temp_directory_path() / "velquor-bench-start-XXXXXX").string();
    if (!mkdtemp(empty.data())) return state.SkipWithError("no folder to start in");
    double cpu = 0, typing = 0, longest = 0;
    for (auto _ : state) {
        const auto dialog = dialogOn(QString::fromStdString(empty), provider);
        QFileSystemModel* model = dialog->findChild<QFileSystemModel*>();
        auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!model || !box) return state.SkipWithError("the dialog has no file list or name box");
        bool loaded = false;
        QObject::connect(model, &QFileSystemModel::directoryLoaded, [&](const QString& path) { loaded |= path == where; });
        showForKeys(*dialog, box);
        const auto to = [box] { return keysTo(box); };
        const double typingStart = threadSeconds();
        double last = typingStart;
        const auto pass = [&] {
            QCoreApplication::processEvents();
            const double now = threadSeconds();
            longest = std::max(longest, now - last);
            const double spent = now - last;
            last = now;
            return spent;
        };
        for (const QChar c : where) {
            QTest::keyClicks(to(), QString(c));
            pass();
        }
        typing += threadSeconds() - typingStart;
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = threadSeconds();
        last = cpuStart;
        QTest::keyClick(to(), Qt::Key_Return);
        const auto deadline = start + std::chrono::minutes(2);
        for (int quiet = 0; quiet < 3 && std::chrono::steady_clock::now() < deadline;) {
            if (!(loaded && model->rowCount(model->index(where)) == files && laidOut(*dialog, files))) {
                awaitEvents();
                longest = std::max(longest, threadSeconds() - last);
                last = threadSeconds();
                continue;
            }
            quiet = pass() < 1e-3 ? quiet + 1 : 0;
        }
        cpu += threadSeconds() - cpuStart;
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (dialog->directory().absolutePath() != where) state.SkipWithError("the dialog did not go to the folder typed");
        dialog->hide();
    }
    fs::remove(empty);
    state.counters["main_cpu_ms"] = benchmark::Counter(cpu * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["typing_cpu_ms"] = benchmark::Counter(typing * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["longest_pass_cpu_ms"] = longest * 1e3;
}

// The main thread's CPU of each moment after `act` until the dialog holds
// the folder's files laid out and has gone quiet (three event passes in a
// row with next to nothing to do), the longest pass beside it.
struct Moment {
    double cpu = 0, longest = 0;
};
Moment settle(QFileDialog& dialog, int files, const std::function<bool()>& listed, const std::function<void()>& act) {
    Moment m;
    const double start = threadSeconds();
    double last = start;
    act();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    for (int quiet = 0; quiet < 3 && std::chrono::steady_clock::now() < deadline;) {
        const bool done = listed() && laidOut(dialog, files);
        if (!done) {
            awaitEvents();
        } else {
            QCoreApplication::processEvents();
        }
        const double now = threadSeconds();
        m.longest = std::max(m.longest, now - last);
        quiet = done && now - last < 1e-3 ? quiet + 1 : 0;
        last = now;
    }
    m.cpu = threadSeconds() - start;
    return m;
}

// A folder of many files gone to, left for another and gone to again: the
// main thread's CPU of going to it again and its longest pass (the model
// holds every row already; the listing gives each anew).
void revisitedOn(benchmark::State& state, int files) {
    BenchApp::ensure();
    if (folder(files).empty()) return state.SkipWithError("the folder of files could not be made");
    const QString where = QString::fromStdString(folder(files).string());
    std::string empty = (fs::temp_directory_path() / "velquor-bench-start-XXXXXX").string();
    if (!mkdtemp(empty.data())) return state.SkipWithError("no folder to start in");
    const QString elsewhere = QString::fromStdString(empty);
    Moment again;
    for (auto _ : state) {
        const auto dialog = dialogOn(elsewhere, Provider::Program);
        QFileSystemModel* model = dialog->findChild<QFileSystemModel*>();
        if (!model) return state.SkipWithError("the dialog has no file list");
        QStringList loaded;
        QObject::connect(model, &QFileSystemModel::directoryLoaded, [&](const QString& path) { loaded << path; });
        dialog->show();
        const auto listed = [&] { return loaded.contains(where) && model->rowCount(model->index(where)) == files; };
        settle(*dialog, files, listed, [&] { dialog->setDirectory(where); });
        loaded.clear();
        settle(*dialog, 0, [&] { return loaded.contains(elsewhere); }, [&] { dialog->setDirectory(elsewhere); });
        loaded.clear();
        const Moment m = settle(*dialog, files, listed, [&] { dialog->setDirectory(where); });
        if (!listed()) return state.SkipWithError("the folder was never listed again");
        again.cpu += m.cpu;
        again.longest = std::max(again.longest, m.longest);
        dialog->hide();
    }
    fs::remove(empty);
    state.counters["again_cpu_ms"] = benchmark::Counter(again.cpu * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["again_longest_pass_cpu_ms"] = again.longest * 1e3;
}
void BM_FileDialogRevisitedOn100000Files(benchmark::State& state) { revisitedOn(state, kFiles); }
void BM_FileDialogRevisitedOn300000Files(benchmark::State& state) { revisitedOn(state, kMoreFiles); }
BENCHMARK(BM_FileDialogRevisitedOn100000Files)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FileDialogRevisitedOn300000Files)->Iterations(2)->Unit(benchmark::kMillisecond);

void switchedOn(benchmark::State& state, int files) {
    BenchApp::ensure();
    if (folder(files).empty()) return state.SkipWithError("the folder of files could not be made");
    const QString where = QString::fromStdString(folder(files).string());
    std::string empty = (fs::temp_directory_path() / "velquor-bench-start-XXXXXX").string();
    if (!mkdtemp(empty.data())) return state.SkipWithError("no folder to start in");
    static const char* const kMoments[] = {"list",         "list_end",        "list_home",  "detail",
                                           "detail_end",   "detail_home",     "list_again", "list_again_end",
                                           "detail_again", "detail_again_end"};
    constexpr int kCount = int(std::size(kMoments));
    Moment seen[kCount];  // each moment's CPU over the runs, and its longest pass
    for (auto _ : state) {
        const auto dialog = dialogOn(QString::fromStdString(empty), Provider::Program);
        QFileSystemModel* model = dialog->findChild<QFileSystemModel*>();
        auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* list = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
        auto* tree = dialog->findChild<QAbstractItemView*>(QStringLiteral("treeView"));
        auto* toList = dialog->findChild<QToolButton*>(QStringLiteral("listModeButton"));
        auto* toDetail = dialog->findChild<QToolButton*>(QStringLiteral("detailModeButton"));
        if (!model || !box || !list || !tree || !toList || !toDetail)
            return state.SkipWithError("the dialog has no file list, name box or view buttons");
        bool loaded = false;
        QObject::connect(model, &QFileSystemModel::directoryLoaded,
                         [&](const QString& path) { loaded |= path == where; });
        const auto listed = [&] { return loaded && model->rowCount(model->index(where)) == files; };
        showForKeys(*dialog, box);
        const auto to = [box] { return keysTo(box); };
        settle(*dialog, files, listed, [&] {
            for (const QChar c : where) {
                QTest::keyClicks(to(), QString(c));
                QCoreApplication::processEvents();
            }
            QTest::keyClick(to(), Qt::Key_Return);
        });
        if (!listed() || dialog->directory().absolutePath() != where)
            return state.SkipWithError("the dialog did not list the folder typed");
        // Each moment ends with its view shown (a switch may come a few events after its press).
        const auto click = [&](QToolButton* button, QAbstractItemView* view) {
            return std::make_pair(std::function<void()>([button] { QTest::mouseClick(button, Qt::LeftButton); }), view);
        };
        const auto key = [&](QAbstractItemView* view, Qt::Key k) {
            return std::make_pair(std::function<void()>([view, k] {
                                      view->setFocus();
                                      QTest::keyClick(view, k);
                                  }),
                                  view);
        };
        const std::pair<std::function<void()>, QAbstractItemView*> acts[kCount] = {
            click(toList, list),    key(list, Qt::Key_End),  key(list, Qt::Key_Home), click(toDetail, tree),
            key(tree, Qt::Key_End), key(tree, Qt::Key_Home), click(toList, list),     key(list, Qt::Key_End),
            click(toDetail, tree),  key(tree, Qt::Key_End)};
        for (int i = 0; i < kCount; ++i) {
            QAbstractItemView* view = acts[i].second;
            const Moment m = settle(*dialog, files, [&] { return listed() && view->isVisible(); }, acts[i].first);
            seen[i].cpu += m.cpu;
            seen[i].longest = std::max(seen[i].longest, m.longest);
        }
        const QModelIndex last = model->index(files - 1, 0, model->index(where));
        if (tree->currentIndex() != last) state.SkipWithError("End did not reach the folder's last file");
        dialog->hide();
    }
    fs::remove(empty);
    for (int i = 0; i < kCount; ++i) {
        state.counters[std::string(kMoments[i]) + "_cpu_ms"] =
            benchmark::Counter(seen[i].cpu * 1e3, benchmark::Counter::kAvgIterations);
        state.counters[std::string(kMoments[i]) + "_longest_ms"] = seen[i].longest * 1e3;
    }
}

void BM_FileDialogSwitchedOn100000Files(benchmark::State& state) { switchedOn(state, kFiles); }
void BM_FileDialogSwitchedOn300000Files(benchmark::State& state) { switchedOn(state, kMoreFiles); }
BENCHMARK(BM_FileDialogSwitchedOn100000Files)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FileDialogSwitchedOn300000Files)->Iterations(2)->Unit(benchmark::kMillisecond);

void BM_FileDialogTypedTo100000Files(benchmark::State& state, Provider provider) { typedTo(state, provider, kFiles); }
void BM_FileDialogTypedTo300000Files(benchmark::State& state, Provider provider) {
    typedTo(state, provider, kMoreFiles);
}
BENCHMARK_CAPTURE(BM_FileDialogTypedTo100000Files, program, Provider::Program)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FileDialogTypedTo100000Files, program_list, Provider::ProgramList)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FileDialogTypedTo100000Files, toolkit, Provider::Toolkit)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FileDialogTypedTo300000Files, program, Provider::Program)
    ->Iterations(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FileDialogTypedTo300000Files, program_list, Provider::ProgramList)
    ->Iterations(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
