#include "colour/munsell_engine.h"
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>
#include "colour/munsell_refine.h"
#include "platform/number_format.h"

namespace Colour::Munsell {

namespace {

constexpr double kDegPerRad = 57.29577951308232;
constexpr double kHuePerDegree = 0.2777777777777778;  // 10 hue steps per 36 degrees
// Passes before the search gives up on 20-200 candidates (a table under 20
// entries, or a radius that keeps alternating between too few and too many).
constexpr int kMaxPasses = 100;

// Hue angle in degrees, 0 up to 360, by the arctangent rule of the notation.
double hueDegrees(double a, double b) {
    if (a == 0) return b > 0 ? 90.0 : (b == 0 ? 0.0 : 270.0);
    if (a < 0) return 180 + std::atan(b / a) * kDegPerRad;
    if (b < 0) return 360 + std::atan(b / a) * kDegPerRad;
    return std::atan(b / a) * kDegPerRad;
}

double wrapDegrees(double dh) {
    if (dh < -180) return dh + 360;
    if (dh > 180) return dh - 360;
    return dh;
}

// One entry found inside the radius.
struct Candidate {
    double index, dE, dL, dC, dh, valueScore, chromaScore, hueScore, H1, H2, V, C;
};

struct Side {
    int low = -1, high = -1;  // -1: no entry on that side
};

// Lowest-score candidate on either side of the nearest in the compared quantity.
template <class Compared, class Score, class LowOk, class HighOk>
Side sideSearch(const std::vector<Candidate>& c, int n, Compared cmp, Score score, LowOk lowOk, HighOk highOk) {
    const int k = int(c.size());
    int s = 0;
    for (int i = 1; i < k; ++i)
        if (score(c[i]) > score(c[s])) s = i;
    int low = s, high = s;
    for (int i = 0; i < k; ++i) {
        if (i == n) continue;
        const double d = cmp(c[i]) - cmp(c[n]);
        if (d < -0.1 && score(c[low]) > score(c[i]) && lowOk(c[i])) low = i;
        if (d > 0.1 && score(c[high]) > score(c[i]) && highOk(c[i])) high = i;
    }
    const double ds = cmp(c[s]) - cmp(c[n]);
    Side side{low, high};
    if (low == s && ds >= 0) side.low = -1;
    if (high == s && ds <= 0) side.high = -1;
    return side;
}

// The distance of every entry from lab, in table order.
std::vector<double> distancesTo(const Array2D<double>& data, const std::array<double, 3>& lab) {
    std::vector<double> out(data.cols());
    for (std::size_t j = 0; j < out.size(); ++j) {
        const std::array<double, 3> e{data(0, j), data(1, j), data(2, j)};
        out[j] = std::sqrt((e[0] - lab[0]) * (e[0] - lab[0]) + (e[1] - lab[1]) * (e[1] - lab[1]) +
                           (e[2] - lab[2]) * (e[2] - lab[2]));
    }
    return out;
}

// One pass: the entries within radius, in table order, at most 201.
void collect(const Array2D<double>& data, const std::array<double, 3>& lab, const std::vector<double>& distance,
             double radius, std::vector<Candidate>& out) {
    out.clear();
    for (std::size_t j = 0; j < distance.size(); ++j) {
        const double d = distance[j];
        if (!(d < radius)) continue;
        const std::array<double, 3> e{data(0, j), data(1, j), data(2, j)};
        const LChDelta t = deltaLCh(lab, e, d);
        out.push_back({double(j), d, t.dL, t.dC, t.dh, std::abs(t.dC) + std::abs(t.dH), std::abs(t.dL) + std::abs(t.dH),
                       std::abs(t.dL) + std::abs(t.dC), data(3, j), data(4, j), data(5, j), data(6, j)});
        if (out.size() == 201) return;
    }
}

std::string fmt(double v, const char* mask, char sep) { return Text::formatMask(v, mask, sep); }

bool equalsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

bool empty(const RawTable& raw, int row) { return raw[row][0] == kNoEntry; }

// A hue text with, for a hue of a family, its place on the 0-100 circle
// (10 x family + hue number; NaN for "N", "N.A." and a hue off the table).
struct Hue {
    std::string text;
    double circle = std::nan("");
};

Hue hueOf(double family, double number, const HueNames& names, char sep) {
    Hue h{hueFormat(family, number, names, sep)};
    if (h.text != "N" && !equalsNoCase(h.text, "N.A.")) {
        const double c = std::fmod(10 * family + number, 100.0);
        h.circle = c <= 0 ? c + 100 : c;
    }
    return h;
}

// Hue read off the line through the reference p and hue neighbour n.
Hue hueFromPair(const RawTable& raw, int p, int n, double shift, const HueNames& names, char sep) {
    const double Fp = raw[p][5], Fn = raw[n][5], Hp = raw[p][4], Hn = raw[n][4];
    const double dhp = raw[p][3], dhn = raw[n][3];
    if (Fp == -1 && Fn == -1) return {"N"};
    if (Fp == -1) return hueOf(Fn, Hn - dhn * kHuePerDegree, names, sep);
    if (Fn == -1) return hueOf(Fp, Hp - dhp * kHuePerDegree, names, sep);
    const double target = Fp != Fn ? Hn + shift : Hn;
    return hueOf(Fp, Hp + (target - Hp) * dhp / (dhp - dhn), names, sep);
}

Hue hueText(const RawTable& raw, const HueNames& names, char sep) {
    const int p = std::abs(raw[0][3]) < 13 ? 0 : 7;
    const bool e3 = empty(raw, 3), e6 = empty(raw, 6);
    if (e3 && e6) return hueOf(0, kNoEntry, names, sep);
    if (e3) return hueFromPair(raw, p, 6, -10, names, sep);
    if (e6) return hueFromPair(raw, p, 3, +10, names, sep);
    const bool sixFirst = std::abs(raw[3][3]) >= std::abs(raw[6][3]);
    Hue h = sixFirst ? hueFromPair(raw, p, 6, -10, names, sep) : hueFromPair(raw, p, 3, +10, names, sep);
    if (!equalsNoCase(h.text, "N.A.")) return h;
    h = sixFirst ? hueFromPair(raw, p, 3, +10, names, sep) : hueFromPair(raw, p, 6, -10, names, sep);
    if (equalsNoCase(h.text, "N.A.") && sixFirst) h = hueFromPair(raw, p, 6, -10, names, sep);
    return h;
}

// Chroma of the colour; none where neither chroma neighbour exists ("N.A.").
std::optional<double> chromaOf(const RawTable& raw) {
    const bool e1 = empty(raw, 1), e4 = empty(raw, 4);
    if (e1 && e4) return std::nullopt;
    const double C0 = raw[0][7], dC0 = raw[0][2];
    const auto toward = [&](int k) { return raw[k][7] - C0; };
    const auto t = [&](int k) { return dC0 / (dC0 - raw[k][2]); };
    double C;
    if (e1) {
        C = C0 + toward(4) * t(4);
    } else if (e4) {
        C = C0 + toward(1) * t(1);
    } else if (raw[1][7] == C0) {
        C = raw[4][7] == C0 ? C0 : C0 + toward(4) * t(4);
    } else if (raw[4][7] == C0) {
        C = C0 + toward(1) * t(1);
    } else if (std::abs(raw[4][2]) <= std::abs(raw[1][2])) {
        C = raw[4][7] < C0 ? C0 + toward(4) * t(4) : C0 - toward(4) * t(4);
    } else {
        C = raw[1][7] > C0 ? C0 + toward(1) * t(1) : C0 - toward(1) * t(1);
    }
    return C;
}

// Position on the 40-step hue scale estimated from the hue angle h
// (degrees) and the value V.
double huePosition(double h, double V) {
    const double h2 = h * h, h3 = h2 * h, h4 = h3 * h;
    const double P1 = 2e-07 * h3 - 8e-05 * h2 + 0.1102 * h + 1.2617;
    const double P2 = 1e-07 * h3 - 6e-05 * h2 + 0.1183 * h + 0.0057;
    const double P3 = 6e-08 * h3 - 8e-05 * h2 + 0.1307 * h - 1.0712;
    double p = 0;
    if (V <= 0.2) p = 9e-09 * h4 - 6e-06 * h3 + 0.0013 * h2 - 0.0003 * h + 3.6397;
    else if (V <= 0.4) p = 3e-07 * h3 - 0.0001 * h2 + 0.1076 * h + 1.4017;
    else if (V <= 0.6) p = 6e-09 * h4 - 4e-06 * h3 + 0.0009 * h2 + 0.0285 * h + 2.4865;
    else if (V <= 0.8) p = 3e-07 * h3 - 9e-05 * h2 + 0.1092 * h + 0.7352;
    else if (V <= 1) p = P1;
    else if (V <= 2) p = (2 - V) * P1 + (V - 1) * P2;
    else if (V <= 3) p = (3 - V) * P2 + (V - 2) * P3;
    else if (V <= 4) p = -7e-08 * h3 - 3e-05 * h2 + 0.1278 * h - 1.1216;
    else if (V <= 5) p = 1e-07 * h3 - 8e-05 * h2 + 0.1285 * h - 1.0237;
    else if (V <= 6) p = -2e-07 * h3 + 3e-05 * h2 + 0.1265 * h - 1.8657;
    else if (V <= 7) p = -9e-05 * h2 + 0.1464 * h - 2.6114;
    else if (V <= 8) p = -3e-07 * h3 + 7e-05 * h2 + 0.1262 * h - 2.3111;
    else if (V <= 9) p = -0.0001 * h2 + 0.1536 * h - 3.4375;
    else if (V <= 10) p = -6e-07 * h3 + 0.0002 * h2 + 0.1165 * h - 2.6548;
    if (p > 40) p -= 40;
    else if (p < 0) p += 40;
    if (p >= 40) p = 0;  // exactly 40, or a tiny negative raised to 40
    return p;
}

// Texts of a refined notation in the engine's formats.
std::array<std::string, 3> textsOf(const HVC& n, const HueNames& names, char sep) {
    std::array<std::string, 3> out{"", fmt(n.value, "#.0", sep), fmt(n.chroma, "#.0", sep)};
    if (readNumber(out[2], sep) == 0) {
        out[0] = "N";
        return out;
    }
    int family = std::clamp(int(std::ceil(n.hue / 10)) - 1, 0, 9);
    double number = n.hue - 10.0 * family;
    // A hue number that would be written 0.0 is the 10 of the family before.
    if (number < 0.05) {
        family = family == 0 ? 9 : family - 1;
        number = 10;
    }
    out[0] = hueFormat(family, number, names, sep);
    return out;
}

}  // namespace

LChDelta deltaLCh(const std::array<double, 3>& s, const std::array<double, 3>& e, double dE) {
    LChDelta r{};
    r.dL = e[0] - s[0];
    r.dC = std::sqrt(e[1] * e[1] + e[2] * e[2]) - std::sqrt(s[1] * s[1] + s[2] * s[2]);
    const double d = dE * dE - r.dL * r.dL - r.dC * r.dC;
    r.dH = d >= 0 ? std::sqrt(d) : 0.0;
    r.dh = hueDegrees(e[1], e[2]) - hueDegrees(s[1], s[2]);
    return r;
}

bool sortNeighbours(const Array2D<double>& data, const std::array<double, 3>& lab, RawTable& raw) {
    if (!std::isfinite(lab[0]) || !std::isfinite(lab[1]) || !std::isfinite(lab[2])) return false;
    std::vector<Candidate> c, lastWithAny;
    c.reserve(201);
    const std::vector<double> distance = distancesTo(data, lab);
    double radius = 23.0;
    bool settled = false;
    for (int pass = 0; pass < kMaxPasses && !settled; ++pass) {
        collect(data, lab, distance, radius, c);
        const std::size_t k = c.size();
        if (k > 0) lastWithAny = c;
        if (k < 20) radius += 22.0;
        else if (k == 201) radius -= 4.0;
        else settled = true;
    }
    if (!settled) c = lastWithAny;
    if (c.empty()) return false;
    const int k = int(c.size());

    int n = 0;
    for (int i = 1; i < k; ++i)
        if (c[i].dE < c[n].dE) n = i;
    const auto none = [](const Candidate&) { return true; };
    const Side value = sideSearch(c, n, [](const Candidate& x) { return x.dL; },
                                  [](const Candidate& x) { return x.valueScore; }, none, none);
    const double Cn = c[n].C;
    const Side chroma = sideSearch(c, n, [](const Candidate& x) { return x.dC; },
                                   [](const Candidate& x) { return x.chromaScore; },
                                   [Cn](const Candidate& x) { return x.C < Cn; },
                                   [Cn](const Candidate& x) { return x.C > Cn; });
    for (auto& x : c) x.dh = wrapDegrees(x.dh);
    Side hue;
    int anchor = n;
    if (std::abs(c[n].dh) < 13) {
        const double H1n = c[n].H1, H2n = c[n].H2;
        const auto otherPage = [H1n, H2n](const Candidate& x) { return x.H1 != H1n || x.H2 != H2n; };
        hue = sideSearch(c, n, [](const Candidate& x) { return x.dh; },
                         [](const Candidate& x) { return x.hueScore; }, otherPage, otherPage);
    } else {
        int a = 0;
        double m = std::abs(c[0].dh);
        for (int i = 1; i < k; ++i)
            if (std::abs(c[i].dh) > m) { a = i; m = std::abs(c[i].dh); }
        const double M = m;
        for (int i = 1; i < k; ++i)
            if (c[i].H2 != -1 && std::abs(c[i].dh) < m && c[i].V == c[n].V) { a = i; m = std::abs(c[i].dh); }
        if (m == M) a = n;
        anchor = a;
        int low = a, high = a;
        double limLow = 18.0, limHigh = 18.0;
        for (int i = 0; i < k; ++i) {
            if (i == a) continue;
            const double e = std::abs(c[i].dh - c[a].dh);
            const bool samePageRules = c[i].H1 != c[a].H1 && c[i].V == c[n].V;
            if (c[a].dh > c[i].dh && e < limLow && samePageRules) { low = i; limLow = e; }
            if (c[i].dh > c[a].dh && e < limHigh && samePageRules) { high = i; limHigh = e; }
        }
        hue = {low == a ? -1 : low, high == a ? -1 : high};
    }

    const auto write = [&](int row, int ci) {
        if (ci < 0) { raw[row][0] = kNoEntry; return; }
        const Candidate& x = c[ci];
        raw[row] = {x.index, x.dL, x.dC, x.dh, x.H1, x.H2, x.V, x.C};
    };
    write(0, n);
    write(1, chroma.high);
    write(2, value.high);
    write(3, hue.high);
    write(4, chroma.low);
    write(5, value.low);
    write(6, hue.low);
    write(7, anchor);
    return true;
}

std::string hueFormat(double f, double n, const HueNames& names, char sep) {
    if (n == kNoEntry) return "N.A.";
    if (f == -1) return "N";
    if (!std::isfinite(n) || !std::isfinite(f)) return "N.A.";
    const char* mask = "#.0";
    if (n <= 0) {
        while (n <= 0 && f >= -10) { n += 10; f -= 1; }
        if (f < -10) return "N.A.";
        if (f < 0) f += 10;
    } else if (n > 10) {
        while (n > 10 && f <= 19) { n -= 10; f += 1; }
        if (f > 19) return "N.A.";
        if (f > 9) f -= 10;
    } else if (n > 9.95) {
        mask = "#";
    }
    const int fi = int(f);
    if (fi < 0 || fi > 9) return "N.A.";
    return fmt(n, mask, sep) + names[fi];
}

std::string h2H(double a, double b, const std::string& valueText, const HueNames& names, char sep) {
    const double p = huePosition(hueDegrees(a, b), readNumber(valueText, sep));
    const double family = std::floor(p / 4);
    const double number = 10 * (p / 4 - family);
    return fmt(number, number > 9.95 ? "#" : "#.0", sep) + names[int(family)];
}

double hueFromAngle(double a, double b, double V) { return 2.5 * huePosition(hueDegrees(a, b), V); }

double chromaMax(std::string_view family) {
    static constexpr std::pair<const char*, double> kMax[] = {{"R", 30},  {"YR", 24}, {"Y", 20}, {"GY", 28},
                                                              {"G", 34},  {"BG", 32}, {"B", 22}, {"PB", 44},
                                                              {"P", 42},  {"RP", 36}};
    for (const auto& [name, max] : kMax)
        if (equalsNoCase(family, name)) return max;
    return 0;
}

double valueFromY(double Y) {
    if (Y <= 0.9) return 0.87445 * std::pow(Y, 0.9967);
    const double c = std::cbrt(Y);
    return 2.49268 * c - 1.5614 - 0.985 / ((0.1073 * Y - 3.084) * (0.1073 * Y - 3.084) + 7.54) +
           0.0133 / std::pow(Y, 2.3) + 0.0084 * std::sin(4.1 * c + 1) + (0.0221 / Y) * std::sin(0.39 * (Y - 2)) -
           (0.0037 / (0.44 * Y)) * std::sin(1.28 * (Y - 0.53));
}

double readNumber(const std::string& text, char sep) {
    std::string t = text;
    std::replace(t.begin(), t.end(), sep, '.');
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    if (i < t.size() && t[i] == '+') ++i;
    double v = 0;
    const auto r = std::from_chars(t.data() + i, t.data() + t.size(), v);
    return r.ec == std::errc() && std::isfinite(v) ? v : 0.0;
}

std::array<std::string, 3> convert(const Array2D<double>& data, const HueNames& names, const std::array<double, 3>& lab,
                                   const LabToY& labToY, RawTable& raw, char sep) {
    // lab may be a work vector, which labToY and the refinement write.
    const std::array<double, 3> colour = lab;
    if (!sortNeighbours(data, colour, raw)) return {"N.A.", "N.A.", "N.A."};
    std::array<std::string, 3> out;
    const Hue hue = hueText(raw, names, sep);
    double circle = hue.circle;  // the start of the refinement
    out[0] = hue.text;
    const double Y = labToY(colour);
    const double V = valueFromY(Y);
    out[1] = fmt(V, "#.0", sep);
    const std::optional<double> C = chromaOf(raw);
    out[2] = C ? fmt(*C, "#.0", sep) : std::string("N.A.");
    if (readNumber(out[2], sep) == 0) {
        out[0] = "N";
        circle = std::nan("");
    } else if (out[0] == "N") {
        const bool e1 = empty(raw, 1), e4 = empty(raw, 4);
        const int r = e1 ? 4 : e4 ? 1 : (std::abs(raw[4][2]) > std::abs(raw[1][2]) ? 1 : 4);
        const double F = raw[r][5], H = raw[r][4];
        // A neutral chroma neighbour has no family: the text stays "N".
        if (F >= 0 && F <= 9) {
            out[0] = fmt(H, H > 9.95 ? "#" : "#.0", sep) + names[int(F)];
            circle = 10 * F + H;
        }
    }
    if (equalsNoCase(out[0], "N.A.") && readNumber(out[2], sep) <= 2) {
        out[0] = h2H(colour[1], colour[2], out[1], names, sep);
        circle = hueFromAngle(colour[1], colour[2], readNumber(out[1], sep));
    }
    // The notation found among the neighbours is brought onto the program's
    // own notation -> L*a*b* conversion; "N" and "N.A." stay as they are.
    if (std::isfinite(circle) && C && std::isfinite(*C)) {
        std::array<double, 10> limits{};
        for (std::size_t f = 0; f < limits.size(); ++f) limits[f] = chromaMax(names[f]);
        if (const auto refined = refine(notationTable(data), colour, Y, {circle, V, *C}, limits))
            out = textsOf(*refined, names, sep);
    }
    return out;
}

}  // namespace Colour::Munsell
