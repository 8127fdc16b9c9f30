// A window's least size brought within a room (its screen's, less the
// window manager's frame) by the parts that can show less than their own
// least size and still show everything: first its lists, tables and other
// scrolled areas (which scroll what they cannot show), then its one-line
// text boxes and pop-up menus (whose text scrolls or is cut with "…" as in
// any narrow box), then its rows that may stack (a file dialog's Look in
// and its tool buttons: one above the other, each whole), last its pop-up
// menus down to their arrow round an ellipsis (the menu they open shows
// every row whole). Labels and buttons
// keep their least size, so that every row of a dialog (a file dialog's
// File name, Files of type, Open and Cancel) stays whole. What a part gave
// up comes back as far as a larger room lets it.
//
// Read from the window's own layout and widgets as they are, never from a
// toolkit dialog's private parts, so that it serves any dialog.
#pragma once
#include <QSize>

class QBoxLayout;
class QWidget;

namespace LeastSizeRoom {

// Gives way as far as the room needs (and back where it needs less): the
// window's least size afterwards, which may still exceed the room where
// labels and buttons alone do.
QSize fitWithin(QWidget& window, const QSize& room);

// Marks a row of two parts (layouts or widgets) that may stack: side by
// side, as laid out, where the room lets it; one above the other where the
// row alone is wider than the room with its boxes at their least. Its
// parts keep their order, and so the Tab order that follows them.
void mayStack(QBoxLayout& row);

// The least size the window's layout now asks.
QSize leastOf(QWidget& window);

}  // namespace LeastSizeRoom
