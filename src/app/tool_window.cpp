#include "app/tool_window.h"
#include "app/window_geometry.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

#include "app/exception_text.h"
#include "app/menu_bar.h"
#include "app/top_window.h"
#include "app/widgets/layout_fonts.h"
#include "app/window_registry.h"
#include "state/GlobalVariables.h"

ToolWindow::ToolWindow(int toolRow, const QString& title, const Design& design)
    : QMainWindow(nullptr), row_(toolRow), design_(design) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QString::fromStdString(tool().token));
    setWindowTitle(title);
    if (design.resizable) {
        setWindowFlags(Qt::Window);
    } else {
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    }
    setMenuBar(MenuBar1::instance().createBar(this));
    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("content"));
    setCentralWidget(content_);

    const int barHeight = menuBar()->sizeHint().height();
    const QSize size(design.content.width(), design.content.height() + barHeight);
    if (design.resizable) {
        setMinimumSize(size);
        resize(size);
    } else {
        setFixedSize(size);
    }

    // The default place of a new tool window: centred on the main screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect a = screen->availableGeometry();
        setGeometry(QRect(a.x() + (a.width() - size.width()) / 2, a.y() + (a.height() - size.height()) / 2,
                          size.width(), size.height()));
    }
    WindowRegistry::instance().add(this);
}

ToolWindow::~ToolWindow() { WindowRegistry::instance().remove(this); }

int ToolWindow::Left() const { return geometry().x(); }
int ToolWindow::Top() const { return geometry().y(); }
int ToolWindow::Width() const { return geometry().width(); }
int ToolWindow::Height() const { return geometry().height(); }

void ToolWindow::setLeft(int left) { WindowGeometry::setLeft(*this, left); }

void ToolWindow::setTop(int top) { WindowGeometry::setTop(*this, top); }

void ToolWindow::setWidth(int width) { WindowGeometry::setWidth(*this, width); }

void ToolWindow::setHeight(int height) { WindowGeometry::setHeight(*this, height); }

void ToolWindow::Show() {
    WindowGeometry::showInFront(*this);
    WindowRegistry::instance().bringToFront(this);
    Event_Activate();
}

void ToolWindow::Hide() { hide(); }

void ToolWindow::manageNextFlags(const std::string&) {}
void ToolWindow::updateFlags() {}
QAbstractButton* ToolWindow::measureButton() { return nullptr; }
QAbstractButton* ToolWindow::calibrateButton() { return nullptr; }
QAbstractButton* ToolWindow::tuneButton() { return nullptr; }
void ToolWindow::stopTune() {
    if (QAbstractButton* tune = tuneButton()) tune->click();
}
bool ToolWindow::DisplayProfileChanged() { return false; }

void ToolWindow::open() {
    Event_Open();
    // Captions wider than their table boxes in the installed fonts shrink to fit.
    LayoutFonts::fitCaptions(*this);
    if (design_.visibleWhenCreated) Show();
}

void ToolWindow::Event_Open() {
    if (GlobalVariables::PrefOpenedWindows.find(tool().token) == std::string::npos)
        TopWindow::instance().SetToolPosition(tool().token);
}

void ToolWindow::Event_Activate() {
    TopWindow& top = TopWindow::instance();
    (top.ToolbarMain->*(tool().button))->setPushed(true);
    top.ToolbarPushOff(tool().caption);
}

bool ToolWindow::Event_CancelClose() {
    if (GlobalVariables::RealQuit) return false;
    if (QAbstractButton* tune = tuneButton(); tune && tune->text() != QLatin1String("Tune")) stopTune();
    hideToBack();
    return true;
}

void ToolWindow::hideToBack() {
    TopWindow& top = TopWindow::instance();
    (top.ToolbarMain->*(tool().button))->setPushed(false);
    Hide();
    top.ToolbarPushTop();
}

void ToolWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible() && !closed_)
        Errors::guarded(Errors::kHandlerHeadline, [this] { Event_Activate(); });
}

void ToolWindow::closeEvent(QCloseEvent* event) {
    WindowRegistry::instance().closeRequest(this, event, closed_, [this] { return Event_CancelClose(); });
}
