#include "app/page_setup.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QStringList>

#include "app/desktop.h"
#include "platform/message_service.h"
#include "state/GlobalVariables.h"

namespace PageSetup {

std::string toText(const QPrinter& printer) {
    const QPageLayout layout = printer.pageLayout();
    const QMarginsF m = layout.margins(QPageLayout::Millimeter);
    const QString text = QStringLiteral("pageSize=%1;orientation=%2;margins=%3,%4,%5,%6")
                             .arg(layout.pageSize().key())
                             .arg(layout.orientation() == QPageLayout::Landscape ? QStringLiteral("landscape")
                                                                                 : QStringLiteral("portrait"))
                             .arg(m.left(), 0, 'f', 2)
                             .arg(m.top(), 0, 'f', 2)
                             .arg(m.right(), 0, 'f', 2)
                             .arg(m.bottom(), 0, 'f', 2);
    return text.toStdString();
}

bool apply(QPrinter& printer, const std::string& text) {
    bool any = false;
    const QStringList fields = QString::fromStdString(text).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& field : fields) {
        const int eq = field.indexOf(QLatin1Char('='));
        if (eq < 0) continue;
        const QString key = field.left(eq);
        const QString value = field.mid(eq + 1);
        if (key == QLatin1String("pageSize")) {
            for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
                const QPageSize size(static_cast<QPageSize::PageSizeId>(id));
                if (size.key() == value) {
                    printer.setPageSize(size);
                    any = true;
                    break;
                }
            }
        } else if (key == QLatin1String("orientation")) {
            printer.setPageOrientation(value == QLatin1String("landscape") ? QPageLayout::Landscape
                                                                             : QPageLayout::Portrait);
            any = true;
        } else if (key == QLatin1String("margins")) {
            const QStringList parts = value.split(QLatin1Char(','));
            if (parts.size() != 4) continue;
            bool ok[4];
            const QMarginsF m(parts[0].toDouble(&ok[0]), parts[1].toDouble(&ok[1]), parts[2].toDouble(&ok[2]),
                              parts[3].toDouble(&ok[3]));
            if (ok[0] && ok[1] && ok[2] && ok[3]) {
                printer.setPageMargins(m, QPageLayout::Millimeter);
                any = true;
            }
        }
    }
    return any;
}

const char* const kNoPrinterText =
    "No printer is set up on this computer, so there is no page to set up.\n\nPrinting to a PDF file still works: "
    "choose it in the print dialog.";

void ask(QPrinter& printer) {
    if (!Desktop::printerAvailable()) {
        Messages::show(kNoPrinterText);
        return;
    }
    const int result = Messages::modal("PageSetup", [&printer] {
        QPageSetupDialog dialog(&printer);
        return dialog.exec();
    });
    if (result == QDialog::Accepted) GlobalVariables::PrinterSettings = toText(printer);
}

void askOnce(QPrinter& printer) {
    std::string& kept = GlobalVariables::PrinterSettings;
    if (!kept.empty()) {
        PageSetup::apply(printer, kept);
        return;
    }
    if (!Desktop::printerAvailable()) {
        Messages::show(kNoPrinterText);
        kept = toText(printer);
        return;
    }
    ask(printer);
}

}  // namespace PageSetup
