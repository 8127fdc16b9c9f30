#include "tools/mi/mi_copy_texts.h"

#include <vector>

#include "platform/number_format.h"

namespace MiCopy {

namespace {

std::string join(const std::vector<std::string>& fields) {
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) out += (i ? "\t" : "") + fields[i];
    return out;
}

// A value under illuminant n: "N.A." when that illuminant has no spectrum.
std::string under(double v, bool signedValue, bool unloaded) {
    return unloaded ? MiModel::kNotAvailable : twoDecimals(v, signedValue);
}

std::string block(const MiModel::Data& d, const Context& c, int m) {
    const std::string s1 = shortLabel(illuminantLabel(c.illuminant[0]));
    const std::string s2 = shortLabel(illuminantLabel(c.illuminant[1]));
    const bool u1 = c.unloaded[0], u2 = c.unloaded[1];
    auto lab = [&](int slot, bool unloaded) {
        std::vector<std::string> out;
        for (int k = 0; k < 3; ++k) out.push_back(under(d.MI_Lab[k][m][slot], true, unloaded));
        return out;
    };
    auto line = [](std::string first, std::vector<std::string> a, std::vector<std::string> b, std::string last) {
        std::vector<std::string> f{std::move(first)};
        f.insert(f.end(), a.begin(), a.end());
        f.insert(f.end(), b.begin(), b.end());
        f.push_back(std::move(last));
        return join(f);
    };
    std::vector<std::string> corrected;
    for (int k = 0; k < 3; ++k) corrected.push_back(under(d.MI_Lab_MC[k][m], true, u2));
    const std::string mi = under(d.MI_DEvalue[m][2], false, u2);
    const std::string& e = c.eol;
    return "Metamerism Index (M" + std::to_string(m) + ", " + c.observer + " deg. Obs.)" + e +
           join({"Illum.", "Ref_L*", "Ref_a*", "Ref_b*", "Sam_L*", "Sam_a*", "Sam_b*", "DeltaE*(" + c.formula + ")"}) +
           e + line(s1, lab(0, u1), lab(2, u1), under(d.MI_DEvalue[m][0], false, u1)) + e +
           line(s2, lab(1, u2), lab(3, u2), under(d.MI_DEvalue[m][1], false, u2)) + e +
           line(s2 + "-corr.", lab(1, u2), corrected, mi) + e + join({"MI (CIE15-" + c.formula + "):", mi}) + e +
           join({"MI (HunterLab): ", under(d.MI_value[m], false, u1 || u2)});
}

}  // namespace

std::string illuminantLabel(const std::string& code) {
    return code == "A" || code == "B" || code == "C" || code == "E" ? "Illuminant-" + code : code;
}

std::string shortLabel(const std::string& label) {
    std::string out = label;
    if (const auto at = out.find("Illuminant"); at != std::string::npos) out.replace(at, 10, "Ill");
    return out;
}

std::string twoDecimals(double v, bool signedValue) { return Text::formatMask(v, signedValue ? "-#.00" : "#.00"); }

std::string hunterLabValue(const MiModel::Data& d, const Context& c) {
    return under(d.MI_value[c.condition], false, c.unloaded[0] || c.unloaded[1]);
}

std::string hunterLabValues(const MiModel::Data& d, const Context& c) {
    const bool na = c.unloaded[0] || c.unloaded[1];
    std::string out = "Metamerism Index (HunterLab, " + illuminantLabel(c.illuminant[0]) + " and " +
                      illuminantLabel(c.illuminant[1]) + ", " + c.observer + " deg. Obs.)" + c.eol + "Mx\tMI";
    for (int m = 0; m < 3; ++m) out += c.eol + "M" + std::to_string(m) + "\t" + under(d.MI_value[m], false, na);
    return out;
}

std::string allData(const MiModel::Data& d, const Context& c, bool allConditions) {
    if (!allConditions) return block(d, c, c.condition);
    std::string out;
    for (int m = 0; m < 3; ++m) out += (m ? c.eol + c.eol : "") + block(d, c, m);
    return out;
}

}  // namespace MiCopy
