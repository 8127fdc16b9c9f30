// The RGB vs RGB window's frame and its own events: one instance per run,
// created hidden; its size on opening fitted to the main screen and
// remembered when the user changes it; the display profile read at opening
// and again after every move and resize (sRGB when the display's cannot be
// used); close hides it until the program quits.
#include "tools/rgb/window1.h"

#include "tools/rgb/deck_side.h"

#include <QApplication>
#include <QMenuBar>
#include <QMoveEvent>
#include <QResizeEvent>

#include "app/screens.h"
#include "app/top_window.h"
#include "app/widgets/fixed_background.h"
#include "app/widgets/layout_fonts.h"
#include "app/widgets/readable_text.h"
#include "instruments/display/display_profile.h"
#include "refdata/reference_loaders.h"
#include "state/GlobalVariables.h"
#include "tools/rgb/custom_space_sides.h"
#include "tools/rgb/window_state.h"

namespace {

QPointer<Window1>& slot() {
    static QPointer<Window1> s;
    return s;
}

}  // namespace

Window1& Window1::instance() { return ToolWindow::access(slot()); }
bool Window1::exists() { return ToolWindow::existing(slot()) != nullptr; }
Window1* Window1::existing() { return ToolWindow::existing(slot()); }

Window1::Window1() : ToolWindow(ToolTable::RGB, QStringLiteral("RGB vs RGB"), Design{QSize(792, 554), true, false}) {
    Layout();
    CreateControls();
    nameControls();
    LayoutFonts::applyCompactStyle(*content());
    resizeSettle_.setSingleShot(true);
    resizeSettle_.setInterval(kResizeSettleMs);
    connect(&resizeSettle_, &QTimer::timeout, this, [this] { Event_Resized(); });
    // The custom space dialog's OK carries these sides over to a new custom space.
    customSides_ = std::make_unique<CustomSpaceSides>(*this);
    CustomSpace::setRgbSides([]() -> CustomSpace::RgbSides& { return *Window1::instance().customSides_; });
    keepHistory();
}

Window1::~Window1() = default;

// The window's own settings between construction and its Open handling.
void Window1::Layout() {
    // Close and zoom buttons, no minimise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMaximizeButtonHint);
    setMaximumSize(32000, 32000 + menuBar()->sizeHint().height());
    FixedBackground::set(*content(), QColor::fromRgb(0x0080C0));
    content()->setFont(LayoutFonts::system());
    setDisabledTexts();
}

// Disabled captions (a destination's entry check box) stay readable on the
// grey background, and so do disabled buttons' captions on the desktop's
// button face: the window's grey where it reads better there than the
// desktop's own disabled text, else the desktop's (a dark face).
void Window1::setDisabledTexts() {
    const QColor grey(0x6E, 0x6E, 0x6E);
    const QPalette desktop = QApplication::palette();
    const QColor face = desktop.color(QPalette::Disabled, QPalette::Button);
    const QColor own = desktop.color(QPalette::Disabled, QPalette::ButtonText);
    QPalette p = content()->palette();
    p.setColor(QPalette::Disabled, QPalette::WindowText, grey);
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role,
                   ReadableText::contrast(grey, face) > ReadableText::contrast(own, face) ? grey : own);
    content()->setPalette(p);
}

void Window1::changeEvent(QEvent* event) {
    ToolWindow::changeEvent(event);
    // A new desktop palette: the choice is made again for its button face.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) setDisabledTexts();
}

QObject* Window1::control(const QString& name, int index) const {
    for (const Control& c : controls_)
        if (c.name == name && c.index == index) return c.object;
    return nullptr;
}

QRect Window1::windowRect(const QWidget* control) const {
    return QRect(control->mapTo(content(), QPoint(0, 0)), control->size());
}

void Window1::setWindowLeft(QWidget* c, int left) {
    c->move(left - windowOrigin(c->parentWidget()).x(), c->y());
}

void Window1::setWindowTop(QWidget* c, int top) {
    c->move(c->x(), top - windowOrigin(c->parentWidget()).y());
}

void Window1::setWindowLine(LineControl* line, int x1, int y1, int x2, int y2) {
    const QPoint o = windowOrigin(line->parentWidget());
    line->setPoints(x1 - o.x(), y1 - o.y(), x2 - o.x(), y2 - o.y());
}

// ---- Size of the content area (below the menu bar) ----

namespace {
int barHeight(const QMainWindow& w) { return w.menuBar() ? w.menuBar()->sizeHint().height() : 0; }
}  // namespace

int Window1::contentWidth() const { return width(); }
int Window1::contentHeight() const { return height() - barHeight(*this); }
void Window1::setContentWidth(int w) { resize(w, height()); }
void Window1::setContentHeight(int h) { resize(width(), h + barHeight(*this)); }

// ---- Window events ----

void Window1::Event_Open() {
    using namespace GlobalVariables;
    // Every control's Open handler first, in creation order.
    for (const auto& open : opens_) open();
    opens_.clear();

    InputMode[1] = PrefLabInputSp2;
    InputMode[0] = PrefLabInputSp1;
    if (PrefRGBvsRGB_clipXYZ.empty()) PrefRGBvsRGB_clipXYZ = "1";
    setMinimumSize(int(SM_MinHsize), int(SM_MinVsize) + barHeight(*this));

    const std::vector<Screens::Screen> screens = Screens::list();
    const Screens::Screen main = screens.empty() ? Screens::Screen{} : screens.front();
    const Integer keptHeight = SM_WinVsize;
    if (SM_WinHsize < SM_MinHsize || main.availableWidth < SM_WinHsize)
        SM_WinHsize = main.availableWidth > 1023 ? SM_MinHsize + 216 : SM_MinHsize;
    SetWithoutProcessing = true;
    setContentWidth(int(SM_WinHsize));
    SetWithoutProcessing = false;
    SM_WinVsize = keptHeight;
    if (SM_WinVsize < SM_MinVsize || main.availableHeight < SM_WinVsize)
        SM_WinVsize = main.availableHeight > 767 ? SM_MinVsize + 165 : SM_MinVsize;
    SetWithoutProcessing = true;
    setContentHeight(int(SM_WinVsize));
    SetWithoutProcessing = false;

    // The display profile, never left empty: GetWindowProfile gives sRGB
    // when the display's profile cannot be read or used.
    if (!display_.transforms().colour.isValid()) {
        display_.refresh(*this);  // reads the profile and builds both transforms
        setDisplayHelpTags();
    }

    FixedBackground::set(*content(), QColor::fromRgb(0xC0C0C0));
    content()->update();

    // The window is created once per run after the mode defaults, so it
    // always opens in Compare mode.
    if (GUImode == 0) InitGuiZero();

    ToolWindow::Event_Open();  // cascades unless the start layout places it
    opened_ = true;
}

void Window1::Event_Activate() {
    TopWindow& top = TopWindow::instance();
    top.ToolbarMain->ToolButtonRGB->setPushed(true);
    top.ToolbarMain->ToolButtonGraphics->setEnabled(true);
    top.ToolbarPushOff(top.ToolbarMain->ToolButtonRGB->Caption().toStdString());
}

bool Window1::Event_CancelClose() {
    if (GlobalVariables::RealQuit) {
        Loaders::loadDefaultModes();
        return false;
    }
    TopWindow& top = TopWindow::instance();
    top.ToolbarMain->ToolButtonRGB->setPushed(false);
    top.ToolbarMain->ToolButtonGraphics->setEnabled(false);
    Hide();
    top.ToolbarPushTop();
    return true;
}

void Window1::Event_Moved() {
    using namespace GlobalVariables;
    const QString left = space1mode == 0 ? i1_LumCCT[0]->text() : QString();
    const QString right = space2mode == 0 ? i1_LumCCT[1]->text() : QString();
    if (!DisplayProfileChanged()) return;
    if (space1mode == 0) i1_LumCCT[0]->setText(left);
    if (space2mode == 0) i1_LumCCT[1]->setText(right);
}

void Window1::Event_Resizing() {
    ResizingInProgress = true;
    displayCanvas(false);
}

void Window1::Event_Resized() {
    using namespace GlobalVariables;
    // Below the minimum only where the screen holds no more (at 200 % a
    // 1080-pixel screen holds 540): the content then scrolls at its whole
    // size, and the window keeps the size its screen gives it.
    const bool scrolls = scrollArea() != nullptr;
    if (contentWidth() >= SM_MinHsize) SM_WinHsize = contentWidth();
    else if (!scrolls) setContentWidth(int(SM_MinHsize));
    if (contentHeight() >= SM_MinVsize) SM_WinVsize = contentHeight();
    else if (!scrolls) setContentHeight(int(SM_MinVsize));
    const QString left = space1mode == 0 ? i1_LumCCT[0]->text() : QString();
    const QString right = space2mode == 0 ? i1_LumCCT[1]->text() : QString();
    ResizingInProgress = false;
    if (!DisplayProfileChanged()) {
        displayCanvas(true);
        DisplayInvalidate();
        return;
    }
    if (space1mode == 0) i1_LumCCT[0]->setText(left);
    if (space2mode == 0) i1_LumCCT[1]->setText(right);
}

void Window1::moveEvent(QMoveEvent* event) {
    ToolWindow::moveEvent(event);
    if (opened_ && isVisible()) Event_Moved();
}

// Each resize notification is a Resizing; the resize counts as complete
// (Resized) once no further notification came for kResizeSettleMs.
void Window1::resizeEvent(QResizeEvent* event) {
    ToolWindow::resizeEvent(event);
    // Sizes set while hidden (the opening's own) are not a user's resize.
    if (!opened_ || !isVisible()) return;
    Event_Resizing();
    resizeSettle_.start();
}

void Window1::RefreshTimer_Action(QTimer&) { DisplayInvalidate(); }

// ---- Display colour management ----

void Window1::ICCdisplayTransform_create() { display_.rebuildTransforms(); }

void Window1::setDisplayHelpTags() {
    // A display profile the transforms cannot use is replaced by sRGB: the
    // tags say so beside the display's own description.
    QString name = QString::fromStdString(display_.profileName());
    if (display_.usesSRGBFallback() && !name.contains(QStringLiteral("sRGB assumed"))) name += QStringLiteral("; sRGB assumed");
    const QString tag = QStringLiteral("Display profile: %1\nRendering Intent: Relative Colorimetric\nBPC: OFF").arg(name);
    w3->setToolTip(tag);
    Canvas1->setToolTip(QStringLiteral("Click to cycle through the patch layouts\n") + tag);
    Canvas2->setToolTip(QStringLiteral("WCAG 2.0 Contrast Ratio\n") + tag);
}

bool Window1::DisplayProfileChanged() {
    using namespace GlobalVariables;
    // refresh() reads the display under the window and, on a new description
    // (letter case aside), rebuilds both transforms.
    if (!display_.refresh(*this)) return false;
    setDisplayHelpTags();
    if (SetWithoutProcessing) return false;
    // Another screen changes only what is drawn: the colours, the typed
    // inputs (a L*a*b* not yet applied too) and what GO applied stay as they
    // are, so the window's history goes on.
    displayValues();
    for (int s = 0; s < 2; ++s) {
        DeckSide d = deckSide(s);
        d.pict = QImage();  // the strip's ramp, drawn for the display
        for (const auto& [k, c] : d.strip) c->update();
        for (const auto& [k, c] : d.padCan) c->update();
        for (const auto& [k, c] : d.patchCan) c->update();
    }
    displayCanvas(true);
    DisplayInvalidate();
    w2->update();
    return true;
}

// ---- Services to the shell ----

void Window1::w2_Invalidate() { w2->update(); }

