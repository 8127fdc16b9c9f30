// The Export button: the options dialog, the row check, then the one-file
// writer and/or the separate-file writer as the file option asks. The poll
// is paused while it runs and restarted on every way out, and the shown row
// is processed again, so the window shows what its list shows.
#include <typeinfo>

#include "app/exception_text.h"
#include "instruments/poll_pause.h"
#include "platform/error_number.h"
#include "platform/message_service.h"
#include "state/GlobalVariables.h"
#include "tools/cri/cri_export_dialog.h"
#include "tools/cri/cri_export_fields.h"
#include "tools/cri/cri_window.h"

namespace {

constexpr const char* kHeadline = "(Exception error) An Exception error occured while processing the data.";
constexpr const char* kContact = "Please contact Orvanel for help.";

}  // namespace

void CRI::Export_Action() {
    using namespace GlobalVariables;
    if (SAMPLES_Number == 0) {
        Messages::show("There is no measurement data to save!");
        return;
    }
    PollPause poll;
    struct Reshow {
        CRI& w;
        ~Reshow() {
            const int row = w.checkedRow();
            if (row >= 0 && w.input_PROCESS(row)) w.displayUpdate();
        }
    } reshow{*this};
    try {
        {
            CRIexport dialog(CRI_exportCancel, PrefCRI_ResampleBW, this);
            bool shown = false;
            const int result = Messages::modal("CRIexport", [&] {
                shown = true;
                return dialog.exec();
            });
            if (!shown) result == QDialog::Accepted ? dialog.OKButton_Action() : dialog.CancelButton_Action();
        }
        if (CRI_exportCancel) return;
        if (CRIExport::sameText(PrefCRI_DataSelect, "Selected rows")) {
            bool any = false;
            for (int r = 0; r < MeasList->ListCount() && !any; ++r) any = MeasList->Selected(r) || MeasList->CellCheck(r, 0);
            if (!any) {
                Messages::show("Export is to be done only on selected rows but there is no row selected!");
                return;
            }
        }
        if (PrefCRI_FileOptions != 0 && !export_CRI_OneFile()) {
            if (PrefCRI_FileOptions == 1) return;
            Messages::show("Saving the data in one file could not be done or was cancelled!\n"
                           "The program will now try to save separate files.");
        }
        if (PrefCRI_FileOptions != 1) {
            if (CRIExport::sameText(PrefExport_FileType, "CGATS")) export_CRI_CGATS();
            else export_CRI_PlainText();
        }
    } catch (const std::bad_cast& e) {
        Errors::showReport(std::string(kHeadline) + "\n  Error No.: " + std::to_string(Errors::errorNumber(e)) + "\n" + kContact);
    } catch (const std::exception& e) {
        Errors::showReport(Errors::exceptionReport(kHeadline, e));
    }
}
