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
    for (std::size_t i = 0; i < 71; ++i) {
        const double m = (380 + 5.0 * i) * 1e-9;
        w.SAMPLES_spectrum5nm(i, 0) = 1e-16 / (std::pow(m, 5) * (std::exp(1.4388e-2 / (m * 4000)) - 1));
    }
    w.input_PROCESS(0);
    w.appendRow("Lamp");
    w.displayUpdate();
    return w;
}

}  // namespace CriBench
