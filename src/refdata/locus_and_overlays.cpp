// Spectrum locus and the overlays of the chromaticity diagrams: constants of
// the program, compiled from data/ (cie1931_locus_outline_xy,
// colour_checker_xy, cmyk_gamut_corners_xy, planckian_locus_xy).
#include <stdexcept>
#include <string>

#include "csv_tables.h"
#include "refdata/reference_loaders.h"
#include "state/GlobalVariables.h"

namespace Loaders {
namespace {

void requireRows(const Tables::CsvTable& t, int rows, const char* what) {
    if (t.rows != rows) throw std::logic_error(std::string("reference table has the wrong size: ") + what);
}

}  // namespace

void loadCIE1931() {
    using GlobalVariables::CIEdata;
    const Tables::CsvTable& t = Tables::cie1931_locus_outline_xy;
    requireRows(t, 46, "spectrum locus");
    const int cx = t.requireColumn("x"), cy = t.requireColumn("y");
    for (int i = 0; i < t.rows; ++i) CIEdata[0][i] = static_cast<float>(t.at(i, cx));
    for (int i = 0; i < t.rows; ++i) CIEdata[1][i] = static_cast<float>(t.at(i, cy));
}

void loadMiscData() {
    using namespace GlobalVariables;

    // Colour checker: per illuminant C, D50, D65 the 19 x values, then the 19 y values.
    const Tables::CsvTable& mc = Tables::colour_checker_xy;
    requireRows(mc, 19, "colour checker");
    const char* const illum[3] = {"C", "D50", "D65"};
    for (int k = 0; k < 3; ++k) {
        for (int axis = 0; axis < 2; ++axis) {
            const int c = mc.requireColumn(std::string(illum[k]) + (axis == 0 ? "_x" : "_y"));
            for (int p = 0; p < mc.rows; ++p) Macbeth[k][axis][p] = static_cast<float>(mc.at(p, c));
        }
    }

    // CMYK sets: name, then the six x values, then the six y values.
    const Tables::CsvTable& cm = Tables::cmyk_gamut_corners_xy;
    requireRows(cm, 8, "CMYK sets");
    const char* const corner[6] = {"cyan", "blue", "magenta", "red", "yellow", "green"};
    const int cname = cm.requireColumn("name");
    int cornerCol[2][6];
    for (int axis = 0; axis < 2; ++axis)
        for (int k = 0; k < 6; ++k)
            cornerCol[axis][k] = cm.requireColumn(std::string(corner[k]) + (axis == 0 ? "_x" : "_y"));
    for (int set = 0; set < cm.rows; ++set) {
        CMYKdataName[set] = cm.text(set, cname);
        for (int axis = 0; axis < 2; ++axis)
            for (int k = 0; k < 6; ++k) CMYKdata[axis][k][set] = static_cast<float>(cm.at(set, cornerCol[axis][k]));
    }

    // Planckian locus: two new arrays of 21 values replace the empty ones.
    const Tables::CsvTable& pl = Tables::planckian_locus_xy;
    requireRows(pl, 21, "Planckian locus");
    std::vector<double> x(pl.rows), y(pl.rows);
    const int px = pl.requireColumn("x"), py = pl.requireColumn("y");
    for (int i = 0; i < pl.rows; ++i) {
        x[i] = pl.at(i, px);
        y[i] = pl.at(i, py);
    }
    PlanckX = std::move(x);
    PlanckY = std::move(y);
}

}  // namespace Loaders
