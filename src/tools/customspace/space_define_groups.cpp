// The dialog's popups and name fields: the space, white point, primaries and
// tone-curve choices, their opening rows from the space code, and Revert.
#include <QTextEdit>

#include "refdata/custom_space_code.h"
#include "state/GlobalVariables.h"
#include "tools/customspace/space_define.h"

namespace CustomSpace {
namespace {

const QColor kWhite(0xFF, 0xFF, 0xFF), kBlack(0, 0, 0), kGrey(0xDA, 0xDA, 0xDA);

// The field of a code as its row: the two characters as a number, 99 for
// the custom row (the code is the one the dialog opened with, so every
// field names a row).
int codeField(const std::string& code, int field) {
    const CustomSpaceCode::Fields f = CustomSpaceCode::decode(code);
    switch (field) {
        case 0: return f.space;
        case 1: return f.white;
        case 2: return f.primaries;
        default: return f.gamma;
    }
}

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

void SpaceDefine::setNameLook(bool editable, const QString& text) {
    spaceName->setBackgroundColor(editable ? kWhite : kGrey);
    spaceName->setText(text);
    spaceName->setReadOnly(!editable);
}

// The installed custom white, primaries and curve written into their fields,
// as the opening and Revert show a component whose code field is 99.
void SpaceDefine::writeCustomWhite() {
    for (int i = 0; i < 3; ++i)
        group(Member::White).write(i, numbers().format(GlobalVariables::illuminant[kCustomWhiteRow][i], "#.00000"));
    illuminDesc[0]->setText(q(tables.illuminIDStr[kCustomWhiteRow][0]));
    illuminDesc[0]->setReadOnlyLook(false, kWhite);
    illuminDesc[1]->setText(q(tables.illuminIDStr[kCustomWhiteRow][1]));
    illuminDesc[1]->setReadOnlyLook(true, kGrey);
}

void SpaceDefine::writeCustomPrimaries() {
    for (int p = 0; p < 3; ++p)
        for (int c = 0; c < 3; ++c)
            group(Member::Primary).write(3 * p + c, numbers().format(tables.primary[kCustomPrimaryRow][p][c], "-#.0000"));
}

void SpaceDefine::writeCustomCurve() {
    const auto& g = tables.gammaParam[kCustomGammaRow];
    for (int i = 0; i < 4; ++i) group(Member::Gamma).write(i, numbers().format(g[i], "-#.000000"));
    gammaSimple->setText(q(numbers().format(g[4], "#.0000000")));
    group(Member::Simple).write(0, numbers().format(1 / g[4], "#.000000"));
}

// --- Space and name ------------------------------------------------------------

void SpaceDefine::spaceSel_Open() {
    for (int r = 0; r < kCustomSpaceRow; ++r) spaceSel->AddRow(q(tables.spaceStr[r]));
    spaceSel->AddRow(QStringLiteral("Custom..."));
    const int n = codeField(openingCode(), 0);
    if (n == CustomSpaceCode::kOwn) {
        selectRow(spaceSel, kCustomSpaceRow);
        setNameLook(true, q(tables.spaceStr[kCustomSpaceRow]));
    } else {
        selectRow(spaceSel, n);
        setNameLook(false, QString());
    }
}

void SpaceDefine::spaceSel_Change() {
    dropFocus();
    const int i = spaceSel->ListIndex();
    if (i < 0) return;
    if (i == kCustomSpaceRow) {
        setNameLook(true, QStringLiteral("CustomRGB"));
        return;
    }
    setNameLook(false, QString());
    selectRow(illuminSel, tables.space_illum[i]);
    selectRow(primariesSel, tables.spacePrimary[i]);
    selectRow(gammaSel, tables.spaceGamma[i]);
}

void SpaceDefine::spaceName_GotFocus() {
    if (spaceName->isReadOnly()) return;
    setMessage(QStringLiteral("Use only ASCII letters (A-Z, a-z), numbers (0-9), the ( . ) _ - characters, and spaces "
                              "to specify the Space name."));
}

// The name is cleaned when the person leaves it, not while a list, a menu
// or another window has the keys.
void SpaceDefine::spaceName_LostFocus() {
    if (spaceName->isReadOnly() || !spaceName->personLeft()) return;
    spaceName->setText(q(cleanSpaceName(spaceName->Text().toStdString())));
    setMessage(QString());
}

// --- White point ---------------------------------------------------------------

void SpaceDefine::illuminSel_Open() {
    const std::string code = openingCode();
    if (codeField(code, 0) != CustomSpaceCode::kOwn) return;
    const int n = codeField(code, 1);
    GlobalVariables::illuminantID = n;
    if (n != CustomSpaceCode::kOwn) {
        selectRow(illuminSel, n);
        return;
    }
    GlobalVariables::illuminantID = kCustomWhiteRow;
    selectRow(illuminSel, kCustomWhiteRow);
    writeCustomWhite();
}

void SpaceDefine::illuminSel_Change() {
    dropFocus();
    const int r = illuminSel->ListIndex();
    if (r < 0) return;
    GlobalVariables::illuminantID = r;
    if (r == kCustomWhiteRow) {
        illuminDesc[0]->setReadOnlyLook(false, kWhite);
        illuminDesc[0]->setText(QStringLiteral("Custom"));
        illuminDesc[1]->setText(QStringLiteral("Custom Illuminant defined by the user"));
        return;
    }
    for (int i = 0; i < 2; ++i) {
        const std::string t = numbers().format(GlobalVariables::illuminant[r][i], "#.00000");
        oldValue = numbers().read(t);
        group(Member::White).write(i, t);
    }
    illuminDesc[0]->setText(QString());
    illuminDesc[0]->setReadOnlyLook(true, kGrey);
    illuminDesc[1]->setText(q(tables.illuminIDStr[r][1]));
    illuminDesc[1]->setReadOnlyLook(true, kGrey);
    redrawCIE();
    const int space = spaceSel->ListIndex();
    if (space >= 0 && space != kCustomSpaceRow && tables.space_illum[space] != r) selectRow(spaceSel, kCustomSpaceRow);
}

void SpaceDefine::illuminDesc_GotFocus(int index) {
    if (illuminDesc[index]->isReadOnly()) return;
    setMessage(QStringLiteral("Use only ASCII letters (A-Z, a-z) and numbers (0-9) to specify the Illuminant name.\n"
                              "Max. length: 6 chr."));
}

void SpaceDefine::illuminDesc_LostFocus(int index) {
    if (illuminDesc[index]->isReadOnly() || !illuminDesc[index]->personLeft()) return;
    illuminDesc[index]->setText(q(cleanWhiteName(illuminDesc[index]->Text().toStdString())));
    setMessage(QString());
}

// --- Primaries -----------------------------------------------------------------

void SpaceDefine::primariesSel_Open() {
    const std::string code = openingCode();
    if (codeField(code, 0) != CustomSpaceCode::kOwn) return;
    primaryID = codeField(code, 2);
    if (primaryID == CustomSpaceCode::kOwn) {
        primaryID = kCustomPrimaryRow;
        writeCustomPrimaries();
    }
    selectRow(primariesSel, primaryID);
}

void SpaceDefine::primariesSel_Change() {
    dropFocus();
    const int r = primariesSel->ListIndex();
    primaryID = r;
    if (r < 0 || r == kCustomPrimaryRow) return;
    for (int p = 0; p < 3; ++p)
        for (int c = 0; c < 2; ++c) {
            const std::string t = numbers().format(tables.primary[r][p][c], "-#.0000");
            oldValue = numbers().read(t);
            group(Member::Primary).write(3 * p + c, t);
        }
    redrawCIE();
    const int space = spaceSel->ListIndex();
    if (space >= 0 && space != kCustomSpaceRow && tables.spacePrimary[space] != r) selectRow(spaceSel, kCustomSpaceRow);
}

// --- Tone curve ----------------------------------------------------------------

void SpaceDefine::gammaSel_Open() {
    const std::string code = openingCode();
    if (codeField(code, 0) != CustomSpaceCode::kOwn) return;
    gammaID = codeField(code, 3);
    if (gammaID == CustomSpaceCode::kOwn) {
        gammaID = kCustomGammaRow;
        writeCustomCurve();
    }
    selectRow(gammaSel, gammaID);
}

void SpaceDefine::gammaSel_Change() {
    dropFocus();
    const int r = gammaSel->ListIndex();
    gammaID = r;
    if (r < 0 || r == kCustomGammaRow) return;
    const auto& g = tables.gammaParam[r];
    TextChangeCancel = true;
    for (int i = 0; i < 3; ++i) {
        const std::string t = numbers().format(g[i], "#.000000");
        oldValue = numbers().read(t);
        gammaInfo[i]->setText(q(t));
    }
    gammaInfo[3]->setTextColor(kBlack);
    gammaInfo[3]->setBackgroundColor(kWhite);
    std::string t = numbers().format(g[3], "-#.000000");
    oldValue = numbers().read(t);
    gammaInfo[3]->setText(q(t));
    t = numbers().format(1 / g[4], "#.000000");
    oldValue = numbers().read(t);
    gammaSimpleInv->setText(q(t));
    gammaSimple->setText(q(numbers().format(g[4], "#.0000000")));
    redrawGamma();
    TextChangeCancel = false;
    const int space = spaceSel->ListIndex();
    if (space >= 0 && space != kCustomSpaceRow && tables.spaceGamma[space] != r) selectRow(spaceSel, kCustomSpaceRow);
}

// --- Revert --------------------------------------------------------------------

void SpaceDefine::Revert_Action() {
    using namespace GlobalVariables;
    const std::string code = openingCode();
    const int n = codeField(code, 0);
    if (n == CustomSpaceCode::kOwn) {
        selectRow(spaceSel, kCustomSpaceRow);
        setNameLook(true, q(spaceIDStr[kSpaceRows - 1]));
        // White point.
        illuminantID = codeField(code, 1);
        if (illuminantID == CustomSpaceCode::kOwn) {
            illuminantID = kCustomWhiteRow;
            selectRow(illuminSel, kCustomWhiteRow);
            writeCustomWhite();
        } else {
            selectRow(illuminSel, static_cast<int>(illuminantID));
        }
        // Primaries.
        primaryID = codeField(code, 2);
        if (primaryID == CustomSpaceCode::kOwn) {
            primaryID = kCustomPrimaryRow;
            writeCustomPrimaries();
        }
        selectRow(primariesSel, primaryID);
        // Tone curve.
        gammaID = codeField(code, 3);
        if (gammaID == CustomSpaceCode::kOwn) {
            gammaID = kCustomGammaRow;
            writeCustomCurve();
        }
        selectRow(gammaSel, gammaID);
    } else {
        selectRow(spaceSel, n);
        setNameLook(false, QString());
    }
    if (code.compare(2, 2, "99") == 0 && code.compare(4, 2, "99") == 0) redrawCIE();
    gammaInfo[3]->setBackgroundColor(kWhite);
    redrawGamma();
}

}  // namespace CustomSpace
