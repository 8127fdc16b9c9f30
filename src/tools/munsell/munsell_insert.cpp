// Carrying colours between the Munsell window's groups: the Get buttons and
// auto-input copy the Munsell-to-RGB results into the RGB and L*a*b* inputs,
// Insert_HVC puts a Munsell result into the hue menu and HVC fields; the
// colour difference of the typed and the converted L*a*b*; and the custom
// rows of the space and illuminant menus after the custom space changed.
#include <QString>

#include "colour/colour_difference.h"
#include "platform/number_format.h"
#include "platform/number_text.h"
#include "platform/text_utilities.h"
#include "state/GlobalVariables.h"
#include "tools/munsell/munsell_text.h"
#include "tools/munsell/munsell_window.h"

namespace {

bool equalsNoCase(const std::string& a, const char* b) {
    return QString::fromStdString(a).compare(QString::fromLatin1(b), Qt::CaseInsensitive) == 0;
}

}  // namespace

void Munsell::Insert_LabRGB() {
    if (AutoInputBox[0]->Value())
        for (int i = 0; i < 3; ++i) RGBbox[i]->setText(RGBout[i]->Text());
    if (AutoInputBox[1]->Value())
        for (int i = 0; i < 3; ++i) LabBox[i]->setText(LabOut[i]->Text());
}

void Munsell::InsertButton_Action(int index) {
    if (index == 0)
        for (int i = 0; i < 3; ++i) RGBbox[i]->setText(RGBout[i]->Text());
    else
        for (int i = 0; i < 3; ++i) LabBox[i]->setText(LabOut[i]->Text());
}

void Munsell::AutoInputBox_Action(int index) {
    if (AutoInputBox[index]->Value()) Insert_LabRGB();
}

void Munsell::Insert_HVC(const std::string& source) {
    std::array<std::string, 3> t;
    if (source == "RGB" || source == "Lab") {
        const ControlArray<TextField>& from = source == "RGB" ? HVC1out : HVC2out;
        for (int i = 0; i < 3; ++i) t[std::size_t(i)] = from[i]->Text().toStdString();
    } else if (source.rfind("SpectrumM", 0) == 0 && source.size() == 10 && source[9] >= '0' && source[9] <= '2') {
        const std::size_t m = std::size_t(source[9] - '0');
        for (std::size_t k = 0; k < 3; ++k) t[k] = HVCoutMx[k][m];
    } else {
        return;
    }
    const char sep = Text::systemDecimalSeparator();
    const MunsellText::HueReading hue = MunsellText::readHue(t[0], sep);
    if (hue.family == 10) {
        HueMenu->setListIndex(HueMenu->ListCount() - 1);
    } else if (hue.family >= 0) {
        int row = hue.family;
        HVCin[0] = hue.number;
        if (HVCin[0] == 0) {
            HVCin[0] = 10;  // 0R is 10RP
            row = row == 0 ? 9 : row - 1;
        }
        HueMenu->setListIndex(row);  // its handling writes the hue number
    }
    HVCin[1] = Text::toNumber(t[1], sep);
    HVCbox[1]->setText(QString::fromStdString(Text::formatMask(HVCin[1], "#.0")));
    std::string chroma = t[2];
    if (const auto slash = chroma.find('/'); slash != std::string::npos) chroma.erase(slash, 1);
    HVCin[2] = Text::toNumber(QString::fromStdString(chroma).trimmed().toStdString(), sep);
    HVCbox[2]->setText(QString::fromStdString(Text::formatMask(HVCin[2], "#.0")));
}

void Munsell::Delta_Munsell() {
    using namespace GlobalVariables;
    const char sep = Text::systemDecimalSeparator();
    for (int i = 0; i < 3; ++i) {
        DLxx[0][std::size_t(i)] = Text::toNumber(LabBox[i]->Text().toStdString(), sep);
        DLxx[1][std::size_t(i)] = Text::toNumber(LabOut[i]->Text().toStdString(), sep);
    }
    double d = 0;
    if (equalsNoCase(PrefMunsell_DeltaFormula, "CIELAB"))
        d = CIELAB();
    else if (equalsNoCase(PrefMunsell_DeltaFormula, "CIEDE2000"))
        d = CIEDE2000();
    DeltaText[2]->setText(QString::fromStdString(CustomFormat(d, 3)));
}

void Munsell::DeltaText_Open(int index) {
    using namespace GlobalVariables;
    if (index == 0 || index == 3 || index == 6) {
        DeltaText[index]->setText(QString(QChar(0x0394)));  // Greek capital delta
    } else if (index == 1) {
        if (equalsNoCase(PrefMunsell_DeltaFormula, "CIELAB")) {
            DeltaText[1]->setText(QStringLiteral("Eab"));
        } else {
            if (!equalsNoCase(PrefMunsell_DeltaFormula, "CIEDE2000")) PrefMunsell_DeltaFormula = "CIEDE2000";
            DeltaText[1]->setText(QStringLiteral("Eoo"));
        }
    }
}

void Munsell::CustomRefresh() {
    using namespace GlobalVariables;
    const int space = RGBspaceList->ListIndex();
    RGBspaceList->setItemText(RGBspaceList->ListCount() - 1,
                              QStringLiteral("Custom: ") + QString::fromStdString(spaceIDStr.back()));
    RGBspaceList->setListIndex(space);
    const int white = illuminSel->ListIndex();
    illuminSel->setItemText(illuminSel->ListCount() - 1,
                            QStringLiteral("Custom: ") + QString::fromStdString(illuminantIDStr[7][0]));
    illuminSel->setListIndex(white);
}
