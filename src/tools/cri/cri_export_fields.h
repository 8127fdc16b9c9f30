// What a CRI one-file export writes, decided once from the export
// preferences: one flag per field token (a token counts when it occurs in
// its family's field string, case ignored; the trailing blanks of "GAI  "
// and "Rf " keep them from matching inside other captions), one flag per
// family, the written wavelengths, and the file variant with its line
// prefix. Qt-free, so the texts built from it are tested without a window.
#pragma once
#include <array>
#include <string>

namespace CRIExport {

// The export preferences as the options dialog left them.
struct ExportPrefs {
    std::string testSource, cri, cqs, cri2012, gai, mcri, tm30;  // field strings
    std::string bandwidth, range, fileType;
    bool resampleBW = false;  // the CRI window's choice for 10 nm
    static ExportPrefs fromGlobals(bool resampleBW);
};

// The written part of the 71-value 5 nm spectra.
struct Spectral {
    int firstNm = 380, lastNm = 730, firstIndex = 0, lastIndex = 70, step = 1;
    int count() const { return (lastIndex - firstIndex) / step + 1; }
};

// Field flag indexes: the family's base plus the token's place in its list.
enum FieldBase { kTestSourceBase = 0, kCRIBase = 10, kCQSBase = 20, kCRI2012Base = 30, kGAIBase = 40, kMCRIBase = 50,
                 kTM30Base = 60 };

struct OneFileFields {
    std::array<bool, 70> field{};
    bool testSource = false, reference = false, cie13 = false, cqs = false, cri2012 = false, gai = false, mcri = false,
         tm30 = false;
    Spectral spectral;
    bool tenNm = false;       // the bandwidth is "10 nm"
    bool smooth10nm = false;  // 10 nm values from a triangular smoothing of a copy
    bool cgats = true;
    std::string prefix;  // "# " and a tab in the CGATS variant, empty in the tab-text one

    static OneFileFields from(const ExportPrefs& prefs);
};

// Whether token occurs in text, case ignored.
bool containsToken(const std::string& text, const std::string& token);
// Equality with case ignored (the preference comparisons).
bool sameText(const std::string& a, const std::string& b);

}  // namespace CRIExport
