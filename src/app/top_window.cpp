#include "app/top_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMenuBar>
#include <QThread>
#include <QWindowStateChangeEvent>

#include "app/app.h"
#include "app/desktop.h"
#include "app/exception_text.h"
#include "app/menu_bar.h"
#include "app/tool_table.h"
#include "app/tool_window.h"
#include "app/window_registry.h"
#include "platform/message_service.h"
#include "state/GlobalVariables.h"
#include "state/prefs/preferences_file.h"

namespace {

QPointer<TopWindow>& slot() {
    static QPointer<TopWindow> s;
    return s;
}

constexpr int kWidth = 936;
constexpr int kContentHeight = 64;
constexpr int kGroupLeft = 10;  // the group box's place: its children are placed
constexpr int kGroupTop = 8;    // in window coordinates minus this offset

QFont smallSystemFont() {
    QFont f;
    f.setPixelSize(11);
    return f;
}

struct ModeRow {
    const char* text;
    int labelLeft, labelTop, labelWidth, lightLeft, lightTop;
};
const ModeRow kModes[9] = {
    {"Emission", 400, 22, 50, 388, 27},        {"Ambient", 400, 39, 50, 388, 44},
    {"Reflectance", 485, 22, 68, 473, 27},     {"Flash", 485, 39, 68, 473, 44},
    {"M0/Ill-A", 578, 22, 50, 566, 27},        {"M1/D50", 649, 22, 50, 637, 27},
    {"M2/UV-cut", 717, 22, 60, 705, 27},       {"Spectral tools", 578, 39, 78, 566, 44},
    {"M3/Pol.", 799, 22, 50, 787, 27},
};

const char* const kInstruments[5] = {"i1Display Pro", "i1Pro / i1Pro 2 (XRGA)", "i1Pro 3", "Spyder5", "SpyderX"};

}  // namespace

TopWindow& TopWindow::instance() {
    if (!slot() || slot()->closed_) {
        auto* w = new TopWindow;
        slot() = w;
        w->open();
    }
    return *slot();
}

bool TopWindow::exists() { return slot() && !slot()->closed_; }

TopWindow::TopWindow() : QMainWindow(nullptr) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("TopWindow"));
    setWindowTitle(QStringLiteral("Orvanel Velquor"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setMenuBar(MenuBar1::instance().createBar(this));

    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    content->setFixedSize(kWidth, kContentHeight);
    setCentralWidget(content);
    const QFont small = smallSystemFont();

    Separator1 = new QFrame(content);
    Separator1->setObjectName(QStringLiteral("Separator1"));
    Separator1->setFrameShape(QFrame::HLine);
    Separator1->setFrameShadow(QFrame::Sunken);
    Separator1->setGeometry(0, 0, kWidth, 4);

    ToolbarMain = new Toolbar1(this);
    addToolBar(Qt::TopToolBarArea, ToolbarMain);
    connect(ToolbarMain, &Toolbar1::Action, this, [this](ToolbarItem* item) {
        Errors::guarded(Errors::kHandlerHeadline, [&] { ToolbarMain_Action(item); });
    });
    connect(ToolbarMain, &Toolbar1::DropDownMenuAction, this, [this](ToolbarItem* item, QAction* entry) {
        const QString text = entry ? entry->text().remove(QLatin1Char('&')) : QString();
        Errors::guarded(Errors::kHandlerHeadline, [&] { ToolbarMain_DropDownMenuAction(item, text); });
    });

    TimerTools = new QTimer(this);
    TimerTools->setObjectName(QStringLiteral("TimerTools"));
    TimerTools->setInterval(300);
    connect(TimerTools, &QTimer::timeout, this,
            [this] { Errors::guarded(Errors::kHandlerHeadline, [this] { TimerTools_Action(); }); });

    InstrumentGroupBox = new QGroupBox(QStringLiteral("Instrument"), content);
    InstrumentGroupBox->setObjectName(QStringLiteral("InstrumentGroupBox"));
    InstrumentGroupBox->setFont(small);
    InstrumentGroupBox->setGeometry(kGroupLeft, kGroupTop, 844, 51);
    auto inGroup = [](QWidget* w, int left, int top, int width, int height) {
        w->setGeometry(left - kGroupLeft, top - kGroupTop, width, height);
    };

    InfoButton = new QPushButton(QStringLiteral("Info"), InstrumentGroupBox);
    InfoButton->setObjectName(QStringLiteral("InfoButton"));
    InfoButton->setFont(small);
    InfoButton->setAutoDefault(false);
    inGroup(InfoButton, 236, 29, 59, 20);
    connect(InfoButton, &QPushButton::clicked, this,
            [this] { Errors::guarded(Errors::kHandlerHeadline, [this] { InfoButton_Action(); }); });

    InstrumentOKlight = new OvalLight(InstrumentGroupBox);
    InstrumentOKlight->setObjectName(QStringLiteral("InstrumentOKlight"));
    inGroup(InstrumentOKlight, 220, 34, 10, 10);

    InstrumentList = new QComboBox(InstrumentGroupBox);
    InstrumentList->setObjectName(QStringLiteral("InstrumentList"));
    InstrumentList->setFont(small);
    inGroup(InstrumentList, 20, 29, 193, 20);

    for (int i = 0; i < 9; ++i) {
        const ModeRow& m = kModes[i];
        auto* label = new QLabel(QString::fromUtf8(m.text), InstrumentGroupBox);
        label->setObjectName(QStringLiteral("MeasModeLabel%1").arg(i));
        label->setFont(small);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        inGroup(label, m.labelLeft, m.labelTop, m.labelWidth, 18);
        MeasModeLabel[i] = label;
        auto* light = new OvalLight(InstrumentGroupBox);
        light->setObjectName(QStringLiteral("MeasModeStatus%1").arg(i));
        inGroup(light, m.lightLeft, m.lightTop, 8, 8);
        MeasModeStatus[i] = light;
    }

    DisplayMessage = new QLabel(QStringLiteral("Trying to\rconnect...").replace(QLatin1Char('\r'), QLatin1Char('\n')),
                                InstrumentGroupBox);
    DisplayMessage->setObjectName(QStringLiteral("DisplayMessage"));
    QFont bold = small;
    bold.setBold(true);
    DisplayMessage->setFont(bold);
    DisplayMessage->setStyleSheet(QStringLiteral("color: #FF0000;"));
    DisplayMessage->setAlignment(Qt::AlignCenter);
    DisplayMessage->setWordWrap(true);
    inGroup(DisplayMessage, 299, 24, 80, 30);
    DisplayMessage->hide();

    WP_LumCCT = new QLabel(QStringLiteral("WP (OTHER)\n125 cd/m2\n6504 K"), content);
    WP_LumCCT->setObjectName(QStringLiteral("WP_LumCCT"));
    WP_LumCCT->setFont(small);
    WP_LumCCT->setStyleSheet(QStringLiteral("color: #00BF00;"));
    WP_LumCCT->setAlignment(Qt::AlignCenter);
    WP_LumCCT->setGeometry(857, 12, 76, 48);

    const int height = menuBar()->sizeHint().height() + ToolbarMain->sizeHint().height() + kContentHeight;
    setFixedSize(kWidth, height);
    WindowRegistry::instance().add(this);
}

void TopWindow::open() {
    ToolbarMain_Open();
    InstrumentList_Open();
    WP_LumCCT_Open();
    Event_Open();
}

void TopWindow::setLeft(int left) {
    QRect g = geometry();
    g.moveLeft(left);
    setGeometry(g);
}

void TopWindow::setTop(int top) {
    QRect g = geometry();
    g.moveTop(top);
    setGeometry(g);
}

void TopWindow::Show() {
    if (isMinimized()) showNormal();
    else show();
    raise();
    activateWindow();
    WindowRegistry::instance().bringToFront(this);
}

void TopWindow::setTimerToolsMode(int mode) {
    timerMode_ = mode;
    if (mode == 0) {
        TimerTools->stop();
        return;
    }
    TimerTools->setSingleShot(mode == 1);
    TimerTools->start();
}

ToolbarItem* TopWindow::toolButton(int row) const { return ToolbarMain->*(ToolTable::rows().at(row).button); }

// --- Control handlers --------------------------------------------------------

void TopWindow::ToolbarMain_Open() {
    ToolbarMain->ToolSep1->setStyle(ToolbarItem::Style::FixedSpace);
    ToolbarMain->ToolSep2->setStyle(ToolbarItem::Style::FixedSpace);
    ToolbarMain->ToolSep3->setStyle(ToolbarItem::Style::FixedSpace);
    auto* tables = new QMenu;
    for (const char* entry : {"CAT matrices...", "Illuminant data...", "RGB to XYZ matrices...", "Space data..."})
        tables->addAction(QString::fromUtf8(entry));
    ToolbarMain->ToolButtonTables->setDropDownMenu(tables);
    App::BuildGraphicsToolbarMenu();
}

void TopWindow::TimerTools_Action() {
    // Only an i1Pro-family instrument has a button to poll; with none of them
    // connected the poll switches itself off.
    const std::string& name = GlobalVariables::InstrumentNameInternal;
    if (name.empty() || name == "i1Display Pro" || name == "Spyder5" || name == "SpyderX") {
        setTimerToolsMode(0);
        lastFrontTool.clear();
    }
}

void TopWindow::InfoButton_Action() { App::showDialog("InstrumentInfo"); }

void TopWindow::InstrumentList_Open() {
    InstrumentList->clear();
    InstrumentMenuList.clear();
    for (const char* name : kInstruments) {
        InstrumentList->addItem(QString::fromUtf8(name));
        InstrumentMenuList.emplace_back(name);
    }
    InstrumentList->addItem(QStringLiteral("Try to connect again..."));
    if (GlobalVariables::PrefInstrument.empty()) GlobalVariables::PrefInstrument = "i1Pro / i1Pro 2 (XRGA)";
    const int row = InstrumentList->findText(QString::fromStdString(GlobalVariables::PrefInstrument),
                                             Qt::MatchExactly | Qt::MatchCaseSensitive);
    InstrumentList->setCurrentIndex(row < 0 ? 0 : row);
}

void TopWindow::WP_LumCCT_Open() { WP_LumCCT->setText(QString()); }

// --- Window events -----------------------------------------------------------

void TopWindow::Event_Open() { setWindowTitle(QString::fromStdString(GlobalVariables::winCaption)); }

void TopWindow::Event_Close() {}

void TopWindow::Event_Minimize() { ToolsClose(); }

void TopWindow::Event_Restore() { ToolsOpen(GlobalVariables::PrefOpenedWindows); }

void TopWindow::closeOtherWindows() {
    auto& registry = WindowRegistry::instance();
    const std::vector<QWidget*> windows = registry.windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        QPointer<QWidget> w = *it;
        if (!w || w == this) continue;
        if (w->close() && w) registry.remove(w);
    }
}

bool TopWindow::Event_CancelClose() {
    using namespace GlobalVariables;
    const std::string instrument = InstrumentList->currentText().toStdString();
    if (RealQuit) {
        closeOtherWindows();
        detach_DLL(instrument);
        return false;
    }
    if (WindowRegistry::instance().count() > 1) {
        Desktop::beep();
        const int answer = Messages::ask("Do you really want to close the program?",
                                         "Tool data will not be saved automatically!", {"Quit", "Cancel"}, 0, 1,
                                         "Velquor");
        if (answer != 0) return true;
        ToolsClose();
        RealQuit = true;
        closeOtherWindows();
        // The launcher's own position, whatever window the list holds first.
        PrefOpenedWindows += ",TopWindow";
        PrefOpenWinLeft += "," + std::to_string(Left());
        PrefOpenWinTop += "," + std::to_string(Top());
    }
    if (!Prefs::saveTXT(false)) {
        Desktop::beep();
        Messages::show("WARNING: Preferences could not be saved.", "Velquor");
    }
    detach_DLL(instrument);
    QThread::msleep(300);
    return false;
}

void TopWindow::closeEvent(QCloseEvent* event) {
    bool cancel = !GlobalVariables::RealQuit;
    Errors::guarded(Errors::kHandlerHeadline, [&] { cancel = Event_CancelClose(); });
    if (cancel) {
        event->ignore();
        return;
    }
    closed_ = true;
    WindowRegistry::instance().remove(this);
    Event_Close();
    event->accept();
}

void TopWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    const auto* e = static_cast<QWindowStateChangeEvent*>(event);
    const bool was = e->oldState() & Qt::WindowMinimized;
    const bool now = windowState() & Qt::WindowMinimized;
    if (!was && now) Errors::guarded(Errors::kHandlerHeadline, [this] { Event_Minimize(); });
    else if (was && !now) Errors::guarded(Errors::kHandlerHeadline, [this] { Event_Restore(); });
}

// --- Instrument panel ----------------------------------------------------------

void TopWindow::detach_DLL(const std::string& instrumentName) {
    (void)instrumentName;  // names the vendor library to release once drivers are bound
    InstrumentOKlight->setFill(QColor(0xFF, 0x00, 0x00));
    InstrumentOKlight->repaint();
}
