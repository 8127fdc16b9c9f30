#include "app/print_page_choice.h"

#include <QLineEdit>
#include <QPrintDialog>
#include <QRadioButton>
#include <QSpinBox>

#include "app/print_sequence.h"
#include "platform/message_dialogs.h"
#include "platform/toolkit_dialog_facts.h"

namespace PrintPageChoice {

namespace {

namespace Facts = ToolkitDialogFacts::Print;

const char* const kPagesNotForFile =
    "Nothing is printed: the Pages box is a printer's. To print to a file, choose Print all or Pages from.";

template <class W>
W* control(QPrintDialog& dialog, const char* name) {
    return dialog.findChild<W*>(QLatin1String(name));
}

void refuse(QPrintDialog& dialog, QWidget& mend, QLineEdit* box, const std::string& why) {
    Messages::refuseOver(dialog, box, QString::fromStdString(why));
    mend.setFocus(Qt::OtherFocusReason);
}

}  // namespace

void check(QPrintDialog& dialog, const std::function<void()>& frameworkCheck) {
    auto* pagesFrom = control<QRadioButton>(dialog, Facts::kPagesFrom);
    auto* from = control<QSpinBox>(dialog, Facts::kFromBox);
    auto* to = control<QSpinBox>(dialog, Facts::kToBox);
    if (pagesFrom && from && to && pagesFrom->isChecked() && to->value() < from->value())
        return refuse(dialog, *to, nullptr, PrintSequence::backwardsText(from->value(), to->value()));

    auto* pagesChoice = control<QRadioButton>(dialog, Facts::kPagesChoice);
    auto* box = control<QLineEdit>(dialog, Facts::kPagesBox);
    auto* all = control<QRadioButton>(dialog, Facts::kPrintAll);
    if (!pagesChoice || !box || !all || !pagesChoice->isChecked()) return frameworkCheck();
    // Left chosen as the person went over to a PDF file, which has no Pages box.
    if (!pagesChoice->isEnabled()) return refuse(dialog, *all, nullptr, kPagesNotForFile);
    const auto ranges = PrintSequence::rangesOf(box->text().toStdString());
    if (ranges.empty()) return refuse(dialog, *box, box, PrintSequence::notPagesText(box->text().toStdString()));
    // The framework's check sees every page chosen and, passing, sets the
    // printer for them; the job is then given the pages of the box.
    all->setChecked(true);
    frameworkCheck();
    if (dialog.result() == QDialog::Accepted) PrintSequence::setRanges(*dialog.printer(), ranges);
    else pagesChoice->setChecked(true);
}

}  // namespace PrintPageChoice
