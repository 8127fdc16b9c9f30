// The custom space as a text file: the definition the dialog shows (name,
// white point, primaries, tone curve) and its two 3 x 3 matrices, 51 lines
// of tab-separated fields, built as one text before any file is chosen.
#pragma once
#include <array>
#include <string>

#include "state/types.h"

namespace CustomSpace {

struct ExportFields {
    std::string spaceName, version, date, time;
    std::string whiteName, whiteDescription;
    std::array<std::string, 3> white;  // x, y, z as shown
    std::string primariesName;
    std::array<std::string, 9> primaries;  // R x y z, G x y z, B x y z as shown
    std::string gammaSetName;
    std::array<std::string, 4> gamma;  // offset, gamma, transition, slope as shown
    std::string simple, simpleInv;
    GlobalVariables::Mat3 xyzToRgb{}, rgbToXyz{};
};

// The file's text; sep is the locale's decimal separator of the numbers
// it formats (matrix cells, a negative slope written as zero).
std::string exportText(const ExportFields& f, char sep);

// A suggested file name: "/", "\" and control characters become "-", so
// the name cannot lead the save dialog into another folder.
std::string safeFileName(const std::string& name);

}  // namespace CustomSpace
