#include "colour/munsell_notation.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "colour/lab_inverse.h"
#include "colour/whites.h"
#include "colour/xyz_conversions.h"
#include "platform/number_format.h"
#include "state/work_vectors.h"
#include "state/GlobalVariables.h"

namespace Colour::MunsellNotation {

namespace {

constexpr int kBuiltGroups = 13;  // 0.2 ... 9; the value-10 row is listed only

std::string valueText(double v) { return Text::formatMask(v, "0.0", '.'); }

// The runs of consecutive chromatic rows of one value: [start, end] pairs.
struct Run {
    double value;
    Integer start, end;
};

std::vector<Run> chromaticRuns(const Array2D<double>& s) {
    std::vector<Run> runs;
    bool inRun = false;
    for (std::size_t i = 0; i < s.cols(); ++i) {
        const double V = s(5, i), C = s(6, i);
        if (!(C > 0)) {
            inRun = false;
            continue;
        }
        if (inRun && runs.back().value == V) {
            runs.back().end = Integer(i);
        } else {
            runs.push_back({V, Integer(i), Integer(i)});
            inRun = true;
        }
    }
    return runs;
}

// Why the runs cannot serve as the 13 value groups; empty when they can.
std::string checkRuns(const Array2D<double>& s, const std::vector<Run>& runs) {
    if (s.cols() == 0) return "the renotation table is empty";
    if (runs.size() != std::size_t(kBuiltGroups))
        return std::to_string(runs.size()) + " value groups were found where 13 (0.2 to 9) are needed";
    for (int g = 0; g < kBuiltGroups; ++g) {
        const Run& r = runs[std::size_t(g)];
        if (r.value != kLevels[std::size_t(g)])
            return "value group " + std::to_string(g + 1) + " has the value " + valueText(r.value) + " where " +
                   valueText(kLevels[std::size_t(g)]) + " is needed";
        bool twoPages = false;
        const double first = 10 * s(4, std::size_t(r.start)) + s(3, std::size_t(r.start));
        for (Integer i = r.start + 1; i <= r.end && !twoPages; ++i)
            twoPages = 10 * s(4, std::size_t(i)) + s(3, std::size_t(i)) != first;
        if (!twoPages) return "the value group " + valueText(r.value) + " has fewer than two hue pages";
    }
    return {};
}

// The page of a group from a start entry: walking down (lower page) or up.
std::vector<Integer> pageFrom(const Table& t, Integer from, Integer step, Integer levelFirst, Integer levelLast) {
    std::vector<Integer> page;
    if (from < levelFirst || from > levelLast || from < 0 || from >= Integer(t.data.cols())) return page;
    const double hue = t.data(3, std::size_t(from));
    for (Integer i = from; i >= levelFirst && i <= levelLast && t.data(3, std::size_t(i)) == hue; i += step)
        page.push_back(i);
    return page;
}

void writeEntry(const Table& t, Integer e, int column, Corners& hvc, Corners& lab) {
    for (int r = 0; r < 3; ++r) {
        lab[r][column] = t.data(std::size_t(r), std::size_t(e));
        hvc[r][column] = t.data(std::size_t(r + 3), std::size_t(e));
    }
}

void writeNeutral(const Table& t, Integer e, int column, Corners& hvc, Corners& lab) {
    writeEntry(t, e, column, hvc, lab);
    hvc[2][column] = 0;
    lab[1][column] = 0;
    lab[2][column] = 0;
}

// One page into its lower-chroma and upper-chroma columns.
void fillPage(const Table& t, const std::vector<Integer>& page, double C, int lowColumn, int highColumn, Corners& hvc,
              Corners& lab) {
    const std::size_t n = page.size();
    if (n == 0) return;
    if (n == 1) {
        writeNeutral(t, page[0], lowColumn, hvc, lab);
        writeEntry(t, page[0], highColumn, hvc, lab);
        return;
    }
    std::vector<Integer> sorted = page;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&t](Integer a, Integer b) { return t.data(5, std::size_t(a)) < t.data(5, std::size_t(b)); });
    const auto chroma = [&](std::size_t k) { return t.data(5, std::size_t(sorted[k])); };
    if (C > chroma(n - 1)) {
        writeEntry(t, sorted[n - 2], lowColumn, hvc, lab);
        writeEntry(t, sorted[n - 1], highColumn, hvc, lab);
        return;
    }
    if (C < chroma(0)) {
        writeNeutral(t, sorted[0], lowColumn, hvc, lab);
        writeEntry(t, sorted[0], highColumn, hvc, lab);
        return;
    }
    for (std::size_t k = 0; k < n; ++k)
        if (chroma(k) == C) {
            writeEntry(t, sorted[k], lowColumn, hvc, lab);
            writeEntry(t, sorted[k], highColumn, hvc, lab);
            return;
        }
    for (std::size_t k = 1; k < n; ++k)
        if (chroma(k) > C) {
            writeEntry(t, sorted[k - 1], lowColumn, hvc, lab);
            writeEntry(t, sorted[k], highColumn, hvc, lab);
            return;
        }
}

// Difference round the hue circle: a negative one counts 100 more.
double around(double d) { return d < 0 ? d + 100 : d; }

// L*a*b* of one value group at hue H and chroma C.
Vec3 groupLab(const Table& t, int g, double H, double C) {
    const Integer first = t.start[std::size_t(g)], last = t.end[std::size_t(g)];
    Integer lowerLast = last, upperFirst = first;
    for (Integer k = first; k <= last; ++k)
        if (t.data(3, std::size_t(k)) >= H) {
            if (k > first) {
                lowerLast = k - 1;
                upperFirst = k;
            }
            break;
        }
    Corners hvc{}, lab{};
    parseHVC(t, lowerLast, upperFirst, first, last, C, hvc, lab);
    // Chroma along each page; equal chromas take the lower entry.
    const auto page = [&](int low, int high) {
        const double d = hvc[2][high] - hvc[2][low];
        const double tc = d != 0 ? (C - hvc[2][low]) / d : 0.0;
        return Vec3{lab[0][low], lab[1][low] + (lab[1][high] - lab[1][low]) * tc,
                    lab[2][low] + (lab[2][high] - lab[2][low]) * tc};
    };
    const Vec3 lower = page(0, 2), upper = page(1, 3);
    // Hue between the pages; one page (no hue step) takes the lower page.
    const double span = around(hvc[0][1] - hvc[0][0]);
    const double th = span != 0 ? around(H - hvc[0][0]) / span : 0.0;
    return {lower[0], lower[1] + (upper[1] - lower[1]) * th, lower[2] + (upper[2] - lower[2]) * th};
}

}  // namespace

Table reorder(const Array2D<double>& s) {
    Table t;
    t.data = Array2D<double>(6, s.cols());
    t.start.fill(-1);
    t.end.fill(-1);
    const std::vector<Run> runs = chromaticRuns(s);
    t.problem = checkRuns(s, runs);
    if (!t.usable()) return t;
    for (int g = 0; g < kBuiltGroups; ++g) {
        const Integer first = runs[std::size_t(g)].start, last = runs[std::size_t(g)].end;
        t.start[std::size_t(g)] = first;
        t.end[std::size_t(g)] = last;
        std::vector<Integer> order(std::size_t(last - first + 1));
        std::iota(order.begin(), order.end(), first);
        const auto key = [&s](Integer r) { return 10 * s(4, std::size_t(r)) + s(3, std::size_t(r)); };
        std::stable_sort(order.begin(), order.end(), [&](Integer a, Integer b) { return key(a) < key(b); });
        for (std::size_t j = 0; j < order.size(); ++j) {
            const std::size_t to = std::size_t(first) + j, r = std::size_t(order[j]);
            t.data(0, to) = s(0, r);
            t.data(1, to) = s(1, r);
            t.data(2, to) = s(2, r);
            t.data(3, to) = key(order[j]);
            t.data(4, to) = s(5, r);
            t.data(5, to) = s(6, r);
        }
    }
    // The value-10 neutral is listed, not built: no reader consults it.
    for (std::size_t i = s.cols(); i-- > 0;)
        if (s(5, i) == 10 && s(6, i) == 0) {
            t.start[13] = t.end[13] = Integer(i);
            break;
        }
    return t;
}

void parseHVC(const Table& t, Integer lowerLast, Integer upperFirst, Integer levelFirst, Integer levelLast,
              double chroma, Corners& hvc, Corners& lab) {
    fillPage(t, pageFrom(t, lowerLast, -1, levelFirst, levelLast), chroma, 0, 2, hvc, lab);
    fillPage(t, pageFrom(t, upperFirst, +1, levelFirst, levelLast), chroma, 1, 3, hvc, lab);
}

double yOfValue(double V) {
    return 1.1914 * V - 0.22533 * V * V + 0.23352 * V * V * V - 0.020484 * V * V * V * V +
           0.00081939 * V * V * V * V * V;
}

Result toLab(const Table& t, int family, double hueNumber, double V, double C, const std::string& clipXYZ) {
    using namespace GlobalVariables;
    Result r;
    if (!t.usable()) return r;
    r.available = true;
    double H = hueNumber + 10.0 * family;
    if (H == 0) H = 100;  // 0R is 10RP

    // The neutral of value V under C gives the target lightness.
    const double Y = yOfValue(V);
    double Xn = 0, Zn = 0;
    XnYnZn("C", 2, Xn, Zn);
    XYZvector = {Y * Xn / 100, Y, Y * Zn / 100};
    XYZ2Lab("C", 2);
    const double Lt = LabVector[0];
    if (family == 10 || V == 0 || V == 10 || C == 0) {
        r.neutral = true;
        r.lab = LabVector;
        r.xyz = {XYZvector[0], XYZvector[1], XYZvector[2]};
        return r;
    }

    int darker = -1, lighter = -1;
    if (V < t.levels[0]) {
        darker = 0;
        lighter = 1;
    } else if (V > t.levels[12]) {
        darker = 11;
        lighter = 12;
    } else {
        for (int i = 0; i <= 12; ++i) {
            if (t.levels[std::size_t(i)] == V) {
                lighter = i;
                break;
            }
            if (t.levels[std::size_t(i)] > V) {
                darker = i - 1;
                lighter = i;
                break;
            }
        }
    }
    const Vec3 light = groupLab(t, lighter, H, C);
    if (darker < 0) {
        LabVector = light;  // an exact value keeps the table's L*
    } else {
        const Vec3 dark = groupLab(t, darker, H, C);
        const double span = light[0] - dark[0];
        const double tv = span != 0 ? (Lt - dark[0]) / span : 0.0;
        LabVector = {Lt, dark[1] + (light[1] - dark[1]) * tv, dark[2] + (light[2] - dark[2]) * tv};
    }
    r.lab = LabVector;
    Lab2XYZ("C", 2, clipXYZ);
    r.xyz = {XYZvector[0], XYZvector[1], XYZvector[2]};
    return r;
}

}  // namespace Colour::MunsellNotation
