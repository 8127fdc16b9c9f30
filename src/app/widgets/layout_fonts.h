// The fonts the control tables name: "System" and "SmallSystem" at their
// default sizes, in pixels so that the point geometry of the tables holds on
// every screen, and the compact style that keeps controls inside those sizes.
#pragma once
#include <QFont>

class QWidget;

namespace LayoutFonts {

QFont system();       // "System"
QFont smallSystem();  // "SmallSystem"
// The font of a control table's Font column: small or system, bold or not.
QFont of(bool small, bool bold);
// Applies the compact control style (small label spacing, margins and
// frames) to a widget and all its children, once they exist.
void applyCompactStyle(QWidget& root);

// Keeps a caption whole inside its control: a label, check box or radio
// button whose text is wider than the room the control gives it is drawn in
// a smaller pixel size of its font (down to 9 px); its place and size stay.
// A text still wider than its box at the smallest size is cut (CutText).
// A later call starts again from the control's own font, so a control whose
// text changes is fitted again after each change.
void fitCaption(QWidget& control);
// fitCaption for every such control of a window.
void fitCaptions(QWidget& root);

}  // namespace LayoutFonts
