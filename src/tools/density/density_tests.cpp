// The choice of test, density status, formula and n factor. A change of
// test lays the window out for the test from its layout table and selects
// measurement 1, the test's stored formula, white base and filter mode; the
// handlers of those controls record, recompute and redisplay.
#include <algorithm>

#include "app/widgets/layout_fonts.h"
#include "app/widgets/number_rules.h"
#include "colour/validate.h"
#include "platform/number_format.h"
#include "platform/number_text.h"
#include "state/GlobalVariables.h"
#include "tools/density/density_test_layout.h"
#include "tools/density/density_window.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

void Density::select(RadioButton* radio, const std::function<void()>& handler) {
    if (radio->Value()) handler();
    else radio->setValue(true);
}

void Density::D_TestSel_Open() {
    for (const std::string& name : DensityLayout::testNames()) D_TestSel->AddRow(q(name));
    D_TestSel->setListIndex(static_cast<int>(DensitySettings::unpack(GlobalVariables::ST_GUI_D).test));
}

void Density::D_TestSel_Change() {
    const int t = D_TestSel->ListIndex();
    test_ = t;
    const DataSet& set = active();
    // "Show avg." follows the new test's complete measurements.
    if (DensityData::completeCount(set, t) >= 2) {
        D_showAvg->setEnabled(true);
    } else {
        D_showAvg->setValue(false);
        D_showAvg->setEnabled(false);
    }
    showStatusOvals();
    showReferenceOval();
    select(D_measNum[0], [this] { D_measNum_Action(0); });
    flagsLocked = false;
    manageNextFlags("On");
    D_listbox->setFixedHeight(DensityLayout::kListHeight);
    D_listbox->setCell(0, 0, QStringLiteral("C"));
    if (t < 0 || t > 4) {
        update();
        return;
    }
    const DensityLayout::TestLayout& L = DensityLayout::forTest(t);

    updateFlags(L.lastPatch, true);
    D_listbox->setFixedWidth(L.listWidth);
    for (int c = 0; c < 3; ++c)
        if (L.headings[c]) D_listbox->setHeading(2 + c, q(*L.headings[c]));
    place(densityFilterGroup, L.filterGroupLeft, 104, 75, 217);
    if (!L.formulas.empty()) {
        D_EqSel->DeleteAllRows();
        for (const std::string& f : L.formulas) D_EqSel->AddRow(q(f));
    }
    D_FormulaGroup->setVisible(L.formulaGroupVisible);
    if (L.formulaGroupVisible) place(D_FormulaGroup, 225, 11, 150, L.formulaGroupHeight);
    if (t == 1) D_nFactorText->show();
    if (t == 1 || t == 2) {
        const int rows = D_EqSel->ListCount();
        D_EqSel->setListIndex(static_cast<int>(std::clamp<Integer>(D_setting[t][2], 0, rows - 1)));
    }
    if (t == 2) {
        D_nFactorText->hide();
        D_nFactorIN->hide();
    }
    for (int i = 0; i < 3; ++i) {
        if (L.getCaptions[i]) densityGet[i]->setText(q(*L.getCaptions[i]));
        if (i > 0) densityGet[i]->setVisible(L.getVisible[i]);
    }
    for (int i = 0; i < 3; ++i)
        if (L.flagTags[i]) nextD_flag[i]->setToolTip(q(*L.flagTags[i]));
    for (int i = 0; i < 4; ++i) {
        D_measText[i]->setText(q(L.dataLabels[i]));
        LayoutFonts::fitCaption(*D_measText[i]);
    }
    for (int i = 0; i < 4; ++i) densityData[i]->setVisible(L.dataVisible[i]);
    for (int i = 0; i < 3; ++i)
        if (L.patchLabels[i]) {
            D_measText[4 + i]->setText(q(*L.patchLabels[i]));
            LayoutFonts::fitCaption(*D_measText[4 + i]);
        }
    for (int m = 0; m < 5; ++m) {
        D_MEASstatus[5 + m]->setVisible(L.statusColumns[0]);
        D_MEASstatus[10 + m]->setVisible(L.statusColumns[1]);
    }
    D_copyToAll->setVisible(L.copyToAllVisible);

    if (L.whiteBase == DensityLayout::WhiteBase::Restore) {
        D_WBASEsel[0]->setEnabled(true);
        const int k = static_cast<int>(std::clamp<Integer>(D_setting[t][0], 0, 1));
        select(D_WBASEsel[k], [this, k] { D_WBASEsel_Action(k); });
    } else {
        select(D_WBASEsel[1], [this] { D_WBASEsel_Action(1); });
        D_WBASEsel[0]->setEnabled(false);
    }
    if (L.filterMode == DensityLayout::FilterMode::Restore) {
        densityFilterMode[1]->setEnabled(true);
        densityShowAll->setEnabled(true);
        const int k = static_cast<int>(std::clamp<Integer>(D_setting[t][1], 0, 1));
        select(densityFilterMode[k], [this, k] { densityFilterMode_Action(k); });
    } else if (L.filterMode == DensityLayout::FilterMode::ForceAuto) {
        select(densityFilterMode[0], [this] { densityFilterMode_Action(0); });
        densityFilterMode[1]->setEnabled(false);
        densityShowAll->setEnabled(false);
    }
    update();
}

void Density::densitySelect_Open() {
    for (const std::string& name : DensityLayout::statusNames()) densitySelect->AddRow(q(name));
    const DensitySettings::State s = DensitySettings::unpack(GlobalVariables::ST_GUI_D);
    for (int t = 0; t < 5; ++t)
        for (int k = 0; k < 3; ++k) D_setting[t][k] = s.setting[t][k];
    D_nFactor = DensitySettings::restoredNFactor(GlobalVariables::ST_nFactor);
    D_STDindex = s.status;
    densitySelect->setListIndex(static_cast<int>(s.status));
}

void Density::densitySelect_Change() {
    const int row = densitySelect->ListIndex();
    if (row == D_STDindex) return;
    const DataSet& set = active();
    if (set.PAPERmeasured || DensityData::anyPatchMeasured(set)) {
        if (DM3_mode) DM3_RECOMP(false);
        else D_RECOMP(false);
    }
    D_STDindex = row;
}

namespace {

// Recomputes the complete measurements of the current test and redisplays.
void refreshTest(Density& w) {
    const auto& set = w.active();
    for (int m = 0; m < 5; ++m) {
        if (!DensityData::isComplete(set, w.D_test(), m)) continue;
        if (w.DM3_mode) w.DM3_COMP(w.D_test(), m);
        else w.D_COMP(w.D_test(), m);
    }
    w.redisplay();
}

}  // namespace

void Density::D_EqSel_Change() {
    const int row = D_EqSel->ListIndex();
    if (row < 0) return;  // an emptied popup keeps the stored formula
    const int t = static_cast<int>(test_);
    if (t >= 0 && t < 5) D_setting[t][2] = row;
    if (t == 1 && row <= 2) {
        const DensityLayout::FormulaLayout& F = DensityLayout::forFormula(row);
        auto labelSettings = [&] {
            D_nFactorText->resize(F.labelWidth, D_nFactorText->height());
            D_nFactorText->setText(q(F.label));
            D_nFactorText->setAlignment((F.labelCentred ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter);
        };
        if (row < 2) {
            labelSettings();
            D_nFactorIN->show();
            D_nFactorIN->setReadOnly(row == 0);
            D_nFactorIN->setBackgroundColor(row == 0 ? QColor(0xDA, 0xDA, 0xDA) : QColor(Qt::white));
            D_nFactorIN->setText(q(Text::formatMask(row == 0 ? 1.0 : D_nFactor, "#.00")));
        } else {
            D_nFactorIN->hide();
            labelSettings();
        }
        D_listbox->setFixedHeight(F.listHeight);
        D_listbox->setCell(0, 0, q(F.firstRowLabel));
        for (int c = 0; c < 3; ++c) D_listbox->setHeading(2 + c, q(F.headings[c]));
        for (int i = 0; i < 2; ++i) densityGet[i]->setText(q(F.getCaptions[i]));
        for (int i = 0; i < 3; ++i) nextD_flag[i]->setToolTip(q(F.flagTags[i]));
        for (int i = 0; i < 3; ++i) {
            D_measText[4 + i]->setText(q(F.patchLabels[i]));
            LayoutFonts::fitCaption(*D_measText[4 + i]);
        }
        D_copyToAll->setText(q(F.copyCaption));
        if (row < 2) {
            densityFilterMode[1]->setEnabled(true);
            densityShowAll->setEnabled(true);
            const int k = static_cast<int>(std::clamp<Integer>(D_setting[1][1], 0, 1));
            select(densityFilterMode[k], [this, k] { densityFilterMode_Action(k); });
        } else {
            select(densityFilterMode[0], [this] { densityFilterMode_Action(0); });
            densityFilterMode[1]->setEnabled(false);
            densityShowAll->setEnabled(false);
            densityShowAll->setValue(true);
        }
    }
    refreshTest(*this);
}

void Density::D_nFactorIN_Open() {
    D_nFactorIN->setBackgroundColor(D_EqSel->ListIndex() == 0 ? QColor(0xDA, 0xDA, 0xDA) : QColor(Qt::white));
}

namespace {
// The limits the box shows ("9.90") are values it takes.
constexpr double kNFactorMin = 0.5, kNFactorMax = 9.9;
}  // namespace

TextField::EntryRules Density::nFactorRules() {
    return NumberRules::rules([] { return TextField::Limits{kNFactorMin, kNFactorMax}; }, GlobalVariables::ValidateOptions{});
}

// The person's text stays as typed and the test follows it, within the
// limits that the box writes when the editing ends; a text the program
// writes is shown in the box's format.
void Density::D_nFactorIN_TextChange() {
    if (D_nFactorIN->ReadOnly()) return;
    std::string text = D_nFactorIN->Text().toStdString();
    if (!D_nFactorIN->isModified()) {
        GlobalVariables::Validate(text, float(kNFactorMin), float(kNFactorMax), GlobalVariables::ValidateOptions{});
        if (q(text) != D_nFactorIN->Text()) D_nFactorIN->writeText(q(text));  // runs this handler for the new text
    }
    D_nFactor = std::clamp(Text::toNumber(text), kNFactorMin, kNFactorMax);
    refreshTest(*this);
}

// Entered by the person, the box starts a new entry with its text selected;
// the focus back from a menu, a popup or another window keeps the entry as
// the person left it.
void Density::D_nFactorIN_GotFocus() {
    if (!D_nFactorIN->personEntered()) return;
    if (!D_nFactorIN->ReadOnly()) D_nFactorIN->selectAll();
}

void Density::D_nFactorIN_LostFocus() {
    if (!D_nFactorIN->personLeft()) return;
    D_nFactorIN->setAlignment(Qt::AlignCenter);
    D_nFactorIN->deselect();
}
