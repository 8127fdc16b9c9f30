// The offscreen application the CRI window benchmarks run in, and the CRI
// window holding one processed lamp for the picture benchmarks.
#pragma once
#include <QCoreApplication>
#include <cmath>

#include "app/screens.h"
#include "bench_app.h"
#include "state/loaders.h"
#include "tools/cri/cri_window.h"
#include "tools/tool_windows.h"
#include "support/black_body_lamp.h"

namespace CriBench {

inline void ensureApp() { BenchApp::ensure(); }

// The window holding one lamp: a 4000 K Planckian spectrum, built once.
inline CRI& windowWithOneLamp() {
    if (CRI* w = CRI::existing(); w && w->SAMPLES_Number > 0) return *w;
    ensureApp();
    Tools::install();
    Loaders::loadIlluminants();
    Loaders::load_CCTuv();
    Screens::setOverride(std::vector<Screens::Screen>{{0, 0, 1440, 875}});
    CRI& w = CRI::instance();
    QCoreApplication::processEvents();
    const CRIProcessing::Spectrum5nm lamp = TestLamps::blackBody(4000, 1e-16);
    for (std::size_t i = 0; i < lamp.size(); ++i) w.SAMPLES_spectrum5nm(i, 0) = lamp[i];
    w.input_PROCESS(0);
    w.appendRow("Lamp");
    w.displayUpdate();
    return w;
}

}  // namespace CriBench
