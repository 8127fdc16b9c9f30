// "Illuminant data": a white of the illuminant table with its description,
// chromaticity x, y, z and tristimulus values X, Y, Z (Y = 100).
#pragma once
#include <QPointer>
#include <array>

#include "app/widgets/popup_menu.h"
#include "dialogs/reference_dialog.h"

class QGroupBox;
class QLabel;

namespace ReferenceTables {

class IlluminantData : public ReferenceDialog {
    Q_OBJECT
public:
    static IlluminantData& instance();
    static IlluminantData* existing();
    static int showModal();

    PopupMenu* illuminSel = nullptr;
    TextField* illuminID = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    std::array<QLabel*, 6> StaticText1{};
    std::array<TextField*, 3> LCxyz{};
    std::array<TextField*, 3> CapXYZ{};

    void illuminSel_Open();
    void illuminSel_Change();

private:
    IlluminantData();
    void createControls();
    static QPointer<IlluminantData>& current();
};

}  // namespace ReferenceTables
