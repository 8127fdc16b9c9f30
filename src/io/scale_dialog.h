// The question whether percent reflectance data are to be rescaled to 0-1.
#pragma once
#include <QMessageBox>
#include <string>

class QAbstractButton;
class QPushButton;

// The modal caution dialog of the scale check; shown through Messages::modal
// under the name "SelectScaleDialog", whose result is 1 for "Scale R to 1"
// and 0 for "No change".
class ScaleCheckDialog : public QMessageBox {
public:
    explicit ScaleCheckDialog(const std::string& fileName, QWidget* parent = nullptr);

    QPushButton* scaleButton() const { return scale_; }
    QPushButton* keepButton() const { return keep_; }
    // The factor of the button pressed: 0.01 for "Scale R to 1", else 1.
    double factor() const;

private:
    QPushButton* scale_ = nullptr;
    QPushButton* keep_ = nullptr;
};

namespace GlobalVariables {

// Asks the user and sets scale to 0.01 ("Scale R to 1") or 1 ("No change").
// dataType names the data in doubt; the readers pass "spectrum".
void SelectScaleDialog(const std::string& fileName, const std::string& dataType, double& scale);

}  // namespace GlobalVariables

namespace ImportText {

// The readers' scale check on the spectra just parsed: when the mean value
// at 560 nm over all samples is above 1, asks through SelectScaleDialog and
// multiplies every value of every sample by the factor chosen (kept in
// InputDataScale).
void checkSpectrumScale(const std::string& fileName);

}  // namespace ImportText
