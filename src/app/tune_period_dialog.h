// The modal dialog that sets a tune timer's period before tuning starts:
// an instruction, up-down arrows stepping the period between its bounds
// (a beep and the bound when a step would pass it), the period as text, and
// the buttons "Tune" (default) and "Cancel". The period and its preference
// (seconds, 0 never set) are kept equal at every step; a stored period
// outside the bounds is clamped when the dialog opens. "Tune" accepts it;
// "Cancel", Escape, the close box and Alt+F4 reject it. What each does to
// the tool is the tool's, through PausedDialog.
#pragma once
#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class TuneTimer;
class UpDownArrows;

class TunePeriodDialog : public QDialog {
    Q_OBJECT
public:
    struct Setup {
        QString title;        // window title
        QString instruction;  // the label's lines, joined by "\n"
        int minMs = 1000;
        int maxMs = 10000;
        int stepMs = 500;
    };

    TunePeriodDialog(TuneTimer& timer, double& periodPreference, Setup setup, QWidget* parent = nullptr);

    QLabel* StaticText1 = nullptr;
    UpDownArrows* UpDownArrows1 = nullptr;
    QPushButton* Cancel = nullptr;
    QPushButton* Tune = nullptr;
    QLabel* TunePeriodLabel = nullptr;

    void TunePeriodLabel_Open();
    void UpDownArrows1_Up();
    void UpDownArrows1_Down();
    void Tune_Action();
    void Cancel_Action();

    // "1.5 seconds", "1.0 second": one decimal in the user's decimal mark.
    static QString periodText(double seconds);

private:
    void step(int deltaMs);
    TuneTimer& timer_;
    double& preference_;
    Setup setup_;
};
