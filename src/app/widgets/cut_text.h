// The one rule for a text wider than its box: it is cut to the box and ends
// in "…", and its tooltip shows it whole; a text that fits is drawn as it is
// and gets no tooltip of its own. It covers the one-line texts a control
// draws itself: plain labels, pop-up menus and read-only text boxes (while
// they have no focus; in focus the whole text can be scrolled and selected).
#pragma once
#include <QString>

class QFontMetrics;
class QWidget;

namespace CutText {

// The text as drawn in `room` pixels: whole when it fits, else cut with "…".
QString fitted(const QFontMetrics& metrics, const QString& text, int room);

// The control's text as it is drawn now, and the whole text; false for a
// control the rule does not cover.
bool texts(const QWidget& control, QString& shown, QString& whole);

// The tooltip the control shows: its whole text when it is cut (with the
// control's own tooltip below it), else its own tooltip.
QString toolTip(const QWidget& control);

// A control that draws its text itself sets this property to true; the
// rule then leaves it alone.
inline constexpr const char* kDrawnBySelf = "cutTextDrawnBySelf";

// Puts the control under the rule (once is enough; texts set later follow it).
void watch(QWidget& control);

}  // namespace CutText
