// The Munsell window's frame and lifecycle: one instance per run, the Open
// handlers of the controls, the window's Open handling (flags, display
// profile and transforms, renotation table, first conversions, placement),
// the display check after a move, the instrument port and its flags, the
// buttons of the measurement zone, and the links installed at start.
#include "tools/munsell/munsell_window.h"

#include <QGuiApplication>
#include <QMoveEvent>
#include <QWindow>
#include <memory>

#include "app/exception_text.h"
#include "app/shared_services.h"
#include "app/widgets/layout_fonts.h"
#include "instruments/drivers.h"
#include "platform/message_service.h"
#include "refdata/reference_loaders.h"
#include "state/GlobalVariables.h"
#include "tools/customspace/tool_links.h"
#include "tools/rgb/please_wait.h"

namespace {

QPointer<Munsell>& slot() {
    static QPointer<Munsell> s;
    return s;
}

}  // namespace

Munsell& Munsell::instance() { return ToolWindow::access(slot()); }
bool Munsell::exists() { return ToolWindow::existing(slot()) != nullptr; }
Munsell* Munsell::existing() { return ToolWindow::existing(slot()); }

void Munsell::install() {
    CustomSpace::setMunsellRefresh([](Munsell& window) { window.CustomRefresh(); });
    // The start-up's busy window while the renotation rows load.
    static std::unique_ptr<PleaseWait> wait;
    Loaders::setBusyNotice({[](const std::string& item) {
                                if (!wait) wait = std::make_unique<PleaseWait>();
                                wait->showItem(item);
                            },
                            [] {
                                if (wait) wait->hide();
                                wait.reset();
                            }});
}

Munsell::Munsell() : ToolWindow(ToolTable::Munsell, QStringLiteral("Munsell"), Design{QSize(580, 560), false, true}) {
    content()->setFont(LayoutFonts::smallSystem());
    createControls();
    LayoutFonts::applyCompactStyle(*content());
    runOpenHandlers();
    keepHistory();
}

Munsell::~Munsell() {
    if (cursorPushed_) QGuiApplication::restoreOverrideCursor();
}

// Each control's Open handler, in the order of the controls table.
void Munsell::runOpenHandlers() {
    PatchCanvas->DoubleBuffer = false;
    RGBspaceList_Open();
    for (int i = 0; i < 3; ++i) RGBbox_Open(i);
    for (int i = 0; i < 3; ++i) resultField_Open(*HVC1out[i]);
    for (int i = 0; i < 3; ++i) LabBox_Open(i);
    illuminSel_Open();
    for (int i = 0; i < 3; ++i) resultField_Open(*HVC2out[i]);
    for (int i = 0; i < 3; ++i) HVCbox_Open(i);
    HueMenu_Open();
    for (int i = 0; i < 3; ++i) resultField_Open(*RGBout[i]);
    for (int i = 0; i < 3; ++i) resultField_Open(*LabOut[i]);
    for (int i = 0; i < 3; ++i) MunsellData_Open(i);
    for (int i : DeltaText.indexes()) DeltaText_Open(i);
    for (int i = 0; i < 2; ++i) UnitsButton_Open(i);
    for (int i : NaC_label.indexes()) NaC_label_Open(i);
}

void Munsell::Event_Open() {
    updateFlags();
    display_.refresh(*this);
    setPatchHelpTag();
    ICCdisplayTransform_create();
    Munsell_ReorderHVC();
    if (!table.usable())
        Messages::show("The Munsell renotation data cannot be used: " + table.problem +
                       ". Munsell notations are shown as \"N.A.\" until the colour-deck database is repaired.");
    Munsell_HVC2Lab();
    RGBprime2HVC();
    Lab2HVC();
    Delta_Munsell();
    ToolWindow::Event_Open();  // cascaded unless the start layout reopens it
    if (QWindow* handle = windowHandle())
        connect(handle, &QWindow::screenChanged, this,
                [this] { Errors::guarded(Errors::kHandlerHeadline, [this] { DisplayProfileChanged(); }); });
}

void Munsell::moveEvent(QMoveEvent* event) {
    ToolWindow::moveEvent(event);
    if (isVisible()) Errors::guarded(Errors::kHandlerHeadline, [this] { DisplayProfileChanged(); });
}

// ---- Instrument port ----

void Munsell::updateFlags() {
    const std::string& name = GlobalVariables::InstrumentNameInternal;
    const bool usable = !(name.empty() || name == "i1Display Pro" || name == "Spyder5" || name == "SpyderX");
    if (!usable) next_flag->hide();
    Calibrate->setEnabled(usable);
    MunsellGet->setEnabled(usable);
}

void Munsell::manageNextFlags(const std::string& state) {
    if (state == "On") {
        next_flag->show();
    } else if (state == "Off") {
        next_flag->hide();
        repaint();
    }
}

void Munsell::pushMeasureButton(Integer) { MunsellGet->click(); }

void Munsell::next_flag_MouseEnter() {
    if (!cursorPushed_) QGuiApplication::setOverrideCursor(Qt::PointingHandCursor);
    cursorPushed_ = true;
}

void Munsell::next_flag_MouseExit() {
    if (cursorPushed_) QGuiApplication::restoreOverrideCursor();
    cursorPushed_ = false;
}

// ---- Buttons ----

void Munsell::OK_Action() { close(); }

void Munsell::Help_Action() { GlobalVariables::OpenHelpManual(); }
