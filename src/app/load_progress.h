// The progress of a load of many items (spectra of a file): a dialog with a
// Cancel button that appears only once the load has run for about a second,
// so that short loads never flash it. The loader calls advance() after each
// item and stops when it returns false; what it does with the items loaded
// so far (keep or restore) is its own business.
#pragma once
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QString>
#include <functional>

class LoadProgress {
public:
    // How long a load runs before the dialog appears.
    static constexpr int kShowAfterMs = 1000;

    LoadProgress(QWidget* parent, const QString& label, int total);
    ~LoadProgress();
    LoadProgress(const LoadProgress&) = delete;
    LoadProgress& operator=(const LoadProgress&) = delete;

    // Records that `done` of the items of the current batch are finished
    // (the dialog is updated at most every few tens of milliseconds); false
    // once Cancel was pressed.
    bool advance(int done);
    // A further batch of items joins the same load (the next file of a
    // drop): the dialog's clock runs on, so a load of many short files
    // shows it too.
    void next(const QString& label, int total);
    bool cancelled() const { return dialog_.wasCanceled(); }
    const QProgressDialog& dialog() const { return dialog_; }

    // Tests: called with the dialog at every advance, so that a test can
    // press Cancel at a chosen item.
    using Hook = std::function<void(QProgressDialog& dialog, int done)>;
    static Hook& testHook();

private:
    QProgressDialog dialog_;
    QElapsedTimer sinceUpdate_;
    int offset_ = 0;  // the items of the batches before the current one
    int batch_ = 0;   // the items of the current batch
};
