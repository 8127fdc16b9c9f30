// Computing the data sets from the window's settings, and the patch colours.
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
// stored formula and white base, whatever the popup and the radios show.
DensityCompute::Settings settings(const Density& w, int condition) {
    DensityCompute::Settings s;
    s.condition = condition;
    s.absoluteWhite = w.absoluteWhites();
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

void Density::patchesAfresh() {
    DensityData::DensityDataSet set = DM3_mode ? DM3_data : D_data;  // a copy: only the previews are taken
    recompute(*this, set, DM3_mode ? 3 : conditionInForce(*this), true);
    PatchCanvas->update();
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

