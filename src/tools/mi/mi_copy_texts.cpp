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

// Both sides hold a spectrum under condition m: a difference has a value.
bool both(const MiModel::Data& d, int m) { return d.holds(0, m) && d.holds(1, m); }

std::string block(const MiModel::Data& d, const Context& c, int m) {
    const std::string s1 = shortLabel(illuminantLabel(c.illuminant[0]));
    const std::string s2 = shortLabel(illuminantLabel(c.illuminant[1]));
    // A value that needs a side without a spectrum under m has none either.
    const bool pair = both(d, m);
    const bool u1 = c.unloaded[0] || !pair, u2 = c.unloaded[1] || !pair;
    auto lab = [&](int slot, bool unloaded) {
        std::vector<std::string> out;
        const bool missing = !d.holds(slot / 2, m);
        for (int k = 0; k < 3; ++k) out.push_back(under(d.MI_Lab[k][m][slot], true, unloaded || missing));
        return out;
    };
    auto line = [](std::string first, std::vector<std::string> a, std::vector<std::string> b, std::string last) {
        std::vector<std::string> f{std::move(first)};
        f.insert(f.end(), a.begin(), a.end());
        f.insert(f.end(), b.begin(), b.end());
        f.push_back(std::move(last));
        return join(f);
    };
    // The corrected sample takes its correction under illuminant 1.
    std::vector<std::string> corrected;
    for (int k = 0; k < 3; ++k) corrected.push_back(under(d.MI_Lab_MC[k][m], true, u1 || u2));
    const std::string mi = under(d.MI_DEvalue[m][2], false, u1 || u2);
    const std::string& e = c.eol;
    return "Metamerism Index (M" + std::to_string(m) + ", " + c.observer + " deg. Obs.)" + e +
           join({"Illum.", "Ref_L*", "Ref_a*", "Ref_b*", "Sam_L*", "Sam_a*", "Sam_b*", "DeltaE*(" + c.formula + ")"}) +
           e + line(s1, lab(0, c.unloaded[0]), lab(2, c.unloaded[0]), under(d.MI_DEvalue[m][0], false, u1)) + e +
           line(s2, lab(1, c.unloaded[1]), lab(3, c.unloaded[1]), under(d.MI_DEvalue[m][1], false, u2)) + e +
           line(s2 + "-corr.", lab(1, c.unloaded[1]), corrected, mi) + e + join({"MI (CIE15-" + c.formula + "):", mi}) + e +
           join({"MI (HunterLab): ", under(d.MI_value[m], false, u1 || u2)});
}

// Three blocks (M0, M1, M2) separated by an empty line, or the one of c.condition.
template <class Block>
std::string blocks(const Context& c, bool allConditions, Block block) {
    if (!allConditions) return block(c.condition);
    std::string out;
    for (int m = 0; m < 3; ++m) out += (m ? c.eol + c.eol : "") + block(m);
    return out;
}

// Whether the values of a DeltaE*/SMI area depend on an unloaded ambient.
bool smiUnloaded(const Context& c, int area) {
    return area == 0 ? c.unloaded[0] : area == 1 ? c.unloaded[1] : c.unloaded[0] || c.unloaded[1];
}

bool ciiUnloaded(const Context& c, int label) { return c.unloaded[label % 2] || c.ciiReferenceUnloaded; }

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
    for (int m = 0; m < 3; ++m)
        out += c.eol + "M" + std::to_string(m) + "\t" + under(d.MI_value[m], false, na || !both(d, m));
    return out;
}

std::string allData(const MiModel::Data& d, const Context& c, bool allConditions) {
    return blocks(c, allConditions, [&](int m) { return block(d, c, m); });
}

std::string smiValue(const MiModel::Data& d, const Context& c, int area) {
    return under(d.MI_DEvalue[c.condition][area], false, smiUnloaded(c, area));
}

std::string smiValues(const MiModel::Data& d, const Context& c, int area) {
    const std::string l1 = illuminantLabel(c.illuminant[0]), l2 = illuminantLabel(c.illuminant[1]);
    const std::string obs = c.observer + " deg. Obs.";
    std::string out = area == 0   ? "DeltaE*/SMI (" + l1 + ", " + obs + ", " + c.formula + ")"
                      : area == 1 ? "DeltaE*/SMI (" + l2 + ", " + obs + ")"
                                  : "Metamerism Index (CIE15, " + l1 + " and " + l2 + "-corr., " + obs + ")";
    out += c.eol + (area == 2 ? "Mx\tMI" : "Mx\tDeltaE*");
    for (int m = 0; m < 3; ++m)
        out += c.eol + "M" + std::to_string(m) + "\t" +
               under(d.MI_DEvalue[m][area], false, smiUnloaded(c, area) || !both(d, m));
    return out;
}

std::string smiData(const MiModel::Data& d, const Context& c, int area, bool allConditions) {
    const bool na = smiUnloaded(c, area);
    return blocks(c, allConditions, [&](int m) {
        // Under m a side without a spectrum has no L*a*b*, and the pair no difference.
        auto lab = [&](const char* caption, bool held, auto value) {
            std::vector<std::string> f{caption};
            for (int k = 0; k < 3; ++k) f.push_back(under(value(k), true, na || !held));
            return join(f);
        };
        const bool pair = both(d, m);
        const std::string& e = c.eol;
        if (area == 2)
            return "DeltaE*/SMI/MI (M" + std::to_string(m) + ", " + illuminantLabel(c.illuminant[1]) + "-corr., " +
                   c.observer + " deg. Obs.)" + e + "Patch\tL*\ta*\tb*" + e +
                   lab("Ref.", d.holds(0, m), [&](int k) { return d.MI_Lab[k][m][1]; }) + e +
                   lab("Sample", pair, [&](int k) { return d.MI_Lab_MC[k][m]; }) + e + "DeltaE*(" + c.formula +
                   "): \t" + under(d.MI_DEvalue[m][2], false, na || !pair);
        return "DeltaE*/SMI (M" + std::to_string(m) + ", " + illuminantLabel(c.illuminant[area]) + ", " + c.observer +
               " deg. Obs.)" + e + "Patch\tL*\ta*\tb*" + e +
               lab("Ref.", d.holds(0, m), [&](int k) { return d.MI_Lab[k][m][area]; }) + e +
               lab("Sample", d.holds(1, m), [&](int k) { return d.MI_Lab[k][m][area + 2]; }) + e + "DeltaE*(" +
               c.formula + "): \t" + under(d.MI_DEvalue[m][area], false, na || !pair);
    });
}

std::vector<std::string> smiCaptions(const Context& c, int area, bool allConditions) {
    const std::string all = " for M0, M1, and M2";
    const std::string l = area == 2 ? captionLabel(c.illuminant[1]) + "-corr." : captionLabel(c.illuminant[area]);
    std::vector<std::string> out;
    if (area == 2) {
        out.push_back("Copy MI (CIE15) value");
        if (allConditions) out.push_back("Copy MI (CIE15) values" + all);
    } else {
        out.push_back("Copy DeltaE*/SMI value (" + l + ")");
        if (allConditions) out.push_back("Copy DeltaE*/SMI values (" + l + ")" + all);
    }
    out.push_back("-");
    out.push_back("Copy DeltaE*/SMI data (" + l + ")");
    if (allConditions) out.push_back("Copy DeltaE*/SMI data (" + l + ")" + all);
    out.push_back("Copy All Metamerism Index data");
    if (allConditions) out.push_back("Copy All Metamerism Index data" + all);
    return out;
}

std::vector<std::string> dataCaptions(const Context& c, int area, bool allConditions, bool oppositeSideHasData) {
    const std::string all = " for M0, M1, and M2";
    const std::string n = captionLabel(c.illuminant[area == 4 ? 1 : area % 2]) + (area == 4 ? "-corr." : "");
    const std::string side = area < 2 ? "Reference" : "Sample";
    std::vector<std::string> out{"Copy " + side + " data (" + n + ")"};
    if (allConditions)  // area 0's own word order
        out.push_back(area == 0 ? "Copy Reference data for (" + n + ") M0, M1, and M2"
                                : "Copy " + side + " data (" + n + ")" + all);
    if (!oppositeSideHasData) return out;
    out.push_back("-");
    out.push_back("Copy DeltaE*/SMI data (" + n + ")");
    if (allConditions) out.push_back("Copy DeltaE*/SMI data (" + n + ")" + all);
    out.push_back("Copy All Metamerism Index data");
    if (allConditions) out.push_back("Copy All Metamerism Index data" + all);
    return out;
}

std::string sideData(const MiModel::Data& d, const Context& c, int area, bool allConditions) {
    const int illuminant = area == 4 ? 1 : area % 2;
    const bool na = area == 4 ? c.unloaded[0] || c.unloaded[1] : c.unloaded[illuminant];
    auto value = [&](int k, int m) {
        const bool held = area == 4 ? both(d, m) : d.holds(area / 2, m);
        return under(area == 4 ? d.MI_Lab_MC[k][m] : d.MI_Lab[k][m][area], true, na || !held);
    };
    auto row = [&](int m) { return join({value(0, m), value(1, m), value(2, m)}); };
    if (!allConditions) return row(c.condition);
    std::string out = std::string(area < 2 ? "Reference" : "Sample") + " data (" +
                      illuminantLabel(c.illuminant[illuminant]) + (area == 4 ? "-corr., " : ", ") + c.observer +
                      " deg. Obs.)" + c.eol + "Mx\tL*\ta*\tb*";
    for (int m = 0; m < 3; ++m) out += c.eol + "M" + std::to_string(m) + "\t" + row(m);
    return out;
}

std::string ciiValue(const MiModel::Data& d, const Context& c, int label) {
    return under(d.MI_CIIvalue[c.condition][label], false, ciiUnloaded(c, label));
}

std::string ciiValues(const MiModel::Data& d, const Context& c, int label) {
    std::string out = std::string("Color Inconstancy Index (") + (label < 2 ? "Reference, " : "Sample, ") +
                      illuminantLabel(c.illuminant[label % 2]) + " vs " + illuminantLabel(c.ciiReference) + ", " +
                      c.observer + " deg. Obs.)" + c.eol + "Mx\tCII";
    for (int m = 0; m < 3; ++m)
        out += c.eol + "M" + std::to_string(m) + "\t" +
               under(d.MI_CIIvalue[m][label], false, ciiUnloaded(c, label) || !d.holds(label / 2, m));
    return out;
}

std::vector<std::string> ciiCaptions(const Context& c, int label, bool allConditions) {
    const std::string tail = std::string(label < 2 ? "(Reference; " : "(Sample; ") +
                             captionLabel(c.illuminant[label % 2]) + " vs " + captionLabel(c.ciiReference) + ")";
    std::vector<std::string> out{"Copy CII value " + tail};
    if (allConditions) out.push_back("Copy CII values for M0, M1, and M2 " + tail);
    return out;
}

}  // namespace MiCopy
