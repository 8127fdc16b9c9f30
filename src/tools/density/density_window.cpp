// The Density window's frame and lifecycle: one instance per run, its
// controls' open handlers restoring the packed control state, the open event
// placing the window and reading the display profile, the packed state and
// n factor written back on the quit road, the display check after a move or
// a change of screen, and the launcher's instrument port.
#include "tools/density/density_window.h"

#include <QMoveEvent>
#include <algorithm>
#include <QWindow>

#include "app/exception_text.h"
#include "app/shared_services.h"
#include "app/widgets/layout_fonts.h"
#include "app/widgets/window_history.h"
#include "state/GlobalVariables.h"

namespace {

QPointer<Density>& slot() {
    static QPointer<Density> s;
    return s;
}

}  // namespace

Density& Density::instance() { return ToolWindow::access(slot()); }
bool Density::exists() { return ToolWindow::existing(slot()) != nullptr; }
Density* Density::existing() { return ToolWindow::existing(slot()); }

Density::Density() : ToolWindow(ToolTable::Density, QStringLiteral("Density"), Design{QSize(580, 540), false, true}) {
    content()->setFont(LayoutFonts::smallSystem());
    createControls();
    LayoutFonts::applyCompactStyle(*content());
    runOpenHandlers();
    WindowHistory::of(this).setWindowState([this] { return historyState(); },
                                           [this](const QVariant& state) { putHistoryState(state); });
}

Density::~Density() = default;

void Density::Event_Open() {
    for (int i = 0; i < 4; ++i) densityStatus[i]->hide();
    i1_densityValid = false;
    ToolWindow::Event_Open();  // cascaded unless the start layout reopens it
    display_.refresh(*this);
    setPatchHelpTag();
    ICCdisplayTransform_create();
    PatchCanvas->repaint();
    winId();  // the native window now, so that its screen can be followed
    if (QWindow* handle = windowHandle())
        connect(handle, &QWindow::screenChanged, this,
                [this] { Errors::guarded(Errors::kHandlerHeadline, [this] { DisplayProfileChanged(); }); });
}

bool Density::Event_CancelClose() {
    if (GlobalVariables::RealQuit) {
        GlobalVariables::ST_GUI_D = packedState();
        GlobalVariables::ST_nFactor = D_nFactor;
    }
    return ToolWindow::Event_CancelClose();
}

std::string Density::packedState() const {
    DensitySettings::State s;
    // The popups always hold a selection once open; -1 would be no digit.
    s.test = std::max(0, D_TestSel->ListIndex());
    s.status = std::max(0, densitySelect->ListIndex());
    for (int t = 0; t < 5; ++t)
        for (int k = 0; k < 3; ++k) s.setting[t][k] = D_setting[t][k];
    return DensitySettings::pack(s);
}

void Density::moveEvent(QMoveEvent* event) {
    ToolWindow::moveEvent(event);
    if (isVisible()) Errors::guarded(Errors::kHandlerHeadline, [this] { DisplayProfileChanged(); });
}

void Density::OK_Action() { close(); }

void Density::Help_Action() { GlobalVariables::OpenHelpManual(); }

void Density::pushMeasureButton(Integer index) {
    if (QPushButton* b = densityGet.at(static_cast<int>(index))) b->click();
}

QAbstractButton* Density::measureButton() { return densityGet.at(static_cast<int>(nextSample_)); }
