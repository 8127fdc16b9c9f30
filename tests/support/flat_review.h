// What a screen reader's flat review asks of a text of several lines
// (Orca 43's, after Page_Up, as its flat_review.py asks it): the first and
// the last character within the window's box, each found by halves over
// the extents of single characters; then the lines between, by line from
// the first, each line's extent, and each word's of the lines within the
// box. Gives the number of lines it found.
#pragma once
#include <QAccessible>
#include <QRect>
#include <functional>
#include <utility>
#include <vector>

namespace TestSupport {

// extent: a range's extent on the screen, as the bus gives it.
inline int flatReview(QAccessibleTextInterface& text, const std::function<QRect(int, int)>& extent, const QRect& box) {
    const auto top = [&extent](int at) { return extent(at, at + 1).y(); };
    const int n = text.characterCount();
    int upperMax = n, upperMin = 0, upperMid = n / 2;
    for (int oldMid = 0; oldMid != upperMid;) {
        oldMid = upperMid;
        if (top(upperMid) > box.y()) upperMax = upperMid;
        else upperMin = upperMid;
        upperMid = (upperMax - upperMin) / 2 + upperMin;
    }
    int lowerMax = n, lowerMin = 0, lowerMid = n / 2;
    for (int oldMid = 0; oldMid != lowerMid;) {
        oldMid = lowerMid;
        if (top(lowerMid) > box.y() + box.height()) lowerMax = lowerMid;
        else lowerMin = lowerMid;
        lowerMid = (lowerMax - lowerMin) / 2 + lowerMin;
    }
    std::vector<std::pair<int, int>> lines;
    for (int offset = upperMin; offset < std::min(lowerMax, n);) {
        int start = 0, end = 0;
        text.textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
        if (lines.empty() || lines.back() != std::pair{start, end}) lines.emplace_back(start, end);
        offset = std::max(end, offset + 1);
    }
    for (const auto& [start, end] : lines) {
        if (!extent(start, end).intersects(box)) continue;
        const QString line = text.text(start, end);
        for (int w = 0; w < line.size();) {
            int e = w;
            while (e < line.size() && !line.at(e).isSpace()) ++e;
            while (e < line.size() && line.at(e).isSpace()) ++e;
            e = std::max(e, w + 1);
            (void)extent(start + w, start + e);
            w = e;
        }
    }
    return int(lines.size());
}

}  // namespace TestSupport
