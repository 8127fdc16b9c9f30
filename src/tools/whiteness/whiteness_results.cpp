// The results in the window: every result the held paper readings allow,
// recomputed and shown (fields of inputs not held keep their text), and the
// clearing of one paper input with the hints of what its results need.
#include "app/desktop.h"
#include "colour/spectral/spectral_colorimetry.h"
#include "state/work_vectors.h"
#include "tools/whiteness/whiteness_window.h"

namespace {

const QString kReqWh = QStringLiteral("(Req.: Paper on Wh)");
const QString kReqWhOrFilter = QStringLiteral("(Req.: Paper on Wh or w/filter)");
const QString kReqWhBk = QStringLiteral("(Req.: Paper on Wh, on Bk)");
const QString kReqWhFilter = QStringLiteral("(Req.: Paper on Wh, w/filter)");

void setTextColour(QLabel& label, QRgb colour) {
    QPalette p = label.palette();
    p.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    label.setPalette(p);
}

}  // namespace

void Whiteness::showWhitenessMessage(const std::string& stored) {
    WhMsgText[0]->setText(QString::fromStdString(stored).replace(QStringLiteral("&&"), QStringLiteral("&")));
}

void Whiteness::Wh_Compute() {
    using namespace GlobalVariables;
    inputs.present = inputPresent;
    if (inputPresent[1]) {
        inputs.xyY65 = Wh_xyY_2D65[1];
        std::copy(WhSpectrum[1].begin(), WhSpectrum[1].end(), spectrumVector.begin());
        spectrumCOMP("D65", 10, "L*a*b*");
        inputs.lab65_10 = spaceVector;
        inputs.onWhite = WhSpectrum[1];
        inputs.Y50onWhite = Wh_xyY_2D50[1][2];
    }
    if (inputPresent[2]) inputs.withFilter = WhSpectrum[2];
    if (inputPresent[0]) inputs.Y50onBlack = Wh_xyY_2D50[0][2];
    WhitenessCompute::compute(inputs, results);
    const WhitenessCompute::Display d =
        WhitenessCompute::display(inputs, results, WhiteFormSel->currentText().toStdString());
    auto put = [](TextField* field, const std::optional<std::string>& text) {
        if (text) field->setText(QString::fromStdString(*text));
    };
    put(WhData[3], d.whiteness);
    put(WhData[4], d.tint);
    if (d.whitenessMessage) {
        showWhitenessMessage(*d.whitenessMessage);
        setTextColour(*WhMsgText[0], kRed);
    }
    put(WhData[5], d.brightness);
    put(WhData[6], d.brightnessFilter);
    if (d.clearBrightnessHint) WhMsgText[1]->clear();
    if (d.opacity) {
        WhData[7]->setText(QString::fromStdString(*d.opacity));
        WhMsgText[2]->clear();
    }
    if (d.fluorescence) {
        WhData[8]->setText(QString::fromStdString(*d.fluorescence));
        WhMsgText[3]->setText(QStringLiteral("(= Brightness difference)"));
    }
}

void Whiteness::Wh_ClearInput(int index) {
    if (index < 0 || index > 2) return;
    auto clearPaper = [this](int i) {
        WhData[i]->setText(QString());
        inputPresent[static_cast<std::size_t>(i)] = false;
        WhStatus[i]->setFill(QColor::fromRgb(kRed));
        WhShowBox[i]->setValue(false);
        WhShowBox[i]->setEnabled(false);
        WhShowColor[i]->hide();
    };
    clearPaper(index);
    if (index == 0) {
        WhData[7]->setText(QString());
        WhMsgText[2]->setText(kReqWhBk);
        results.opacity = 0;
    } else if (index == 1) {
        for (int f : {3, 4, 5, 7, 8}) WhData[f]->setText(QString());
        WhMsgText[0]->setText(kReqWh);
        setTextColour(*WhMsgText[0], 0x000000);
        if (!inputPresent[2]) WhMsgText[1]->setText(kReqWhOrFilter);
        WhMsgText[2]->setText(kReqWhBk);
        WhMsgText[3]->setText(kReqWhFilter);
        results.CIE = {};
        results.tint = {};
        results.brightness[0] = 0;
        results.opacity = 0;
        if (WhFilterButton[1]->Value()) {  // the M2 reading goes with the one it came with
            clearPaper(2);
            WhData[6]->setText(QString());
            WhMsgText[1]->setText(kReqWhOrFilter);
            results.brightness[1] = 0;
        }
    } else {
        WhData[6]->setText(QString());
        WhData[8]->setText(QString());
        if (!inputPresent[1]) WhMsgText[1]->setText(kReqWhOrFilter);
        WhMsgText[3]->setText(kReqWhFilter);
        results.brightness[1] = 0;
    }
    WhCanvas->update();
    WhText[10]->update();
    Wh_Compute();
    Desktop::beep();
}
