#include "dialogs/cat_data.h"

#include <QFont>
#include <iterator>
#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "app/accessibility/accessible_names.h"
#include "app/widgets/layout_fonts.h"
#include "colour/chromatic_adaptation.h"
#include "dialogs/table_choices.h"
#include "state/GlobalVariables.h"

namespace ReferenceTables {

namespace GV = GlobalVariables;

namespace {

// Both pop-ups' rows: the codes of the adaptation service, then the custom white.
const char* const kWhiteCodes[] = {"A",  "B", "C",  "D50", "D55", "D60",  "D65",       "D75",
                                   "D93", "E", "F2", "F7",  "F11", "ACES", "DCI P3 Th."};
constexpr int kCustomRow = 15;

// Trims trailing white space, as the copy text's rows are built.
QString trimmedRight(QString s) {
    while (!s.isEmpty() && s.back().isSpace()) s.chop(1);
    return s;
}

// Restores the stored method preference on every road out of a computation.
struct MethodScope {
    std::string saved = GV::PrefRGBvsRGB_CAT;
    ~MethodScope() { GV::PrefRGBvsRGB_CAT = saved; }
};

}  // namespace

QPointer<CATdata>& CATdata::current() {
    static QPointer<CATdata> d;
    return d;
}

CATdata* CATdata::existing() { return current().data(); }

CATdata& CATdata::instance() {
    if (!current()) current() = new CATdata();
    return *current();
}

int CATdata::showModal() { return instance().exec(); }

CATdata::CATdata()
    : ReferenceDialog(QStringLiteral("Chromatic Adaptation Transform matrix"), QSize(400, 200), QPoint(120, 125)) {
    setObjectName(QStringLiteral("CATdata"));
    createControls();
    // The controls' Open handlers in creation order, then the window's.
    CATbutton_Open(0);
    CATbutton_Open(1);
    illuminSel_Open(0);
    illuminSel_Open(1);
    Event_Open();
}

void CATdata::createControls() {
    addOK(QRect(293, 170, 70, 20));
    StaticText1[0] = addLabel(this, QRect(13, 20, 35, 20), QStringLiteral("From:"), Qt::AlignRight);
    StaticText1[1] = addLabel(this, QRect(202, 20, 25, 20), QStringLiteral("To:"), Qt::AlignRight);
    const int lefts[] = {77, 162, 247}, tops[] = {65, 95, 125};
    for (int i = 0; i < 9; ++i) {
        data[i] = addCell(this, QRect(lefts[i % 3], tops[i / 3], 76, 20));
        data[i]->menu.ConstructContextualMenu = [this](QMenu& m, int, int) { return data_ConstructContextualMenu(m); };
        data[i]->menu.ContextualMenuAction = [this](QAction* item) { return copy_.choose(item); };
    }
    const char* const labels[] = {"Xd", "Yd  =", "Zd", "Xs", "x   Ys", "Zs"};
    for (int i = 0; i < 6; ++i)
        XYZlabel[i] = addLabel(this, QRect(i < 3 ? 37 : 325, tops[i % 3], 38, 20), QString::fromLatin1(labels[i]),
                               i < 3 ? Qt::AlignLeft : Qt::AlignRight, true);
    const char* const methods[] = {"Bradford", "CIECAT02"};
    for (int i = 0; i < 2; ++i) {
        CATbutton[i] = new RadioButton(this);
        CATbutton[i]->setText(QString::fromLatin1(methods[i]));
        CATbutton[i]->setGeometry(i == 0 ? 57 : 159, 170, 90, 20);
        CATbutton[i]->setFont(LayoutFonts::smallSystem());
    }
    CATbutton[1]->setValue(true);  // as built; the Open handlers decide
    nameMatrix(data, XYZlabel);
    for (RadioButton* b : CATbutton) connect(b, &RadioButton::Action, this, [this] { CATbutton_Action(); });
    for (int i = 0; i < 2; ++i) {
        illuminSel[i] = new PopupMenu(this);
        illuminSel[i]->setGeometry(i == 0 ? 53 : 232, 20, 136, 20);
        illuminSel[i]->setFont(LayoutFonts::smallSystem());
        connect(illuminSel[i], &PopupMenu::Change, this, [this] { illuminSel_Change(); });
    }
    AccessibleNames::setName(illuminSel[0], QStringLiteral("Source white"));
    AccessibleNames::setName(illuminSel[1], QStringLiteral("Destination white"));
    showOnUndo([this] { illuminSel_Change(); });
    StaticText2 = addLabel(this, QRect(5, 155, 288, 14), QStringLiteral("This CAT selection does not affect the Preferences!"),
                           Qt::AlignHCenter);
    // Tahoma 9 in the layout's points (pixels here), whatever face stands in for it.
    QFont note(QStringLiteral("Tahoma"));
    note.setPixelSize(9);
    StaticText2->setFont(note);
    // Focus order: OK, the method buttons, the cells, the pop-ups.
    QWidget* order[] = {OK,      CATbutton[0], CATbutton[1], data[0], data[1], data[2], data[3],      data[4],
                        data[5], data[6],      data[7],      data[8], illuminSel[0], illuminSel[1]};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void CATdata::CATbutton_Open(int index) {
    const bool bradford = GV::PrefRGBvsRGB_CAT == "Bradford";
    if ((index == 0) == bradford) CATbutton[index]->setValue(true);
}

void CATdata::illuminSel_Open(int index) {
    PopupMenu& popup = *illuminSel[index];
    for (const char* code : kWhiteCodes) popup.AddRow(QString::fromLatin1(code));
    popup.AddRow(QStringLiteral("Custom: ") + QString::fromStdString(GV::illuminantIDStr[GV::kIlluminantRows - 1][0]));
    // From follows the side the conversion starts from, To the other one.
    const bool reversed = GV::GUImode == 2;
    const int side = (index == 0) != reversed ? 1 : 2;
    const int row = sideWhiteRow(side);
    int pick = index == 0 ? 3 : 6;  // "D50" / "D65" when no row matches
    if (row == GV::kIlluminantRows - 1) {
        pick = kCustomRow;
    } else if (row >= 0 && row < GV::kIlluminantRows) {
        for (int r = 0; r < popup.ListCount(); ++r)
            if (popup.List(r).toStdString() == GV::illuminantIDStr[row][0]) {
                pick = r;
                break;
            }
    }
    popup.setListIndex(pick);
}

bool CATdata::codeOf(const PopupMenu& popup, std::string& code) const {
    code = popup.Text().toStdString();
    if (!popup.Text().contains(QLatin1String("Custom"))) return true;
    const auto& w = GV::illuminant[GV::kIlluminantRows - 1];
    if (!(w[1] > 0) || !std::isfinite(w[0]) || !std::isfinite(w[1]) || !std::isfinite(w[2])) return false;
    GV::XYZw2_AmbTransfer = {100 * w[0] / w[1], 100.0, 100 * w[2] / w[1]};
    code = "Amb";
    return true;
}

void CATdata::illuminSel_Change() {
    const QString sourceText = illuminSel[0]->Text(), destinationText = illuminSel[1]->Text();
    std::string source, destination;
    const bool usable = codeOf(*illuminSel[0], source) & codeOf(*illuminSel[1], destination);
    if (!usable && sourceText != destinationText) {
        // A custom white with y not above 0 has no matrix.
        for (TextField* cell : data) cell->setText(kNotAvailable);
        return;
    }
    UpdateMatrix(source, destination);
}

void CATdata::CATbutton_Action() { illuminSel_Change(); }

void CATdata::showIdentity() {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            GV::aString = i == j ? "1" : "0";
            data[3 * i + j]->setText(QString::fromStdString(GV::aString));
        }
}

void CATdata::UpdateMatrix(const std::string& source, const std::string& destination) {
    MethodScope keep;
    if (source == destination || source.empty() || destination.empty()) {
        showIdentity();
        return;
    }
    GV::PrefRGBvsRGB_CAT = CATbutton[0]->Value() ? "Bradford" : "CIECAT02";
    GV::CAT_makeST(source, destination, 2, false);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) data[3 * i + j]->setText(masked(GV::CAT_matrix[i][j], "-#.000000"));
}

bool CATdata::data_ConstructContextualMenu(QMenu& menu) {
    copy_.add(menu, QStringLiteral("Copy the CAT matrix data"), [this] { return matrixText(); });
    return true;
}

QString CATdata::matrixText() const {
    QString text;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) text += data[3 * i + j]->Text() + QLatin1Char('\t');
        text = trimmedRight(text) + CopyMenu::lineEnding();
    }
    return trimmedRight(text);
}

}  // namespace ReferenceTables
