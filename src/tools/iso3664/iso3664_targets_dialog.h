// The "ISO 12646 targets" dialog: the monitor's width and height and the
// circle diameter (typed, or taken from the screen the dialog stands on),
// the grid and the file type, then one save that writes the white, grey and
// dark-grey target images side by side. The sizes and the file type are
// kept in the preferences at every change; the grid is only read. One
// instance at a time, destroyed when it closes, so every opening starts
// again from the preferences.
#pragma once
#include <QDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <string>
#include <vector>

#include "app/widgets/radio_button.h"
#include "app/widgets/text_field.h"

class ISO_Targets : public QDialog {
    Q_OBJECT
public:
    // The dialog; the first call creates it.
    static ISO_Targets& instance(QWidget* parent = nullptr);
    static ISO_Targets* existing();
    // Shows the dialog modally and returns when it has closed.
    static void showModal(QWidget* parent);

    QLabel* DisplayMessage = nullptr;
    QGroupBox* DataSelGroup = nullptr;
    QGroupBox* BandwithGroup = nullptr;
    QGroupBox* FileTypeGroup = nullptr;
    std::array<QLabel*, 6> TargetLabel{};
    std::array<TextField*, 3> MonitorDim{};
    QPushButton* AssignButton = nullptr;
    std::array<RadioButton*, 2> GridSelButton{};
    std::array<RadioButton*, 2> FileTypeButton{};
    QPushButton* SaveButton = nullptr;
    QPushButton* CancelButton = nullptr;

    // The base path of the last save (the chosen path without ".png"/".tif").
    std::string NoDialogPath;

    void MonitorDim_Open(int index);
    void MonitorDim_TextChange(int index);
    void MonitorDim_GotFocus(int index);
    void MonitorDim_LostFocus(int index);
    void AssignButton_Action();
    void FileTypeButton_Action(int index);
    void SaveButton_Action();
    void CancelButton_Action();

    // One target in grey level 255, 127 or 63 at the stored sizes and the
    // chosen grid; throws when the picture cannot be made.
    QImage drawTarget(int grey) const;

    // The base path for a chosen file: ".png" or ".tif" (any case) cut off.
    static std::string basePath(const std::string& chosen);
    // The three files saved for a chosen file, White, Grey and Dark-Grey in
    // turn, with the extension of the type (".png" or ".tif").
    static std::vector<std::string> targetFiles(const std::string& chosen, const std::string& extension);

private:
    explicit ISO_Targets(QWidget* parent);
    void saveImages(const std::string& chosenPath, std::string& handled);
};
