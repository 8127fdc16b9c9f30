// "Instrument info": the modal window that contacts the instrument chosen in
// the launcher afresh at each opening and shows, in ten rows and a message
// area, what it reports about itself, with the display type, speed or
// adaptive measurement and calibration matrix choices of the instruments
// that have them. A choice is stored at once and applied to the instrument
// where it takes it. Every opening builds a new window; only "OK" closes it.
#pragma once
#include <QLabel>
#include <QPointer>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/widgets/popup_menu.h"
#include "dialogs/reference_dialog.h"

class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace Vendor {
class BindError;
}

namespace InstrumentDialogs {

// One of the window's ten rows, told apart by its index.
class InfoLabel : public QLabel {
    Q_OBJECT
public:
    InfoLabel(int index, QWidget* parent);
    const int index;
};

class InstrumentInfo : public ReferenceTables::ReferenceDialog {
    Q_OBJECT
public:
    // The open window, or a new one whose controls are made and whose open
    // handler has run its panel fill.
    static InstrumentInfo& instance();
    static InstrumentInfo* existing();
    // The callers' road: the window, shown modally until "OK" closes it.
    static int showModal();

    // Controls, reached by name.
    QPushButton* PushButton1() const { return pushButton1_; }
    InstrumentDialogs::InfoLabel* InfoLabel(int index) const { return rows_.at(index); }
    QPlainTextEdit* InfoMessage() const { return infoMessage_; }
    QLabel* StaticText1() const { return staticText1_; }
    PopupMenu* CalSelect() const { return calSelect_; }
    PopupMenu* DisplayTypeSelect() const { return displayTypeSelect_; }
    QTimer* i1D3Timer() const { return i1D3Timer_; }
    PopupMenu* MeasSpeedSelect() const { return measSpeedSelect_; }

    // Handlers.
    void PushButton1_Action();
    void CalSelect_Change();
    void DisplayTypeSelect_Change();
    void i1D3Timer_Action();
    void MeasSpeedSelect_Change();
    void Event_Open();

    // Panel fills, one per instrument family and mode.
    void i1D3_ShowData();
    void i1Pro2DC_ShowData();
    void i1Pro2PR_ShowData();
    void SpyderX_ShowData();
    void Spyder5_ShowData();
    void i1Pro3DC_ShowData();
    void i1Pro3PR_ShowData();

    // The i1Display Pro's calibration references, 8 bytes each, in list order.
    std::vector<std::uint8_t> mbCals;

    // The message area's text, and a row's text colour.
    std::string messageText() const;
    QColor rowColour(int index) const;

    // The message of a setting changed while no device is open.
    static const char* const kStoredOnly;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    InstrumentInfo();
    void Layout();
    void CreateControls();

    // Rows 3 to 5 beside their pop-ups: shown, the caption 125 wide and
    // right-aligned; hidden, the row 380 wide and centred.
    void setPopupShown(PopupMenu* popup, int row, bool shown);
    void setRowColour(int index, QColor colour);
    void writeRows(const std::array<std::string, 10>& texts);
    void setMessage(const std::string& text);
    // A vendor function that cannot be bound: named once in the message area
    // (during a fill, after the fill's own texts).
    void noteBindFailure(const Vendor::BindError& e);
    std::string takeBindFailures();

    struct I1Family;
    void i1ProShowData(const I1Family& family, bool reflectance);
    void spyderShowData(bool spyderX);
    void adaptiveSync(bool pro3);
    // A choice stored while no device is open: the message area says so,
    // after the warning the choice raised, if any.
    void storedOnly(const std::string& warning);
    bool spyderApply(bool spyderX, long long value);

    QPushButton* pushButton1_ = nullptr;
    std::array<InstrumentDialogs::InfoLabel*, 10> rows_{};
    QPlainTextEdit* infoMessage_ = nullptr;
    QLabel* staticText1_ = nullptr;
    PopupMenu* calSelect_ = nullptr;
    PopupMenu* displayTypeSelect_ = nullptr;
    QTimer* i1D3Timer_ = nullptr;
    PopupMenu* measSpeedSelect_ = nullptr;
    // Each choice with the row last sent to the instrument: an undo or a redo
    // sends a row it puts back.
    struct Choice {
        PopupMenu* menu;
        void (InstrumentInfo::*change)();
        int sent = -2;
    };
    std::array<Choice, 3> choices_{};

    bool filling_ = false;
    bool okPressed_ = false;
    std::string bindFailures_;
    static QPointer<InstrumentInfo>& current();
};

}  // namespace InstrumentDialogs
