// The instrument information window and the white-point location dialog:
// building the controls, running the open handler (for the window, the
// i1Display Pro panel fill on an instrument whose library is not there, the
// common first opening) and showing them the first time, offscreen; each is
// then closed so the next round builds it anew.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "bench_app.h"
#include "dialogs/instrument_info.h"
#include "dialogs/white_point_location.h"
#include "platform/message_service.h"
#include "state/GlobalVariables.h"

namespace {

using InstrumentDialogs::InstrumentInfo;
using InstrumentDialogs::WhitePointLocation;

struct Setting {
    Setting() {
        BenchApp::ensure();
        Messages::setHandler([](const Messages::Request&) { return Messages::Answer{0}; });
    }
    ~Setting() { Messages::setHandler({}); }
};

void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void BM_InstrumentInfoConstructionAndFirstShow(benchmark::State& state) {
    Setting setting;
    GlobalVariables::PrefInstrument = "i1Display Pro";
    for (auto _ : state) {
        InstrumentInfo& w = InstrumentInfo::instance();
        w.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(w.messageText());
        state.PauseTiming();
        w.PushButton1_Action();
        settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstrumentInfoConstructionAndFirstShow)->Unit(benchmark::kMillisecond);

void BM_WhitePointLocationConstructionAndFirstShow(benchmark::State& state) {
    Setting setting;
    for (auto _ : state) {
        WhitePointLocation& d = WhitePointLocation::instance();
        d.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(d.ScreenLeft);
        state.PauseTiming();
        d.LeftDisplayButton_Action();
        settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WhitePointLocationConstructionAndFirstShow)->Unit(benchmark::kMillisecond);

}  // namespace
