// The details of a message box (the scrolling area behind "Show
// Details...") reached by keys as any read-only text box.
#pragma once

class QMessageBox;

namespace Messages {

// The toolkit keeps a box's details out of the focus chain and selectable
// only by the mouse: a person without one could neither scroll to the end
// of a long text held there nor select a part of it to copy. The details
// are given the keys by Tab and click, selected and scrolled by keys and
// copied by Ctrl+C, staying read-only, and named "Details" to a screen
// reader. Nothing for a box without details.
void detailsByKeys(QMessageBox& box);

}  // namespace Messages
