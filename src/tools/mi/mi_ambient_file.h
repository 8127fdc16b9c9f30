// The ambient spectrum file: a CGATS.17 text of 19 lines with one data set
// "Ambient_Light" (chromaticity, tristimulus values and the 36 spectral
// values of an ambient slot), built from a snapshot of the slot. The
// measurement-file import reads it back into either slot.
#pragma once
#include <array>
#include <string>

namespace MiAmbientFile {

struct Snapshot {
    std::array<double, 36> spectrum{};
    std::array<double, 3> XYZ{};  // equal-energy weighting, 2°, Y = 100
    std::array<double, 3> xyY{};
    double lux = 0;
    long long cct = 0, cri = 0;
    std::string criReference;
    bool fromInstrument = false;
    std::string instrument, serial;  // the instrument that measured the slot
    std::string version, date, time;
};

// The instrument named for a measured slot: the one recorded with the
// measurement (its identity and launcher name), else the one connected.
struct Instrument {
    std::string name, serial;
};
Instrument instrumentFor(const std::string& recordedDevice, const std::string& recordedName,
                         const std::string& recordedSerial, const std::string& connectedDevice,
                         const std::string& connectedName, const std::string& connectedSerial);

std::string build(const Snapshot& s, const std::string& eol);

}  // namespace MiAmbientFile
