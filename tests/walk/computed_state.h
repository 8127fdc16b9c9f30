// What a window computed from its controls and shows beside them, under
// names a failure can report: RGB vs RGB's side colours, modes and swatch,
// Munsell's notation inputs and patches, the custom space's space as its
// fields give it, its template choices and diagrams, Graph's magnification. Numbers are written to
// six significant digits, pictures as a digest of their pixels.
#pragma once
#include <QCryptographicHash>
#include <QImage>
#include <QLabel>
#include <QWidget>
#include <cstdio>
#include <map>
#include <string>

#include "state/GlobalVariables.h"
#include "tools/customspace/space_define.h"
#include "tools/graph/graph_window.h"
#include "tools/munsell/munsell_window.h"
#include "tools/rgb/window1.h"

namespace WalkSupport {

using ComputedState = std::map<std::string, std::string>;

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
        out[side + "display R'G'B' of the patch"] = numbers(GV::sRGBpatch[s], 3);
        out[side + "colour"] = std::to_string(s == 0 ? GV::sp1color : GV::sp2color) + " " + GV::CLIPstring[s];
        out[side + "diagram point"] = numbers(GV::drawdata[std::size_t(s + 1)], 5);
    }
    out["colour difference"] = numbers(GV::Delta[0], 5);
    out["swatch"] = digest(w.swatchBuffer().picture());
    return out;
}

inline ComputedState munsellState(const Munsell& m) {
    ComputedState out;
    out["R'G'B' in"] = numbers(m.RGBin, 3);
    out["L*a*b* in"] = numbers(m.LABin, 3);
    out["HVC in"] = numbers(m.HVCin, 3);
    out["patch 1"] = numbers(m.RGB_display1, 3) + " " + m.RGB_clip1;
    out["patch 2"] = numbers(m.RGB_display2, 3) + " " + m.RGB_clip2;
    out["patch 3"] = numbers(m.RGB_display3, 3) + " " + m.RGB_clip3;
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

// The computed state of the windows that have one; empty for the others,
// whose controls are all they show.
inline ComputedState computedState(const QWidget& window) {
    if (const auto* w = qobject_cast<const Window1*>(&window)) return rgbVsRgbState(*w);
    if (const auto* m = qobject_cast<const Munsell*>(&window)) return munsellState(*m);
    if (const auto* d = qobject_cast<const CustomSpace::SpaceDefine*>(&window)) return customSpaceState(*d);
    if (const auto* g = qobject_cast<const Graph*>(&window)) return graphState(*g);
    return {};
}

}  // namespace WalkSupport
