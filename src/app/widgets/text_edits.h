// What the steps of a window's history changed of a text (a box's, a
// note's): the ranges the edits replaced, each with the text taken out and
// the text put in, so that a step keeps what was typed or deleted, not the
// whole text before and after it. The ranges are kept apart and in order,
// placed in the text before the edits; an edit that touches or overlaps
// them joins them (a run of typed keys is one range), so that undoing or
// redoing any number of edits writes the text once.
#pragma once
#include <QMetaType>
#include <QString>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

class TextEdits {
public:
    // The change from before to after: the one range where they differ (none where they are equal).
    static TextEdits between(const QString& before, const QString& after);

    // The units that a and b share at the start and at the end, the end's
    // not reaching into the start's: where they differ lies between.
    static std::pair<qsizetype, qsizetype> sharedEnds(QStringView a, QStringView b);

    // The later edits go on from the text these leave.
    void append(const TextEdits& later);
    bool empty() const { return ranges_.empty(); }

    // The text before the edits (undoing) from the text after them, or the
    // text after from the one before; nothing where text is not the one the
    // edits were made in (what they took out or put in is not where they did).
    std::optional<QString> apply(const QString& text, bool undoing) const;

    // About the bytes the edits hold.
    std::size_t bytes() const;

private:
    struct Range {
        qsizetype at = 0;  // in the text before the edits
        QString out, in;
    };
    // One edit of the text these edits leave: out at at replaced by in.
    void replace(qsizetype at, const QString& out, const QString& in);
    std::vector<Range> ranges_;
};

Q_DECLARE_METATYPE(TextEdits)
