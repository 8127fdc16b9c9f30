// A lamp for the CRI tests and benchmarks: a black-body spectrum at 5 nm
// (380-730 nm) at lamp-like levels, and the same lamp processed with the
// reference tables loaded once.
#pragma once
#include <cmath>
#include <cstddef>

#include "state/loaders.h"
#include "tools/cri/cri_processing.h"

namespace TestLamps {

inline CRIProcessing::Spectrum5nm blackBody(double kelvin, double scale = 1e-14) {
    CRIProcessing::Spectrum5nm s{};
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double m = (380 + 5.0 * i) * 1e-9;  // wavelength in metres
        s[i] = scale / (std::pow(m, 5) * (std::exp(1.4388e-2 / (m * kelvin)) - 1));
    }
    return s;
}

inline void loadCriTables() {
    static const bool loaded = [] {
        Loaders::loadIlluminants();
        Loaders::load_CCTuv();
        CRIProcessing::loadSampleTables();
        return true;
    }();
    (void)loaded;
}

// False when the processing refuses the lamp.
inline bool processBlackBody(double kelvin, CRIProcessing::ProcessedRow& row) {
    loadCriTables();
    return CRIProcessing::process(blackBody(kelvin), row);
}

}  // namespace TestLamps
