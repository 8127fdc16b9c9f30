// The page setup as one text (page size, orientation and margins), so that
// one choice can be kept for the run and given to every printout, and the
// page setup dialog that every printing road asks through.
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

// Without a printer there is no page to set up (Qt's dialog cannot serve the
// PDF writer): the user is told so, and printing goes on to the print dialog.
extern const char* const kNoPrinterText;

// The page setup dialog over the printer, as a modal "PageSetup"; settings
// the user confirms are kept for the run. Without a printer it shows
// kNoPrinterText instead and builds no dialog.
void ask(QPrinter& printer);

// The page setup of a print that asks for it only once per run: while
// PrinterSettings is empty it is asked for (ask), else the kept settings are
// applied. Without a printer the message is the answer: the printer's own
// page is kept as the run's setup, so the message too comes only once.
void askOnce(QPrinter& printer);

}  // namespace PageSetup
