#include "file_dialog/navigation_history.h"

namespace FileDialog {

void NavigationHistory::visit(const QString& folder) {
    visited_.removeAll(folder);
    visited_.append(folder);
    if (at_ >= 0 && folders_.at(at_) == folder) return;
    folders_.erase(folders_.begin() + (at_ + 1), folders_.end());
    folders_.append(folder);
    at_ = folders_.size() - 1;
}

QString NavigationHistory::back() {
    if (canGoBack()) --at_;
    return at_ >= 0 ? folders_.at(at_) : QString();
}

QString NavigationHistory::forward() {
    if (canGoForward()) ++at_;
    return at_ >= 0 ? folders_.at(at_) : QString();
}

QStringList NavigationHistory::recent() const {
    QStringList latestFirst;
    for (auto it = visited_.crbegin(); it != visited_.crend(); ++it) latestFirst.append(*it);
    return latestFirst;
}

}  // namespace FileDialog
