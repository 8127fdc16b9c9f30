// The two choices of the Whiteness window: the formula shown (menu rows,
// the row saved in ST_GUI_Wh restored at open, anything but a digit 0-2
// selecting row 0; a change only shows stored results) and the UV-excluded
// reading (external filter or the instrument's M2 condition), confirmed
// before it erases a "Paper w/filter" reading, remembered for the
// instruments that offer both, and the filter controls switched to suit.
#include "app/desktop.h"
#include "platform/message_service.h"
#include "instruments/text.h"
#include "state/GlobalVariables.h"
#include "state/prefs/checked_settings.h"
#include "tools/whiteness/whiteness_window.h"

namespace {

const char* const kTooltips[3][4] = {
    {"CIE-GANZ 82", "The standard CIE formula.", "Based on XYZ (D65/2 deg.).", nullptr},
    {"CIE-Uchida",
     "This formula extends CIE-GANZ 82 by supporting a wider range of tints and purity over which whiteness can be "
     "evaluated.",
     "Based on XYZ (D65/2 deg.).", nullptr},
    {"CIELAB-HE 2007", "Based on CIELAB (D65/10 deg.).", "Works over a wider range of tints and purity.",
     "It is said to be more uniform and to better match visual ranking."},
};

const QString kFlag0External =
    QStringLiteral("Click to assign the next i1 key input to 'Paper w/filter', do a right-click to lock/unlock");
const QString kFlag0M2 =
    QStringLiteral("Click to assign the next i1 key input to 'Paper on Wh', do a right-click to lock/unlock");

// The selected row by its text, -1 for any other text.
int formulaRow(const PopupMenu& menu) {
    const std::string text = menu.currentText().toStdString();
    for (int f = 0; f < 3; ++f)
        if (text == WhitenessCompute::kFormulaNames[static_cast<std::size_t>(f)]) return f;
    return -1;
}

bool offersBoth() {
    using namespace GlobalVariables;
    const std::string& n = InstrumentNameInternal;
    return ((n == "i1Pro2" || n == "i1Pro2NoAmb") && Instrument_UVfilter != "1") || n == "i1Pro3(SA)" ||
           n == "i1Pro3(SA)NoAmb" || n == "i1Pro3(LA)" || n == "i1Pro3(LA)NoAmb";
}

}  // namespace

void Whiteness::WhiteFormSel_Open() {
    WhiteFormSel->DeleteAllRows();
    for (const std::string& name : WhitenessCompute::kFormulaNames) WhiteFormSel->AddRow(QString::fromStdString(name));
    WhiteFormSel->setListIndex(static_cast<int>(Prefs::packedDigits(GlobalVariables::ST_GUI_Wh, 0, 1, 0, 2, 0)));
    WhiteFormSel_MouseEnter();
}

void Whiteness::WhiteFormSel_Change() {
    WhiteFormSel_MouseEnter();  // the tooltip follows the row, as when the pointer enters
    if (!inputPresent[1]) return;
    const int f = formulaRow(*WhiteFormSel);
    if (f < 0) return;
    inputs.present = inputPresent;
    const WhitenessCompute::Display d = WhitenessCompute::display(inputs, results, WhiteFormSel->currentText().toStdString());
    if (d.whiteness) WhData[3]->setText(QString::fromStdString(*d.whiteness));
    if (d.tint) WhData[4]->setText(QString::fromStdString(*d.tint));
    if (d.whitenessMessage) showWhitenessMessage(*d.whitenessMessage);
}

void Whiteness::WhiteFormSel_MouseEnter() {
    const int f = formulaRow(*WhiteFormSel);
    if (f < 0) return;
    QStringList lines;
    for (const char* line : kTooltips[f])
        if (line) lines << QString::fromUtf8(line);
    WhiteFormSel->setToolTip(lines.join(QString::fromLatin1(Instruments::EOL)));
}

void Whiteness::WhFilterButton_Action(int index) {
    using namespace GlobalVariables;
    if (FilterChangeDisabled) {
        FilterChangeDisabled = false;
        return;
    }
    if (inputPresent[2]) {
        Desktop::beep();
        const int answer = Messages::ask(Messages::Icon::Caution,
            std::string("If you change this setting, the 'Paper w/filter' measurement will be erased!") + Instruments::EOL +
                "Do you want to continue?",
            "If you want to save the current measurement, click on the 'Cancel' button.", {"Continue", "Cancel"}, 0, 1);
        if (answer != 0) {
            FilterChangeDisabled = true;
            WhFilterButton[index == 0 ? 1 : 0]->setValue(true);
            return;
        }
        Wh_ClearInput(2);
    }
    if (offersBoth()) {
        PrefWhUVfilter = index == 0 ? "External" : "M2";
        WhNextFlag[0]->setToolTip(index == 0 ? kFlag0External : kFlag0M2);
    }
    if (index == 1 && lastWh_button_ == 1) updateFlags(2, true);
    setUVfilterGUI(index);
}

// The UV-excluded reading as its buttons show it: the saved choice, the
// flag's tooltip and the filter controls (an undo or a redo puts the buttons back).
void Whiteness::showFilterChoice() {
    const int index = WhFilterButton[1]->Value() ? 1 : 0;
    if (offersBoth()) {
        GlobalVariables::PrefWhUVfilter = index == 0 ? "External" : "M2";
        WhNextFlag[0]->setToolTip(index == 0 ? kFlag0External : kFlag0M2);
    }
    setUVfilterGUI(index);
}

void Whiteness::setUVfilterGUI(Integer mode) {
    if (mode != 0 && mode != 1) return;
    const bool external = mode == 0;
    for (QWidget* w : std::initializer_list<QWidget*>{Wh_getBacking[2], Wh_loadFilter, Wh_saveFilter, WhBackField})
        w->setEnabled(external);
    if (external) {
        WhShowBox[5]->setEnabled(true);
        WhShowColor[5]->show();
        PaperWithFilterLabel->hide();
        Wh_getData[2]->show();
    } else {
        WhShowBox[5]->setValue(false);
        WhShowBox[5]->setEnabled(false);
        WhShowColor[5]->hide();
        Wh_getData[2]->hide();
        PaperWithFilterLabel->show();
    }
}
