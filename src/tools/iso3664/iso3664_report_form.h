// The report form dialogs "ISO Report data fields": the seven header texts
// of the booth report (ISO_FormPrint) or of the monitor report
// (ISO_FormMonitor), one dialog class driven by a field table. Each opening
// builds a new dialog filled from the stored texts; OK stores them and closes
// it (Return presses OK); Escape, the close box and Alt+F4 close it without
// storing anything, and the print is cancelled. The fields are the kit's text fields (a paste typed key by
// key, so its line breaks drop out; the undo history). The straight double
// quote is removed as it is typed, with the red message and one beep (the
// message told to a screen reader as the box's description); line
// breaks and other control characters written into a field become blanks,
// so a stored text stays one line of the preferences file.
#pragma once
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <string>

#include "app/widgets/refusal_note.h"
#include "app/widgets/text_field.h"

class ISOReportForm : public QDialog {
    Q_OBJECT
public:
    enum class Kind { Print, Monitor };

    // The single instance of a kind, created (and filled) on first reference.
    static ISOReportForm& instance(Kind kind);
    static bool exists(Kind kind);
    // Shows the instance modally through the message service; when the show
    // ends the instance is gone. True when it closed by OK: the print goes on.
    static bool showModal(Kind kind);

    QLabel* Label1 = nullptr;
    std::array<QLabel*, 7> Labels{};  // Label2 ... Label8
    std::array<TextField*, 7> Fields{};
    RefusalNote* MsgLabel = nullptr;
    QPushButton* ClearButton = nullptr;
    QPushButton* OKbutton = nullptr;

    void Event_Open();
    void Field_TextChange(int row);
    void Field_LostFocus(int row);
    void OKbutton_Action();
    void ClearButton_Action();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;  // Escape, the close box, Alt+F4: a cancelled print
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ISOReportForm(Kind kind);
    // Closed means gone: the next opening starts again from the stored texts.
    void finish(int result);
    Kind kind_;
    bool closing_ = false;
};
