// What a file dialog's views hear of the model's rows: the rows of the
// folder they show, not of the other folders the model holds. The views
// lay out all the rows they show anew for a row put in or taken out of any
// folder (the List View for one put in, the Detail View for one taken out),
// and the model watches every folder it listed, also those the name box
// listed for its completions while a path was typed: with the folder shown
// holding 300,000 files, every temporary file another program made or
// removed in /tmp held the dialog 2-3 s, again and again. The views still
// hear every change of the folder they show, and a removal that takes that
// folder (or a folder holding it) away.
#pragma once

class QAbstractItemView;

namespace Messages {

// From now on the view hears so; false, the view left as it was, where it
// or its selection has not the connections to the model this stands in.
bool hearOnlyTheFolderShown(QAbstractItemView* view);

}  // namespace Messages
