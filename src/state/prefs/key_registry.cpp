#include "state/prefs/key_registry.h"

#include <type_traits>

#include "state/GlobalVariables.h"

namespace Prefs {
namespace {

namespace G = GlobalVariables;

PrefKey text(std::string_view key, std::string& p) { return {key, &p, Kind::Text}; }
PrefKey integer(std::string_view key, Integer& p) { return {key, &p, Kind::Integer}; }
PrefKey real(std::string_view key, double& p) { return {key, &p, Kind::Double}; }
PrefKey ranged(std::string_view key, double& p, double low, double high) {
    return {key, &p, Kind::Double, Fallback::Keep, {}, Range{low, high}};
}
PrefKey triple(std::string_view key, std::array<double, 3>& p, Fallback f, std::array<double, 3> fixed = {}) {
    return {key, &p, Kind::Triple, f, fixed};
}

std::vector<PrefKey> build() {
    using namespace GlobalVariables;
    return {
        // Instrument, tool windows and interpolation (keys 1-13).
        text("PrefInstrument", PrefInstrument),
        text("PrefDisplayType", PrefDisplayType),
        text("PrefMeasurements", PrefMeasurements),
        text("Prefi1D3_CalSource", Prefi1D3_CalSource),
        text("Prefi1D3_DisplayType", Prefi1D3_DisplayType),
        text("Prefi1Pro2_Adaptive", Prefi1Pro2_Adaptive),
        text("Prefi1Pro3_Adaptive", Prefi1Pro3_Adaptive),
        integer("PrefSpyder5_CalSource", PrefSpyder5_CalSource),
        integer("PrefSpyderX_CalSource", PrefSpyderX_CalSource),
        text("PrefOpenedWindows", PrefOpenedWindows),
        text("PrefOpenWinLeft", PrefOpenWinLeft),
        text("PrefOpenWinTop", PrefOpenWinTop),
        integer("Pref_Interpolation", Pref_Interpolation),
        // RGB vs RGB window (keys 14-44).
        // The ranges of the preferences window's L*C*h pad settings.
        ranged("DeltaPad", DeltaPad, 0.0, 10.0),
        ranged("DeltaExtent", DeltaExtent, 5.0, 60.0),
        integer("DIMmode", DIMmode),
        integer("gammaMode", gammaMode),
        integer("LChBorderMode", LChBorderMode),
        integer("ListBorderMode", ListBorderMode),
        integer("printMode", printMode),
        integer("RefSampleMode", RefSampleMode),
        integer("hideCanvasMode", hideCanvasMode),
        // A patch layout outside the canvas's five reads as the first.
        {"C1mode", &C1mode, Kind::Integer, Fallback::Keep, {}, Range{0, 4}},
        integer("SM_WinHsize", SM_WinHsize),
        integer("SM_WinVsize", SM_WinVsize),
        // A missing space row gives "Adobe (1998)" and "sRGB".
        {"space1ID", &space1ID, Kind::Integer, Fallback::Fixed, {kDefaultSpace1ID}},
        {"space2ID", &space2ID, Kind::Integer, Fallback::Fixed, {kDefaultSpace2ID}},
        // A formula row outside the menu's 14 rows reads as the first.
        {"PrefRGBvsRGB_DeltaEmode", &PrefRGBvsRGB_DeltaEmode, Kind::Integer, Fallback::Keep, {}, Range{0, 13}},
        text("PrefMeasModeSp1", PrefMeasModeSp1),
        text("PrefMeasModeSp2", PrefMeasModeSp2),
        text("PrefMeasCondSp1", PrefMeasCondSp1),
        text("PrefMeasCondSp2", PrefMeasCondSp2),
        triple("PrefRGBvsRGB_RGBsp1", PrefRGBvsRGB_RGBsp1, Fallback::Random),
        triple("PrefRGBvsRGB_RGBsp2", PrefRGBvsRGB_RGBsp2, Fallback::Random),
        integer("PrefLabInputSp1", PrefLabInputSp1),
        integer("PrefLabInputSp2", PrefLabInputSp2),
        integer("PrefRGBvsRGB_D50sp1", PrefRGBvsRGB_D50sp1),
        integer("PrefRGBvsRGB_D50sp2", PrefRGBvsRGB_D50sp2),
        integer("PrefRGBvsRGB_LabMenuSp1", PrefRGBvsRGB_LabMenuSp1),
        integer("PrefRGBvsRGB_LabMenuSp2", PrefRGBvsRGB_LabMenuSp2),
        triple("PrefRGBvsRGB_LABsp1", PrefRGBvsRGB_LABsp1, Fallback::Fixed, {50, 1, 1}),
        triple("PrefRGBvsRGB_LABsp2", PrefRGBvsRGB_LABsp2, Fallback::Fixed, {50, -1, -1}),
        text("PrefRGBvsRGB_CAT", PrefRGBvsRGB_CAT),
        text("PrefRGBvsRGB_clipXYZ", PrefRGBvsRGB_clipXYZ),
        // Custom RGB space and Munsell window (keys 45-59).
        text("Custom_SpaceCode", Custom_SpaceCode),
        text("Custom_SpaceName", Custom_SpaceName),
        {"Custom_primaries", &Custom_primaries, Kind::Primaries},
        {"Custom_gamma", &Custom_gamma, Kind::Gamma},
        text("Custom_IllumStr1", Custom_IlluminantStr[0]),
        text("Custom_IllumStr2", Custom_IlluminantStr[1]),
        {"Custom_Illuminant", &Custom_Illuminant, Kind::WhitePoint},
        text("PrefMunsell_RGBspace", PrefMunsell_RGBspace),
        {"PrefMunsell_RGBin", &PrefMunsell_RGBin, Kind::IntTriple, Fallback::Random},
        triple("PrefMunsell_HVCin", PrefMunsell_HVCin, Fallback::Fixed, {5, 6.5, 12}),
        text("PrefMunsell_Hue", PrefMunsell_Hue),
        text("PrefMunsell_Illuminant", PrefMunsell_Illuminant),
        triple("PrefMunsell_LABin", PrefMunsell_LABin, Fallback::Fixed, {70.8, 0, 0}),
        text("PrefMunsell_DeltaFormula", PrefMunsell_DeltaFormula),
        text("PrefMunsell_MeasSpace", PrefMunsell_MeasSpace),
        // CRI window and its dialogs (keys 60-90).
        text("PrefCRI_Metric1", PrefCRI_Metric1),
        text("PrefCRI_Metric2", PrefCRI_Metric2),
        text("PrefCRI_Select1", PrefCRI_Select1),
        text("PrefCRI_Select2", PrefCRI_Select2),
        text("PrefCRI_Select3", PrefCRI_Select3),
        text("PrefCRI_Select4", PrefCRI_Select4),
        integer("PrefCRI_CIELABgraph", PrefCRI_CIELABgraph),
        real("PrefCRI_TunePeriod", PrefCRI_TunePeriod),
        text("PrefCRI_RefSpectrum", PrefCRI_RefSpectrum),
        integer("PrefCRI_TM3015show", PrefCRI_TM3015show),
        integer("PrefCRI_TM30dispVer", PrefCRI_TM30dispVer),
        text("PrefCRI_HueBinDisplay", PrefCRI_HueBinDisplay),
        integer("PrefCRI_ChromaScale", PrefCRI_ChromaScale),
        integer("PrefCRI_HueScale", PrefCRI_HueScale),
        integer("PrefCRI_stdCAT02", PrefCRI_stdCAT02),
        text("PrefCRI_DataSelect", PrefCRI_DataSelect),
        integer("PrefCRI_FileOptions", PrefCRI_FileOptions),
        text("PrefCRI_TestSourceFields", PrefCRI_TestSourceFields),
        text("PrefCRI_CRIfields", PrefCRI_CRIfields),
        text("PrefCRI_CQSfields", PrefCRI_CQSfields),
        text("PrefCRI_CRI2012fields", PrefCRI_CRI2012fields),
        integer("PrefCRI_TM30exportVer", PrefCRI_TM30exportVer),
        text("PrefCRI_TM3015fields", PrefCRI_TM3015fields),
        text("PrefCRI_GAIfields", PrefCRI_GAIfields),
        text("PrefCRI_MCRIfields", PrefCRI_MCRIfields),
        text("PrefCRI_TM3018report", PrefCRI_TM3018report),
        text("PrefCRI_RptManufacturer", PrefCRI_RptManufacturer),
        text("PrefCRI_RptModel", PrefCRI_RptModel),
        text("PrefCRI_RptNotes", PrefCRI_RptNotes),
        integer("PrefCRI_RptResolution", PrefCRI_RptResolution),
        text("PrefCRI_RptShowPerf", PrefCRI_RptShowPerf),
        // Other tools, export options and last folders (keys 91-135).
        text("ST_GUI_D", ST_GUI_D),
        real("ST_nFactor", ST_nFactor),
        text("PrefMeasCondDens", PrefMeasCondDens),
        text("PrefFC_Formula", PrefFC_Formula),
        integer("PrefFC_Observer", PrefFC_Observer),
        text("ST_GUI_Graph", ST_GUI_Graph),
        text("PrefMeasModeGraph", PrefMeasModeGraph),
        text("PrefMeasCondGraph", PrefMeasCondGraph),
        text("ST_GUI_ISO", ST_GUI_ISO),
        text("PrefViewCondISO", PrefViewCondISO),
        integer("PrefISO_GridSelect", PrefISO_GridSelect),
        text("PrefISO_TargetFileType", PrefISO_TargetFileType),
        integer("PrefISO_MonitorWidth", PrefISO_MonitorWidth),
        integer("PrefISO_MonitorHeight", PrefISO_MonitorHeight),
        integer("PrefISO_TargetDiam", PrefISO_TargetDiam),
        text("PrefISO_RptCustLoc", PrefISO_RptCustLoc),
        text("PrefISO_RptCustomer", PrefISO_RptCustomer),
        text("PrefISO_RptGraphCard", PrefISO_RptGraphCard),
        text("PrefISO_RptLampDesc", PrefISO_RptLampDesc),
        text("PrefISO_RptLampUse", PrefISO_RptLampUse),
        text("PrefISO_RptLightbooth", PrefISO_RptLightbooth),
        text("PrefISO_RptLocation", PrefISO_RptLocation),
        text("PrefISO_RptMonitor", PrefISO_RptMonitor),
        text("PrefISO_RptNomWP", PrefISO_RptNomWP),
        text("PrefISO_RptOS", PrefISO_RptOS),
        text("PrefISO_RptProfile", PrefISO_RptProfile),
        text("PrefISO_RptResolution", PrefISO_RptResolution),
        text("PrefISO_RptUserName", PrefISO_RptUserName),
        text("ST_GUI_MI", ST_GUI_MI),
        text("PrefMeasCondMI", PrefMeasCondMI),
        text("ST_GUI_Wh", ST_GUI_Wh),
        text("PrefWhUVfilter", PrefWhUVfilter),
        text("Wh_filterName", Wh_filterName),
        {"Wh_UVfilter", &Wh_UVfilter, Kind::Spectrum},
        text("PrefExport_FileType", PrefExport_FileType),
        text("PrefExport_Bandwitdh", PrefExport_Bandwitdh),
        text("PrefExport_SpectrRange", PrefExport_SpectrRange),
        text("PrefExport_DecSeparator", PrefExport_DecSeparator),
        text("PrefLastFolderOpenCRI", PrefLastFolderOpenCRI),
        text("PrefLastFolderISO", PrefLastFolderISO),
        text("PrefLastFolderMI", PrefLastFolderMI),
        text("PrefLastFolderOpenMI", PrefLastFolderOpenMI),
        text("PrefLastFolderOpenUVfilter", PrefLastFolderOpenUVfilter),
        text("PrefLastFolderSaveCRI", PrefLastFolderSaveCRI),
        text("PrefLastFolderSaveUVfilter", PrefLastFolderSaveUVfilter),
    };
}

}  // namespace

const std::vector<PrefKey>& keyRegistry() {
    static const std::vector<PrefKey> keys = build();
    return keys;
}

namespace {

using Stored = std::variant<std::string, Integer, double, std::array<double, 3>, std::array<Integer, 3>,
                            GlobalVariables::Mat3, std::array<double, 5>, std::vector<double>>;

const std::vector<Stored>& initialValues() {
    static const std::vector<Stored> values = [] {
        std::vector<Stored> out;
        for (const PrefKey& k : keyRegistry()) std::visit([&out](auto* p) { out.emplace_back(*p); }, k.property);
        return out;
    }();
    return values;
}

// Taken while the program's statics are made, before anything assigns a
// setting: the settings' definitions (GlobalVariables.h, included above)
// come first in this file, so they are initialised before this line runs.
[[maybe_unused]] const bool initialValuesTaken = (initialValues(), true);

}  // namespace

void restoreInitialValues() {
    const auto& keys = keyRegistry();
    const auto& values = initialValues();
    for (std::size_t i = 0; i < keys.size(); ++i)
        std::visit([&](auto* p) { *p = std::get<std::remove_reference_t<decltype(*p)>>(values[i]); }, keys[i].property);
}

}  // namespace Prefs
