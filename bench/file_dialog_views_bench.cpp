// The file dialogs' two views over the program's folder model, on a folder
// of 300,000 and of 1,000,000 files (temporary ones, made once for the
// run), beside the toolkit's dialog that the program showed before its own
// (QFileDialog with the program's kinds, without the pieces that bent it:
// the head before's own figures come from its binary's file dialog bench)
// on the same folder in the same run. Each case measures
// the main thread's longest pass (one handling of the events that came, a
// stand-still a person meets) and its CPU in all: the folder gone to, as
// its name typed + Return takes the dialog there (the views shown, the
// folder listed anew in them; the toolkit's dialog told its folder),
// until it has come in whole and is laid out; each column sorted both ways by its heading, each
// until its order is shown; a file type's filter ("*.txt") and a completion
// typed key by key ("lamp-00012"); the List View switched to, End, Home
// and Page Down there, the Detail View switched back to, the same keys; the
// file the person is on removed (the row after it made theirs) and made
// again, each until the views show it; and the memory the process grew by
// as it listed.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QStackedWidget>
#include <QTest>
#include <QTreeView>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <string>

#include "bench_app.h"
#include "file_dialog_folders.h"
#include "file_dialog/detail_view.h"
#include "file_dialog/entry_filter.h"
#include "file_dialog/folder_model.h"
#include "file_dialog/kept_current.h"
#include "file_dialog/list_view.h"
#include "platform/file_name_kinds.h"

namespace {

using FileDialogBench::folder;
using FileDialogBench::Passes;
using FileDialogBench::residentMiB;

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
    FileDialog::KeptCurrent kept{model, selection, [] { return true; }};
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
        opening.settle([&] { return model.complete(); });
        const double before = residentMiB();
        Passes listing;
        listing.rows = [&] { return model.rowCount(); };
        listing.step([&] { model.setFolder(where); });
        state.counters["typed_return_step_ms"] = listing.longest * 1e3;
        listing.settle([&] { return model.complete() && laidOut(*views->detail, model.rowCount(), 0); });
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
                sorting.settle([&] { return !newColumn || model.work().listings > listings; });
            }
        report(state, sorting, "sorts");
        Passes filtering;
        const quint64 listings = model.work().listings;
        filtering.step([&] { model.setFilter(FileDialog::EntryFilter({QStringLiteral("*.txt")}, false, false)); });
        filtering.settle([&] { return model.work().listings > listings; });
        report(state, filtering, "filter");
        Passes completing;
        const QString typed = QStringLiteral("lamp-00012");
        for (qsizetype n = 1; n <= typed.size(); ++n)
            completing.step([&] { benchmark::DoNotOptimize(model.completions(typed.left(n), 1000)); });
        report(state, completing, "completion");
        Passes switching;
        for (QAbstractItemView* v : {static_cast<QAbstractItemView*>(views->list), static_cast<QAbstractItemView*>(views->detail)}) {
            switching.step([&] { views->pages->setCurrentWidget(v); });
            switching.settle([&] { return laidOut(*v, model.rowCount(), 0); });
            v->setFocus();
            for (const Qt::Key k : {Qt::Key_End, Qt::Key_Home, Qt::Key_PageDown}) {
                switching.step([&] { key(*v, k); });
                switching.settle([] { return true; });
            }
        }
        report(state, switching, "switches");
        // The person's file removed, and made again so that the folder stays
        // the same for the cases after.
        Passes removing;
        const QModelIndex current = views->selection.currentIndex();
        const QString path = current.isValid() ? model.pathAt(current.row()) : QString();
        const int shown = model.rowCount();
        if (path.isEmpty()) return state.SkipWithError("no file is current");
        removing.step([&] { QFile::remove(path); });
        removing.settle([&] { return model.rowCount() == shown - 1 && views->selection.currentIndex().isValid(); });
        removing.step([&] { QFile(path).open(QIODevice::WriteOnly); });
        removing.settle([&] { return model.rowCount() == shown; });
        report(state, removing, "removed");
        views.reset();
    }
}

// The toolkit's dialog, on the same folder, the same moments.
void BM_ToolkitsDialog(benchmark::State& state) {
    BenchApp::ensure();
    const int files = int(state.range(0));
    if (folder(files).empty()) return state.SkipWithError("the folder of files could not be made");
    const QString where = QString::fromStdString(folder(files).string());
    for (auto _ : state) {
        auto dialog = std::make_unique<QFileDialog>(nullptr, QStringLiteral("Open"), QDir::tempPath());
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        dialog->setIconProvider(&Messages::FileNameKinds::shared());
        dialog->setViewMode(QFileDialog::Detail);
        dialog->show();
        auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
        if (!tree || !list) return state.SkipWithError("the toolkit's dialog has not its views");
        QAbstractItemModel* model = tree->model();
        const auto rows = [&] { return model->rowCount(tree->rootIndex()); };
        Passes opening;
        opening.settle([] { return true; });
        const double before = residentMiB();
        Passes listing;
        listing.step([&] { dialog->setDirectory(where); });
        listing.settle([&] { return rows() >= files && laidOut(*tree, rows(), 0); });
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
                sorting.settle([] { return true; });
            }
        report(state, sorting, "sorts");
        Passes filtering;
        filtering.step([&] { dialog->setNameFilter(QStringLiteral("Text (*.txt)")); });
        filtering.settle([] { return true; });
        report(state, filtering, "filter");
        Passes switching;
        for (const auto mode : {QFileDialog::List, QFileDialog::Detail}) {
            QAbstractItemView* v = mode == QFileDialog::List ? static_cast<QAbstractItemView*>(list) : tree;
            switching.step([&] { dialog->setViewMode(mode); });
            switching.settle([&] { return laidOut(*v, rows(), 0); });
            v->setFocus();
            for (const Qt::Key k : {Qt::Key_End, Qt::Key_Home, Qt::Key_PageDown}) {
                switching.step([&] { key(*v, k); });
                switching.settle([] { return true; });
            }
        }
        report(state, switching, "switches");
        Passes removing;
        const QModelIndex current = tree->currentIndex();
        const QString path = current.isValid() ? current.data(QFileSystemModel::FilePathRole).toString() : QString();
        const int shown = rows();
        if (path.isEmpty()) return state.SkipWithError("no file is current");
        removing.step([&] { QFile::remove(path); });
        removing.settle([&] { return rows() == shown - 1 && tree->currentIndex().isValid(); });
        removing.step([&] { QFile(path).open(QIODevice::WriteOnly); });
        removing.settle([&] { return rows() == shown; });
        report(state, removing, "removed");
        dialog->reject();
    }
}

}  // namespace

BENCHMARK(BM_FileDialogViews)->Arg(300000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ToolkitsDialog)->Arg(300000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
