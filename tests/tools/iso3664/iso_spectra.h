// Spectra of the ISO 3664 tests: CIE illuminants at 10 nm scaled to a given
// brightness, and narrow-band lights at the ends of the spectrum.
#pragma once
#include "csv_tables.h"
#include "tools/iso3664/iso3664_processing.h"

namespace IsoTest {

inline ISO3664Model::Spectrum10nm scaled(ISO3664Model::Spectrum10nm s, double brightness) {
    const double f = brightness / ISO3664Model::brightness(s);
    for (double& v : s) v *= f;
    return s;
}

inline ISO3664Model::Spectrum10nm illuminant(const char* column, double brightness) {
    const Tables::CsvTable& t = Tables::cie_std_illuminants_A_D50_D55_D65_D75_spd_5nm;
    const int c = t.requireColumn(column);
    ISO3664Model::Spectrum10nm s{};
    for (int r = 0; r < t.rows; ++r) {
        const int nm = static_cast<int>(t.at(r, 0));
        if (nm >= 380 && nm <= 730 && nm % 10 == 0) s[static_cast<std::size_t>((nm - 380) / 10)] = t.at(r, c);
    }
    return scaled(s, brightness);
}

// Light only in the bands [first, last] (indexes of 380 ... 730 nm).
inline ISO3664Model::Spectrum10nm band(int first, int last, double brightness) {
    ISO3664Model::Spectrum10nm s{};
    for (int i = first; i <= last; ++i) s[static_cast<std::size_t>(i)] = 1;
    return scaled(s, brightness);
}

}  // namespace IsoTest
