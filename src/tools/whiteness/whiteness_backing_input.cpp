// Measuring the backings and a new UV filter: the black and white backing
// readings stored and judged (verdict beside the button, red when it fails),
// and a reading through the filter over the white backing divided by that
// backing into the filter's transmission, which replaces the filter in use
// and withdraws the "Paper w/filter" reading made with the old one.
#include <algorithm>
#include <cmath>

#include "app/desktop.h"
#include "app/exception_text.h"
#include "app/measuring_conditions.h"
#include "colour/spectral/spectral_colorimetry.h"
#include "instruments/drivers.h"
#include "instruments/poll_pause.h"
#include "instruments/text.h"
#include "platform/message_service.h"
#include "platform/vendor/binder.h"
#include "state/GlobalVariables.h"
#include "state/work_vectors.h"
#include "tools/whiteness/whiteness_backing.h"
#include "tools/whiteness/whiteness_window.h"

namespace {

bool usable(double v) { return std::isfinite(v) && v > 0; }

const std::string kZeroBand =
    "The UV filter cannot be derived: a band of the white backing or of the filter reading is zero or less. "
    "The UV filter in use is kept.";

}  // namespace

void Whiteness::Wh_getBacking_Action(int index) {
    using namespace GlobalVariables;
    if (!Measuring::instrumentConnected()) return InstrumentNotConnected();
    PollPause pause;
    try {
        const Measuring::Family f = Measuring::family();
        if (f == Measuring::Family::None) return;
        std::string msg;
        const std::string& n = InstrumentNameInternal;
        std::string mode = "ReflectanceSpot", condition = "M0";
        if (f == Measuring::Family::I1Pro2) {
            if (Instrument_UVfilter == "1") condition = "M2";
            else if (n == "i1Pro2" || n == "i1Pro2NoAmb") mode = "DualReflectanceSpot";
        }
        if (!Measuring::setUp(f, mode, condition, "D50", "TwoDegree", msg)) {
            Messages::show(msg + Instruments::EOL + "The measurement is cancelled!" + Instruments::EOL +
                           "Check the instrument connection with the 'Info' button.");
            return;
        }
        i1_measureMode = 2;
        if (Measuring::calibrationDue(f)) {
            if (!Measuring::calibrate(f)) return;
            if (index == 0) Messages::show("Now place the instrument on the BLACK backing and click OK when ready.");
            if (index == 1) Messages::show("Now place the instrument on the WHITE backing and click OK when ready.");
        }
        if (index == 2) {
            if (!backingPresent[1]) {
                Messages::show(std::string("Measuring the UV filter requires a white backing.") + Instruments::EOL +
                               "First make a white backing measurement using the 'Check Wh back.' button.");
                return;
            }
            Desktop::beep();
            if (Messages::ask(Messages::Icon::Note,
                              "Place the UV filter over the SAME surface used for the white backing check ('Check Wh "
                              "back.' button).",
                              "Make sure the white backing is not fluorescent before doing this measurement.",
                              {"Measure", "Cancel"}, 0, 1) != 0)
                return;
        }
        // From here the input counts as not read until this reading is taken
        // in: a failed re-check leaves no backing for a filter or the report.
        WhBackingStatus[index]->setFill(QColor::fromRgb(kRed));
        backingPresent[static_cast<std::size_t>(index)] = false;
        if (!Measuring::triggerOrTell(f, pause)) return;
        Measuring::Spectrum36 s{};
        if (!Measuring::readOrTell(f, s)) return;
        std::copy(s.begin(), s.end(), spectrumVector.begin());
        if (index == 2) {
            for (std::size_t j = 0; j < 36; ++j)
                if (!usable(WhSpectrum[4][j]) || !usable(s[j] / WhSpectrum[4][j])) {
                    Messages::show(kZeroBand);  // nothing divided by zero; the lamp stays red
                    return;
                }
        }
        Wh_inputBacking(index);
    } catch (const Vendor::BindError& e) {
        Messages::show(e.brief());
    }
}

void Whiteness::Wh_inputBacking(int index) {
    using namespace GlobalVariables;
    if (index < 0 || index > 2) return;
    auto setVerdict = [this](int i, const std::string& text, bool compliant) {
        WhBackText[i]->setText(QString::fromStdString(text));
        QPalette p = WhBackText[i]->palette();
        p.setColor(QPalette::WindowText, compliant ? Qt::black : QColor(255, 0, 0));
        WhBackText[i]->setPalette(p);
    };
    if (index < 2) {
        std::copy(spectrumVector.begin(), spectrumVector.end(), WhSpectrum[static_cast<std::size_t>(index + 3)].begin());
    }
    if (index == 0) {
        const auto v = WhitenessBacking::checkBlack(WhSpectrum[3]);
        Wh_BkBackingDens = {v.Davg, v.Drange};
        setVerdict(0, v.text, v.compliant);
    } else if (index == 1) {
        spectrumCOMP("D50", 2, "L*a*b*");
        Wh_WhBacking[0] = spaceVector;
        spectrumCOMP("D50", 2, "L*C*h (ab)");
        Wh_WhBacking[1] = spaceVector;
        const auto v = WhitenessBacking::checkWhite(WhSpectrum[4], Wh_WhBacking[0], Wh_WhBacking[1]);
        Wh_WhBackingR = v.checkpoints;
        setVerdict(1, v.text, v.compliant);
    } else {
        Wh_UVfilter.assign(36, 0.0);
        for (std::size_t j = 0; j < 36; ++j) {
            WhSpectrum[5][j] = spectrumVector[j] / WhSpectrum[4][j];
            Wh_UVfilter[j] = WhSpectrum[5][j];
        }
        WhBackField->setText(kNoName);
        WhBackField->setTextColor(QColor::fromRgb(kRed));
        WhData[2]->setText(QString());
        WhData[6]->setText(QString());
        WhData[8]->setText(QString());
        inputPresent[2] = false;
        WhStatus[2]->setFill(QColor::fromRgb(kRed));
        WhShowBox[2]->setEnabled(false);
        WhShowColor[2]->hide();
        if (!inputPresent[1]) WhMsgText[1]->setText(QStringLiteral("(Req.: Paper on Wh or w/filter)"));
        WhMsgText[3]->setText(QStringLiteral("(Req.: Paper on Wh, w/filter)"));
        results.brightness[1] = 0;
        Wh_FilterFromInstrument = true;
    }
    Wh_CanvasGen(index + 3);
    backingPresent[static_cast<std::size_t>(index)] = true;
    WhBackingStatus[index]->setFill(QColor::fromRgb(kGreen));
    WhShowBox[index + 3]->setEnabled(true);
    WhShowBox[index + 3]->setValue(true);
    WhShowColor[index + 3]->show();
    WhCanvas->update();
    WhText[10]->update();
    Wh_Compute();
    Desktop::beep();
}
