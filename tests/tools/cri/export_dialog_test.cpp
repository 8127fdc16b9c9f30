// "CRI file options": the window and control places, the first-run state,
// the stored values of every family (index order, trailing blanks, codes
// instead of screen order), the Resample rules, the TM-30 version, the
// warning texts, the restoring of stored choices (every preference written
// from what the dialog shows) and OK with and without a field.
#include "cri_fixture.h"
#include "tools/cri/cri_export_dialog.h"

namespace {

using namespace GlobalVariables;
using Family = CRIexport::Family;

class ExportDialog : public CriTest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        PrefCRI_DataSelect.clear();
        PrefCRI_FileOptions = 0;
        PrefExport_FileType.clear();
        PrefExport_Bandwitdh.clear();
        PrefExport_SpectrRange.clear();
        PrefExport_DecSeparator.clear();
        PrefCRI_TM30exportVer = 0;
        for (const Family f : {Family::TestSource, Family::CRI, Family::CQS, Family::CRI2012, Family::TM3015,
                               Family::GAI, Family::MCRI})
            CRIexport::fieldString(f).clear();
    }
    std::unique_ptr<CRIexport> open() { return std::make_unique<CRIexport>(cancel, resample); }
    static QStringList lines(const CRIexport& d) { return d.DisplayMessage->text().split('\n'); }
    bool cancel = false, resample = false;
};

TEST_F(ExportDialog, WindowFirstRunStateAndPlaces) {
    auto d = open();
    EXPECT_EQ(d->windowTitle(), "CRI file options");
    EXPECT_EQ(d->size(), QSize(565, 579));
    EXPECT_EQ(d->minimumSize(), d->maximumSize());
    EXPECT_TRUE(d->DataSelButton[0]->isChecked());
    EXPECT_TRUE(d->FileOptionsButton[0]->isChecked());
    EXPECT_TRUE(d->FileTypeButton[0]->isChecked());
    EXPECT_TRUE(d->BandwithButton[1]->isChecked());
    EXPECT_TRUE(d->RangeRadioButton[0]->isChecked());
    EXPECT_TRUE(d->DecSepButton[0]->isChecked());
    EXPECT_TRUE(d->TM30button[0]->isChecked());
    EXPECT_TRUE(d->ResampleCheckBox->isEnabled());
    EXPECT_FALSE(d->ResampleCheckBox->isChecked());
    EXPECT_FALSE(d->TM3015checkbox[8]->isHidden());
    for (const Family f : {Family::TestSource, Family::CRI, Family::CQS, Family::CRI2012, Family::TM3015, Family::GAI,
                           Family::MCRI})
        for (const int i : d->family(f).indexes()) EXPECT_FALSE(d->family(f)[i]->isChecked());
    // Every preference now holds what the dialog shows, and the label is set.
    EXPECT_EQ(PrefCRI_DataSelect, "Selected rows");
    EXPECT_EQ(PrefExport_FileType, "CGATS");
    EXPECT_EQ(PrefExport_Bandwitdh, "10 nm");
    EXPECT_EQ(PrefExport_SpectrRange, "380 - 730 nm");
    EXPECT_EQ(PrefExport_DecSeparator, "Period");
    EXPECT_EQ(lines(*d), QStringList({"You must select the \"Spectrum\" data field if", "you want to reopen a file in Velquor!"}));

    const auto at = [&](QWidget* w) { return QRect(w->mapTo(d.get(), QPoint(0, 0)), w->size()); };
    EXPECT_EQ(at(d->RangeRadioButton[1]), QRect(435, 139, 100, 20));
    EXPECT_EQ(at(d->FileOptionsButton[1]), QRect(35, 82, 110, 20));
    EXPECT_EQ(at(d->FileOptionsButton[2]), QRect(35, 108, 160, 20));
    EXPECT_EQ(at(d->ResampleCheckBox), QRect(460, 82, 85, 20));
    EXPECT_EQ(at(d->CRIcheckbox[6]), QRect(108, 319, 81, 20));
    EXPECT_EQ(d->CRIgroup->geometry(), QRect(10, 246, 265, 102));
    EXPECT_EQ(d->OKButton->geometry(), QRect(383, 542, 69, 22));
    EXPECT_EQ(d->CancelButton->geometry(), QRect(474, 542, 69, 22));
    EXPECT_EQ(d->DecSepButton[1]->text(), "Comma [ , ]");
    EXPECT_EQ(d->ResampleCheckBox->toolTip(), "Resampling is recommended if exporting 5 nm data with a 10 nm BW");
    EXPECT_EQ(d->TM3015checkbox[8]->text(), "P | V | F");
    EXPECT_TRUE(d->TestSourceCheckbox[5]->font().bold());
    EXPECT_EQ(d->CRIcheckbox.indexes().size(), 7u);
    EXPECT_EQ(d->TM30button[3], nullptr);
    // No two field boxes of the dialog overlap.
    std::vector<QRect> rects;
    for (const Family f : {Family::TestSource, Family::CRI, Family::CQS, Family::CRI2012, Family::TM3015, Family::GAI,
                           Family::MCRI})
        for (const int i : d->family(f).indexes()) rects.push_back(at(d->family(f)[i]));
    for (std::size_t i = 0; i < rects.size(); ++i)
        for (std::size_t j = i + 1; j < rects.size(); ++j) EXPECT_FALSE(rects[i].intersects(rects[j])) << i << " " << j;
    const QImage shot = d->grab().toImage();
    EXPECT_EQ(shot.size(), QSize(565, 579));
    if (const char* out = std::getenv("VELQUOR_CRI_SCREENSHOT")) shot.save(QString(out) + "_export.png");
}

TEST_F(ExportDialog, TabMovesInTheLayoutsOrder) {
    auto d = open();
    const auto names = [](const char* array, std::initializer_list<int> indexes) {
        QStringList out;
        for (const int i : indexes) out << QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(i);
        return out;
    };
    // Data selection, file options, the field groups (CRI third), then file
    // type, bandwidth, range, decimal separator, OK and Cancel.
    const QStringList expected = QStringList() << names("DataSelButton", {0, 1}) << names("FileOptionsButton", {1, 0, 2})
                                               << names("TestSourceCheckbox", {0, 1, 2, 3, 4, 5})
                                               << names("CRIcheckbox", {0, 1, 2, 3, 4, 5, 6})
                                               << names("CQScheckbox", {0, 1, 2, 4, 5, 3})
                                               << names("CRI2012checkbox", {0, 1, 2, 3}) << names("TM30button", {1, 0, 2})
                                               << names("TM3015checkbox", {0, 1, 2, 3, 4, 8, 5, 6, 7})
                                               << names("GAIcheckbox", {0, 1}) << names("MCRIcheckbox", {0, 1, 2})
                                               << names("FileTypeButton", {0, 1}) << names("BandwithButton", {0, 1})
                                               << "ResampleCheckBox" << names("RangeRadioButton", {0, 1})
                                               << names("DecSepButton", {0, 1}) << "OKButton" << "CancelButton";
    // The controls that Tab stops at, in the order Tab visits them.
    QStringList chain;
    QWidget* first = d->DataSelButton[0];
    QWidget* w = first;
    do {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled()) chain << w->objectName();
        w = w->nextInFocusChain();
    } while (w != first && chain.size() < 200);
    EXPECT_EQ(chain, expected);
    EXPECT_EQ(d->focusWidget(), d->DataSelButton[0]) << "the dialog opens on the first stop";
}

TEST_F(ExportDialog, StoredValuesFollowIndexesCaptionsAndCodes) {
    auto d = open();
    d->CRIcheckbox[2]->click();
    d->CRIcheckbox[0]->click();
    EXPECT_EQ(PrefCRI_CRIfields, "Ra\tR9");
    d->CRIcheckbox[0]->click();
    d->CRIcheckbox[2]->click();
    EXPECT_EQ(PrefCRI_CRIfields, "");
    for (const int i : d->CQScheckbox.indexes()) d->CQScheckbox[i]->click();
    EXPECT_EQ(PrefCRI_CQSfields, "Qa\tQi\tQf\tQg\tL*a*b*\tDeltaE*ab");
    for (const int i : d->TM3015checkbox.indexes()) d->TM3015checkbox[i]->click();
    EXPECT_EQ(PrefCRI_TM3015fields, "Rf \tRg\tRf,skin\tRf,ces\tDeltaE'\tRf,h\tRcs,h\tRhs,h\tP | V | F");
    d->GAIcheckbox[0]->click();
    EXPECT_EQ(PrefCRI_GAIfields, "GAI  ");
    d->FileOptionsButton[1]->click();
    EXPECT_EQ(PrefCRI_FileOptions, 1);
    d->FileOptionsButton[2]->click();
    EXPECT_EQ(PrefCRI_FileOptions, 2);
    d->DecSepButton[1]->click();
    EXPECT_EQ(PrefExport_DecSeparator, "Comma");
    d->DataSelButton[1]->click();
    EXPECT_EQ(PrefCRI_DataSelect, "All rows");
    d->RangeRadioButton[1]->click();
    EXPECT_EQ(PrefExport_SpectrRange, "400 - 700 nm");
    d->TM30button[1]->click();
    EXPECT_TRUE(d->TM3015checkbox[8]->isHidden());
    EXPECT_EQ(PrefCRI_TM30exportVer, 1);
    EXPECT_NE(PrefCRI_TM3015fields.find("P | V | F"), std::string::npos) << "hiding keeps the stored name";
    d->TM30button[2]->click();
    EXPECT_FALSE(d->TM3015checkbox[8]->isHidden());
}

TEST_F(ExportDialog, ResampleFollowsTheBandwidth) {
    auto d = open();
    d->ResampleCheckBox->click();
    EXPECT_TRUE(resample);
    d->BandwithButton[0]->click();
    EXPECT_FALSE(d->ResampleCheckBox->isEnabled());
    EXPECT_FALSE(d->ResampleCheckBox->isChecked());
    EXPECT_TRUE(resample) << "the last explicit choice is kept";
    EXPECT_EQ(PrefExport_Bandwitdh, "5 nm");
    d->BandwithButton[1]->click();
    EXPECT_TRUE(d->ResampleCheckBox->isEnabled());
    EXPECT_TRUE(d->ResampleCheckBox->isChecked());
    d->ResampleCheckBox->click();
    EXPECT_FALSE(resample);
    // Stored "5 nm": opened disabled and unchecked.
    resample = true;
    PrefExport_Bandwitdh = "5 nm";
    auto e = open();
    EXPECT_TRUE(e->BandwithButton[0]->isChecked());
    EXPECT_FALSE(e->ResampleCheckBox->isEnabled());
    // Stored "10 nm" with the window's choice true: opened checked.
    PrefExport_Bandwitdh = "10 nm";
    auto f = open();
    EXPECT_TRUE(f->ResampleCheckBox->isChecked());
}

TEST_F(ExportDialog, WarningTexts) {
    auto d = open();
    d->TestSourceCheckbox[0]->click();
    EXPECT_EQ(lines(*d)[0], "Do NOT resample the data for i1Pro measurements!");
    EXPECT_EQ(lines(*d)[1], "Resample if exporting 5 nm data with a 10 nm BW.");
    d->FileOptionsButton[1]->click();
    EXPECT_EQ(lines(*d), QStringList({"You must also save in \"Separate files\" if you intend",
                                      "to import a spectrum in another spectral tool!"}));
    d->FileOptionsButton[2]->click();
    EXPECT_EQ(lines(*d)[0], "Do NOT resample the data for i1Pro measurements!");
    d->BandwithButton[0]->click();
    EXPECT_EQ(lines(*d), QStringList({"All other Velquor spectral tools only accept",
                                      "AMBIENT spectral data with a 10 nm bandwidth!"}));
    d->FileTypeButton[1]->click();
    EXPECT_EQ(lines(*d), QStringList({"You must select the \"CGATS\" file type if", "you want to reopen a file in Velquor!"}));
    d->FileTypeButton[0]->click();
    d->TestSourceCheckbox[0]->click();
    EXPECT_EQ(lines(*d)[0], "You must select the \"Spectrum\" data field if");
}

TEST_F(ExportDialog, RestoringTheStoredChoices) {
    PrefCRI_DataSelect = "All rows";
    PrefCRI_FileOptions = 1;
    PrefExport_FileType = "Plain text";
    PrefExport_SpectrRange = "bogus";
    PrefExport_DecSeparator = "Comma";
    PrefCRI_CRIfields = "Ra\tnot a field\tRi\tRa";
    PrefCRI_TestSourceFields = "Spectrum";
    PrefCRI_TM3015fields = "P | V | F";
    PrefCRI_TM30exportVer = 1;
    PrefCRI_MCRIfields = "Si";
    auto d = open();
    EXPECT_TRUE(d->DataSelButton[1]->isChecked());
    EXPECT_TRUE(d->FileOptionsButton[1]->isChecked());
    EXPECT_TRUE(d->FileTypeButton[1]->isChecked());
    EXPECT_TRUE(d->RangeRadioButton[0]->isChecked());
    EXPECT_TRUE(d->DecSepButton[1]->isChecked());
    EXPECT_TRUE(d->CRIcheckbox[0]->isChecked());
    EXPECT_TRUE(d->CRIcheckbox[1]->isChecked());
    EXPECT_EQ(PrefCRI_CRIfields, "Ra\tRi");
    EXPECT_EQ(PrefExport_SpectrRange, "380 - 730 nm") << "an unknown text is replaced by what is shown";
    EXPECT_TRUE(d->TM3015checkbox[8]->isChecked());
    EXPECT_TRUE(d->TM3015checkbox[8]->isHidden());
    EXPECT_EQ(PrefCRI_TM3015fields, "P | V | F");
    EXPECT_TRUE(d->MCRIcheckbox[2]->isChecked());
    EXPECT_EQ(lines(*d)[0], "You must select the \"CGATS\" file type if");
}

TEST_F(ExportDialog, OkNeedsAFieldAndCancelRaisesTheFlag) {
    auto d = open();
    messages.queue(Messages::Answer{0, {}, {}});  // "Continue"
    d->OKButton->click();
    EXPECT_EQ(AppTestSupport::beeps(), 1);
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_EQ(messages.texts()[0], "No data field is selected! Click 'Continue' to make a selection.");
    EXPECT_EQ(messages.requests()[0].detail, "Click 'Cancel' to close the 'CRI file options' dialog.");
    EXPECT_EQ(messages.requests()[0].buttons, (std::vector<std::string>{"Continue", "Cancel"}));
    EXPECT_EQ(d->result(), 0);
    EXPECT_FALSE(cancel);
    messages.queue(Messages::Answer{1, {}, {}});  // Cancel
    d->OKButton->click();
    EXPECT_TRUE(cancel);
    EXPECT_EQ(d->result(), QDialog::Rejected);

    auto e = open();
    e->MCRIcheckbox[0]->click();
    e->OKButton->click();
    EXPECT_FALSE(cancel);
    EXPECT_EQ(e->result(), QDialog::Accepted);
    auto f = open();
    f->CancelButton->click();
    EXPECT_TRUE(cancel);
}

}  // namespace
