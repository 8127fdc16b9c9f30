// The longest stand-still of a large load: the CRI window loading 100,000
// and 250,000 lamps by its Load button, from the Return that chose the file
// to the load's end. Between its steps (the file's reading, its parse, each
// lamp) a load answers a screen reader's requests and, once its progress
// shows, paints and takes Cancel; the longest time between two such steps
// (the first from the Return, the last to the end) is what a reader or a
// person waits at worst. The goal: under 0.1 s.
#include <benchmark/benchmark.h>

#include "cri_bench_app.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QString>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/load_progress.h"
#include "platform/message_service.h"
#include "support/temp_files.h"

namespace {

void BM_CRILoadLongestStandStill(benchmark::State& state) {
    CRI& w = CriBench::windowWithOneLamp();
    TestLamps::loadCriTables();
    const int n = static_cast<int>(state.range(0));
    const TestSupport::TempDir dir;
    const std::filesystem::path file = CriBench::writeLamps(dir, n);
    qint64 longest = 0, steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CriBench::emptyList(w);
        Messages::Recorder answers;
        answers.queue(Messages::Answer(0, file.string()));  // the open dialog, answered by Return
        QElapsedTimer clock;
        qint64 last = 0;
        longest = steps = 0;
        QString lastWhere = QStringLiteral("the Return"), where;
        const auto answered = [&](const QString& at) {
            const qint64 now = clock.nsecsElapsed();
            if (now - last > longest) where = lastWhere + QStringLiteral(" .. ") + at;
            longest = std::max(longest, now - last);
            last = now;
            lastWhere = at;
            ++steps;
        };
        LoadProgress::testHook() = [&](QProgressDialog& d, int done) {
            answered(d.labelText().left(12) + QLatin1Char(' ') + QString::number(done));
        };
        state.ResumeTiming();
        clock.start();
        w.CRI_loadData_Action();
        answered(QStringLiteral("the end"));
        state.SetLabel(where.toStdString());
        state.PauseTiming();
        LoadProgress::testHook() = nullptr;
        QCoreApplication::processEvents();
        if (w.SAMPLES_Number != n || answers.texts().size() != 0) state.SkipWithError("the lamps were not all loaded");
        state.ResumeTiming();
    }
    state.counters["longest_standstill_ms"] = double(longest) / 1e6;
    state.counters["steps"] = double(steps);
}
BENCHMARK(BM_CRILoadLongestStandStill)->Arg(100000)->Arg(250000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
