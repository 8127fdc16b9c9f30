// The Graph window's scales, magnification and recomputation: the scale
// buttons, the y magnification arrows, the data texts under a new illuminant
// or observer, the S1-S2 colour difference and the patch colours through the
// display profile; and the window's side of the spectrum math: which choices
// the samples allow, its controls, the result plot's texts and patch (the
// math itself is graph_spectrum_math).
#include <cmath>

#include "colour/chromatic_adaptation.h"
#include "colour/display_colour.h"
#include "colour/spectral/spectral_colorimetry.h"
#include "platform/number_format.h"
#include "state/GlobalVariables.h"
#include "tools/graph/graph_spectrum_math.h"
#include "tools/graph/graph_window.h"

namespace {

namespace GV = GlobalVariables;

}  // namespace

GV::Integer Graph::observer() const { return GraphObserver[0]->Value() ? 2 : 10; }

GV::Integer Graph::sideMode(int side) const { return GraphModel::kindMode(data, side); }

void Graph::spectrumRecalc(int row) { GraphModel::spectrumRecalc(data, row, spCan->width(), spCan->height()); }

void Graph::GraphScale_Action(int index) {
    const int row = index / 2;
    const bool absolute = index % 2 == 0;
    if (row == 2) {
        // The math plot: result and reference share one divisor, which the
        // spectrum math sets from the scale buttons (once the window's
        // controls all exist: the layout selects "Abs." while creating them).
        if (PatchCanvas) spectrumMath();
        return;
    }
    const GV::Integer mode = sideMode(row);
    if (mode < 0) return;  // an empty side has no scale to show
    GraphText[6 + row]->setText(QString::fromStdString(GraphModel::applyScale(data, row, mode, absolute)));
    spectrumRecalc(row);
    spectrumDraw(0);
}

// Simple steps: twice or half the magnification, from 1 to 64.
void Graph::S_YmagArrow_Step(int index, bool up) {
    double& mag = data.S_Ymag[index];
    const double next = std::clamp(up ? mag * 2 : mag / 2, 1.0, kMaxMagnification);
    if (next == mag) return;  // at its end the arrow changes nothing
    magnify(index, next);
}

bool Graph::S_YmagArrow_Take(int index, double to) {
    int exponent = 0;
    if (!(to >= 1 && to <= kMaxMagnification) || std::frexp(to, &exponent) != 0.5) return false;
    if (to != data.S_Ymag[index]) magnify(index, to);
    return true;
}

void Graph::magnify(int index, double to) {
    data.S_Ymag[index] = to;
    if (index < 2) {
        spectrumRecalc(index);
    } else {
        for (int row = 2; row < 4; ++row) GraphModel::spectrumRecalc(data, row, mathCan->width(), mathCan->height());
    }
    spectrumDraw(0);
}

void Graph::GRAPH_COMP() {
    for (int side = 0; side < 2; ++side) {
        const GV::Integer mode = sideMode(side);
        if (mode < 0) continue;
        std::string lab, space;
        GraphModel::dataTexts(data, side, mode, readingSetup(mode), GV::i1_EmissionK2, GV::i1_EmissionK10, lab, space);
        GraphData[2 * side]->setText(QString::fromStdString(lab));
        GraphData[2 * side + 1]->setText(QString::fromStdString(space));
    }
    GRAPH_DeltaE();
    spectrumMath();
}

void Graph::GRAPH_DeltaE() {
    if (!hasSample(0) || !hasSample(1)) return;
    const double dE = GraphModel::deltaE(data, GraphDeltaSel->ListIndex());
    GraphData[4]->setText(QString::fromStdString(Text::formatMask(dE, "#.00")));
}

void Graph::GRAPH_COMPcolor(int side, const std::string& modeWord) {
    const std::string ill = Graph_illSel->Text().toStdString();
    if (modeWord == "Emission") {
        GV::k2_EmiTransfer = GV::i1_EmissionK2;
        GV::k10_EmiTransfer = GV::i1_EmissionK10;
    } else if (modeWord == "Ambient" || modeWord == "Flash") {
        GV::k2_EmiTransfer = data.Graph_K2[side];
        GV::k10_EmiTransfer = data.Graph_K10[side];
    }
    GV::spectrumCOMP(modeWord == "Reflectance" ? ill : "Emi" + ill, 2, "XYZ");
    if (ill != "D50") GV::CAT_makeST(ill, "D50", 2, true);
    displayPatch(side);
}

// The patch colour, gamut mark and mark colour of patch index from the D50
// XYZ in the work vector.
void Graph::displayPatch(int index) {
    const DisplayColour::PatchLook look = display_.patchLook();
    GraphPatchColor[index] = look.colour;
    GraphClipColor[index] = look.markColour;
    Graph_clip[index] = look.mark;
    if (index < 2) GraphPatch[index + 2]->setFillColor(QColor::fromRgb(look.colour));
    PatchCanvas->update();
}

void Graph::GRAPH_RECOMPcolor() {
    patchColours();
    spectrumMath();
}

void Graph::patchColours() {
    static constexpr const char* kinds[] = {"Emission", "Ambient", "Reflectance", "Flash"};
    for (int side = 0; side < 2; ++side) {
        const QString title = QString::fromStdString(data.kind[side]);
        for (const char* kind : kinds) {
            if (!title.contains(QLatin1String(kind))) continue;
            std::copy(data.GraphSpectrum[side].begin(), data.GraphSpectrum[side].end(), GV::spectrumVector.begin());
            GRAPH_COMPcolor(side, kind);
            break;
        }
    }
}

int Graph::mathChoice() const {
    for (int i = 0; i < 8; ++i)
        if (graphMath[i]->Value()) return i;
    return 0;
}

void Graph::setMathOptions() {
    const auto on = GraphMath::enabledChoices(GraphModel::sideTitle(data, 0), GraphModel::sideTitle(data, 1));
    const int current = mathChoice();
    for (int i = 1; i < 8; ++i) graphMath[i]->setEnabled(on[i]);
    if (GraphMath::keptChoice(current, on) != current) {
        graphMath[0]->setValue(true);
        showMathControls();
    }
}

void Graph::showMathControls() {
    const int op = mathChoice();
    const bool vs = op == GraphMath::S1vsIllum || op == GraphMath::S2vsIllum;
    GraphGenText[3]->setVisible(vs);
    Graph_vsSel->setVisible(vs);
    GraphData[5]->setVisible(vs);
    GraphMathAdapt->setVisible(op == GraphMath::Multiply);
    GraphText[10]->setVisible(op != GraphMath::Multiply);
    PatchCanvas->update();
}

void Graph::graphMath_Action() {
    showMathControls();
    spectrumMath();
}

void Graph::GraphMathAdapt_Action() {
    mathPatch();
    mathCan_MouseExit();
}

void Graph::spectrumMath() {
    GraphMath::MathSetup s;
    s.op = static_cast<GraphMath::Op>(mathChoice());
    s.titles[0] = GraphModel::sideTitle(data, 0);
    s.titles[1] = GraphModel::sideTitle(data, 1);
    s.reference = Graph_vsSel->Text().isEmpty() ? std::string("Auto") : Graph_vsSel->Text().toStdString();
    s.reading = readingSetup(GraphModel::Reflectance);
    s.reading.width = mathCan->width();
    s.reading.height = mathCan->height();
    s.emissionK2 = GV::i1_EmissionK2;
    s.emissionK10 = GV::i1_EmissionK10;
    const GraphMath::MathResult r = GraphMath::spectrumMath(data, s, GraphScale[4]->Value(), GraphMathAdapt->Value());
    GraphMathData = r.data;
    const bool vs = s.op == GraphMath::S1vsIllum || s.op == GraphMath::S2vsIllum;
    GraphData[5]->setText(vs ? QString::fromStdString(r.referenceName) : QString());
    mathTexts_ = {QString::fromStdString(r.text9), vs ? QString::fromStdString(r.text10) : QString()};
    GraphText[9]->setText(mathTexts_[0]);
    GraphText[10]->setText(mathTexts_[1]);
    mathPatch();
    spectrumDraw(0);
}

// The math patch: the combined spectrum under the window's illuminant. For
// a product with "W adapt." the light's white is scaled to D50's white in
// XYZ (a von Kries scaling), so the patch shows the reflectance as seen
// adapted to that light; unchecked, the product is shown as it is.
void Graph::mathPatch() {
    const int op = mathChoice();
    if (op < GraphMath::Multiply || op > GraphMath::SubtractS2S1 || !hasSample(0) || !hasSample(1)) {
        GraphPatchColor[5] = GraphClipColor[5] = 0xDADADA;
        Graph_clip[5].clear();
        PatchCanvas->update();
        return;
    }
    const std::string ill = Graph_illSel->Text().toStdString();
    auto xyzOf = [](const std::array<double, GraphModel::kPoints>& sp, const std::string& code) {
        std::copy(sp.begin(), sp.end(), GV::spectrumVector.begin());
        GV::spectrumCOMP(code, 2, "XYZ");
        return std::array<double, 3>{GV::XYZvector[0], GV::XYZvector[1], GV::XYZvector[2]};
    };
    const int lightSide = sideMode(0) == GraphModel::Reflectance ? 1 : 0;
    const GV::Integer lightMode = sideMode(lightSide);
    const bool product = op == GraphMath::Multiply;
    if (product || lightMode != GraphModel::Reflectance) {
        // Lights are weighed as lights: by the calibration for an emission,
        // else normalised to the light's (or the result's) own Y = 100.
        if (lightMode == GraphModel::Emission) {
            GV::k2_EmiTransfer = GV::i1_EmissionK2;
        } else if (product) {
            GV::k2_EmiTransfer = data.Graph_K2[lightSide];
        } else {
            const double Y = GraphMath::photometric(data.GraphSpectrum[2]) / 6.83;
            GV::k2_EmiTransfer = Y > 0 ? 100 / Y : 0;
        }
        std::array<double, 3> xyz = xyzOf(data.GraphSpectrum[2], "EmiD50");
        if (product && GraphMathAdapt->Value()) {
            const std::array<double, 3> light = xyzOf(data.GraphSpectrum[lightSide], "EmiD50");
            std::array<double, GraphModel::kPoints> one;
            one.fill(1);
            const std::array<double, 3> d50 = xyzOf(one, "D50");
            for (int i = 0; i < 3; ++i) xyz[i] = light[i] > 0 ? xyz[i] * d50[i] / light[i] : 0;
        }
        for (int i = 0; i < 3; ++i) GV::XYZvector[i] = xyz[i];
    } else {
        xyzOf(data.GraphSpectrum[2], ill);
        if (ill != "D50") GV::CAT_makeST(ill, "D50", 2, true);
    }
    displayPatch(5);
}

void Graph::mathCan_MouseMove(int x, int y) {
    (void)y;
    std::string t9 = GraphText[9]->text().toStdString(), t10 = GraphText[10]->text().toStdString();
    if (!GraphMath::hoverTexts(data, static_cast<GraphMath::Op>(mathChoice()), x, mathCan->width(), t9, t10)) return;
    GraphText[9]->setText(QString::fromStdString(t9));
    GraphText[10]->setText(QString::fromStdString(t10));
}

void Graph::mathCan_MouseExit() {
    const int op = mathChoice();
    if (op != GraphMath::NoOperation && (op >= GraphMath::S1vsIllum ? !hasSample(op - 6) : !hasSample(0) || !hasSample(1)))
        return;  // no result to show
    std::string t9 = GraphText[9]->text().toStdString(), t10 = GraphText[10]->text().toStdString();
    GraphMath::exitTexts(data, static_cast<GraphMath::Op>(op), GraphModel::sideTitle(data, 0),
                         GraphModel::sideTitle(data, 1), GraphMathAdapt->Value(), t9, t10);
    GraphText[9]->setText(QString::fromStdString(t9));
    GraphText[10]->setText(QString::fromStdString(t10));
}

void Graph::ICCdisplayTransform_create() { display_.rebuildTransforms(); }

bool Graph::DisplayProfileChanged() {
    if (!display_.refresh(*this)) return false;
    PatchCanvas->setToolTip(QString::fromStdString(display_.helpTagLine()) +
                            QStringLiteral("\nRendering Intent: Relative Colorimetric\nBPC: OFF"));
    GRAPH_RECOMPcolor();
    return true;
}
