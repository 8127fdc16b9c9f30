// How the rows of a folder being listed reach a file dialog's views. The
// toolkit's file model puts in each batch of the listing as it comes (a
// batch a second), and every batch has the views lay out and the model sort
// the whole folder anew: a folder of 300,000 files held a dialog 2-4 s at a
// time, again and again. Here a batch waits until the rows waiting are at
// least as many as those the folder already shows, or the folder's listing
// ends: the person sees the first rows at once and the folder grows in steps
// that double it, so that the whole folder is laid out a few times per
// listing however long it takes (the work of all steps together at most
// about twice that of one), and its last rows come as the listing ends.
#pragma once

class QFileSystemModel;

namespace Messages {

// From now on the model's listings reach it so; false, the model left as it
// was, where the toolkit's model has not the steps this stands between.
bool putListingsInByDoubling(QFileSystemModel& model);

}  // namespace Messages
