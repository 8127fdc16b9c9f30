// Handlers and methods of the tool's other parts (modes, space input and
// display, decks, measurement, colour difference, diagram, swatches). They
// are wired now under their final names and do the least the window needs:
// the canvases of the bottom row follow the
// window's size and show a placeholder during a live resize, the diagram and
// swatch canvases show the graph background; the rest is taken over by the
// handling of each part.
#include <QCursor>
#include <QPainter>

#include "app/pictures.h"
#include "state/GlobalVariables.h"
#include "tools/rgb/window1.h"

namespace GV = GlobalVariables;

// ---- Bottom row ----

// Lays the bottom row out for the window's size: the patch layouts under
// the design area, the contrast canvas and the text samples right of it.
void Window1::displayCanvas(bool redrawSwatch) {
    const int minW = int(GV::SM_MinHsize), minH = int(GV::SM_MinVsize);
    Canvas1->setGeometry(15, minH + 5, minW - 30, std::max(0, contentHeight() - minH - 15));
    Canvas2->setGeometry(800, 10, std::max(0, contentWidth() - 810), Canvas2->height());
    for (const auto& [i, c] : LoremCan) c->move(800, minH + 20 * i);
    if (redrawSwatch) w3->update();
    Canvas1->update();
    Canvas2->update();
    for (const auto& [i, c] : LoremCan) c->update();
}

void Window1::DisplayInvalidate() {
    w3->update();
    Canvas1->update();
    Canvas2->update();
    for (const auto& [i, c] : LoremCan) c->update();
}

// While the user drags the size: a light-grey frame with both diagonals.
void Window1::drawResizePlaceholder(Canvas& c, QPainter& g) {
    const QColor grey = QColor::fromRgbF(0.93, 0.93, 0.93);
    const QRect r = c.rect().adjusted(0, 0, -1, -1);
    g.setPen(grey);
    g.drawRect(r);
    g.drawLine(r.topLeft(), r.bottomRight());
    g.drawLine(r.bottomLeft(), r.topRight());
}

void Window1::LoremCan_Paint(Canvas& c, QPainter& g, const QRegion&) {
    if (GV::hideCanvasMode != 0) return;
    if (ResizingInProgress) drawResizePlaceholder(c, g);
}

void Window1::Canvas1_Paint(Canvas& c, QPainter& g, const QRegion&) {
    if (ResizingInProgress) drawResizePlaceholder(c, g);
}

void Window1::Canvas2_Paint(Canvas& c, QPainter& g, const QRegion&) {
    if (ResizingInProgress) drawResizePlaceholder(c, g);
}

bool Window1::Canvas1_MouseDown(Canvas&, int, int) { return GV::hideCanvasMode != 1; }
void Window1::Canvas1_MouseUp(Canvas&, int, int) {}
bool Window1::LoremCan_ConstructContextualMenu(Canvas&, QMenu&, int, int) { return false; }
bool Window1::LoremCan_ContextualMenuAction(Canvas&, QAction*) { return false; }

// ---- Diagram and swatch ----

void Window1::w2_Paint(Canvas& c, QPainter& g, const QRegion&) { g.fillRect(c.rect(), QColor::fromRgb(QRgb(GV::grColor))); }
void Window1::w2_Open(Canvas&) {}
bool Window1::w2_MouseDown(Canvas&, int, int) { return false; }
bool Window1::w2_ConstructContextualMenu(Canvas&, QMenu&, int, int) { return false; }
void Window1::w2_MouseMove(Canvas&, int, int) {}
void Window1::w2_MouseExit(Canvas&) {}
void Window1::w2_MouseUp(Canvas&, int, int) {}
// The two sides' swatch colours (display R'G'B'), left and right half, in a
// bitmap tagged with the display profile so that Qt keeps the numbers.
void Window1::w3_Paint(Canvas& c, QPainter& g, const QRegion&) {
    QImage swatch = display_.newBitmap(c.size());
    swatch.fill(QColor(0xC0, 0xC0, 0xC0));
    {
        QPainter p(&swatch);
        const int half = c.width() / 2;
        p.fillRect(0, 0, half, c.height(), QColor::fromRgb(QRgb(GV::sp1color)));
        p.fillRect(half, 0, c.width() - half, c.height(), QColor::fromRgb(QRgb(GV::sp2color)));
    }
    g.drawImage(0, 0, swatch);
}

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
