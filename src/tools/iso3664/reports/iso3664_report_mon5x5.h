// The page of the monitor test on the 5x5 grid: luminance, chromaticity
// (a CCT and a u'v' line on each cell) and tone uniformity side by side, and
// the colour uniformity of the white, grey and dark-grey targets below, each
// grid with its verdict and its goal, reference and note lines.
#pragma once
#include <string>
#include <vector>

#include "tools/iso3664/reports/iso3664_monitor_report.h"

class ISO3664reportMon5x5 : public MonitorReport {
public:
    ISO3664reportMon5x5();

    // The creation order of the 250 controls.
    static std::vector<std::string> creationOrder();
};
