#include "tools/cri/cri_export_fields.h"

#include <algorithm>
#include <vector>

#include "colour/codes.h"
#include "state/GlobalVariables.h"

namespace CRIExport {

namespace {

// ASCII folding: the stored choices are ASCII, and a Turkish LC_CTYPE must
// not make "GAI" differ from "gai".
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), Colour::foldCase);
    return s;
}

struct Family {
    const std::string ExportPrefs::*pref;
    int base;
    std::vector<std::string> tokens;
    bool OneFileFields::*flag;
};

}  // namespace

bool containsToken(const std::string& text, const std::string& token) {
    return lower(text).find(lower(token)) != std::string::npos;
}

bool sameText(const std::string& a, const std::string& b) { return Colour::sameCode(a, b); }

ExportPrefs ExportPrefs::fromGlobals(bool resampleBW) {
    using namespace GlobalVariables;
    return {PrefCRI_TestSourceFields, PrefCRI_CRIfields,     PrefCRI_CQSfields,      PrefCRI_CRI2012fields,
            PrefCRI_GAIfields,        PrefCRI_MCRIfields,    PrefCRI_TM3015fields,   PrefExport_Bandwitdh,
            PrefExport_SpectrRange,   PrefExport_FileType,   resampleBW};
}

OneFileFields OneFileFields::from(const ExportPrefs& prefs) {
    OneFileFields f;
    static const std::vector<std::string> testTokens{"Spectrum", "CCT/XYZ", "Duv", "Brightness", "LER"};
    for (std::size_t i = 0; i < testTokens.size(); ++i)
        if (containsToken(prefs.testSource, testTokens[i])) {
            f.field[i] = true;
            f.testSource = true;
        }
    if (containsToken(prefs.testSource, "Ref. data")) {
        f.field[5] = true;
        f.reference = true;
    }
    static const std::vector<Family> families{
        {&ExportPrefs::cri, kCRIBase, {"Ra", "Ri", "R9", "R(9-14)", "R(1-14)", "L*a*b*", "DeltaE*ab"}, &OneFileFields::cie13},
        {&ExportPrefs::cqs, kCQSBase, {"Qa", "Qi", "Qf", "Qg", "L*a*b*", "DeltaE*ab"}, &OneFileFields::cqs},
        {&ExportPrefs::cri2012, kCRI2012Base, {"Ra 2012", "Ri 2012", "J'a'b'", "DeltaE'"}, &OneFileFields::cri2012},
        {&ExportPrefs::gai, kGAIBase, {"GAI  ", "GAI and Ra"}, &OneFileFields::gai},
        {&ExportPrefs::mcri, kMCRIBase, {"Rm", "Sa", "Si"}, &OneFileFields::mcri},
        {&ExportPrefs::tm30, kTM30Base,
         {"Rf ", "Rg", "Rf,skin", "Rf,ces", "DeltaE'", "Rf,h", "Rcs,h", "Rhs,h", "P | V | F"}, &OneFileFields::tm30}};
    for (const Family& family : families)
        for (std::size_t i = 0; i < family.tokens.size(); ++i)
            if (containsToken(prefs.*family.pref, family.tokens[i])) {
                f.field[static_cast<std::size_t>(family.base) + i] = true;
                f.*family.flag = true;
            }
    // All of R1-R14 are written with "Ri": R9 is not written twice.
    if (f.field[kCRIBase + 1]) f.field[kCRIBase + 2] = false;
    f.spectral.step = sameText(prefs.bandwidth, "5 nm") ? 1 : 2;
    f.tenNm = sameText(prefs.bandwidth, "10 nm");
    f.smooth10nm = f.tenNm && prefs.resampleBW;
    if (!sameText(prefs.range, "380 - 730 nm")) {
        f.spectral.firstNm = 400;
        f.spectral.lastNm = 700;
        f.spectral.firstIndex = 4;
        f.spectral.lastIndex = 64;
    }
    f.cgats = sameText(prefs.fileType, "CGATS");
    f.prefix = f.cgats ? "# \t" : "";
    return f;
}

}  // namespace CRIExport
