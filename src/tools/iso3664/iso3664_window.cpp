#include "tools/iso3664/iso3664_window.h"

#include "app/exception_text.h"
#include "app/top_window.h"

namespace {

QPointer<ISO3664>& slot() {
    static QPointer<ISO3664> s;
    return s;
}

}  // namespace

ISO3664& ISO3664::instance() { return ToolWindow::access(slot()); }
bool ISO3664::exists() { return ToolWindow::existing(slot()) != nullptr; }
ISO3664* ISO3664::existing() { return ToolWindow::existing(slot()); }

ISO3664::ISO3664() : ToolWindow(ToolTable::ISO3664, QStringLiteral("ISO 3664+"), Design{QSize(580, 540), false, true}) {
    ISO_TuneButton = new QPushButton(QStringLiteral("Tune"), content());
    ISO_TuneButton->setObjectName(QStringLiteral("ISO_TuneButton"));
    ISO_TuneButton->setGeometry(195, 462, 63, 20);
    ISO_TuneButton->hide();
    connect(ISO_TuneButton, &QPushButton::clicked, this,
            [this] { Errors::guarded(Errors::kHandlerHeadline, [this] { ISO_TuneButton_Action(); }); });
}

void ISO3664::ISO_TuneButton_Action() {
    // Stopping a running tune: the button poll runs again and the button reads "Tune".
    if (ISO_TuneButton->text() != QLatin1String("Tune")) {
        ISO_TuneButton->setText(QStringLiteral("Tune"));
        TopWindow::instance().setTimerToolsMode(2);
    }
}
