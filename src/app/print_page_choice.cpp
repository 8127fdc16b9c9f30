#include "app/print_page_choice.h"

#include <QComboBox>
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

template <class W>
W* control(QPrintDialog& dialog, const char* name) {
    return dialog.findChild<W*>(QLatin1String(name));
}

void refuse(QPrintDialog& dialog, QWidget& mend, QLineEdit* box, const std::string& why) {
    Messages::refuseOver(dialog, box, QString::fromStdString(why));
    mend.setFocus(Qt::OtherFocusReason);
}

}  // namespace

void showWhatPrints(QPrintDialog& dialog) {
    auto* printers = control<QComboBox>(dialog, Facts::kPrinterList);
    if (!printers) return;
    // After the framework's own handler, connected as the dialog was made,
    // which greys out the choices the printer has not.
    QObject::connect(printers, &QComboBox::currentIndexChanged, &dialog, [&dialog] {
        if (auto* set = control<QComboBox>(dialog, Facts::kPageSet); set && !set->isEnabled())
            set->setCurrentIndex(0);
        auto* pagesChoice = control<QRadioButton>(dialog, Facts::kPagesChoice);
        auto* all = control<QRadioButton>(dialog, Facts::kPrintAll);
        if (pagesChoice && all && pagesChoice->isChecked() && !pagesChoice->isEnabled()) all->setChecked(true);
    });
}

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
