// The RereRadod window's frame and lifecycle: one instance per run, the Open
// handling (the reference takes the first instrument reading, placement, the
// display profile and its transforms), the Option-key timer started while
// the pointer is inside, the display check after a move, and the launcher's
// instrument port.
#include "tools/rereradod/fc_window.h"

#include <QGuiApplication>
#include <QMoveEvent>
#include <QWindow>

#include "app/exception_text.h"
#include "app/shared_services.h"
#include "app/widgets/layout_fonts.h"
#include "app/widgets/option_key_clear.h"
#include "state/GlobalVariables.h"

namespace {

QPointer<FC>& slot() {
    static QPointer<FC> s;
    return s;
}

}  // namespace

FC& FC::instance() { return ToolWindow::access(slot()); }
bool FC::exists() { return ToolWindow::existing(slot()) != nullptr; }
FC* FC::existing() { return ToolWindow::existing(slot()); }

FC::FC() : ToolWindow(ToolTable::FC, kTitle, Design{QSize(580, 540), false, true}) {
    optionKeyDown = OptionKeyClear::optionKeyDown;
    content()->setFont(LayoutFonts::smallSystem());
    createControls();
    LayoutFonts::applyCompactStyle(*content());
    FC_DeltaSel_Open();
    FC_Observer_Open();
    keepHistory();
}

FC::~FC() = default;

void FC::Event_Open() {
    lastFC_side_ = 1;
    updateFlags(1, true);
    ToolWindow::Event_Open();  // cascaded unless the start layout reopens it
    display_.refresh(*this);
    setPatchHelpTag();
    ICCdisplayTransform_create();
    if (QWindow* handle = windowHandle())
        connect(handle, &QWindow::screenChanged, this,
                [this] { Errors::guarded(Errors::kHandlerHeadline, [this] { DisplayProfileChanged(); }); });
}

void FC::enterEvent(QEnterEvent* event) {
    ToolWindow::enterEvent(event);
    FC_Timer->start();
    StopFC_Timer = false;
}

void FC::leaveEvent(QEvent* event) {
    ToolWindow::leaveEvent(event);
    StopFC_Timer = true;
}

void FC::moveEvent(QMoveEvent* event) {
    ToolWindow::moveEvent(event);
    if (isVisible()) Errors::guarded(Errors::kHandlerHeadline, [this] { DisplayProfileChanged(); });
}

void FC::OK_Action() { close(); }

void FC::Help_Action() { GlobalVariables::OpenHelpManual(); }

void FC::pushMeasureButton(Integer side) {
    if (QPushButton* b = FC_getData.at(static_cast<int>(side))) b->click();
}

// The instrument's button measures the side whose flag is lit.
QAbstractButton* FC::measureButton() { return FC_getData.at(lastFC_side_ == 0 ? 1 : 0); }
