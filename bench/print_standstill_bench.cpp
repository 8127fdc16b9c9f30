// The longest stand-still of a long print: 999 copies, printed to a PDF
// file through the real print dialog, of ISO 3664+'s 5x5 monitor report
// (one page a copy, 999 pages) and of RGB vs RGB's diagram with its data
// report on 3, 4 and 9 pages (A6 landscape, margins of 10, 38 and 48 mm:
// 2,997, 3,996 and 8,991 pages). From the click on Print until the print has returned
// and the event loop's passes after it are done, a print answers the window
// system and a screen reader, and once its progress shows takes Cancel,
// only between its steps (its pages); the longest time between two steps
// (the first from the click, the last to the end of the passes after it)
// is what a reader or a person waits at worst. The times are the main
// thread's CPU time, which a busy machine does not stretch (the wall time
// beside it, for an idle machine). The goal: under 0.1 s of CPU.
#include <benchmark/benchmark.h>

#include <time.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "app/app.h"
#include "app/load_progress.h"
#include "app/screens.h"
#include "app/shared_services.h"
#include "bench_app.h"
#include "refdata/reference_loaders.h"
#include "state/GlobalVariables.h"
#include "support/pdf_pages.h"
#include "support/temp_files.h"
#include "tools/iso3664/iso3664_monitor_report_fill.h"
#include "tools/iso3664/iso3664_print.h"
#include "tools/rgb/print_target.h"
#include "tools/rgb/window1.h"

namespace {

namespace GV = GlobalVariables;
constexpr int kCopies = 999;

// Nanoseconds of CPU time of the calling thread.
qint64 threadCpuNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The 5x5 monitor test measured at every position.
ISO3664Model::Store measuredStore() {
    ISO3664Model::Store s;
    for (std::size_t k = 0; k < 3; ++k)
        for (std::size_t i = 0; i < 25; ++i) {
            s.status5x5_Bright[k][i] = true;
            s.ISO5x5_Bright[k][i] = 120.0 - static_cast<double>(i);
            s.ISO5x5_DE00[k][i] = 0.2 * static_cast<double>(i);
        }
    for (std::size_t i = 0; i < 25; ++i) {
        s.ISO5x5_PFcode[i] = {1, i % 7 ? 1 : 0};
        s.ISO5x5_CCT[i] = 6400 + static_cast<long>(i);
        s.ISO5x5_uv1976[i][4] = 0.001 * static_cast<double>(i);
        s.status5x5_Tone[i] = true;
        s.ISO5x5_Tone[i] = 0.005 * static_cast<double>(i);
    }
    return s;
}

// The steps of one print, timed from the click on Print.
struct Steps {
    qint64 last = 0, lastWall = 0, longest = 0, longestWall = 0, count = 0;
    std::string where, lastWhere;
    QElapsedTimer clock;
    void start() {
        clock.start();
        last = threadCpuNs();
        lastWall = 0;
        longest = longestWall = count = 0;
        lastWhere = "the click";
    }
    void step(const std::string& at) {
        const qint64 now = threadCpuNs(), wall = clock.nsecsElapsed();
        if (now - last > longest) where = lastWhere + " .. " + at;
        longest = std::max(longest, now - last);
        lastWhere = at;
        longestWall = std::max(longestWall, wall - lastWall);
        last = now;
        lastWall = wall;
        ++count;
    }
};

// Runs `command`, whose page setup (or the message that there is none to
// set up) is accepted as it is and whose print
// dialog prints `copies` copies of every page to `file`; the steps from the
// click on Print to the command's return and the event passes after it.
Steps printed(const std::function<void()>& command, const std::string& file, int copies) {
    Steps steps;
    bool clicked = false;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // The page setup, or the message that no printer has a page to set up.
        if (qobject_cast<QPageSetupDialog*>(modal) || qobject_cast<QMessageBox*>(modal))
            return static_cast<QDialog*>(modal)->accept();
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        if (!dialog || clicked) return;
        for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
            if (b->text().startsWith(QStringLiteral("&Options")) && b->isVisible()) b->click();
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        auto* count = dialog->findChild<QSpinBox*>(QStringLiteral("copies"));
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        if (!printers || !name || !count || !buttons) return dialog->reject();
        printers->setCurrentIndex(printers->count() - 1);
        name->setText(QString::fromStdString(file));
        count->setValue(copies);
        clicked = true;
        buttons->button(QDialogButtonBox::Ok)->click();
        steps.start();
    });
    answer.start(20);
    LoadProgress::testHook() = [&steps](QProgressDialog&, int done) { steps.step("page " + std::to_string(done)); };
    command();
    LoadProgress::testHook() = nullptr;
    answer.stop();
    steps.step("the print's return");
    // The event loop's passes after the print, each one a stand-still,
    // until three passes in a row find next to nothing to do.
    for (int quiet = 0, pass = 1; quiet < 3 && pass <= 100; ++pass) {
        const qint64 before = threadCpuNs();
        QCoreApplication::processEvents();
        steps.step("event pass " + std::to_string(pass));
        quiet = threadCpuNs() - before < 1000000 ? quiet + 1 : 0;
    }
    return steps;
}

void report(benchmark::State& state, const Steps& s, const std::filesystem::path& file) {
    state.counters["longest_standstill_cpu_ms"] = double(s.longest) / 1e6;
    state.counters["longest_standstill_wall_ms"] = double(s.longestWall) / 1e6;
    state.counters["steps"] = double(s.count);
    state.SetLabel(s.where);
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) state.SkipWithError("no PDF was written");
    state.counters["pdf_mb"] = double(std::filesystem::file_size(file, ec)) / 1e6;
    // Read back by another program: the PDF is whole.
    state.counters["pages"] = TestSupport::pdfinfoPages(file.string());
}

void BM_PrintMonitorReportLongestStandStill(benchmark::State& state) {
    BenchApp::ensure();
    const ISO3664Model::Store store = measuredStore();
    ISOPrint::Job job;
    job.build = [] { return std::make_unique<ISO3664reportMon5x5>(); };
    job.hasData = [] { return true; };
    job.fill = [&store](ISOLayout::LaidOutReport& r) { MonitorReportFill::fill5x5(r, store, "5000 K"); };
    const TestSupport::TempDir dir;
    Steps s;
    int round = 0;
    std::filesystem::path file;
    for (auto _ : state) {
        file = dir / ("report" + std::to_string(++round) + ".pdf");
        ISOPrint::setPdfFile(file.string());
        s = printed([&job] { ISOPrint::print(job); }, file.string(), kCopies);
    }
    ISOPrint::setPdfFile(std::nullopt);
    report(state, s, file);
}
BENCHMARK(BM_PrintMonitorReportLongestStandStill)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PrintDiagramLongestStandStill(benchmark::State& state) {
    BenchApp::ensure();
    GV::SystemMetrics();
    GV::setLayoutValues(0);
    GV::PrefOpenedWindows = ",Window1";
    Screens::setOverride(std::vector<Screens::Screen>{{0, 0, 1440, 875}});
    Loaders::loadIlluminants();
    Loaders::loadSpaces();
    Loaders::loadDefaultModes();
    Loaders::loadCIE1931();
    App::fontSelection();
    const std::string m = std::to_string(state.range(0)) + ".00";
    GV::PrinterSettings = "pageSize=A6;orientation=landscape;margins=" + m + "," + m + "," + m + "," + m;
    GV::printMode = 1;
    Window1& w = Window1::instance();
    w.Show();
    QCoreApplication::processEvents();
    const TestSupport::TempDir dir;
    Steps s;
    int round = 0;
    std::filesystem::path file;
    for (auto _ : state) {
        file = dir / ("diagram" + std::to_string(++round) + ".pdf");
        PrintTarget::setPdfFile(file.string());
        s = printed([&w] { w.PrintGraphic(); }, file.string(), kCopies);
    }
    PrintTarget::setPdfFile(std::nullopt);
    report(state, s, file);
    BenchApp::closeForGood(w);
    GV::printMode = 0;
    GV::PrinterSettings.clear();
    Screens::setOverride(std::nullopt);
    GV::PrefOpenedWindows.clear();
}
BENCHMARK(BM_PrintDiagramLongestStandStill)
    ->ArgName("margins_mm")
    ->Arg(10)
    ->Arg(38)->Arg(48)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
