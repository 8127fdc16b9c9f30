#include "app/widgets/mark.h"

#include "app/accessibility/accessible_events.h"

Mark::Mark(const QString& text, QColor lit, QColor dark, QWidget* parent)
    : QLabel(text, parent), litColour_(lit), darkColour_(dark) {
    setFocusPolicy(Qt::NoFocus);
    setTextInteractionFlags(Qt::NoTextInteraction);
    paintColour();
}

void Mark::setMarks(const QString& what) {
    marks_ = what;
    setAccessibleName(what);
}

void Mark::setLit(bool on) {
    if (on == lit_) return;
    lit_ = on;
    paintColour();
    AccessibleEvents::tellShowing(*this, on);
}

// A palette change re-resolves the label's palette: only where the colour changes.
void Mark::paintColour() {
    const QColor colour = lit_ ? litColour_ : darkColour_;
    if (testAttribute(Qt::WA_SetPalette) && palette().color(QPalette::WindowText) == colour) return;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}
