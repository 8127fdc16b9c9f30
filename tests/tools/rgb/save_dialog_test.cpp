// Save Data through the program's real save dialog, answered with typed
// names: the dialog opens in the folder last saved in, a name typed without
// an extension gets ".txt" before the dialog asks about replacing a file of
// that name, and a name with its own extension keeps it.
#include <filesystem>

#include "app/app.h"
#include "controller_fixture.h"
#include "platform/message_service.h"
#include "refdata/colour_decks.h"
#include "support/save_dialog_typist.h"
#include "support/temp_files.h"

namespace {

namespace fs = std::filesystem;

class RgbSaveDialog : public RgbWindowTest::ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        ASSERT_TRUE(Loaders::loadDeckNames(GlobalVariables::GetColorDecks()));
        Loaders::loadCIE1931();
        window().Show();
        Messages::setHandler({});  // the real Qt dialogs, not the fixture's recorder
    }
};

TEST_F(RgbSaveDialog, SaveDataOpensWhereTheLastReportWentAndAddsTheExtension) {
    App& app = App::instance();
    const fs::path reports = dir.path() / "reports";
    fs::create_directory(reports);
    TestSupport::writeFile(reports / "third.txt", "kept");
    TestSupport::SaveDialogTypist typist({(reports / "first").string(), "second", "third", "own.csv"},
                                         /*replace=*/false);
    EXPECT_FALSE(app._RGBsaveData_Action());
    EXPECT_FALSE(app._RGBsaveData_Action());
    EXPECT_FALSE(app._RGBsaveData_Action());  // No to replacing third.txt, then own.csv

    ASSERT_EQ(typist.dialogs().size(), 4u);  // the third dialog took a second name
    EXPECT_EQ(typist.dialogs()[0].filter, "text (*.txt)");
    EXPECT_EQ(typist.dialogs()[1].folder, reports.string()) << "the folder of the last report";
    EXPECT_EQ(typist.dialogs()[2].folder, reports.string());
    EXPECT_EQ(typist.dialogs()[3].typed, "own.csv");
    EXPECT_TRUE(fs::exists(reports / "first.txt"));
    EXPECT_TRUE(fs::exists(reports / "second.txt"));
    EXPECT_FALSE(fs::exists(reports / "first"));
    EXPECT_FALSE(fs::exists(reports / "second"));
    EXPECT_EQ(typist.questions(), std::vector<std::string>{"third.txt already exists.\nDo you want to replace it?"});
    EXPECT_EQ(TestSupport::readFile(reports / "third.txt"), "kept");
    EXPECT_FALSE(fs::exists(reports / "third"));
    EXPECT_TRUE(fs::exists(reports / "own.csv"));
    EXPECT_FALSE(fs::exists(reports / "own.csv.txt"));
    EXPECT_EQ(TestSupport::readFile(reports / "own.csv").rfind("Orvanel Velquor Report", 0), 0u);
}

// Mended faults: a replaced file lost its permission bits; "old.txt" typed
// with its quotes, keep/ (no folder keep) and a blank replaced old.txt,
// keep.txt and " .txt" without a question; :zz was refused with EM-36.
TEST_F(RgbSaveDialog, SaveDataReadsEveryNameInItsFolderAndAReplacedFileKeepsItsMode) {
    App& app = App::instance();
    const fs::path reports = dir.path() / "reports";
    fs::create_directory(reports);
    const fs::path priv = reports / "priv.txt";
    TestSupport::writeFile(priv, "private");
    const fs::perms mine = fs::perms::owner_read | fs::perms::owner_write;
    fs::permissions(priv, mine);
    {
        TestSupport::SaveDialogTypist typist({(reports / "priv").string()}, /*replace=*/true);
        app._RGBsaveData_Action();
        EXPECT_EQ(typist.questions(), std::vector<std::string>{"priv.txt already exists.\nDo you want to replace it?"});
    }
    EXPECT_EQ(TestSupport::readFile(priv).rfind("Orvanel Velquor Report", 0), 0u);
    EXPECT_EQ(fs::status(priv).permissions() & fs::perms::all, mine);

    for (const char* name : {"old.txt", "keep.txt", " .txt"}) TestSupport::writeFile(reports / name, "kept");
    {
        // In the folder of the last report.
        TestSupport::SaveDialogTypist typist({"\"old.txt\"", "keep/", " ", ":zz"}, /*replace=*/false);
        app._RGBsaveData_Action();
        ASSERT_EQ(typist.questions().size(), 3u);
        EXPECT_EQ(typist.questions()[0], "old.txt already exists.\nDo you want to replace it?");
        EXPECT_EQ(typist.questions()[1].rfind("There is no folder \"" + (reports / "keep").string() + "\".", 0), 0u);
        EXPECT_EQ(typist.questions()[2].rfind("The file name holds only blanks.", 0), 0u);
    }
    for (const char* name : {"old.txt", "keep.txt", " .txt"}) EXPECT_EQ(TestSupport::readFile(reports / name), "kept");
    EXPECT_EQ(TestSupport::readFile(reports / ":zz.txt").rfind("Orvanel Velquor Report", 0), 0u);
}

}  // namespace
