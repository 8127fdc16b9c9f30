// Window1: the side-to-side colour differences into GlobalVariables.Delta,
// the difference read-out with its copy menu, and the formula menu.
#include <QAction>
#include <QMenu>

#include "app/widgets/copy_menu.h"
#include "state/GlobalVariables.h"
#include "tools/rgb/delta_table.h"
#include "tools/rgb/window1.h"

namespace GV = GlobalVariables;

namespace {

Colour::Triple row3(const auto& table, std::size_t row) { return {table[row][0], table[row][1], table[row][2]}; }
Colour::Triple vec3(const auto& v) { return {v[0], v[1], v[2]}; }

// Side s (0 left, 1 right): its RGB-space row, or its deck colour.
RgbDelta::SideColour sideColour(int s) {
    using namespace GlobalVariables;
    if ((s == 0 ? space1mode : space2mode) == 0) {
        const auto r = std::size_t(s);
        return {row3(Lab, r), row3(Luv, r), row3(LabD50, r), row3(LuvD50, r)};
    }
    if (s == 0) return {vec3(D1Lab), vec3(D1Luv), vec3(D1LabD50), vec3(D1LuvD50)};
    return {vec3(D2Lab), vec3(D2Luv), vec3(D2LabD50), vec3(D2LuvD50)};
}

GV::Integer sideWhite(int s) {
    using namespace GlobalVariables;
    if (s == 0) return space1mode == 0 ? illuminantID1 : Deck1illuminant;
    return space2mode == 0 ? illuminantID2 : Deck2illuminant;
}

const char* const kCopyItems[5] = {"Copy DeltaE*", "Copy DeltaL*", "Copy DeltaC*", "Copy DeltaH*", "Copy Delta-h"};
const QString kCopyAll = QStringLiteral("Copy ALL Deltas");

}  // namespace

void Window1::DeltaCalc() {
    RgbDelta::Table table;
    RgbDelta::computeTable(sideColour(0), sideColour(1), long(GV::GUImode), long(GV::RefSampleMode), table);
    for (std::size_t r = 0; r < 14; ++r)
        for (std::size_t c = 0; c < 5; ++c) GV::Delta[r][c] = table[r][c];
}

void Window1::displayDelta() {
    const GV::Integer f = GV::PrefRGBvsRGB_DeltaEmode;
    if (f < 0 || f > 13) return;
    const bool na = RgbDelta::ownWhiteRow(long(f)) && sideWhite(0) != sideWhite(1);
    for (int j = 0; j < 5; ++j) {
        GV::aString = na ? "N.A." : RgbDelta::readoutText(GV::Delta[std::size_t(f)][std::size_t(j)]);
        DeltaBox[j]->setText(QString::fromStdString(GV::aString));
    }
}

// ---- Read-out copy menu ----

bool Window1::DeltaBox_ConstructContextualMenu(TextField& c, QMenu& base, int, int) {
    const int i = ControlIndex::of(&c);
    if (i < 0 || i > 4) return false;
    base.addAction(QString::fromLatin1(kCopyItems[i]));
    base.addAction(kCopyAll);
    return true;
}

bool Window1::DeltaBox_ContextualMenuAction(TextField& c, QAction* item) {
    if (!item) return false;
    QString text;
    if (item->text() == kCopyAll) {
        QStringList fields;
        for (int j = 0; j < 5; ++j) fields << DeltaBox[j]->Text();
        text = CopyMenu::joinFields(fields);
    } else {
        text = c.Text().trimmed();
    }
    if (!text.isEmpty()) CopyMenu::toClipboard(text);
    return false;
}

// ---- Formula menu ----

void Window1::DeltaGroup_Open(RectangleBox& c) {
    c.setFillColor(QColor(0xC0, 0xC0, 0xC0));
    setWindowTop(&c, int(432 - 4 * GV::SM_CYshift));
}

namespace {
void setComponentLabels(ControlArray<QLabel>& labels, GV::Integer row) {
    const bool de2000 = row == 12 || row == 13;
    labels[6]->setText(de2000 ? QStringLiteral("Loo") : QStringLiteral("L*"));
    labels[7]->setText(de2000 ? QStringLiteral("Coo") : QStringLiteral("C*"));
    labels[8]->setText(de2000 ? QStringLiteral("Hoo") : QStringLiteral("H*"));
    labels[10]->setText(de2000 ? QStringLiteral("h'") : QStringLiteral("h"));
}
}  // namespace

void Window1::DeltaElistBox2_Open(BevelButton& c) {
    // A row outside the menu (a hand-edited file) becomes the first row, so
    // that caption, read-out and pad search agree.
    GV::PrefRGBvsRGB_DeltaEmode = RgbDelta::validFormulaRow(long(GV::PrefRGBvsRGB_DeltaEmode));
    const int p = int(GV::PrefRGBvsRGB_DeltaEmode);
    for (const char* row : RgbDelta::kFormulaRows) c.AddRow(QString::fromLatin1(row));
    c.setMenuValue(p);
    showFormula(p);
}

void Window1::showFormula(Integer row) {
    DeltaElistBox2->setCaption(QString::fromLatin1(RgbDelta::kFormulaRows[row]));
    setComponentLabels(DeltaText, row);
}

void Window1::DeltaElistBox2_Action(BevelButton& c) {
    using namespace GlobalVariables;
    const int v = c.MenuValue();
    if (v < 0 || v > 13) return;
    if (v != PrefRGBvsRGB_DeltaEmode) {
        PrefRGBvsRGB_DeltaEmode = v;
        showFormula(v);
        if (space1mode == 1 || space2mode == 1) {
            if (GUImode == 0) {
                if (space1mode == 1) recalcLeft();
                if (space2mode == 1) recalcRight();
            } else if (GUImode == 1) {
                recalcLeft();
            } else {
                recalcRight();
            }
        } else {
            displayDelta();
        }
    }
    c.update();
}
