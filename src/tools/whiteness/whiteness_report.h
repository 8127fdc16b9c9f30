// The Whiteness report, free of widgets: a CGATS.17 file whose header names
// the instrument and its UV filter, whose comment lines hold the paper
// whiteness analysis (whiteness, brightness, fluorescence, opacity, the
// paper under D65 and D50, the backing checks, the UV filter used) and whose
// data block holds the spectra the window holds. Built from a snapshot of
// the window, so the text is the same for the same snapshot.
#pragma once
#include <array>
#include <optional>
#include <string>

namespace Cgats {
class Writer;
}

namespace WhitenessReport {

using Triple = std::array<double, 3>;
using Spectrum = std::array<double, 36>;  // 380-730 nm, 10 nm steps

// The connected instrument as the globals describe it.
struct Instrument {
    std::string device;   // InstrumentNameInternal, empty when none
    std::string chosen;   // PrefInstrument
    std::string serial;   // Instrument_SN
    std::string uvCode;   // Instrument_UVfilter: "1", "0" or empty
};

// Who writes a file and when, and the instrument connected then.
struct Origin {
    Instrument instrument;
    std::string version, date, time;
};

// The window's values that the report prints; indexes as in the window
// (paper 0 on Bk, 1 on Wh, 2 w/filter; curves 0-2 papers, 3 black backing,
// 4 white backing, 5 UV filter).
struct Snapshot {
    std::array<bool, 3> paperHeld{};     // the paper lamps are green
    std::array<bool, 2> backingHeld{};   // 0 black, 1 white backing lamps are green
    std::array<bool, 6> curveEnabled{};  // the curve check boxes are enabled
    bool m2Filter = false;               // "Use the M2 mode UV filter" is selected
    std::string filterName;
    Triple CIE{}, tint{};
    std::array<std::string, 3> message{};  // range message per formula, as stored
    std::array<double, 2> brightness{};    // 0 on Wh, 1 w/filter, percent
    double opacity = 0;
    std::array<Triple, 3> xyY65{}, lab65{}, xyY50{}, lab50{};
    std::array<Triple, 2> whiteBacking{};  // L*, a*, b*; L*, C*ab, hab (D50, 2°)
    std::array<Triple, 8> whiteBackingR{}; // nm, minimum, measured reflectance
    std::array<double, 2> blackDensity{};  // average density, range in percent
    std::array<Spectrum, 6> spectra{};
    Origin origin;
};

// The message that refuses an export with nothing worth exporting, if any.
std::optional<std::string> refusal(const std::array<bool, 6>& curveEnabled);

// The whole file text, every line ended by eol. Comment-line numbers carry
// the system decimal mark; the data block always writes ".".
std::string build(const Snapshot& s, const std::string& eol);

// The instrument's name in reports ("i1Pro 2 (XRGA)" ..., else the launcher's choice).
std::string instrumentName(const Instrument& i);
// The instrument's UV filter: "UVcut", "no" or empty.
std::string filterWord(const Instrument& i);

// The CGATS.17 lines every Whiteness file opens with: format, originator,
// LGOROWLENGTH and the creation stamp.
void head(Cgats::Writer& w, const Origin& o);

}  // namespace WhitenessReport
