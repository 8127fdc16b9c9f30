#include "tools/mi/mi_import_choice.h"

#include <QString>

namespace MiImport {

void Choice::open(const std::array<bool, 3>& enabled, const std::array<bool, 3>& chosen) {
    for (int c = 0; c < 3; ++c) MxSelected[c] = MxSelected[c + 3] = enabled[c] || chosen[c];
    columnChecked.fill(-1);
}

unsigned Choice::cellColour(int row, int k) const {
    if (!MxSelected[k]) return kUnusable;
    if (columnChecked[k] == -1) return kFree;
    return columnChecked[k] == row ? kChecked : kTaken;
}

bool Choice::click(int row, int k) {
    if (k < 0 || k > 5 || !MxSelected[k]) return false;
    columnChecked[k] = columnChecked[k] == row ? -1 : row;
    return true;
}

bool Choice::anyChecked() const {
    for (int row : columnChecked)
        if (row != -1) return true;
    return false;
}

bool Choice::sideChosen(int side) const {
    for (int c = 0; c < 3; ++c)
        if (columnChecked[3 * side + c] != -1) return true;
    return false;
}

std::string rowName(const std::vector<std::string>& names, int r) {
    if (names.empty()) return "Spectrum-" + std::to_string(r + 1);
    return r < static_cast<int>(names.size()) ? names[r] : std::string();
}

std::string conditionText(const std::string& tag) { return tag.empty() ? "(none)" : tag; }

unsigned conditionColour(const std::string& tag) {
    const QString t = QString::fromStdString(tag).toUpper();
    return t == u"M0" || t == u"M1" || t == u"M2" ? kConditionKnown : kConditionOther;
}

void fillSide(MiModel::Data& d, int side, const Choice& choice, const Array2D<double>& spectra) {
    for (int c = 0; c < 3; ++c) {
        MiModel::Spectrum36& s = d.spectrum[side][c];
        s.fill(0.0);
        const int row = choice.columnChecked[3 * side + c];
        if (row == -1) continue;
        for (std::size_t w = 0; w < s.size(); ++w) s[w] = spectra.at(w, static_cast<std::size_t>(row));
    }
}

}  // namespace MiImport
