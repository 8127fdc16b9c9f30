// An area whose background the program fixes (RGB vs RGB's grey, a
// dialog's own grey until it is first activated): it fills that colour, and
// the texts on it that take their colour from the palette (captions,
// ticks, radio buttons, group titles) take the one of black and white that
// reads better on it in place of the desktop's, which was chosen for the
// desktop's own background. Texts and controls with colours of their own,
// and disabled texts, keep theirs.
#pragma once
#include <QColor>

class QWidget;

namespace FixedBackground {

void set(QWidget& area, const QColor& background);

// The desktop's background and text colours again, as they are now.
void clear(QWidget& area);

}  // namespace FixedBackground
