// Texts whose colour the program fixes stay readable whatever the desktop's
// palette: a label drawn in a colour of its own (its palette's, which a
// style sheet sets too) over a background that the palette decides (no
// area under it fills one of the program's) is drawn on the standard
// light window background its colour was chosen for whenever the
// palette's background would make it harder to read than there, or
// less than 4.5:1 (WCAG). Under the standard palette, and on a background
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

// The background the label's text is drawn on in place of the one behind
// it, or nullopt where the one behind it serves.
std::optional<QColor> ownBackground(const QLabel& label);

}  // namespace ReadableText
