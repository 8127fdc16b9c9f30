// The stepping arrows of the R, G, B and hue, value, chroma fields, and the
// hue-family menu: an arrow only writes its field's text (whose handling
// checks, stores and converts), wrapping the hue round the family circle and
// R, G, B round 0-255, holding value and chroma at their limits with a beep
// (a chroma held at its family's most says "MAX for" the family);
// the menu switches the Munsell entry between chromatic and neutral.
#include <QString>
#include <cmath>

#include "app/desktop.h"
#include "platform/number_format.h"
#include "platform/number_text.h"
#include "state/GlobalVariables.h"
#include "tools/munsell/munsell_window.h"

namespace {

constexpr int kFamilies = 10;  // rows 0-9 form the hue circle; row 10 is "N"

QString format(double v, const char* mask) { return QString::fromStdString(Text::formatMask(v, mask)); }

bool equalsNoCase(const QString& a, const std::string& b) {
    return a.compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

}  // namespace

void Munsell::HVCarrows_Up(int i) {
    const char sep = Text::systemDecimalSeparator();
    double& v = HVCin[std::size_t(i)];
    v = Text::toNumber(Text::formatMask(v + 0.1, "#.00", sep), sep);
    if (i == 0 && v > 10) {
        const int row = HueMenu->ListIndex();
        HueMenu->setListIndex(row >= kFamilies - 1 || row < 0 ? 0 : row + 1);
        v = 0.1;
    } else if (i == 1 && v == 10) {
        HueMenu->setListIndex(HueMenu->ListCount() - 1);
    } else if (i == 1 && v > 10) {
        v = 10;
        Desktop::beep();
    } else if (i == 2 && v > ChromaMax(HueMenu->Text().toStdString())) {
        v = ChromaMax(HueMenu->Text().toStdString());
        Desktop::beep();
        HVCbox[i]->setText(format(v, "#.0"));
        showChromaMax();  // held at its family's most, as a typed chroma is cut
        return;
    }
    HVCbox[i]->setText(format(v, "#.0"));
}

void Munsell::HVCarrows_Down(int i) {
    const char sep = Text::systemDecimalSeparator();
    double& v = HVCin[std::size_t(i)];
    v = Text::toNumber(Text::formatMask(v - 0.1, "-#.00", sep), sep);
    const auto previousFamily = [this] {
        const int row = HueMenu->ListIndex();
        HueMenu->setListIndex(row <= 0 || row >= kFamilies ? kFamilies - 1 : row - 1);
    };
    if (i == 0 && v < 0) {
        previousFamily();
        v = 9.9;
    } else if (i == 0 && v == 0) {
        previousFamily();
        v = 10;
        HVCbox[i]->setText(format(v, "#"));
        return;
    } else if (i > 0 && v < 0) {
        v = 0;
        Desktop::beep();
    }
    HVCbox[i]->setText(format(v, "#.0"));
}

void Munsell::RGBArrows_Up(int i) {
    const long n = long(std::trunc(Text::toNumber(RGBbox[i]->Text().toStdString(), '.'))) + 1;
    RGBbox[i]->setText(n > 255 ? QStringLiteral("0") : format(double(n), "#"));
}

void Munsell::RGBArrows_Down(int i) {
    const long n = long(std::trunc(Text::toNumber(RGBbox[i]->Text().toStdString(), '.'))) - 1;
    RGBbox[i]->setText(n < 0 ? QStringLiteral("255") : format(double(n), "#"));
}

void Munsell::HueMenu_Open() {
    int row = 1;  // "YR" when the saved family is none of the rows
    for (int r = 0; r < HueMenu->ListCount(); ++r)
        if (equalsNoCase(HueMenu->List(r), GlobalVariables::PrefMunsell_Hue)) row = r;
    hueMenuOpened_ = true;
    HueMenu->setListIndex(row);
}

void Munsell::HueMenu_Change() {
    if (++depth_ > kMaxDepth) {
        --depth_;
        return;
    }
    const QString f = HueMenu->Text();
    if (f == QStringLiteral("N")) {
        HVCbox[0]->setEnabled(false);
        HVCbox[2]->setEnabled(false);
        HVCbox[0]->setText(f);
        HVCbox[2]->setText(format(0, "#.0"));
        HVCarrows[0]->hide();
        HVCarrows[2]->hide();
    } else {
        HVCbox[0]->setEnabled(true);
        HVCbox[2]->setEnabled(true);
        HVCbox[0]->setText(format(HVCin[0], HVCin[0] == 10 ? "#" : "#.0") + f);
        HVCarrows[0]->show();
        HVCarrows[2]->show();
        if (HVCin[1] == 10) {
            HVCin[1] = 9;
            HVCbox[1]->setText(format(9, "#.0"));
        }
        // Always checked again: the new family may allow less chroma.
        HVCbox[2]->writeText(format(HVCin[2], "#.0"));
    }
    GlobalVariables::PrefMunsell_Hue = f.toStdString();
    Munsell_HVC2Lab();
    Delta_Munsell();
    --depth_;
}
