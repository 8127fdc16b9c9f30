// "Chromatic Adaptation Transform matrix": the Bradford or CIECAT02 matrix
// between two whites of the program, for the 2° observer. The method chosen
// here is used for the dialog's own computations only; the stored preference
// keeps its value.
#pragma once
#include <QPointer>
#include <array>

#include "app/widgets/copy_menu.h"
#include "app/widgets/popup_menu.h"
#include "app/widgets/radio_button.h"
#include "dialogs/reference_dialog.h"

class QLabel;

namespace ReferenceTables {

class CATdata : public ReferenceDialog {
    Q_OBJECT
public:
    // The open dialog, or a new one built and filled.
    static CATdata& instance();
    static CATdata* existing();
    // Opens it modally; returns when it has closed.
    static int showModal();

    std::array<QLabel*, 2> StaticText1{};
    std::array<TextField*, 9> data{};  // data(3 × row + column)
    std::array<QLabel*, 6> XYZlabel{};
    std::array<RadioButton*, 2> CATbutton{};
    std::array<PopupMenu*, 2> illuminSel{};
    QLabel* StaticText2 = nullptr;

    void illuminSel_Open(int index);
    void illuminSel_Change();
    void CATbutton_Open(int index);
    void CATbutton_Action();
    void UpdateMatrix(const std::string& source, const std::string& destination);
    // The clipboard text of the nine cells.
    QString matrixText() const;

private:
    CATdata();
    void createControls();
    bool data_ConstructContextualMenu(QMenu& menu);
    // A pop-up's code for the computation; the custom row's white goes into
    // the "Amb" slot. False when that white cannot be used (y not above 0).
    bool codeOf(const PopupMenu& popup, std::string& code) const;
    void showIdentity();

    CopyMenu copy_;
    static QPointer<CATdata>& current();
};

}  // namespace ReferenceTables
