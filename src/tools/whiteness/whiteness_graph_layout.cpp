#include "tools/whiteness/whiteness_graph_layout.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "app/file_types.h"
#include "platform/number_format.h"
#include "tools/whiteness/whiteness_compute.h"

namespace WhitenessGraph {

std::optional<Readout> readoutAt(int x, int canvasWidth) {
    if (x < kPlotLeft || x > canvasWidth - kPlotRightMargin) return std::nullopt;
    const double sx = (canvasWidth - kPlotLeft - kPlotRightMargin) / 400.0;
    const long long n = roundHalfAway((x - kPlotLeft) / (10 * sx));
    Readout r;
    r.wavelength = static_cast<int>(350 + 10 * n);
    const int band = (r.wavelength - 380) / 10;
    r.band = r.wavelength >= 380 && band <= 35 ? band : -1;
    return r;
}

std::string readoutText(double v) {
    const double a = std::fabs(v);
    const std::string t = WhitenessCompute::valueText(v, a < 0.0095 ? "-#.0000" : a < 0.095 ? "-#.000" : "-#.00");
    return v < 0 ? "(" + t + ")" : t;
}

std::string wavelengthText(int nm) { return Text::formatMask(nm, "#0") + " nm"; }

std::vector<std::string> menuEntries(const GridFlags& f) {
    std::vector<std::string> e;
    e.push_back(f.Wh_gridY1 ? "Do not show a colored line for R=1" : "Show a colored line for R=1");
    e.push_back("-");
    if (f.Wh_gridHorSecond) e.push_back("Hide the Secondary Horizontal grid");
    else if (f.Wh_gridHor) e.push_back("Show the Secondary Horizontal grid");
    e.push_back(f.Wh_gridHor ? "Hide the Horizontal grid(s)" : "Show the Horizontal grids");
    e.push_back(f.Wh_gridVer ? "Hide the Vertical grid" : "Show the Vertical grid");
    e.push_back("-");
    if (f.Wh_gridHorSecond || f.Wh_gridHor || f.Wh_gridVer) e.push_back("Hide ALL grids");
    if (!f.Wh_gridHorSecond || !f.Wh_gridHor || !f.Wh_gridVer) e.push_back("Show ALL grids");
    return e;
}

void applyEntry(const std::string& entry, GridFlags& f) {
    if (entry == "Do not show a colored line for R=1") f.Wh_gridY1 = false;
    else if (entry == "Show a colored line for R=1") f.Wh_gridY1 = true;
    else if (entry == "Hide the Secondary Horizontal grid") f.Wh_gridHorSecond = false;
    else if (entry == "Show the Secondary Horizontal grid") f.Wh_gridHorSecond = true;
    else if (entry == "Hide the Horizontal grid(s)") f.Wh_gridHorSecond = f.Wh_gridHor = false;
    else if (entry == "Show the Horizontal grids") f.Wh_gridHorSecond = f.Wh_gridHor = true;
    else if (entry == "Hide the Vertical grid") f.Wh_gridVer = false;
    else if (entry == "Show the Vertical grid") f.Wh_gridVer = true;
    else if (entry == "Hide ALL grids") f.Wh_gridHorSecond = f.Wh_gridHor = f.Wh_gridVer = false;
    else if (entry == "Show ALL grids") f.Wh_gridHorSecond = f.Wh_gridHor = f.Wh_gridVer = true;
}

std::array<std::vector<LegendEntry>, 2> legend(const LegendInputs& in) {
    std::array<std::vector<LegendEntry>, 2> columns;
    auto lab = [&](int row) { return " (L*a*b*: " + WhitenessCompute::Wh_LabFormat(in.lab50[static_cast<std::size_t>(row)]) + ")"; };
    const std::pair<int, std::string> paper[] = {
        {1, "Paper, white backing"}, {2, "Paper, UV filter on wh."}, {0, "Paper, black backing"}};
    for (const auto& [k, caption] : paper)
        if (in.shown[static_cast<std::size_t>(k)]) columns[0].push_back({k, caption + lab(k)});
    auto compliance = [](bool failed) { return failed ? " (non-compliant)" : " (compliant)"; };
    if (in.shown[4]) columns[1].push_back({4, std::string("White backing") + compliance(in.backingFailed[1])});
    if (in.shown[5]) columns[1].push_back({5, "UV filter (" + in.filterName + ")"});
    if (in.shown[3]) columns[1].push_back({3, std::string("Black backing") + compliance(in.backingFailed[0])});
    return columns;
}

std::vector<TextLine> resultLines(const ResultInputs& in) {
    using WhitenessCompute::valueText;
    const std::string tappi = "(TAPPI T452, ASTM D985)";
    std::vector<TextLine> lines;
    const bool bk = in.present[0], wh = in.present[1], filter = in.present[2];
    if (wh)
        lines.push_back({"Whiteness/Tint: " + valueText(in.whiteness, "-#.0") + " / " + valueText(in.tint, "-#.00"),
                         "(" + in.formulaText + ")"});
    if (wh) {
        std::string t = "Brightness: " + valueText(in.brightness[0], "-#.0") + " no-filter";
        if (filter) t += " / " + valueText(in.brightness[1], "-#.0") + " w-UV filter";
        lines.push_back({t, tappi});
    } else if (filter) {
        lines.push_back({"Brightness: " + valueText(in.brightness[1], "-#.0") + " w/UV filter", tappi});
    }
    if (wh && filter)
        lines.push_back({"Fluorescence: " + valueText(in.brightness[0] - in.brightness[1], "-#.0"), tappi});
    if (wh && bk) lines.push_back({"Opacity: " + valueText(in.opacity, "-#.0") + "%", "(CGATS.5, ISO 2471)"});
    return lines;
}

std::string dateLine(const std::string& date, const std::string& time) {
    return "Date: " + date + "   Time: " + time;
}

std::string versionLine(const std::string& version) { return "Orvanel Velquor Version: " + version; }

namespace {
const std::array<const FileType*, 3> kTypes = {&FileTypes::PNG(), &FileTypes::BMP(), &FileTypes::JPG()};
}

std::string imageFilter() {
    return FileTypes::qtFilter(kTypes[0]->displayName + ";" + kTypes[1]->displayName + ";" + kTypes[2]->displayName);
}

ImageFormat formatOf(const std::string& chosenFilter, const std::string& path) {
    if (!chosenFilter.empty()) {
        if (chosenFilter == FileTypes::qtFilter(FileTypes::PNG().displayName)) return ImageFormat::PNG;
        if (chosenFilter == FileTypes::qtFilter(FileTypes::BMP().displayName)) return ImageFormat::BMP;
        return ImageFormat::JPEG;
    }
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".png") return ImageFormat::PNG;
    if (ext == ".bmp") return ImageFormat::BMP;
    return ImageFormat::JPEG;
}

std::string withExtension(const std::string& path, ImageFormat format) {
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    switch (format) {
    case ImageFormat::PNG: return ext == ".png" ? path : path + ".png";
    case ImageFormat::BMP: return ext == ".bmp" ? path : path + ".bmp";
    case ImageFormat::JPEG: return ext == ".jpg" || ext == ".jpeg" ? path : path + ".jpg";
    }
    return path;
}

std::string suggestedName(double scale) {
    return "Whiteness_Image_" + std::to_string(static_cast<int>(roundHalfAway(scale))) + "X-scale";
}

}  // namespace WhitenessGraph
