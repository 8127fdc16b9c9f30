// The CRI tool's processing of one lamp spectrum: illuminance, CCT and Duv,
// CIE 13.3, CQS, gamut area index, CRI2012, MCRI and both TM-30 editions
// with their colour-vector data, computed in one fixed order over the colour
// library into one result struct (the processed row). No Qt: the window
// keeps a copy of the last accepted row.
//
// Two-plane arrays: plane 0 the reference illuminant, plane 1 the lamp.
#pragma once
#include <array>
#include <span>
#include <string>
#include <vector>

#include "colour/rendering/cie13_cri.h"
#include "colour/rendering/cqs.h"
#include "colour/rendering/cri2012.h"
#include "colour/tm30/tm30.h"
#include "state/types.h"

namespace CRIProcessing {

using GlobalVariables::Integer;
using Spectrum5nm = std::array<double, 71>;  // 380, 385 ... 730 nm

// 100 / Σȳ of the equal-energy white with the 2° observer: the factor by
// which the colorimetry under "E" scales Σ S ȳ.
inline constexpr double kEqualEnergyScale = 4.6794195199;
// 683 lm/W × 5 nm / 1000: spectra are spectral irradiance in mW·m⁻²·nm⁻¹.
inline constexpr double kLuxFactor = 3.415;

// Colour-vector data of one TM-30 edition.
// CVG[0 reference, 1 test][0 a', 1 b'][bin]; the reference circle has radius 100.
using CVGPoints = std::array<std::array<std::array<double, 16>, 2>, 2>;
// HCshift[0][bin]: local hue shift in radians; HCshift[1][bin]: local chroma shift in percent.
using HueChromaShift = std::array<std::array<double, 16>, 2>;

struct TM30Results {
    std::string REF_CCTstring;      // name of the TM-30 reference
    Spectrum5nm REF_spectrum{};     // reference at the lamp's illuminance
    GlobalVariables::TM30Ri Ri{};   // 0-98 Rf,ces; 99 Rf; 100 Rg
    GlobalVariables::TM30XYZdisplay XYZdisplay{};
    GlobalVariables::TM30JabM JabM{};
    GlobalVariables::TM30ChromaBin ChromaBin{};
    GlobalVariables::TM30XYZbin XYZbin{};
    GlobalVariables::TM30DeltaE DeltaE{};
    CVGPoints CVG{};
    HueChromaShift HCshift{};
};

// The processed row.
struct ProcessedRow {
    Spectrum5nm TEST_spectrum5nm{};
    double TEST_Brightness = 0;  // lux
    Integer TEST_CCT = 0;        // 999 below the Planckian table, 100001 above
    double TEST_Duv = 0;         // 1000 out of range
    double TEST_LER = 0;         // lm/W

    std::string REF_CCTstring;
    Spectrum5nm REF_spectrum5nm{};  // CIE 13.3 reference at the lamp's illuminance
    GlobalVariables::CIE13Indices CRI_Ri{};  // 0-13 R1-R14, 14 Ra
    GlobalVariables::CIE13SampleXYZ CRI_XYZdisplay{};
    GlobalVariables::CIE13SampleLab CRI_Lab{};
    std::array<double, 15> CRI_DeltaE{};  // 14 is always 0
    double CRI_R9R14 = 0;
    double CRI_R1R14 = 0;

    GlobalVariables::CQSScores CQS_Qi{};  // 0-14 Qi, 15 Qa, 16 Qf, 17 Qg
    GlobalVariables::CQSSampleXYZ CQS_XYZdisplay{};
    GlobalVariables::CQSSampleLab CQS_Lab{};
    GlobalVariables::CQSDeltaE CQS_DeltaE{};

    double GAI = 0;
    double GAI_Ra = 0;

    GlobalVariables::CRI2012Scores CRI2012_Ri{};  // 0-16 Ri, 17 Ra,2012
    GlobalVariables::CRI2012SampleXYZ CRI2012_XYZdisplay{};
    GlobalVariables::CRI2012SampleJab CRI2012_JabM{};
    GlobalVariables::CRI2012DeltaE CRI2012_DeltaE{};

    std::array<double, 11> MCRI_Si{};  // 0-9 Si, 10 Sa
    double MCRI_Rm = 0;

    TM30Results TM3015;
    TM30Results TM3018;  // shown as TM-30-20
};

// Illuminance in lux of a 71-value spectrum: 3.415 Σ S ȳ, through the
// colorimetry under "E" with the 2° observer.
double illuminance(std::span<const double> spectrum);

// A spectrum is taken when its illuminance is a number of at least 1 lux;
// exactly 1 lux passes, a non-finite one (a damaged file) is refused.
bool acceptable(double lux);

// Computes every metric of the spectrum (71 values; throws std::out_of_range
// for fewer). Returns false, with only TEST_spectrum5nm and TEST_Brightness
// of `row` written, when the illuminance is refused; the caller keeps its
// previous row then. Needs the sample tables and the CCT table loaded.
bool process(std::span<const double> spectrum, ProcessedRow& row);

// process() for each of several spectra: rows[k] and taken[k] as process()
// gives them for spectra[k], computed with the TM-30 editions of the batch
// on two other threads (a file of many spectra loads in half the time).
void processAll(std::span<const Spectrum5nm> spectra, std::span<ProcessedRow> rows, std::vector<char>& taken);

// Loads the sample tables of CIE 13.3, CQS, CRI2012 and both TM-30 editions.
void loadSampleTables();

// Gamut area index of the lamp's TCS01-TCS08 (plane 1 of the CIE 13.3 XYZ):
// the signed u'v' octagon area relative to the equal-energy one, × 100.
double GAI_COMP(const GlobalVariables::CIE13SampleXYZ& xyz);

// Colour-vector points and the local hue and chroma shifts of the 16 bins.
void CVG_COMP(const GlobalVariables::TM30ChromaBin& bins, CVGPoints& cvg, HueChromaShift& shift);

// Scale of the CIE 13.3 bar chart: returns the value span; step and the
// number of grid lines go back through the references.
double input_CRIrange(const GlobalVariables::CIE13Indices& Ri, int& step, int& ticks);

}  // namespace CRIProcessing
