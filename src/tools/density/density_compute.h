// The Density tool's calculator: the five tests (reflection density; dot
// area by Murray-Davies, Yule-Nielsen or SCTV; trap by Preucil or Brunner;
// print contrast; hue error, greyness and saturation) over one data set, and
// the rebuilding of a data set's stored inputs from its stored spectra.
// Pure functions: every setting is passed in, no control is read, and the
// M0/M1/M2 and M3 data sets go through the same code.
#pragma once
#include <array>
#include <functional>
#include <string>

#include "tools/density/density_data.h"

namespace DensityCompute {

using DensityData::Arr;
using DensityData::DensityDataSet;
using GlobalVariables::Integer;

struct Settings {
    int condition = 0;           // spectrum column: 0-2 M0-M2, 3 M3
    // Each test's own white base: "Absolute" (else "Paper"), whatever test
    // the window shows. Tests 3 and 4 read theirs.
    std::array<bool, 5> absoluteWhite{true, true, true, true, true};
    // Each test's own stored formula: test 1 0 Murray-Davies, 1 Yule-Nielsen,
    // 2 SCTV; test 2 0 Preucil, 1 Brunner. Other tests ignore theirs.
    std::array<Integer, 5> formula{};
    double nFactor = 1.0;        // Yule-Nielsen n
};

// The stored spectra that both data sets share ([wavelength][condition]...).
struct Spectra {
    const Arr<double, 36, 4>& paper;
    const Arr<double, 36, 4, 5>& dens;
    const Arr<double, 36, 4, 2, 5>& DA;
    const Arr<double, 36, 4, 3, 5>& TRAP;
    const Arr<double, 36, 4, 2, 5>& PC;
    const Arr<double, 36, 4, 5>& HGS;
};

// The stored spectra held together, for callers without the window's own
// arrays; large, so keep it on the heap.
struct SpectraStorage {
    Arr<double, 36, 4> paper{};
    Arr<double, 36, 4, 5> dens{};
    Arr<double, 36, 4, 2, 5> DA{};
    Arr<double, 36, 4, 3, 5> TRAP{};
    Arr<double, 36, 4, 2, 5> PC{};
    Arr<double, 36, 4, 5> HGS{};
    Spectra view() const { return {paper, dens, DA, TRAP, PC, HGS}; }
};

// The density status name of a status popup text: "Status E  (DIN)" gives
// "Status E", "Status I  (DIN NB, SPI)" "Status I"; A and T stand as they
// are; any other text the empty name.
std::string statusName(const std::string& popupText);

// The formulas, in per cent; ds, dt paper-relative densities.
double murrayDavies(double ds, double dt);
double yuleNielsen(double ds, double dt, double n);
// Tone value from the V values of solid, tint and paper.
double sctv(const std::array<double, 3>& solid, const std::array<double, 3>& tint, const std::array<double, 3>& paper);
double preucil(double op, double d1, double d2);
double brunner(double op, double d1, double d2);
double printContrast(double ds, double dt);
// Wavelength in nm of the first lowest value of a 36-value spectrum.
double rminWavelength(const std::array<double, 36>& spectrum);

// Computes measurement `meas` of `test` when it is complete, then rebuilds
// the test's average row from its complete measurements (zeroed with none).
// A test outside 0-4 computes nothing.
void compute(DensityDataSet& set, const Spectra& spectra, Integer test, Integer meas, const Settings& s);

// Called per measured patch while recomputing, to rebuild its preview colour.
using ColourHook = std::function<void(int test, int meas, int patch, const std::array<double, 36>& spectrum)>;

// Rebuilds the paper (when measured) and every measured patch of the data
// set from the spectra of `s.condition` under `status` (a status name),
// recomputing each test's measurements as it goes. A column holding no
// spectrum gives non-finite densities and V values.
void recompute(DensityDataSet& set, const Spectra& spectra, const std::string& status, const Settings& s,
               const ColourHook& colour = {});

}  // namespace DensityCompute
