// The facts of the framework's own dialogs that the program rests on: their
// controls' object names, a private slot, how they are put together, none
// of which the framework promises. Written here once and read from Qt 6.4's
// sources (checked against 6.4.2, Debian 12's); a Qt of another version may
// change any of them. Each says where it is relied on, what the program
// does where it no longer holds, and the test that fails then.
//
// The print dialog (QPrintDialog with its Unix widget), src/app/print_dialog.cpp:
//  P1. Its Output file box is the QLineEdit "filename", made with the
//      dialog, and the box's completer lists folders through a
//      QFileSystemModel among the dialog's children, made with it too.
//      Without the box the dialog is the framework's as it stands (its
//      chooser, its check of the file); a model not there at once keeps
//      the framework's kinds. PrintDialog.TheOutputBoxCompletesAFolder-
//      WithoutOpeningItsFiles (the box, the model, no file opened).
//  P2. Its "..." is the QAbstractButton "fileBrowser", whose clicked
//      signal alone opens the framework's chooser: its connections are
//      cut and the program's save dialog put in their place. Without it the
//      framework's chooser stays. PrintDialog.ItsChooserIsTheProgramsSave-
//      Dialog (the button, and no dialog of the framework's comes up).
//  P3. Its list of printers is the QComboBox "printers", the PDF file its
//      last entry (the "..." chooses it). PrintDialog.ItsChooserIsThe-
//      ProgramsSaveDialog ("Print to File (PDF)" chosen).
//  P4. Its Print and Cancel are the QDialogButtonBox that is its direct
//      child, whose accepted signal goes to the dialog alone (to P5): that
//      connection is cut and the program's Print put in its place. Without
//      the box the framework's Print stays, whose check opens a named pipe
//      and waits on it. PrintDialog.PrintRefusesAnOutputNameThatIsNoFile-
//      WithItsReason (under a watch for a freeze).
//  P5. Its private slot "_q_checkFields()" is the framework's check of the
//      fields (the page range; for a file, whether it can be written and
//      whether to replace one that exists), which accepts the dialog where
//      they pass. Without it Print refuses, saying so: nothing is printed
//      and no file replaced without the question. PrintDialog.PrintAsks-
//      BeforeReplacingAFileThatExists (the question, No keeping the file)
//      and DiagramPrint.PrintToFileInTheRealDialogAsksOnceAndTellsAFailed-
//      Write (tests/tools/rgb: the whole print) fail where it is gone;
//      PrintDialog.PrintRefusesWhereTheFrameworkHasNoCheckOfItsFields
//      stands in a framework without it.
//  P6. Its options (Options >>) are the widget "QPrintSettingsOutput",
//      shown and hidden whole; their Copies page is the widget "copiesTab",
//      whose layout holds the print range, the group box "gbPrintRange",
//      beside the output settings, each with a layout of its own. Their
//      margins and spacing narrow where the dialog is wider than its
//      screen (src/app/print_dialog_fit.cpp); without any of them the
//      dialog keeps the toolkit's margins. PrintDialog.ItsOptionsFitAScreen-
//      800PixelsWideAt20PtBold, PrintDialog.ItsOptionsFitTheScreenAsThe-
//      ScreenChangesUnderThem.
//  P7. Its Properties open the framework's printer properties, a QDialog
//      made as a direct child of the print dialog as the button is first
//      clicked (and anew for another printer), whose layout holds one
//      widget, its pages (a tab widget's), beside its QDialogButtonBox.
//      src/app/print_properties_room.cpp puts the pages into a scroll area
//      where they need more than the screen leaves them; with another
//      parent or layout the properties are the framework's. PrintDialog.
//      ItsPropertiesOpenWithinTheScreenAt20PtBold, PrintDialog.ItsScrolled-
//      PropertiesBringTheKeysIntoViewAndScrollByTheWheel.
//  P8. Its print range is the QRadioButtons "printAll", "printRange" (with
//      the QSpinBoxes "from" and "to") and, on a printer of the print
//      system, "pagesRadioButton" with the QLineEdit "pagesLineEdit" (the
//      Pages box), and its page set the QComboBox "pageSetCombo" (All, Odd,
//      Even Pages), both greyed out for a PDF file as the list of printers
//      changes, left as chosen. Its accept() sets the printer's last page to the larger
//      of the two boxes (6 to 2 printed page 6 alone) and refuses every
//      entry of the Pages box ("... does not follow the correct syntax"),
//      which it would hand to the print system. src/app/print_page_choice.cpp
//      refuses a range that runs backwards, and reads the Pages box itself,
//      choosing "printAll" while the framework's check runs, and puts the
//      greyed choices back to All Pages and "printAll"; without the
//      controls the framework's own steps stay. PrintPagesOnAPrinter.*,
//      PrintPageChoice.*.
//  P9. On a printer of the print system the dialog puts the page set and
//      the Pages box into the job's options, the print engine's property
//      0xfe00 (a list of names and values, "page-set" and "page-ranges" the
//      print system's own), the page set counted over the job's pages
//      (turned from odd to even for a range that starts on an even page).
//      src/app/print_sequence.cpp picks those pages itself, in the order
//      they print, and takes them out of the job; without the property
//      (a PDF file) there is nothing to take. PrintPagesOnAPrinter.*.
//  P10. Its layout is a QBoxLayout holding its printer (the widget
//      "QPrintWidget", with the Output file box), right above its options
//      (P6), then its button box (P4); showing and hiding the options
//      resizes the dialog by their height. The printer and the options are
//      moved, in their order, into a scroll area in their place
//      (src/app/print_dialog_fit.cpp); with another layout they stay where
//      they are and the dialog does not scroll. PrintDialog.EveryControl-
//      OfTheDialogLiesWithinItsScreen.
//
// A text box's list of completions (the framework's QCompleter: P1's box's),
// src/platform/completion_keys.cpp:
//  C1. The list is the completer's pop-up: an item view of window type
//      Qt::Popup whose focus proxy is the box; the xcb platform takes the
//      keyboard for it and, told of the grab (a FocusIn of mode Grab),
//      makes it the window with the keys. completion_keys keeps that
//      change from the toolkit; where either no longer holds the toolkit's
//      change stands, and an input method drops the keys typed as the list
//      comes. PrintDialogInputMethod.APathTypedWithTheOutputBoxsListUp-
//      IsHeldWholeAndGoesThroughTheInputMethod (under fcitx5; ibus too):
//      without the filter the keys typed with the list up reach the box
//      past the input method. (The file dialogs' name box completes through
//      a list of its own that never takes the keyboard.)
//
// The progress dialog (QProgressDialog), src/app/load_progress.cpp:
//  G1. Its Cancel is its one QPushButton child, and its Escape a QShortcut
//      child: Cancel is made no default button and takes no keys, Escape
//      does not repeat. LoadProgress.TheKeysThatAnsweredAMessageDoNotCancel-
//      TheLoad.
#pragma once

namespace ToolkitDialogFacts {

namespace Print {
// Fact P1: the Output file box.
inline constexpr const char* kOutputBox = "filename";
// Fact P2: the "..." beside it.
inline constexpr const char* kChooserButton = "fileBrowser";
// Fact P3: the list of printers.
inline constexpr const char* kPrinterList = "printers";
// Fact P5: the framework's check of the fields, a private slot.
inline constexpr const char* kCheckFields = "_q_checkFields";
// P6.
inline constexpr const char* kOptions = "QPrintSettingsOutput";
inline constexpr const char* kCopiesPage = "copiesTab";
inline constexpr const char* kPrintRange = "gbPrintRange";
// Fact P8.
inline constexpr const char* kPrintAll = "printAll";
inline constexpr const char* kPagesFrom = "printRange";
inline constexpr const char* kFromBox = "from";
inline constexpr const char* kToBox = "to";
inline constexpr const char* kPagesChoice = "pagesRadioButton";
inline constexpr const char* kPagesBox = "pagesLineEdit";
inline constexpr const char* kPageSet = "pageSetCombo";
// Fact P9: the key of the job's options, and the print system's names.
inline constexpr int kJobOptions = 0xfe00;
inline constexpr const char* kPageSetOption = "page-set";
inline constexpr const char* kPageRangesOption = "page-ranges";
// Fact P10.
inline constexpr const char* kPrinter = "QPrintWidget";
}  // namespace Print

}  // namespace ToolkitDialogFacts
