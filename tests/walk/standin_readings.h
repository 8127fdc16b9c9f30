// Readings and lights in the whole-window walk: an i1Pro 2 stand-in
// connected as the launcher connects it, a reading of an MI side or a
// Density paper or patch by a click on its Get button, of an RGB vs RGB side
// by its Measure button, and a file of one flat light for an MI ambient slot's Load....
#pragma once
#include <filesystem>
#include <sstream>
#include <string>

#include "support/i1pro_standins.h"
#include "tools/density/density_window.h"
#include "tools/mi/mi_window.h"
#include "tools/rgb/window1.h"
#include "walk/control_steps.h"
#include "walk/walk_random.h"
#include "walk/window_values.h"

namespace WalkSupport {

inline Vendor::Sdk connectStandIn() {
    StandIns::reset();
    return StandIns::connect("i1Pro", false);
}

// A reading of a grey of a random level by a click on the Get button.
inline std::string reading(QPushButton& get, Vendor::Sdk sdk, Random& rnd) {
    const float level = 0.05f + 0.05f * float(rnd.below(18));
    StandIns::setSpectrum(sdk, level);
    const std::string what = "a reading of " + std::to_string(level).substr(0, 4) + " by " + controlKey(get) + " \"" +
                             get.text().toStdString() + "\"";
    clickButton(get);
    return what;
}

// RGB vs RGB told of the stand-in as the launcher tells it, its side 1 on reflectance.
inline void connectRgbVsRgb(Window1& w) {
    GlobalVariables::InstrumentNameInternal = "i1Pro2";
    GlobalVariables::InstrumentType = "spectrocolorimeter";
    GlobalVariables::Instrument_UVfilter = "0";
    GlobalVariables::InstrumentCalRequired = false;
    w.BuildModeSelMenu(0);
    w.BuildModeSelMenu(1);
    PopupMenu& mode = *w.RGB_modeSel[0];
    for (int r = 0; r < mode.ListCount(); ++r)
        if (mode.List(r) == QLatin1String("Reflectance")) mode.setListIndex(r);
    w.updateFlags(w.InputSideNext() == 0 ? 1 : 0, false);
}

// A reading of a colour of random XYZ by side 1's Measure (0) or Measure-and-GO (2).
inline std::string rgbReading(Window1& w, Vendor::Sdk sdk, Random& rnd) {
    std::array<float, 3> xyz;
    for (float& v : xyz) v = 5.f + float(rnd.below(80));
    StandIns::setTriStimulus(sdk, xyz);
    QPushButton& get = *w.RGB_get[rnd.chance(0.5) ? 0 : 2];
    const std::string what = "a reading of XYZ " + std::to_string(int(xyz[0])) + "/" + std::to_string(int(xyz[1])) +
                             "/" + std::to_string(int(xyz[2])) + " by " + controlKey(get) + " \"" +
                             get.text().toStdString() + "\"";
    clickButton(get);
    return what;
}

// A file of one flat light of the given power at 10 nm.
inline std::string writeLight(const std::filesystem::path& path, double power) {
    std::ostringstream out;
    out << "CGATS.17\nNUMBER_OF_FIELDS\t37\nBEGIN_DATA_FORMAT\nSAMPLE_ID";
    for (int nm = 380; nm <= 730; nm += 10) out << "\tnm" << nm;
    out << "\nEND_DATA_FORMAT\nNUMBER_OF_SETS\t1\nBEGIN_DATA\n1";
    for (int nm = 380; nm <= 730; nm += 10) out << "\t" << power;
    out << "\nEND_DATA\n";
    TestSupport::writeFile(path, out.str());
    return path.string();
}

}  // namespace WalkSupport
