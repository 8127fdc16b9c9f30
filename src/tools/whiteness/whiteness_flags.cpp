// Instrument gating and the next-input flags: the title and the enabled
// controls by the connected instrument and the UV-filter choice, and which
// paper input the instrument's button measures next (cycle on Bk -> on Wh ->
// w/filter, on Wh -> on Bk when the M2 reading stands in for the filter),
// moved after each reading unless locked, moved by a click on a flag,
// locked by a contextual click.
#include "state/GlobalVariables.h"
#include "tools/whiteness/whiteness_window.h"

namespace {

// A device without the ambient-light adapter counts as the device itself.
std::string baseName(const std::string& n) {
    static const std::string kNoAmb = "NoAmb";
    return n.size() >= kNoAmb.size() && n.compare(n.size() - kNoAmb.size(), kNoAmb.size(), kNoAmb) == 0
               ? n.substr(0, n.size() - kNoAmb.size())
               : n;
}
bool noReflectance(const std::string& n) { return n.empty() || n == "i1Display Pro" || n == "Spyder5" || n == "SpyderX"; }
bool isPro(const std::string& n) { return n == "i1Pro"; }
bool isPro2(const std::string& n) { return n == "i1Pro2"; }
bool isPro3(const std::string& n) { return n == "i1Pro3(SA)" || n == "i1Pro3(LA)"; }

}  // namespace

void Whiteness::updateFlags(Integer index, bool force) {
    using namespace GlobalVariables;
    const std::string name = baseName(InstrumentNameInternal);
    QWidget* gated[] = {Calibrate,        Wh_getData[0],    Wh_getData[1],     Wh_getData[2],    Wh_getBacking[0],
                        Wh_getBacking[1], Wh_getBacking[2], WhFilterButton[0], WhFilterButton[1]};
    for (QWidget* w : gated) w->setEnabled(true);
    if (noReflectance(name)) {
        for (int i = 0; i < 3; ++i) WhNextFlag[i]->hide();
        setWindowTitle(QStringLiteral("Whiteness"));
        for (QWidget* w : gated) w->setEnabled(false);
        return;
    }
    const bool uvCut = Instrument_UVfilter == "1";
    QString suffix;
    auto externalOnly = [this] {
        WhFilterButton[0]->setValue(true);
        WhFilterButton[0]->setEnabled(false);
        WhFilterButton[1]->setEnabled(false);
    };
    auto byPreference = [this] {
        if (PrefWhUVfilter == "M2") {
            if (WhFilterButton[1]->Value()) Wh_getBacking[2]->setEnabled(false);
            WhFilterButton[1]->setValue(true);
        } else {
            WhFilterButton[0]->setValue(true);
        }
    };
    if (isPro(name) || (isPro2(name) && uvCut)) {
        suffix = uvCut ? QStringLiteral(" (M2/UV-cut)") : QStringLiteral(" (M0/Ill-A)");
        externalOnly();
    } else if (isPro2(name) || isPro3(name)) {
        suffix = QStringLiteral(" (M0/Ill-A, M2/UV-cut)");
        byPreference();
    }
    setWindowTitle(QStringLiteral("Whiteness") + suffix);
    if (flagsLocked && !force) return;
    if (index >= 0 && index <= 2) {
        lastWh_button_ = index;
        int shown = 0;
        if (index == 0) shown = 1;
        else if (index == 1) shown = WhFilterButton[1]->Value() ? 0 : 2;
        for (int j = 0; j < 3; ++j) WhNextFlag[j]->setVisible(j == shown);
    }
    // Recorded for every call, so manageNextFlags("On") restores what is shown now.
    for (int j = 0; j < 3; ++j) nextFlagsStatus[j] = !WhNextFlag[j]->isHidden();
}

void Whiteness::manageNextFlags(const std::string& state) {
    if (state == "On") {
        for (int i = 0; i < 3; ++i) {
            WhNextFlag[i]->showLock(flagsLocked);
            if (nextFlagsStatus[i]) WhNextFlag[i]->show();  // the others keep their visibility
        }
    } else if (state == "Off") {
        for (int i = 0; i < 3; ++i) WhNextFlag[i]->hide();
        repaint();
    }
}

int Whiteness::flagTarget(int index) const {
    // The flag shows the input measured next; the stored index is the one before it.
    switch (index) {
        case 1: return 2;                                // "Paper on Bk" next
        case 2: return 0;                                // "Paper on Wh" next
        default: return WhFilterButton[1]->Value() ? 0 : 1;  // "Paper w/filter", or "Paper on Wh" in M2 mode
    }
}

bool Whiteness::WhNextFlag_MouseDown(int, bool contextual) {
    if (!contextual) return true;
    flagsLocked = !flagsLocked;
    manageNextFlags("On");
    return false;
}

void Whiteness::WhNextFlag_MouseUp(int index, int x, int y) {
    if (WhNextFlag[index]->releaseHits(x, y)) updateFlags(flagTarget(index), true);
}
