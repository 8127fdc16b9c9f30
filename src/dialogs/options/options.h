// "Velquor Preferences": the preferences window. Four tabs ("Color",
// "Math", "Instrument", "RGB vs RGB") whose controls write their settings
// the moment they change and bring the open tool windows up to date; "OK"
// rewrites the preferences file and closes the window. One instance at a
// time, opened modally by the Preferences command; closing destroys it, so
// each opening reads the settings again. While open, a 200 ms watch keeps
// the display profile list current and tells the colour-managed tool
// windows when the displays' profiles change.
#pragma once
#include <QPointer>
#include <QTimer>
#include <array>
#include <string>

#include "app/widgets/check_box.h"
#include "app/widgets/control_array.h"
#include "app/widgets/list_box.h"
#include "app/widgets/popup_menu.h"
#include "app/widgets/radio_button.h"
#include "app/widgets/scroll_bar.h"
#include "dialogs/options/options_tab_panel.h"
#include "dialogs/reference_dialog.h"

class QGroupBox;
class QLabel;
class QTextEdit;
class QFrame;

class Options : public ReferenceTables::ReferenceDialog {
    Q_OBJECT
public:
    // The open window, or a new one built from the current settings.
    static Options& instance();
    static Options* existing();
    // Opens it modally; returns when it has closed.
    static int showModal();

    // Window and tab panel.
    ControlArray<QPushButton> DefaultOption;  // 0 Default-All, 2 Math, 3 Instrument, 4 RGB vs RGB
    OptionsTabPanel* OptionsTab = nullptr;
    // Color tab.
    ListBox* ProfileListBox = nullptr;
    QTextEdit* ProfileTextArea = nullptr;
    ControlArray<QPushButton> FolderButton;
    QLabel* ProfileListHelpLabel = nullptr;
    QLabel* ProfileListLabel = nullptr;
    QLabel* ProfileLabel = nullptr;
    QTimer ProfileCheckTimer;
    // Math tab.
    CheckBox* gammaOption = nullptr;
    CheckBox* clipZeroOption = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    ControlArray<RadioButton> CAToptionButton;
    QLabel* StaticText14 = nullptr;
    QGroupBox* GroupBox5 = nullptr;
    ControlArray<RadioButton> DeltaE_refButton;
    QGroupBox* GroupBox7 = nullptr;
    ControlArray<RadioButton> CIECAT02gamutButton;
    QLabel* Label01 = nullptr;
    QGroupBox* GroupBox8 = nullptr;
    ControlArray<RadioButton> InterpolationButton;
    // Instrument tab.
    QGroupBox* GroupBox1 = nullptr;
    PopupMenu* DisplayTypeSelect = nullptr;
    QGroupBox* GroupBox6 = nullptr;
    PopupMenu* DisplayTypeSelecti1D3 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    PopupMenu* MeasSpeedSelect = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QLabel* StaticText10 = nullptr;
    PopupMenu* AdaptiveSelect = nullptr;
    QGroupBox* GroupBox9 = nullptr;
    QLabel* Label02 = nullptr;
    PopupMenu* AdaptiveSelect_i1Pro3 = nullptr;
    // RGB vs RGB tab.
    CheckBox* dimOption = nullptr;
    CheckBox* hideCanvasOption = nullptr;
    CheckBox* printOption = nullptr;
    CheckBox* ListBorderOption = nullptr;
    CheckBox* LChBorderOption = nullptr;
    QGroupBox* LChPadGroup = nullptr;
    ControlArray<ScrollBar> LChPadScroll;  // 0 sensitivity, 1 hue search extent
    TextField* DeltaPadBox = nullptr;
    TextField* DeltaExtentBox = nullptr;
    ControlArray<QLabel> LChOptionText;
    ControlArray<QLabel> LChPadStatic;
    QFrame* Separator2 = nullptr;

    // Window handlers.
    void Event_Open();
    void OptionsTab_Change();
    void OK_Action();
    void DefaultOption_Action(int index);
    // The CRT or PLASMA/CRT with FAST warning on the rows the menus show.
    void warnCrtFast();

    // Color tab.
    void ProfileListHelpLabel_Open();
    void ProfileListBox_Open();
    void UpdateProfilesList();
    void ProfileCheckTimer_Action();
    void FolderButton_Action(int index);

    // Math tab.
    void gammaOption_Open();
    void gammaOption_Action();
    void CAToptionButton_Open();
    void CAToptionButton_Action(int index);
    void clipZeroOption_Open();
    void clipZeroOption_Action();
    void DeltaE_refButton_Open();
    void DeltaE_refButton_Action(int index);
    void CIECAT02gamutButton_Open(int index);
    void CIECAT02gamutButton_Action(int index);
    void InterpolationButton_Open(int index);
    void InterpolationButton_Action(int index);

    // Instrument tab.
    void DisplayTypeSelect_Open();
    void DisplayTypeSelect_Change();
    void DisplayTypeSelecti1D3_Open();
    void DisplayTypeSelecti1D3_Change();
    void MeasSpeedSelect_Open();
    void MeasSpeedSelect_Change();
    void AdaptiveSelect_Open();
    void AdaptiveSelect_Change();
    void AdaptiveSelect_i1Pro3_Open();
    void AdaptiveSelect_i1Pro3_Change();

    // RGB vs RGB tab.
    void dimOption_Open();
    void dimOption_Action();
    void hideCanvasOption_Open();
    void hideCanvasOption_Action();
    void printOption_Open();
    void printOption_Action();
    void ListBorderOption_Open();
    void ListBorderOption_Action();
    void LChBorderOption_Open();
    void LChBorderOption_Action();
    void LChPadScroll_ValueChanged(int index);
    // deltaY in the framework's steps: 8 per wheel notch, positive towards the user.
    bool LChPadScroll_MouseWheel(int index, int x, int y, int deltaX, int deltaY);

    // Re-runs the open tools that the name selects ("All" or a class name).
    void UpdateOpenedTools(const std::string& tool);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Options();
    void createControls();
    void createColorTab(QWidget* page);
    void createMathTab(QWidget* page);
    void createInstrumentTab(QWidget* page);
    void createRgbTab(QWidget* page);
    void wireHandlers();
    void runOpenHandlers();
    // After the thumb is let go: the limit message and correction of a drag.
    void flushLimitMessages();
    // The bar's correction after a limit message.
    void correctSensitivity();
    void correctExtent();

    static QPointer<Options>& current();
    std::array<bool, 2> pendingCorrection_{};  // EM-31 (bar 0), EM-32 (bar 1) waiting for the thumb's release
};
