#include "instruments/display/white_point.h"

#include <QColor>
#include <QLabel>
#include <cmath>

#include "colour/cct.h"
#include "colour/xyz_conversions.h"
#include "instruments/text.h"
#include "platform/message_service.h"
#include "platform/number_format.h"
#include "state/GlobalVariables.h"

namespace WhitePoint {
namespace {

std::function<QLabel*()>& launcherLabel() {
    static std::function<QLabel*()> f;
    return f;
}
std::function<QLabel*(int)>& rgbLabels() {
    static std::function<QLabel*(int)> f;
    return f;
}

void writeLauncherLabel(const std::string& text, unsigned rgb) {
    QLabel* label = launcherLabel() ? launcherLabel()() : nullptr;
    if (!label) return;
    // A style sheet colour, since the launcher styles the label by one.
    label->setStyleSheet(QStringLiteral("color: %1;").arg(QColor::fromRgb(rgb).name()));
    label->setText(QString::fromStdString(text));
}

std::string lines(std::initializer_list<std::string> parts) {
    std::string out;
    for (const std::string& p : parts) {
        if (!out.empty()) out += Instruments::EOL;
        out += p;
    }
    return out;
}

}  // namespace

void setLauncherLabel(std::function<QLabel*()> label) { launcherLabel() = std::move(label); }
void setRgbLabels(std::function<QLabel*(int)> label) { rgbLabels() = std::move(label); }

}  // namespace WhitePoint

namespace GlobalVariables {

using Instruments::EOL;
using WhitePoint::lines;

void WP_reset() {
    i1_EmissionLumCal2 = 160;
    i1_EmissionK2 = 4.26875;
    i1_EmissionK10 = 4.2725;
    EmissionXYZw2 = {95.049, 100, 108.882};
    for (int i = 0; i < 3; ++i) XYZvector[i] = EmissionXYZw2[i];
    XYZ2xyYW1();
    double duv = 0;
    xy2CCT_NIST2013(xyYvector, EmissionCCT, duv);
    WhitePoint::writeLauncherLabel(lines({"WP (default)", Text::formatMask(i1_EmissionLumCal2, "#") + " cd/m2",
                                          std::to_string(EmissionCCT) + " K"}),
                                   WhitePoint::kDefaultColour);
}

void WP_evaluate() {
    // 1-2. Normalise to Y = 100 and take the chromaticity, unless there is none.
    const double y0 = EmissionXYZw2[1];
    bool chromaticity = y0 != 0 && std::isfinite(y0) && std::isfinite(EmissionXYZw2[0]) &&
                        std::isfinite(EmissionXYZw2[2]);
    if (chromaticity) {
        for (int i = 0; i < 3; ++i) {
            EmissionXYZw2[i] = 100 * EmissionXYZw2[i] / y0;
            XYZvector[i] = EmissionXYZw2[i];
        }
        XYZ2xyYW1();
        chromaticity = std::isfinite(xyYvector[0]) && std::isfinite(xyYvector[1]);
    }

    // 3-4. CCT and its limits; the warning is shown at the end.
    const double luminance = i1_EmissionLumCal2;
    const bool belowFloor = !(luminance >= 1);  // a luminance that is not a number counts as no light
    std::string warning;
    std::string cct = WhitePoint::kNoCCT;
    if (chromaticity) {
        double duv = 0;
        const bool ok = xy2CCT_NIST2013(xyYvector, EmissionCCT, duv);
        cct = std::to_string(EmissionCCT);
        if (!ok) {
            const std::string zone = "WARNING: The White Point is outside of the isotemperature zone!";
            if (EmissionCCT < 1000 || EmissionCCT > 100000)
                warning = lines({zone,
                                 "CCT Out-Of-Range, a value near the limits was assigned: " + cct +
                                     " K (Nominal Range: between 1000 K and 100,000 K)",
                                 "Duv not computed!"});
            else
                warning = lines({zone, "CCT (In-Range): " + cct + " K (Nominal Range: between 1000 K and 100,000 K)",
                                 "Duv Out-Of-Range! (Nominal Range: +/- 0.05)"});
        }
    } else {
        EmissionCCT = 0;
        // A white with Y = 0 and no light is told by the dim-white text alone.
        if (!(y0 == 0 && belowFloor))
            warning = lines({"WARNING: The White Point chromaticity could not be computed!", "CCT and Duv not computed!"});
    }

    if (belowFloor) {
        // 5. Luminance floor: the white point becomes D65 at 160 cd/m2.
        WP_reset();
        const std::string dim = lines({"WARNING: White Point Luminance is less than 1 cd/m2!",
                                       "The luminance was set to 160 cd/m2."});
        warning = warning.empty() ? lines({dim, "The CCT was set to D65."}) : dim + EOL + warning + ", resetted to D65.";
    } else {
        // 6. The measured white in the launcher's label and a result box.
        const std::string lum = Text::formatMask(luminance, "#");
        WhitePoint::writeLauncherLabel(lines({"WP (" + WhitePointCalPos + ")", lum + " cd/m2", cct + " K"}),
                                       WhitePoint::kMeasuredColour);
        Messages::show(lines({"White Point Luminance: " + lum + " cd/m2.", "White Point CCT: " + cct + " K"}));
    }

    // 7. A warning ends here; otherwise the luminance labels of the RGB vs RGB window are emptied.
    if (!warning.empty()) {
        Messages::show(warning);
        return;
    }
    if (WhitePoint::rgbLabels()) {
        for (int i = 0; i < 2; ++i) {
            QLabel* label = WhitePoint::rgbLabels()(i);
            if (label && label->text().contains(QStringLiteral("cd"))) label->setText(QString());
        }
    }
    CalWPsuccess = true;
}

}  // namespace GlobalVariables
