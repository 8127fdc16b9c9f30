// A paper reading taken in: stored (divided by the external filter's
// transmission for the filtered input), its colorimetry under D65 and D50
// (2°), the D50 L*a*b* under its button, lamp, flag, curve and results.
#include "app/desktop.h"
#include "colour/spectral/spectral_colorimetry.h"
#include "colour/xyz_conversions.h"
#include "state/GlobalVariables.h"
#include "state/work_vectors.h"
#include "tools/whiteness/whiteness_window.h"

void Whiteness::Wh_input(int index) {
    using namespace GlobalVariables;
    if (index < 0 || index > 2) return;
    const auto k = static_cast<std::size_t>(index);
    for (std::size_t j = 0; j < 36; ++j)
        WhSpectrum[k][j] = index == 2 && !WhFilterButton[1]->Value() ? spectrumVector[j] / Wh_UVfilter[j] : spectrumVector[j];

    spectrumCOMP("D65", 2, "L*a*b*");
    XYZ2xyY("D65", 2);
    for (std::size_t j = 0; j < 3; ++j) {
        Wh_xyY_2D65[k][j] = xyYvector[j];
        Wh_Lab_2D65[k][j] = spaceVector[j];
    }
    WhData[index]->setText(QString::fromStdString(spectrumCOMP("D50", 2, "L*a*b*")));
    XYZ2xyY("D50", 2);
    for (std::size_t j = 0; j < 3; ++j) {
        Wh_xyY_2D50[k][j] = xyYvector[j];
        Wh_Lab_2D50[k][j] = spaceVector[j];
    }

    Wh_CanvasGen(index);
    inputPresent[k] = true;
    WhStatus[index]->setFill(QColor::fromRgb(kGreen));
    updateFlags(index, false);
    WhShowBox[index]->setEnabled(true);
    WhShowBox[index]->setValue(true);
    WhShowColor[index]->show();
    WhCanvas->update();
    WhText[10]->update();
    Wh_Compute();
    Desktop::beep();
}
