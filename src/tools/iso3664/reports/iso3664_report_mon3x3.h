// The page of the monitor test on the 3x3 grid: the luminance grid, the
// chromaticity grid with a CCT and a u'v' line on each cell, and the
// brightness uniformity of the white, grey and dark-grey targets, each with
// its verdict and its goal, reference and note lines.
#pragma once
#include <string>
#include <vector>

#include "tools/iso3664/reports/iso3664_monitor_report.h"

class ISO3664reportMon3x3 : public MonitorReport {
public:
    ISO3664reportMon3x3();

    // The nine place codes in position-index order (the centre first).
    static const std::vector<std::string>& positionCodes();
    // The creation order of the 107 controls.
    static std::vector<std::string> creationOrder();
};
