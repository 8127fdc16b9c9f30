#include "app/desktop.h"
#include "app/file_types.h"
#include "app/page_setup.h"
#include "app_fixture.h"

using namespace AppTestSupport;

namespace {

class FileCommands : public AppTest {
protected:
    Messages::Answer button(int b) {
        Messages::Answer a;
        a.button = b;
        return a;
    }
};

TEST_F(FileCommands, PageSetupKeepsTheConfirmedSettingsForTheRun) {
    messages.queue(button(0));  // cancelled
    EXPECT_TRUE(app()._FilePageSetup_Action());
    EXPECT_EQ(GlobalVariables::PrinterSettings, "");

    QPrinter chosen;
    chosen.setPageSize(QPageSize(QPageSize::A5));
    chosen.setPageOrientation(QPageLayout::Landscape);
    GlobalVariables::PrinterSettings = PageSetup::toText(chosen);
    const std::string first = GlobalVariables::PrinterSettings;
    messages.queue(button(1));  // confirmed: the dialog opened on the kept settings
    EXPECT_TRUE(app()._FilePageSetup_Action());
    EXPECT_NE(GlobalVariables::PrinterSettings.find("pageSize=A5;orientation=landscape"), std::string::npos);
}

// Mended fault: without a printer Page Setup did nothing visible.
TEST_F(FileCommands, PageSetupWithoutAPrinterSaysSo) {
    Desktop::setPrinterCheck([] { return false; });
    EXPECT_TRUE(app()._FilePageSetup_Action());
    Desktop::setPrinterCheck([] { return true; });
    ASSERT_EQ(messages.requests().size(), 1u);
    ASSERT_EQ(messages.requests()[0].kind, Messages::Kind::Message) << "no dialog, a message";
    EXPECT_EQ(messages.texts()[0],
              "No printer is set up on this computer, so there is no page to set up.\n\nPrinting to a PDF file still "
              "works: choose it in the print dialog.");
    EXPECT_EQ(GlobalVariables::PrinterSettings, "");
}

TEST_F(FileCommands, WindowCommandsShowTheirWindowsModally) {
    EXPECT_FALSE(app()._FileOptions_Action());
    EXPECT_FALSE(app()._InstrumentAbout_Action());
    EXPECT_FALSE(app()._InstrumentLampRestore_Action());
    ASSERT_EQ(messages.requests().size(), 3u);
    EXPECT_EQ(messages.requests()[0].text, "Options");
    EXPECT_EQ(messages.requests()[1].text, "InstrumentInfo");
    // The lamp restore without an instrument: the not-connected dialog.
    EXPECT_EQ(messages.requests()[2].text, "The instrument is probably not connected! Please check.");
    int shown = 0;
    App::setDialog("Options", [&shown] { return ++shown; });
    Messages::setHandler({});
    app()._FileOptions_Action();
    EXPECT_EQ(shown, 1);
    App::setDialog("Options", {});
}

TEST_F(FileCommands, HelpOpensTheManualOrSaysItIsMissing) {
    EXPECT_FALSE(app()._HelpHelp_Action());
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_EQ(messages.texts()[0],
              "The Velquor Help file cannot be found!\n\nPlease check that the \"Velquor_Help.pdf\" file is located in "
              "the Velquor application folder.");
    EXPECT_TRUE(openedUrls().empty());
    writeFile(dir.path() / "Velquor_Help.pdf", "%PDF-1.4\n");
    app()._HelpHelp_Action();
    ASSERT_EQ(openedUrls().size(), 1u);
    EXPECT_TRUE(openedUrls()[0].isLocalFile());
    EXPECT_EQ(messages.texts().size(), 1u) << "opened: nothing to say";

    // Mended fault: with no PDF viewer the manual silently did not open.
    Desktop::setOpener([](const QUrl&) { return false; });
    app()._HelpHelp_Action();
    Desktop::setOpener([](const QUrl& url) {
        openedUrls().push_back(url);
        return true;
    });
    ASSERT_EQ(messages.texts().size(), 2u);
    EXPECT_EQ(messages.texts()[1],
              "The Velquor Help file cannot be opened: no program to show PDF files is set up on this computer.\n\n"
              "You can open the manual with any PDF viewer. It is here:\n" +
                  (dir.path() / "Velquor_Help.pdf").string());
}

TEST(FileTypes, TheTenTypes) {
    EXPECT_EQ(FileTypes::All(),
              "text;image/bmp;image/jpg;image/png;ICC profile/ICC;ICC profile/ICM;All Files;text/CSV;image/tif;XML");
    EXPECT_EQ(FileTypes::AllFiles().extension, "");
    for (const FileType& t : FileTypes::list()) {
        EXPECT_EQ(t.macType.size(), 4u) << t.displayName;
        EXPECT_EQ(t.macCreator, "????");
        EXPECT_TRUE(t.mimeType.empty());
        EXPECT_TRUE(t.imported);
    }
    EXPECT_EQ(FileTypes::XML().macType, ".xml");
    EXPECT_EQ(FileTypes::TIF().extension, ".tif");
    EXPECT_EQ(FileTypes::qtFilter("All Files;text;text/CSV"), "All Files (*);;text (*.txt);;text/CSV (*.csv)");
    EXPECT_EQ(FileTypes::qtFilter("image/jpg;nothing"), "image/jpg (*.jpg)");
}

}  // namespace
