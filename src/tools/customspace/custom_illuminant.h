// The "Custom illuminant" dialog: a white point from a black-body or CIE
// daylight temperature, or the white of B, F2, F7 or F11, shown with its x,
// y, z and a patch beside D65; OK hands it to the "Custom RGB space" dialog
// as its user-defined illuminant. Built anew on every opening and destroyed
// when it closes.
#pragma once
#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "app/widgets/canvas.h"
#include "app/widgets/popup_menu.h"
#include "app/widgets/text_field.h"
#include "state/types.h"

class QLabel;
class QPushButton;
class QTextEdit;

namespace CustomSpace {

class SpaceDefine;

class CustomIlluminant : public QDialog {
    Q_OBJECT
public:
    // A new dialog over the space dialog (its fields, the popup's rows and
    // the first white already set); showModal runs it through the dialogs'
    // runner and returns its result when it closed (Accepted only by OK).
    explicit CustomIlluminant(SpaceDefine& space);
    static int showModal(SpaceDefine& space);

    PopupMenu* illuminSel = nullptr;
    TextField* Kelvin = nullptr;
    TextField* illuminDesc = nullptr;
    std::array<TextField*, 3> illuminInfo{};
    QTextEdit* Message = nullptr;
    Canvas* Ipatches = nullptr;
    QPushButton* Cancel = nullptr;
    QPushButton* OK = nullptr;
    std::vector<QLabel*> StaticText1;

    // Rows 0-3 the other illuminants, 4 the last daylight white, 5 the last black body.
    std::array<GlobalVariables::Vec3, 6> otherIllumin{};
    std::array<std::array<std::string, 2>, 4> otherIlluminStr{};
    GlobalVariables::Vec3 White_xyz{};

    static constexpr int kDaylightRow = 4;
    static constexpr int kBlackbodyRow = 5;

    void OK_Action();
    void Cancel_Action();
    void illuminSel_Open();
    void illuminSel_Change();
    void Kelvin_TextChange();
    void Kelvin_GotFocus();
    void Kelvin_LostFocus();
    void Ipatches_Paint(QPainter& g);
    void Event_Open();

    void loadOtherIlluminants();
    void kelvin2Dseries(double temperature);
    void Blackbody2xyz(double temperature);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setKelvinEditable(bool editable);
    void temperatureWhite(int row);
    void showWhite(int row);
    double kelvinValue() const;
    std::string formatted(double v, const char* mask) const;

    SpaceDefine& space_;
};

}  // namespace CustomSpace
