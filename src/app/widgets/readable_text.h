// Texts whose colour the program fixes stay readable whatever the desktop's
// palette: a label drawn in a colour of its own (its palette's, which a
// style sheet sets too) over a background that the palette decides (no
// area under it fills one of the program's) is drawn on whichever reads
// better (WCAG contrast): the palette's background or the standard light
// window background its colour was chosen for; never on a worse one than
// the palette's own. Under the standard palette, and on a background
// the program fixes, nothing changes. One rule on the application,
// installed as the program starts; it paints only, so no label's colours,
// palette or style sheet change.
#pragma once
#include <QColor>
#include <optional>

class QLabel;
class QWidget;

namespace ReadableText {

void install();

// The WCAG contrast of two colours.
double contrast(const QColor& a, const QColor& b);

// The background a text of this colour goes on in place of `own`:
// `standard` where the text reads better there, else nullopt (`own` serves,
// a tie included).
std::optional<QColor> betterBackground(const QColor& text, const QColor& own, const QColor& standard);

// The colour that fills the area under the widget: that of the nearest
// widget, itself included, that fills its background, else its window's.
QColor behind(const QWidget& widget);

// The background a text of this colour, drawn by the widget, goes on in
// place of the one behind it (the standard light window background), or
// nullopt where the one behind it serves: the program's own, or the
// palette's where the text reads there at least as well as on the
// standard one. A canvas that draws in fixed colours
// on a see-through picture asks it too.
std::optional<QColor> backgroundFor(const QWidget& widget, const QColor& text);

// The same for the label's text where its colour is its own (not the
// palette's); nullopt for a label whose text takes the palette's colour.
std::optional<QColor> ownBackground(const QLabel& label);

}  // namespace ReadableText
