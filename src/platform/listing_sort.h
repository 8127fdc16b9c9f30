// The order of a file dialog's folder, kept as the toolkit's file model
// keeps it (folders first, then names by the locale's collation, numbers by
// their value, letter case aside) but at the cost of the rows that came in
// since the last sort rather than of the whole folder: the model sorts all
// its files anew, every name compared by the collator, each time a batch of
// the listing comes in (2-3 s at 300,000 files). Here each name's collation
// key is made once, the rows already in order stay so, and only the new ones
// are sorted and merged in. The model's own sort still answers a column
// other than the name's (the Detail View's headers).
#pragma once

class QFileSystemModel;

namespace Messages {

// From now on the model's sorts of the folder it shows by name are made so;
// false, the model left as it was, where the toolkit's model has not the
// step this replaces.
bool sortByKeptKeys(QFileSystemModel& model);

// Makes the sort that rows just put in have made due at once, where the
// model would make it at its next event: the views then lay the folder out
// once for both, where they laid it out for the new rows and again for the
// new order.
void sortDueNow(QFileSystemModel& model);

}  // namespace Messages
