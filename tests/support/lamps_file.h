// A CGATS file of many lamps for the tests that load one through the
// program's window: black bodies of 2700-5000 K at 10 nm, 380-730 nm.
#pragma once
#include <cstdio>
#include <filesystem>
#include <string>

#include "support/black_body_lamp.h"
#include "support/temp_files.h"

namespace TestSupport {

// Writes `lamps` lamps to `path`, each named "Lamp-N" where `named`.
inline bool writeLampsFile(const std::filesystem::path& path, int lamps, bool named = false) {
    std::string text = "CGATS.17\nORIGINATOR\t\"Velquor tests\"\nNUMBER_OF_FIELDS\t" + std::to_string(named ? 38 : 37) +
                       "\nBEGIN_DATA_FORMAT\nSAMPLE_ID" + (named ? "\tSAMPLE_NAME" : "");
    for (int nm = 380; nm <= 730; nm += 10) text += "\tSPECTRAL_NM" + std::to_string(nm);
    text += "\nEND_DATA_FORMAT\nNUMBER_OF_SETS\t" + std::to_string(lamps) + "\nBEGIN_DATA\n";
    char field[32];
    for (int j = 0; j < lamps; ++j) {
        const CRIProcessing::Spectrum5nm lamp = TestLamps::blackBody(2700 + 50 * (j % 47));
        text += std::to_string(j + 1);
        if (named) text += "\tLamp-" + std::to_string(j + 1);
        for (std::size_t i = 0; i < lamp.size(); i += 2) {
            std::snprintf(field, sizeof field, "\t%.6g", lamp[i]);
            text += field;
        }
        text += '\n';
    }
    return writeFile(path, text + "END_DATA\n");
}

}  // namespace TestSupport
