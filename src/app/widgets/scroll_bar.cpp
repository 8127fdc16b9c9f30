#include "app/widgets/scroll_bar.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {
    setTracking(true);
    connect(this, &QScrollBar::valueChanged, this, [this] { emit ValueChanged(); });
}

int ScrollBar::wheelSteps(int angleDelta) { return -int(std::lround(angleDelta / 30.0)); }

void ScrollBar::setValue(int v) {
    QScrollBar::setValue(v);
}

void ScrollBar::setShownScale(double offset, double factor) {
    if (factor == 0) return;
    offset_ = offset;
    factor_ = factor;
}

// Rounded so that tenths read as tenths (0.3, not 0.30000000000000004).
double ScrollBar::shownFigure(int position) const { return std::round((offset_ + factor_ * position) * 1e9) / 1e9; }

int ScrollBar::positionOf(double figure) const {
    const double p = std::round((figure - offset_) / factor_);
    return int(std::clamp(p, double(minimum()), double(maximum())));
}

void ScrollBar::putHistoryState(const QVariant& state) {
    const QVariantList s = state.toList();
    if (s.size() != 3) return;
    const QSignalBlocker quiet(this);
    setRange(s[0].toInt(), s[1].toInt());
    QScrollBar::setValue(s[2].toInt());
}

void ScrollBar::mousePressEvent(QMouseEvent* event) {
    WindowHistory::of(this).step(this, [&] { QScrollBar::mousePressEvent(event); }, WindowHistory::Join::Starts);
}

void ScrollBar::mouseMoveEvent(QMouseEvent* event) {
    WindowHistory::of(this).step(this, [&] { QScrollBar::mouseMoveEvent(event); }, WindowHistory::Join::Run);
}

void ScrollBar::mouseReleaseEvent(QMouseEvent* event) {
    WindowHistory::of(this).step(this, [&] { QScrollBar::mouseReleaseEvent(event); }, WindowHistory::Join::Run);
}

void ScrollBar::timerEvent(QTimerEvent* event) {
    WindowHistory::of(this).step(this, [&] { QScrollBar::timerEvent(event); }, WindowHistory::Join::Run);
}

// The framework's scroll bar takes its arrow keys the other way round when
// it lies across (Right lowers it): across, the keys move it as they point,
// Right and Up (and Page Up) toward its larger end, as a slider does.
void ScrollBar::keyPressEvent(QKeyEvent* event) {
    if (menuKey_.opens(*event)) {
        openMenu(ContextualMenu::keyPoint(rect()), ContextualMenu::OpenedBy::Keys);
        event->accept();
        return;
    }
    if (orientation() == Qt::Horizontal && !(event->modifiers() & ~Qt::KeypadModifier)) {
        const bool mirrored = isRightToLeft();
        SliderAction action = SliderNoAction;
        switch (event->key()) {
            case Qt::Key_Right: action = mirrored ? SliderSingleStepSub : SliderSingleStepAdd; break;
            case Qt::Key_Left: action = mirrored ? SliderSingleStepAdd : SliderSingleStepSub; break;
            case Qt::Key_Up: action = SliderSingleStepAdd; break;
            case Qt::Key_Down: action = SliderSingleStepSub; break;
            case Qt::Key_PageUp: action = SliderPageStepAdd; break;
            case Qt::Key_PageDown: action = SliderPageStepSub; break;
            default: break;
        }
        if (action != SliderNoAction) {
            WindowHistory::of(this).step(this, [&] { triggerAction(action); });
            event->accept();
            return;
        }
    }
    WindowHistory::of(this).step(this, [&] { QScrollBar::keyPressEvent(event); });
}

void ScrollBar::wheelEvent(QWheelEvent* event) {
    WindowHistory::of(this).step(this, [&] { wheel(event); });
}

void ScrollBar::wheel(QWheelEvent* event) {
    if (MouseWheel) {
        const QPoint at = event->position().toPoint();
        if (MouseWheel(at.x(), at.y(), wheelSteps(event->angleDelta().x()), wheelSteps(event->angleDelta().y()))) {
            event->accept();
            return;
        }
    }
    QScrollBar::wheelEvent(event);
}

// A click's menu opens at the pointer; the window system's contextual event
// from the keyboard at the bar, as the menu keys open it (once per key).
void ScrollBar::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    if (event->reason() == QContextMenuEvent::Mouse) openMenu(event->pos(), ContextualMenu::OpenedBy::Pointer);
    else if (!menuKey_.answered(*event)) openMenu(ContextualMenu::keyPoint(rect()), ContextualMenu::OpenedBy::Keys);
}

// The framework's rows, each moving the bar as its keys do: across, left is
// its smaller end (its larger one right to left), as the arrow keys have it.
// The kit's menu makes each chosen row one step of the window's history.
void ScrollBar::openMenu(QPoint local, ContextualMenu::OpenedBy by) {
    const bool across = orientation() == Qt::Horizontal;
    const bool mirrored = across && isRightToLeft();
    const auto toward = [mirrored](SliderAction smaller, SliderAction larger) { return mirrored ? larger : smaller; };
    const auto away = [mirrored](SliderAction smaller, SliderAction larger) { return mirrored ? smaller : larger; };
    std::vector<std::pair<QAction*, std::function<void()>>> rows;
    ContextualMenuEvents menu;
    menu.ConstructContextualMenu = [&](QMenu& m, int x, int y) {
        const auto row = [&](const char* text, std::function<void()> act) {
            rows.emplace_back(m.addAction(QString::fromLatin1(text)), std::move(act));
        };
        const auto moves = [&](const char* text, SliderAction action) { row(text, [this, action] { triggerAction(action); }); };
        // "Here" is where the pointer is: the keys name no place on the bar.
        if (by == ContextualMenu::OpenedBy::Pointer) {
            const int here = positionAt(QPoint(x, y));
            row("Scroll here", [this, here] { QScrollBar::setValue(here); });
            m.addSeparator();
        }
        moves(across ? "Left edge" : "Top", toward(SliderToMinimum, SliderToMaximum));
        moves(across ? "Right edge" : "Bottom", away(SliderToMinimum, SliderToMaximum));
        m.addSeparator();
        moves(across ? "Page left" : "Page up", toward(SliderPageStepSub, SliderPageStepAdd));
        moves(across ? "Page right" : "Page down", away(SliderPageStepSub, SliderPageStepAdd));
        m.addSeparator();
        moves(across ? "Scroll left" : "Scroll up", toward(SliderSingleStepSub, SliderSingleStepAdd));
        moves(across ? "Scroll right" : "Scroll down", away(SliderSingleStepSub, SliderSingleStepAdd));
        return true;
    };
    menu.ContextualMenuAction = [&rows](QAction* chosen) {
        for (const auto& [action, act] : rows)
            if (action == chosen) return act(), true;
        return false;
    };
    menu.raise(*this, local, by);
}

int ScrollBar::positionAt(QPoint local) const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, this);
    const QRect thumb = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    const bool across = orientation() == Qt::Horizontal;
    const int length = across ? thumb.width() : thumb.height();
    const int start = across ? groove.x() : groove.y();
    const int span = (across ? groove.right() : groove.bottom()) - length + 1 - start;
    const int at = (across ? local.x() : local.y()) - length / 2 - start;
    const bool upsideDown = across && isRightToLeft() ? !option.upsideDown : option.upsideDown;
    return QStyle::sliderValueFromPosition(minimum(), maximum(), std::clamp(at, 0, std::max(span, 0)), std::max(span, 0),
                                           upsideDown);
}
