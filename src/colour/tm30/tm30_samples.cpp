#include "colour/tm30/tm30_samples.h"

#include <array>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "csv_tables.h"
#include "state/GlobalVariables.h"

namespace GlobalVariables {

namespace {

using SampleTable = std::array<std::array<double, 99>, kSpectrum5nm>;

// Rows 380, 385 ... 730 nm and columns CES01-CES99 of a compiled data table
// (which runs on to 780 nm), looked up by wavelength and column name.
void readTable(const Tables::CsvTable& t, SampleTable& out) {
    std::array<int, 99> cols{};
    for (int j = 0; j < 99; ++j) {
        char name[8];
        std::snprintf(name, sizeof name, "CES%02d", j + 1);
        cols[j] = t.column(name);
        if (cols[j] < 0) throw std::logic_error(std::string("TM-30 sample table without ") + name);
    }
    for (int i = 0; i < kSpectrum5nm; ++i) {
        const double nm = 380 + 5.0 * i;
        int r = 0;
        while (r < t.rows && t.at(r, 0) != nm) ++r;
        if (r == t.rows) throw std::logic_error("TM-30 sample table without " + std::to_string(int(nm)) + " nm");
        for (int j = 0; j < 99; ++j) out[i][j] = t.at(r, cols[j]);
    }
}

// The table is read completely before the first element of the global is
// written, so a failure leaves the global as it was.
void load(const Tables::CsvTable& t, SampleTable& target) {
    SampleTable values{};
    readTable(t, values);
    target = values;
}

}  // namespace

void load_TM3015_CES() { load(Tables::iestm30_15_ces01_99_5nm, CES); }

void load_TM3018_CES() { load(Tables::iestm30_18_ces01_99_5nm, CES3018); }

}  // namespace GlobalVariables
