#include "app/tool_window.h"
#include "app/scroll_bars_room.h"
#include "app/window_geometry.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMenuBar>
#include <QPointer>
#include <QScrollArea>
#include <QStyle>

#include "app/exception_text.h"
#include "app/frame_fit.h"
#include "app/menu_bar.h"
#include "app/screens.h"
#include "app/top_window.h"
#include "app/widgets/layout_fonts.h"
#include "app/window_front.h"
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

    wholeContent_ = design.content;
    const int barHeight = menuBar()->sizeHint().height();
    const QSize size(design.content.width(), design.content.height() + barHeight);
    if (design.resizable) {
        setMinimumSize(size);
        resize(size);
    } else {
        setFixedSize(size);
    }

    // The default place of a new tool window: centred on the main screen.
    if (const std::vector<Screens::Screen> screens = Screens::list(); !screens.empty()) {
        const QRect a = Screens::availableArea(screens.front());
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
    WindowFront::show(*this);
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
    opened_ = true;
    keepOnScreen();
    // Captions wider than their table boxes in the installed fonts shrink to fit.
    LayoutFonts::fitCaptions(*this);
    if (design_.visibleWhenCreated) Show();
}

void ToolWindow::setContentSize(const QSize& size) {
    wholeContent_ = size;
    const int bar = menuBar() ? menuBar()->sizeHint().height() : 0;
    if (scroll_) content_->setMinimumSize(size);
    content_->resize(size);  // at once; a scroll area lays it out again later
    setFixedSize(size.width(), size.height() + bar);
    if (opened_) keepOnScreen();
}

// From now on the content sits in a scroll area; at its whole size it shows
// as before, without scroll bars. It shows at once, and the control with the
// keys keeps them (the move would take them off it), so that a step whose
// window grows, a pop-up's choice, goes on from where the person is.
void ToolWindow::scrollContent() {
    if (scroll_) return;
    const QPointer<QWidget> keys = focusWidget();
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("contentScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    // No Tab stop of its own, nameless between the controls: a control that
    // Tab reaches is scrolled into view.
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidgetResizable(true);
    takeCentralWidget();
    scroll_->setWidget(content_);
    setCentralWidget(scroll_);
    if (isVisible()) scroll_->show();
    // Back as from a pop-up's list: no box takes it for the person's entry.
    if (keys && keys->isVisible() && keys->isEnabled() && focusWidget() != keys) keys->setFocus(Qt::PopupFocusReason);
}

bool ToolWindow::keepOnScreen() {
    const std::optional<FrameFit::Room> fit = FrameFit::roomFor(*this);
    if (!fit) return false;
    frameAwaited_ = !fit->frameReported;
    const QSize room = fit->area.size().shrunkBy(fit->frame);
    const int bar = menuBar() ? menuBar()->sizeHint().height() : 0;
    // The content at its whole size: a fixed window's design, a resizable one's minimum.
    const QSize whole = design_.resizable && !scroll_ ? minimumSize() - QSize(0, bar) : wholeContent_;
    if (design_.resizable) wholeContent_ = whole;
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const ScrollBarsRoom bars = scrollBarsRoom(QSize(whole.width(), whole.height() + bar), room, extent);
    if (bars.down || bars.across) scrollContent();
    if (scroll_) content_->setMinimumSize(whole);
    const QSize fitted = bars.need.boundedTo(room);
    if (design_.resizable) {
        setMinimumSize(fitted);
        const QSize size = this->size().boundedTo(room).expandedTo(fitted);
        if (size != this->size()) resize(size);
    } else if (this->size() != fitted || minimumSize() != fitted || maximumSize() != fitted) {
        setFixedSize(fitted);
    }
    return FrameFit::moveInside(*this, *fit);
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

// A window fitted before its own frame was reported (on X11 the window
// manager frames it after the show) is fitted again once the frame is there,
// so that its title bar lies on the screen too. A deferred delete frees the
// window inside the base handler, so nothing of it is read after that one.
bool ToolWindow::event(QEvent* event) {
    if (event->type() == QEvent::DeferredDelete) return QMainWindow::event(event);
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::Move) WindowGeometry::noteMove(*this, *event);
    if (frameAwaited_ && !closed_ && isVisible() && Screens::reportedFrame(*this)) keepOnScreen();
    return handled;
}

void ToolWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible() && !closed_) {
        static std::uint64_t activations = 0;
        activatedAt_ = ++activations;
        Errors::guarded(Errors::kHandlerHeadline, [this] { Event_Activate(); });
    }
}

bool ToolWindow::leftBehind() const {
    if (!isVisible()) return false;
    const ToolWindow* last = nullptr;
    for (QWidget* w : WindowRegistry::instance().windows()) {
        const auto* t = qobject_cast<const ToolWindow*>(w);
        if (t && t->isVisible() && !t->closed_ && t->activatedAt_ > 0 && (!last || t->activatedAt_ > last->activatedAt_))
            last = t;
    }
    return last && last != this;
}

void ToolWindow::closeEvent(QCloseEvent* event) {
    WindowRegistry::instance().closeRequest(this, event, closed_, [this] { return Event_CancelClose(); });
}
