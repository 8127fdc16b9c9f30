// What the reference table dialogs preselect and list: the whites and the
// working space that the RGB vs RGB window's sides use, and the pop-up rows
// of the illuminant table and of the space table with their "Custom: " rows.
#pragma once
#include <QStringList>

namespace ReferenceTables {

// Illuminant-table row of a side's white (1 left, 2 right): the deck's
// white when the side shows a colour deck, else its space's white.
int sideWhiteRow(int side);

// The space the dialogs open on: side 1's space when it shows a space, else
// side 2's when that one does, else side 1's; a stored row outside the
// table gives row 0.
int openingSpaceRow();

// The eight whites: the short names of rows 0-6 and "Custom: " + row 7's.
QStringList whiteRows();
// The 25 spaces: names of rows 0-23 and "Custom: " + the custom space's.
QStringList spaceRows();

}  // namespace ReferenceTables
