#include "dialogs/white_point_location.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "app/exception_text.h"
#include "app/widgets/layout_fonts.h"
#include "instruments/display/display_profile.h"
#include "instruments/display/white_point_measurement.h"
#include "instruments/instrument_settings.h"
#include "instruments/text.h"
#include "platform/message_service.h"
#include "platform/vendor/binder.h"
#include "platform/vendor/sdk.h"
#include "state/GlobalVariables.h"

namespace InstrumentDialogs {

namespace GV = GlobalVariables;
using Instruments::EOL;

namespace {

constexpr std::int32_t kKeyPressed = 1000;
constexpr std::int32_t kKeyNotPressed = 1001;

std::string joined(std::initializer_list<std::string> lines) {
    std::string out;
    bool first = true;
    for (const std::string& l : lines) {
        if (!first) out += EOL;
        out += l;
        first = false;
    }
    return out;
}

}  // namespace

QPointer<WhitePointLocation>& WhitePointLocation::current() {
    static QPointer<WhitePointLocation> d;
    return d;
}

WhitePointLocation* WhitePointLocation::existing() {
    return current() && !current()->finishing_ ? current().data() : nullptr;
}

WhitePointLocation& WhitePointLocation::instance() {
    if (!current() || current()->finishing_) {  // a closed dialog is deleted later: a new one
        current() = new WhitePointLocation();
        current()->Event_Open();
    }
    return *current();
}

void WhitePointLocation::showModal() {
    QPointer<WhitePointLocation> d = &instance();
    if (d) d->exec();
}

WhitePointLocation::WhitePointLocation() {
    setObjectName(QStringLiteral("WhitePointLocation"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("White Point calibration - Display selection"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(450, 150);
    setSizeGripEnabled(false);

    Message = new QLabel(this);
    Message->setObjectName(QStringLiteral("Message"));
    Message->setGeometry(10, 14, 430, 94);
    Message->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Message->setFont(LayoutFonts::smallSystem());
    Message->setTextInteractionFlags(Qt::NoTextInteraction);
    Message->setText(QString::fromStdString(joined({"Select the display on which the White Point calibration will be done.",
                                                    "", "The 'Other display' can be on a different computer, or can be",
                                                    "a 'Transparency' viewer."})));

    auto button = [this](const char* name, const char* text, int left, int top) {
        auto* b = new QPushButton(QString::fromLatin1(text), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(left, top, 110, 20);
        b->setFont(LayoutFonts::system());
        b->setAutoDefault(false);
        b->setDefault(false);
        return b;
    };
    LeftDisplayButton = button("LeftDisplayButton", "Left display", 20, 115);
    OtherDisplayButton = button("OtherDisplayButton", "Other display", 170, 115);
    RightDisplayButton = button("RightDisplayButton", "Right display", 320, 115);
    MeasureButton = button("MeasureButton", "Measure", 170, 90);
    MeasureButton->hide();
    setTabOrder(LeftDisplayButton, OtherDisplayButton);
    setTabOrder(OtherDisplayButton, RightDisplayButton);
    setTabOrder(RightDisplayButton, MeasureButton);

    TimerCalPatch = new QTimer(this);
    TimerCalPatch->setObjectName(QStringLiteral("TimerCalPatch"));
    TimerCalPatch->setInterval(100);

    connect(LeftDisplayButton, &QPushButton::clicked, this, Errors::guardedSlot([this] { LeftDisplayButton_Action(); }));
    connect(RightDisplayButton, &QPushButton::clicked, this,
            Errors::guardedSlot([this] { RightDisplayButton_Action(); }));
    connect(OtherDisplayButton, &QPushButton::clicked, this,
            Errors::guardedSlot([this] { OtherDisplayButton_Action(); }));
    connect(MeasureButton, &QPushButton::clicked, this, Errors::guardedSlot([this] { MeasureButton_Action(); }));
    connect(TimerCalPatch, &QTimer::timeout, this, Errors::guardedSlot([this] { TimerCalPatch_Action(); }));
}

void WhitePointLocation::Event_Open() {
    const auto screens = DisplayProfile::screens();
    if (screens.size() < 2) {
        LeftDisplayButton->setText(QStringLiteral("This display"));
        OtherDisplayButton->move(320, OtherDisplayButton->y());
        RightDisplayButton->hide();
        ScreenLeft = 0;
        return;
    }
    // Equal left edges count screen 1 as the left one; screens beyond the first two are never offered.
    const bool mainRight = screens[0].left >= screens[1].left;
    ScreenLeft = mainRight ? 1 : 0;
    ScreenRight = mainRight ? 0 : 1;
}

void WhitePointLocation::LeftDisplayButton_Action() {
    GV::WhitePointCalDisplay = ScreenLeft;
    GV::WhitePointCalPos = DisplayProfile::screens().size() < 2 ? "display" : "LEFT";
    finish();
}

void WhitePointLocation::RightDisplayButton_Action() {
    GV::WhitePointCalDisplay = ScreenRight;
    GV::WhitePointCalPos = "RIGHT";
    finish();
}

WhitePointLocation::Step WhitePointLocation::measuringStep(const std::string& name) {
    using Instruments::sameText;
    const std::string centre = "Center the instrument on the other display white patch.";
    const auto i1Pro = [](const std::string& title) {
        return Step{title, joined({"STEP-2: EMISSION CALIBRATION - WHITE POINT", "",
                                   "Center the " + title + " on the other display white patch.",
                                   "Click on 'Measure' or press the i1Pro key when ready."})};
    };
    if (sameText(name, "i1Display Pro")) {
        const int type = InstrumentSettings::displayTypeRowOfStored(GV::Prefi1D3_DisplayType);
        const std::string monitor = type >= 0 ? InstrumentSettings::displayTypes()[type].monitorLine : "";
        return {"i1Display Pro", joined({"i1Display Pro EMISSION CALIBRATION - WHITE POINT", monitor, "",
                                         "Make sure the AMBIENT DIFFUSER is OFF.", centre,
                                         "Click on 'Measure' when ready."})};
    }
    if (sameText(name, "i1Pro") || sameText(name, "i1ProNoAmb")) return i1Pro("i1Pro");
    if (sameText(name, "i1Pro2") || sameText(name, "i1Pro2NoAmb")) return i1Pro("i1Pro 2");
    for (const char* n : {"i1Pro3(SA)", "i1Pro3(SA)NoAmb", "i1Pro3(LA)", "i1Pro3(LA)NoAmb"})
        if (sameText(name, n)) return i1Pro("i1Pro 3");
    for (const auto model : {InstrumentSettings::Spyder::Spyder5, InstrumentSettings::Spyder::SpyderX}) {
        const bool x = model == InstrumentSettings::Spyder::SpyderX;
        const std::string title = x ? "SpyderX" : "Spyder5";
        if (!sameText(name, title)) continue;
        const std::string matrix =
            InstrumentSettings::matrixLine(model, x ? GV::PrefSpyderX_CalSource : GV::PrefSpyder5_CalSource);
        return {title, joined({title + " EMISSION CALIBRATION - WHITE POINT", matrix, "", centre,
                               "Click on 'Measure' when ready."})};
    }
    return {};
}

void WhitePointLocation::OtherDisplayButton_Action() {
    GV::WhitePointCalDisplay = 2;
    GV::WhitePointCalPos = "OTHER";
    LeftDisplayButton->hide();
    RightDisplayButton->hide();
    MeasureButton->move(OtherDisplayButton->pos());
    OtherDisplayButton->hide();
    MeasureButton->show();
    // The key poll belongs to the measuring step only.
    TimerCalPatch->start();
    const Step step = measuringStep(GV::InstrumentNameInternal);
    Message->setText(QString::fromStdString(step.text));
    setWindowTitle(QString::fromStdString("White Point calibration - " + step.title));
}

void WhitePointLocation::MeasureButton_Action() {
    // No key press can start a second reading while this one shows its messages.
    TimerCalPatch->stop();
    const QPointer<WhitePointLocation> self(this);
    WhitePoint::measureWith(GV::PrefInstrument);
    if (self) finish();
}

void WhitePointLocation::TimerCalPatch_Action() {
    if (!TimerCalPatch->isActive()) return;  // a tick queued before the poll stopped
    const bool pro = GV::PrefInstrument == "i1Pro / i1Pro 2 (XRGA)";
    const bool pro3 = GV::PrefInstrument == "i1Pro 3";
    if (!pro && !pro3) {
        TimerCalPatch->stop();
        return;
    }
    std::int32_t status = 0;
    try {
        status = pro ? Vendor::I1::GetButtonStatusD(Vendor::I1Family::Pro, std::uint64_t(GV::i1Pro2_Handle))
                     : Vendor::I1::GetButtonStatusD(Vendor::I1Family::Pro3, std::uint64_t(GV::i1Pro3_Handle));
    } catch (const Vendor::BindError& e) {
        // Told once: the poll ends here and the caller sees an instrument that does not answer.
        TimerCalPatch->stop();
        hide();
        Messages::show(e.brief());
        GV::WP_CalReturnCode2 = 1;
        finish();
        return;
    }
    if (status == kKeyNotPressed) return;
    TimerCalPatch->stop();
    const QPointer<WhitePointLocation> self(this);
    if (status == kKeyPressed) {
        if (pro) GV::WhitePatchi1Pro2_input();
        else GV::WhitePatchi1Pro3_input();
    } else {
        Messages::show("A key-press on the instrument could not be processed (Error code: " + std::to_string(status) +
                       ").");
        GV::WP_CalReturnCode2 = status;
    }
    if (self) finish();
}

void WhitePointLocation::finish() {
    finishing_ = true;
    TimerCalPatch->stop();
    close();
}

void WhitePointLocation::closeEvent(QCloseEvent* event) {
    // Only its own buttons and the key end the dialog.
    if (!finishing_) {
        event->ignore();
        return;
    }
    TimerCalPatch->stop();
    QDialog::closeEvent(event);
}

void WhitePointLocation::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return;  // no cancel button
    QDialog::keyPressEvent(event);
}

}  // namespace InstrumentDialogs
