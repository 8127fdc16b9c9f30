#include "io/import_steps.h"

namespace ImportSteps {

namespace {

Watcher* watcher = nullptr;
// The watcher of the import running (none outside a Reading).
Watcher* running = nullptr;
// A step told of every so many: a piece is a few lines of a file.
constexpr unsigned kTellEvery = 64;
unsigned sinceTold = 0;

}  // namespace

void watch(Watcher* w) { watcher = w; }

Reading::Reading(const std::string& fileName) : watcher_(running ? nullptr : watcher) {
    if (!watcher_) return;
    running = watcher_;
    sinceTold = 0;
    watcher_->begin(fileName);
}

Reading::~Reading() {
    if (!watcher_) return;
    running = nullptr;
    watcher_->end();
}

void step(Stage stage, std::size_t done, std::size_t total) {
    if (!running || ++sinceTold < kTellEvery) return;
    longStep(stage, done, total);
}

void longStep(Stage stage, std::size_t done, std::size_t total) {
    if (!running) return;
    sinceTold = 0;
    if (!running->step(stage, done, total)) throw Cancelled{};
}

}  // namespace ImportSteps
