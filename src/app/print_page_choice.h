// The pages the print dialog chose, checked as its Print is pressed, before
// the framework's own check of the fields (print_dialog.cpp). A "Pages
// from" whose last page is before its first is refused, saying so (the
// framework printed its first page alone). A printer's "Pages" box is read
// here, as the framework's check refuses every entry of it: a list of pages
// goes into the job as the print system's "page-ranges" (print_sequence.h
// prints them), anything else is refused with its reason. A refusal leaves
// the dialog open with the choice as typed and the box to mend in focus.
#pragma once
#include <functional>

class QPrintDialog;

namespace PrintPageChoice {

// Keeps the page set and the Pages box that the dialog greys out for the
// printer chosen (a PDF file has neither) at what then prints, All Pages and
// Print all, as the printer changes: the framework leaves them as chosen,
// greyed, and prints every page.
void showWhatPrints(QPrintDialog& dialog);

// Runs `frameworkCheck` (which accepts the dialog where its fields pass)
// where the pages chosen can be printed, else refuses them over the dialog.
void check(QPrintDialog& dialog, const std::function<void()>& frameworkCheck);

}  // namespace PrintPageChoice
