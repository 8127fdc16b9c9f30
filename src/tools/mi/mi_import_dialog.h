// "MI input spectrum selection": lists the spectra the import has just read
// and lets the user assign them to the reference and the sample under M0,
// M1 and M2. OK copies the choice into the MI window and recomputes it;
// Cancel, Escape and the close box give the import up. One dialog per use:
// the loading road creates it, shows it modally, and it closes itself.
// While it lives the import's data waits in it: it holds the busy guard, so
// that no other load, import or save refills the import arrays under it.
#pragma once
#include <QDialog>
#include <memory>

#include "app/widgets/control_array.h"
#include "platform/busy_work.h"
#include "tools/mi/mi_import_choice.h"

class ListBox;
class LoadProgress;
class MI;
class QLabel;
class QPainter;
class QPushButton;

class MIimport : public QDialog {
    Q_OBJECT
public:
    // The listing goes on with the import's progress where one is given
    // (one dialog and one clock from the file's choice on), else with its own.
    explicit MIimport(MI& window);
    MIimport(MI& window, std::unique_ptr<LoadProgress> progress);
    ~MIimport() override;
    // The dialog while one exists, else nullptr.
    static MIimport* existing();

    ControlArray<QLabel> FieldLabel;
    ControlArray<QLabel> FileInfo;
    ListBox* SampleSelect = nullptr;
    QLabel* DisplayMessage = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

    MiImport::Choice choice;

    void SampleSelect_Open();
    void setNumberColumnWidth(int width);
    void Event_Open();
    bool SampleSelect_CellBackgroundPaint(QPainter& g, int row, int column);
    bool SampleSelect_CellClick(int row, int column, int x, int y);
    void OKButton_Action();
    void CancelButton_Action();
    void reject() override;  // Escape and the close box: as Cancel
    // The listing of the spectra was cancelled: the dialog is not to be shown.
    bool listingCancelled() const { return listingCancelled_; }

private:
    void showChecks(int k);
    const BusyWork::Scope busy_;
    MI& mi_;
    std::unique_ptr<LoadProgress> progress_;  // until the listing takes it
    bool listingCancelled_ = false;
};
