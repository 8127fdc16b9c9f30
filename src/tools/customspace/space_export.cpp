#include "tools/customspace/space_export.h"

#include "platform/number_format.h"
#include "tools/customspace/entry_rules.h"

namespace CustomSpace {
namespace {

const char kTab = '\t';

std::string cells(const std::array<double, 3>& row, char sep, bool padByLength) {
    std::string r;
    for (double v : row) {
        const std::string t = Text::formatMask(v, "-#.0000000", sep);
        r += std::string(padByLength && t.size() > 8 ? 4 : 5, ' ') + kTab + t;
    }
    return r;
}

}  // namespace

std::string exportText(const ExportFields& f, char sep) {
    std::string r;
    const auto line = [&r](const std::string& t = {}) { r += t + '\n'; };
    const auto field = [](const std::string& label, const std::string& value) { return label + kTab + value; };

    line("CUSTOM RGB SPACE");
    line();
    line(field("Space Name: ", f.spaceName));
    line();
    line(field("Orvanel Velquor Version: ", f.version));
    line(field("Date: ", f.date));
    line(field("Time: ", f.time));
    line();
    line(field("Standard Observer: ", "2 degree (CIE1931)"));
    line();
    line("ILLUMINANT");
    line(field("Name: ", f.whiteName));
    line(field("Description: ", f.whiteDescription));
    line(std::string("x   ") + kTab + "y   " + kTab + "z");
    line(f.white[0] + kTab + f.white[1] + kTab + f.white[2]);
    line();
    line();
    line("PRIMARIES");
    line(field("Name: ", f.primariesName));
    line(std::string("primary ") + kTab + "x   " + kTab + "y   " + kTab + "z");
    const char* tags[3] = {"R        ", "G        ", "B        "};
    for (int k = 0; k < 3; ++k)
        line(tags[k] + (kTab + f.primaries[3 * k]) + kTab + f.primaries[3 * k + 1] + kTab + f.primaries[3 * k + 2]);
    line();
    line();
    line("GAMMA");
    line(field("Gamma set name: ", f.gammaSetName));
    line();
    line("Detailed gamma");
    line(field("offset:       ", f.gamma[0]));
    line(field("gamma:        ", f.gamma[1]));
    line(field("transition:   ", f.gamma[2]));
    const bool negativeSlope = Numbers{sep}.read(f.gamma[3]) < 0;
    line(field("slope:        ", negativeSlope ? Text::formatMask(0, "#.000000", sep) : f.gamma[3]));
    line();
    line("Simple gamma");
    line(field("gamma:        ", f.simple));
    line(field("1/gamma:      ", f.simpleInv));
    line();
    line();
    line("XYZ to RGB matrix (3 x 3)");
    line("Note: XYZ and RGB are column vectors");
    const char* rgb[3] = {"R=", "G=", "B="};
    const char* xyz[3] = {"X=", "Y=", "Z="};
    for (int i = 0; i < 3; ++i) line(rgb[i] + cells(f.xyzToRgb[i], sep, true) + kTab + " " + xyz[i][0]);
    line();
    line();
    line("RGB to XYZ matrix (3 x 3)");
    line("Note: RGB and XYZ are column vectors");
    for (int i = 0; i < 3; ++i) line(xyz[i] + cells(f.rgbToXyz[i], sep, false) + kTab + " " + rgb[i][0]);
    return r;
}

std::string safeFileName(const std::string& name) {
    std::string r = name;
    for (char& c : r)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '-';
    return r;
}

}  // namespace CustomSpace
