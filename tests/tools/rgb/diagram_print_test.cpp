// Printing the diagram: page set-up once per run, the print dialog through
// the message service, the page written to a PDF, cancel silent, the save's
// message for a PDF file that cannot be written (the old file kept), and no
// page set-up without a printer.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QRadioButton>
#include <grp.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <regex>

#include "app/desktop.h"
#include "app/page_setup.h"
#include "controller_fixture.h"
#include "platform/message_service.h"
#include "support/child_lines.h"
#include "support/dialog_answerer.h"
#include "support/file_opens.h"
#include "support/file_size_limit.h"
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

// A PDF file that cannot be created (its folder is gone) is refused by the
// save with its message, as every save of the program refuses it, and with
// the system's reason, as every failed print says why.
TEST_F(DiagramPrint, AFileThatCannotBeCreatedGetsTheSavesRefusal) {
    PrintTarget::setPdfFile((dir.path() / "missing" / "page.pdf").string());
    messages.queue(answer(1));
    messages.queue(answer(1));
    window().PrintGraphic();
    EXPECT_EQ(messages.texts(), std::vector<std::string>{
                                    "(EM-36) The < page.pdf > file may be opened in another program, or set as "
                                    "read-only, or hidden.\nThe data was NOT saved!\nReason: No such file or directory"});
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing"));
}

constexpr unsigned kNobody = 65534;  // the user and group nobody

// Runs body in a child process as an ordinary user (nobody when the tests
// run as root, for whom every folder can be written) and returns the lines
// it gave; none where the child could not become that user.
std::optional<std::vector<std::string>> asOrdinaryUser(const std::function<std::vector<std::string>()>& body) {
    return TestSupport::linesFromChild(
        [] {
            if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
                return false;
            ::prctl(PR_SET_DUMPABLE, 1);  // its own /proc/self stays its own
            return true;
        },
        body);
}

// Mended fault: a print over an existing PDF in a folder that cannot be
// written was refused with EM-36 alone, without the system's reason that
// every other failed print gives. The old PDF stays as it was.
TEST_F(DiagramPrint, APrintOverAPdfInAFolderThatCannotBeWrittenSaysWhy) {
    const auto locked = dir.path() / "locked";
    std::filesystem::create_directory(locked);
    const std::string old = (locked / "page.pdf").string();
    TestSupport::writeFile(old, "the old page");
    if (::geteuid() == 0)  // the folders become nobody's own
        for (const std::filesystem::path& f : {dir.path(), locked, std::filesystem::path(old)})
            ASSERT_EQ(::chown(f.c_str(), kNobody, kNobody), 0);
    std::filesystem::permissions(locked, std::filesystem::perms(0555));
    PrintTarget::setPdfFile(old);
    GV::PrinterSettings = "pageSize=A4;orientation=portrait;margins=10.00,10.00,10.00,10.00";
    const auto said = asOrdinaryUser([&] {
        messages.queue(answer(1));
        const std::size_t before = messages.texts().size();
        window().PrintGraphic();
        std::vector<std::string> texts = messages.texts();
        texts.erase(texts.begin(), texts.begin() + std::ptrdiff_t(before));
        return texts;
    });
    std::filesystem::permissions(locked, std::filesystem::perms(0755));
    ASSERT_TRUE(said) << "the child could not run as an ordinary user";
    EXPECT_EQ(*said, std::vector<std::string>{"(EM-36) The < page.pdf > file may be opened in another program, or "
                                              "set as read-only, or hidden.\nThe data was NOT saved!\nReason: "
                                              "Permission denied"});
    EXPECT_EQ(TestSupport::readFile(old), "the old page");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(locked), {}), 1) << "no temporary file left";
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

    // Mended fault: after a cancelled print dialog the message came again
    // before every print dialog; as the page setup, it is told only the
    // first time.
    GV::PrinterSettings.clear();
    std::size_t asked = messages.requests().size();
    messages.queue(answer(0));  // the message
    messages.queue(answer(0));  // cancel
    w.PrintGraphic();
    EXPECT_EQ(dialogs(asked), (std::vector<std::string>{PageSetup::kNoPrinterText, "Print"}));
    asked = messages.requests().size();
    messages.queue(answer(1));
    w.PrintGraphic();
    EXPECT_EQ(dialogs(asked), std::vector<std::string>{"Print"});

    // The real dialogs, each closed as it opens: no Qt warning on the way;
    // the print dialog is the program's, its file lists judged by name.
    GV::PrinterSettings.clear();
    Messages::setHandler({});
    const TestSupport::QtWarnings warnings;
    std::vector<bool> byName;
    const TestSupport::ModalCloser closer([&byName](QWidget& shown) {
        if (qobject_cast<QPrintDialog*>(&shown)) byName.push_back(TestSupport::listsFilesByName(shown));
    });
    w.PrintGraphic();
    EXPECT_EQ(TestSupport::QtWarnings::ofTheProgram(), std::vector<std::string>{});
    EXPECT_EQ(closer.titles().size(), 2u) << "the message, then the print dialog";
    EXPECT_EQ(byName, std::vector<bool>{true}) << "the print dialog's file box judges files by name";
}

// A whole PDF: its header at the start and its end-of-file mark at the end.
bool wholePdf(const std::string& bytes) {
    const std::size_t end = bytes.find_last_not_of("\r\n");
    return bytes.rfind("%PDF-", 0) == 0 && end != std::string::npos && end >= 4 && bytes.compare(end - 4, 5, "%%EOF") == 0;
}

// The fill and stroke colours the first page's drawing sets ("r g b scn"),
// each as "gray" when its three parts are equal, else "colour".
std::vector<std::string> pageColours(const std::string& pdf) {
    const std::size_t start = pdf.find("stream\n");
    const std::size_t end = pdf.find("endstream", start);
    if (start == std::string::npos || end == std::string::npos) return {};
    QByteArray packed("\x00\x10\x00\x00", 4);  // a size hint for qUncompress
    packed.append(pdf.data() + start + 7, qsizetype(end - start - 7));
    const std::string page = qUncompress(packed).toStdString();
    const std::regex colour(R"(([0-9.]+) ([0-9.]+) ([0-9.]+) (SCN|scn))");
    std::vector<std::string> kinds;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), colour); it != std::sregex_iterator(); ++it)
        kinds.push_back((*it)[1] == (*it)[2] && (*it)[2] == (*it)[3] ? "gray" : "colour");
    return kinds;
}

const char* const kCannotWrite =
    "(EM-35) The < page.pdf > file may be opened in another program, or set as read-only, or hidden.\n"
    "The data was NOT saved!\nReason: File too large";

// Mended fault: a print to a PDF file that could not be written whole (a
// full disk) left a cut file in place of the old one and closed as after a
// success. The page is now made whole before the file is written: the
// failure is told with the system's reason and the old file stays as it was;
// a print that can be written replaces it with the whole PDF.
TEST_F(DiagramPrint, APrintToAFileThatCannotBeWrittenSaysWhyAndKeepsTheOldFile) {
    TestSupport::writeFile(pdf, "the old page");
    GV::PrinterSettings = "pageSize=A4;orientation=portrait;margins=10.00,10.00,10.00,10.00";
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        GV::printMode = mode;
        const std::size_t before = messages.texts().size();
        messages.queue(answer(1));
        {
            const TestSupport::FileSizeLimit limit(4096);
            window().PrintGraphic();
        }
        ASSERT_EQ(messages.texts().size(), before + 1);
        EXPECT_EQ(messages.texts().back(), kCannotWrite);
        EXPECT_EQ(TestSupport::readFile(pdf), "the old page");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary file left";
    }
    messages.queue(answer(1));
    window().PrintGraphic();
    EXPECT_TRUE(wholePdf(TestSupport::readFile(pdf)));
    EXPECT_GT(std::filesystem::file_size(pdf), 4096u);
    const auto colours = pageColours(TestSupport::readFile(pdf));
    EXPECT_GT(std::count(colours.begin(), colours.end(), "colour"), 0) << "printed in colour";
}

// The same through the real print dialog, as a person prints to a file:
// Print to File (PDF), Grayscale, the file's name, Print; Qt's dialog asks
// once whether to replace the file (Yes), and the save asks nothing more.
// A print that can be written keeps the dialog's choices (Grayscale).
TEST_F(DiagramPrint, PrintToFileInTheRealDialogAsksOnceAndTellsAFailedWrite) {
    TestSupport::writeFile(pdf, "the old page");
    GV::PrinterSettings = "pageSize=A4;orientation=portrait;margins=10.00,10.00,10.00,10.00";
    PrintTarget::setPdfFile(std::nullopt);
    Messages::setHandler({});
    std::string fileChoice, printButton, target = pdf;
    TestSupport::DialogAnswerer answerer({}, 300, [&](QWidget& shown) {
        auto* dialog = qobject_cast<QPrintDialog*>(&shown);
        ASSERT_NE(dialog, nullptr) << shown.windowTitle().toStdString();
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        ASSERT_NE(printers, nullptr);
        printers->setCurrentIndex(printers->count() - 1);
        fileChoice = printers->currentText().toStdString();
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_NE(name, nullptr);
        name->setText(QString::fromStdString(target));
        auto* gray = dialog->findChild<QRadioButton*>(QStringLiteral("grayscale"));
        ASSERT_NE(gray, nullptr);
        gray->setChecked(true);
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        QPushButton* print = buttons->button(QDialogButtonBox::Ok);
        ASSERT_NE(print, nullptr);
        printButton = print->text().toStdString();
        print->click();
    });
    // Yes to the replace question, then OK to the message that follows.
    answerer.answerMessagesWith(Qt::Key_Y);
    QTimer keys;
    QObject::connect(&keys, &QTimer::timeout, [&] {
        // Y clicks Yes a moment later (animated): Return once the question is gone.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        const bool asking = box && box->text().contains(QStringLiteral("already exists"));
        if (answerer.seen().size() >= 2 && !asking) answerer.answerMessagesWith(Qt::Key_Return);
    });
    keys.start(20);
    {
        const TestSupport::FileSizeLimit limit(4096);
        window().PrintGraphic();
    }
    EXPECT_EQ(fileChoice, "Print to File (PDF)");
    EXPECT_EQ(printButton, "&Print");
    ASSERT_EQ(answerer.seen().size(), 3u);
    EXPECT_EQ(answerer.seen()[1].text, pdf + " already exists.\nDo you want to overwrite it?");
    EXPECT_EQ(answerer.seen()[2].text, kCannotWrite);
    for (const auto& s : answerer.seen()) EXPECT_EQ(s.faults(), "") << s.title << ": " << s.text;
    EXPECT_EQ(TestSupport::readFile(pdf), "the old page");

    target = (dir.path() / "gray.pdf").string();
    window().PrintGraphic();
    EXPECT_EQ(answerer.seen().size(), 4u) << "the print dialog alone";
    const std::string gray = TestSupport::readFile(target);
    EXPECT_TRUE(wholePdf(gray));
    const auto colours = pageColours(gray);
    EXPECT_FALSE(colours.empty());
    EXPECT_EQ(std::count(colours.begin(), colours.end(), "colour"), 0) << "the dialog's Grayscale is kept";
}

}  // namespace
