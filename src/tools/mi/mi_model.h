// The Metamerism Index data and its pure computations: the stored spectra of
// reference and sample under M0, M1 and M2, their colorimetry under the two
// chosen illuminants, the corrected sample (CIE 15 multiplicative
// correction), the colour differences (SMI), MI (CIE15), MI (HunterLab), the
// colour inconstancy indices with the patch colours, and the two ambient
// illuminant slots. No widget is involved: the window passes its settings in
// and shows the texts the model leaves, so everything here is tested and
// benchmarked alone.
//
// Indices: side 0 reference, 1 sample; condition 0 M0, 1 M1, 2 M2;
// illuminant n 0 the reference illuminant, 1 the test illuminant; column
// 2 x side + n; ambient slot 0 "Amb-1", 1 "Amb-2".
#pragma once
#include <array>
#include <functional>
#include <string>

namespace MiModel {

inline constexpr unsigned kRed = 0xFF0000;    // lamp: no data
inline constexpr unsigned kGreen = 0x00FF00;  // lamp: data held
inline constexpr unsigned kGrey = 0xDADADA;   // a patch without data
inline constexpr unsigned kBlack = 0x000000;

inline const std::string kReferenceRequired = "Reference required!";
// A value that depends on an ambient slot without a spectrum.
inline const std::string kNotAvailable = "N.A.";

using Spectrum36 = std::array<double, 36>;
template <std::size_t A, std::size_t B, std::size_t C>
using Array3 = std::array<std::array<std::array<double, C>, B>, A>;

// The window's selections as the computations read them.
struct Settings {
    std::array<std::string, 2> illuminant{"A", "D50"};  // MI_illuminSel 0 and 1
    std::string ciiReference = "D65";                    // MI_illuminCII
    int observer = 10;                                   // 2 or 10
    int formulaRow = 1;                                  // MI_DeltaSel row, -1 none
    bool conditionsEnabled = true;                       // MeasCondButton 0 enabled
    int selectedCondition = 2;                           // -1 none selected

    bool processed(int c) const { return conditionsEnabled || selectedCondition == c; }
    bool shown(int c) const { return selectedCondition == c; }
};

// How a patch of XYZvector (D50) looks on the display: its colour, the gamut
// mark and the mark's colour. The window supplies it from its display colour.
struct PatchLook {
    unsigned colour = 0x808080;
    std::string mark;
    unsigned markColour = 0x808080;
};
using PatchConverter = std::function<PatchLook()>;

struct Data {
    // MI_spectrumMx(w, c, s) as spectrum[s][c][w].
    std::array<std::array<Spectrum36, 3>, 2> spectrum{};
    Array3<3, 3, 4> MI_XYZ{};  // (component, condition, column)
    Array3<3, 3, 4> MI_Lab{};
    std::array<std::array<double, 3>, 3> MI_XYZ_MC{};  // (component, condition)
    std::array<std::array<double, 3>, 3> MI_Lab_MC{};
    std::array<std::array<double, 3>, 3> MI_DEvalue{};  // (condition, 0/1 SMI, 2 MI (CIE15))
    std::array<double, 3> MI_value{};                   // MI (HunterLab) by condition
    std::array<std::array<double, 4>, 3> MI_CIIvalue{};  // (condition, column)

    // The texts of the result fields.
    std::array<std::string, 5> MI_data{};
    std::array<std::string, 3> MI_dataSMI{};
    std::string MI_dataMI;
    std::array<std::string, 4> MI_CIIText{"CII:", "CII:", "CII:", "CII:"};
    std::array<unsigned, 4> PatchColor{kGrey, kGrey, kGrey, kGrey};
    std::array<std::string, 4> MI_PatchText{};
    std::array<unsigned, 4> PatchTextColor{kBlack, kBlack, kBlack, kBlack};
    std::string note = "Color Inconstancy Index. Recommended ref. illum.: D65.";  // MI_GenText 13
    unsigned noteColour = kBlack;

    // Lamps: the presence state of each side and ambient slot.
    std::array<unsigned, 2> status{kRed, kRed};         // MI_status
    std::array<unsigned, 2> ambientStatus{kRed, kRed};  // AMBIENTstatus

    // Ambient slots.
    std::array<double, 2> AmbientPhotometric{};
    std::array<long long, 2> AmbientCCT{};
    std::array<long long, 2> AmbientCRI{};
    std::array<std::string, 2> AmbientCRIref{};
    std::array<bool, 2> AmbientFromInstrument{};
    std::array<std::string, 2> ambientSummary{};  // MI_GenText 0 and 1

    std::array<std::string, 2> MI_AmbInstrument{}, MI_AmbInstrument_SN{};
    std::array<std::string, 2> MI_AmbInstrumentDevice{};  // its internal identity

    // Origin of each side's data.
    std::array<std::string, 2> MI_Instrument{}, MI_Instrument_SN{}, MI_InputFileName{};

    // Whether side holds a spectrum under condition c (a band that is finite
    // and not zero): a condition it holds none for shows no figures.
    bool holds(int side, int c) const;
    // Whether side holds data: a spectrum under any condition.
    bool hasData(int side) const { return holds(side, 0) || holds(side, 1) || holds(side, 2); }
    bool eitherHasData() const { return hasData(0) || hasData(1); }
    // An "Amb-n" code whose lamp is red; every other code is usable.
    bool unloadedAmbient(const std::string& code) const;
    bool operator==(const Data&) const = default;
};

// Whether a side whose lamp is not red holds a spectrum under condition c
// (a band that is finite and not zero): the conditions that the measurement
// file and the report keep, whatever the compared illuminants give.
bool conditionHeld(const std::array<bool, 2>& present, const std::array<std::array<Spectrum36, 3>, 2>& spectrum,
                   int c);

// The seven formula names of the formula menu, in its order.
const std::array<const char*, 7>& formulaNames();
// The 14 illuminant codes of the illuminant menus, in their order.
const std::array<const char*, 14>& illuminantCodes();

// Recomputes side from its spectra under the settings (XYZ, L*a*b*, texts,
// the corrected sample), then CII of the side, the differences and MI.
void MI_input(Data& d, int side, const Settings& s, const PatchConverter& look);
// The colour differences under both illuminants and MI (CIE15), by the
// formula row, weighted by RefSampleMode alone.
void MI_deltaE(Data& d, const Settings& s);
// MI (HunterLab): the additive correction with the CIE 1976 distance.
void MI_MIcompute(Data& d, const Settings& s);
// CII of side, its labels, patches and marks, and the note line.
void MI_CIIcompute(Data& d, int side, const Settings& s, const PatchConverter& look);
// The difference of DLxx rows 0 and 1 by formula row (0 for another row).
double MI_deltaE_COMP(int formulaRow);

// Stores the light of spectrumVector as ambient slot (its spectrum, whites,
// normalising constants, illuminance, CCT, CRI and summary); false, with
// nothing changed, below 5 lux.
bool MI_AMBIENTcompute(Data& d, int slot);

// Clears side: its spectra, its columns, the corrected sample, its texts,
// its origin and its lamp; then CII, differences and MI again.
void clearSide(Data& d, int side, const Settings& s, const PatchConverter& look);

// The cross colour of the patch canvas under condition c: the mean Y of the
// four patches (75.3 for a patch without text); white below 18.4, else black.
unsigned crossColour(const Data& d, int c);

// The selections packed in ST_GUI_MI: observer (0 "2 deg.", 1 "10 deg."),
// formula row and the two illuminant rows. A missing or non-numeric field
// reads 0; a number outside its control's rows takes its digit of "110003".
struct SavedSelections {
    int observer = 1, formula = 1, illuminant0 = 0, illuminant1 = 3;
};
SavedSelections readSavedSelections(const std::string& packed);
std::string packSelections(const SavedSelections& s);

// The ambient-not-loaded warning for slot (0 "Amb-1", 1 "Amb-2"): its two
// lines by the connected instrument and whether the slot's measure button
// is enabled.
std::string ambientWarning(int slot, const std::string& instrumentName, bool measureEnabled);
bool isNoAmbient(const std::string& instrumentName);

// The three summary lines of an ambient slot.
std::string ambientSummary(double lux, long long cct, long long cri, const std::string& criReference);

}  // namespace MiModel
