// The Metamerism Index window's frame and lifecycle: one instance per run,
// the controls' open handling (selections from ST_GUI_MI), the Open event
// (the reference takes the first instrument reading, placement, the display
// profile and its transforms, the CII note), the selections packed into
// ST_GUI_MI on the quit road, the Option-key timer started while the pointer
// is inside, the display check after a move, and the launcher's instrument
// port.
#include "tools/mi/mi_window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QWindow>

#include "app/exception_text.h"
#include "app/shared_services.h"
#include "app/widgets/layout_fonts.h"
#include "app/widgets/option_key_clear.h"
#include "state/GlobalVariables.h"

namespace {

QPointer<MI>& slot() {
    static QPointer<MI> s;
    return s;
}

}  // namespace

MI& MI::instance() { return ToolWindow::access(slot()); }
bool MI::exists() { return ToolWindow::existing(slot()) != nullptr; }
MI* MI::existing() { return ToolWindow::existing(slot()); }

MI::MI() : ToolWindow(ToolTable::MI, kTitle, Design{QSize(580, 540), false, true}) {
    optionKeyDown = OptionKeyClear::optionKeyDown;
    content()->setFont(LayoutFonts::smallSystem());
    createControls();
    LayoutFonts::applyCompactStyle(*content());
    // The controls' open handlers, before the window's own; the menus take
    // their rows and the saved selections before their events are wired, so
    // that opening recomputes nothing.
    for (int i = 0; i < 2; ++i) MI_illuminSel_Open(i);
    for (int i = 0; i < 2; ++i) MI_Observer_Open(i);
    MI_DeltaSel_Open();
    MI_illuminCII_Open();
    wireControls();
    showData();
    keepHistory();
}

MI::~MI() = default;

void MI::Event_Open() {
    lastMI_side_ = 1;
    updateFlags(1, true);
    ToolWindow::Event_Open();  // cascaded unless the start layout reopens it
    display_.refresh(*this);
    setPatchHelpTag();
    ICCdisplayTransform_create();
    MiModel::Data& d = data;
    if (GlobalVariables::PrefRGBvsRGB_CAT == "Bradford") {
        d.noteColour = MiModel::kRed;
        d.note = "Color Inconstancy Index. CIECAT02 recomm., Bradford selected!";
    } else {
        d.noteColour = MiModel::kBlack;
        d.note = "Color Inconstancy Index. Recommended ref. illum.: D65.";
    }
    showData();
    if (QWindow* handle = windowHandle())
        connect(handle, &QWindow::screenChanged, this,
                [this] { Errors::guarded(Errors::kHandlerHeadline, [this] { DisplayProfileChanged(); }); });
}

bool MI::Event_CancelClose() {
    if (GlobalVariables::RealQuit) GlobalVariables::ST_GUI_MI = packedSelections();
    return ToolWindow::Event_CancelClose();
}

std::string MI::packedSelections() const {
    MiModel::SavedSelections s;
    s.observer = MI_Observer[0]->Value() ? 0 : 1;
    s.formula = std::max(0, MI_DeltaSel->ListIndex());
    s.illuminant0 = std::max(0, MI_illuminSel[0]->ListIndex());
    s.illuminant1 = std::max(0, MI_illuminSel[1]->ListIndex());
    return MiModel::packSelections(s);
}

void MI::enterEvent(QEnterEvent* event) {
    ToolWindow::enterEvent(event);
    MI_Timer->start();
    StopMI_Timer = false;
}

void MI::leaveEvent(QEvent* event) {
    ToolWindow::leaveEvent(event);
    StopMI_Timer = true;
}

void MI::moveEvent(QMoveEvent* event) {
    ToolWindow::moveEvent(event);
    if (isVisible()) Errors::guarded(Errors::kHandlerHeadline, [this] { DisplayProfileChanged(); });
}

// The two "Load..." buttons are the window's cancel buttons: Escape clicks
// the first of them that takes clicks.
void MI::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        for (int side = 0; side < 2; ++side)
            if (MI_loadData[side]->isEnabled()) {
                MI_loadData[side]->click();
                return;
            }
        return;
    }
    ToolWindow::keyPressEvent(event);
}

void MI::MI_Timer_Action() {
    OptionKeyClear::tick(*MI_Timer, StopMI_Timer, optionKeyDown,
                         {{MI_getData[0], QStringLiteral("Get Ref."), data.hasData(0)},
                          {MI_getData[1], QStringLiteral("Get Sample"), data.hasData(1)}});
}

void MI::OK_Action() { close(); }

void MI::Help_Action() { GlobalVariables::OpenHelpManual(); }

void MI::pushMeasureButton(Integer side) {
    if (QPushButton* b = MI_getData.at(static_cast<int>(side))) b->click();
}

// The instrument's button measures the side whose flag is lit.
QAbstractButton* MI::measureButton() { return MI_getData.at(lastMI_side_ == 0 ? 1 : 0); }

void MI::setStatus(int side, unsigned colour) {
    data.status[side] = colour;
    MI_status[side]->setFill(QColor::fromRgb(colour));
    MI_status[side]->repaint();
}

void MI::setAmbientStatus(int slot, unsigned colour) {
    data.ambientStatus[slot] = colour;
    AMBIENTstatus[slot]->setFill(QColor::fromRgb(colour));
    AMBIENTstatus[slot]->repaint();
}

void MI::showData() {
    const MiModel::Data& d = data;
    auto colourSheet = [](unsigned colour) {
        return QStringLiteral("color: #%1;").arg(colour, 6, 16, QLatin1Char('0'));
    };
    for (int i = 0; i < 5; ++i) MI_data[i]->setText(QString::fromStdString(d.MI_data[i]));
    for (int i = 0; i < 3; ++i) MI_dataSMI[i]->setText(QString::fromStdString(d.MI_dataSMI[i]));
    MI_dataMI->setText(QString::fromStdString(d.MI_dataMI));
    for (int i = 0; i < 4; ++i) {
        MI_CIIText[i]->setText(QString::fromStdString(d.MI_CIIText[i]));
        MI_PatchText[i]->setText(QString::fromStdString(d.MI_PatchText[i]));
        MI_PatchText[i]->setStyleSheet(colourSheet(d.PatchTextColor[i]));
    }
    MI_GenText[13]->setStyleSheet(colourSheet(d.noteColour));
    MI_GenText[13]->setText(QString::fromStdString(d.note));
    for (int n = 0; n < 2; ++n) {
        MI_GenText[n]->setText(QString::fromStdString(d.ambientSummary[n]));
        MI_status[n]->setFill(QColor::fromRgb(d.status[n]));
        AMBIENTstatus[n]->setFill(QColor::fromRgb(d.ambientStatus[n]));
    }
    MI_Canvas->update();
}
