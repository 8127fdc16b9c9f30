#include "tools/graph/graph_model.h"

#include <algorithm>
#include <cmath>

#include "colour/cct.h"
#include "colour/colour_difference.h"
#include "colour/rendering/cie13_cri.h"
#include "colour/spectral/spectral_colorimetry.h"
#include "colour/xyz_conversions.h"
#include "platform/number_format.h"
#include "state/prefs/checked_settings.h"
#include "state/stored_whites.h"
#include "state/work_vectors.h"

namespace GraphModel {

namespace GV = GlobalVariables;

namespace {

const char* kEol = "\n";

std::string fmt(double v, std::string_view mask) { return Text::formatMask(v, mask); }

bool contains(const std::string& s, std::string_view part) { return s.find(part) != std::string::npos; }

// A pixel of the plot from a value that may not be finite: kept inside
// [lo, hi] so that no curve leaves its canvas.
int clampedPixel(double v, int lo, int hi) {
    if (!std::isfinite(v)) return hi;
    return static_cast<int>(std::clamp(std::trunc(v), static_cast<double>(lo), static_cast<double>(hi)));
}

std::string prefixFor(Integer mode) { return mode == Reflectance ? std::string() : std::string("Emi"); }

}  // namespace

double getYrange(double x) {
    if (!(x > 0) || !std::isfinite(x)) return 1;
    const double e = std::floor(std::log10(x));
    const double scale = std::pow(10.0, e);
    const double m = x / scale;  // 1 <= m < 10, up to rounding
    static constexpr std::array<double, 7> steps = {1, 1.5, 2, 3, 5, 7.5, 10};
    for (double s : steps)
        if (m <= s * (1 + 1e-12)) return s * scale;
    return 10 * scale;
}

std::string applyScale(GraphData& d, int row, Integer mode, bool absolute) {
    if (absolute) {
        d.S_Ynorm[row] = 1;
        if (mode == Reflectance) {
            d.S_Yrange[row] = 1;
            return "Reflectance (0-1)";
        }
        d.S_Yrange[row] = d.S_YautoRange[row];
        return mode == Emission ? "mW /nm /m2 /sr" : mode == Ambient ? "mW /nm /m2" : "mJ /nm /m2";
    }
    d.S_Yrange[row] = 1;
    // A curve with no value above 0 keeps its values: dividing by 0 shows nothing.
    d.S_Ynorm[row] = d.S_Ymax[row] > 0 && std::isfinite(d.S_Ymax[row]) ? d.S_Ymax[row] : 1;
    return "Normalized, Max=1";
}

void spectrumRecalc(GraphData& d, int row, int width, int height) {
    const double xs = (width - kLeft - kRight) / 400.0;
    const double range = d.S_Yrange[row], norm = d.S_Ynorm[row];
    // Rows 2 and 3 share the math plot's magnification.
    const double mag = d.S_Ymag[std::min(row, 2)] > 0 ? d.S_Ymag[std::min(row, 2)] : 1;
    const double ys = (height - kTop) / range;
    const double top = range * norm / mag;
    for (int i = 0; i < kPoints; ++i) {
        d.GraphSpectrumCanvas[row][0][i] = static_cast<int>(kLeft + (10 * i + 30) * xs);
        const double v = d.GraphSpectrum[row][i];
        int y;
        if (v < 0)
            y = height;
        else if (v > top)
            y = kTop;
        else
            y = clampedPixel(height - v * ys * mag / norm, kTop, height);
        d.GraphSpectrumCanvas[row][1][i] = y;
    }
}

namespace {

// Hands the side's spectrum and transfer factors to the colorimetry; returns
// the prefix of its illuminant codes ("Emi" for light).
std::string prepareColorimetry(const GraphData& d, int side, Integer mode, double emissionK2, double emissionK10) {
    std::copy(d.GraphSpectrum[side].begin(), d.GraphSpectrum[side].end(), GV::spectrumVector.begin());
    if (mode == Emission) {
        GV::k2_EmiTransfer = emissionK2;
        GV::k10_EmiTransfer = emissionK10;
    } else if (mode != Reflectance) {
        GV::k2_EmiTransfer = d.Graph_K2[side];
        GV::k10_EmiTransfer = d.Graph_K10[side];
    }
    return prefixFor(mode);
}

void takeSpaceVector(GraphData& d, int row) {
    d.GraphSpaceData[row] = {GV::spaceVector[0], GV::spaceVector[1], GV::spaceVector[2]};
}

}  // namespace

void dataTexts(GraphData& d, int side, Integer mode, const ReadingSetup& setup, double emissionK2,
               double emissionK10, std::string& lab, std::string& space) {
    lab.clear();
    space.clear();
    if (mode != Reflectance && d.dark[side]) {
        d.GraphSpaceData[3 * side] = d.GraphSpaceData[3 * side + 1] = d.GraphSpaceData[3 * side + 2] = {};
        return;
    }
    const std::string prefix = prepareColorimetry(d, side, mode, emissionK2, emissionK10);
    const std::string code = prefix + setup.illuminant;
    lab = GV::spectrumCOMP(code, setup.observer, "L*a*b*");
    takeSpaceVector(d, 3 * side);
    space = GV::spectrumCOMP(code, setup.observer, setup.space);
    takeSpaceVector(d, 3 * side + 1);
    GV::spectrumCOMP(prefix + "D50", 2, "L*a*b*");
    takeSpaceVector(d, 3 * side + 2);
}

std::string spaceText(GraphData& d, int side, Integer mode, const ReadingSetup& setup, double emissionK2,
                      double emissionK10) {
    if (mode != Reflectance && d.dark[side]) {
        d.GraphSpaceData[3 * side + 1] = {};
        return {};
    }
    const std::string prefix = prepareColorimetry(d, side, mode, emissionK2, emissionK10);
    const std::string space = GV::spectrumCOMP(prefix + setup.illuminant, setup.observer, setup.space);
    takeSpaceVector(d, 3 * side + 1);
    return space;
}

ReadingTexts inputSample(GraphData& d, int side, const ReadingSetup& setup, double emissionK2, double emissionK10) {
    ReadingTexts t;
    const Integer mode = setup.mode;
    // Store and scale.
    d.S_Ymax[side] = 0;
    for (int i = 0; i < kPoints; ++i) {
        d.GraphSpectrum[side][i] = GV::spectrumVector[i];
        if (GV::spectrumVector[i] > d.S_Ymax[side]) d.S_Ymax[side] = GV::spectrumVector[i];
    }
    d.S_YautoRange[side] = getYrange(d.S_Ymax[side]);
    t.unit = applyScale(d, side, mode, setup.absolute);
    d.S_Ymag[side] = 1;
    spectrumRecalc(d, side, setup.width, setup.height);

    if (mode == Reflectance) {
        t.modeText = "Reflectance (" + setup.condition + ")";
    } else {
        t.modeText = std::string(kModeNames[mode]);
        // Photometry: Y of the equal-energy weighting, 2° observer.
        GV::spectrumCOMP("E", 2, "XYZ");
        const double Y = GV::XYZvector[1];
        d.dark[side] = !(std::isfinite(Y) && Y != 0);
        if (d.dark[side]) {
            // No light: nothing to normalise, no colour temperature, no index.
            d.GraphPhot[side] = 0;
            d.GraphCCT[side] = 0;
            d.GraphCRI[side] = 0;
            d.GraphCRIref[side].clear();
            d.Graph_XYZw2[side] = d.Graph_XYZw10[side] = {};
            d.Graph_K2[side] = d.Graph_K10[side] = 0;
        } else {
            for (int i = 0; i < 3; ++i) d.Graph_XYZw2[side][i] = 100 * GV::XYZvector[i] / Y;
            const double Y2 = Y / kEqualEnergy2;
            d.GraphPhot[side] = 6.83 * Y2;
            GV::XYZvector = {d.Graph_XYZw2[side][0], d.Graph_XYZw2[side][1], d.Graph_XYZw2[side][2], 0};
            GV::XYZ2xyY("E", 2);
            Integer cct = 0;
            double duv = 0;
            const bool ok = GV::xy2CCT_NIST2013(GV::xyYvector, cct, duv);
            if (mode == Emission) {
                d.GraphCCT[side] = ok ? cct : 0;
            } else {
                d.GraphCCT[side] = cct;
                d.GraphCRIref[side] = GV::CIE13CRI_5nm(cct, "Auto");
                d.GraphCRI[side] = GV::CRIvector[0];
                std::copy(d.GraphSpectrum[side].begin(), d.GraphSpectrum[side].end(), GV::spectrumVector.begin());
            }
            d.Graph_K2[side] = 100 / Y2;
            GV::spectrumCOMP("E", 10, "XYZ");
            const double Y10 = GV::XYZvector[1];
            for (int i = 0; i < 3; ++i) d.Graph_XYZw10[side][i] = Y10 != 0 ? 100 * GV::XYZvector[i] / Y10 : 0;
            d.Graph_K10[side] = Y10 != 0 ? 100 / (Y10 / kEqualEnergy10) : 0;
        }
        t.summary = summaryText(d, side, t.modeText);
    }
    dataTexts(d, side, mode, setup, emissionK2, emissionK10, t.lab, t.space);
    return t;
}

double deltaE(const GraphData& d, int formulaRow) {
    GV::DLxx[0] = d.GraphSpaceData[0];
    GV::DLxx[1] = d.GraphSpaceData[3];
    switch (formulaRow) {
        case 1: return GV::CIE94(1, 1);
        case 2: return GV::CIE94(2, 1);
        case 3: return GV::CMC(2);
        case 4: return GV::CMC(1);
        case 5: return GV::CIEDE2000();
        default: return GV::CIELAB();
    }
}

std::string photometricText(double value) {
    // A difference of two lights can be negative: it keeps its sign.
    if (value < 0.995) return fmt(value, "-#.00");
    if (value < 9.95) return fmt(value, "#.0");
    return fmt(value, "#");
}

std::string summaryText(const GraphData& d, int side, const std::string& title) {
    const std::string P = photometricText(d.GraphPhot[side]);
    const Integer cct = d.GraphCCT[side];
    const std::string cctLine = cct == 0 ? std::string("- K") : fmt(cct, "#") + " K";
    // The index lines; a reading without light has neither temperature nor index.
    auto criLines = [&] {
        if (cct == 0) return std::string();
        const Integer ra = d.GraphCRI[side];
        const std::string raText = ra == Colour::kNoIndex ? std::string("-") : fmt(ra, "#");
        return kEol + ("CRI " + raText) + kEol + "(" + d.GraphCRIref[side] + ")";
    };
    if (contains(title, "Emis")) return P + kEol + "cd/m2" + kEol + cctLine;
    if (contains(title, "Amb")) return P + " lux" + kEol + cctLine + criLines();
    if (contains(title, "Flash")) return P + kEol + "lux-sec" + kEol + cctLine + criLines();
    return {};
}

std::string readoutNumber(double v) {
    const double a = std::fabs(v);
    return a < 0.0095 ? fmt(v, "-#.0000") : a < 0.095 ? fmt(v, "-#.000") : fmt(v, "-#.00");
}

std::string readoutValue(double v) {
    if (!std::isfinite(v)) return "N.A.";
    const std::string text = readoutNumber(v);
    return v < 0 ? "(" + text + ")" : text;
}

bool readout(const GraphData& d, const std::array<bool, 2>& hasData, int x, int width, std::array<std::string, 2>& texts) {
    if (x < kLeft || x > width - kRight) return false;
    const double step = 10.0 * (width - kLeft - kRight) / 400.0;
    const int n = static_cast<int>(std::lround((x - kLeft) / step));
    const int lambda = 350 + 10 * n;
    const int k = (lambda - 380) / 10;
    const std::string first = fmt(lambda, "#0") + " nm" + kEol;
    for (int side = 0; side < 2; ++side) {
        if (lambda < 380 || k > kPoints - 1 || !hasData[side])
            texts[side] = first + "N.A.";
        else
            texts[side] = first + readoutValue(d.GraphSpectrum[side][k] / d.S_Ynorm[side]);
    }
    return true;
}

std::string sideTitle(const GraphData& d, int side) {
    const std::string n = std::to_string(side + 1);
    return d.kind[side].empty() ? "Sample #" + n + " (S" + n + ")" : "S" + n + ": " + d.kind[side];
}

Integer kindMode(const GraphData& d, int side) {
    for (Integer m = 0; m < 4; ++m)
        if (contains(d.kind[side], kModeNames[m])) return m;
    return -1;
}

std::string copyText(const std::array<double, 3>& v, bool lab, std::string_view space) {
    // By magnitude (or by the value itself for L* and C*): one, two or three decimals.
    auto scaled = [](double x, double by) {
        return by >= 99.995 ? fmt(x, "-#.0") : by >= 9.9995 ? fmt(x, "-#.00") : fmt(x, "-#.000");
    };
    std::array<std::string, 3> f;
    if (lab || space == "L*u*v*" || space == "XYZ") {
        for (int i = 0; i < 3; ++i) f[i] = scaled(v[i], std::fabs(v[i]));
    } else if (space == "L*C*h (ab)" || space == "L*C*h (uv)") {
        f = {scaled(v[0], v[0]), scaled(v[1], v[1]), v[2] < 9.995 ? fmt(v[2], "#.00") : fmt(v[2], "#.0")};
    } else if (space == "xyY") {
        f = {fmt(v[0], "#.0000"), fmt(v[1], "#.0000"), scaled(v[2], v[2])};
    } else {
        return {};
    }
    return f[0] + "\t" + f[1] + "\t" + f[2];
}

std::string nameWithCondition(const std::string& name, Integer mode, const std::string& condition) {
    static constexpr std::array<std::string_view, 4> marks = {"-M0", "-M1", "-M2", "-M3"};
    const std::string tail = name.size() >= 3 ? name.substr(name.size() - 3) : name;
    const bool marked = std::find(marks.begin(), marks.end(), tail) != marks.end();
    if (mode == Reflectance) {
        const std::string mark = "-" + condition;
        if (tail == mark) return name;
        return (marked ? name.substr(0, name.size() - 3) : name) + mark;
    }
    return marked ? name.substr(0, name.size() - 3) : name;
}

NameCleanup cleanSampleName(const std::string& text, int caret, int index) {
    NameCleanup r{text, caret, 0, false};
    for (char c : kRefusedInSampleName) {
        if (r.text.find(c) == std::string::npos) continue;
        r.text.erase(std::remove(r.text.begin(), r.text.end(), c), r.text.end());
        --r.caret;
        ++r.alerts;
    }
    const std::size_t before = r.text.size();
    const std::size_t first = r.text.find_first_not_of(" \t\r\n");
    r.text.erase(0, first == std::string::npos ? r.text.size() : first);
    if (r.text.size() < before) --r.caret;
    r.caret = std::clamp(r.caret, 0, static_cast<int>(r.text.size()));
    if (r.text.empty()) {
        r.text = "sample" + std::to_string(index + 1);
        r.caret = static_cast<int>(r.text.size());
        r.selectAll = true;
    }
    return r;
}

PackedState readPackedState(std::string_view packed) {
    const PackedState def;
    // The raw number of a field (0 when missing or not digits), then its menu's range.
    auto field = [&](std::size_t pos, std::size_t len, Integer rows, Integer fallback) {
        const Integer raw = Prefs::packedDigits(packed, pos, len, 0, 99, 0);
        return Prefs::checkedIndex(raw, rows, fallback);
    };
    PackedState s;
    s.mode = field(0, 1, 4, def.mode);
    s.illuminant = field(1, 2, static_cast<Integer>(kIlluminants.size()), def.illuminant);
    s.observer = field(3, 1, 2, def.observer);
    s.space = field(4, 1, static_cast<Integer>(kSpaces.size()), def.space);
    s.formula = field(5, 1, static_cast<Integer>(kDeltaFormulas.size()), def.formula);
    return s;
}

std::string writePackedState(const PackedState& s) {
    std::string out = std::to_string(s.mode);
    if (s.illuminant < 10) out += '0';
    out += std::to_string(s.illuminant) + std::to_string(s.observer) + std::to_string(s.space) +
           std::to_string(s.formula);
    return out;
}

}  // namespace GraphModel
