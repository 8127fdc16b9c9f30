// How a file dialog goes between its List View and its Detail View by
// their buttons (or the keys that press them). The toolkit's switch lays
// the view it shows out whole after any layout the view had due, and the
// List View then measures each name it has not measured before: with
// 300,000 files shown the first switch to the List View stood the dialog
// still 2.1 s, and every later switch either way 0.4 s. Here a switch
// lays out only a view whose layout is due (its rows came, went or changed
// while it was hidden), and a switch to the List View first measures the
// names it has not measured, a step of them at a time between events, the
// Detail View shown and answering meanwhile with the List View's button
// down; the Detail View's button in that time stays in the Detail View.
// The List View of a folder whose names surely overrun it shows with its
// scroll bar there, so that it lays the folder out once (it laid the
// whole folder out again as the bar came and took its height).
#pragma once

class QFileDialog;

namespace Messages {

// The most names measured in one step before a switch to the List View.
inline constexpr int kNamesMeasuredAStep = 2000;

// From now on the dialog's buttons switch so; false, the dialog left as it
// was, where its buttons have not the toolkit's connections this takes.
bool switchViewsAsMeasured(QFileDialog& dialog);

}  // namespace Messages
