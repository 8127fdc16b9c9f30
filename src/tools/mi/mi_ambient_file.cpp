#include "tools/mi/mi_ambient_file.h"

#include <vector>

#include "instruments/instrument_display_name.h"
#include "io/cgats_writer.h"
#include "platform/number_format.h"

namespace MiAmbientFile {

namespace {

// Numbers always with "." so that CGATS readers take them on any system.
std::string fmt(double v, const char* mask) { return Text::formatMask(v, mask, '.'); }

}  // namespace

Instrument instrumentFor(const std::string& recordedDevice, const std::string& recordedName,
                         const std::string& recordedSerial, const std::string& connectedDevice,
                         const std::string& connectedName, const std::string& connectedSerial) {
    if (!recordedName.empty()) return {Instruments::displayName(recordedDevice, recordedName), recordedSerial};
    return {Instruments::displayName(connectedDevice, connectedName), connectedSerial};
}

std::string build(const Snapshot& s, const std::string& eol) {
    Cgats::Writer w(eol);
    w.formatLine();
    w.keyword("ORIGINATOR", "Orvanel Velquor, version " + s.version);
    w.keyword("LGOROWLENGTH", "1", false);
    w.line("CREATED \t\"" + s.date + "\"  # Time: " + s.time);
    w.keyword("INSTRUMENTATION ", s.fromInstrument ? s.instrument : "Unknown");
    if (s.fromInstrument)
        w.keyword("# Instrument Serial Number: ", s.serial);
    else
        w.line("# Note: The data was imported from another file");
    std::string criRef = s.criReference;
    if (const auto blank = criRef.find(' '); blank != std::string::npos) criRef[blank] = '_';
    const std::string descriptor = Cgats::joinTabs(
        {"Illuminant:Emission", "Units=mW/nm/m2", "Illuminance=" + fmt(s.lux, s.lux < 9.95 ? "#.0" : "#") + "_lux ",
         "CCT=" + fmt(static_cast<double>(s.cct), "#") + "_K", "CRI=" + fmt(static_cast<double>(s.cri), "#"),
         "CRI_Ref=" + criRef});
    w.keyword("MEASUREMENT_SOURCE", "Measurement_type:Ambient\t" + descriptor, Cgats::TabsKept);
    w.keyword("WEIGHTING_FUNCTION", "ILLUMINANT, Emission");
    w.keyword("WEIGHTING_FUNCTION", "OBSERVER, 2 degree");
    w.keyword("KEYWORD", "SAMPLE_ID");
    w.keyword("KEYWORD", "SAMPLE_NAME");
    std::vector<std::string> fields{"SAMPLE_ID", "SAMPLE_NAME", "XYY_X", "XYY_Y", "XYY_CAPY", "XYZ_X", "XYZ_Y", "XYZ_Z"};
    for (int nm = 380; nm <= 730; nm += 10) fields.push_back("nm" + std::to_string(nm));
    w.keyword("NUMBER_OF_FIELDS", std::to_string(fields.size()), false);
    w.line("BEGIN_DATA_FORMAT ");
    w.line(Cgats::joinTabs(fields));
    w.line("END_DATA_FORMAT");
    w.numberOfSets(1);
    w.beginData();
    std::vector<std::string> row{"1", Cgats::quoted("Ambient_Light"), fmt(s.xyY[0], "0.00000"), fmt(s.xyY[1], "0.00000"),
                                 fmt(s.xyY[2], "0.000")};
    for (double v : s.XYZ) row.push_back(fmt(v, v >= 100 ? "0.000" : "0.0000"));
    for (double v : s.spectrum) row.push_back(fmt(v, "-0.00000"));
    w.row(row);
    w.endData();
    return w.text();
}

}  // namespace MiAmbientFile
