#include "app/print_dialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMetaObject>
#include <string>

#include "app/print_dialog_fit.h"
#include "app/print_page_choice.h"
#include "app/print_properties_room.h"
#include "platform/file_name_kinds.h"
#include "platform/message_dialogs.h"
#include "platform/message_service.h"
#include "platform/toolkit_boxes.h"
#include "platform/toolkit_dialog_facts.h"
#include "platform/typed_save_name.h"

namespace PrintDialog {

const char* const kChooserTitle = "Print To File ...";

namespace {

// Qt's names of the print dialog's own controls (toolkit_dialog_facts.h).
using ToolkitDialogFacts::Print::kChooserButton;
using ToolkitDialogFacts::Print::kOutputBox;
using ToolkitDialogFacts::Print::kPrinterList;

const char* const kNoCheck =
    "Nothing is printed: this version of Qt's print dialog cannot check the print's settings, such as whether to "
    "replace a file that exists.";

// Every file, as the box takes any name (a name typed is kept as it is),
// and the PDF files alone (a name typed without an extension gets ".pdf").
const char* const kChooserFilter = "All Files (*);;PDF (*.pdf)";

// The "...": the program's save dialog, in the folder and with the name of
// the box. It leaves the question about replacing a file to the print
// dialog's Print, which asks it of every name. The chosen file is put into
// the box and the print goes to a PDF file, as Qt's own chooser does.
void chooseFile(QPrintDialog& dialog, QLineEdit& box) {
    const QFileInfo shown(box.text());
    Messages::SaveNaming naming;
    naming.asksReplace = false;
    const std::string chosen =
        Messages::saveFile(kChooserTitle, box.text().isEmpty() ? std::string() : shown.absolutePath().toStdString(),
                           shown.fileName().toStdString(), kChooserFilter, naming);
    if (chosen.empty()) return;
    box.setText(QString::fromStdString(chosen));
    PrintDialogFit::refit(dialog);
    // The PDF file is the list's last entry.
    if (auto* printers = dialog.findChild<QComboBox*>(QLatin1String(kPrinterList)); printers && printers->count() > 0)
        printers->setCurrentIndex(printers->count() - 1);
}

// Print: a name in the box (while a file is printed to) that cannot be
// saved as a file is refused with its reason, and so are pages that cannot
// be printed (print_page_choice.h); else Qt's own check of the
// fields (`check`, its private slot) goes on, which asks before replacing a
// file and accepts the dialog. A Qt without that check prints nothing: an
// accept would replace a file unasked.
void print(QPrintDialog& dialog, QLineEdit& box, const char* check) {
    if (box.isEnabled() && !box.text().isEmpty()) {
        // Read as Qt reads it: a relative name lies in the working folder.
        const std::string path = QFileInfo(box.text()).absoluteFilePath().toStdString();
        if (const QString why = Messages::unwritableReason({path}); !why.isEmpty()) {
            Messages::refuseOver(dialog, &box, why);
            return;
        }
    }
    // The pages chosen first: the framework's check refuses a printer's
    // Pages box whatever it holds.
    PrintPageChoice::check(dialog, [&dialog, &box, check] {
        if (!QMetaObject::invokeMethod(&dialog, check))
            Messages::refuseOver(dialog, &box, QString::fromLatin1(kNoCheck));
    });
}

}  // namespace

std::unique_ptr<QPrintDialog> build(QPrinter& printer, const char* check) {
    if (!check) check = ToolkitDialogFacts::Print::kCheckFields;
    auto dialog = std::make_unique<QPrintDialog>(&printer);
    QPrintDialog* d = dialog.get();
    // The box's completer lists folders through a file system model, which
    // judges kinds by content unless given the program's provider: set
    // before the dialog's event loop runs, before any listing comes in.
    for (QFileSystemModel* model : d->findChildren<QFileSystemModel*>())
        model->setIconProvider(&Messages::FileNameKinds::shared());
    PrintDialogFit::keepWithinScreen(*d);
    PrintPropertiesRoom::keepWithinScreen(*d);
    PrintPageChoice::showWhatPrints(*d);
    Messages::fitToolkitBoxes(*d);
    auto* box = d->findChild<QLineEdit*>(QLatin1String(kOutputBox));
    if (!box) return dialog;
    Messages::listCompletionsAsRows(box);
    if (auto* chooser = d->findChild<QAbstractButton*>(QLatin1String(kChooserButton))) {
        QObject::disconnect(chooser, &QAbstractButton::clicked, nullptr, nullptr);
        QObject::connect(chooser, &QAbstractButton::clicked, d, [d, box] { chooseFile(*d, *box); });
    }
    if (auto* buttons = d->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly)) {
        QObject::disconnect(buttons, &QDialogButtonBox::accepted, d, nullptr);
        QObject::connect(buttons, &QDialogButtonBox::accepted, d, [d, box, check] { print(*d, *box, check); });
    }
    return dialog;
}

int ask(QPrinter& printer) {
    return Messages::modal("Print", [&printer] { return build(printer)->exec(); });
}

}  // namespace PrintDialog
