// The RereRadod data and its pure computations: per side the three spectra
// (M0, M1, M2), the four L*a*b* rows (M0 under A, M1 under D50, M2 under A
// and under D50), the fluorescence indices FI of each side, the fluorescence
// metamerism indices FMI of the pair, the mark colour of the patch canvas and
// the copy menus and copy texts. No widget is involved, so it is tested and
// benchmarked alone.
//
// Indices: side 0 reference, 1 sample; condition 0 M0, 1 M1, 2 M2; spectrum
// row 3 x side + condition; colour row 4 x side + k (k 0 M0/A, 1 M1/D50,
// 2 M2/A, 3 M2/D50); FI index 2 x side + j (j 0 A, 1 D50); FMI 0 (M0, A), 1 (M1, D50).
#pragma once
#include <array>
#include <string>
#include <vector>

namespace FcModel {

inline constexpr unsigned kGrey = 0xDADADA;  // a patch without a result
inline constexpr unsigned kRed = 0xFF0000;   // status: no measurement
inline constexpr unsigned kGreen = 0x00FF00;  // status: measured

struct Data {
    std::array<std::array<double, 36>, 6> spectrum{};
    std::array<std::array<double, 3>, 8> XYZ{};
    std::array<std::array<double, 3>, 8> Lab{};
    std::array<std::string, 8> text{};     // the L*a*b* texts of the data areas
    std::array<double, 4> FIvalue{};
    std::array<std::string, 4> FItext{"FI:", "FI:", "FI:", "FI:"};
    std::array<double, 2> FMIvalue{};
    std::array<std::string, 2> FMItext{};
    std::array<bool, 2> measured{};        // the status oval is not red
    std::array<unsigned, 8> patchColor{kGrey, kGrey, kGrey, kGrey, kGrey, kGrey, kGrey, kGrey};
    std::array<std::string, 8> patchMark{};
    std::array<unsigned, 8> patchMarkColor{kGrey, kGrey, kGrey, kGrey, kGrey, kGrey, kGrey, kGrey};

    // The first-data test of FI, FMI and the Option-key clear: the side's M0 text.
    bool hasText(int side) const { return !text[4 * side].empty(); }
    bool operator==(const Data&) const = default;
};

// The seven FI formulas in the order of the formula menu.
const std::array<const char*, 7>& formulas();
// The row shown for a stored formula name: its row, else "CIEDE2000" (6).
int formulaRowFor(const std::string& name);

// Spectrum row and illuminant ("A" or "D50") of colour row k of a side.
int spectrumRowOf(int side, int k);
const char* illuminantOf(int k);

// Computes colour row 4 x side + k from its spectrum under the observer
// (2 or 10): XYZ, L*a*b* and the text. Leaves XYZvector holding the row's
// XYZ for the patch colour.
void computeRow(Data& d, int side, int k, int observer);

// The colour difference of formula row `formula` between DLxx row 0 and row 1.
double colourDifference(int formula);

// FI of every side whose M0 text is filled; false (nothing more computed)
// when the formula row is not 0-6.
bool computeFI(Data& d, int formula);
// FMI of the pair; both texts empty while either side's M0 text is empty.
void computeFMI(Data& d);

// Empties a side's four rows, patches and FI labels and marks it unmeasured;
// its spectra stay. FI and FMI are to be recomputed by the caller.
void clearSide(Data& d, int side);

// A number written with "#.00" and the system's decimal mark.
std::string index2(double value);
// A number with the mask and the system's decimal mark.
std::string formatted(double value, const char* mask);

// Colour of the boundary marks: the mean Y of the eight rows, 75.3 for an
// empty row; white below 18.4, else black.
unsigned markColour(const Data& d);
// Patch colour and mark of row `row` from the display conversion: RGBprime
// (255 x R', G', B') rounded and clamped to 0-255 per channel. Without a
// display transform the patch is neutral grey 808080 without a mark.
void setPatch(Data& d, int row, bool transformed, const std::array<double, 3>& rgbPrime, bool outOfGamut,
              double adaptedY);
// The mark of a patch: " ! " out of gamut (white below an adapted Y of 18.4,
// black from there up), else no text in the patch's own colour.
void patchMarkOf(bool outOfGamut, double adaptedY, unsigned patchColour, std::string& mark, unsigned& colour);

// ---- Copy menus and texts ----
inline const std::string kNoData = "(no data to copy)";
inline const std::string kCopyFIvalue = "Copy FI value";
inline const std::string kCopyFMIvalue = "Copy FMI value";
inline const std::string kCopyAll = "Copy All Fluorescence Analysis data";

// Entries of the contextual menu of data area i, "-" a separator.
std::vector<std::string> dataMenu(int area, const std::array<bool, 2>& measured);
// Entries of FI label i and of FMI area i.
std::vector<std::string> fiMenu(int label, const std::array<bool, 2>& measured);
std::vector<std::string> fmiMenu(int index, const std::array<bool, 2>& measured);

// The text of a copy entry ("" for a caption that is none of the seventeen),
// cells separated by Tabs, lines by eol, no line end after the last.
std::string copyText(const Data& d, const std::string& caption, const std::string& observer,
                     const std::string& formula, const std::string& eol);
std::string fiBlock(const Data& d, int side, int j, const std::string& observer, const std::string& formula,
                    const std::string& eol);
std::string fmiBlock(const Data& d, int c, const std::string& observer, const std::string& formula,
                     const std::string& eol);

}  // namespace FcModel
