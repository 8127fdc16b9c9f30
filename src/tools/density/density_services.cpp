// What the window needs of measuring, computing, showing and exporting
// before those parts exist in full: the measuring handlers are wired and do
// nothing yet; the computations keep their places in the handlers; the
// displays set the first heading, mark missing results, show the channel
// oval in use and repaint the preview; the patch colours are computed.
#include "app/exception_text.h"
#include "colour/display_colour.h"
#include "colour/spectral/spectral_colorimetry.h"
#include "instruments/instrument_panel.h"
#include "state/GlobalVariables.h"
#include "tools/density/density_compute.h"
#include "tools/density/density_window.h"


namespace {

// The condition of the M0/M1/M2 data set: the last checked of M0-M2, M0 when
// none is.
int conditionInForce(const Density& w) {
    int t = 0;
    for (int k = 0; k < 3; ++k)
        if (w.MeasCondButton[k]->Value()) t = k;
    return t;
}

DensityCompute::Spectra spectra(const Density& w) {
    return {w.D_paperSpectrum, w.D_densSpectrum, w.D_DAspectrum, w.D_TRAPspectrum, w.D_PCspectrum, w.D_HGSspectrum};
}

// The settings the computation takes from the window; each test's own
// stored formula, whatever the formula popup lists.
DensityCompute::Settings settings(const Density& w, int condition) {
    DensityCompute::Settings s;
    s.condition = condition;
    s.absoluteWhite = w.D_WBASEsel[0]->Value();
    for (int t = 0; t < 5; ++t) s.formula[t] = w.D_setting[t][2];
    s.nFactor = w.D_nFactor;
    return s;
}

void recompute(Density& w, DensityData::DensityDataSet& set, int condition, bool colours) {
    DensityCompute::ColourHook hook;
    if (colours) hook = [&w](int t, int m, int p, const std::array<double, 36>& s) { w.D_COMPcolor(t, m, p, s); };
    const std::string status = DensityCompute::statusName(w.densitySelect->Text().toStdString());
    DensityCompute::recompute(set, spectra(w), status, settings(w, condition), hook);
}

}  // namespace

void Density::D_COMP(Integer test, Integer meas) {
    DensityCompute::compute(D_data, spectra(*this), test, meas, settings(*this, conditionInForce(*this)));
}

void Density::DM3_COMP(Integer test, Integer meas) {
    DensityCompute::compute(DM3_data, spectra(*this), test, meas, settings(*this, 3));
}

void Density::D_RECOMP(bool colours) {
    recompute(*this, D_data, conditionInForce(*this), colours);
    D_Display();
}

void Density::DM3_RECOMP(bool colours) {
    recompute(*this, DM3_data, 3, colours);
    DM3_Display();
}

void Density::D_COMPcolor(Integer test, Integer meas, Integer patch, const std::array<double, 36>& spectrum) {
    using namespace GlobalVariables;
    if (test < 0 || test > 4 || meas < 0 || meas > 4 || patch < 0 || patch > 2) return;
    spectrumVector = spectrum;
    spectrumCOMP("D50", 2, "XYZ");
    const DisplayColour::PatchLook look = display_.patchLook();
    patches.color[test][meas][patch] = look.colour;
    patches.clip[test][meas][patch] = look.mark;
    patches.clipColor[test][meas][patch] = look.markColour;
}

namespace {

// Element 4 of the current row of the test: the channel the results use.
double channelOfRow(const DensityData::DensityDataSet& s, GlobalVariables::Integer test, int row) {
    switch (test) {
        case 0: return s.densAbs[row][4];
        case 1: return s.DAout[row][4];
        case 2: return s.TRAPin[row][1][4];
        case 3: return s.PCout[row][4];
        case 4: return s.HGSin[row][4];
        default: return 0;
    }
}

void display(Density& w) {
    const auto& set = w.active();
    const bool avg = w.D_showAvg->Value();
    w.D_listbox->setHeading(0, avg ? QStringLiteral("Avg.") : QStringLiteral("#%1").arg(w.D_meas + 1));
    const bool shown = avg ? DensityData::completeCount(set, w.D_test()) > 1 : DensityData::isComplete(set, w.D_test(), w.D_meas);
    if (!shown) {
        const std::vector<int> boxes = w.D_test() == 2 ? std::vector<int>{0, 1}
                                       : w.D_test() == 4 ? std::vector<int>{0, 1, 2, 3}
                                                         : std::vector<int>{};
        for (int i : boxes) w.densityData[i]->setText(QStringLiteral("..."));
    }
    // The channel oval: the manual choice, else the row's channel.
    int channel = static_cast<int>(w.lastDensityStatus);
    bool manual = false;
    for (int j = 0; j < 4; ++j)
        if (w.D_CMYKsel[j]->Value()) channel = j, manual = true;
    if (!manual && shown) {
        const double c = channelOfRow(set, w.D_test(), avg ? DensityData::kAverageRow : static_cast<int>(w.D_meas));
        if (c >= 0 && c <= 3) channel = static_cast<int>(c);
    }
    w.densityStatus[static_cast<int>(w.lastDensityStatus)]->hide();
    OvalLight* oval = w.densityStatus[channel];
    oval->setFill(QColor::fromRgb(w.i1_densityValid ? DensityData::kGreen : DensityData::kRed));
    oval->show();
    w.lastDensityStatus = channel;
    w.PatchCanvas->setFixedWidth(91 + 90 * DensityData::lastPatch(w.D_test()));
    w.PatchCanvas->repaint();
}

}  // namespace

void Density::D_Display() { display(*this); }
void Density::DM3_Display() { display(*this); }

void Density::redisplay() {
    if (DM3_mode) DM3_Display();
    else D_Display();
}

void Density::D_export() {}
void Density::DM3_export() {}

void Density::Export_Action() {
    Instruments::setTimerTools(0);
    if (DM3_mode) DM3_export();
    else D_export();
    Instruments::setTimerTools(2);
}
