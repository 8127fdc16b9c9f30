// The Open handlers that belong to no part file of their own: the direction
// button's help tag and the deck pop-ups, which stay where the layout places
// them (the layout's vertical shift is always 0 here). The comments below
// say where each other part of the window is handled.
#include <QCursor>
#include <QPainter>

#include "app/pictures.h"
#include "state/GlobalVariables.h"
#include "tools/rgb/window1.h"

namespace GV = GlobalVariables;

// ---- Bottom row, diagram and swatch: window1_canvases.cpp, window1_text_samples.cpp,
// window1_diagram.cpp ----

// ---- Top bar and page panels (the modes: window1_modes.cpp) ----

void Window1::ModeButtonLR_Open(BevelButton& c) {
    c.setToolTip(QStringLiteral("In Convert mode, click to change the conversion direction"));
}

// ---- RGB-space input and display: window1_rgb_input.cpp, window1_lab_input.cpp,
// window1_space_choice.cpp, window1_road.cpp ----

// ---- Decks (the rest in window1_decks.cpp and the other window1_deck files) ----

void Window1::D1deckList_Open(PopupMenu&) {}
void Window1::D2deckList_Open(PopupMenu&) {}

// ---- Measurement ----

// Measuring into a side: window1_measure.cpp, window1_measure_controls.cpp.

// Colour difference: window1_delta.cpp.
