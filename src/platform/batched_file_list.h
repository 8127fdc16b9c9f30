#pragma once

class QListView;

namespace Messages {

// A file dialog's List View laid out a batch of files at a time, between
// other events, as its Detail View lays out its rows: laid out at once,
// every name measured anew each time rows came in or were sorted, a folder
// of 100,000 files held the dialog 0.8 s at each. A key pressed in the
// list before its last file has its place first lays out the rest, so that
// End, Page Down or a name typed reaches every file as in a list laid out
// at once (a batched list has no place yet for the files after its
// batches, and End did nothing there).
void layOutInBatches(QListView* list);

}  // namespace Messages
