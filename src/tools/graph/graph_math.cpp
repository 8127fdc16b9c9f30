// The Graph window's scales, magnification and recomputation: the scale
// buttons, the y magnification arrows, the data texts under a new illuminant
// or observer, the S1-S2 colour difference and the patch colours through the
// display profile. The spectrum math itself comes with the next Graph work:
// until then its choices stay disabled and its result stays empty.
#include "colour/chromatic_adaptation.h"
#include "colour/display_colour.h"
#include "colour/spectral/spectral_colorimetry.h"
#include "platform/number_format.h"
#include "state/GlobalVariables.h"
#include "tools/graph/graph_window.h"

namespace {

namespace GV = GlobalVariables;

constexpr double kMaxMagnification = 64;

}  // namespace

GV::Integer Graph::observer() const { return GraphObserver[0]->Value() ? 2 : 10; }

GV::Integer Graph::sideMode(int side) const { return GraphModel::kindMode(data, side); }

void Graph::spectrumRecalc(int row) { GraphModel::spectrumRecalc(data, row, spCan->width(), spCan->height()); }

void Graph::GraphScale_Action(int index) {
    const int row = index / 2;
    const bool absolute = index % 2 == 0;
    if (row == 2) {
        // The math plot: result and reference share one divisor.
        data.S_Ynorm[2] = data.S_Ynorm[3] = absolute || data.S_Ymax[2] <= 0 ? 1 : data.S_Ymax[2];
        spectrumDraw(0);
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
    mag = std::clamp(up ? mag * 2 : mag / 2, 1.0, kMaxMagnification);
    if (index < 2) spectrumRecalc(index);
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
    const Lcms::DisplayTransforms& tr = display_.transforms();
    unsigned colour = 0x808080, clipColour = 0x808080;
    std::string clip;
    if (tr.colour.isValid()) {
        GV::XYZ2RGBprime_Display(tr.colour, tr.alarm);
        const int r = DisplayColour::channel(GV::RGBprime[0]), g = DisplayColour::channel(GV::RGBprime[1]),
                  b = DisplayColour::channel(GV::RGBprime[2]);
        colour = (unsigned(r) << 16) | (unsigned(g) << 8) | unsigned(b);
        clipColour = colour;
        if (GV::CLIPstatus[3] == 1) {
            clip = " ! ";
            clipColour = GV::XYZvector[1] < 18.4 ? 0xFFFFFF : 0x000000;
        }
    }
    GraphPatchColor[side] = colour;
    GraphClipColor[side] = clipColour;
    Graph_clip[side] = clip;
    GraphPatch[side + 2]->setFillColor(QColor::fromRgb(colour));
    PatchCanvas->update();
}

void Graph::GRAPH_RECOMPcolor() {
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
    spectrumMath();
}

void Graph::setMathOptions() {
    for (int i = 1; i < 8; ++i) {
        if (graphMath[i]->Value()) graphMath[0]->setValue(true);
        graphMath[i]->setEnabled(false);
    }
}

void Graph::spectrumMath() {
    data.GraphSpectrum[2] = {};
    data.S_Ymax[2] = 0;
    GraphText[9]->clear();
}

void Graph::ICCdisplayTransform_create() { display_.rebuildTransforms(); }

bool Graph::DisplayProfileChanged() {
    if (!display_.refresh(*this)) return false;
    PatchCanvas->setToolTip(QString::fromStdString(display_.helpTagLine()) +
                            QStringLiteral("\nRendering Intent: Relative Colorimetric\nBPC: OFF"));
    GRAPH_RECOMPcolor();
    return true;
}
