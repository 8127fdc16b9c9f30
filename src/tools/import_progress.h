// The progress of a measurement file's reading and parsing, for every tool
// window's import: the import's steps (io/import_steps.h) advance a load
// progress, so that from the file's choice on, a screen reader is answered,
// the windows paint and Cancel gives the import up (once the dialog shows,
// after a second, as in any load). A window whose load goes on with the
// file's spectra takes the same progress over, so that one dialog and one
// clock cover the whole load.
#pragma once
#include <QPointer>
#include <QWidget>
#include <memory>

class LoadProgress;

namespace ImportProgress {

// Puts the progress behind every import (once; the tools' install does).
void install();

// A window's load that goes on with the file's spectra: in scope around its
// import, the progress is made over the window and kept at the import's end
// for take(), or the load's own progress (a drop's next file) goes on with
// the reading; without one, the progress is made over the active window and
// closed at the import's end.
class Handover {
public:
    explicit Handover(QWidget* window, LoadProgress* ongoing = nullptr);
    ~Handover();
    Handover(const Handover&) = delete;
    Handover& operator=(const Handover&) = delete;

    // The progress of the import just ended (nullptr after none, or when
    // it was given up); the caller goes on with it (LoadProgress::next).
    std::unique_ptr<LoadProgress> take();

    // The import was given up in its progress (Cancel, or the program's end).
    bool givenUp() const { return givenUp_; }

    QWidget* window() const { return window_; }
    LoadProgress* ongoing() const { return ongoing_; }
    void keep(std::unique_ptr<LoadProgress> progress);
    void giveUp() { givenUp_ = true; }

private:
    QPointer<QWidget> window_;
    LoadProgress* ongoing_;
    std::unique_ptr<LoadProgress> kept_;
    bool givenUp_ = false;
    Handover* outer_;
};

}  // namespace ImportProgress
