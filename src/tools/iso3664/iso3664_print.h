// The print frame of the ISO 3664 reports (the booth report and the 3x3 and
// 5x5 monitor reports): build the layout, check the data, set the printer's
// resolution by the system's AppKit version, fill, then the page setup
// dialog, the print dialog, the engine's run and the print (through the
// shared print output: a print to a PDF file is written whole or told as
// failed). Any exception on the way ends the print with the one printing
// message.
//
// How to use it: fill a Job with the three hooks of one report and call
// ISOPrint::print(job). Tests send the page to a PDF file (setPdfFile),
// answer the two dialogs through the message service ("PageSetup", "Print")
// and fix the AppKit version (setAppKitVersion).
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tools/iso3664/iso3664_report_layout.h"

namespace ISOPrint {

inline constexpr const char* kNoData = "There is no data to print!\nPlease make at least one measurement.";
inline constexpr const char* kHeadline = "(Exception error) An Exception error occured when printing the file.";
inline constexpr const char* kNotRendered = "The report could not be printed.";

struct Job {
    std::function<std::unique_ptr<ISOLayout::LaidOutReport>()> build;
    std::function<bool()> hasData;  // false: the no-data message, nothing else
    std::function<void(ISOLayout::LaidOutReport&)> fill;
};

// 600 dpi up to AppKit 1138 (and for an unreadable 0), 300 dpi above.
int resolutionFor(double appKitVersion);

void print(const Job& job);

// Test aids: the printout as a PDF file, the AppKit version read, and the
// resolution the last print gave its printer (0 before any).
void setPdfFile(std::optional<std::string> path);
void setAppKitVersion(std::function<double()> version);
int lastResolution();

}  // namespace ISOPrint
