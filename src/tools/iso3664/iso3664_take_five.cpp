#include "tools/iso3664/iso3664_take_five.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPalette>
#include <cmath>

#include "app/desktop.h"
#include "app/screens.h"
#include "app/widgets/layout_fonts.h"
#include "platform/key_codes.h"
#include "state/GlobalVariables.h"
#include "tools/iso3664/iso3664_positions.h"
#include "tools/iso3664/iso3664_window.h"

namespace GV = GlobalVariables;
using ISO3664Model::Integer;

namespace {

QPointer<TakeFive>& slot() {
    static QPointer<TakeFive> s;
    return s;
}

}  // namespace

TakeFive& TakeFive::instance() {
    if (!slot() || slot()->closing_) {
        slot() = new TakeFive;
        slot()->Event_Open();
    }
    return *slot();
}

TakeFive* TakeFive::existing() { return slot() && !slot()->closing_ ? slot().data() : nullptr; }

TakeFive::TakeFive()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    // Modal for the application, but shown without waiting, so that the
    // ISO 3664 window's button poll goes on.
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QStringLiteral("ISO 12646"));
    resize(800, 560);
    setMinimumSize(640, 480);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);

    CalTarget = new Oval(this, Qt::white, Qt::black, 1);
    CalTarget->setGeometry(105, 72, 140, 140);
    instructionsText = new QLabel(this);
    instructionsText->setGeometry(185, 28, 450, 90);
    QFont bold = LayoutFonts::system();
    bold.setBold(true);
    instructionsText->setFont(bold);
    instructionsText->setAlignment(Qt::AlignCenter);
    instructionsText->setWordWrap(true);
    QPalette lp = instructionsText->palette();
    lp.setColor(QPalette::WindowText, Qt::white);
    instructionsText->setPalette(lp);
}

int TakeFive::targetSide(int width) { return width < 640 ? 70 : width / 8; }

QColor TakeFive::toneColour(Integer tone) {
    if (tone == 0) return QColor(255, 255, 255);
    return tone == 1 ? QColor(127, 127, 127) : QColor(63, 63, 63);
}

QString TakeFive::instructions(Integer tone) {
    const char* toneText = tone == 0 ? "(White; RGB=255)" : tone == 1 ? "(Grey; RGB=127)" : "(Dark-Grey; RGB=63)";
    return QStringLiteral("Press on the i1 key to take a measurement ") + QLatin1String(toneText) +
           QStringLiteral("\n\nUse the keyboard ARROW keys to change target position.\n\nType any other keyboard key to STOP !");
}

TakeFive::WindowMove TakeFive::moveClear(int leftD, int leftO, int availableHeightO, int x, int y, int w, int h) {
    WindowMove m{false, x, y};
    if (leftD < leftO) {
        if (x < leftO) m = {true, leftO + 10, y};
    } else if (leftD - w < x) {
        m = {true, leftD - w - 10, y};
    }
    if (!m.moved) return m;
    if (availableHeightO < h || y < 30) m.y = 30;
    else if (availableHeightO < y + h) m.y = availableHeightO - h - 10;
    return m;
}

void TakeFive::Event_Open() {
    ISO3664& iso = ISO3664::instance();
    iso.TimerTakeAll->start();
    const std::vector<Screens::Screen> screens = Screens::list();
    const Integer d = GV::WhitePointCalDisplay;
    if (screens.size() >= 2 && (d == 0 || d == 1)) {
        const Screens::Screen& sd = screens[static_cast<std::size_t>(d)];
        const Screens::Screen& so = screens[static_cast<std::size_t>(1 - d)];
        move(sd.left, y());
        const WindowMove m = moveClear(sd.left, so.left, so.availableHeight, iso.Left(), iso.Top(), iso.Width(), iso.Height());
        if (m.moved) {
            iso.setLeft(m.x);
            iso.setTop(m.y);
        }
    }
    showFullScreen();
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

void TakeFive::Event_Activate() {
    ISO3664* iso = ISO3664::existing();
    if (!iso || iso->store.ISO_TFposition > 0) return;
    const int W = width(), H = height();
    const int side = targetSide(W);
    const auto& radios = GV::PrefISO_GridSelect == 0 ? iso->MonitorBU_ToneSel : iso->ColorTone_ToneSel;
    const Integer tone = radios[0]->Value() ? 0 : radios[1]->Value() ? 1 : 2;
    CalTarget->setFill(toneColour(tone));
    instructionsText->move((W - instructionsText->width()) / 2, 28);
    instructionsText->setText(instructions(tone));
    CalTarget->setGeometry(static_cast<int>(std::trunc(W * 0.5 - side / 2)),
                           static_cast<int>(std::trunc(H * 0.5 - side / 2)), side, side);
}

bool TakeFive::Event_KeyDown(const QString& key) {
    ISO3664& iso = ISO3664::instance();
    if (iso.store.ISO_test == 3) {
        const Integer count = GV::PrefISO_GridSelect == 0 ? 9 : 25;
        if (const auto moved = ISO3664Model::movedPosition(iso.store.ISO_TFposition, count, key.toStdString())) {
            Desktop::beep();
            iso.store.ISO_TFposition = *moved >= 0 && *moved < count ? *moved : 0;
            iso.ISO_TakeAllUpdate(2);
            return true;
        }
    }
    // Any other key: the visible "Stop all" button asks whether to stop.
    for (QPushButton* b : iso.ISO_TakeALL) b->setEnabled(true);
    for (QPushButton* b : iso.ISO_TakeALL)
        if (b->isVisibleTo(&iso)) {
            b->click();
            break;
        }
    return false;
}

void TakeFive::closeForSequenceEnd() {
    closing_ = true;
    close();
}

void TakeFive::keyPressEvent(QKeyEvent* event) {
    if (Keys::isModifierAlone(*event)) {  // not a key: it asks nothing
        QWidget::keyPressEvent(event);
        return;
    }
    const QPointer<TakeFive> self(this);
    if (!Event_KeyDown(Keys::text(*event)) && self) QWidget::keyPressEvent(event);
}

void TakeFive::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Event_Activate();
}

void TakeFive::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Going full screen changes the size after the opening: place again.
    ISO3664* iso = ISO3664::existing();
    if (!iso) return;
    if (iso->store.ISO_TFposition > 0) iso->ISO_TakeAllUpdate(2);
    else Event_Activate();
}

void TakeFive::closeEvent(QCloseEvent* event) {
    // No close box: only the end of the sequence closes the window.
    if (!closing_) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}
