// Printing to a printer of the print system (a stand-in that records each
// job, support/print_system.h) through the real print dialog: the pages the
// print system prints of each job, read back with its own options applied,
// are the pages the dialog chose, Odd or Even and the Pages box with Reverse
// too; pages that cannot be printed are refused with their reason and no
// job is sent; a Cancel asked meanwhile sends the whole job.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <memory>
#include <string>
#include <vector>

#include "app/load_progress.h"
#include "app/print_dialog.h"
#include "app/print_output.h"
#include "app/print_sequence.h"
#include "platform/message_service.h"
#include "platform/toolkit_dialog_facts.h"
#include "support/dialog_keys.h"
#include "support/print_choices.h"
#include "support/print_system.h"
#include "support/temp_files.h"

namespace {

using TestSupport::PrintChoices;
using TestSupport::PrintSystem;

constexpr int kPages = 4;
constexpr int kOdd = 1, kEven = 2;

class PrintPagesOnAPrinter : public ::testing::Test {
protected:
    std::unique_ptr<PrintSystem> printSystem;
    int jobs = 0;  // the jobs the printer has had

    void SetUp() override {
        if (const std::string why = PrintSystem::unavailable(); !why.empty()) GTEST_SKIP() << why;
        printSystem = std::make_unique<PrintSystem>();
        ASSERT_EQ(printSystem->whyNot(), "");
    }

    // The choices on the stand-in printer.
    static PrintChoices onPrinter(PrintChoices c) {
        c.printer = PrintSystem::kPrinter;
        return c;
    }

    // Runs a print of a document of kPages pages ("page 1" to "page 4") as
    // the program's prints run: the print dialog, answered by `answer` once
    // it is up, then the print output. The print's outcome, none where the
    // dialog was not accepted.
    std::optional<ReportSave::Outcome> print(const std::function<void(QPrintDialog&)>& answer) {
        QPrinter printer;
        const auto dialog = PrintDialog::build(printer);
        int result = QDialog::Rejected;
        EXPECT_TRUE(TestSupport::answerModal<QPrintDialog>([&] { result = dialog->exec(); }, answer))
            << "the print dialog came up";
        if (result != QDialog::Accepted) return std::nullopt;
        PrintOutput out(printer);
        return out.print(kPages, [](QPainter& g, int page) {
            g.drawText(QPointF(100, 100), QStringLiteral("page %1").arg(page + 1));
        });
    }

    // Prints with the choices; the texts of the pages the print system
    // prints of the job that came, each read back from its document.
    std::vector<std::string> printed(const PrintChoices& c) {
        Messages::Recorder messages;
        const auto outcome = print([&c](QPrintDialog& d) { TestSupport::printWith(d, c); });
        EXPECT_EQ(outcome, ReportSave::Outcome::Saved);
        EXPECT_EQ(messages.texts(), std::vector<std::string>{});
        return nextJob().printedTexts();
    }

    // Prints page 2 alone: the printer's first job is that one, so that no
    // print before sent a job.
    void expectNoJobBefore() {
        ASSERT_EQ(jobs, 0);
        const std::vector<std::string> page = printed(onPrinter({.pages = "2"}));
        ASSERT_EQ(page.size(), 1u) << "a job came before";
        EXPECT_NE(page[0].find("page 2"), std::string::npos) << "a job came before: " << page[0];
    }

    // The next job the printer receives: a print refused before it sent no
    // job in between.
    PrintSystem::Job nextJob() {
        const auto job = printSystem->job(++jobs);
        if (!job) {
            ADD_FAILURE() << "job " << jobs << " never came: " << printSystem->log();
            return {};
        }
        return *job;
    }
};

// Mended fault: the program reversed the pages itself while the print
// system picked the odd or even pages from the job's own order (2 to 3,
// Odd, Reverse printed page 2), and the Pages box refused every entry.
TEST_F(PrintPagesOnAPrinter, EachJobPrintsThePagesTheDialogChoseInTheirOrder) {
    const std::vector<std::string> page = printed(onPrinter({}));
    ASSERT_EQ(page.size(), std::size_t(kPages));
    for (int i = 0; i < kPages; ++i)
        ASSERT_NE(page[i].find("page " + std::to_string(i + 1)), std::string::npos) << page[i];
    const auto p = [&page](int n) { return page[n - 1]; };
    struct Case {
        const char* what;
        PrintChoices choices;
        std::vector<std::string> pages;
    };
    const Case cases[] = {
        {"2 to 3, Odd, reversed", {.from = 2, .to = 3, .reverse = true, .pageSet = kOdd}, {p(3)}},
        {"2 to 3, Even, reversed", {.from = 2, .to = 3, .reverse = true, .pageSet = kEven}, {p(2)}},
        {"1 to 2, Even, reversed", {.from = 1, .to = 2, .reverse = true, .pageSet = kEven}, {p(2)}},
        {"2 to 4, Even", {.from = 2, .to = 4, .pageSet = kEven}, {p(2), p(4)}},
        {"every page, Odd, reversed", {.reverse = true, .pageSet = kOdd}, {p(3), p(1)}},
        {"every page, Even", {.pageSet = kEven}, {p(2), p(4)}},
        {"every page, reversed", {.reverse = true}, {p(4), p(3), p(2), p(1)}},
        {"Pages 1", {.pages = "1"}, {p(1)}},
        {"Pages 1,3-4, reversed", {.reverse = true, .pages = "1,3-4"}, {p(4), p(3), p(1)}},
        {"Pages 3,1: in the document's order", {.pages = "3,1"}, {p(1), p(3)}},
        {"Pages 2-4, Odd, reversed", {.reverse = true, .pageSet = kOdd, .pages = "2-4"}, {p(3)}},
        {"Pages 1-2,4, Even, reversed", {.reverse = true, .pageSet = kEven, .pages = "1-2, 4"}, {p(4), p(2)}},
        {"Pages 2-9, past the end", {.pages = "2-9"}, {p(2), p(3), p(4)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(printed(onPrinter(c.choices)), c.pages);
    }
    // Copies the printer makes: the job holds the pages once, the copies its
    // option.
    Messages::Recorder messages;
    print([](QPrintDialog& d) {
        TestSupport::printWith(d, onPrinter({.from = 2, .to = 3, .copies = 2, .reverse = true, .pageSet = kOdd}));
    });
    const PrintSystem::Job copies = nextJob();
    EXPECT_EQ(copies.printedTexts(), std::vector<std::string>{p(3)});
    EXPECT_EQ(copies.option("copies"), "2");
}

// A printer's job goes to the print system whole: a Cancel or an end of the
// program asked while its pages are painted (what an end does to a
// progress) stops nothing, and the print is told done, never cancelled with
// part of the document sent.
TEST_F(PrintPagesOnAPrinter, ACancelAskedDuringAPrintersJobSendsTheWholeDocument) {
    Messages::Recorder messages;
    LoadProgress::testHook() = [](QProgressDialog& d, int done) {
        if (done == 2) d.cancel();
    };
    struct Unhook {
        ~Unhook() { LoadProgress::testHook() = nullptr; }
    } unhook;
    const auto outcome = print([](QPrintDialog& d) { TestSupport::printWith(d, onPrinter({})); });
    EXPECT_EQ(outcome, ReportSave::Outcome::Saved);
    const std::vector<std::string> pages = nextJob().printedTexts();
    ASSERT_EQ(pages.size(), std::size_t(kPages)) << "part of the document sent";
    for (int i = 0; i < kPages; ++i) EXPECT_NE(pages[i].find("page " + std::to_string(i + 1)), std::string::npos) << pages[i];
}

// Pages that hold no page of the document, or no page of the set chosen,
// print nothing and say why: no job goes to the printer.
TEST_F(PrintPagesOnAPrinter, PagesOutsideTheDocumentOrTheSetSendNoJobAndSayWhy) {
    struct Case {
        const char* what;
        PrintChoices choices;
        std::string said;
    };
    const Case cases[] = {
        {"Pages past the end",
         {.pages = "6-7"},
         "Nothing is printed: the pages chosen, 6-7, are not in the document, which has 4 pages."},
        {"Pages 3, Even", {.pageSet = kEven, .pages = "3"}, "Nothing is printed: the page chosen, 3, is no even page."},
        {"3 to 3, Even",
         {.from = 3, .to = 3, .pageSet = kEven},
         "Nothing is printed: the page chosen, 3, is no even page."},
        {"2 to 2, Odd",
         {.from = 2, .to = 2, .pageSet = kOdd},
         "Nothing is printed: the page chosen, 2, is no odd page."},
        {"5 to 6",
         {.from = 5, .to = 6},
         "Nothing is printed: the pages chosen, 5 to 6, are not in the document, which has 4 pages."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Messages::Recorder messages;
        const auto outcome = print([&c](QPrintDialog& d) { TestSupport::printWith(d, onPrinter(c.choices)); });
        EXPECT_EQ(outcome, ReportSave::Outcome::Refused);
        EXPECT_EQ(messages.texts(), std::vector<std::string>{c.said});
    }
    expectNoJobBefore();
}

// Mended fault: "Pages from" 3 to 1 printed page 3 alone, and the toolkit's
// check refused every entry of the Pages box, saying its syntax was wrong.
// Pages that run backwards or are no list of pages are refused with their
// reason as Print is pressed: the dialog stays open with the choice as
// typed and the box to mend in focus, and no job goes to the printer.
TEST_F(PrintPagesOnAPrinter, PrintRefusesPagesThatCannotBePrintedWithTheirReason) {
    struct Case {
        const char* what;
        PrintChoices choices;
        std::string said;
        const char* mend;  // the control in focus after
    };
    const Case cases[] = {
        {"3 to 1", {.from = 3, .to = 1}, PrintSequence::backwardsText(3, 1), "to"},
        {"Pages x", {.pages = "x"}, PrintSequence::notPagesText("x"), "pagesLineEdit"},
        {"Pages 5-2", {.pages = "5-2"}, PrintSequence::notPagesText("5-2"), "pagesLineEdit"},
        {"Pages 0", {.pages = "0"}, PrintSequence::notPagesText("0"), "pagesLineEdit"},
        {"Pages 1,,3", {.pages = "1,,3"}, PrintSequence::notPagesText("1,,3"), "pagesLineEdit"},
        {"Pages empty", {.pages = ""}, PrintSequence::notPagesText(""), "pagesLineEdit"},
    };
    EXPECT_EQ(
        PrintSequence::backwardsText(3, 1),
        "Nothing is printed: the pages chosen run backwards, from 3 to 1. Give the first page first, from 1 to 3.");
    EXPECT_EQ(PrintSequence::notPagesText("x"),
              "Nothing is printed: \"x\" is not a list of pages. Give pages by their numbers from 1 and ranges from "
              "their first page to their last, apart by commas, such as 1,3,5-7.");
    Messages::Recorder messages;
    const auto outcome = print([&](QPrintDialog& d) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            if (!TestSupport::fillIn(d, onPrinter(c.choices))) break;
            EXPECT_EQ(TestSupport::messageOnPrint(d), c.said);
            EXPECT_TRUE(d.isVisible());
            EXPECT_NE(d.result(), QDialog::Accepted);
            EXPECT_EQ(d.focusWidget() ? d.focusWidget()->objectName().toStdString() : "(none)", c.mend);
            if (c.choices.pages) {
                EXPECT_TRUE(d.findChild<QRadioButton*>(QStringLiteral("pagesRadioButton"))->isChecked());
                EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("pagesLineEdit"))->text().toStdString(),
                          *c.choices.pages);
            } else {
                EXPECT_EQ(d.findChild<QSpinBox*>(QStringLiteral("from"))->value(), c.choices.from);
                EXPECT_EQ(d.findChild<QSpinBox*>(QStringLiteral("to"))->value(), c.choices.to);
            }
        }
        d.reject();
    });
    EXPECT_EQ(outcome, std::nullopt);
    expectNoJobBefore();
}

// Mended fault: a Pages box of 32,000 characters pasted was quoted whole in
// the refusal, which ran off the message (no blank to wrap at) and was read
// out whole by a screen reader; so was a long list of pages past the end.
// The message quotes their start, in whole characters; the box keeps all.
TEST_F(PrintPagesOnAPrinter, ALongEntryIsQuotedByItsStart) {
    std::string pasted = "1-2,a";
    while (pasted.size() < 32000) pasted += '3';
    std::string digits;  // Arabic-Indic threes, two bytes each, after one byte
    for (int i = 0; i < 100; ++i) digits += "\u0663";
    std::string pastTheEnd;  // pages 10, 12, ... : no range of two
    for (int page = 10; pastTheEnd.size() < 32000; page += 2) pastTheEnd += std::to_string(page) + ",";
    pastTheEnd.pop_back();
    struct Case {
        const char* what;
        std::string pages;
        std::string start;  // how the message begins
    };
    const Case refused[] = {
        {"32,000 characters", pasted, "Nothing is printed: \"1-2,a333"},
        {"digits of two bytes", "1" + digits, "Nothing is printed: \"1\u0663\u0663"},
    };
    Messages::Recorder messages;
    const auto outcome = print([&](QPrintDialog& d) {
        for (const Case& c : refused) {
            SCOPED_TRACE(c.what);
            if (!TestSupport::fillIn(d, onPrinter({.pages = c.pages}))) break;
            const std::string said = TestSupport::messageOnPrint(d);
            EXPECT_EQ(said.rfind(c.start, 0), 0u) << said;
            EXPECT_LT(said.size(), 300u) << said;
            EXPECT_FALSE(QString::fromStdString(said).contains(QChar::ReplacementCharacter)) << said;
            EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("pagesLineEdit"))->text().toStdString(), c.pages);
        }
        d.reject();
    });
    EXPECT_EQ(outcome, std::nullopt);
    const auto past = print([&](QPrintDialog& d) { TestSupport::printWith(d, onPrinter({.pages = pastTheEnd})); });
    EXPECT_EQ(past, ReportSave::Outcome::Refused);
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_EQ(messages.texts()[0],
              "Nothing is printed: the pages chosen, 10,12,14,16,18,20,22,24,26,28,30,32,34,3..., are not in the "
              "document, which has 4 pages.");
    expectNoJobBefore();
}

// Mended fault: Odd Pages and the Pages box chosen for a printer stayed
// chosen, greyed, as the person went over to a PDF file, which printed
// every page. They show what prints, All Pages and Print all, and the PDF
// holds every page.
TEST_F(PrintPagesOnAPrinter, APrintersChoicesGreyedForAFileShowWhatPrints) {
    const TestSupport::TempDir folder;
    const std::string pdf = (folder / "out.pdf").string();
    Messages::Recorder messages;
    const auto outcome = print([&](QPrintDialog& d) {
        if (!TestSupport::fillIn(d, onPrinter({.pageSet = kOdd, .pages = "2"}))) return d.reject();
        auto* printers = d.findChild<QComboBox*>(QStringLiteral("printers"));
        printers->setCurrentIndex(printers->count() - 1);
        auto* set = d.findChild<QComboBox*>(QStringLiteral("pageSetCombo"));
        EXPECT_FALSE(set->isEnabled());
        EXPECT_EQ(set->currentText(), QStringLiteral("All Pages"));
        EXPECT_TRUE(d.findChild<QRadioButton*>(QStringLiteral("printAll"))->isChecked());
        d.findChild<QLineEdit*>(QStringLiteral("filename"))->setText(QString::fromStdString(pdf));
        d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        if (d.isVisible()) {
            ADD_FAILURE() << "the print was refused";
            d.reject();
        }
    });
    EXPECT_EQ(outcome, ReportSave::Outcome::Saved);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{});
    const std::vector<std::string> pages = TestSupport::pdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), std::size_t(kPages));
    for (int i = 0; i < kPages; ++i)
        EXPECT_NE(pages[i].find("page " + std::to_string(i + 1)), std::string::npos) << pages[i];
}

// Where the framework's own check then refuses the print (here one it has
// not), the Pages box stays chosen as it was typed.
TEST_F(PrintPagesOnAPrinter, PagesRefusedByTheToolkitsCheckStayChosen) {
    QPrinter printer;
    const auto dialog = PrintDialog::build(printer, "_q_aCheckNoFrameworkHas");
    dialog->show();
    ASSERT_TRUE(TestSupport::waitForKeys(*dialog));
    ASSERT_TRUE(TestSupport::fillIn(*dialog, onPrinter({.pages = "2-3"})));
    EXPECT_NE(TestSupport::messageOnPrint(*dialog), "");
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(dialog->findChild<QRadioButton*>(QStringLiteral("pagesRadioButton"))->isChecked());
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("pagesLineEdit"))->text(), QStringLiteral("2-3"));
    dialog->reject();
}

// A job whose pages the program cannot read is never printed whole in
// their place.
TEST_F(PrintPagesOnAPrinter, AJobsPagesThatCannotBeReadAreNotTakenForEveryPage) {
    QPrinter printer(QPrinterInfo::printerInfo(QString::fromLatin1(PrintSystem::kPrinter)));
    ASSERT_EQ(printer.outputFormat(), QPrinter::NativeFormat);
    const auto key = QPrintEngine::PrintEnginePropertyKey(ToolkitDialogFacts::Print::kJobOptions);
    printer.printEngine()->setProperty(key, QStringList{QStringLiteral("page-ranges"), QStringLiteral("2-x")});
    EXPECT_THROW(PrintSequence::of(printer), std::runtime_error);
    printer.printEngine()->setProperty(key, QStringList{QStringLiteral("page-ranges"), QStringLiteral("2-3")});
    EXPECT_EQ(PrintSequence::of(printer).ranges, (std::vector<std::pair<int, int>>{{2, 3}}));
}

}  // namespace
