#include "tools/cri/cri_window.h"

#include "app/exception_text.h"
#include "app/top_window.h"

namespace {

QPointer<CRI>& slot() {
    static QPointer<CRI> s;
    return s;
}

}  // namespace

CRI& CRI::instance() { return ToolWindow::access(slot()); }
bool CRI::exists() { return ToolWindow::existing(slot()) != nullptr; }
CRI* CRI::existing() { return ToolWindow::existing(slot()); }

CRI::CRI() : ToolWindow(ToolTable::CRI, QStringLiteral("CRI"), Design{QSize(972, 714), false, true}) {
    CRI_TuneButton = new QPushButton(QStringLiteral("Tune"), content());
    CRI_TuneButton->setObjectName(QStringLiteral("CRI_TuneButton"));
    CRI_TuneButton->setGeometry(7, 63, 105, 20);
    CRI_TuneButton->hide();
    connect(CRI_TuneButton, &QPushButton::clicked, this,
            [this] { Errors::guarded(Errors::kHandlerHeadline, [this] { CRI_TuneButton_Action(); }); });
}

void CRI::CRI_TuneButton_Action() {
    // Stopping a running tune: the button poll runs again and the button reads "Tune".
    if (CRI_TuneButton->text() != QLatin1String("Tune")) {
        CRI_TuneButton->setText(QStringLiteral("Tune"));
        TopWindow::instance().setTimerToolsMode(2);
    }
}
