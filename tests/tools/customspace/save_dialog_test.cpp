// The custom space's saves through the program's real save dialog, answered
// with typed names: Save profile and the text file each open in the folder
// where their kind of file was last saved, and a name typed without an
// extension gets the chosen type's (".icc", ".icm", ".txt"), also a name
// with a dot in it that is no extension.
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "dialog_fixture.h"
#include "support/save_dialog_typist.h"

using namespace CustomSpace;
namespace fs = std::filesystem;

namespace {

class CustomSpaceSaveDialog : public CustomSpaceTest::DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        Messages::setHandler({});  // the real Qt dialogs, not the fixture's recorder
    }
};

TEST_F(CustomSpaceSaveDialog, ProfileAndTextFileOpenInTheirLastFolderAndGetTheirExtension) {
    SpaceDefine& d = open();
    const fs::path profiles = dir / "profiles", texts = dir / "texts";
    fs::create_directory(profiles);
    fs::create_directory(texts);
    TestSupport::SaveDialogTypist typist({(profiles / "mine").string(), (texts / "space").string(), "mine",
                                          "CustomRGB_Rec. 2020 (UHDTV)"});
    d.ExtensionButton[0]->setChecked(true);  // Save as: .icc
    d.SaveProfileButton->click();
    d.Export->click();
    d.ExtensionButton[1]->setChecked(true);  // Save as: .icm
    d.SaveProfileButton->click();
    d.spaceSel->setListIndex(d.spaceSel->findText("Rec. 2020 (UHDTV)"));
    d.Export->click();

    ASSERT_EQ(typist.dialogs().size(), 4u);
    EXPECT_EQ(typist.dialogs()[0].filter, "ICC profile/ICC (*.icc)");
    EXPECT_EQ(typist.dialogs()[1].filter, "text (*.txt)");
    EXPECT_EQ(typist.dialogs()[2].folder, profiles.string()) << "where the last profile went, not the text file";
    EXPECT_EQ(typist.dialogs()[2].filter, "ICC profile/ICM (*.icm)");
    EXPECT_EQ(typist.dialogs()[3].folder, texts.string());
    EXPECT_TRUE(typist.questions().empty());
    EXPECT_TRUE(fs::exists(profiles / "mine.icc"));
    EXPECT_TRUE(fs::exists(profiles / "mine.icm"));
    EXPECT_FALSE(fs::exists(profiles / "mine"));
    EXPECT_TRUE(fs::exists(texts / "space.txt"));
    EXPECT_FALSE(fs::exists(texts / "space"));
    EXPECT_TRUE(fs::exists(texts / "CustomRGB_Rec. 2020 (UHDTV).txt"));
    EXPECT_EQ(TestSupport::readFile(profiles / "mine.icc").find("acsp"), 36u) << "a profile";
}

}  // namespace
