// The page setup as one text (page size, orientation and margins), so that
// one choice can be kept for the run and given to every printout.
#pragma once
#include <QPrinter>
#include <string>

namespace PageSetup {

// "pageSize=A4;orientation=portrait;margins=10.00,10.00,10.00,10.00"
// (margins in millimetres: left, top, right, bottom).
std::string toText(const QPrinter& printer);

// Applies a text of toText to the printer; fields that are missing or do not
// parse leave the printer's value. False when nothing could be read.
bool apply(QPrinter& printer, const std::string& text);

}  // namespace PageSetup
