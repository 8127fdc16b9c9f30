// The row texts of the instrument information window that follow from the
// instrument's answers alone, free of widgets: the calibration age, the
// reflectance capabilities, the i1Pro UV-filter note and the i1Pro models.
#pragma once
#include <cstdint>
#include <string>

namespace InstrumentInfoTexts {

// Row 7 of the i1Pro panels: "Time && Meas. since last cal.: " with the age
// in minutes (up to 3600 s) or hours and minutes, " / ", the count text and
// " meas."; a negative age gives the "N.A. / N.A." row.
std::string calibrationAge(std::int64_t seconds, const std::string& count);

// "YES" for "1", "NO" for "0", "N.A./" and the value for any other value.
std::string capability(const std::string& value);

// The UV-filter note of row 0 for a device name and Instrument_UVfilter;
// empty for the i1Pro 3 family and unknown names.
std::string uvFilterNote(const std::string& deviceName, const std::string& uvFilter);

// A device name accepted by an i1Pro family, with its model and type rows.
struct I1Model {
    const char* device;
    const char* model;
    const char* typeRow;
};
// The model of `deviceName` in the family (pro3: the i1Pro 3 family); null when
// the family does not accept that name.
const I1Model* i1Model(const std::string& deviceName, bool pro3);

}  // namespace InstrumentInfoTexts
