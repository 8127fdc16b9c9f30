// The Whiteness window's frame and lifecycle: one instance per run, the
// controls' open handling, the Open event (flags and title, the stored or
// built-in UV filter and its name), the formula saved on the quit road, the
// Option-key timer started while the pointer is inside, and the launcher's
// instrument port.
#include "tools/whiteness/whiteness_window.h"


#include "app/exception_text.h"
#include "app/shared_services.h"
#include "app/widgets/layout_fonts.h"
#include "app/widgets/window_history.h"
#include "app/widgets/option_key_clear.h"
#include "platform/message_service.h"
#include "state/GlobalVariables.h"

namespace {

QPointer<Whiteness>& slot() {
    static QPointer<Whiteness> s;
    return s;
}

}  // namespace

const std::array<double, 36> Whiteness::kDefaultFilter = {
    0.06366, 0.03034, 0.09989, 0.3556,  0.63725, 0.79382, 0.85065, 0.86828, 0.8752,  0.87926, 0.88261, 0.88491,
    0.88692, 0.88926, 0.89102, 0.89285, 0.8939,  0.89472, 0.89559, 0.89603, 0.89661, 0.89674, 0.89693, 0.89648,
    0.89591, 0.89521, 0.89492, 0.89463, 0.89443, 0.89381, 0.89324, 0.89361, 0.89491, 0.89579, 0.89662, 0.89733};

Whiteness& Whiteness::instance() { return ToolWindow::access(slot()); }
bool Whiteness::exists() { return ToolWindow::existing(slot()) != nullptr; }
Whiteness* Whiteness::existing() { return ToolWindow::existing(slot()); }

Whiteness::Whiteness()
    : ToolWindow(ToolTable::Whiteness, QStringLiteral("Whiteness"), Design{QSize(580, 540), false, true}) {
    optionKeyDown = OptionKeyClear::optionKeyDown;
    content()->setFont(LayoutFonts::smallSystem());
    createControls();
    LayoutFonts::applyCompactStyle(*content());

    // The controls' open handling: the final look of the fields and labels.
    for (const auto& [i, field] : WhData) field->setBackgroundColor(QColor(218, 218, 218));
    QFont small9 = WhText[11]->font();
    small9.setFamily(QStringLiteral("Tahoma"));
    small9.setPixelSize(9);  // the layout's points are pixels
    WhText[11]->setFont(small9);
    PaperWithFilterLabel->move(Wh_getData[2]->x(), Wh_getData[2]->y() + 1);
    WhBackField->setToolTip(QStringLiteral(
        "Current UV filter name that will be saved in the user preferences. Click in the window to edit the name."));
    WhiteFormSel_Open();
    WindowHistory::of(this).setWindowState([this] { return historyState(); },
                                           [this](const QVariant& state) { putHistoryState(state); });
}

Whiteness::~Whiteness() = default;

void Whiteness::Event_Open() {
    using namespace GlobalVariables;
    updateFlags(0, true);
    if (Wh_UVfilter.size() != 36) {
        Wh_UVfilter.assign(kDefaultFilter.begin(), kDefaultFilter.end());
        Wh_filterName = kDefaultFilterName.toStdString();
    }
    std::copy(Wh_UVfilter.begin(), Wh_UVfilter.end(), WhSpectrum[5].begin());
    Wh_CanvasGen(5);
    showFilterName(QString::fromStdString(Wh_filterName), QColor::fromRgb(kNameGreen));
    ToolWindow::Event_Open();  // cascaded unless the start layout reopens it
}

bool Whiteness::Event_CancelClose() {
    if (GlobalVariables::RealQuit) GlobalVariables::ST_GUI_Wh = std::to_string(std::max(0, WhiteFormSel->ListIndex()));
    return ToolWindow::Event_CancelClose();
}

void Whiteness::enterEvent(QEnterEvent* event) {
    ToolWindow::enterEvent(event);
    Wh_Timer->start();
    StopWhTimer = false;
}

void Whiteness::leaveEvent(QEvent* event) {
    ToolWindow::leaveEvent(event);
    StopWhTimer = true;
}

// The Option key turns the buttons of the measured paper inputs into "Clear".
void Whiteness::Wh_Timer_Action() {
    auto measured = [this](int i) { return inputPresent[i]; };
    OptionKeyClear::tick(*Wh_Timer, StopWhTimer, optionKeyDown,
                         {{Wh_getData[0], QStringLiteral("Paper on Bk"), measured(0)},
                          {Wh_getData[1], QStringLiteral("Paper on Wh"), measured(1)},
                          {Wh_getData[2], QStringLiteral("Paper w/filter"), measured(2)}});
}

void Whiteness::OK_Action() { close(); }

void Whiteness::Help_Action() { GlobalVariables::OpenHelpManual(); }

// With the M2 reading standing in for the filter, "Paper w/filter" is no
// button of its own: a press meant for it takes what the shown flag names,
// "Paper on Bk", so that no single reading is stored as the filtered row.
int Whiteness::routedInput(Integer index) const {
    if (index == 2 && WhFilterButton[1]->Value()) return 0;
    return static_cast<int>(index);
}

void Whiteness::pushMeasureButton(Integer index) {
    if (QPushButton* b = Wh_getData.at(routedInput(index))) b->click();
}

// The instrument's button measures the input after the one measured last.
QAbstractButton* Whiteness::measureButton() {
    return lastWh_button_ >= 0 && lastWh_button_ <= 2 ? Wh_getData.at(routedInput((lastWh_button_ + 1) % 3)) : nullptr;
}
