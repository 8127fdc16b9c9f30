#include "tools/cri/cri_export_dialog.h"

#include <QStringList>

#include "app/desktop.h"
#include "app/exception_text.h"
#include "app/widgets/layout_fonts.h"
#include "app/widgets/window_history.h"
#include "platform/message_service.h"
#include "state/GlobalVariables.h"

namespace {

// A member inside its group box, placed in window coordinates.
template <class W>
W* inGroup(W* w, QGroupBox* group, const char* name, int index, QRect windowRect) {
    w->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index));
    w->setGeometry(windowRect.translated(-group->pos()));
    w->setFont(LayoutFonts::smallSystem());
    return w;
}

}  // namespace

const std::vector<QString>& CRIexport::captions(Family f) {
    static const std::vector<QString> test{"Spectrum", "CCT/XYZ", "Duv", "Brightness", "LER", "Ref. data"};
    static const std::vector<QString> cri{"Ra", "Ri", "R9", "R(9-14)", "R(1-14)", "L*a*b*", "DeltaE*ab"};
    static const std::vector<QString> cqs{"Qa", "Qi", "Qf", "Qg", "L*a*b*", "DeltaE*ab"};
    static const std::vector<QString> cri2012{"Ra 2012", "Ri 2012", "J'a'b'", "DeltaE'"};
    static const std::vector<QString> tm30{"Rf ", "Rg", "Rf,skin", "Rf,ces", "DeltaE'", "Rf,h", "Rcs,h", "Rhs,h", "P | V | F"};
    static const std::vector<QString> gai{"GAI  ", "GAI and Ra"};
    static const std::vector<QString> mcri{"Rm", "Sa", "Si"};
    switch (f) {
        case Family::TestSource: return test;
        case Family::CRI: return cri;
        case Family::CQS: return cqs;
        case Family::CRI2012: return cri2012;
        case Family::TM3015: return tm30;
        case Family::GAI: return gai;
        case Family::MCRI: break;
    }
    return mcri;
}

std::string& CRIexport::fieldString(Family f) {
    using namespace GlobalVariables;
    switch (f) {
        case Family::TestSource: return PrefCRI_TestSourceFields;
        case Family::CRI: return PrefCRI_CRIfields;
        case Family::CQS: return PrefCRI_CQSfields;
        case Family::CRI2012: return PrefCRI_CRI2012fields;
        case Family::TM3015: return PrefCRI_TM3015fields;
        case Family::GAI: return PrefCRI_GAIfields;
        case Family::MCRI: break;
    }
    return PrefCRI_MCRIfields;
}

ControlArray<CheckBox>& CRIexport::family(Family f) {
    switch (f) {
        case Family::TestSource: return TestSourceCheckbox;
        case Family::CRI: return CRIcheckbox;
        case Family::CQS: return CQScheckbox;
        case Family::CRI2012: return CRI2012checkbox;
        case Family::TM3015: return TM3015checkbox;
        case Family::GAI: return GAIcheckbox;
        case Family::MCRI: break;
    }
    return MCRIcheckbox;
}

CRIexport::CRIexport(bool& exportCancel, bool& resampleBW, QWidget* parent)
    : QDialog(parent), exportCancel_(exportCancel), resampleBW_(resampleBW) {
    setWindowTitle(QStringLiteral("CRI file options"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFixedSize(565, 579);
    createControls();
    DisplayMessage->clear();  // its opening
    Event_Open();
    // An undo or a redo puts the buttons and boxes back; every choice stored
    // at once, the message and the controls that follow a choice follow them.
    WindowHistory::of(this).setWindowState([] { return QVariant(); }, [this](const QVariant&) {
        ResampleCheckBox_Action();
        writeEverything();
    });
}

void CRIexport::createControls() {
    const QFont small = LayoutFonts::smallSystem();
    const auto group = [&](QGroupBox*& g, const char* name, const char* caption, QRect r) {
        g = new QGroupBox(QString::fromUtf8(caption), this);
        g->setObjectName(QString::fromLatin1(name));
        g->setGeometry(r);
        g->setFont(small);
    };
    struct Member {
        int index;
        const char* caption;
        QRect rect;
    };
    const auto radios = [&](ControlArray<RadioButton>& array, QGroupBox* g, const char* name,
                            std::initializer_list<Member> members, void (CRIexport::*handler)(int), int selected) {
        for (const Member& m : members) {
            RadioButton* b = array.add(m.index, inGroup(new RadioButton(g), g, name, m.index, m.rect));
            b->setText(QString::fromUtf8(m.caption));
        }
        array[selected]->setValue(true);  // the layout's choice, stored by nobody
        for (const Member& m : members)
            connect(array[m.index], &RadioButton::Action, this,
                    Errors::guardedSlot([this, handler, id = m.index] { (this->*handler)(id); }));
    };
    // Three columns of check boxes in a group; row 1 at rowTop, rows 26 apart.
    const auto checks = [&](Family f, QGroupBox* g, const char* name, int rowTop, std::initializer_list<std::pair<int, int>> places) {
        const int columns[] = {g->x() + 15, g->x() + 98, g->x() + 181};
        int index = 0;
        for (const auto& [row, column] : places) {
            const QRect rect(columns[column - 1], rowTop + 26 * (row - 1), 81, 20);
            CheckBox* c = family(f).add(index, inGroup(new CheckBox(g), g, name, index, rect));
            c->setText(captions(f)[static_cast<std::size_t>(index)]);
            connect(c, &CheckBox::Action, this, Errors::guardedSlot([this, f] { CheckboxFamily_Action(f); }));
            ++index;
        }
    };

    group(RangeGroup, "RangeGroup", "Spectrum range", {290, 120, 265, 47});
    radios(RangeRadioButton, RangeGroup, "RangeRadioButton",
           {{0, "380 - 730 nm", {315, 139, 100, 20}}, {1, "400 - 700 nm", {435, 139, 100, 20}}},
           &CRIexport::RangeRadioButton_Action, 0);
    group(DecSepGroup, "DecSepGroup", "Decimal separator", {290, 177, 265, 47});
    radios(DecSepButton, DecSepGroup, "DecSepButton",
           {{0, "Period [ . ]", {315, 196, 100, 20}}, {1, "Comma [ , ]", {435, 196, 100, 20}}},
           &CRIexport::DecSepButton_Action, 0);
    group(FileTypeGroup, "FileTypeGroup", "File type", {290, 6, 265, 47});
    radios(FileTypeButton, FileTypeGroup, "FileTypeButton",
           {{0, "CGATS", {315, 25, 100, 20}}, {1, "Plain text", {435, 25, 100, 20}}}, &CRIexport::FileTypeButton_Action, 0);
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName("OKButton");
    OKButton->setGeometry(383, 542, 69, 22);
    OKButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    CancelButton->setObjectName("CancelButton");
    CancelButton->setGeometry(474, 542, 69, 22);
    CancelButton->setAutoDefault(false);
    for (QPushButton* b : {OKButton, CancelButton}) b->setFont(LayoutFonts::system());
    group(FileOptionsGroup, "FileOptionsGroup", "File options", {10, 63, 265, 73});
    radios(FileOptionsButton, FileOptionsGroup, "FileOptionsButton",
           {{1, "One file", {35, 82, 110, 20}}, {0, "Separate files", {155, 82, 110, 20}},
            {2, "One file + Separate files", {35, 108, 160, 20}}},
           &CRIexport::FileOptionsButton_Action, 0);
    group(BandwithGroup, "BandwithGroup", "Spectrum bandwidth", {290, 63, 265, 47});
    radios(BandwithButton, BandwithGroup, "BandwithButton", {{0, "5 nm", {315, 82, 60, 20}}, {1, "10 nm", {388, 82, 60, 20}}},
           &CRIexport::BandwithButton_Action, 1);
    ResampleCheckBox = new CheckBox(BandwithGroup);
    ResampleCheckBox->setText(QStringLiteral("Resample"));
    ResampleCheckBox->setObjectName("ResampleCheckBox");
    ResampleCheckBox->setGeometry(QRect(460, 82, 85, 20).translated(-BandwithGroup->pos()));
    ResampleCheckBox->setFont(small);
    ResampleCheckBox->setToolTip(QStringLiteral("Resampling is recommended if exporting 5 nm data with a 10 nm BW"));
    connect(ResampleCheckBox, &CheckBox::Action, this, Errors::guardedSlot([this] { ResampleCheckBox_Action(); }));
    group(DataSelGroup, "DataSelGroup", "Data selection", {10, 6, 265, 47});
    radios(DataSelButton, DataSelGroup, "DataSelButton",
           {{0, "Selected rows", {35, 25, 110, 20}}, {1, "All rows", {155, 25, 110, 20}}}, &CRIexport::DataSelButton_Action, 0);
    group(CRIgroup, "CRIgroup", "CRI data fields", {10, 246, 265, 102});
    checks(Family::CRI, CRIgroup, "CRIcheckbox", 267, {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {3, 1}, {3, 2}});

    // The field groups below the first batch, in the columns of its groups.
    group(TestSourceGroup, "TestSourceGroup", "Test/Ref. sources data fields", {10, 146, 265, 76});
    checks(Family::TestSource, TestSourceGroup, "TestSourceCheckbox", 167, {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}});
    QFont bold = small;
    bold.setBold(true);
    TestSourceCheckbox[5]->setFont(bold);
    group(CQSgroup, "CQSgroup", "CQS data fields", {10, 358, 265, 76});
    checks(Family::CQS, CQSgroup, "CQScheckbox", 379, {{1, 1}, {1, 2}, {1, 3}, {2, 3}, {2, 1}, {2, 2}});
    group(CRI2012group, "CRI2012group", "CRI2012 data fields", {10, 444, 265, 76});
    checks(Family::CRI2012, CRI2012group, "CRI2012checkbox", 465, {{1, 1}, {1, 2}, {2, 1}, {2, 2}});
    group(TM30Group, "TM30Group", "TM-30-15 / TM-30-20 (CIE 224) data fields", {290, 246, 265, 128});
    radios(TM30button, TM30Group, "TM30button",
           {{1, "TM-30-15", {305, 267, 81, 20}}, {0, "TM-30-20", {388, 267, 81, 20}}, {2, "Both", {471, 267, 81, 20}}},
           &CRIexport::TM30button_Action, 0);
    Separator2 = new QFrame(TM30Group);
    Separator2->setObjectName("Separator2");
    Separator2->setFrameShape(QFrame::HLine);
    Separator2->setFrameShadow(QFrame::Sunken);
    Separator2->setGeometry(QRect(300, 289, 245, 4).translated(-TM30Group->pos()));
    checks(Family::TM3015, TM30Group, "TM3015checkbox", 297,
           {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {3, 1}, {3, 2}, {3, 3}, {2, 3}});
    group(GAIgroup, "GAIgroup", "GAI data fields", {290, 384, 265, 50});
    checks(Family::GAI, GAIgroup, "GAIcheckbox", 405, {{1, 1}, {1, 2}});
    group(MCRIgroup, "MCRIgroup", "MCRI data fields", {290, 444, 265, 50});
    checks(Family::MCRI, MCRIgroup, "MCRIcheckbox", 465, {{1, 1}, {1, 2}, {1, 3}});
    DisplayMessage = new QLabel(this);
    DisplayMessage->setObjectName("DisplayMessage");
    DisplayMessage->setGeometry(10, 534, 365, 36);
    DisplayMessage->setAlignment(Qt::AlignCenter);
    DisplayMessage->setFont(small);
    Separator1 = new QFrame(this);
    Separator1->setObjectName("Separator1");
    Separator1->setFrameShape(QFrame::HLine);
    Separator1->setFrameShadow(QFrame::Sunken);
    Separator1->setGeometry(10, 232, 545, 4);

    // Focus order: data selection and file options, the data-field groups
    // (left column, then right), then file type, bandwidth, range and
    // separator, then OK and Cancel; within a group row by row.
    std::vector<QWidget*> order;
    const auto members = [&](auto& array, std::initializer_list<int> indexes) {
        for (const int i : indexes) order.push_back(array[i]);
    };
    members(DataSelButton, {0, 1});
    members(FileOptionsButton, {1, 0, 2});
    members(TestSourceCheckbox, {0, 1, 2, 3, 4, 5});
    members(CRIcheckbox, {0, 1, 2, 3, 4, 5, 6});
    members(CQScheckbox, {0, 1, 2, 4, 5, 3});
    members(CRI2012checkbox, {0, 1, 2, 3});
    members(TM30button, {1, 0, 2});
    members(TM3015checkbox, {0, 1, 2, 3, 4, 8, 5, 6, 7});
    members(GAIcheckbox, {0, 1});
    members(MCRIcheckbox, {0, 1, 2});
    members(FileTypeButton, {0, 1});
    members(BandwithButton, {0, 1});
    order.push_back(ResampleCheckBox);
    members(RangeRadioButton, {0, 1});
    members(DecSepButton, {0, 1});
    order.push_back(OKButton);
    order.push_back(CancelButton);
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
    order.front()->setFocus();  // the dialog opens on the first stop, not on the first control made

    connect(OKButton, &QPushButton::clicked, this, Errors::guardedSlot([this] { OKButton_Action(); }));
    connect(CancelButton, &QPushButton::clicked, this, Errors::guardedSlot([this] { CancelButton_Action(); }));
}

// ---- Opening ----

void CRIexport::select(ControlArray<RadioButton>& buttons, int index) {
    if (RadioButton* b = buttons[index]) b->setValue(true);
}

void CRIexport::restoreFamily(Family f) {
    const QStringList parts = QString::fromStdString(fieldString(f)).split(QChar('\t'));
    const auto& names = captions(f);
    for (const QString& part : parts)
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == part) family(f)[static_cast<int>(i)]->setValue(true);
}

void CRIexport::Event_Open() {
    using namespace GlobalVariables;
    const auto byCaption = [&](ControlArray<RadioButton>& buttons, const std::string& stored) {
        select(buttons, buttons[1]->text().toStdString() == stored && buttons[0]->text().toStdString() != stored ? 1 : 0);
    };
    byCaption(DataSelButton, PrefCRI_DataSelect);
    select(FileOptionsButton, static_cast<int>(PrefCRI_FileOptions));
    byCaption(FileTypeButton, PrefExport_FileType);
    select(BandwithButton, PrefExport_Bandwitdh == BandwithButton[0]->text().toStdString() ? 0 : 1);
    byCaption(RangeRadioButton, PrefExport_SpectrRange);
    select(DecSepButton, PrefExport_DecSeparator == "Comma" ? 1 : 0);
    for (const Family f : {Family::TestSource, Family::CRI, Family::CQS, Family::CRI2012, Family::TM3015}) restoreFamily(f);
    select(TM30button, static_cast<int>(PrefCRI_TM30exportVer));
    restoreFamily(Family::GAI);
    restoreFamily(Family::MCRI);
    writeEverything();
}

// Every preference from what the controls show, whether or not a
// selection changed a control, and the label set.
void CRIexport::writeEverything() {
    const auto chosen = [](ControlArray<RadioButton>& buttons) {
        for (const int i : buttons.indexes())
            if (buttons[i]->isChecked()) return i;
        return -1;
    };
    if (const int i = chosen(DataSelButton); i >= 0) DataSelButton_Action(i);
    if (const int i = chosen(FileOptionsButton); i >= 0) FileOptionsButton_Action(i);
    if (const int i = chosen(FileTypeButton); i >= 0) FileTypeButton_Action(i);
    if (const int i = chosen(BandwithButton); i >= 0) BandwithButton_Action(i);
    if (const int i = chosen(RangeRadioButton); i >= 0) RangeRadioButton_Action(i);
    if (const int i = chosen(DecSepButton); i >= 0) DecSepButton_Action(i);
    if (const int i = chosen(TM30button); i >= 0) TM30button_Action(i);
    for (const Family f : {Family::TestSource, Family::CRI, Family::CQS, Family::CRI2012, Family::TM3015, Family::GAI,
                           Family::MCRI})
        CheckboxFamily_Action(f);
    DisplayMessageUpdate();
}

void CRIexport::DisplayMessageUpdate() {
    QString first, second;
    if (!FileTypeButton[0]->isChecked()) {
        first = "You must select the \"CGATS\" file type if";
        second = "you want to reopen a file in Velquor!";
    } else if (!TestSourceCheckbox[0]->isChecked()) {
        first = "You must select the \"Spectrum\" data field if";
        second = "you want to reopen a file in Velquor!";
    } else if (BandwithButton[0]->isChecked()) {
        first = "All other Velquor spectral tools only accept";
        second = "AMBIENT spectral data with a 10 nm bandwidth!";
    } else if (FileOptionsButton[1]->isChecked()) {
        first = "You must also save in \"Separate files\" if you intend";
        second = "to import a spectrum in another spectral tool!";
    } else {
        first = "Do NOT resample the data for i1Pro measurements!";
        second = "Resample if exporting 5 nm data with a 10 nm BW.";
    }
    DisplayMessage->setText(first + "\n" + second);
}

// ---- Option handlers ----

void CRIexport::DataSelButton_Action(int index) {
    GlobalVariables::PrefCRI_DataSelect = DataSelButton[index]->text().toStdString();
}

void CRIexport::FileOptionsButton_Action(int index) {
    GlobalVariables::PrefCRI_FileOptions = index;
    DisplayMessageUpdate();
}

void CRIexport::FileTypeButton_Action(int index) {
    GlobalVariables::PrefExport_FileType = FileTypeButton[index]->text().toStdString();
    DisplayMessageUpdate();
}

void CRIexport::BandwithButton_Action(int index) {
    if (index == 0) {
        ResampleCheckBox->setEnabled(false);
        ResampleCheckBox->setValue(false);
    } else {
        if (resampleBW_) ResampleCheckBox->setValue(true);
        ResampleCheckBox->setEnabled(true);
    }
    GlobalVariables::PrefExport_Bandwitdh = BandwithButton[index]->text().toStdString();
    DisplayMessageUpdate();
}

void CRIexport::ResampleCheckBox_Action() {
    if (ResampleCheckBox->isEnabled()) resampleBW_ = ResampleCheckBox->isChecked();
}

void CRIexport::RangeRadioButton_Action(int index) {
    GlobalVariables::PrefExport_SpectrRange = RangeRadioButton[index]->text().toStdString();
}

void CRIexport::DecSepButton_Action(int index) { GlobalVariables::PrefExport_DecSeparator = index == 1 ? "Comma" : "Period"; }

void CRIexport::TM30button_Action(int index) {
    TM3015checkbox[8]->setVisible(index != 1);
    GlobalVariables::PrefCRI_TM30exportVer = index;
}

void CRIexport::CheckboxFamily_Action(Family f) {
    QStringList names;
    ControlArray<CheckBox>& boxes = family(f);
    for (const int i : boxes.indexes())
        if (boxes[i]->isChecked()) names << boxes[i]->text();
    fieldString(f) = names.join(QChar('\t')).toStdString();
    if (f == Family::TestSource) DisplayMessageUpdate();
}

void CRIexport::OKButton_Action() {
    using namespace GlobalVariables;
    const bool none = PrefCRI_TestSourceFields.empty() && PrefCRI_CRIfields.empty() && PrefCRI_CQSfields.empty() &&
                      PrefCRI_CRI2012fields.empty() && PrefCRI_TM3015fields.empty() && PrefCRI_GAIfields.empty() &&
                      PrefCRI_MCRIfields.empty();
    if (none) {
        Desktop::beep();
        const int answer = Messages::ask(Messages::Icon::Caution,
                                         "No data field is selected! Click 'Continue' to make a selection.",
                                         "Click 'Cancel' to close the 'CRI file options' dialog.", {"Continue", "Cancel"}, 0, 1);
        if (answer == 0) return;
        CancelButton_Action();
        return;
    }
    exportCancel_ = false;
    accept();
}

void CRIexport::CancelButton_Action() {
    exportCancel_ = true;
    QDialog::reject();
}

void CRIexport::reject() { CancelButton_Action(); }
