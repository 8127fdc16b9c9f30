// Printing the diagram: page set-up once per run, the print dialog through
// the message service, the page written to a PDF, cancel silent, one
// message for a failure, and no page set-up without a printer.
#include <filesystem>

#include "app/desktop.h"
#include "app/page_setup.h"
#include "controller_fixture.h"
#include "platform/message_service.h"
#include "support/modal_closer.h"
#include "support/qt_warnings.h"
#include "support/temp_files.h"
#include "tools/rgb/print_target.h"

namespace {

using RgbWindowTest::ControllerFixture;
namespace GV = GlobalVariables;

class DiagramPrint : public ControllerFixture {
protected:
    Messages::Recorder messages;
    TestSupport::TempDir dir;
    std::string pdf = (dir.path() / "page.pdf").string();
    void SetUp() override {
        ControllerFixture::SetUp();
        Loaders::loadCIE1931();
        GV::PrinterSettings.clear();
        GV::printMode = 0;
        PrintTarget::setPdfFile(pdf);
        window().Show();
    }
    void TearDown() override {
        Desktop::setPrinterCheck([] { return true; });
        PrintTarget::setPdfFile(std::nullopt);
        ControllerFixture::TearDown();
    }
    static Messages::Answer answer(int button) {
        Messages::Answer a;
        a.button = button;
        return a;
    }
    std::vector<std::string> dialogs(std::size_t from = 0) const {
        std::vector<std::string> names;
        for (std::size_t i = from; i < messages.requests().size(); ++i)
            names.push_back(messages.requests()[i].text);
        return names;
    }
};

TEST_F(DiagramPrint, FirstPrintSetsThePageUpThenPrintsTheNextOnlyAsks) {
    Window1& w = window();
    messages.queue(answer(1));
    messages.queue(answer(1));
    w.PrintGraphic();
    EXPECT_EQ(dialogs(), (std::vector<std::string>{"PageSetup", "Print"}));
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
    EXPECT_FALSE(GV::PrinterSettings.empty());
    // The page scale of the printable width W: block from 0.05 W, 0.9 W wide.
    const float W = w.DoxP / 0.05f;
    EXPECT_NEAR(w.sbp + w.xpixP, 0.9f * W, 0.01f * W);
    EXPECT_FLOAT_EQ(w.GrScale, w.xintP / 36);
    EXPECT_FLOAT_EQ(w.xrangeP, 1);

    std::filesystem::remove(pdf);
    const std::size_t asked = messages.requests().size();
    GV::printMode = 1;
    messages.queue(answer(1));
    w.PrintGraphic();
    EXPECT_EQ(dialogs(asked), (std::vector<std::string>{"Print"}));
    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_FLOAT_EQ(w.DoyP, 0.6f * w.DoxP) << "half-size block at (0.5 W, 0.3 W)";
}

TEST_F(DiagramPrint, CancelInThePrintDialogIsSilent) {
    messages.queue(answer(1));
    messages.queue(answer(0));
    window().PrintGraphic();
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_TRUE(messages.texts().empty());
    EXPECT_FALSE(GV::PrinterSettings.empty()) << "the confirmed page set-up is kept";
    messages.queue(answer(0));
    window().PrintGraphic();
    EXPECT_EQ(messages.requests().back().text, "Print") << "no second page set-up";
}

TEST_F(DiagramPrint, AFailureGivesThePrintingMessage) {
    PrintTarget::setPdfFile((dir.path() / "missing" / "page.pdf").string());
    messages.queue(answer(1));
    messages.queue(answer(1));
    window().PrintGraphic();
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_EQ(messages.texts()[0].rfind("(Exception error) An Exception error occured when printing the file.\n", 0), 0u);
    EXPECT_NE(messages.texts()[0].find("Please contact Orvanel for help."), std::string::npos);
}

// Mended fault: without a printer the first print built Qt's page setup
// dialog, which cannot serve the PDF writer: a warning on stderr and nothing
// useful on screen. It says so as File > Page Setup... does, then prints.
TEST_F(DiagramPrint, WithoutAPrinterThePageSetupSaysSoAndPrintingGoesOn) {
    Desktop::setPrinterCheck([] { return false; });
    Window1& w = window();
    messages.queue(answer(0));  // the message
    messages.queue(answer(1));  // print
    w.PrintGraphic();
    EXPECT_EQ(dialogs(), (std::vector<std::string>{PageSetup::kNoPrinterText, "Print"}));
    EXPECT_EQ(messages.requests().front().kind, Messages::Kind::Message);
    EXPECT_TRUE(std::filesystem::exists(pdf));

    // The real dialogs, each closed as it opens: no Qt warning on the way.
    GV::PrinterSettings.clear();
    Messages::setHandler({});
    const TestSupport::QtWarnings warnings;
    const TestSupport::ModalCloser closer;
    w.PrintGraphic();
    EXPECT_EQ(TestSupport::QtWarnings::ofTheProgram(), std::vector<std::string>{});
    EXPECT_EQ(closer.titles().size(), 2u) << "the message, then the print dialog";
}

}  // namespace
