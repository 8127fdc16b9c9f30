#include "io/scale_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>

#include "io/import_text.h"
#include "platform/message_dialogs.h"
#include "platform/message_service.h"
#include "state/import_arrays.h"

ScaleCheckDialog::ScaleCheckDialog(const std::string& fileName, QWidget* parent) : QMessageBox(parent) {
    setIcon(QMessageBox::Warning);
    setText(QString::fromStdString("File: " + fileName + ImportText::kLineEnd +
                                   "Spectral data will be used for input and it appears Rref is scaled to 100!"));
    setInformativeText(QStringLiteral("This program requires Rref=1. Do you want to rescale spectral data?"));
    keep_ = addButton(QStringLiteral("No change"), QMessageBox::RejectRole);
    scale_ = addButton(QStringLiteral("Scale R to 1"), QMessageBox::AcceptRole);
    setDefaultButton(scale_);
    setEscapeButton(keep_);
    Messages::cutWordsToScreen(*this);
}

double ScaleCheckDialog::factor() const {
    return clickedButton() == static_cast<QAbstractButton*>(scale_) ? 0.01 : 1.0;
}

namespace GlobalVariables {

void SelectScaleDialog(const std::string& fileName, const std::string& dataType, double& scale) {
    (void)dataType;  // the question is worded for spectral data, the only type read
    const int result = Messages::modal("SelectScaleDialog", [&fileName]() -> int {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return 0;
        QApplication::beep();
        ScaleCheckDialog dialog(fileName);
        dialog.exec();
        return dialog.factor() == 1.0 ? 0 : 1;
    });
    scale = result == 1 ? 0.01 : 1.0;
}

}  // namespace GlobalVariables

namespace ImportText {

void checkSpectrumScale(const std::string& fileName) {
    using namespace GlobalVariables;
    const std::size_t samples = Sample_spectrumArray.cols();
    const std::size_t rows = Sample_spectrumArray.rows();  // 380-730 nm: 71 at 5 nm, 36 at 10 nm
    const std::size_t at560 = spectrumBW == 5 ? 36 : 18;
    if (samples == 0) return;
    double sum = 0;
    for (std::size_t i = 0; i < samples; ++i) sum += Sample_spectrumArray.at(at560, i);
    if (!(sum / double(samples) > 1.0)) return;

    SelectScaleDialog(fileName, "spectrum", InputDataScale);
    if (InputDataScale == 1.0) return;
    for (std::size_t i = 0; i < samples; ++i)
        for (std::size_t r = 0; r < rows; ++r) Sample_spectrumArray.at(r, i) *= InputDataScale;
}

}  // namespace ImportText
