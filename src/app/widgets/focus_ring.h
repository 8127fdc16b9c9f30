// The keys shown on the controls whose style shows them faintly or not at
// all under some palettes: push buttons (the default one looks the same
// with the keys and without), tool buttons (the file dialogs' up, new
// folder and view buttons), scroll bars and sliders, lists, tables and
// text areas, and tab bars. While one of them has the keys a ring of two
// pixels lies round it, in the palette's highlight colour where that
// stands out by 3:1 (WCAG's contrast of a focus indicator) from the
// background behind the ring, else in the text colour there. The ring is
// Qt's focus frame (no accessible object of its own, no mouse, no keys),
// under the control and the controls above it, so it covers nothing; round
// a control that fills its parent, which leaves the frame no room, the ring
// lies over the control's own edge instead. The
// kit's own controls that draw a frame themselves (bevel buttons, menu
// labels and canvases, arrows) and the framework's that show the keys
// (text boxes, pop-ups, check boxes, radio buttons) get none. One rule on
// the application, installed as the program starts.
#pragma once
#include <QColor>

class QWidget;

namespace FocusRing {

void install();

// Whether the control gets the ring while it has the keys.
bool ringed(const QWidget& control);

// The ring's colour round the control (`inside`: over its own edge).
QColor colour(const QWidget& control, bool inside = false);

}  // namespace FocusRing
