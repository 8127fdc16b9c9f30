// What a window computed from its controls and shows beside them, under
// names a failure can report: RGB vs RGB's side colours, modes and swatch,
// Munsell's notation inputs and patches, the custom space's space as its
// fields give it, its template choices and diagrams, Graph's magnification,
// CRI's lamps, results and pictures, MI's sides, ambient lights and
// patches, what Density's readings hold. Numbers are written to six significant digits, pictures as a
// digest of their pixels. What the window reads from the screen it is on
// (display R'G'B', swatches, display gamut marks) is named from kScreen on.
#pragma once
#include <QCryptographicHash>
#include <QImage>
#include <QLabel>
#include <QWidget>
#include <cstdio>
#include <map>
#include <string>
#include <type_traits>

#include "state/GlobalVariables.h"
#include "app/widgets/list_box.h"
#include "tools/cri/cri_window.h"
#include "tools/customspace/space_define.h"
#include "tools/density/density_window.h"
#include "tools/graph/graph_window.h"
#include "tools/mi/mi_window.h"
#include "tools/munsell/munsell_window.h"
#include "tools/rgb/window1.h"

namespace WalkSupport {

using ComputedState = std::map<std::string, std::string>;

// The start of the names of the values that depend on the screen's display.
inline constexpr const char* kScreen = "screen: ";
inline bool onScreen(const std::string& key) { return key.rfind(kScreen, 0) == 0; }

inline std::string shortNumber(double v) {
    char s[32];
    std::snprintf(s, sizeof s, "%.6g", v == 0 ? 0.0 : v);  // no "-0"
    return s;
}

template <class Values>
std::string numbers(const Values& values, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) out += (i ? " " : "") + shortNumber(double(values[i]));
    return out;
}

// The numbers of a nested array, in order.
template <class T>
void flatten(const T& v, std::string& out) {
    if constexpr (std::is_arithmetic_v<T>) out += shortNumber(double(v)) + " ";
    else
        for (const auto& e : v) flatten(e, out);
}
// The same to the last digit, for values that the history compares exactly.
template <class T>
std::string exact(const T& v) {
    if constexpr (std::is_arithmetic_v<T>) {
        char s[40];
        std::snprintf(s, sizeof s, "%.17g ", double(v));
        return s;
    } else {
        std::string out;
        for (const auto& e : v) out += exact(e);
        return out;
    }
}
template <class T>
std::string flat(const T& v) {
    std::string out;
    flatten(v, out);
    return out;
}

inline std::string digest(const QImage& image) {
    if (image.isNull()) return "(none)";
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QCryptographicHash h(QCryptographicHash::Md5);
    h.addData(QByteArrayView(reinterpret_cast<const char*>(rgb.constBits()), rgb.sizeInBytes()));
    return std::to_string(rgb.width()) + "x" + std::to_string(rgb.height()) + " " + h.result().toHex().left(12).toStdString();
}

inline ComputedState rgbVsRgbState(const Window1& w) {
    namespace GV = GlobalVariables;
    ComputedState out;
    for (int s = 0; s < 2; ++s) {
        const std::string side = "side " + std::to_string(s + 1) + " ";
        out[side + "space, white, mode"] = std::to_string(s == 0 ? GV::space1ID : GV::space2ID) + " " +
                                           std::to_string(s == 0 ? GV::illuminantID1 : GV::illuminantID2) + " " +
                                           std::to_string(s == 0 ? GV::space1mode : GV::space2mode);
        out[side + "entry (input, D50, list, XYZ list)"] = std::to_string(GV::InputMode[s]) + " " +
                                                           std::to_string(GV::D50mode[s]) + " " +
                                                           std::to_string(GV::LabMode[s]) + " " + std::to_string(GV::XYZmode[s]);
        out[side + "GO armed"] = std::to_string(GV::GObutton[std::size_t(s)]);
        out[side + "R'G'B'"] = numbers(GV::spRGB[s], 3);
        out[side + "XYZ"] = numbers(GV::XYZ[s], 3);
        out[side + "L*a*b*"] = numbers(GV::Lab[s], 3);
        out[kScreen + side + "display R'G'B' of the patch"] = numbers(GV::sRGBpatch[s], 3);
        out[kScreen + side + "colour"] = std::to_string(s == 0 ? GV::sp1color : GV::sp2color) + " " + GV::CLIPstring[s];
        out[side + "diagram point"] = numbers(GV::drawdata[std::size_t(s + 1)], 5);
    }
    out["colour difference"] = numbers(GV::Delta[0], 5);
    // The custom space a side on it is computed in (the dialog's OK changes it).
    out["custom space (code, primaries, curve, white)"] =
        GV::Custom_SpaceCode + " " + flat(GV::Custom_primaries) + "/ " + flat(GV::Custom_gamma) + "/ " +
        flat(GV::Custom_Illuminant);
    out[std::string(kScreen) + "swatch"] = digest(w.swatchBuffer().picture());
    return out;
}

inline ComputedState munsellState(const Munsell& m) {
    ComputedState out;
    out["R'G'B' in"] = numbers(m.RGBin, 3);
    out["L*a*b* in"] = numbers(m.LABin, 3);
    out["HVC in"] = numbers(m.HVCin, 3);
    out[std::string(kScreen) + "patch 1"] = numbers(m.RGB_display1, 3) + " " + m.RGB_clip1;
    out[std::string(kScreen) + "patch 2"] = numbers(m.RGB_display2, 3) + " " + m.RGB_clip2;
    out[std::string(kScreen) + "patch 3"] = numbers(m.RGB_display3, 3) + " " + m.RGB_clip3;
    // The notes beside the results (a chroma cut to its family's most says so until the next key).
    for (int i = 1; i <= 3; ++i) out["note " + std::to_string(i)] = m.NaC_label[i]->text().toStdString();
    for (int i = 1; i <= 2; ++i) out["difference " + std::to_string(i)] = m.DeltaText[i]->text().toStdString();
    return out;
}

inline ComputedState customSpaceState(const CustomSpace::SpaceDefine& d) {
    ComputedState out;
    const CustomSpace::ShownSpace s = d.shownSpace();
    out["white x y z"] = numbers(s.white, 3);
    for (std::size_t p = 0; p < 3; ++p) out["primary " + std::to_string(p) + " x y z"] = numbers(s.primaries[p], 3);
    out["curve (offset, gamma, transition, slope)"] = numbers(s.detailed, 4);
    out["simple gamma"] = shortNumber(s.simple);
    out["space code"] = d.SpaceCodeGen();
    out["primaries, curve template"] = std::to_string(d.primaryID) + " " + std::to_string(d.gammaID);
    out["chromaticity diagram"] = digest(d.CIEpict);
    out["tone curve diagram"] = digest(d.GammaPict);
    return out;
}

inline ComputedState graphState(const Graph& g) { return {{"magnification of the plots", numbers(g.data.S_Ymag, 3)}}; }

template <class T>
std::string texts(const ControlArray<T>& labels) {
    std::string out;
    for (int i : labels.indexes()) out += (out.empty() ? "" : " | ") + labels[i]->text().toStdString();
    return out;
}

// What Density's readings hold: the paper, the patches measured, their densities.
inline ComputedState densityState(const Density& d) {
    const auto& data = d.D_data;
    return {{"readings (paper measured, patches measured)",
             std::to_string(data.PAPERmeasured) + " " + flat(data.testStatus)},
            {"paper densities", flat(data.paper)},
            {"densities (absolute, relative, dot area in and out)",
             flat(data.densAbs) + "/ " + flat(data.densRel) + "/ " + flat(data.DAin) + "/ " + flat(data.DAout)},
            // Each test's readings, also of a test not shown: a reading changes the window's data.
            {"readings of trap, print contrast and hue-grayness-saturation",
             exact(data.TRAPin) + "/ " + exact(data.PCin) + "/ " + exact(data.HGSin)},
            {"trap, print contrast and hue-grayness-saturation",
             flat(data.TRAPout) + "/ " + flat(data.PCout) + "/ " + flat(data.HGSout)}};
}

inline ComputedState criState(const CRI& w) {
    ComputedState out;
    std::string lamps;
    for (int r = 0; r < w.MeasList->ListCount(); ++r)
        lamps += (r ? " | " : "") + std::string(w.MeasList->CellCheck(r, 0) ? "[x] " : "[ ] ") +
                 w.MeasList->Cell(r, 2).toStdString();
    out["lamps (shown, name)"] = lamps;
    out["header results"] = texts(w.HeaderResult);
    out["results"] = texts(w.CRIresultText) + " / " + texts(w.CQSresultText) + " / " +
                     w.CRI2012resultText->text().toStdString() + " / " + texts(w.TM3015resultText);
    const CRIProcessing::ProcessedRow& p = w.processed;
    out["shown lamp (lux, CCT, Duv)"] =
        shortNumber(p.TEST_Brightness) + " " + shortNumber(p.TEST_CCT) + " " + shortNumber(p.TEST_Duv);
    out["design intent"] = w.TM3018_PerfArea->text().toStdString();
    out["spectrum plot"] = digest(w.spectrumPict);
    out[std::string(kScreen) + "patches"] = digest(w.CRI_PatchPict) + " " + digest(w.CQS_PatchPict) + " " +
                                            digest(w.CRI2012_PatchPict) + " " + digest(w.TM3018_PatchPict);
    return out;
}

inline ComputedState miState(const MI& w) {
    const MiModel::Data& d = w.data;
    ComputedState out;
    for (int s = 0; s < 2; ++s) {
        std::string held;
        for (int c = 0; c < 3; ++c) held += numbers(d.spectrum[std::size_t(s)][std::size_t(c)], 3) + "; ";
        out["side " + std::to_string(s) + " (lamp, spectra, file)"] =
            std::to_string(d.status[std::size_t(s)]) + " " + held + d.MI_InputFileName[std::size_t(s)];
        out["ambient slot " + std::to_string(s) + " (lamp, lux, CCT, CRI, Save...)"] =
            std::to_string(d.ambientStatus[std::size_t(s)]) + " " + shortNumber(d.AmbientPhotometric[std::size_t(s)]) +
            " " + std::to_string(d.AmbientCCT[std::size_t(s)]) + " " + std::to_string(d.AmbientCRI[std::size_t(s)]) +
            (w.MI_saveAMBIENT[s]->isEnabled() ? " enabled" : " disabled");
    }
    out["differences, MI"] = numbers(d.MI_DEvalue[0], 3) + " " + numbers(d.MI_value, 3);
    out["texts"] = texts(w.MI_GenText) + " / " + texts(w.MI_CIIText);
    out[std::string(kScreen) + "patches"] = numbers(d.PatchColor, 4) + " " + digest(w.patchImage());
    return out;
}

// The computed state of the windows that have one; empty for the others,
// whose controls are all they show.
inline ComputedState computedState(const QWidget& window) {
    if (const auto* w = qobject_cast<const Window1*>(&window)) return rgbVsRgbState(*w);
    if (const auto* m = qobject_cast<const Munsell*>(&window)) return munsellState(*m);
    if (const auto* d = qobject_cast<const CustomSpace::SpaceDefine*>(&window)) return customSpaceState(*d);
    if (const auto* g = qobject_cast<const Graph*>(&window)) return graphState(*g);
    if (const auto* c = qobject_cast<const CRI*>(&window)) return criState(*c);
    if (const auto* d = qobject_cast<const Density*>(&window)) return densityState(*d);
    if (const auto* m = qobject_cast<const MI*>(&window)) return miState(*m);
    return {};
}

}  // namespace WalkSupport
