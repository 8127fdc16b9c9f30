// The TM-30-20 report selector: the modal dialog in which the user picks
// the report level (with thumbnails), the resolution and the performance
// line, and fills the report's header texts. Level, resolution and the
// performance flag are stored at once; the six texts only on OK; Cancel
// raises the caller's cancel flag. Every field, the notes too, refuses the
// straight double quote (the preferences file delimits its texts with it).
#pragma once
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "app/widgets/check_box.h"
#include "app/widgets/control_array.h"
#include "app/widgets/radio_button.h"
#include "app/widgets/refusal_note.h"
#include "app/widgets/text_area.h"
#include "app/widgets/text_field.h"

// A thumbnail: the shell's picture in a label that reports presses.
class ReportCanvas : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class CRI_TM3018reports : public QDialog {
    Q_OBJECT
public:
    // firstTickedName: the name of the list's first ticked row, or none.
    CRI_TM3018reports(bool& reportCancel, std::function<std::optional<QString>()> firstTickedName,
                      QWidget* parent = nullptr);

    QLabel* InstructionLabel = nullptr;
    QPushButton* OKbutton = nullptr;
    QPushButton* ClearButton = nullptr;
    ControlArray<QLabel> FormLabel;      // 0 Source, 1 Date, 2 Manufacturer, 3 Model, 4 Time, 5 Notes
    ControlArray<TextField> DataField;   // 0 Source, 1 Date, 2 Manufacturer, 3 Model, 4 Time
    RefusalNote* MsgLabel = nullptr;
    TextArea* NotesArea = nullptr;
    QPushButton* PushButton1 = nullptr;  // "Cancel"
    QFrame* Separator1 = nullptr;
    ControlArray<RadioButton> ReportStyleButton;  // 0 Simple, 1 Intermediate, 2 Full
    QGroupBox* ResolutionGroupBox = nullptr;
    ControlArray<RadioButton> ReportDpiButton;    // 0 96, 1 150, 2 300, 3 600 dpi
    ControlArray<ReportCanvas> ReportCanvasArray;  // thumbnails of the levels
    CheckBox* ShowPerformanceBox = nullptr;

    void ReportStyleButton_Open(int index);
    void ReportDpiButton_Open(int index);
    void ShowPerformanceBox_Open();
    void Event_Open();
    void ReportStyleButton_Action(int index);
    void ReportDpiButton_Action(int index);
    void ReportCanvas_MouseDown(int index);
    void ShowPerformanceBox_Action();
    void DataField_TextChange(int index);
    void NotesArea_TextChange();
    void FieldLostFocus();  // DataField_LostFocus and NotesArea_LostFocus
    void ClearButton_Action();
    void OKbutton_Action();
    void PushButton1_Action();

    static constexpr int kResolutions[4] = {96, 150, 300, 600};

public slots:
    void reject() override;  // Escape: Cancel

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void setDateTimeSource();
    // A straight double quote refused in a box: the message shown and told, one beep.
    void refused(QWidget* box);
    bool& reportCancel_;
    std::function<std::optional<QString>()> firstTickedName_;
};
