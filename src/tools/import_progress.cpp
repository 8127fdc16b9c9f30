#include "tools/import_progress.h"

#include <QApplication>
#include <QString>

#include "app/load_progress.h"
#include "io/import_steps.h"

namespace ImportProgress {

namespace {

Handover* handover = nullptr;

class Watcher final : public ImportSteps::Watcher {
public:
    // The bar counts the spectra the load then takes: the reading adds
    // none to it (it stands where it is, its label saying what is read).
    void begin(const std::string& fileName) override {
        const QString label = QStringLiteral("Reading < %1 >…").arg(QString::fromStdString(fileName));
        if (handover && handover->ongoing()) {
            progress_ = handover->ongoing();
            progress_->next(label, 0);
            return;
        }
        QWidget* over = handover && handover->window() ? handover->window() : QApplication::activeWindow();
        own_ = std::make_unique<LoadProgress>(over, label, 0);
        progress_ = own_.get();
    }
    bool step(ImportSteps::Stage, std::size_t, std::size_t) override { return !progress_ || progress_->advance(0); }
    void end() override {
        if (handover && progress_ && progress_->cancelled()) handover->giveUp();
        if (handover && own_ && !own_->cancelled()) handover->keep(std::move(own_));
        own_.reset();
        progress_ = nullptr;
    }

private:
    LoadProgress* progress_ = nullptr;  // the one advanced: own_ or the load's
    std::unique_ptr<LoadProgress> own_;
};

}  // namespace

void install() {
    static Watcher watcher;
    ImportSteps::watch(&watcher);
}

Handover::Handover(QWidget* window, LoadProgress* ongoing) : window_(window), ongoing_(ongoing), outer_(handover) {
    install();
    handover = this;
}

Handover::~Handover() { handover = outer_; }

std::unique_ptr<LoadProgress> Handover::take() { return std::move(kept_); }

void Handover::keep(std::unique_ptr<LoadProgress> progress) { kept_ = std::move(progress); }

}  // namespace ImportProgress
