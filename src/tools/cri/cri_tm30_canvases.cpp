// The TM-30 canvases of the CRI window: which held picture each shows (the
// edition named by PrefCRI_TM30dispVer, and on the hue-bin canvas the view
// named by PrefCRI_HueBinDisplay), the hue-bin chart's menu of views and
// shift-chart scales, and the click on a TM-30 sample patch.
#include <QLocale>
#include <QMenu>
#include <cmath>

#include "app/exception_text.h"
#include "state/GlobalVariables.h"
#include "tools/cri/cri_tm30_geometry.h"
#include "tools/cri/cri_window.h"

namespace {

const QString kFidelityItem = QStringLiteral("Show the Color Fidelity (by Hue Angle Bin)");
const QString kChromaItem = QStringLiteral("Show the Chroma Shift (by Hue Angle Bin)");
const QString kHueItem = QStringLiteral("Show the Hue Shift (by Hue Angle Bin)");
const char* const kChromaScales[] = {"Auto", "+/- 4%", "+/- 8%", "+/- 12%", "+/- 16%", "+/- 20%", "+/- 40%", "+/- 60%", "Default"};
const char* const kHueScales[] = {"Auto", "+/- 0.4", "+/- 0.8", "+/- 1.2", "+/- 1.6", "Default"};

template <class F>
bool guarded(F&& f) {
    bool answer = false;
    Errors::guarded(Errors::kHandlerHeadline, [&] { answer = f(); });
    return answer;
}

// The stored number of a scale item: "+/- " and "%" taken away, read
// locale-free, times ten for the hue items, rounded.
std::optional<int> scaleNumber(QString text, bool hue) {
    text.remove(0, text.indexOf(QLatin1String("+/- ")) < 0 ? 0 : 4);
    text.remove(QLatin1Char('%'));
    bool ok = false;
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok) return std::nullopt;
    return static_cast<int>(std::lround(hue ? v * 10 : v));
}

QString checkedScale(int value, bool hue) {
    if (value == 0) return QStringLiteral("Default");
    const auto& items = hue ? kHueScales : kChromaScales;
    const int count = hue ? 6 : 9;
    for (int i = 1; i < count - 1; ++i)
        if (scaleNumber(items[i], hue) == value) return items[i];
    return QStringLiteral("Auto");
}

void addScaleMenu(QMenu& base, const char* title, const char* const* items, int count, const QString& checked) {
    QMenu* sub = base.addMenu(QString::fromLatin1(title));
    for (int i = 0; i < count; ++i) {
        QAction* a = sub->addAction(QString::fromLatin1(items[i]));
        a->setCheckable(true);
        a->setChecked(a->text() == checked);
    }
}

}  // namespace

void CRI::wireTM30Canvases() {
    TM3015_PatchCan->MouseDown = [this](int x, int y) { return guarded([&] { return TM3015_PatchCan_MouseDown(x, y); }); };
    TM3015_BinBarCan->menu.ConstructContextualMenu = [this](QMenu& m, int x, int y) {
        return TM3015_BinBarCan_ConstructContextualMenu(m, x, y);
    };
    TM3015_BinBarCan->menu.ContextualMenuAction = [this](QAction* item) {
        return guarded([&] { return TM3015_BinBarCan_ContextualMenuAction(item); });
    };
}

const QImage& CRI::TM30Picture(const PictureCanvas* canvas) const {
    const bool e15 = GlobalVariables::PrefCRI_TM30dispVer != 0;
    if (canvas == TM3015_PatchCan) return e15 ? TM3015_PatchPict : TM3018_PatchPict;
    if (canvas == TM3015_JabCan) return e15 ? TM3015_JabPict : TM3018_JabPict;
    if (canvas == TM3015_BarCan) return e15 ? TM3015_BarPict : TM3018_BarPict;
    if (canvas == TM3015_RgRfCan) return e15 ? TM3015_RgRfPict : TM3018_RgRfPict;
    if (canvas == TM3015_CVGcan) return e15 ? TM3015_CVGpict : TM3018_CVGpict;
    const std::string& view = GlobalVariables::PrefCRI_HueBinDisplay;
    if (view == "ChromaShift") return e15 ? TM3015_ChromaPict : TM3018_ChromaPict;
    if (view == "HueShift") return e15 ? TM3015_HuePict : TM3018_HuePict;
    return e15 ? TM3015_BinBarPict : TM3018_BinBarPict;
}

void CRI::showTM30Pictures() {
    for (PictureCanvas* c : {TM3015_PatchCan, TM3015_JabCan, TM3015_BarCan, TM3015_RgRfCan, TM3015_CVGcan, TM3015_BinBarCan})
        c->setPicture(TM30Picture(c));
}

bool CRI::TM3015_BinBarCan_ConstructContextualMenu(QMenu& base, int, int) {
    const std::string& view = GlobalVariables::PrefCRI_HueBinDisplay;
    for (const QString& text : {kFidelityItem, kChromaItem, kHueItem}) {
        QAction* a = base.addAction(text);
        a->setCheckable(true);
        a->setChecked(text == (view == "ChromaShift" ? kChromaItem : view == "HueShift" ? kHueItem : kFidelityItem));
    }
    if (view == "ChromaShift") {
        base.addSeparator();
        addScaleMenu(base, "Chroma Scale", kChromaScales, 9, checkedScale(GlobalVariables::PrefCRI_ChromaScale, false));
    } else if (view == "HueShift") {
        base.addSeparator();
        addScaleMenu(base, "Hue Scale", kHueScales, 6, checkedScale(GlobalVariables::PrefCRI_HueScale, true));
    }
    return true;
}

bool CRI::TM3015_BinBarCan_ContextualMenuAction(QAction* item) {
    const QString chosen = item ? item->text() : QString();
    const std::string& view = GlobalVariables::PrefCRI_HueBinDisplay;
    bool chroma = false, hue = false;
    if (chosen == kFidelityItem) {
        GlobalVariables::PrefCRI_HueBinDisplay = "ColorFidelity";
    } else if (chosen == kChromaItem) {
        GlobalVariables::PrefCRI_HueBinDisplay = "ChromaShift";
    } else if (chosen == kHueItem) {
        GlobalVariables::PrefCRI_HueBinDisplay = "HueShift";
    } else if (chosen == QLatin1String("Auto") || chosen == QLatin1String("Default")) {
        const int value = chosen == QLatin1String("Auto") ? 100 : 0;
        if (view == "ChromaShift") {
            GlobalVariables::PrefCRI_ChromaScale = value;
            chroma = true;
        } else if (view == "HueShift") {
            GlobalVariables::PrefCRI_HueScale = value;
            hue = true;
        }
    } else if (chosen.startsWith(QLatin1String("+/- "))) {
        const bool isHue = !chosen.endsWith(QLatin1Char('%'));
        if (const auto n = scaleNumber(chosen, isHue)) {
            (isHue ? GlobalVariables::PrefCRI_HueScale : GlobalVariables::PrefCRI_ChromaScale) = *n;
            (isHue ? hue : chroma) = true;
        }
    }
    if (chroma) {
        Build_TM3015_ChromaPict();
        Build_TM3018_ChromaPict();
    }
    if (hue) {
        Build_TM3015_HuePict();
        Build_TM3018_HuePict();
    }
    TM3015_BinBarCan->setPicture(TM30Picture(TM3015_BinBarCan));
    return false;
}

bool CRI::TM3015_PatchCan_MouseDown(int x, int y) {
    if (SAMPLES_Number == 0) return true;
    RefPatch_Name.clear();
    if (const auto s = TM30Plot::PatchGrid::hit(x, y)) {
        const bool e15 = GlobalVariables::PrefCRI_TM30dispVer != 0;
        RefPatch_Name = TM30Plot::sampleName(*s) + "-" + TM30Plot::TM3015_SampleTypes()[*s];
        for (int k = 0; k < 71; ++k) RefPatch_spectra[k] = e15 ? GlobalVariables::CES[k][*s] : GlobalVariables::CES3018[k][*s];
    }
    Build_spectrumPict();
    spectrumCanvas->setPicture(spectrumPict);
    return false;
}
