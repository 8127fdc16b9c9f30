#include "file_dialog/list_columns.h"

#include <algorithm>

namespace FileDialog {

void ListColumns::reset(int guess) {
    guess_ = std::max(1, guess);
    widths_.assign(widths_.size(), 0);
    deltas_.assign(deltas_.size(), 0);
}

void ListColumns::setCount(int columns) {
    columns = std::max(0, columns);
    // Those let go are forgotten, so that a column that comes back is
    // measured anew.
    for (int c = columns; c < count_; ++c) setWidth(c, 0);
    count_ = columns;
    if (size_t(columns) <= widths_.size()) return;
    // Room grown by doubling, the tree built anew from the widths kept.
    size_t room = std::max<size_t>(64, widths_.size());
    while (room < size_t(columns)) room *= 2;
    widths_.resize(room, 0);
    deltas_.assign(room + 1, 0);
    for (size_t c = 0; c < room; ++c) {
        if (!widths_[c]) continue;
        for (size_t i = c + 1; i <= room; i += i & (~i + 1)) deltas_[i] += widths_[c] - guess_;
    }
}

bool ListColumns::measured(int column) const {
    return column >= 0 && column < count_ && widths_[size_t(column)] > 0;
}

void ListColumns::add(int column, long long delta) {
    for (size_t i = size_t(column) + 1; i < deltas_.size(); i += i & (~i + 1)) deltas_[i] += delta;
}

long long ListColumns::before(int column) const {
    long long sum = 0;
    for (size_t i = size_t(std::clamp(column, 0, int(widths_.size()))); i > 0; i -= i & (~i + 1)) sum += deltas_[i];
    return sum;
}

bool ListColumns::setWidth(int column, int width) {
    if (column < 0 || size_t(column) >= widths_.size()) return false;
    width = std::max(0, width);
    int& kept = widths_[size_t(column)];
    if (kept == width) return false;
    const long long was = kept ? kept - guess_ : 0;
    const long long now = width ? width - guess_ : 0;
    kept = width;
    add(column, now - was);
    return true;
}

int ListColumns::width(int column) const {
    if (column < 0 || column >= count_) return 0;
    const int kept = widths_[size_t(column)];
    return kept ? kept : guess_;
}

long long ListColumns::left(int column) const {
    column = std::clamp(column, 0, count_);
    return (long long)column * guess_ + before(column);
}

int ListColumns::at(long long x) const {
    if (x < 0 || x >= total()) return -1;
    // The last column starting at x or before it.
    int low = 0, high = count_ - 1;
    while (low < high) {
        const int middle = low + (high - low + 1) / 2;
        if (left(middle) <= x) low = middle;
        else high = middle - 1;
    }
    return low;
}

}  // namespace FileDialog
