// "RGB to XYZ matrices": the RGB → XYZ or XYZ → RGB matrix of a working
// space, with the labels that spell the equation of the chosen direction.
#pragma once
#include <QPointer>
#include <array>

#include "app/widgets/popup_menu.h"
#include "app/widgets/radio_button.h"
#include "dialogs/reference_dialog.h"

class QLabel;

namespace ReferenceTables {

class RGB2XYZdata : public ReferenceDialog {
    Q_OBJECT
public:
    static RGB2XYZdata& instance();
    static RGB2XYZdata* existing();
    static int showModal();

    QLabel* StaticText1 = nullptr;
    PopupMenu* SpaceSel = nullptr;
    std::array<RadioButton*, 2> RGBtoXYZbutton{};
    std::array<TextField*, 9> data{};  // data(3 × row + column)
    std::array<QLabel*, 6> RGBXYZlabel{};

    void SpaceSel_Open();
    void SpaceSel_Change();
    void RGBtoXYZbutton_Action();

private:
    RGB2XYZdata();
    void createControls();
    static QPointer<RGB2XYZdata>& current();
};

}  // namespace ReferenceTables
