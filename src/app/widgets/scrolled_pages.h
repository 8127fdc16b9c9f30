// Pages of a framework dialog put into a scroll area, as the person meets
// them: the control that takes the keys comes into view however it took
// them (Tab and Shift+Tab from buttons outside the area, a mnemonic, a
// screen reader), and stays in view as the view shrinks under it (its
// dialog fitted anew), unless the person scrolled away from it; the wheel
// over a pop-up or a spin box the person has not entered scrolls the
// pages, as over this program's own scrolled pages, rather than changing
// a setting the person only passed over.
// Where the pages fit the view, nothing is there to scroll: the wheel is
// the toolkit's, turning the control it is over.
#pragma once

class QScrollArea;

namespace ScrolledPages {

// From now on, for the pop-ups and spin boxes the area's widget holds now.
void keepInView(QScrollArea& scroll);

}  // namespace ScrolledPages
