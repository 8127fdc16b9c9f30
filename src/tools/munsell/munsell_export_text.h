// The texts of the Munsell window's "Save to file...": the CGATS.17 file of
// the measured spectra, the report of the measured samples and the report of
// the typed conversions, as pure builders over a snapshot of the window.
// With a measurement held the two reports follow the CGATS data as comment
// lines ("# " and "# " plus a Tab); without one the typed report alone is a
// plain text file with the version, date and time.
#pragma once
#include <array>
#include <string>

namespace MunsellExport {

// The measurement the window holds, with the instrument that took it.
struct Measured {
    std::string measCond;                                 // "", "M0", "M2", "M0M1M2" or "M0M1M2M3"
    std::array<std::array<double, 36>, 3> spectra{};      // [condition][380-730 nm]
    std::array<std::array<double, 3>, 3> lab{};           // [L*, a*, b*][condition]
    std::array<std::array<std::string, 3>, 3> hvc;        // [hue, value, chroma][condition]
    std::string instrument, serial, calibrationStandard;  // of the measuring instrument
};

// The typed-input area as its controls show it.
struct Typed {
    std::string rgbSpace, illuminant, hueFamily;
    std::array<std::string, 3> hvcIn, rgbOut, labOut;  // Munsell to RGB and L*a*b*
    std::array<std::string, 3> rgbIn, hvcFromRgb;      // RGB to Munsell
    std::array<std::string, 3> labIn, hvcFromLab;      // L*a*b* to Munsell
};

// The clock read once when the export starts, and the program's version.
struct Stamp {
    std::string version, date, time;  // date YYYY-MM-DD, time in the long form
    int hour = 0, minute = 0;
};

// The comment prefixes of a report block: "# " and "# " + Tab in a CGATS
// file, empty in a plain text report.
struct Prefixes {
    std::string shortPrefix, longPrefix;
    static Prefixes of(bool cgats) { return cgats ? Prefixes{"# ", "# \t"} : Prefixes{}; }
};

// The calibration standard written for a device id ("XRGA" for the i1Pro family, else "GMDI").
std::string calibrationStandard(const std::string& deviceName);

// A reflectance with six decimals, "." as the mark and no 0 before it: ".051230", "-.001200", "1.020000".
std::string spectralValue(double v);

// The CGATS.17 header and data section, through "END_DATA".
std::string cgatsSection(const Measured& m, const Stamp& s, const std::string& eol);
// The report of the measured samples (three-significant-digit numbers with the system's mark).
std::string measuredReport(const Measured& m, const Prefixes& p, const std::string& eol);
// The report of the typed conversions; the version, date and time lines in a plain text report only.
std::string typedReport(const Typed& t, const Prefixes& p, const Stamp& s, const std::string& eol);
// The whole export text: CGATS section and both reports with a measurement, the typed report alone without.
std::string exportText(const Measured& m, const Typed& t, const Stamp& s, const std::string& eol);

// "Munsell-Conversion-Report_YYYY-MM-DD_Hhmm".
std::string defaultName(const Stamp& s);

}  // namespace MunsellExport
