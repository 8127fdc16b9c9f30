#include "app/top_window.h"
#include "app/window_geometry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QThread>
#include <QWindowStateChangeEvent>
#include <cstdio>
#include <map>

#include "app/app.h"
#include "app/widgets/window_history.h"
#include "app/desktop.h"
#include "app/exception_text.h"
#include "app/frame_fit.h"
#include "app/launcher_room.h"
#include "app/menu_bar.h"
#include "app/screens.h"
#include "app/tool_table.h"
#include "app/tool_window.h"
#include "app/widgets/layout_fonts.h"
#include "app/window_front.h"
#include "app/window_registry.h"
#include "instruments/display/white_point.h"
#include "instruments/drivers.h"
#include "instruments/feedback.h"
#include "instruments/instrument_panel.h"
#include "platform/busy_work.h"
#include "platform/message_service.h"
#include "platform/completion_keys.h"
#include "platform/server_place.h"
#include "platform/refused_drops.h"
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

QColor colourOf(GlobalVariables::Color rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// A tool window as the instrument panel reaches it, for tool windows that do
// not offer the panel's calls themselves (Instruments::ToolPort): its marker,
// its instrument flags and its one measure button.
class ToolWindowPort : public Instruments::ToolPort {
public:
    explicit ToolWindowPort(ToolWindow* w) : w_(w) {}
    bool serves(const ToolWindow* w) const { return w_ == w; }
    void manageNextFlags(const std::string& state) override {
        if (w_) w_->manageNextFlags(state);
    }
    void updateFlags() override {
        if (w_) w_->updateFlags();
    }
    void updateFlags(GlobalVariables::Integer, bool) override { updateFlags(); }
    void pushMeasureButton(GlobalVariables::Integer) override {
        if (QAbstractButton* b = w_ ? w_->measureButton() : nullptr) b->click();
    }

private:
    QPointer<ToolWindow> w_;
};

}  // namespace

// The launcher's instrument controls, its poll timer and the program's window
// list as the instrument panel drives them.
class InstrumentPanelView : public Instruments::PanelView {
public:
    explicit InstrumentPanelView(TopWindow& w) : w_(w) {}

    void clearList() override {
        const QSignalBlocker quiet(w_.InstrumentList);
        w_.InstrumentList->clear();
    }
    void addListRow(const std::string& text) override {
        const QSignalBlocker quiet(w_.InstrumentList);
        w_.InstrumentList->addItem(QString::fromStdString(text));
    }
    void showListRow(int row) override {
        const QSignalBlocker quiet(w_.InstrumentList);
        w_.InstrumentList->setCurrentIndex(row);
    }
    void drawStatusLight(GlobalVariables::Color fill) override {
        w_.InstrumentOKlight->setFill(colourOf(fill));
        w_.InstrumentOKlight->repaint();
    }
    void drawIndicator(int index, GlobalVariables::Color fill, GlobalVariables::Color border) override {
        w_.MeasModeStatus.at(index)->setFill(colourOf(fill));
        w_.MeasModeStatus.at(index)->setBorder(colourOf(border));
    }
    void repaintPanel() override { w_.InstrumentGroupBox->update(); }
    void showDisplayMessage(const std::string& text, bool visible) override {
        w_.DisplayMessage->setText(QString::fromStdString(text));
        w_.DisplayMessage->setVisible(visible);
        if (visible) w_.DisplayMessage->repaint();
    }
    void setTimerToolsMode(int mode) override { w_.setTimerToolsMode(mode); }
    int timerToolsMode() const override { return w_.timerToolsMode(); }
    std::vector<Instruments::WindowEntry> windows() override {
        std::vector<Instruments::WindowEntry> out;
        for (QWidget* w : WindowRegistry::instance().windows()) {
            Instruments::WindowEntry e{w->windowTitle().toStdString(), w->isVisible(), nullptr};
            if (auto* port = dynamic_cast<Instruments::ToolPort*>(w)) e.tool = port;
            else if (auto* tool = qobject_cast<ToolWindow*>(w)) e.tool = portOf(tool);
            out.push_back(std::move(e));
        }
        return out;
    }
    std::string frontmostTool() override { return GlobalVariables::frontmostTool(); }
    void showInstrumentInfo() override { App::showDialog("InstrumentInfo"); }

private:
    ToolWindowPort* portOf(ToolWindow* tool) {
        auto& port = ports_[tool];
        if (!port || !port->serves(tool)) port = std::make_unique<ToolWindowPort>(tool);
        return port.get();
    }

    TopWindow& w_;
    std::map<const QWidget*, std::unique_ptr<ToolWindowPort>> ports_;
};

TopWindow& TopWindow::instance() {
    if (!slot() || slot()->closed_) {
        auto* w = new TopWindow;
        slot() = w;
        w->open();
    }
    return *slot();
}

bool TopWindow::exists() { return slot() && !slot()->closed_; }

TopWindow::TopWindow()
    : QMainWindow(nullptr),
      panelView_(std::make_unique<InstrumentPanelView>(*this)),
      panel_(std::make_unique<Instruments::InstrumentPanel>(*panelView_)),
      lastFrontTool(panel_->lastFrontTool),
      InstrumentMenuList(panel_->InstrumentMenuList) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("TopWindow"));
    setWindowTitle(QStringLiteral("Orvanel Velquor"));
    // The launcher's choices connect instruments: no undo takes one back.
    WindowHistory::of(this).setKept(false);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setMenuBar(MenuBar1::instance().createBar(this));

    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    content->setFixedSize(kWidth, kContentHeight);
    setCentralWidget(content);
    const QFont small = LayoutFonts::smallSystem();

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
    // A new selection, by the user or by code, runs the change handler (the
    // panel's own selections come with the signal blocked and run it themselves).
    connect(InstrumentList, &QComboBox::currentIndexChanged, this, [this](int row) {
        if (row >= 0 && row != panel_->selectedRow())
            Errors::guarded(Errors::kHandlerHeadline, [&] { panel_->selectRow(row); });
    });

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
    // The keys go as the eye reads: the toolbar, the instrument list, then Info beside it.
    setTabOrder(InstrumentList, InfoButton);

    const int height = menuBar()->sizeHint().height() + ToolbarMain->sizeHint().height() + kContentHeight;
    setFixedSize(kWidth, height);
    room_ = new LauncherRoom(*this, *content, size(), [this] { keepOnScreen(); });
    WindowRegistry::instance().add(this);

    // The instrument functions sound through the shell's beep.
    Feedback::setBeepHook([] { Desktop::beep(); });
    // Long work refused while other work runs sounds the same beep, and so
    // do a refused request of the accessibility bus and a file dropped on a
    // window a dialog holds.
    BusyWork::setRefusal([] { Desktop::beep(); });
    RefusedDrops::install();
    // A text box's list of completions leaves the keys, and an input method
    // its box, with the box.
    CompletionKeys::install();
    // Every window's place as the X server holds it, where a window manager
    // framing it moved it past the toolkit's reading.
    ServerPlace::install();
    // The display white-point functions write into WP_LumCCT.
    WhitePoint::setLauncherLabel([label = QPointer<QLabel>(WP_LumCCT)] { return label.data(); });
}

TopWindow::~TopWindow() = default;

void TopWindow::open() {
    ToolbarMain_Open();
    InstrumentList_Open();
    WP_LumCCT_Open();
    Event_Open();
}

void TopWindow::setLeft(int left) { WindowGeometry::setLeft(*this, left); }

void TopWindow::setTop(int top) { WindowGeometry::setTop(*this, top); }

void TopWindow::Show() {
    keepOnScreen();
    WindowFront::show(*this);
    WindowRegistry::instance().bringToFront(this);
}

bool TopWindow::comeToFront(const QString& activationToken) {
    if (GlobalVariables::RealQuit) return false;
    if (!exists()) return true;
    TopWindow& top = instance();
    if (!top.isVisible()) return true;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal) top.Show();
    // Qt on Wayland hands the token in the environment to the compositor as
    // the window that ends in front is activated; it is not left there for a
    // later activation.
    const bool token = !activationToken.isEmpty();
    if (token) qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
    if (modal) WindowFront::show(*modal);
    else top.Show();
    if (token) qunsetenv("XDG_ACTIVATION_TOKEN");
    return true;
}

bool TopWindow::keepOnScreen() {
    const std::optional<FrameFit::Room> fit = FrameFit::roomFor(*this);
    if (!fit) return false;
    frameAwaited_ = !fit->frameReported;
    room_->fit(fit->area.size().shrunkBy(fit->frame));
    return FrameFit::moveInside(*this, *fit);
}

// Fitted before the window manager framed it (on X11 that comes after the
// show): fitted again once the frame is reported, title bar included.
bool TopWindow::event(QEvent* event) {
    // A deferred delete may free the window: nothing of it is read after one.
    if (event->type() == QEvent::DeferredDelete) return QMainWindow::event(event);
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::Move) WindowGeometry::noteMove(*this, *event);
    if (frameAwaited_ && !closed_ && isVisible() && Screens::reportedFrame(*this)) keepOnScreen();
    return handled;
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

void TopWindow::TimerTools_Action() { panel_->TimerTools_Action(); }

void TopWindow::InfoButton_Action() { App::showDialog("InstrumentInfo"); }

// Fills the list and selects the saved instrument, which connects it.
void TopWindow::InstrumentList_Open() { panel_->InstrumentList_Open(); }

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
        if (!unasked_) {
            Desktop::beep();
            const int answer = Messages::ask(Messages::Icon::Caution, "Do you really want to close the program?",
                                             "Tool data will not be saved automatically!", {"Quit", "Cancel"}, 0,
                                             1, "Velquor");
            if (answer != 0) return true;
        }
        ToolsClose();
        RealQuit = true;
        closeOtherWindows();
        // The launcher's own position, whatever window the list holds first.
        const QPoint place = recordedPlace("TopWindow", *this);
        PrefOpenedWindows += ",TopWindow";
        PrefOpenWinLeft += "," + std::to_string(place.x());
        PrefOpenWinTop += "," + std::to_string(place.y());
    }
    if (unasked_) {
        if (const std::string failure = Prefs::saveTXTQuietly(); !failure.empty())
            std::fprintf(stderr, "WARNING: Preferences could not be saved.\n%s\n", failure.c_str());
    } else if (!Prefs::saveTXT(false) && !Prefs::savesWithheld()) {
        // Withheld saves have said why themselves, once.
        Desktop::beep();
        Messages::show(Messages::Icon::Caution, "WARNING: Preferences could not be saved.", {}, "Velquor");
    }
    detach_DLL(instrument);
    QThread::msleep(300);
    return false;
}

void TopWindow::quitUnasked() {
    unasked_ = true;
    close();
    unasked_ = false;
}

void TopWindow::closeEvent(QCloseEvent* event) {
    if (WindowRegistry::instance().closeRequest(this, event, closed_, [this] { return Event_CancelClose(); }))
        Event_Close();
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

void TopWindow::detach_DLL(const std::string& instrumentName) { panel_->detach_DLL(instrumentName); }

void TopWindow::updatePeripheralGUI() { panel_->updatePeripheralGUI(); }

void TopWindow::manageNextFlagsMaster(const std::string& title) { panel_->manageNextFlagsMaster(title); }

void TopWindow::updateFlagsMaster() { panel_->updateFlagsMaster(); }
