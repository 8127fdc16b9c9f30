// The events of the CRI window's graph canvases: a click on a sample patch
// shows that sample's reflectance in the spectrum plot (elsewhere it takes
// it away), the spectrum plot's menu chooses the reference it shows, and the
// "CIELAB graph" buttons choose the CIE 13.3 samples of the a*b* plot.
#include <QMenu>

#include "app/exception_text.h"
#include "state/GlobalVariables.h"
#include "tools/cri/cri_window.h"

namespace {

const char* const kRefItems[] = {"Show the CRI/CQS reference source", "Show the TM-30-15 reference source",
                                 "Show the TM-30-20 reference source"};
const char* const kRefValues[] = {"CRI/CQS", "TM-30-15", "TM-30-20"};

template <class F>
auto guarded(F&& f) {
    bool answer = false;
    Errors::guarded(Errors::kHandlerHeadline, [&] { answer = f(); });
    return answer;
}

}  // namespace

void CRI::wireGraphCanvases() {
    CRI_PatchCan->MouseDown = [this](int x, int y) { return guarded([&] { return CRI_PatchCan_MouseDown(x, y); }); };
    CQS_PatchCan->MouseDown = [this](int x, int y) { return guarded([&] { return CQS_PatchCan_MouseDown(x, y); }); };
    CRI2012_PatchCan->MouseDown = [this](int x, int y) {
        return guarded([&] { return CRI2012_PatchCan_MouseDown(x, y); });
    };
    spectrumCanvas->menu.ConstructContextualMenu = [this](QMenu& m, int x, int y) {
        return spectrumCanvas_ConstructContextualMenu(m, x, y);
    };
    spectrumCanvas->menu.ContextualMenuAction = [this](QAction* item) {
        return guarded([&] { return spectrumCanvas_ContextualMenuAction(item); });
    };
    wireTM30Canvases();
}

bool CRI::patchClick(const CRIPlot::PatchGrid& grid, int x, int y, const std::function<std::string(int)>& name,
                     const std::function<double(int j, int s)>& reflectance) {
    if (SAMPLES_Number == 0) return true;
    RefPatch_Name.clear();
    if (const auto s = grid.hit(x, y)) {
        RefPatch_Name = name(*s + 1);
        for (int j = 0; j < 71; ++j) RefPatch_spectra[j] = reflectance(j, *s);
    }
    Build_spectrumPict();
    spectrumCanvas->setPicture(spectrumPict);
    return false;
}

bool CRI::CRI_PatchCan_MouseDown(int x, int y) {
    return patchClick(
        CRIPlot::kCRIPatches, x, y, [](int n) { return (n < 10 ? "TCS0" : "TCS") + std::to_string(n); },
        [](int j, int s) { return GlobalVariables::TCS[j][s]; });
}

bool CRI::CQS_PatchCan_MouseDown(int x, int y) {
    return patchClick(
        CRIPlot::kCQSPatches, x, y, [](int n) { return "VS" + std::to_string(n); },
        [](int j, int s) { return GlobalVariables::VS[j][s]; });
}

bool CRI::CRI2012_PatchCan_MouseDown(int x, int y) {
    return patchClick(
        CRIPlot::kCRI2012Patches, x, y, [](int n) { return "HL" + std::to_string(n); },
        [](int j, int s) { return GlobalVariables::HL17[j][s]; });
}

bool CRI::spectrumCanvas_ConstructContextualMenu(QMenu& base, int, int) {
    const std::string& pref = GlobalVariables::PrefCRI_RefSpectrum;
    const int checked = pref == "TM-30-15" ? 1 : pref == "TM-30-20" ? 2 : 0;
    for (int i = 0; i < 3; ++i) {
        QAction* item = base.addAction(QString::fromLatin1(kRefItems[i]));
        item->setCheckable(true);
        item->setChecked(i == checked);
    }
    return true;
}

bool CRI::spectrumCanvas_ContextualMenuAction(QAction* item) {
    const QString chosen = item ? item->text() : QString();
    for (int i = 0; i < 3; ++i)
        if (chosen == QLatin1String(kRefItems[i])) GlobalVariables::PrefCRI_RefSpectrum = kRefValues[i];
    Build_spectrumPict();
    spectrumCanvas->setPicture(spectrumPict);
    return false;
}

// The backgrounds first, then every picture from the results as they are.
void CRI::buildAllPictures() {
    Build_spectrumPict();
    spectrumCanvas->setPicture(spectrumPict);
    Build_LabCanvasBack();
    Build_JabCanvasBack();
    Build_Jab2CanvasBack();
    Build_CVGcanvasBack();
    displayGraphsUpdate();
}
