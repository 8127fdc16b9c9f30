#include "tools/cri/cri_grading.h"

#include <cmath>

#include "platform/number_format.h"

namespace CRIGrading {

namespace {

std::string mask(double v, const char* m) { return Text::formatMask(v, m); }

// r < fail: Fail; r < marginal: Marginal; else Plain.
Look twoBands(double r, double fail, double marginal) {
    if (r < fail) return Look::Fail;
    if (r < marginal) return Look::Marginal;
    return Look::Plain;
}

// TM-30-20 fidelity: below 70 Fail, below 85 Middle, else good.
Look tm20Fidelity(double r, Look good = Look::Good) {
    if (r < 70) return Look::Fail;
    if (r < 85) return Look::Middle;
    return good;
}

Look tm20Gamut(double r, double failBelow) {
    if (r < failBelow) return Look::Fail;
    if (r < 100) return Look::Middle;
    return Look::Purple;
}

Look tm15Gamut(double r) {
    if (r < 88) return Look::Fail;
    if (r < 98 || r > 110) return Look::Marginal;
    return Look::Plain;
}

double skin(const GlobalVariables::TM30Ri& ri) { return rounded((ri[14] + ri[17]) / 2); }

Graded whole(double r, Look look, bool setsWeight = true) { return graded(mask(r, "-#"), look, setsWeight); }

}  // namespace

LookStyle style(Look look) {
    switch (look) {
    case Look::Plain: return {0x000000, false};
    case Look::Fail: return {0xFF0000, true};
    case Look::Marginal: return {0xE97000, true};
    case Look::Middle: return {0x0064FF, true};
    case Look::Good: return {0x00791E, true};
    case Look::GoodAfterChange: return {0x408000, true};
    case Look::Purple: return {0x8000FF, true};
    }
    return {0x000000, false};
}

Graded graded(std::string text, Look look, bool setsWeight) {
    const LookStyle s = style(look);
    Graded g{std::move(text), s.rgb, std::nullopt};
    if (setsWeight) g.bold = s.bold;
    return g;
}

double rounded(double v) { return std::round(v) + 0.0; }

Graded headerFixed(int index, const CRIProcessing::ProcessedRow& row) {
    switch (index) {
    case 0:
        if (row.TEST_CCT < 1000) return graded("OOR-", Look::Fail);
        if (row.TEST_CCT > 100000) return graded("OOR+", Look::Fail);
        return graded(mask(double(row.TEST_CCT), "#") + " K", Look::Plain);
    case 1: {
        const double r = rounded(row.CRI_Ri[14]);
        return whole(r, twoBands(r, 80, 90));
    }
    case 2: {
        const double r = rounded(row.CQS_Qi[15]);
        return whole(r, twoBands(r, 80, 90));
    }
    case 3: {
        const double r = rounded(row.CRI2012_Ri[17]);
        return whole(r, twoBands(r, 80, 90));
    }
    default: {
        const double r = rounded(row.TM3018.Ri[99]);
        return whole(r, tm20Fidelity(r));
    }
    }
}

std::optional<Graded> headerSelectable(int item, const CRIProcessing::ProcessedRow& p, SelectRule rule) {
    const auto below80 = [](double r) { return r < 80 ? Look::Fail : Look::Plain; };
    switch (item) {
    case 0:
        if (p.TEST_Duv == 1000) return graded("OOR", Look::Fail);
        return graded(mask(p.TEST_Duv, "-#.0000"), std::abs(p.TEST_Duv) > 0.0054 ? Look::Fail : Look::Plain);
    case 1: return graded(mask(p.TEST_Brightness, "#") + " lux", Look::Plain);
    case 2: return graded(mask(rounded(p.TEST_LER), "#") + " lm/W", Look::Plain);
    case 3: return graded(p.REF_CCTstring, Look::Plain);
    case 4: return graded(p.TM3015.REF_CCTstring, Look::Plain);
    case 5: return graded(p.TM3018.REF_CCTstring, Look::Plain);
    case 6: return whole(rounded(p.CRI_Ri[8]), below80(rounded(p.CRI_Ri[8])));
    case 7: return whole(rounded(p.CRI_R9R14), below80(rounded(p.CRI_R9R14)));
    case 8: return whole(rounded(p.CRI_R1R14), below80(rounded(p.CRI_R1R14)));
    case 9: return graded(mask(p.CQS_Qi[16], "-#"), twoBands(rounded(p.CQS_Qi[16]), 80, 90));
    case 10: return graded(mask(p.CQS_Qi[17], "-#"), below80(rounded(p.CQS_Qi[17])));
    case 11: {
        const double g = rounded(p.GAI);
        const Look look = g > 130 || g < 10 ? Look::Fail : g < 80 || g > 100 ? Look::Marginal : Look::Plain;
        return graded(mask(p.GAI, "-#"), look);
    }
    case 12: {
        const double g = rounded(p.GAI), m = rounded(p.GAI_Ra);
        const Look look = g > 130 || g < 10 ? Look::Fail : m < 80 || m > 100 ? Look::Marginal : Look::Plain;
        return graded(mask(p.GAI_Ra, "-#"), look);
    }
    case 13: return whole(rounded(p.MCRI_Rm), below80(rounded(p.MCRI_Rm)));
    case 14: return graded(mask(p.MCRI_Si[10], "-#.000"), p.MCRI_Si[10] < 0.7268 ? Look::Fail : Look::Plain);
    case 15: {
        const double r = rounded(p.TM3015.Ri[99]);
        return whole(r, twoBands(r, 68, 76));
    }
    case 16: {
        const double s = skin(p.TM3015.Ri);
        return whole(s, twoBands(s, 68, 76));
    }
    case 17: {
        const double r = rounded(p.TM3015.Ri[100]);
        return whole(r, tm15Gamut(r));
    }
    case 18: {
        const double s = skin(p.TM3018.Ri);
        return whole(s, tm20Fidelity(s, rule == SelectRule::Change ? Look::GoodAfterChange : Look::Good));
    }
    case 19: {
        const double r = rounded(p.TM3018.Ri[100]);
        return whole(r, tm20Gamut(r, rule == SelectRule::Change ? 88 : 89));
    }
    default: return std::nullopt;
    }
}

std::array<Graded, 4> criLabels(const CRIProcessing::ProcessedRow& p) {
    const double ra = rounded(p.CRI_Ri[14]), r9 = rounded(p.CRI_Ri[8]), r914 = rounded(p.CRI_R9R14),
                 r114 = rounded(p.CRI_R1R14);
    const auto below80 = [](double r) { return r < 80 ? Look::Fail : Look::Plain; };
    return {whole(ra, twoBands(ra, 80, 90), false), whole(r9, below80(r9)), whole(r914, below80(r914)),
            whole(r114, below80(r114))};
}

std::array<Graded, 3> cqsLabels(const CRIProcessing::ProcessedRow& p) {
    const double qa = rounded(p.CQS_Qi[15]), qf = rounded(p.CQS_Qi[16]), qg = rounded(p.CQS_Qi[17]);
    return {whole(qa, twoBands(qa, 80, 90), false), whole(qf, twoBands(qf, 80, 90)),
            whole(qg, qg < 80 ? Look::Fail : Look::Plain)};
}

Graded cri2012Label(const CRIProcessing::ProcessedRow& p) {
    const double r = rounded(p.CRI2012_Ri[17]);
    return whole(r, twoBands(r, 80, 90), false);
}

std::array<Graded, 4> tm30Labels(const CRIProcessing::ProcessedRow& p, int version) {
    const bool tm20 = version == 0;
    const CRIProcessing::TM30Results& tm = tm20 ? p.TM3018 : p.TM3015;
    const double rf = rounded(tm.Ri[99]), rfh1 = rounded(tm.ChromaBin[0][3][0]), rg = rounded(tm.Ri[100]),
                 h = rounded(tm.HCshift[1][0]);
    std::array<Graded, 4> out;
    if (tm20) {
        out[0] = whole(rf, tm20Fidelity(rf), false);
        out[1] = whole(rfh1, tm20Fidelity(rfh1));
        out[1].bold = true;
        out[2] = whole(rg, tm20Gamut(rg, 89));
        Look rcs;
        if (rg >= 100) {
            rcs = h >= 0 ? Look::Purple : h < -12 ? Look::Fail : Look::Middle;
        } else if (rg >= 89) {
            rcs = h >= -12 && h <= 15 ? Look::Middle : h < -12 ? Look::Fail : Look::Purple;
        } else {
            rcs = h < -12 ? Look::Fail : h < 0 ? Look::Middle : Look::Plain;
        }
        out[3] = whole(h, rcs);
    } else {
        out[0] = whole(rf, twoBands(rf, 68, 76), false);
        out[1] = whole(rfh1, twoBands(rfh1, 68, 76));
        out[2] = whole(rg, tm15Gamut(rg));
        const Look rcs = h < -12 || h > 18 ? Look::Fail : h < -1 || h > 9 ? Look::Marginal : Look::Plain;
        out[3] = whole(h, rcs);
    }
    out[3].text += "%";
    return out;
}

void TM3018_categorize(const CRIProcessing::TM30Results& tm, DesignIntent& cat) {
    cat = {"-", "-", "-"};
    const double rf = rounded(tm.Ri[99]), rg = rounded(tm.Ri[100]), rcs = rounded(tm.HCshift[1][0]),
                 rfh1 = rounded(tm.ChromaBin[0][3][0]);
    struct Preference {
        double rf, rg, lo, hi;
    };
    constexpr Preference pref[] = {{78, 95, -1, 15}, {75, 92, -7, 19}, {70, 89, -12, 23}};
    for (int i = 0; i < 3; ++i)
        if (rf >= pref[i].rf && rg >= pref[i].rg && rcs >= pref[i].lo && rcs <= pref[i].hi) {
            cat[0] = std::to_string(i + 1);
            break;
        }
    constexpr double vivid[][2] = {{118, 15}, {110, 6}, {100, 0}};
    for (int i = 0; i < 3; ++i)
        if (rg >= vivid[i][0] && rcs >= vivid[i][1]) {
            cat[1] = std::to_string(i + 1);
            break;
        }
    if (rf >= 95)
        cat[2] = "1";
    else if (rf >= 90 && rfh1 >= 90)
        cat[2] = "2";
    else if (rf >= 85 && rfh1 >= 85)
        cat[2] = "3";
}

std::string designIntentText(const DesignIntent& cat) {
    return "P" + cat[0] + " | " + "V" + cat[1] + " | " + "F" + cat[2];
}

}  // namespace CRIGrading
