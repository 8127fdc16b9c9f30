#include "dialogs/instrument_info.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "app/exception_text.h"
#include "app/widgets/layout_fonts.h"
#include "app/widgets/window_history.h"
#include "instruments/text.h"
#include "platform/vendor/binder.h"
#include "state/GlobalVariables.h"

namespace InstrumentDialogs {

namespace GV = GlobalVariables;

namespace {

constexpr int kRowTops[10] = {9, 37, 65, 93, 121, 149, 177, 205, 233, 261};
const char* const kInitialTexts[10] = {"Instrument name",    "CONNECTED ?",         "Instrument type:", "Display type:",
                                       "Measurement speed:", "Calibration matrix:", "?:",               "?:",
                                       "?:",                 "?:"};

}  // namespace

const char* const InstrumentInfo::kStoredOnly =
    "No instrument is open: the setting is stored and will be used at the next connection.";

InfoLabel::InfoLabel(int index, QWidget* parent) : QLabel(parent), index(index) {
    setObjectName(QStringLiteral("InfoLabel%1").arg(index));
}

QPointer<InstrumentInfo>& InstrumentInfo::current() {
    static QPointer<InstrumentInfo> w;
    return w;
}

InstrumentInfo* InstrumentInfo::existing() { return current() && !current()->okPressed_ ? current().data() : nullptr; }

InstrumentInfo& InstrumentInfo::instance() {
    if (!current() || current()->okPressed_) {  // a closed window is deleted later: a new one
        current() = new InstrumentInfo();
        current()->Event_Open();
    }
    return *current();
}

int InstrumentInfo::showModal() {
    QPointer<InstrumentInfo> w = &instance();
    // Centred over the window it comes from, kept on that window's screen.
    if (QWidget* parent = QApplication::activeWindow(); parent && parent != w) {
        const QRect g = parent->frameGeometry();
        QPoint at = g.center() - QPoint(w->width() / 2, w->height() / 2);
        if (const QScreen* screen = parent->screen()) {
            const QRect area = screen->availableGeometry();
            at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - w->width())));
            at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - w->height())));
        }
        w->move(at);
    }
    return w ? w->exec() : 0;
}

InstrumentInfo::InstrumentInfo()
    : ReferenceDialog(QStringLiteral("Instrument info"), QSize(390, 428), QPoint(0, 0)) {
    Layout();
    CreateControls();
}

void InstrumentInfo::Layout() {
    setObjectName(QStringLiteral("InstrumentInfo"));
    // A title bar with a close box only; the standard background.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAutoFillBackground(false);
    setPalette(QApplication::palette());
}

void InstrumentInfo::CreateControls() {
    auto row = [this](int i) {
        auto* l = new InstrumentDialogs::InfoLabel(i, this);
        l->setText(QString::fromLatin1(kInitialTexts[i]));
        l->setFont(LayoutFonts::of(true, i <= 1));
        l->setTextInteractionFlags(Qt::NoTextInteraction);
        l->setFocusPolicy(Qt::NoFocus);
        rows_[i] = l;
        const bool caption = i >= 3 && i <= 5;
        l->setGeometry(5, kRowTops[i], caption ? 125 : 380, 20);
        l->setAlignment((caption ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignVCenter);
        setRowColour(i, i == 1 ? QColor(0x00, 0x80, 0x00) : QColor(Qt::black));
    };
    auto popup = [this](int top, const char* name) {
        auto* p = new PopupMenu(this);
        p->setObjectName(QString::fromLatin1(name));
        p->setGeometry(135, top, 235, 20);
        p->setFont(LayoutFonts::smallSystem());
        return p;
    };

    pushButton1_ = addOK(QRect(160, 392, 70, 22));
    pushButton1_->setObjectName(QStringLiteral("PushButton1"));
    disconnect(pushButton1_, &QPushButton::clicked, nullptr, nullptr);
    connect(pushButton1_, &QPushButton::clicked, this, Errors::guardedSlot([this] { PushButton1_Action(); }));
    for (int i = 0; i <= 7; ++i) row(i);

    infoMessage_ = new QPlainTextEdit(this);
    infoMessage_->setObjectName(QStringLiteral("InfoMessage"));
    infoMessage_->setGeometry(20, 309, 350, 70);
    infoMessage_->setReadOnly(true);
    infoMessage_->setFont(LayoutFonts::smallSystem());
    infoMessage_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    infoMessage_->setFrameShape(QFrame::Box);
    QPalette white = infoMessage_->palette();
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Text, Qt::black);
    infoMessage_->setPalette(white);

    staticText1_ = addLabel(this, QRect(20, 289, 100, 20), QStringLiteral("Message:"), Qt::AlignLeft);
    staticText1_->setObjectName(QStringLiteral("StaticText1"));
    row(8);
    calSelect_ = popup(149, "CalSelect");
    displayTypeSelect_ = popup(93, "DisplayTypeSelect");
    i1D3Timer_ = new QTimer(this);
    i1D3Timer_->setObjectName(QStringLiteral("i1D3Timer"));
    i1D3Timer_->setInterval(150);
    row(9);
    measSpeedSelect_ = popup(121, "MeasSpeedSelect");

    choices_ = {Choice{calSelect_, &InstrumentInfo::CalSelect_Change},
                Choice{displayTypeSelect_, &InstrumentInfo::DisplayTypeSelect_Change},
                Choice{measSpeedSelect_, &InstrumentInfo::MeasSpeedSelect_Change}};
    for (Choice& c : choices_)
        connect(c.menu, &PopupMenu::Change, this, Errors::guardedSlot([this, &c] {
            c.sent = c.menu->ListIndex();
            (this->*c.change)();
        }));
    WindowHistory::of(this).setWindowState([] { return QVariant(); }, [this](const QVariant&) {
        for (Choice& c : choices_)
            if (c.menu->ListIndex() != c.sent) {
                c.sent = c.menu->ListIndex();
                Errors::guarded(Errors::kHandlerHeadline, [&] { (this->*c.change)(); });
            }
    });
    connect(i1D3Timer_, &QTimer::timeout, this, Errors::guardedSlot([this] { i1D3Timer_Action(); }));

    setTabOrder(pushButton1_, infoMessage_);
    setTabOrder(infoMessage_, calSelect_);
    setTabOrder(calSelect_, displayTypeSelect_);
    setTabOrder(displayTypeSelect_, measSpeedSelect_);
}

void InstrumentInfo::PushButton1_Action() {
    okPressed_ = true;
    i1D3Timer_->stop();
    close();
}

// The close box, Alt+F4 and Escape close the window as "OK" does.
void InstrumentInfo::closeEvent(QCloseEvent* event) {
    okPressed_ = true;
    i1D3Timer_->stop();
    ReferenceDialog::closeEvent(event);
}

void InstrumentInfo::reject() {
    okPressed_ = true;
    i1D3Timer_->stop();
    ReferenceDialog::reject();
}

void InstrumentInfo::Event_Open() {
    using Instruments::sameText;
    const std::string& pref = GV::PrefInstrument;
    const GV::Integer mode = GV::i1_measureMode;
    if (pref == "i1Display Pro") return i1D3_ShowData();
    if (pref == "i1Pro / i1Pro 2 (XRGA)") {
        if (mode == 0 || mode == 1 || mode == 3) return i1Pro2DC_ShowData();
        if (mode == 2) return i1Pro2PR_ShowData();
        return;
    }
    if (pref == "i1Pro 3") {
        // An ambient scan left from an i1Pro 2 shows the emission and ambient panel too.
        if (mode == 0 || mode == 1 || mode == 3) return i1Pro3DC_ShowData();
        if (mode == 2) return i1Pro3PR_ShowData();
        return;
    }
    if (pref == "Spyder5") return Spyder5_ShowData();
    if (pref == "SpyderX") return SpyderX_ShowData();
}

// ---- Shared pieces of the panel fills ----

void InstrumentInfo::setPopupShown(PopupMenu* popup, int row, bool shown) {
    popup->setVisible(shown);
    rows_[row]->setGeometry(5, kRowTops[row], shown ? 125 : 380, 20);
    rows_[row]->setAlignment((shown ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignVCenter);
}

void InstrumentInfo::setRowColour(int index, QColor colour) {
    QPalette p = rows_[index]->palette();
    p.setColor(QPalette::WindowText, colour);
    rows_[index]->setPalette(p);
}

QColor InstrumentInfo::rowColour(int index) const { return rows_.at(index)->palette().color(QPalette::WindowText); }

void InstrumentInfo::writeRows(const std::array<std::string, 10>& texts) {
    // A doubled ampersand of a row text shows as one.
    for (int i = 0; i < 10; ++i) rows_[i]->setText(QString::fromStdString(texts[i]).replace(QStringLiteral("&&"), QStringLiteral("&")));
}

void InstrumentInfo::setMessage(const std::string& text) { infoMessage_->setPlainText(QString::fromStdString(text)); }

std::string InstrumentInfo::messageText() const { return infoMessage_->toPlainText().toStdString(); }

void InstrumentInfo::noteBindFailure(const Vendor::BindError& e) {
    if (filling_) {  // the fill puts them after its own texts, each once
        if (bindFailures_.find(e.brief()) == std::string::npos) bindFailures_ += e.brief() + Instruments::EOL;
        return;
    }
    std::string text = messageText();
    if (text.find(e.brief()) != std::string::npos) return;
    if (!text.empty() && text.back() != '\n') text += Instruments::EOL;
    setMessage(text + e.brief());
}

std::string InstrumentInfo::takeBindFailures() {
    std::string out;
    out.swap(bindFailures_);
    return out;
}

}  // namespace InstrumentDialogs
