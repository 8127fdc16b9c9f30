// The ISO 12646 targets saved through the program's real save dialog,
// answered with typed names: the dialog asks once about the three images
// named after the chosen name that exist, naming them, and No keeps them
// all and writes none; the chosen name itself, never written, is not asked
// about.
#include <filesystem>

#include "iso_fixture.h"
#include "support/save_dialog_typist.h"
#include "tools/iso3664/iso3664_targets_dialog.h"

namespace {

namespace fs = std::filesystem;

class ISOTargetsSaveDialog : public IsoTest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        storedTargets(320, 200, 30);
        fs::create_directories(out);
        Messages::setHandler({});  // the real Qt dialogs, not the fixture's recorder
    }
    void TearDown() override {
        if (ISO_Targets* d = ISO_Targets::existing()) d->close();
        Fixture::TearDown();
    }
    const fs::path out = dir.path() / "out";
};

// Mended fault: the three images were replaced without a question.
TEST_F(ISOTargetsSaveDialog, AsksOnceAboutTheImagesItReplaces) {
    ISO_Targets& d = ISO_Targets::instance();
    AppTestSupport::processEvents();
    for (const char* name : {"Panel_White.png", "Panel_Dark-Grey.png", "Panel.png"})
        TestSupport::writeFile(out / name, "older");
    const std::string question = "Panel_White.png and Panel_Dark-Grey.png already exist.\nDo you want to replace them?";
    {
        TestSupport::SaveDialogTypist typist({(out / "Panel").string()}, /*replace=*/false);
        d.SaveButton->click();  // No, then the dialog is cancelled
        EXPECT_EQ(typist.questions(), std::vector<std::string>{question});
        EXPECT_EQ(TestSupport::readFile(out / "Panel_White.png"), "older");
        EXPECT_EQ(TestSupport::readFile(out / "Panel_Dark-Grey.png"), "older");
        EXPECT_FALSE(fs::exists(out / "Panel_Grey.png")) << "No writes none of the three";
    }
    {
        TestSupport::SaveDialogTypist typist({(out / "Panel").string()}, /*replace=*/true);
        d.SaveButton->click();
        EXPECT_EQ(typist.questions(), std::vector<std::string>{question});
        for (const char* name : {"Panel_White.png", "Panel_Grey.png", "Panel_Dark-Grey.png"})
            EXPECT_EQ(QImage(QString::fromStdString((out / name).string())).size(), QSize(320, 200)) << name;
    }
    EXPECT_EQ(TestSupport::readFile(out / "Panel.png"), "older");
}

// Mended fault: the name typed with quotes replaced the images without a question.
TEST_F(ISOTargetsSaveDialog, AQuotedNameIsAskedAboutAsTheSameNameUnquoted) {
    ISO_Targets& d = ISO_Targets::instance();
    AppTestSupport::processEvents();
    for (const char* name : {"qt_White.png", "qt_Grey.png"}) TestSupport::writeFile(out / name, "older");
    TestSupport::SaveDialogTypist typist({"\"" + (out / "qt").string() + "\""}, /*replace=*/false);
    d.SaveButton->click();
    EXPECT_EQ(typist.questions(),
              std::vector<std::string>{"qt_White.png and qt_Grey.png already exist.\nDo you want to replace them?"});
    for (const char* name : {"qt_White.png", "qt_Grey.png"}) EXPECT_EQ(TestSupport::readFile(out / name), "older");
    EXPECT_FALSE(fs::exists(out / "qt_Dark-Grey.png"));
}

}  // namespace
