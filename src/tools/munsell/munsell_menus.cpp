// The Munsell window's context menus: the input menus (insert a result or a
// measured patch, copy the typed values), the result menus (use the results
// as another group's inputs, copy them), the colour-difference formula menu
// and the measured-data areas. A menu is built afresh on every click; its
// action handler knows the chosen row by its text and answers false.
#include <QAction>
#include <QMenu>

#include "app/widgets/copy_menu.h"
#include "state/GlobalVariables.h"
#include "platform/number_format.h"
#include "tools/munsell/munsell_measured_menu.h"
#include "tools/munsell/munsell_text.h"
#include "tools/munsell/munsell_window.h"

namespace {

const QString kUseHVC = QStringLiteral("Use the HVC results as inputs to \"Munsell to RGB and L*a*b*\"");
const QString kFormulaLab = QStringLiteral("Color Difference Formula: CIELAB");
const QString kFormula2000 = QStringLiteral("Color Difference Formula: CIEDE2000");

bool is(const QAction* item, const QString& text) {
    return item && item->text().compare(text, Qt::CaseInsensitive) == 0;
}

std::array<std::string, 3> textsOf(const ControlArray<TextField>& fields) {
    return {fields[0]->Text().toStdString(), fields[1]->Text().toStdString(), fields[2]->Text().toStdString()};
}

void copy(const std::string& text) { CopyMenu::toClipboard(QString::fromStdString(text)); }

// The measured conditions among M0, M1, M2, in order.
std::vector<int> measured(const std::string& conditions) {
    std::vector<int> out;
    for (int m = 0; m < 3; ++m)
        if (conditions.find("M" + std::to_string(m)) != std::string::npos) out.push_back(m);
    return out;
}

}  // namespace

bool Munsell::fillMenu(QMenu& menu, const std::vector<QString>& rows) {
    for (const QString& row : rows) {
        if (row == QStringLiteral("-"))
            menu.addSeparator();
        else
            menu.addAction(row);
    }
    return true;
}

// ---- Input menus ----

bool Munsell::RGBbox_ConstructContextualMenu(QMenu& base) {
    return fillMenu(base, {QStringLiteral("Insert RGB converted FROM Munsell"), QStringLiteral("-"),
                           QStringLiteral("Copy RGB input data - Tab-delimited"),
                           QStringLiteral("Copy RGB input data - (R, G, B) string")});
}

bool Munsell::RGBbox_ContextualMenuAction(QAction* item) {
    if (is(item, QStringLiteral("Insert RGB converted FROM Munsell"))) {
        AutoInputBox[0]->setValue(false);
        for (int i = 0; i < 3; ++i) RGBbox[i]->setText(RGBout[i]->Text());
    } else if (is(item, QStringLiteral("Copy RGB input data - Tab-delimited"))) {
        copy(MunsellText::tabbed(textsOf(RGBbox)));
    } else if (is(item, QStringLiteral("Copy RGB input data - (R, G, B) string"))) {
        copy(MunsellText::parenthesised(textsOf(RGBbox)));
    }
    return false;
}

bool Munsell::LabBox_ConstructContextualMenu(QMenu& base) {
    std::vector<QString> rows{QStringLiteral("Insert L*a*b* converted FROM Munsell")};
    const std::vector<int> m = measured(Munsell_MeasCond);
    if (!m.empty()) rows.push_back(QStringLiteral("-"));
    for (int k : m) rows.push_back(QStringLiteral("Insert L*a*b* Ill-C FROM measured patch (M%1)").arg(k));
    rows.insert(rows.end(), {QStringLiteral("-"), QStringLiteral("Copy L*a*b* input data - Tab-delimited"),
                             QStringLiteral("Copy L*a*b* input data - (L*, a*, b*) string")});
    return fillMenu(base, rows);
}

bool Munsell::LabBox_ContextualMenuAction(QAction* item) {
    const char sep = DecSepCheck()[0];
    const auto cleaned = [&] {
        std::array<std::string, 3> t = textsOf(LabBox);
        for (auto& s : t) s = MunsellText::labCopyValue(s, sep);
        return t;
    };
    if (is(item, QStringLiteral("Insert L*a*b* converted FROM Munsell"))) {
        AutoInputBox[1]->setValue(false);
        for (int i = 0; i < 3; ++i) LabBox[i]->setText(LabOut[i]->Text());
    } else if (is(item, QStringLiteral("Copy L*a*b* input data - Tab-delimited"))) {
        copy(MunsellText::tabbed(cleaned()));
    } else if (is(item, QStringLiteral("Copy L*a*b* input data - (L*, a*, b*) string"))) {
        copy(MunsellText::parenthesised(cleaned()));
    } else {
        for (int m = 0; m < 3; ++m)
            if (is(item, QStringLiteral("Insert L*a*b* Ill-C FROM measured patch (M%1)").arg(m))) {
                AutoInputBox[1]->setValue(false);
                illuminSel->setListIndex(2);  // "C": the measured values are under C
                for (int i = 0; i < 3; ++i)
                    LabBox[i]->setText(QString::fromStdString(CustomFormat(LABinMx[std::size_t(i)][std::size_t(m)], 3)));
            }
    }
    return false;
}

bool Munsell::HVCbox_ConstructContextualMenu(QMenu& base) {
    std::vector<QString> rows{QStringLiteral("Insert HVC converted FROM RGB"),
                              QStringLiteral("Insert HVC converted FROM L*a*b*")};
    const std::vector<int> m = measured(Munsell_MeasCond);
    if (!m.empty()) rows.push_back(QStringLiteral("-"));
    for (int k : m) rows.push_back(QStringLiteral("Insert HVC FROM measured patch (M%1)").arg(k));
    rows.insert(rows.end(), {QStringLiteral("-"), QStringLiteral("Copy HVC input data - Tab-delimited"),
                             QStringLiteral("Copy HVC input data - H V/C string")});
    return fillMenu(base, rows);
}

bool Munsell::HVCbox_ContextualMenuAction(QAction* item) {
    std::string source;
    if (is(item, QStringLiteral("Insert HVC converted FROM RGB"))) source = "RGB";
    if (is(item, QStringLiteral("Insert HVC converted FROM L*a*b*"))) source = "Lab";
    for (int m = 0; m < 3; ++m)
        if (is(item, QStringLiteral("Insert HVC FROM measured patch (M%1)").arg(m))) source = "SpectrumM" + std::to_string(m);
    const std::string family = HueMenu->Text().toStdString();
    if (!source.empty()) {
        Insert_HVC(source);
        Munsell_HVC2Lab();
        Delta_Munsell();
    } else if (is(item, QStringLiteral("Copy HVC input data - Tab-delimited"))) {
        CopyMenu::toClipboard(QString::fromStdString(MunsellText::inputTabbed(textsOf(HVCbox), family)));
    } else if (is(item, QStringLiteral("Copy HVC input data - H V/C string"))) {
        CopyMenu::toClipboard(QString::fromStdString(MunsellText::inputString(textsOf(HVCbox), family)));
    }
    return false;
}

// ---- Result menus ----

bool Munsell::HVC1out_ConstructContextualMenu(QMenu& base) {
    return fillMenu(base, {kUseHVC, QStringLiteral("-"), QStringLiteral("Copy Munsell HVC from RGB - Tab-delimited"),
                           QStringLiteral("Copy Munsell HVC from RGB - H V/C string")});
}

bool Munsell::HVC1out_ContextualMenuAction(QAction* item) {
    if (is(item, kUseHVC)) {
        Insert_HVC("RGB");
        Munsell_HVC2Lab();
        Delta_Munsell();
    } else if (is(item, QStringLiteral("Copy Munsell HVC from RGB - Tab-delimited"))) {
        copy(MunsellText::resultTabbed(textsOf(HVC1out)));
    } else if (is(item, QStringLiteral("Copy Munsell HVC from RGB - H V/C string"))) {
        copy(MunsellText::resultString(textsOf(HVC1out)));
    }
    return false;
}

bool Munsell::HVC2out_ConstructContextualMenu(QMenu& base) {
    return fillMenu(base, {kUseHVC, QStringLiteral("-"), QStringLiteral("Copy Munsell HVC from L*a*b* - Tab-delimited"),
                           QStringLiteral("Copy Munsell HVC from L*a*b* - H V/C string")});
}

bool Munsell::HVC2out_ContextualMenuAction(QAction* item) {
    if (is(item, kUseHVC)) {
        Insert_HVC("Lab");
        Munsell_HVC2Lab();
        Delta_Munsell();
    } else if (is(item, QStringLiteral("Copy Munsell HVC from L*a*b* - Tab-delimited"))) {
        copy(MunsellText::resultTabbed(textsOf(HVC2out)));
    } else if (is(item, QStringLiteral("Copy Munsell HVC from L*a*b* - H V/C string"))) {
        copy(MunsellText::resultString(textsOf(HVC2out)));
    }
    return false;
}

bool Munsell::RGBout_ConstructContextualMenu(QMenu& base) {
    return fillMenu(base, {QStringLiteral("Use the RGB results as inputs to \"RGB to Munsell\""), QStringLiteral("-"),
                           QStringLiteral("Copy RGB from Munsell HVC - Tab-delimited"),
                           QStringLiteral("Copy RGB from Munsell HVC - (R, G, B) string")});
}

bool Munsell::RGBout_ContextualMenuAction(QAction* item) {
    if (is(item, QStringLiteral("Use the RGB results as inputs to \"RGB to Munsell\""))) {
        AutoInputBox[0]->setValue(false);
        for (int i = 0; i < 3; ++i) RGBbox[i]->setText(RGBout[i]->Text());
    } else if (is(item, QStringLiteral("Copy RGB from Munsell HVC - Tab-delimited"))) {
        copy(MunsellText::tabbed(textsOf(RGBout)));
    } else if (is(item, QStringLiteral("Copy RGB from Munsell HVC - (R, G, B) string"))) {
        copy(MunsellText::parenthesised(textsOf(RGBout)));
    }
    return false;
}

bool Munsell::LabOut_ConstructContextualMenu(QMenu& base) {
    return fillMenu(base, {QStringLiteral("Use the L*a*b* results as inputs to \"L*a*b* to Munsell\""),
                           QStringLiteral("-"), QStringLiteral("Copy L*a*b* from Munsell HVC - Tab-delimited"),
                           QStringLiteral("Copy L*a*b* from Munsell HVC - (L*, a*, b*) string")});
}

bool Munsell::LabOut_ContextualMenuAction(QAction* item) {
    const char sep = DecSepCheck()[0];
    std::array<std::string, 3> cleaned = textsOf(LabOut);
    for (auto& s : cleaned) s = MunsellText::labCopyValue(s, sep);
    if (is(item, QStringLiteral("Use the L*a*b* results as inputs to \"L*a*b* to Munsell\""))) {
        AutoInputBox[1]->setValue(false);
        for (int i = 0; i < 3; ++i) LabBox[i]->setText(LabOut[i]->Text());
    } else if (is(item, QStringLiteral("Copy L*a*b* from Munsell HVC - Tab-delimited"))) {
        copy(MunsellText::tabbed(cleaned));
    } else if (is(item, QStringLiteral("Copy L*a*b* from Munsell HVC - (L*, a*, b*) string"))) {
        copy(MunsellText::parenthesised(cleaned));
    }
    return false;
}

// ---- Colour-difference formula ----

bool Munsell::DeltaText_ConstructContextualMenu(int index, QMenu& base) {
    if (index > 2) return true;
    const std::string& formula = GlobalVariables::PrefMunsell_DeltaFormula;
    QAction* lab = base.addAction(kFormulaLab);
    QAction* de2000 = base.addAction(kFormula2000);
    lab->setCheckable(true);
    de2000->setCheckable(true);
    lab->setChecked(QString::fromStdString(formula).compare(QStringLiteral("CIELAB"), Qt::CaseInsensitive) == 0);
    de2000->setChecked(QString::fromStdString(formula).compare(QStringLiteral("CIEDE2000"), Qt::CaseInsensitive) == 0);
    return true;
}

bool Munsell::DeltaText_ContextualMenuAction(QAction* item) {
    if (is(item, kFormulaLab)) {
        GlobalVariables::PrefMunsell_DeltaFormula = "CIELAB";
        DeltaText[1]->setText(QStringLiteral("Eab"));
    } else if (is(item, kFormula2000)) {
        GlobalVariables::PrefMunsell_DeltaFormula = "CIEDE2000";
        DeltaText[1]->setText(QStringLiteral("Eoo"));
    }
    Delta_Munsell();
    return false;
}

// ---- Measured data: nothing to copy until a measurement is shown ----

bool Munsell::MunsellData_ConstructContextualMenu(int index, QMenu& base) {
    const bool red = (MunsellStatus->fill().rgb() & 0xFFFFFF) == 0xFF0000;
    std::vector<QString> rows;
    for (const std::string& item : MunsellMeasuredMenu::items(red, Munsell_MeasCond, index))
        rows.push_back(QString::fromStdString(item));
    return fillMenu(base, rows);
}

bool Munsell::MunsellData_ContextualMenuAction(QAction* item) {
    if (!item) return false;
    const auto a = MunsellMeasuredMenu::action(item->text().toStdString(), LABinMx, HVCoutMx,
                                               CopyMenu::lineEnding().toStdString());
    switch (a.kind) {
    case MunsellMeasuredMenu::Action::FeedHVC:
        Insert_HVC("SpectrumM" + std::to_string(a.condition));
        Munsell_HVC2Lab();
        Delta_Munsell();
        break;
    case MunsellMeasuredMenu::Action::FeedLab:
        // The values stay in the boxes only with auto-input off; they are L*a*b* under C.
        AutoInputBox[1]->setValue(false);
        illuminSel->setListIndex(2);
        for (int k = 0; k < 3; ++k)
            LabBox[k]->setText(QString::fromStdString(
                Text::formatMask(LABinMx[std::size_t(k)][std::size_t(a.condition)], "-#.00")));
        break;
    case MunsellMeasuredMenu::Action::Copy:
        copy(a.text);  // only copy items write the clipboard
        break;
    case MunsellMeasuredMenu::Action::None:
        break;
    }
    return false;
}
