// Readings and lights in the whole-window walk: an i1Pro 2 stand-in
// connected as the launcher connects it, a reading of an MI side or a
// Density paper or patch by a click on its Get button, and a file of one
// flat light for an MI ambient slot's Load....
#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "support/i1pro_standins.h"
#include "tools/density/density_window.h"
#include "tools/mi/mi_window.h"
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

// A file of one flat light of the given power at 10 nm.
inline std::string writeLight(const std::filesystem::path& path, double power) {
    std::ofstream out(path);
    out << "CGATS.17\nNUMBER_OF_FIELDS\t37\nBEGIN_DATA_FORMAT\nSAMPLE_ID";
    for (int nm = 380; nm <= 730; nm += 10) out << "\tnm" << nm;
    out << "\nEND_DATA_FORMAT\nNUMBER_OF_SETS\t1\nBEGIN_DATA\n1";
    for (int nm = 380; nm <= 730; nm += 10) out << "\t" << power;
    out << "\nEND_DATA\n";
    return path.string();
}

}  // namespace WalkSupport
