// A file name shown on one line: a name may hold a line break ("a", a
// newline, "b.cgats"), and a view's rows are all of one height, so each
// line break is shown as "⏎". The name itself (what a row selects and
// opens, what a screen reader is told) stays the file's as it is.
#pragma once
#include <QString>

namespace FileDialog {

// The text shown for a name: each line break (a newline, a return, a line
// or paragraph separator, a vertical tab or form feed, a next-line) as "⏎".
QString oneLineName(const QString& name);

}  // namespace FileDialog
