// The RAL DESIGN window's frame and lifecycle: one instance per run, the Open
// handling (flags, placement, the display profile and its transforms), the
// display check after a move, the launcher's instrument port and the
// next-input flag.
#include "tools/ral/ral_window.h"

#include <QMoveEvent>
#include <QWindow>

#include "app/exception_text.h"
#include "app/shared_services.h"
#include "app/widgets/layout_fonts.h"
#include "state/GlobalVariables.h"

namespace {

QPointer<RAL>& slot() {
    static QPointer<RAL> s;
    return s;
}

}  // namespace

RAL& RAL::instance() { return ToolWindow::access(slot()); }
bool RAL::exists() { return ToolWindow::existing(slot()) != nullptr; }
RAL* RAL::existing() { return ToolWindow::existing(slot()); }

RAL::RAL() : ToolWindow(ToolTable::RAL, kTitle, Design{QSize(580, 350), false, true}) {
    content()->setFont(LayoutFonts::smallSystem());
    createControls();
    LayoutFonts::applyCompactStyle(*content());
}

RAL::~RAL() = default;

void RAL::Event_Open() {
    updateFlags();
    ToolWindow::Event_Open();  // cascaded unless the start layout reopens it
    display_.refresh(*this);
    setPatchHelpTag();
    ICCdisplayTransform_create();
    if (QWindow* handle = windowHandle())
        connect(handle, &QWindow::screenChanged, this,
                [this] { Errors::guarded(Errors::kHandlerHeadline, [this] { DisplayProfileChanged(); }); });
}

void RAL::moveEvent(QMoveEvent* event) {
    ToolWindow::moveEvent(event);
    if (isVisible()) Errors::guarded(Errors::kHandlerHeadline, [this] { DisplayProfileChanged(); });
}

bool RAL::conditionMeasured(int c) const {
    static const char* const names[] = {"M0", "M1", "M2"};
    return c >= 0 && c < 3 && RAL_MeasCond.find(names[c]) != std::string::npos;
}

void RAL::updateFlags() {
    const std::string& name = GlobalVariables::InstrumentNameInternal;
    const bool usable = !(name.empty() || name == "i1Display Pro" || name == "Spyder5" || name == "SpyderX");
    if (!usable) next_flag->hide();
    Calibrate->setEnabled(usable);
    RALget->setEnabled(usable);
}

void RAL::manageNextFlags(const std::string& state) {
    if (state == "On") {
        next_flag->show();
    } else if (state == "Off") {
        next_flag->hide();
        repaint();
    }
}

void RAL::OK_Action() { close(); }

void RAL::Help_Action() { GlobalVariables::OpenHelpManual(); }
