// The offscreen application the CRI window benchmarks run in, and the CRI
// window holding one processed lamp for the picture benchmarks, and a file
// of many lamps for the list benchmarks, loaded by the Load button.
#pragma once
#include <QCoreApplication>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/screens.h"
#include "bench_app.h"
#include "lamp_files.h"
#include "platform/number_format.h"
#include "state/loaders.h"
#include "tools/cri/cri_window.h"
#include "tools/tool_windows.h"
#include "platform/message_service.h"
#include "support/black_body_lamp.h"
#include "support/temp_files.h"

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

// The lamps' values and their CGATS file (lamp_files.h).
using LampFiles::lampValues;
using LampFiles::manyLamps;

// A file of n lamps (manyLamps) in a folder.
inline std::filesystem::path writeLamps(const TestSupport::TempDir& dir, int n) {
    const std::filesystem::path file = dir / "lamps.txt";
    std::ofstream(file) << manyLamps(n);
    return file;
}

// The list and the store emptied, as the window starts.
inline void emptyList(CRI& w) {
    w.MeasList->DeleteAllRows();
    w.SAMPLES_Number = 0;
    w.SAMPLES_spectrum5nm.resize(71, 1);
}

// The list holding n lamps, loaded from a file as the Load button loads it.
inline bool loadLamps(CRI& w, int n) {
    if (w.MeasList->ListCount() == n) return true;
    TestLamps::loadCriTables();
    const TestSupport::TempDir dir;
    const std::filesystem::path file = writeLamps(dir, n);
    emptyList(w);
    Messages::Recorder answers;
    answers.queue(Messages::Answer(0, file.string()));  // the open dialog
    w.CRI_loadData_Action();
    QCoreApplication::processEvents();
    return w.SAMPLES_Number == n && answers.texts().empty();
}

}  // namespace CriBench
