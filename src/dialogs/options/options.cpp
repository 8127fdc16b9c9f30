#include "dialogs/options/options.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QWheelEvent>
#include <cmath>

#include "app/exception_text.h"
#include "app/widgets/button_step.h"
#include "app/widgets/window_history.h"
#include "dialogs/options/tool_refresh.h"
#include "instruments/instrument_settings.h"
#include "platform/message_service.h"
#include "state/GlobalVariables.h"
#include "state/prefs/preferences_file.h"

namespace GV = GlobalVariables;
using Errors::guardedSlot;

QPointer<Options>& Options::current() {
    static QPointer<Options> w;
    return w;
}

Options* Options::existing() { return current().data(); }

Options& Options::instance() {
    if (!current()) current() = new Options();
    return *current();
}

int Options::showModal() { return instance().exec(); }

Options::Options() : ReferenceDialog(QStringLiteral("Preferences"), QSize(395, 527), QPoint(218, 250)) {
    setObjectName(QStringLiteral("Options"));
    // The platform's own window background from the start.
    setAutoFillBackground(false);
    setPalette(QApplication::palette());
    createControls();
    wireHandlers();
    runOpenHandlers();
    Event_Open();
    // Every preference takes effect as it is changed, and again as an undo or redo puts it back.
    WindowHistory::of(this).setRaiseOnRestore(true);
}

// The controls' Open handlers in creation order, with the change handlers
// already wired: the guards of each handler keep a stored value from acting
// as a user's change, and the pop-up menus' opening selection stores the
// row's value, which normalises the stored text.
void Options::runOpenHandlers() {
    ProfileListHelpLabel_Open();
    ProfileListBox_Open();
    gammaOption_Open();
    clipZeroOption_Open();
    CAToptionButton_Open();
    DeltaE_refButton_Open();
    CIECAT02gamutButton_Open(0);
    InterpolationButton_Open(0);
    DisplayTypeSelect_Open();
    DisplayTypeSelecti1D3_Open();
    MeasSpeedSelect_Open();
    AdaptiveSelect_Open();
    AdaptiveSelect_i1Pro3_Open();
    dimOption_Open();
    hideCanvasOption_Open();
    printOption_Open();
    ListBorderOption_Open();
    LChBorderOption_Open();
}

void Options::wireHandlers() {
    connect(OK, &QPushButton::clicked, this, guardedSlot([this] { OK_Action(); }));
    for (const auto& [i, b] : DefaultOption)
        ButtonStep::onClick(b, [this, i = i] { DefaultOption_Action(i); });
    connect(OptionsTab, &OptionsTabPanel::Change, this, guardedSlot([this] { OptionsTab_Change(); }));
    for (const auto& [i, b] : FolderButton)
        connect(b, &QPushButton::clicked, this, guardedSlot([this, i = i] { FolderButton_Action(i); }));
    connect(&ProfileCheckTimer, &QTimer::timeout, this, guardedSlot([this] { ProfileCheckTimer_Action(); }));

    connect(gammaOption, &CheckBox::Action, this, guardedSlot([this] { gammaOption_Action(); }));
    connect(clipZeroOption, &CheckBox::Action, this, guardedSlot([this] { clipZeroOption_Action(); }));
    const auto radios = [this](ControlArray<RadioButton>& array, void (Options::*handler)(int)) {
        for (const auto& [i, b] : array)
            connect(b, &RadioButton::Action, this, guardedSlot([this, handler, i = i] { (this->*handler)(i); }));
    };
    radios(CAToptionButton, &Options::CAToptionButton_Action);
    radios(DeltaE_refButton, &Options::DeltaE_refButton_Action);
    radios(CIECAT02gamutButton, &Options::CIECAT02gamutButton_Action);
    radios(InterpolationButton, &Options::InterpolationButton_Action);

    connect(DisplayTypeSelect, &PopupMenu::Change, this, guardedSlot([this] { DisplayTypeSelect_Change(); }));
    connect(DisplayTypeSelecti1D3, &PopupMenu::Change, this, guardedSlot([this] { DisplayTypeSelecti1D3_Change(); }));
    connect(MeasSpeedSelect, &PopupMenu::Change, this, guardedSlot([this] { MeasSpeedSelect_Change(); }));
    connect(AdaptiveSelect, &PopupMenu::Change, this, guardedSlot([this] { AdaptiveSelect_Change(); }));
    connect(AdaptiveSelect_i1Pro3, &PopupMenu::Change, this, guardedSlot([this] { AdaptiveSelect_i1Pro3_Change(); }));

    connect(dimOption, &CheckBox::Action, this, guardedSlot([this] { dimOption_Action(); }));
    connect(hideCanvasOption, &CheckBox::Action, this, guardedSlot([this] { hideCanvasOption_Action(); }));
    connect(printOption, &CheckBox::Action, this, guardedSlot([this] { printOption_Action(); }));
    connect(ListBorderOption, &CheckBox::Action, this, guardedSlot([this] { ListBorderOption_Action(); }));
    connect(LChBorderOption, &CheckBox::Action, this, guardedSlot([this] { LChBorderOption_Action(); }));
    for (const auto& [i, s] : LChPadScroll) {
        connect(s, &ScrollBar::ValueChanged, this, guardedSlot([this, i = i] { LChPadScroll_ValueChanged(i); }));
        connect(s, &QAbstractSlider::sliderReleased, this, [this] { flushLimitMessages(); });
    }
}

void Options::Event_Open() {
    setWindowTitle(QStringLiteral("Velquor Preferences"));
    LChPadScroll[0]->setValue(int(10 * GV::DeltaPad));
    DeltaPadBox->setText(ReferenceTables::masked(GV::DeltaPad, "#.0"));
    LChPadScroll[1]->setValue(int(GV::DeltaExtent - 5));
    DeltaExtentBox->setText(ReferenceTables::masked(GV::DeltaExtent, "#"));
    ReferenceDialog::Event_Open();  // placed at (218, 250); the value boxes on grey 218
    ProfileCheckTimer.start();
}

void Options::OptionsTab_Change() {
    if (OptionsTab->Value() == 2) warnCrtFast();
}

void Options::warnCrtFast() {
    const std::string warning = InstrumentSettings::fastWarning(DisplayTypeSelecti1D3->Text().toStdString(),
                                                                MeasSpeedSelect->Text().toStdString());
    if (!warning.empty()) Messages::show(warning);
}

// Saves and closes. A failed save is told by the writer's own message; the
// settings stay in force for the run either way.
void Options::OK_Action() {
    Prefs::saveTXT(false);
    close();
}

void Options::DefaultOption_Action(int index) {
    const bool math = index == 0 || index == 2, instrument = index == 0 || index == 3, rgb = index == 0 || index == 4;
    if (math) {
        gammaOption->setValue(false);
        clipZeroOption->setValue(true);
        CAToptionButton[1]->setValue(true);
        DeltaE_refButton[0]->setValue(true);
        CIECAT02gamutButton[0]->setValue(true);
        InterpolationButton[0]->setValue(true);
    }
    if (instrument) {
        MeasSpeedSelect->setListIndex(0);
        AdaptiveSelect->setListIndex(1);
        AdaptiveSelect_i1Pro3->setListIndex(1);
    }
    if (rgb) {
        dimOption->setValue(false);
        hideCanvasOption->setValue(false);
        printOption->setValue(true);
        LChBorderOption->setValue(true);
        ListBorderOption->setValue(false);
        LChPadScroll[0]->setValue(2);
        DeltaPadBox->setText(ReferenceTables::masked(0.2, "#.0"));
        LChPadScroll[1]->setValue(17);
        DeltaExtentBox->setText(ReferenceTables::masked(22, "#"));
    }
}

void Options::UpdateOpenedTools(const std::string& tool) { OptionsLinks::UpdateOpenedTools(tool); }

bool Options::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel) {
        for (const auto& [i, s] : LChPadScroll) {
            if (s != watched) continue;
            auto* wheel = static_cast<QWheelEvent*>(event);
            const QPoint p = wheel->position().toPoint();
            // One notch (120 eighths of a degree) is 8 framework steps, positive towards the user.
            const auto steps = [](int angle) { return -int(std::lround(angle / 15.0)); };
            const int index = i;
            // The bar's handler of the person's notch is the person's step, as the bar's own wheel is.
            WindowHistory::of(s).step(s, [&] {
                Errors::guarded(Errors::kHandlerHeadline, [&] {
                    LChPadScroll_MouseWheel(index, p.x(), p.y(), steps(wheel->angleDelta().x()),
                                            steps(wheel->angleDelta().y()));
                });
            });
            return true;  // the bar itself does not scroll again
        }
    }
    return ReferenceDialog::eventFilter(watched, event);
}
