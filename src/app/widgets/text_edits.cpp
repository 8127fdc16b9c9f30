#include "app/widgets/text_edits.h"

#include <algorithm>

std::pair<qsizetype, qsizetype> TextEdits::sharedEnds(QStringView a, QStringView b) {
    const qsizetype n = std::min(a.size(), b.size());
    qsizetype start = 0;
    while (start < n && a[start] == b[start]) ++start;
    qsizetype end = 0;
    while (end < n - start && a[a.size() - 1 - end] == b[b.size() - 1 - end]) ++end;
    return {start, end};
}

TextEdits TextEdits::between(const QString& before, const QString& after) {
    TextEdits e;
    if (before == after) return e;
    const auto [start, end] = sharedEnds(before, after);
    e.ranges_.push_back({start, before.mid(start, before.size() - start - end), after.mid(start, after.size() - start - end)});
    return e;
}

void TextEdits::append(const TextEdits& later) {
    // From the last range back: a range's place is not moved by those after it.
    for (auto r = later.ranges_.rbegin(); r != later.ranges_.rend(); ++r) replace(r->at, r->out, r->in);
}

// The ranges the edit touches (their text after the edits meets [at, at +
// out)) become one with it: what the edits took out there, with the text
// between them (which the edit takes out), and what it leaves there.
void TextEdits::replace(qsizetype at, const QString& out, const QString& in) {
    const qsizetype end = at + out.size();
    std::vector<qsizetype> starts(ranges_.size());  // each range's place in the text after the edits
    qsizetype shift = 0;
    for (std::size_t i = 0; i < ranges_.size(); ++i) {
        starts[i] = ranges_[i].at + shift;
        shift += ranges_[i].in.size() - ranges_[i].out.size();
    }
    std::size_t lo = 0;
    while (lo < ranges_.size() && starts[lo] + ranges_[lo].in.size() < at) ++lo;
    std::size_t hi = lo;
    while (hi < ranges_.size() && starts[hi] <= end) ++hi;

    Range joined;
    if (lo == hi) {
        joined = {at - (lo < ranges_.size() ? starts[lo] - ranges_[lo].at : shift), out, in};
    } else {
        const Range &first = ranges_[lo], &last = ranges_[hi - 1];
        const qsizetype firstAt = starts[lo], lastEnd = starts[hi - 1] + last.in.size();
        joined.at = first.at - std::max<qsizetype>(firstAt - at, 0);
        if (at < firstAt) joined.out += out.left(firstAt - at);
        for (std::size_t i = lo; i < hi; ++i) {
            joined.out += ranges_[i].out;
            if (i + 1 < hi) {
                const qsizetype gap = starts[i] + ranges_[i].in.size();
                joined.out += out.mid(gap - at, starts[i + 1] - gap);
            }
        }
        if (end > lastEnd) joined.out += out.mid(lastEnd - at);
        if (firstAt < at) joined.in += first.in.left(at - firstAt);
        joined.in += in;
        if (lastEnd > end) joined.in += last.in.mid(end - starts[hi - 1]);
    }
    const auto [start, tail] = sharedEnds(joined.out, joined.in);
    joined.at += start;
    joined.out = joined.out.mid(start, joined.out.size() - start - tail);
    joined.in = joined.in.mid(start, joined.in.size() - start - tail);
    const auto from = ranges_.begin() + std::ptrdiff_t(lo);
    const auto place = ranges_.erase(from, ranges_.begin() + std::ptrdiff_t(hi));
    if (!joined.out.isEmpty() || !joined.in.isEmpty()) ranges_.insert(place, std::move(joined));
}

std::optional<QString> TextEdits::apply(const QString& text, bool undoing) const {
    QString result;
    result.reserve(text.size());
    qsizetype from = 0, shift = 0;
    for (const Range& r : ranges_) {
        const qsizetype at = undoing ? r.at + shift : r.at;
        const QString& found = undoing ? r.in : r.out;
        if (at < from || at + found.size() > text.size() || QStringView(text).mid(at, found.size()) != found)
            return std::nullopt;
        result += QStringView(text).mid(from, at - from);
        result += undoing ? r.out : r.in;
        from = at + found.size();
        shift += r.in.size() - r.out.size();
    }
    result += QStringView(text).mid(from);
    return result;
}

std::size_t TextEdits::bytes() const {
    std::size_t n = 0;
    for (const Range& r : ranges_) n += sizeof(Range) + std::size_t(r.out.size() + r.in.size()) * sizeof(QChar);
    return n;
}
