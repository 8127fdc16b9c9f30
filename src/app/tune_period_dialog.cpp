#include "app/tune_period_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "app/desktop.h"
#include "app/tune_timer.h"
#include "app/widgets/layout_fonts.h"
#include "app/widgets/up_down_arrows.h"
#include "platform/number_format.h"

TunePeriodDialog::TunePeriodDialog(TuneTimer& timer, double& periodPreference, Setup setup, QWidget* parent)
    : QDialog(parent), timer_(timer), preference_(periodPreference), setup_(std::move(setup)) {
    setWindowTitle(setup_.title);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFixedSize(450, 135);
    StaticText1 = new QLabel(setup_.instruction, this);
    StaticText1->setObjectName("StaticText1");
    StaticText1->setGeometry(10, 14, 430, 42);
    StaticText1->setAlignment(Qt::AlignCenter);
    StaticText1->setFont(LayoutFonts::smallSystem());
    UpDownArrows1 = new UpDownArrows(this);
    UpDownArrows1->setObjectName("UpDownArrows1");
    UpDownArrows1->setGeometry(202, 61, 13, 23);
    UpDownArrows1->setFocusPolicy(Qt::NoFocus);
    Cancel = new QPushButton("Cancel", this);
    Cancel->setObjectName("Cancel");
    Cancel->setGeometry(290, 100, 80, 20);
    Cancel->setAutoDefault(false);
    Tune = new QPushButton("Tune", this);
    Tune->setObjectName("Tune");
    Tune->setGeometry(80, 100, 80, 20);
    Tune->setDefault(true);
    TunePeriodLabel = new QLabel(this);
    TunePeriodLabel->setObjectName("TunePeriodLabel");
    TunePeriodLabel->setGeometry(220, 62, 100, 20);
    TunePeriodLabel->setFont(LayoutFonts::smallSystem());
    for (QWidget* w : {static_cast<QWidget*>(Cancel), static_cast<QWidget*>(Tune)}) w->setFont(LayoutFonts::system());
    setTabOrder(Tune, Cancel);
    connect(UpDownArrows1, &UpDownArrows::Up, this, [this] { UpDownArrows1_Up(); });
    connect(UpDownArrows1, &UpDownArrows::Down, this, [this] { UpDownArrows1_Down(); });
    connect(Tune, &QPushButton::clicked, this, [this] { Tune_Action(); });
    connect(Cancel, &QPushButton::clicked, this, [this] { Cancel_Action(); });
    TunePeriodLabel_Open();
}

QString TunePeriodDialog::periodText(double seconds) {
    return QString::fromStdString(Text::formatMask(seconds, "#.0")) + (seconds > 1 ? " seconds" : " second");
}

// Opening: an unset preference takes the timer's period; a stored one sets
// the timer, held within the bounds (an edited file may hold any number).
void TunePeriodDialog::TunePeriodLabel_Open() {
    if (preference_ == 0 || !std::isfinite(preference_)) {
        preference_ = timer_.Period() / 1000.0;
    } else {
        const long ms = std::lround(1000 * preference_);
        timer_.setPeriod(static_cast<int>(std::clamp<long>(ms, setup_.minMs, setup_.maxMs)));
        if (ms < setup_.minMs || ms > setup_.maxMs) preference_ = timer_.Period() / 1000.0;
    }
    TunePeriodLabel->setText(periodText(preference_));
}

void TunePeriodDialog::step(int deltaMs) {
    int period = timer_.Period() + deltaMs;
    if (period > setup_.maxMs || period < setup_.minMs) {
        Desktop::beep();
        period = std::clamp(period, setup_.minMs, setup_.maxMs);
    }
    timer_.setPeriod(period);
    preference_ = period / 1000.0;
    TunePeriodLabel->setText(periodText(preference_));
}

void TunePeriodDialog::UpDownArrows1_Up() { step(setup_.stepMs); }
void TunePeriodDialog::UpDownArrows1_Down() { step(-setup_.stepMs); }

void TunePeriodDialog::Tune_Action() { accept(); }

void TunePeriodDialog::Cancel_Action() { reject(); }
