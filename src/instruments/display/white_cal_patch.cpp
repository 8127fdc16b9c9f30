#include "instruments/display/white_cal_patch.h"

#include <QCloseEvent>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPalette>
#include <QPointer>

#include "instruments/display/display_profile.h"
#include "instruments/display/white_point_measurement.h"
#include "instruments/feedback.h"
#include "instruments/instrument_settings.h"
#include "instruments/text.h"
#include "platform/key_codes.h"
#include "platform/message_service.h"
#include "platform/vendor/sdk.h"
#include "state/GlobalVariables.h"

namespace {

QPointer<WhiteCalPatch>& slot() {
    static QPointer<WhiteCalPatch> s;
    return s;
}

constexpr std::int32_t kButtonPressed = 1000;
constexpr std::int32_t kButtonNotPressed = 1001;
constexpr int kMessageWidth = 460;
constexpr int kMessageHeight = 160;

}  // namespace

WhiteCalPatch& WhiteCalPatch::instance() {
    if (!slot() || slot()->closed_) {
        slot() = new WhiteCalPatch;
        slot()->Event_Open();
    }
    return *slot();
}

bool WhiteCalPatch::exists() { return slot() && !slot()->closed_; }

void WhiteCalPatch::showModal() {
    QPointer<WhiteCalPatch> w = &instance();
    QEventLoop loop;
    connect(w, &WhiteCalPatch::closed, &loop, &QEventLoop::quit);
    if (w && w->isVisible()) loop.exec();
}

WhiteCalPatch::WhiteCalPatch()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    resize(800, 560);
    setMinimumSize(640, 480);
    setMaximumSize(32000, 32000);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    Message = new QLabel(this);
    Message->setObjectName(QStringLiteral("Message"));
    Message->setGeometry(170, 365, kMessageWidth, kMessageHeight);
    Message->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Message->setWordWrap(true);
    Message->setStyleSheet(QStringLiteral("color: #FFFFFF; background: transparent;"));
    Message->setTextInteractionFlags(Qt::NoTextInteraction);

    Rectangle1 = new QFrame(this);
    Rectangle1->setObjectName(QStringLiteral("Rectangle1"));
    Rectangle1->setGeometry(330, 180, 140, 140);
    Rectangle1->setStyleSheet(QStringLiteral("background: #FFFFFF; border: 1px solid #000000;"));

    TimerCalPatch = new QTimer(this);
    TimerCalPatch->setObjectName(QStringLiteral("TimerCalPatch"));
    TimerCalPatch->setInterval(100);
    connect(TimerCalPatch, &QTimer::timeout, this, &WhiteCalPatch::TimerCalPatch_Action);
}

WhiteCalPatch::Texts WhiteCalPatch::textsFor(const std::string& name) {
    using Instruments::sameText;
    using namespace GlobalVariables;
    const auto i1Pro = [](const char* title) {
        return Texts{title,
                     {"STEP-2: EMISSION CALIBRATION - WHITE POINT", "",
                      std::string("Center the ") + title + " on the white patch.", "",
                      "Type ANY keyboard key or press the i1Pro key when ready."}};
    };
    const std::vector<std::string> centre = {"", "Center the instrument on the white patch.", "",
                                             "Type ANY keyboard key when ready."};

    if (sameText(name, "i1Pro") || sameText(name, "i1ProNoAmb")) return i1Pro("i1Pro");
    if (sameText(name, "i1Pro2") || sameText(name, "i1Pro2NoAmb")) return i1Pro("i1Pro 2");
    for (const char* n : {"i1Pro3(SA)", "i1Pro3(SA)NoAmb", "i1Pro3(LA)", "i1Pro3(LA)NoAmb"})
        if (sameText(name, n)) return i1Pro("i1Pro 3");
    if (sameText(name, "i1Display Pro")) {
        Texts t{"i1Display Pro", {}};
        // Another display type leaves out both the heading and its line.
        const int type = InstrumentSettings::displayTypeRowOfStored(Prefi1D3_DisplayType);
        if (type >= 0)
            t.lines = {"i1Display Pro EMISSION CALIBRATION - WHITE POINT",
                       InstrumentSettings::displayTypes()[type].monitorLine};
        t.lines.insert(t.lines.end(), {"", "Make sure the AMBIENT DIFFUSER is OFF."});
        t.lines.insert(t.lines.end(), centre.begin(), centre.end());
        return t;
    }
    if (sameText(name, "Spyder5")) {
        Texts t{"Spyder5", {"Spyder5 EMISSION CALIBRATION - WHITE POINT",
                            InstrumentSettings::matrixLine(InstrumentSettings::Spyder::Spyder5, PrefSpyder5_CalSource)}};
        t.lines.insert(t.lines.end(), centre.begin(), centre.end());
        return t;
    }
    if (sameText(name, "SpyderX")) {
        Texts t{"SpyderX", {"SpyderX EMISSION CALIBRATION - WHITE POINT",
                            InstrumentSettings::matrixLine(InstrumentSettings::Spyder::SpyderX, PrefSpyderX_CalSource)}};
        t.lines.insert(t.lines.end(), centre.begin(), centre.end());
        return t;
    }
    return {};  // the window serves only the five instruments
}

WhiteCalPatch::Layout WhiteCalPatch::layoutFor(int width, int height, double rectScale) {
    Layout l;
    l.side = width >= 640 ? int(width * rectScale / 8) : int(70 * rectScale);
    l.patchTop = int((height - l.side) / 2.0);
    l.patchLeft = int((width - l.side) / 2.0);
    l.messageTop = int(l.side + 45 + (height - l.side) / 2.0);
    l.messageLeft = int((width - kMessageWidth) / 2.0);
    return l;
}

void WhiteCalPatch::Event_Open() {
    using namespace GlobalVariables;
    // 1. The button poll runs from now on.
    TimerCalPatch->start();

    // 2. Title, instructions and patch scale.
    const Texts t = textsFor(InstrumentNameInternal);
    setWindowTitle(QString::fromStdString(t.title));
    std::string text;
    for (std::size_t i = 0; i < t.lines.size(); ++i) text += (i ? Instruments::EOL : "") + t.lines[i];
    Message->setText(QString::fromStdString(text));
    RectScale = 1.0;

    // 3. With two screens or more, the chosen display's left edge; the top stays.
    const std::vector<DisplayProfile::Screen> screens = DisplayProfile::screens();
    if (screens.size() >= 2 && (WhitePointCalDisplay == 0 || WhitePointCalDisplay == 1))
        move(screens[std::size_t(WhitePointCalDisplay)].left, y());

    // 4. Full screen, one beep, and the keyboard.
    showFullScreen();
    Feedback::beep();
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

void WhiteCalPatch::Event_Activate() {
    const Layout l = layoutFor(width(), height(), RectScale);
    Rectangle1->setGeometry(l.patchLeft, l.patchTop, l.side, l.side);
    Message->move(l.messageLeft, l.messageTop);
}

bool WhiteCalPatch::Event_KeyDown(const QString&) {
    // The poll stops first, so that the instrument's button cannot start a
    // second reading while this one shows its messages.
    TimerCalPatch->stop();
    const QPointer<WhiteCalPatch> self(this);
    WhitePoint::measureWith(GlobalVariables::PrefInstrument);
    if (self) close();
    return false;
}

void WhiteCalPatch::Event_Close() { TimerCalPatch->stop(); }

void WhiteCalPatch::TimerCalPatch_Action() {
    using namespace GlobalVariables;
    using Instruments::sameText;
    const bool pro = sameText(PrefInstrument, "i1Pro / i1Pro 2 (XRGA)");
    const bool pro3 = sameText(PrefInstrument, "i1Pro 3");
    if (!pro && !pro3) return;  // the keyboard is the only trigger

    std::int32_t status = 0;
    try {
        status = pro ? Vendor::I1::GetButtonStatusD(Vendor::I1Family::Pro, std::uint64_t(i1Pro2_Handle))
                     : Vendor::I1::GetButtonStatusD(Vendor::I1Family::Pro3, std::uint64_t(i1Pro3_Handle));
    } catch (const Vendor::BindError&) {
        // A library that no longer answers: as an instrument that is not connected.
        TimerCalPatch->stop();
        WP_CalReturnCode2 = 1;
        close();
        return;
    }
    if (status == kButtonNotPressed) return;
    TimerCalPatch->stop();
    const QPointer<WhiteCalPatch> self(this);
    if (status == kButtonPressed) {
        if (pro) WhitePatchi1Pro2_input();
        else WhitePatchi1Pro3_input();
    } else {
        hide();
        Messages::show("A key-press on the instrument could not be processed (Error code: " + std::to_string(status) +
                       ").");
        WP_CalReturnCode2 = status;
    }
    if (self) close();
}

void WhiteCalPatch::keyPressEvent(QKeyEvent* event) {
    if (Keys::isModifierAlone(*event)) {
        event->ignore();  // a modifier alone is not a key
        return;
    }
    if (!Event_KeyDown(event->text())) event->ignore();
}

void WhiteCalPatch::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Event_Activate();
    QWidget::changeEvent(event);
}

void WhiteCalPatch::resizeEvent(QResizeEvent* event) {
    // The full-screen size can arrive after the activation.
    Event_Activate();
    QWidget::resizeEvent(event);
}

void WhiteCalPatch::closeEvent(QCloseEvent* event) {
    closed_ = true;
    Event_Close();
    QWidget::closeEvent(event);
    emit closed();
}
