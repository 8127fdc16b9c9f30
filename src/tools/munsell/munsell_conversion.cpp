// The Munsell window's choices (working space, illuminant, units of the
// measured results) and its conversions: typed R'G'B' and typed L*a*b* to
// Munsell notation, and the typed notation to L*a*b* and R'G'B' over the
// window's renotation table. None converts before the display transform
// exists, so the Open handlers only store and show.
#include <cmath>
#include <random>

#include "colour/chromatic_adaptation.h"
#include "colour/munsell_drivers.h"
#include "colour/xyz_conversions.h"
#include "platform/number_format.h"
#include "state/GlobalVariables.h"
#include "tools/munsell/munsell_window.h"

namespace {

const char* const kIlluminants[15] = {"A",  "B",  "C",  "D50", "D55", "D60", "D65",       "D75",
                                      "D93", "E", "F2", "F7",  "F11", "ACES", "DCI P3 Th."};

bool hasCustom(const QString& text) { return text.contains(QStringLiteral("Custom")); }

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// ---- Choices ----

void Munsell::RGBspaceList_Open() {
    using namespace GlobalVariables;
    const int n = int(spaceIDStr.size());
    for (int r = 0; r < n - 1; ++r) RGBspaceList->AddRow(q(spaceIDStr[std::size_t(r)]));
    RGBspaceList->AddRow(QStringLiteral("Custom: ") + q(spaceIDStr[std::size_t(n - 1)]));
    if (PrefMunsell_RGBspace.find("Custom") != std::string::npos) {
        RGBspaceList->setListIndex(n - 1);
        return;
    }
    for (int r = 0; r < n - 1; ++r)
        if (spaceIDStr[std::size_t(r)] == PrefMunsell_RGBspace) {
            RGBspaceList->setListIndex(r);
            return;
        }
    int srgb = 22;
    for (int r = 0; r < n - 1; ++r)
        if (spaceIDStr[std::size_t(r)] == "sRGB") srgb = r;
    RGBspaceList->setListIndex(srgb);
    std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<int> channel(0, 255);
    for (auto& v : PrefMunsell_RGBin) v = channel(random);
}

void Munsell::RGBspaceList_Change() {
    RGBspaceLabel->setText(RGBspaceList->Text());
    GlobalVariables::PrefMunsell_RGBspace = RGBspaceList->Text().toStdString();
    RGBprime2HVC();
    Munsell_HVC2Lab();
    Delta_Munsell();
}

void Munsell::illuminSel_Open() {
    using namespace GlobalVariables;
    for (const char* code : kIlluminants) illuminSel->AddRow(QString::fromLatin1(code));
    illuminSel->AddRow(QStringLiteral("Custom: ") + q(illuminantIDStr[7][0]));
    if (PrefMunsell_Illuminant.find("Custom") != std::string::npos) {
        illuminSel->setListIndex(15);
        return;
    }
    for (int r = 0; r < 15; ++r)
        if (PrefMunsell_Illuminant == kIlluminants[r]) {
            illuminSel->setListIndex(r);
            return;
        }
    // The boxes take the reset input too: they show what the conversion reads.
    PrefMunsell_LABin = {70.8, 0, 0};
    for (int i = 0; i < 3; ++i) LabBox[i]->setText(q(CustomFormat(PrefMunsell_LABin[std::size_t(i)], 3)));
    illuminSel->setListIndex(2);
}

void Munsell::illuminSel_Change() {
    LabIllumLabel->setText(QStringLiteral("Illuminant: ") + illuminSel->Text());
    GlobalVariables::PrefMunsell_Illuminant = illuminSel->Text().toStdString();
    Lab2HVC();
    Munsell_HVC2Lab();
    Delta_Munsell();
}

void Munsell::UnitsButton_Open(int index) {
    if (index != 0) return;
    UnitsButton[GlobalVariables::PrefMunsell_MeasSpace == "L*a*b* Ill-C" ? 1 : 0]->setValue(true);
}

void Munsell::UnitsButton_Action(int index) {
    GlobalVariables::PrefMunsell_MeasSpace = UnitsButton[index]->text().toStdString();
    Munsell_display();
}

void Munsell::NaC_label_Open(int index) { NaC_label[index]->setText(QString()); }

// The measured results in the units chosen; empty while no measurement is shown.
void Munsell::Munsell_display() {
    const bool none = MunsellStatus->fill() == QColor(255, 0, 0) || Munsell_MeasCond.empty();
    for (int i = 0; i < 3; ++i) {
        const std::string cond = "M" + std::to_string(i);
        std::string text;
        if (none) {
            text.clear();
        } else if (Munsell_MeasCond.find(cond) == std::string::npos) {
            text = cond + " N.A.";
        } else if (UnitsButton[0]->Value()) {
            text = HVCoutMx[0][std::size_t(i)] + " " + HVCoutMx[1][std::size_t(i)] + "/" + HVCoutMx[2][std::size_t(i)];
        } else {
            // A non-finite value (from a faulty spectrum) reads "N.A.".
            const auto num = [this](double v) { return std::isfinite(v) ? CustomFormat(v, 3) : std::string("N.A."); };
            text = num(LABinMx[0][std::size_t(i)]) + "/" + num(LABinMx[1][std::size_t(i)]) + "/" +
                   num(LABinMx[2][std::size_t(i)]);
        }
        MunsellData[i]->setText(q(text));
    }
}

// ---- Conversions ----

void Munsell::Munsell_ReorderHVC() {
    table = Colour::MunsellNotation::reorder(GlobalVariables::HVC_Data);
    HueNamesArray = {"R", "YR", "Y", "GY", "G", "BG", "B", "PB", "P", "RP", "N"};
    HueFindArray = {"YR", "GY", "BG", "PB", "RP", "R", "Y", "G", "B", "P", "N"};
}

void Munsell::RGBprime2HVC() {
    if (!hasDisplayTransform()) return;
    const int s = RGBspaceList->ListIndex();
    if (s < 0) return;
    const auto r = Colour::MunsellDrivers::fromRGB(RGBin, s, hasCustom(RGBspaceList->Text()));
    NaC_label[1]->setText(r.real ? QString() : QStringLiteral("NaC"));
    HVC1out[0]->setText(q(r.hvc[0]));
    HVC1out[1]->setText(q(r.hvc[1]));
    HVC1out[2]->setText(q("/ " + r.hvc[2]));
    applyPatch(1, r.patchXYZ, r.white);
}

void Munsell::Lab2HVC() {
    if (!hasDisplayTransform()) return;
    const auto r = Colour::MunsellDrivers::fromLab(LABin, illuminSel->Text().toStdString());
    NaC_label[2]->setText(r.real ? QString() : QStringLiteral("NaC"));
    HVC2out[0]->setText(q(r.hvc[0]));
    HVC2out[1]->setText(q(r.hvc[1]));
    HVC2out[2]->setText(q("/ " + r.hvc[2]));
    applyPatch(2, r.patchXYZ, r.white);
}

// The colour of the typed notation (hue family from the hue menu).
Colour::MunsellNotation::Result Munsell::notationColour() const {
    int family = 10;
    for (int f = 0; f < 11; ++f)
        if (HueMenu->Text().compare(q(HueNamesArray[std::size_t(f)]), Qt::CaseInsensitive) == 0) family = f;
    return Colour::MunsellNotation::toLab(table, family, HVCin[0], HVCin[1], HVCin[2],
                                          GlobalVariables::PrefRGBvsRGB_clipXYZ);
}

// Patch 3 of a notation without a colour (unusable renotation data).
void Munsell::noNotationPatch() {
    RGB_display3 = {218, 218, 218};
    RGB_clip3.clear();
    PatchCanvas3->update();
}

// The three conversion patches afresh for the screen the window is on, from
// the values the boxes hold, by the conversions' own steps; no box is written.
void Munsell::patchesAfresh() {
    if (!hasDisplayTransform()) return;
    const int s = RGBspaceList->ListIndex();
    if (s >= 0) {
        const auto r = Colour::MunsellDrivers::fromRGB(RGBin, s, hasCustom(RGBspaceList->Text()));
        applyPatch(1, r.patchXYZ, r.white);
    }
    const auto lab = Colour::MunsellDrivers::fromLab(LABin, illuminSel->Text().toStdString());
    applyPatch(2, lab.patchXYZ, lab.white);
    const auto hvc = notationColour();
    if (hvc.available) applyPatch(3, hvc.xyz, "C");
    else noNotationPatch();
}

void Munsell::Munsell_HVC2Lab() {
    using namespace GlobalVariables;
    if (!hasDisplayTransform()) return;
    const auto r = notationColour();
    if (!r.available) {
        // Unusable renotation data: no colour, and nothing for auto-input to copy.
        for (int i = 0; i < 3; ++i) {
            LabOut[i]->setText(QStringLiteral("N.A."));
            RGBout[i]->setText(QStringLiteral("N.A."));
        }
        noNotationPatch();
        return;
    }
    XYZvector[0] = r.xyz[0];
    XYZvector[1] = r.xyz[1];
    XYZvector[2] = r.xyz[2];
    const std::string row = illuminSel->Text().toStdString();
    const std::string code = Colour::MunsellDrivers::illuminantWhite(row);
    if (row != "C") CAT_makeST("C", code, 2, true);
    XYZ2Lab(code, 2);
    for (int i = 0; i < 3; ++i) LabOut[i]->setText(q(CustomFormat(LabVector[std::size_t(i)], 3)));
    Munsell_HVC2RGB(r.xyz);
}

void Munsell::Munsell_HVC2RGB(const std::array<double, 3>& xyzC) {
    const int s = RGBspaceList->ListIndex();
    if (s >= 0) {
        const auto rgb = Colour::MunsellDrivers::workingSpaceRGB(xyzC, s, hasCustom(RGBspaceList->Text()));
        for (int j = 0; j < 3; ++j) RGBout[j]->setText(q(Text::formatMask(rgb[std::size_t(j)], "#")));
    }
    applyPatch(3, xyzC, "C");
    Insert_LabRGB();
}
