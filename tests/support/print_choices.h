// The print dialog filled in as a person prints to a PDF file or a printer
// with the choices under its Options >>: "Print to File (PDF)" and the
// file's name, or a printer by its name; "Print all", "Pages from" a page
// to a page or (a printer's) the Pages box; the page set (All, Odd or Even
// Pages), Copies, Collate and Reverse, then Print.
#pragma once
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/dialog_answerer.h"
#include "support/dialog_keys.h"
#include "support/pdf_pages.h"

namespace TestSupport {

struct PrintChoices {
    std::string file;
    int from = 0, to = 0;  // 0: Print all
    int copies = 1;
    bool collate = true;
    bool reverse = false;
    std::string printer;  // a printer's name; empty: the PDF file
    int pageSet = 0;      // 0 All Pages, 1 Odd Pages, 2 Even Pages
    std::optional<std::string> pages;  // the Pages box, where chosen
};

// Fills the dialog's controls with the choices; a control that is not
// there fails the test (false).
inline bool fillIn(QPrintDialog& dialog, const PrintChoices& c) {
    for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
        if (b->text().startsWith(QStringLiteral("&Options")) && b->isVisible()) b->click();
    auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    auto* all = dialog.findChild<QRadioButton*>(QStringLiteral("printAll"));
    auto* range = dialog.findChild<QRadioButton*>(QStringLiteral("printRange"));
    auto* from = dialog.findChild<QSpinBox*>(QStringLiteral("from"));
    auto* to = dialog.findChild<QSpinBox*>(QStringLiteral("to"));
    auto* copies = dialog.findChild<QSpinBox*>(QStringLiteral("copies"));
    auto* collate = dialog.findChild<QCheckBox*>(QStringLiteral("collate"));
    auto* reverse = dialog.findChild<QCheckBox*>(QStringLiteral("reverse"));
    auto* pageSetBox = dialog.findChild<QComboBox*>(QStringLiteral("pageSetCombo"));
    auto* pagesChoice = dialog.findChild<QRadioButton*>(QStringLiteral("pagesRadioButton"));
    auto* pagesBox = dialog.findChild<QLineEdit*>(QStringLiteral("pagesLineEdit"));
    if (!printers || !name || !all || !range || !from || !to || !copies || !collate || !reverse || !pageSetBox ||
        !pagesChoice || !pagesBox) {
        ADD_FAILURE() << "the print dialog lacks a control of its Options";
        return false;
    }
    if (c.printer.empty()) {
        printers->setCurrentIndex(printers->count() - 1);
        name->setText(QString::fromStdString(c.file));
    } else {
        const int at = printers->findText(QString::fromStdString(c.printer));
        if (at < 0) {
            ADD_FAILURE() << "the print dialog lists no printer " << c.printer;
            return false;
        }
        printers->setCurrentIndex(at);
    }
    if (c.pages) {
        EXPECT_TRUE(pagesChoice->isEnabled()) << "the Pages box is offered";
        pagesChoice->setChecked(true);
        pagesBox->setText(QString::fromStdString(*c.pages));
    } else if (c.from > 0) {
        range->setChecked(true);
        from->setValue(c.from);
        to->setValue(c.to);
        EXPECT_EQ(from->value(), c.from);
        EXPECT_EQ(to->value(), c.to);
    } else {
        all->setChecked(true);
    }
    copies->setValue(c.copies);
    collate->setChecked(c.collate);
    reverse->setChecked(c.reverse);
    EXPECT_TRUE(range->isEnabled() && copies->isEnabled() && reverse->isEnabled()) << "each choice is offered";
    if (c.pageSet != 0) {
        EXPECT_TRUE(pageSetBox->isEnabled()) << "the page set is offered";
        pageSetBox->setCurrentIndex(c.pageSet);
    }
    return true;
}

// Fills the dialog's controls with the choices and presses Print; a control
// that is not there fails the test.
inline void printWith(QPrintDialog& dialog, const PrintChoices& c) {
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QPushButton* print = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
    if (!print) ADD_FAILURE() << "the print dialog has no Print";
    if (!print || !fillIn(dialog, c)) {
        dialog.reject();
        return;
    }
    print->click();
}

// Presses the dialog's Print where a message is to come up over it; the
// message's text, answered with OK (none: the test fails).
inline std::string messageOnPrint(QPrintDialog& dialog) {
    std::string said;
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    const bool shown = buttons && answerModal<QMessageBox>([&] { buttons->button(QDialogButtonBox::Ok)->click(); },
                                                          [&](QMessageBox& box) {
                                                              said = box.text().toStdString();
                                                              box.accept();
                                                          });
    EXPECT_TRUE(shown) << "no message over the print dialog";
    return said;
}

// While it lives, the answerer answers Qt's question whether to replace a
// file with Yes (its Y) and every other message box with Return.
class ReplaceAnswer {
public:
    explicit ReplaceAnswer(DialogAnswerer& answerer) {
        QObject::connect(&timer_, &QTimer::timeout, [&answerer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            const bool asking = box && box->text().contains(QStringLiteral("already exists"));
            answerer.answerMessagesWith(asking ? Qt::Key_Y : Qt::Key_Return);
        });
        timer_.start(20);
    }

private:
    QTimer timer_;
};

// Runs `command`, whose print dialog is filled in with the choices and
// printed (Yes where Qt asks whether to replace the file); the texts of the
// message boxes that came up after the print dialog.
inline std::vector<std::string> printThroughDialog(const PrintChoices& choices, const std::function<void()>& command) {
    DialogAnswerer* answering = nullptr;
    std::size_t printed = 0;
    DialogAnswerer answerer({}, 300, [&](QWidget& shown) {
        auto* dialog = qobject_cast<QPrintDialog*>(&shown);
        if (!dialog) {
            ADD_FAILURE() << "an unexpected dialog: " << shown.windowTitle().toStdString();
            shown.close();
            return;
        }
        printed = answering->seen().size();
        printWith(*dialog, choices);
    });
    answering = &answerer;
    const ReplaceAnswer replace(answerer);
    command();
    EXPECT_GT(printed, 0u) << "the print dialog came up";
    std::vector<std::string> said;
    for (std::size_t i = printed; i < answerer.seen().size(); ++i) said.push_back(answerer.seen()[i].text);
    return said;
}

// A print's choices and the texts of the pages its PDF is to hold, in order.
struct PrintCase {
    const char* what;
    PrintChoices choices;
    std::vector<std::string> pages;
};

// Prints each case through `print` to a file of its own in `folder`: no
// message on the way, and the PDF read back holds the case's pages (their
// count by pdfinfo, their texts by pdftotext, the clock left out).
inline void expectPrintedPages(const std::vector<PrintCase>& cases, const std::filesystem::path& folder,
                               const std::function<std::vector<std::string>(const PrintChoices&)>& print) {
    int n = 0;
    for (const PrintCase& c : cases) {
        SCOPED_TRACE(c.what);
        PrintChoices choices = c.choices;
        choices.file = (folder / ("case" + std::to_string(++n) + ".pdf")).string();
        EXPECT_EQ(print(choices), std::vector<std::string>{});
        EXPECT_EQ(pdfinfoPages(choices.file), static_cast<int>(c.pages.size()));
        EXPECT_EQ(pdfPageTextsWithoutClock(choices.file), c.pages);
    }
}

}  // namespace TestSupport
