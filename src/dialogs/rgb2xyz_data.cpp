#include "dialogs/rgb2xyz_data.h"

#include <QLabel>
#include <QPushButton>
#include <iterator>

#include "app/widgets/layout_fonts.h"
#include "dialogs/table_choices.h"
#include "state/GlobalVariables.h"

namespace ReferenceTables {

namespace GV = GlobalVariables;

namespace {
// Label texts: left column, then right column, per direction.
const char* const kToXYZ[] = {"X", "Y   =", "Z", "R", "x   G", "B"};
const char* const kToRGB[] = {"R", "G   =", "B", "X", "x   Y", "Z"};
}  // namespace

QPointer<RGB2XYZdata>& RGB2XYZdata::current() {
    static QPointer<RGB2XYZdata> d;
    return d;
}

RGB2XYZdata* RGB2XYZdata::existing() { return current().data(); }

RGB2XYZdata& RGB2XYZdata::instance() {
    if (!current()) current() = new RGB2XYZdata();
    return *current();
}

int RGB2XYZdata::showModal() { return instance().exec(); }

RGB2XYZdata::RGB2XYZdata()
    : ReferenceDialog(QStringLiteral("RGB to XYZ matrices"), QSize(400, 200), QPoint(120, 125)) {
    setObjectName(QStringLiteral("RGB2XYZdata"));
    createControls();
    SpaceSel_Open();
    Event_Open();
}

void RGB2XYZdata::createControls() {
    addOK(QRect(165, 170, 70, 20));
    StaticText1 = addLabel(this, QRect(30, 125, 50, 20), QStringLiteral("Space:"), Qt::AlignRight);
    SpaceSel = new PopupMenu(this);
    SpaceSel->setGeometry(85, 125, 250, 20);
    SpaceSel->setFont(LayoutFonts::smallSystem());
    connect(SpaceSel, &PopupMenu::Change, this, [this] { SpaceSel_Change(); });
    showOnUndo([this] { SpaceSel_Change(); });
    const char* const directions[] = {"RGB to XYZ", "XYZ to RGB"};
    for (int i = 0; i < 2; ++i) {
        RGBtoXYZbutton[i] = new RadioButton(this);
        RGBtoXYZbutton[i]->setText(QString::fromLatin1(directions[i]));
        RGBtoXYZbutton[i]->setGeometry(i == 0 ? 60 : 260, 171, 86, 20);
        RGBtoXYZbutton[i]->setFont(LayoutFonts::smallSystem());
    }
    RGBtoXYZbutton[0]->setValue(true);
    for (RadioButton* b : RGBtoXYZbutton) connect(b, &RadioButton::Action, this, [this] { RGBtoXYZbutton_Action(); });
    const int lefts[] = {69, 159, 249}, tops[] = {20, 50, 80};
    for (int i = 0; i < 9; ++i) data[i] = addCell(this, QRect(lefts[i % 3], tops[i / 3], 82, 20));
    for (int i = 0; i < 6; ++i)
        RGBXYZlabel[i] = addLabel(this, QRect(i < 3 ? 32 : 335, tops[i % 3], 33, 20), QString::fromLatin1(kToXYZ[i]),
                                  i < 3 ? Qt::AlignLeft : Qt::AlignRight, true);
    nameMatrix(data, RGBXYZlabel);
    QWidget* order[] = {OK, SpaceSel, RGBtoXYZbutton[0], RGBtoXYZbutton[1], data[0], data[1], data[2],
                        data[3], data[4], data[5], data[6], data[7], data[8]};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void RGB2XYZdata::SpaceSel_Open() {
    for (const QString& row : spaceRows()) SpaceSel->AddRow(row);
    SpaceSel->setListIndex(openingSpaceRow());
}

void RGB2XYZdata::SpaceSel_Change() {
    const int s = SpaceSel->ListIndex();
    if (s < 0 || s >= GV::kSpaceRows) return;
    GV::spaceID = s;
    const bool toXYZ = RGBtoXYZbutton[0]->Value();
    const GV::Mat3& m = toXYZ ? GV::RGBtoXYZ[s] : GV::XYZtoRGB[s];
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            data[3 * row + column]->setText(masked(m[row][column], "-#.0000000"));
    for (int i = 0; i < 6; ++i) RGBXYZlabel[i]->setText(QString::fromLatin1(toXYZ ? kToXYZ[i] : kToRGB[i]));
}

void RGB2XYZdata::RGBtoXYZbutton_Action() {
    GV::spaceID = SpaceSel->ListIndex();
    SpaceSel->setListIndex(SpaceSel->ListIndex());  // redraws in the new direction
}

}  // namespace ReferenceTables
