// Handlers and methods of the tool's other parts (modes, space input and
// display, decks, measurement, colour difference, diagram, swatches). They
// are wired now under their final names and do the least the window needs;
// the rest is taken over by the handling of each part.
#include <QCursor>
#include <QPainter>

#include "app/pictures.h"
#include "state/GlobalVariables.h"
#include "tools/rgb/window1.h"

namespace GV = GlobalVariables;

// ---- Bottom row, diagram and swatch: window1_canvases.cpp, window1_text_samples.cpp,
// window1_diagram.cpp ----

// ---- Top bar and page panels ----

void Window1::ModeButtonLR_Open(BevelButton& c) {
    c.setToolTip(QStringLiteral("In Convert mode, click to change the conversion direction"));
}

// ---- RGB-space input and display ----


// ---- Decks ----

void Window1::D1deckList_Open(PopupMenu&) {}
void Window1::D2deckList_Open(PopupMenu&) {}

// ---- Measurement ----

// Measuring into a side: window1_measure.cpp, window1_measure_controls.cpp.

// Colour difference: window1_delta.cpp.
