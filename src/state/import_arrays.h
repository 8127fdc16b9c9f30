// Arrays that the measurement-file import hands to the tools; resized by the import.
#pragma once
#include <string>
#include <vector>
#include "state/types.h"

namespace GlobalVariables {

// Spectra, one column per sample: rows are wavelengths (36 at 10 nm, 71 at 5 nm).
inline Array2D<double> Sample_spectrumArray{36, 1};
inline std::vector<Integer> Sample_IDarray(1, 0);
inline std::vector<std::string> Sample_NameArray(1);
inline Array2D<double> TriArray{3, 1};       // three values per sample
inline Array2D<double> TriArrayExtra{3, 1};  // a second set of three
inline Array2D<double> QuadArray{4, 1};      // four values per sample (CMYK)
inline Integer spectrumStart = 0;  // nm
inline Integer spectrumEnd = 0;    // nm
inline Integer spectrumBW = 0;     // nm, 10 or 5
inline double InputDataScale = 0;
inline Integer SampleSet_RowLength = 0;  // 0 when the file gives none
inline std::string MeasCondTag;
inline std::string DEVCALSTD;

}  // namespace GlobalVariables
