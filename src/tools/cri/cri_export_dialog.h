// "CRI file options": the modal dialog in which the user chooses what the
// CRI export writes — rows, file type and arrangement, spectrum bandwidth
// (with "Resample"), range and decimal separator, the TM-30 version and
// the fields of each metric family. Every choice is stored at once; OK
// (with at least one field chosen) and Cancel set the window's export
// cancel flag. Opening restores the stored choices and then writes every
// preference from what the controls show, so the export follows the dialog.
#pragma once
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <string>

#include "app/widgets/check_box.h"
#include "app/widgets/control_array.h"
#include "app/widgets/radio_button.h"

class CRIexport : public QDialog {
    Q_OBJECT
public:
    // exportCancel and resampleBW: the CRI window's CRI_exportCancel and PrefCRI_ResampleBW.
    CRIexport(bool& exportCancel, bool& resampleBW, QWidget* parent = nullptr);

    // Radio families (ids are the member indexes, not the screen order).
    ControlArray<RadioButton> DataSelButton, FileOptionsButton, FileTypeButton, BandwithButton, RangeRadioButton,
        DecSepButton, TM30button;
    CheckBox* ResampleCheckBox = nullptr;
    // Check-box families.
    ControlArray<CheckBox> TestSourceCheckbox, CRIcheckbox, CQScheckbox, CRI2012checkbox, TM3015checkbox, GAIcheckbox,
        MCRIcheckbox;
    QGroupBox *DataSelGroup = nullptr, *FileOptionsGroup = nullptr, *FileTypeGroup = nullptr, *BandwithGroup = nullptr,
              *RangeGroup = nullptr, *DecSepGroup = nullptr, *TestSourceGroup = nullptr, *CRIgroup = nullptr,
              *CQSgroup = nullptr, *CRI2012group = nullptr, *TM30Group = nullptr, *GAIgroup = nullptr,
              *MCRIgroup = nullptr;
    QLabel* DisplayMessage = nullptr;
    QFrame *Separator1 = nullptr, *Separator2 = nullptr;
    QPushButton *OKButton = nullptr, *CancelButton = nullptr;

    enum class Family { TestSource, CRI, CQS, CRI2012, TM3015, GAI, MCRI };
    ControlArray<CheckBox>& family(Family f);
    // The stored field string of a family.
    static std::string& fieldString(Family f);
    // The captions of a family's members, by index.
    static const std::vector<QString>& captions(Family f);

    void Event_Open();
    void DisplayMessageUpdate();
    void DataSelButton_Action(int index);
    void FileOptionsButton_Action(int index);
    void FileTypeButton_Action(int index);
    void BandwithButton_Action(int index);
    void ResampleCheckBox_Action();
    void RangeRadioButton_Action(int index);
    void DecSepButton_Action(int index);
    void TM30button_Action(int index);
    void CheckboxFamily_Action(Family f);  // every check-box family's handler
    void OKButton_Action();
    void CancelButton_Action();

public slots:
    void reject() override;  // Escape: Cancel

private:
    void createControls();
    void select(ControlArray<RadioButton>& buttons, int index);
    void restoreFamily(Family f);
    void writeEverything();
    bool& exportCancel_;
    bool& resampleBW_;
};
