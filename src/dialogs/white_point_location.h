// The white-point step of every display calibration: asks whether the
// display white is measured on the left or right display of this computer
// ("This display" with one screen), recorded for the white-patch window, or
// on another display, which it then measures itself with "Measure" or, for
// the i1Pro family, the instrument's key. No close or cancel button: it ends
// only through its buttons and the key.
#pragma once
#include <QDialog>
#include <QPointer>
#include <string>

class QLabel;
class QPushButton;
class QTimer;

namespace InstrumentDialogs {

class WhitePointLocation : public QDialog {
    Q_OBJECT
public:
    // The dialog, created (and opened for the screens attached now) when none exists.
    static WhitePointLocation& instance();
    static WhitePointLocation* existing();
    // The callers' road: shown modally until it closes.
    static void showModal();

    QLabel* Message = nullptr;
    QPushButton* LeftDisplayButton = nullptr;
    QPushButton* OtherDisplayButton = nullptr;
    QPushButton* RightDisplayButton = nullptr;
    QPushButton* MeasureButton = nullptr;
    QTimer* TimerCalPatch = nullptr;  // the instrument key poll, 100 ms, measuring step only

    int ScreenLeft = 0;
    int ScreenRight = 0;

    // Title and message lines of the measuring step for a connected device
    // (InstrumentNameInternal); empty for a name of no supported instrument.
    struct Step {
        std::string title;
        std::string text;
    };
    static Step measuringStep(const std::string& instrumentNameInternal);

    void Event_Open();
    void LeftDisplayButton_Action();
    void RightDisplayButton_Action();
    void OtherDisplayButton_Action();
    void MeasureButton_Action();
    void TimerCalPatch_Action();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    WhitePointLocation();
    void finish();  // closes the dialog for good
    bool finishing_ = false;
    static QPointer<WhitePointLocation>& current();
};

}  // namespace InstrumentDialogs
