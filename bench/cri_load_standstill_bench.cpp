// The longest stand-still of a large load: the CRI window, shown and read
// by a screen reader (accessibility on), loading 100,000 and 250,000 lamps
// by its Load button, from the Return that chose the file until the window
// is idle again after the load (its list laid out and painted). Between its
// steps (the file's reading and decoding, its framing, its parse, each
// lamp, the rows' upkeep) a load answers a screen reader's requests and,
// once its progress shows, paints and takes Cancel; the longest time
// between two such steps (the first from the Return, the last to the end
// of the event loop's passes after the load) is what a reader or a person
// waits at worst. Each file in the encodings that meet the program: UTF-8
// (a CGATS file), Windows-1252 and UTF-16 (a spreadsheet's tab-separated
// "Unicode text", little-endian behind its mark). The times are the main
// thread's CPU time, which a busy machine does not stretch (the wall time
// beside it, for an idle machine). The goal: under 0.1 s of CPU.
#include <benchmark/benchmark.h>

#include "cri_bench_app.h"

#include <time.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QString>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/load_progress.h"
#include "platform/message_service.h"
#include "support/accessibility_on.h"
#include "support/temp_files.h"

namespace {

using LampFiles::Encoding;
using LampFiles::kEncodingNames;
using LampFiles::lampsFile;
using LampFiles::Utf16Text;
using LampFiles::Utf8Cgats;
using LampFiles::Windows1252Text;

// Nanoseconds of CPU time of the calling thread.
qint64 threadCpuNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

void BM_CRILoadLongestStandStill(benchmark::State& state) {
    CRI& w = CriBench::windowWithOneLamp();
    TestLamps::loadCriTables();
    const auto encoding = static_cast<Encoding>(state.range(0));
    const int n = static_cast<int>(state.range(1));
    const TestSupport::TempDir dir;
    const std::filesystem::path file = dir / "lamps.txt";
    std::ofstream(file, std::ios::binary) << lampsFile(n, encoding);
    const TestSupport::AccessibilityOn on([](QAccessibleEvent*) {});
    w.show();
    qint64 longest = 0, longestWall = 0, steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CriBench::emptyList(w);
        QCoreApplication::processEvents();
        Messages::Recorder answers;
        answers.queue(Messages::Answer(0, file.string()));  // the open dialog, answered by Return
        QElapsedTimer clock;
        qint64 last = 0, lastWall = 0;
        longest = longestWall = steps = 0;
        QString lastWhere = QStringLiteral("the Return"), where;
        const auto answered = [&](const QString& at) {
            const qint64 now = threadCpuNs(), wall = clock.nsecsElapsed();
            if (now - last > longest) {
                where = lastWhere + QStringLiteral(" .. ") + at;
                longest = now - last;
            }
            longestWall = std::max(longestWall, wall - lastWall);
            last = now;
            lastWall = wall;
            lastWhere = at;
            ++steps;
        };
        LoadProgress::testHook() = [&](QProgressDialog& d, int done) {
            answered(d.labelText().left(12) + QLatin1Char(' ') + QString::number(done));
        };
        state.ResumeTiming();
        clock.start();
        last = threadCpuNs();
        w.CRI_loadData_Action();
        answered(QStringLiteral("the load's return"));
        LoadProgress::testHook() = nullptr;
        // The event loop's passes after the load (the list's layout, its
        // painting, what the load posted), each one a stand-still, until
        // three passes in a row find next to nothing to do.
        for (int quiet = 0, pass = 1; quiet < 3 && pass <= 100; ++pass) {
            const qint64 before = threadCpuNs();
            QCoreApplication::processEvents();
            answered(QStringLiteral("event pass %1").arg(pass));
            quiet = threadCpuNs() - before < 1000000 ? quiet + 1 : 0;
        }
        state.SetLabel(std::string(kEncodingNames[encoding]) + ": " + where.toStdString());
        state.PauseTiming();
        if (w.SAMPLES_Number != n || answers.texts().size() != 0) state.SkipWithError("the lamps were not all loaded");
        state.ResumeTiming();
    }
    state.counters["longest_standstill_cpu_ms"] = double(longest) / 1e6;
    state.counters["longest_standstill_wall_ms"] = double(longestWall) / 1e6;
    state.counters["steps"] = double(steps);
    w.hide();
}
BENCHMARK(BM_CRILoadLongestStandStill)
    ->ArgNames({"encoding", "lamps"})
    ->Args({Utf8Cgats, 100000})
    ->Args({Utf8Cgats, 250000})
    ->Args({Windows1252Text, 250000})
    ->Args({Utf16Text, 250000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
