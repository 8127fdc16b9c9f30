// Shared helpers of the io tests: fixture files and a clean import state.
#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "state/GlobalVariables.h"

namespace iotest {

// From the build, not __FILE__: a compiler cache may give that relative to another folder.
inline std::filesystem::path fixtureDir() { return VELQUOR_IO_FIXTURES; }
inline std::string fixturePath(const std::string& name) { return (fixtureDir() / name).string(); }

inline std::string readFixture(const std::string& name) {
    std::ifstream in(fixturePath(name), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline const std::vector<std::string> kSpectrum{"spectrum"};

// The import globals as the program starts.
inline void resetImportState() {
    using namespace GlobalVariables;
    Sample_spectrumArray = Array2D<double>(36, 1);
    Sample_IDarray.assign(1, 0);
    Sample_NameArray.assign(1, "");
    spectrumStart = spectrumEnd = spectrumBW = 0;
    InputDataScale = 0;
    SampleSet_RowLength = 0;
    MeasCondTag.clear();
    DEVCALSTD.clear();
    Instrument_SN.clear();
}

// The column of one sample, 36 or 71 values.
inline std::vector<double> spectrumOf(std::size_t sample) {
    const auto& a = GlobalVariables::Sample_spectrumArray;
    std::vector<double> v;
    for (std::size_t r = 0; r < a.rows(); ++r) v.push_back(a.at(r, sample));
    return v;
}

}  // namespace iotest
