#include "tools/cri/cri_export_tm30.h"

#include "platform/number_format.h"
#include "tools/cri/cri_export_text.h"

namespace CRIExport {

namespace {

bool on(const OneFileFields& f, int flag) { return f.field[static_cast<std::size_t>(flag)]; }

bool present(const OneFileFields& f, TM30Edition e, int table) {
    switch (table) {
        case 0: return on(f, kRf) || on(f, kRg) || on(f, kSkin) || on(f, kCes) || (e == TM30Edition::TM20 && on(f, kLevels));
        case 1: return on(f, kDeltaE);
        case 2: return on(f, kRfh) || on(f, kRcsh) || on(f, kRhsh);
        case 3: return on(f, kRfh);
        case 4: return on(f, kRcsh);
        default: return on(f, kRhsh);
    }
}

void numbered(std::string& s, const char* before, int count, const char* after = "") {
    for (int n = 1; n <= count; ++n) s += std::string("\t") + before + std::to_string(n) + after;
}

}  // namespace

const CRIProcessing::TM30Results& tm30Results(const CRIProcessing::ProcessedRow& row, TM30Edition e) {
    return e == TM30Edition::TM15 ? row.TM3015 : row.TM3018;
}

double skinFidelity(const CRIProcessing::TM30Results& r) { return (r.Ri[14] + r.Ri[17]) / 2; }

bool tm30Group(const OneFileFields& f, int version, TM30Edition e) {
    if (!f.tm30) return false;
    return e == TM30Edition::TM15 ? (version == 1 || version == 2) : (version == 0 || version == 2);
}

std::string tm30Title(const OneFileFields& f, TM30Edition e) {
    return f.prefix + (e == TM30Edition::TM15 ? "TM-30-15 DATA" : "TM-30-20 DATA");
}

std::array<std::string, 6> tm30Headers(const OneFileFields& f, TM30Edition e) {
    std::array<std::string, 6> h;
    for (int t = 0; t < 6; ++t) {
        if (!present(f, e, t)) continue;
        std::string s = f.prefix + "ID\tName";
        switch (t) {
            case 0:
                if (on(f, kRf)) s += "\tRf";
                if (on(f, kRg)) s += "\tRg";
                if (on(f, kSkin)) s += "\tRf_skin";
                if (e == TM30Edition::TM20 && on(f, kLevels)) s += "\tCR_P\tCR_V\tCR_F";
                if (on(f, kCes)) numbered(s, "Rf_ces", 99);
                break;
            case 1: numbered(s, "dE_", 99); break;
            case 2: numbered(s, "Bin", 16, "_Qty"); break;
            case 3: numbered(s, "Rf_h", 16); break;
            case 4: numbered(s, "Rcs_h", 16); break;
            default: numbered(s, "Rhs_h", 16); break;
        }
        h[static_cast<std::size_t>(t)] = s;
    }
    return h;
}

std::array<std::string, 6> tm30Lines(const OneFileFields& f, TM30Edition e, int id, const std::string& name,
                                     const CRIProcessing::TM30Results& r, const CRIGrading::DesignIntent& levels,
                                     char decimal) {
    const auto n = [&](double v, const char* mask) { return "\t" + Text::formatMask(v, mask, decimal); };
    std::array<std::string, 6> lines;
    const std::string start = f.prefix + std::to_string(id) + "\t" + fieldName(name, f.cgats);
    for (int t = 0; t < 6; ++t) {
        if (!present(f, e, t)) continue;
        std::string s = start;
        switch (t) {
            case 0:
                if (on(f, kRf)) s += n(r.Ri[99], "-#.0");
                if (on(f, kRg)) s += n(r.Ri[100], "-#.0");
                if (on(f, kSkin)) s += n(skinFidelity(r), "-#.0");
                if (e == TM30Edition::TM20 && on(f, kLevels))
                    s += "\tP" + levels[0] + "\tV" + levels[1] + "\tF" + levels[2];
                if (on(f, kCes))
                    for (int i = 0; i < 99; ++i) s += n(r.Ri[static_cast<std::size_t>(i)], "-#.0");
                break;
            case 1:
                for (int i = 0; i < 99; ++i) s += n(r.DeltaE[static_cast<std::size_t>(i)], "-#.0");
                break;
            case 2:
                for (std::size_t j = 0; j < 16; ++j) s += n(r.ChromaBin[0][2][j], "-#");
                break;
            case 3:
                for (std::size_t j = 0; j < 16; ++j) s += n(r.ChromaBin[0][3][j], "-#");
                break;
            case 4:
                for (std::size_t j = 0; j < 16; ++j) s += n(r.HCshift[1][j], "-#.0");
                break;
            default:
                for (std::size_t j = 0; j < 16; ++j) s += n(r.HCshift[0][j], "-#.00");
                break;
        }
        lines[static_cast<std::size_t>(t)] = s;
    }
    return lines;
}

}  // namespace CRIExport
