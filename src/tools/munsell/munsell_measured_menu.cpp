#include "tools/munsell/munsell_measured_menu.h"

#include "tools/munsell/munsell_text.h"

namespace MunsellMeasuredMenu {

namespace {

std::string useHVC(const std::string& d) {
    return "Use the HVC (M" + d + ") results as inputs to \"Munsell to RGB and L*a*b*\"";
}
std::string useLab(const std::string& d) {
    return "Use the L*a*b* Ill-C (M" + d + ") results as inputs to \"L*a*b* to Munsell\"";
}
std::string hvcTab(const std::string& m) { return "Copy data: HVC (" + m + ") - Tab-delimited"; }
std::string hvcString(const std::string& m) { return "Copy data: HVC (" + m + ") - H V/C string"; }
std::string block(const std::string& m) { return "Copy data: " + m + " (L*a*b*, HVC)"; }
const std::string kAll = "M0, M1, M2";

std::string join(const std::vector<std::string>& lines, const std::string& eol) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) out += (i ? eol : "") + lines[i];
    return out;
}

}  // namespace

std::vector<std::string> items(bool lampRed, const std::string& m, int area) {
    if (lampRed) return {"(no data to copy)"};
    if (area < 0 || area > 2) return {};
    const std::string d = std::to_string(area);
    if (m == "M0M1M2" || m == "M0M1M2M3")
        return {useHVC(d), useLab(d), "-", hvcTab("M" + d), hvcString("M" + d), hvcTab(kAll), hvcString(kAll), "-",
                block("M" + d), "-", "Copy All data"};
    if (m == "M0" || m == "M2") {
        const std::string digit = m.substr(1);
        if (d == digit) return {useHVC(d), useLab(d), "-", hvcTab(m), hvcString(m), "-", block(m)};
        return {hvcTab(m + " only"), hvcString(m + " only"), "-", block(m + " only")};
    }
    return {};
}

Action action(const std::string& item, const std::array<std::array<double, 3>, 3>& lab,
              const std::array<std::array<std::string, 3>, 3>& hvc, const std::string& eol) {
    const auto num = [&](int comp, int c) { return MunsellText::customFormat(lab[std::size_t(comp)][std::size_t(c)], 3); };
    const auto H = [&](int c) { return hvc[0][std::size_t(c)]; };
    const auto V = [&](int c) { return hvc[1][std::size_t(c)]; };
    const auto C = [&](int c) { return hvc[2][std::size_t(c)]; };
    const auto tabLine = [&](int c) { return H(c) + "\t" + V(c) + "\t" + C(c); };
    const auto hvcLine = [&](int c) { return H(c) + " " + V(c) + "/" + C(c); };
    const auto labLine = [&](int c) { return num(0, c) + "\t" + num(1, c) + "\t" + num(2, c); };
    const auto copy = [](std::string text) { return Action{Action::Copy, -1, std::move(text)}; };

    for (int c = 0; c < 3; ++c) {
        const std::string d = std::to_string(c), m = "M" + d;
        // The "only" items of a one-condition set copy what their twins copy.
        const bool one = c != 1;
        if (item == useHVC(d)) return {Action::FeedHVC, c, {}};
        if (item == useLab(d)) return {Action::FeedLab, c, {}};
        if (item == hvcTab(m) || (one && item == hvcTab(m + " only"))) return copy(tabLine(c));
        if (item == hvcString(m) || (one && item == hvcString(m + " only"))) return copy(hvcLine(c));
        if (item == block(m) || (one && item == block(m + " only")))
            return copy(join({m, "L*a*b*\t" + labLine(c), "HVC\t" + tabLine(c)}, eol));
    }
    if (item == hvcTab(kAll))
        return copy(join({"Mx\tH\tV\tC", "M0\t" + tabLine(0), "M1\t" + tabLine(1), "M2\t" + tabLine(2)}, eol));
    if (item == hvcString(kAll))
        return copy(join({"Mx\tHue Value/Chroma", "M0\t" + hvcLine(0), "M1\t" + hvcLine(1), "M2\t" + hvcLine(2)}, eol));
    if (item == "Copy All data") {
        std::vector<std::string> lines{"Mx\tL*\ta*\tb*\tH\tV\tC"};
        for (int c = 0; c < 3; ++c) lines.push_back("M" + std::to_string(c) + "\t" + labLine(c) + "\t" + tabLine(c));
        return copy(join(lines, eol));
    }
    return {};
}

}  // namespace MunsellMeasuredMenu
