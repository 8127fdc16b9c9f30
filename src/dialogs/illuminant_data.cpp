#include "dialogs/illuminant_data.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <cmath>
#include <iterator>

#include "app/accessibility/accessible_names.h"
#include "app/widgets/layout_fonts.h"
#include "colour/xyz_conversions.h"
#include "dialogs/table_choices.h"
#include "state/GlobalVariables.h"

namespace ReferenceTables {

namespace GV = GlobalVariables;

QPointer<IlluminantData>& IlluminantData::current() {
    static QPointer<IlluminantData> d;
    return d;
}

IlluminantData* IlluminantData::existing() { return current().data(); }

IlluminantData& IlluminantData::instance() {
    if (!current()) current() = new IlluminantData();
    return *current();
}

int IlluminantData::showModal() { return instance().exec(); }

IlluminantData::IlluminantData()
    : ReferenceDialog(QStringLiteral("Illuminant data"), QSize(420, 185), QPoint(120, 125)) {
    setObjectName(QStringLiteral("IlluminantData"));
    createControls();
    illuminSel_Open();
    Event_Open();
}

void IlluminantData::createControls() {
    addOK(QRect(175, 155, 70, 20));
    illuminSel = new PopupMenu(this);
    illuminSel->setGeometry(140, 10, 136, 20);
    illuminSel->setFont(LayoutFonts::smallSystem());
    connect(illuminSel, &PopupMenu::Change, this, [this] { illuminSel_Change(); });
    showOnUndo([this] { illuminSel_Change(); });
    illuminID = addCell(this, QRect(85, 40, 250, 20));
    auto group = [this](int left, const char* title) {
        auto* g = new QGroupBox(QString::fromLatin1(title), this);
        g->setGeometry(left, 70, 180, 75);
        g->setFont(LayoutFonts::smallSystem());
        return g;
    };
    GroupBox1 = group(20, "xyz");
    const char* const names[] = {"x", "y", "z", "X", "Y", "Z"};
    for (int i = 0; i < 3; ++i)
        StaticText1[i] = addLabel(GroupBox1, QRect(45 + 55 * i, 120, 20, 18), QString::fromLatin1(names[i]), Qt::AlignHCenter);
    for (int i = 0; i < 3; ++i) LCxyz[i] = addCell(GroupBox1, QRect(30 + 55 * i, 97, 50, 20));
    GroupBox2 = group(220, "XYZ");
    for (int i = 3; i < 6; ++i)
        StaticText1[i] = addLabel(GroupBox2, QRect(245 + 55 * (i - 3), 120, 20, 18), QString::fromLatin1(names[i]),
                                  Qt::AlignHCenter);
    for (int i = 0; i < 3; ++i) CapXYZ[i] = addCell(GroupBox2, QRect(230 + 55 * i, 97, 50, 20));
    AccessibleNames::setName(illuminSel, QStringLiteral("Illuminant"));
    AccessibleNames::setName(illuminID, QStringLiteral("Description"));
    QWidget* order[] = {OK, illuminSel, illuminID, LCxyz[0], LCxyz[1], LCxyz[2], CapXYZ[0], CapXYZ[1], CapXYZ[2]};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void IlluminantData::illuminSel_Open() {
    for (const QString& row : whiteRows()) illuminSel->AddRow(row);
    illuminSel->setListIndex(sideWhiteRow(1));
}

void IlluminantData::illuminSel_Change() {
    const int r = illuminSel->ListIndex();
    if (r < 0 || r >= GV::kIlluminantRows) return;
    GV::illuminantID = r;
    illuminID->setText(QString::fromStdString(GV::illuminantIDStr[r][1]));
    const auto& w = GV::illuminant[r];
    for (int i = 0; i < 3; ++i) LCxyz[i]->setText(masked(w[i], "#.0000"));
    GV::xyYvector[0] = w[0];
    GV::xyYvector[1] = w[1];
    GV::xyYvector[2] = 100;
    // A white with y not above 0 has no tristimulus values.
    if (!(w[1] > 0) || !std::isfinite(w[0]) || !std::isfinite(w[1])) {
        for (TextField* cell : CapXYZ) cell->setText(kNotAvailable);
        return;
    }
    GV::xyY2XYZ();
    for (int j = 0; j < 3; ++j) CapXYZ[j]->setText(masked(GV::XYZvector[j], "#.00"));
}

}  // namespace ReferenceTables
