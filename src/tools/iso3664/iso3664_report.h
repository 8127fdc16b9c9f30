// The ISO 3664 Test Report: a plain-text report of the selected test built
// from the window's store and stored verdicts, the menu texts and the
// instrument: header, brightness, colour temperature and chromaticity,
// colour rendering and metamerism (booth tests), uniformity and the
// measured spectra (booth tests). No Qt.
#pragma once
#include <string>

#include "tools/iso3664/iso3664_store.h"

namespace ISOReport {

struct Snapshot {
    const ISO3664Model::Store* store = nullptr;
    ISO3664Model::Integer test = 0;  // 0 P1, 1 P2, 2 T1, 3 monitors
    bool grid5x5 = false;
    std::string testText;    // the test menu's text
    std::string targetText;  // chromaticity reference menu
    std::string criText;     // CRI reference menu
    std::string miText;      // MI reference menu
    std::string version, date, time;
    std::string instrument;  // the instrument's display name
    std::string serial;
    bool showFilter = false;  // i1Pro and i1Pro 2 families
    std::string uvFilter;     // "1" UV cut, "0" none
};

// Whether the selected test (monitors: the current grid) holds a reading.
bool hasData(const Snapshot& s);

// The whole report; every line ends with eol.
std::string build(const Snapshot& s, const std::string& eol);

}  // namespace ISOReport
