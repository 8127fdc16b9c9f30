#include "state/GlobalVariables.h"
#include "state/loaders.h"

namespace Loaders {

void loadIlluminants() {
    using namespace GlobalVariables;
    struct Row { const char* code; const char* description; double x, y, z; };
    static const Row rows[7] = {
        {"A", "Tungsten or Incandescent, 2856 K", 0.447558152, 0.407558217, 0.144883631},
        {"C", "North Sky Daylight, 6774 K *", 0.310110811, 0.316311058, 0.373578131},
        {"D50", "Daylight, used for Color Rendering, 5000 K *", 0.345666841, 0.35848671, 0.295846448},
        {"D65", "New version of North Sky Daylight, 6504 K *", 0.312733195, 0.32901984, 0.358246965},
        {"E", "Uniform energy Illuminant, 5400 K *", 0.333333333, 0.333333333, 0.333333333},
        {"ACES", "ACES white point, 6000 K *", 0.32168, 0.33767, 0.34065},
        {"DCI P3 Th.", "DCI P3 Theater white point, 6300 K *", 0.314, 0.351, 0.335},
    };
    for (int r = 0; r < 7; ++r) {
        illuminantIDStr[r][0] = rows[r].code;
        illuminantIDStr[r][1] = rows[r].description;
        illuminant[r] = {rows[r].x, rows[r].y, rows[r].z};
    }
    illuminantID = 7;
    illuminantIDStr[7][0] = Custom_IlluminantStr[0];
    illuminantIDStr[7][1] = Custom_IlluminantStr[1];
    illuminant[7] = {Custom_Illuminant[0], Custom_Illuminant[1], Custom_Illuminant[2]};
}

}  // namespace Loaders
